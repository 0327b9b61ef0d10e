#include "Runtime.h"

#include "RuntimeError.h"

#include <QApplication>
#include <QHash>

#include <algorithm>
#include <cstdio>

namespace forms {

namespace {
// Windows drawn offscreen have no stacking order to change, and the platform says so on
// every raise.
bool platformStacksWindows()
{
    static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen");
    return stacks;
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
    // The desktop takes the icon from the entry: decoding one here would delay the first window.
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
        std::fprintf(stderr, "quindora: runtime error in %s: %s\n", qPrintable(binding.handlerName), error.what());
    }
}

void Runtime::show(const QString &name)
{
    Form &form = window(name);
    form.show();
    if (platformStacksWindows())
        form.raise();
    form.activateWindow();
}

void Runtime::hide(const QString &name)
{
    window(name).hide();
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
    const auto windows = this->windows();
    if (std::none_of(windows.begin(), windows.end(), [&](Form *form) { return form != closing && form->isVisible(); }))
        end();
}

} // namespace forms
