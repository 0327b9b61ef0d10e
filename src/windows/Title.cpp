/*
 * Puts the title window up when the board loads, and swaps it for the board on "Jogar".
 */
#include "Quindora.h"

namespace quindora {

using namespace Qt::StringLiterals;

void Quindora::BoardLoad()
{
    runtime_.show(u"Form4"_s);
    module1_.WinsA = 0;
    module1_.WinsB = 0;
    module1_.Ties = forms::Int16(0);
}

void Quindora::StartPlaying()
{
    runtime_.show(u"Form1"_s);
    runtime_.hide(u"Form4"_s);
}

} // namespace quindora
