/*
 * Checks a dice game's throw rules, die drawing and percentages with a scripted dice source in
 * place of chance. Most tests prepare a series, hand it to the function under test and read the
 * same object back, since scores, counts and percentages are stored in it. Qt Test runs the
 * function ending in _data first and then repeats the test of the same name for its rows. Die
 * drawing is tested without a series, straight from the draws.
 */
#include "rules/Percentages.h"
#include "rules/Throw.h"
#include "support/ScriptedDice.h"

#include <QTest>

using quindora::GameResult;
using quindora::Module1;

// Lets GameResult travel as a column of the test table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(GameResult)

namespace {
// The series after start-up: counts at 0, scores and games still unset.
Module1 startedSeries()
{
    Module1 series;
    series.WinsA = 0;
    series.WinsB = 0;
    series.Ties = forms::Int16(0);
    return series;
}

struct Counts
{
    double winsA, winsB, ties, games;
};

Counts countsOf(const Module1 &s)
{
    return {s.WinsA.value(), s.WinsB.value(), double(s.Ties.value()), s.Games.value()};
}
} // namespace

class ThrowTest : public QObject
{
    Q_OBJECT

private slots:
    void resultRule_data();
    void resultRule();
    void firstThrowAddsToUnsetScores();
    void drawsReseedBeforeEachDieInOrder();
    void drawMapsTheUnitIntervalOntoTheFaces_data();
    void drawMapsTheUnitIntervalOntoTheFaces();
    void tieAtTheLimitRaisesOverflowAndStoresNothing();
    void percentagesOfTheFinishedGames_data();
    void percentagesOfTheFinishedGames();
};

// The scores are those before the throw. Once a sum reaches 100 the higher one wins and equal sums
// tie; equal sums below 100 decide nothing. The first row gives 95 + 5 = 100 against 90 + 2 + 3 =
// 95.
void ThrowTest::resultRule_data()
{
    QTest::addColumn<double>("scoreA");
    QTest::addColumn<double>("scoreB");
    QTest::addColumn<int>("dieA");
    QTest::addColumn<int>("dieB1");
    QTest::addColumn<int>("dieB2");
    QTest::addColumn<GameResult>("result");

    QTest::newRow("A wins with exactly 100") << 95.0 << 90.0 << 5 << 2 << 3 << GameResult::PlayerAWon;
    QTest::newRow("both past 100, B higher wins") << 95.0 << 96.0 << 6 << 4 << 4 << GameResult::PlayerBWon;
    QTest::newRow("both past 100, A higher wins") << 99.0 << 99.0 << 12 << 1 << 1 << GameResult::PlayerAWon;
    QTest::newRow("equal at 102 is a tie") << 90.0 << 92.0 << 12 << 5 << 5 << GameResult::Tie;
    QTest::newRow("equal at exactly 100 is a tie") << 90.0 << 90.0 << 10 << 4 << 6 << GameResult::Tie;
    QTest::newRow("equal at 52 goes on") << 40.0 << 42.0 << 12 << 5 << 5 << GameResult::Undecided;
    QTest::newRow("equal at 99 goes on") << 90.0 << 89.0 << 9 << 5 << 5 << GameResult::Undecided;
    QTest::newRow("B past 100, A below") << 50.0 << 95.0 << 1 << 3 << 3 << GameResult::PlayerBWon;
    QTest::newRow("B wins with exactly 100, A below") << 88.0 << 90.0 << 11 << 4 << 6 << GameResult::PlayerBWon;
    QTest::newRow("A at 99, B far behind goes on") << 87.0 << 10.0 << 12 << 1 << 1 << GameResult::Undecided;
    QTest::newRow("highest possible scores") << 99.0 << 99.0 << 12 << 6 << 6 << GameResult::Tie;
}

void ThrowTest::resultRule()
{
    QFETCH(double, scoreA);
    QFETCH(double, scoreB);
    QFETCH(int, dieA);
    QFETCH(int, dieB1);
    QFETCH(int, dieB2);
    QFETCH(GameResult, result);

    Module1 series = startedSeries();
    series.ScoreA = scoreA;
    series.ScoreB = scoreB;
    // The counts differ from one another, so a result booked on the wrong one shows, and they add
    // up to the 15 games, as the last check needs.
    series.WinsA = 4;
    series.WinsB = 5;
    series.Ties = forms::Int16(6);
    series.Games = 15;
    ScriptedDice dice;
    dice.push(dieA, dieB1, dieB2);

    const quindora::ThrowOutcome outcome = quindora::PlayThrow(series, dice);

    QCOMPARE(outcome.DieA, dieA);
    QCOMPARE(outcome.DieB1, dieB1);
    QCOMPARE(outcome.DieB2, dieB2);
    QCOMPARE(outcome.Result, result);
    // The sums stay in the series even when the throw ends the game.
    QCOMPARE(series.ScoreA.value(), scoreA + dieA);
    QCOMPARE(series.ScoreB.value(), scoreB + dieB1 + dieB2);
    QVERIFY(series.ScoreA.value() <= 111 && series.ScoreB.value() <= 111);

    const Counts after = countsOf(series);
    const bool decided = result != GameResult::Undecided;
    // The comparison counts as 1 or 0, so only the count that belongs to the result may grow.
    QCOMPARE(after.winsA, 4.0 + (result == GameResult::PlayerAWon));
    QCOMPARE(after.winsB, 5.0 + (result == GameResult::PlayerBWon));
    QCOMPARE(after.ties, 6.0 + (result == GameResult::Tie));
    QCOMPARE(after.games, 15.0 + decided);
    QCOMPARE(after.winsA + after.winsB + after.ties, after.games);
}

