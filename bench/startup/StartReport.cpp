/*
 * Runs the event loop until the PaintWatch reports a paint, giving up after 20 seconds with status
 * 1. The measurements are taken and printed before any picture is grabbed, so the grab's own
 * memory stays out of the figure.
 */
#include "StartReport.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // For "VmRSS:   51234 kB", the text after the six-character label goes to stol, which
        // skips the blanks and stops at the unit, giving 51234.
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

QWidget *windowNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

} // namespace

void reportStart(PaintWatch &application, const QString &windowName, int argc, char *argv[])
{
    QElapsedTimer patience;
    patience.start();
    while (!application.painted() && patience.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!application.painted()) {
        std::fprintf(stderr, "the window %s was never painted\n", qPrintable(windowName));
        std::_Exit(1);
    }
    std::printf("%lld %ld\n", static_cast<long long>(application.paintedAt()), residentKilobytes());

    // The bound keeps argv[i + 1] valid; a trailing --grab without a file name is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--grab") != 0)
            continue;
        QWidget *window = windowNamed(windowName);
        if (!window || !window->grab().toImage().save(QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "cannot save the picture of %s\n", qPrintable(windowName));
            std::_Exit(1);
        }
    }
    // _Exit does not promise to flush stdio, so a line buffered for a pipe could be lost without
    // this.
    std::fflush(stdout);
    std::_Exit(0);
}
