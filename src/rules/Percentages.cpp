/*
 * Turns the series counts into percentages of its finished games.
 */
#include "Percentages.h"

namespace quindora {

namespace {
forms::Number percentage(forms::Number count, forms::Number games)
{
    // With 2 wins in 3 games the quotient 0.6667 becomes 66.67; games must not be 0 here.
    return forms::roundTo((count / games * 100).value(), 2);
}
} // namespace

bool hasGames(const Module1 &series)
{
    return series.Games > 0;
}

void computePercentages(Module1 &series)
{
    series.PercentA = percentage(series.WinsA, series.Games);
    series.PercentB = percentage(series.WinsB, series.Games);
    series.PercentTies = forms::toDouble(percentage(series.Ties, series.Games));
}

} // namespace quindora