// Unset scores must count as 0 in the first addition. The sums are 7 and 3 + 4 = 7, equal but
// below 100, so the game goes on.
void ThrowTest::firstThrowAddsToUnsetScores()
{
    Module1 series = startedSeries();
    QVERIFY(!series.ScoreA.isSet() && !series.ScoreB.isSet());
    ScriptedDice dice;
    dice.push(7, 3, 4);

    quindora::PlayThrow(series, dice);

    QCOMPARE(series.ScoreA.value(), 7.0);
    QCOMPARE(series.ScoreB.value(), 7.0);
    QVERIFY(!series.Games.isSet()); // no result yet: the games box stays as it was
}

void ThrowTest::drawsReseedBeforeEachDieInOrder()
{
    // A draw that the scripted source hands out fixes each die's value, so the order
    // DieA, DieB1, DieB2 shows in which die gets which draw.
    ScriptedDice dice;
    dice.pushDraw(0.99); // A: 12
    dice.pushDraw(0.0);  // B1: 1
    dice.pushDraw(0.5);  // B2: 4
    const quindora::Dice thrown = quindora::drawDice(dice);
    QCOMPARE(thrown.DieA, 12);
    QCOMPARE(thrown.DieB1, 1);
    QCOMPARE(thrown.DieB2, 4);
    // One R stands before each D; a single reseeding for the three draws would give RDDD.
    QCOMPARE(dice.calls, std::string("RDRDRD"));
}

// The expected values fit the whole part of r * faces, plus 1: 0.16666 * 6 = 0.99996 gives 1,
// while 1/12 * 12 = 1 gives 2. The rows just below 1 guard the top end, where a product rounded up
// to 12 would give a face 13.
void ThrowTest::drawMapsTheUnitIntervalOntoTheFaces_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("value");

    QTest::newRow("0 is the first face of 12") << 0.0 << 12 << 1;
    QTest::newRow("just below 1 is face 12") << 0.9999999999999999 << 12 << 12;
    QTest::newRow("1/12 starts face 2") << 1.0 / 12 << 12 << 2;
    QTest::newRow("just below 1/6 is face 1 of 6") << 0.16666 << 6 << 1;
    QTest::newRow("just below 1 is face 6") << 0.9999999999999999 << 6 << 6;
}

void ThrowTest::drawMapsTheUnitIntervalOntoTheFaces()
{
    QFETCH(double, r);
    QFETCH(int, faces);
    QFETCH(int, value);
    ScriptedDice dice;
    dice.pushDraw(r);
    QCOMPARE(quindora::drawDie(dice, faces), value);
}

void ThrowTest::tieAtTheLimitRaisesOverflowAndStoresNothing()
{
    Module1 series = startedSeries();
    series.ScoreA = 95;
    series.ScoreB = 97;
    series.Ties = forms::Int16(32767);
    series.Games = 32767;
    ScriptedDice dice;
    // 95 + 6 and 97 + 2 + 2 both make 101, a tie, while the tie count already holds the largest
    // 16-bit value.
    dice.push(6, 2, 2);

    QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, quindora::PlayThrow(series, dice));

    // The error comes before the game is counted, so ties and games keep their old values. The
    // scores already hold the new sums.
    QCOMPARE(series.Ties.value(), 32767);
    QCOMPARE(series.Games.value(), 32767.0);
    QCOMPARE(series.ScoreA.value(), 101.0);
    QCOMPARE(series.ScoreB.value(), 101.0);
    QCOMPARE(series.WinsA.value(), 0.0);
    QCOMPARE(series.WinsB.value(), 0.0);
}

void ThrowTest::percentagesOfTheFinishedGames_data()
{
    QTest::addColumn<int>("winsA");
    QTest::addColumn<int>("winsB");
    QTest::addColumn<int>("ties");
    QTest::addColumn<double>("percentA");
    QTest::addColumn<double>("percentB");
    QTest::addColumn<double>("percentTies");

    QTest::newRow("2 of 3 and 1 of 3") << 2 << 1 << 0 << 66.67 << 33.33 << 0.0;
    // 1/32 is 3.125 percent and 31/32 is 96.875; both go up, so the figures add to 100.01.
    QTest::newRow("1 of 32: the half rounds up") << 1 << 31 << 0 << 3.13 << 96.88 << 0.0;
    QTest::newRow("all ties") << 0 << 0 << 4 << 0.0 << 0.0 << 100.0;
    QTest::newRow("a third each") << 1 << 1 << 1 << 33.33 << 33.33 << 33.33;
}

void ThrowTest::percentagesOfTheFinishedGames()
{
    QFETCH(int, winsA);
    QFETCH(int, winsB);
    QFETCH(int, ties);
    QFETCH(double, percentA);
    QFETCH(double, percentB);
    QFETCH(double, percentTies);

    Module1 series = startedSeries();
    series.WinsA = winsA;
    series.WinsB = winsB;
    series.Ties = forms::Int16(static_cast<std::int16_t>(ties));
    series.Games = winsA + winsB + ties;
    QVERIFY(quindora::hasGames(series));

    quindora::computePercentages(series);

    QCOMPARE(series.PercentA.value(), percentA);
    QCOMPARE(series.PercentB.value(), percentB);
    QCOMPARE(series.PercentTies, percentTies);
    // Rounding to two decimals moves a figure by at most 0.005, so three together can be off by
    // 0.015.
    QVERIFY(std::abs(percentA + percentB + percentTies - 100) <= 0.015);
}

QTEST_GUILESS_MAIN(ThrowTest)
#include "tst_throw.moc"
