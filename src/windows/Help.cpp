/*
 * Opens the help window, then hides it and returns to the board.
 */
#include "Quindora.h"

namespace quindora {

using namespace Qt::StringLiterals;

void Quindora::OpenHelp()
{
    runtime_.show(u"Form2"_s);
}

void Quindora::CloseHelp()
{
    runtime_.hide(u"Form2"_s);
    runtime_.show(u"Form1"_s);
}

} // namespace quindora
