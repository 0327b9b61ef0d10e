#pragma once

#include "app/Number.h"

namespace quindora {

// The series state: the game's only data outside its windows. It belongs to no window;
// the handlers read and assign its variables directly. Nothing of it is ever saved.
struct Module1
{
    forms::Number ScoreA;  // player A's points in the current game
    forms::Number ScoreB;  // player B's points in the current game
    forms::Number Games;   // the games finished in the series
    forms::Number WinsA;   // player A's wins in the series
    forms::Number WinsB;   // player B's wins in the series
    forms::Int16 Ties;     // the ties in the series
    forms::Number PercentA; // WinsA as a percentage of Games, as last shown
    forms::Number PercentB; // WinsB likewise
    double PercentTies = 0; // Ties likewise
};

} // namespace quindora
