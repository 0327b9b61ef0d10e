#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>

class QWidget;

// A real X server with a window manager, for tests of what only happens there: where the
// window manager puts windows, and what the windows tell it. Xvfb picks a free display
// number, so parallel runs do not meet; both programs end with this object, or with the
// test program if it dies.
class XSession
{
public:
    // Starts Xvfb and openbox and points DISPLAY at them; call before the application is made.
    XSession();
    ~XSession();

    bool started() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // Once the application is up: waits until the window manager has taken the display.
    bool waitForWindowManager();

private:
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> windowManager_;
    QString error_;
};

// What the X server knows of a top-level window, asked through the application's connection.
namespace x11 {

// The window's inside, in root coordinates, as the X server has it.
QRect clientRect(const QWidget *window);
// Moves and resizes the window's inside as a user does: through the window manager, so
// that the program is told, not asked.
void moveByUser(const QWidget *window, const QRect &client);
// Asks the window manager to close the window, as its close box does.
void closeByUser(const QWidget *window);
// Whether the window is mapped: shown on the screen, as far as the X server knows.
bool mapped(const QWidget *window);
// Whether the window manager has framed the window (it has told the frame's size).
bool framed(const QWidget *window);
// The pictures of the window's _NET_WM_ICON property, one per size.
QList<QImage> icons(const QWidget *window);

} // namespace x11
