#include "StartupRound.h"

#include "windows/Quindora.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <memory>

namespace {

// Knows when a window has been painted: on an Expose the widget window paints its backing
// store before returning, so the first Expose of the watched window that has returned with
// the window exposed marks the moment it is on screen.
class MeasuredApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool isExpose = event->type() == QEvent::Expose;
        const bool handled = QApplication::notify(receiver, event);
        if (isExpose && !shownAfter_) {
            auto *window = qobject_cast<QWindow *>(receiver);
            if (window && window->isExposed() && isWatched(window))
                shownAfter_ = clock_.nsecsElapsed();
        }
        return handled;
    }

    void startClock() { clock_.start(); }
    // The window is named before it exists: it may be exposed while it is being shown.
    void watch(const QString &windowName) { watched_ = windowName; }
    qint64 shownAfter() const { return shownAfter_; }

private:
    bool isWatched(const QWindow *window) const
    {
        const QWidgetList widgets = topLevelWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [&](const QWidget *widget) {
            return widget->windowHandle() == window && widget->objectName() == watched_;
        });
    }

    QElapsedTimer clock_;
    QString watched_;
    qint64 shownAfter_ = 0;
};

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int runStartupRound(int argc, char *argv[], const QString &kind)
{
    MeasuredApplication application(argc, argv);
    std::unique_ptr<quindora::Quindora> program;
    std::unique_ptr<QLabel> floor;

    const bool game = kind == QLatin1String("game");
    application.watch(game ? QStringLiteral("Form4") : QStringLiteral("floor"));
    application.startClock();
    if (game) {
        program = std::make_unique<quindora::Quindora>();
        program->runtime().start();
    } else {
        floor = std::make_unique<QLabel>();
        floor->setObjectName(QStringLiteral("floor"));
        floor->setPixmap(QPixmap(QStringLiteral(":/pictures/title.jpg")));
        floor->show();
    }

    QElapsedTimer patience;
    patience.start();
    while (!application.shownAfter() && patience.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!application.shownAfter()) {
        std::fprintf(stderr, "quindora-bench: the %s window was never shown\n", qPrintable(kind));
        return 1;
    }
    std::printf("%lld %ld\n", application.shownAfter() / 1000, residentKilobytes());
    return 0;
}
