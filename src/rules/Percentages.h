#pragma once

#include "series/Module1.h"

namespace quindora {

// Whether the series has games to divide by; an unset Games counts as 0.
bool hasGames(const Module1 &series);

// WinsA, WinsB and Ties as percentages of Games, each divided first, then multiplied by
// 100, then rounded to two decimals; all three are stored. Only for a series with games.
void computePercentages(Module1 &series);

} // namespace quindora
