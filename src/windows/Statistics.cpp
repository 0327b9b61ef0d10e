/*
 * Swaps the board for the statistics window and fills it from the series state, the counts first
 * and then the percentages.
 */
#include "Quindora.h"

#include "app/NumberText.h"
#include "rules/Percentages.h"

namespace quindora {

using namespace Qt::StringLiterals;
using forms::toText;

void Quindora::EndSeries()
{
    runtime_.hide(u"Form1"_s);
    runtime_.show(u"Form3"_s);
    forms::Form &statistics = runtime_.window(u"Form3"_s);

    statistics.setText(u"Text3"_s, toText(module1_.WinsA));
    statistics.setText(u"Text4"_s, toText(module1_.WinsB));
    statistics.setText(u"Text5"_s, toText(module1_.Ties));
    statistics.setText(u"Text9"_s, toText(module1_.Games));
    // Without games the percentage boxes keep the 0 that the layout or a reset put there.
    if (!hasGames(module1_))
        return;

    computePercentages(module1_);
    statistics.setText(u"Text1"_s, toText(module1_.PercentA));
    statistics.setText(u"Text2"_s, toText(module1_.PercentB));
    statistics.setText(u"Text6"_s, toText(module1_.PercentTies));
}

} // namespace quindora
