/*
 * Takes the game back to the start of a series, either from the board or on the way out of the
 * statistics window.
 */
#include "Quindora.h"

#include "app/NumberText.h"

namespace quindora {

using namespace Qt::StringLiterals;

void Quindora::zeroCounts()
{
    module1_.WinsA = 0;
    module1_.WinsB = 0;
    module1_.Ties = forms::Int16(0);
    module1_.Games = 0;
}

void Quindora::showZeroCountsOnBoard()
{
    for (const QString &box : {u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s})
        board().setText(box, u"0"_s);
}

void Quindora::NewSeries()
{
    showIdleBoard();
    zeroCounts();
    emptyScoreBoxes();
    showZeroCountsOnBoard();
    forms::Form &statistics = runtime_.window(u"Form3"_s);
    for (const QString &box : {u"Text1"_s, u"Text2"_s, u"Text6"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text9"_s})
        statistics.setText(box, u"0"_s);
}

void Quindora::LeaveStatistics()
{
    showIdleBoard();
    zeroCounts();
    // Only the percentages are cleared here: EndSeries rewrites the four counts on each visit, but
    // returns before the percentages when hasGames() is false.
    forms::Form &statistics = runtime_.window(u"Form3"_s);
    for (const QString &box : {u"Text1"_s, u"Text2"_s, u"Text6"_s})
        statistics.setText(box, forms::toText(forms::Number(0)));
    emptyScoreBoxes();
    showZeroCountsOnBoard();
    runtime_.hide(u"Form3"_s);
    runtime_.show(u"Form1"_s);
}

} // namespace quindora
