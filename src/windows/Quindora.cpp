/*
 * Builds the record that ties the four windows to the handlers of one game and makes the runtime
 * from it. Once the runtime is running, control comes back through the bound member functions,
 * which share the series state of this instance.
 */
#include "Quindora.h"

#include "Layouts.h"

namespace quindora {

using namespace Qt::StringLiterals;

// startupRecord() runs while runtime_ is still to be built, so it may store this for later but
// must not touch the runtime.
Quindora::Quindora(std::unique_ptr<forms::Random> random)
    : random_(std::move(random)), runtime_(startupRecord())
{
}

int Quindora::exec()
{
    return runtime_.exec();
}

forms::Form &Quindora::board()
{
    return runtime_.window(u"Form1"_s);
}

forms::StartupRecord Quindora::startupRecord()
{
    // Each binding captures this, so a handler works on the instance that built the record, and
    // that instance must stay at its address for as long as handlers can run. An empty control
    // name, as for BoardLoad, ties the handler to the window itself.
    auto bind = [this](const QString &window, const QString &control, const QString &name, void (Quindora::*handler)()) {
        return forms::Binding{window, control, name, [this, handler] { (this->*handler)(); }};
    };
    return {
        .startupWindow = u"Form1"_s,
        .desktopEntry = u"quindora"_s,
        .windows = {{u"Form1"_s, boardLayout},
                    {u"Form2"_s, helpLayout},
                    {u"Form3"_s, statisticsLayout},
                    {u"Form4"_s, titleLayout}},
        .bindings = {
            bind(u"Form1"_s, {}, u"BoardLoad"_s, &Quindora::BoardLoad),
            bind(u"Form1"_s, u"Command1"_s, u"NewSeries"_s, &Quindora::NewSeries),
            bind(u"Form1"_s, u"Command2"_s, u"ThrowDice"_s, &Quindora::ThrowDice),
            bind(u"Form1"_s, u"Command3"_s, u"NextGame"_s, &Quindora::NextGame),
            bind(u"Form1"_s, u"Command4"_s, u"QuitProgram"_s, &Quindora::QuitProgram),
            bind(u"Form1"_s, u"Command5"_s, u"OpenHelp"_s, &Quindora::OpenHelp),
            bind(u"Form1"_s, u"Command6"_s, u"EndSeries"_s, &Quindora::EndSeries),
            bind(u"Form2"_s, u"Command1"_s, u"CloseHelp"_s, &Quindora::CloseHelp),
            bind(u"Form3"_s, u"Command1"_s, u"LeaveStatistics"_s, &Quindora::LeaveStatistics),
            bind(u"Form4"_s, u"Command1"_s, u"StartPlaying"_s, &Quindora::StartPlaying),
        },
    };
}

} // namespace quindora
