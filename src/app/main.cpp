/*
 * Reads the command line and, unless that already settles an exit status, opens the display and
 * runs the game.
 */
#include "CommandLine.h"
#include "PlatformStart.h"
#include "windows/Quindora.h"

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quindora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUINDORA_VERSION));
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitStatus >= 0)
        return line.exitStatus;

    const std::unique_ptr<QApplication> application = startApplication(argc, argv, line);
    // Declared after the application, so it is destroyed first.
    quindora::Quindora program;
    return program.exec();
}
