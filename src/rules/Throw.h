#pragma once

#include "series/Module1.h"

namespace forms {
class Random;
}

namespace quindora {

enum class GameResult { Undecided, PlayerAWon, PlayerBWon, Tie };

struct Dice
{
    int DieA = 1;  // player A's twelve-sided die, 1 to 12
    int DieB1 = 1; // player B's first die, 1 to 6
    int DieB2 = 1; // player B's second die, 1 to 6
};

struct ThrowOutcome
{
    int DieA = 1;
    int DieB1 = 1;
    int DieB2 = 1;
    GameResult Result = GameResult::Undecided;
};

inline constexpr int FacesA = 12;
inline constexpr int FacesB = 6;
inline constexpr double WinningScore = 100;

// One die: reseed from the clock, draw r, and take 1 + the whole part of r * faces.
int drawDie(forms::Random &random, int faces);

// The three dice, in the order DieA, DieB1, DieB2.
Dice drawDice(forms::Random &random);

// A's die to ScoreA, the sum of B's two dice to ScoreB; unset scores count as 0.
void addToScores(Module1 &series, const Dice &dice);

// The three result tests, each run whether or not an earlier one held.
GameResult decideResult(const Module1 &series);

// Counts a result in the series: the winner's wins or the ties grow by one, and with
// them the finished games. A tie past 32,767 raises the overflow error before anything
// is stored, so neither Ties nor Games changes.
void countResult(Module1 &series, GameResult result);

// The whole rule of one throw, free of any window: draw, score, decide, count.
ThrowOutcome PlayThrow(Module1 &series, forms::Random &random);

} // namespace quindora
