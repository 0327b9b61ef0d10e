/*
 * Plays one throw of the dice on the series state, without touching a window. PlayThrow draws
 * three dice, adds them to the scores, decides the result from the new totals and counts it. The
 * order matters, since decideResult reads what addToScores stored.
 */
#include "Throw.h"

#include "app/Random.h"

namespace quindora {

int drawDie(forms::Random &random, int faces)
{
    random.reseed();
    const double r = random.draw();
    // With 12 faces, r = 0.5 gives 6 and so face 7; r stays below 1, so the highest face is 12.
    return 1 + static_cast<int>(forms::wholePart(r * faces));
}

Dice drawDice(forms::Random &random)
{
    Dice dice;
    dice.DieA = drawDie(random, FacesA);
    dice.DieB1 = drawDie(random, FacesB);
    dice.DieB2 = drawDie(random, FacesB);
    return dice;
}

void addToScores(Module1 &series, const Dice &dice)
{
    series.ScoreA = series.ScoreA + dice.DieA;
    series.ScoreB = series.ScoreB + (dice.DieB1 + dice.DieB2);
}

GameResult decideResult(const Module1 &series)
{
    const forms::Number a = series.ScoreA;
    const forms::Number b = series.ScoreB;
    GameResult result = GameResult::Undecided;
    // At most one of the three tests can hold: 104 to 101 is A's win, 103 to 103 a tie, and 99 to
    // 98 stays Undecided.
    if (a >= WinningScore && a > b)
        result = GameResult::PlayerAWon;
    if (b >= WinningScore && b > a)
        result = GameResult::PlayerBWon;
    if (a >= WinningScore && a == b)
        result = GameResult::Tie;
    return result;
}

void countResult(Module1 &series, GameResult result)
{
    switch (result) {
    case GameResult::Undecided:
        return;
    case GameResult::PlayerAWon:
        series.WinsA = series.WinsA + 1;
        break;
    case GameResult::PlayerBWon:
        series.WinsB = series.WinsB + 1;
        break;
    case GameResult::Tie:
        series.Ties = series.Ties + forms::Int16(1);
        break;
    }
    series.Games = series.Games + 1;
}

ThrowOutcome PlayThrow(Module1 &series, forms::Random &random)
{
    const Dice dice = drawDice(random);
    addToScores(series, dice);
    const GameResult result = decideResult(series);
    countResult(series, result);
    return {dice.DieA, dice.DieB1, dice.DieB2, result};
}

} // namespace quindora
