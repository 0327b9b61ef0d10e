// The game's start-up, as its own main() makes the program and runs it, until the title
// window is painted. Reading the command line is left out: started from the desktop, the
// game has none to read.
//   quindora-start-game [--grab FILE]
#include "StartReport.h"

#include "windows/Quindora.h"

int main(int argc, char *argv[])
{
    PaintWatch application(argc, argv);
    application.watch([](const QWidget *window) { return window->objectName() == QLatin1String("Form4"); });
    quindora::Quindora program;
    program.runtime().start();
    reportStart(application, QStringLiteral("Form4"), argc, argv);
}
