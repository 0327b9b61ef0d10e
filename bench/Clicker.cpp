/*
 * Makes the mouse input for the timed clicks in one of two ways behind one interface.
 * forThisPlatform picks XTest when the build has it and the application runs on xcb, and Qt's test
 * events otherwise. A caller points first and clicks afterwards, because the XTest press carries
 * no position and lands wherever pointAt left the pointer.
 */
#include "Clicker.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#ifdef QUINDORA_BENCH_XTEST
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#endif

namespace {

QPoint centreInWindow(const QWidget *widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

// The events are processed before the clock is looked at, so this makes at least one pass even for
// 0 ms.
void processFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    while (timer.elapsed() < milliseconds);
}

class QtClicker final : public Clicker
{
public:
    void pointAt(QWidget *widget) override
    {
        widget->window()->activateWindow();
        QTest::mouseMove(widget->window()->windowHandle(), centreInWindow(widget));
        settle();
    }

    void click(QWidget *widget) override
    {
        QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, centreInWindow(widget));
    }

    void settle() override { processFor(2); }
    const char *how() const override { return "clicks handed to Qt as the platform would"; }
};

#ifdef QUINDORA_BENCH_XTEST
class XClicker final : public Clicker
{
public:
    // The connection is borrowed from Qt and not closed here. The root is that of the first
    // screen, and pointAt gives its global positions relative to it.
    explicit XClicker(xcb_connection_t *connection)
        : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    {
    }

    void pointAt(QWidget *widget) override
    {
        // A player clicks in the window they are using: its activation is not part of the click.
        widget->window()->activateWindow();
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, qint16(at.x()),
                            qint16(at.y()), 0);
        settle();
    }

    void click(QWidget *) override
    {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        // Only sends the two requests on, without waiting for an answer; the events they cause
        // come back through Qt's event loop.
        xcb_flush(connection_);
    }

    void settle() override
    {
        // Once the server has answered, every event it made before has been sent.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        // The reply shows that the events were sent, not that Qt has handled them, hence the time
        // given to the event loop.
        processFor(4);
    }

    const char *how() const override { return "clicks made by the X server (XTest)"; }

private:
    xcb_connection_t *connection_;
    xcb_window_t root_;
};
#endif

} // namespace

std::unique_ptr<Clicker> Clicker::forThisPlatform()
{
#ifdef QUINDORA_BENCH_XTEST
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<XClicker>(x11->connection());
#endif
    return std::make_unique<QtClicker>();
}
