#pragma once

#include "Form.h"
#include "Layout.h"
#include "RuntimeError.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace forms {

// A handler bound to an event: the Click of a window's button, or the window's Load
// when `control` is empty.
struct Binding
{
    QString window;
    QString control;
    QString handlerName;
    std::function<void()> handler;
};

// A runtime error that ended a handler, as the runtime reported it.
struct ReportedError
{
    QString handlerName;
    RuntimeError::Kind kind;
};

struct WindowRecord
{
    QString name;
    std::function<FormLayout()> layout;
};

// What a program hands the runtime at start: its windows, the one to create first, and
// the handlers bound to their events.
struct StartupRecord
{
    QString startupWindow;
    QString desktopEntry; // the desktop entry, whose icon and name the desktop shows for the windows
    std::vector<WindowRecord> windows;
    std::vector<Binding> bindings;
};

// Starts the program, owns its windows and calls its handlers, one at a time. Each
// window exists once: the first use of its name creates it, hidden, and runs its Load.
// A handler stopped by a runtime error leaves what it had done; the runtime names the
// error on standard error, keeps it in reportedErrors() and goes on. The program ends
// through end(), or once its frames' close boxes have left no window shown.
//
// A window hidden and shown again comes back at the place and size it had, wherever the
// window manager would put a new window; its first showing is left to the window manager.
// Every window carries the game's icon, given once the first window has been painted.
class Runtime : public QObject
{
    Q_OBJECT

public:
    explicit Runtime(StartupRecord record);
    ~Runtime() override;

    // Creates the start-up window without showing it and runs its Load.
    void start();
    // start(), then takes clicks until the program ends; returns the exit code.
    int exec();

    Form &window(const QString &name);
    bool exists(const QString &name) const;
    // Shows the window modeless and without owner, in front; returns at once.
    void show(const QString &name);
    void hide(const QString &name);
    // Ends the program at once: every window closes and no handler runs any more.
    void end();

    bool ended() const { return ended_; }
    // Every runtime error reported so far, in order.
    const std::vector<ReportedError> &reportedErrors() const { return reportedErrors_; }
    std::vector<Form *> windows() const;

signals:
    void finished();

private:
    void run(const Binding &binding);
    void bind(Form &form);
    void closedByFrame(Form *closing);
    void rememberPlace(const Form &form);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Where a hidden window stood: its frame's top left corner and its inside's size.
    struct Place
    {
        QPoint frame;
        QSize size;
    };

    StartupRecord record_;
    std::map<QString, std::unique_ptr<Form>> windows_;
    std::map<const Form *, Place> places_;
    bool iconAwaited_ = false;
    bool ended_ = false;
    std::vector<ReportedError> reportedErrors_;
};

} // namespace forms
