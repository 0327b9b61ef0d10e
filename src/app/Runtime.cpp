#include "Runtime.h"

#include "RuntimeError.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace forms {

namespace {
// Windows drawn offscreen have no stacking order to change (the platform says so on every
// raise), and no frame or task bar to show an icon in.
bool drawnOffscreen()
{
    static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    return offscreen;
}
// The game's icon at the sizes built in, those window managers and task switchers ask for;
// the platform may send all of them to the window system, so the large ones are left to the
// desktop entry's theme icon.
QIcon gameIcon()
{
    QIcon icon;
    for (const QFileInfo &size : QDir(QStringLiteral(":/icons")).entryInfoList())
        icon.addFile(size.filePath());
    return icon;
}
} // namespace

Runtime::Runtime(StartupRecord record)
    : record_(std::move(record))
{
    // The program, not Qt, decides when closing windows ends it.
    QApplication::setQuitOnLastWindowClosed(false);
}

Runtime::~Runtime() = default;

void Runtime::start()
{
    // Desktops that match windows to their entry take the entry's name and icon.
    QGuiApplication::setDesktopFileName(record_.desktopEntry);
    window(record_.startupWindow);
}

int Runtime::exec()
{
    start();
    if (ended_)
        return 0;
    return QApplication::exec();
}

Form &Runtime::window(const QString &name)
{
    if (auto found = windows_.find(name); found != windows_.end())
        return *found->second;

    const auto record = std::find_if(record_.windows.begin(), record_.windows.end(),
                                     [&](const WindowRecord &w) { return w.name == name; });
    if (record == record_.windows.end())
        throw RuntimeError(RuntimeError::Kind::UnknownName);

    Form &form = *windows_.emplace(name, std::make_unique<Form>(record->layout())).first->second;
    connect(&form, &Form::closedByFrame, this, &Runtime::closedByFrame);
    bind(form);
    return form;
}

bool Runtime::exists(const QString &name) const
{
    return windows_.contains(name);
}

void Runtime::bind(Form &form)
{
    // The window's click handlers by button, looked up once rather than at every click.
    QHash<QString, const Binding *> clicks;
    for (const Binding &binding : record_.bindings) {
        if (binding.window == form.name() && !binding.control.isEmpty())
            clicks.insert(binding.control, &binding);
    }
    connect(&form, &Form::buttonClicked, this, [this, clicks](const QString &button) {
        if (const Binding *binding = clicks.value(button))
            run(*binding);
    });

    for (const Binding &binding : record_.bindings) {
        if (binding.window == form.name() && binding.control.isEmpty())
            run(binding); // Load: the window has just been created
    }
}

void Runtime::run(const Binding &binding)
{
    if (ended_)
        return;
    try {
        binding.handler();
    } catch (const RuntimeError &error) {
        reportedErrors_.push_back({binding.handlerName, error.kind()});
        std::fprintf(stderr, "quindora: runtime error in %s: %s\n", qPrintable(binding.handlerName), error.what());
    }
}

void Runtime::show(const QString &name)
{
    Form &form = window(name);
    if (const auto kept = places_.find(&form); kept != places_.end() && !form.isVisible()) {
        // Placed by the program, the window manager leaves it there instead of placing it anew.
        // Moving the widget to where it already stands would tell the window system nothing,
        // so the window itself is told that its place is the program's.
        form.resize(kept->second.size);
        form.move(kept->second.frame);
        if (QWindow *handle = form.windowHandle())
            handle->setFramePosition(kept->second.frame);
    }
    if (!iconAwaited_ && !drawnOffscreen()) {
        // Decoding the icon and handing it to the window system would delay the first window.
        iconAwaited_ = true;
        form.installEventFilter(this);
    }
    // A window that comes up is mapped in front already; raising it as well would make the
    // platform wait on the X server. One that is shown is brought in front.
    const bool shown = form.isVisible();
    form.show();
    if (shown && !drawnOffscreen())
        form.raise();
    form.activateWindow();
}

void Runtime::hide(const QString &name)
{
    Form &form = window(name);
    if (form.isVisible())
        rememberPlace(form);
    form.hide();
}

void Runtime::rememberPlace(const Form &form)
{
    places_[&form] = {form.pos(), form.size()};
}

bool Runtime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so it runs once this paint is on the screen.
        QMetaObject::invokeMethod(this, [] { QApplication::setWindowIcon(gameIcon()); }, Qt::QueuedConnection);
    }
    return false;
}

void Runtime::end()
{
    if (ended_)
        return;
    ended_ = true;
    for (auto &[name, form] : windows_)
        form->hide();
    emit finished();
    QCoreApplication::exit(0);
}

std::vector<Form *> Runtime::windows() const
{
    std::vector<Form *> all;
    for (const auto &[name, form] : windows_)
        all.push_back(form.get());
    return all;
}

void Runtime::closedByFrame(Form *closing)
{
    rememberPlace(*closing);
    const auto windows = this->windows();
    if (std::none_of(windows.begin(), windows.end(), [&](Form *form) { return form != closing && form->isVisible(); }))
        end();
}

} // namespace forms
