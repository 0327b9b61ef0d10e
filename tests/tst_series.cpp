/*
 * Plays scripted games through the program's own buttons and compares what the board, help and
 * statistics windows then show with values worked out by hand. The helpers bring a series to a
 * known state with fixed dice: a win for either player, a tie, the next game, the end of the
 * series or a reset. Each test builds its own GameRun and calls play() before it touches the
 * board, so no score or count passes from one test to another. The checks read mostly the text of
 * the boxes, and go to the series variables where the windows can't tell the whole state.
 */
#include "support/GameRun.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
// Listed in the same order as CountBoxes, so one expected list fits either window. The names don't
// match across the two: Text5 holds the games on the board but the ties in the statistics.
const QStringList BoardCounts{u"Text3"_s, u"Text4"_s, u"Text6"_s, u"Text5"_s};     // wins A, wins B, ties, games
const QStringList CountBoxes{u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text9"_s};      // wins A, wins B, ties, games
const QStringList PercentageBoxes{u"Text1"_s, u"Text2"_s, u"Text6"_s};             // A, B, ties
const QStringList AllZero{u"0"_s, u"0"_s, u"0"_s, u"0"_s};

// The two ways to zero a series: the board's "Novo Jogo", or the back button of the statistics
// window.
enum class Reset { NewSeries, LeaveStatistics };

void winGame(GameRun &run, bool playerA)
{
    // The winner gets 12 points a throw, so eight throws give 96 and the ninth 108, past the 100
    // needed. The loser ends at 18 (B, 9 times 1 + 1) or 9 (A). The count fits only a game that
    // starts from 0 points.
    for (int i = 0; i < 9; ++i)
        run.throwDice(playerA ? 12 : 1, playerA ? 1 : 6, playerA ? 1 : 6);
    // A failed QVERIFY returns from this helper only; the calling test runs on, though it is
    // marked as failed.
    QVERIFY(run.shown(Board, u"Command3"_s));
}

void tieGame(GameRun &run)
{
    // Both players get 10 points a throw, 4 + 6 for B, so they stand at 90 each after nine throws
    // and reach 100 together on the tenth.
    for (int i = 0; i < 10; ++i)
        run.throwDice(10, 4, 6);
    QVERIFY(run.shown(Board, u"Image3"_s));
}

// Needs a finished game: "Nova Jogada" takes the place of "Lançar Dados" only once a result is in.
void nextGame(GameRun &run)
{
    run.click(Board, u"Command3"_s);
}

// Hides the board and shows the statistics, so a test that wants to play on must first bring the
// board back.
void endSeries(GameRun &run)
{
    run.click(Board, u"Command6"_s);
}

// Both ways start from a visible board and end on one. LeaveStatistics has to end the series
// first, which writes the current counts to the statistics boxes before the back button is
// clicked.
void reset(GameRun &run, Reset how)
{
    if (how == Reset::NewSeries) {
        run.click(Board, u"Command1"_s);
    } else {
        endSeries(run);
        run.click(Statistics, u"Command1"_s);
    }
}
} // namespace

// Lets a QTest data column hold a Reset. The macro specializes a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Reset)

class SeriesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after each data row, even when the test has
    // failed.
    void cleanup() { verifyNoUnexpectedErrors(); }
    void statisticsStraightAfterJogar();
    void statisticsAfterAReset_data();
    void statisticsAfterAReset();
    void percentagesOfThreeGames_data();
    void percentagesOfThreeGames();
    void halfOfTheSecondDecimalRoundsUp();
    void statisticsInTheMiddleOfAGame();
    void resetWritesEveryBoxOfBothWindows_data();
    void resetWritesEveryBoxOfBothWindows();
    void resetClearsTheBoardAndKeepsItsButton_data();
    void resetClearsTheBoardAndKeepsItsButton();
    void newSeriesTwiceEqualsOnce();
    void newSeriesBeforeTheStatisticsWereShown();
    void oneHelpWindowBesideTheBoard();
    void helpBackButtonAfterEndingTheSeries();
};

void SeriesTest::statisticsStraightAfterJogar()
{
    GameRun run;
    run.play();
    endSeries(run);

    QVERIFY(!run.windowShown(Board));
    QVERIFY(run.windowShown(Statistics));
    // The games box is empty, not "0", because no result or reset has given the number of games a
    // value yet.
    QCOMPARE(run.texts(Statistics, CountBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s, u""_s}));
    QCOMPARE(run.texts(Statistics, PercentageBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s}));
}

void SeriesTest::statisticsAfterAReset_data()
{
    QTest::addColumn<Reset>("how");
    QTest::newRow("Novo Jogo") << Reset::NewSeries;
    QTest::newRow("back from the statistics") << Reset::LeaveStatistics;
}

void SeriesTest::statisticsAfterAReset()
{
    QFETCH(Reset, how);
    GameRun run;
    run.play();
    winGame(run, true);
    nextGame(run);
    winGame(run, false);
    endSeries(run); // percentages 50 and 50 now stand in their boxes
    // This click already zeroes the series and returns to the board, so the reset under test
    // starts from zero counts and must leave them so.
    run.click(Statistics, u"Command1"_s);
    reset(run, how);

    endSeries(run);
    QCOMPARE(run.texts(Statistics, CountBoxes), AllZero);
    QCOMPARE(run.texts(Statistics, PercentageBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s}));
}

void SeriesTest::percentagesOfThreeGames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("percentages");
    QTest::newRow("C locale") << QLocale::c() << QStringList{u"66.67"_s, u"33.33"_s, u"0"_s};
    QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal)
                                << QStringList{u"66,67"_s, u"33,33"_s, u"0"_s};
}

void SeriesTest::percentagesOfThreeGames()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, percentages);
    // A default-constructed QLocale takes the current default, kept here to be put back.
    const QLocale before;
    // Set before the program starts, so that its numbers are formatted with this locale's decimal
    // sign.
    QLocale::setDefault(locale);

    GameRun run;
    run.play();
    winGame(run, true);
    nextGame(run);
    winGame(run, false);
    nextGame(run);
    winGame(run, true);
    endSeries(run);
    const QStringList counts = run.texts(Statistics, CountBoxes);
    const QStringList shown = run.texts(Statistics, PercentageBoxes);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // locale set for the tests that follow.
    QLocale::setDefault(before);

    QCOMPARE(counts, QStringList({u"2"_s, u"1"_s, u"0"_s, u"3"_s}));
    QCOMPARE(shown, percentages);
    // The board stays as the result left it.
    QCOMPARE(run.shownPictures().size(), 3);
    QVERIFY(run.shown(Board, u"Command3"_s));
}

void SeriesTest::halfOfTheSecondDecimalRoundsUp()
{
    GameRun run;
    run.play();
    // The counts are set directly, which saves playing 32 games. 1/32 is 3.125 % and 31/32 is
    // 96.875 %, both exact in binary, so each is a true half in the third decimal. Rounding half
    // to even would give 3.12 for the first; rounding up makes the two add to 100.01.
    run.series().WinsA = 1;
    run.series().WinsB = 31;
    run.series().Games = 32;
    endSeries(run);
    QCOMPARE(run.texts(Statistics, PercentageBoxes), QStringList({u"3.13"_s, u"96.88"_s, u"0"_s}));
}

void SeriesTest::statisticsInTheMiddleOfAGame()
{
    GameRun run;
    run.play();
    winGame(run, false);
    nextGame(run);
    // Leaves a game open at 8 to 5. It must not count: the statistics still show one game, all of
    // it B's.
    run.throwDice(8, 2, 3);
    endSeries(run);

    QCOMPARE(run.texts(Statistics, CountBoxes), QStringList({u"0"_s, u"1"_s, u"0"_s, u"1"_s}));
    QCOMPARE(run.texts(Statistics, PercentageBoxes), QStringList({u"0"_s, u"100"_s, u"0"_s}));
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"8"_s, u"5"_s}));

    run.click(Statistics, u"Command1"_s);
    QVERIFY(run.windowShown(Board));
    QVERIFY(!run.windowShown(Statistics));
    QCOMPARE(run.shownPictures(), IdlePictures);
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({{}, {}}));
    QCOMPARE(run.texts(Board, BoardCounts), AllZero);
}

void SeriesTest::resetWritesEveryBoxOfBothWindows_data()
{
    QTest::addColumn<Reset>("how");
    QTest::addColumn<QStringList>("statistics"); // all seven boxes after the reset
    // The statistics window shows 1, 1, 1 and 3 games, a third each, before either reset;
    // the back button leaves the counts, which the next "Terminar Jogo" writes anew.
    QTest::newRow("Novo Jogo") << Reset::NewSeries << QStringList(7, u"0"_s);
    QTest::newRow("back from the statistics")
        << Reset::LeaveStatistics << QStringList{u"1"_s, u"1"_s, u"1"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s};
}

void SeriesTest::resetWritesEveryBoxOfBothWindows()
{
    QFETCH(Reset, how);
    QFETCH(QStringList, statistics);
    GameRun run;
    run.play();
    // With the help window open, its back button brings the board back beside the filled
    // statistics window, so "Novo Jogo" too finds non-zero boxes on both windows.
    run.click(Board, u"Command5"_s);
    winGame(run, true);
    nextGame(run);
    winGame(run, false);
    nextGame(run);
    tieGame(run);
    endSeries(run);
    const QStringList statisticsBoxes = CountBoxes + PercentageBoxes;
    QCOMPARE(run.texts(Statistics, statisticsBoxes),
             QStringList({u"1"_s, u"1"_s, u"1"_s, u"3"_s, u"33.33"_s, u"33.33"_s, u"33.33"_s}));
    run.click(Help, u"Command1"_s);
    const QStringList boardBoxes{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s};
    QCOMPARE(run.texts(Board, boardBoxes), QStringList({u"100"_s, u"100"_s, u"1"_s, u"1"_s, u"3"_s, u"1"_s}));

    // Clicked directly, since the statistics window is already open and reset() would end the
    // series once more before its back button.
    run.click(how == Reset::NewSeries ? Board : Statistics, u"Command1"_s);

    QCOMPARE(run.texts(Board, boardBoxes), QStringList({{}, {}, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    QCOMPARE(run.texts(Statistics, statisticsBoxes), statistics);
    // "Novo Jogo" writes to the statistics window but leaves it open; the back button closes it.
    QCOMPARE(run.windowShown(Statistics), how == Reset::NewSeries);
    QVERIFY(run.windowShown(Board));
}

void SeriesTest::resetClearsTheBoardAndKeepsItsButton_data()
{
    QTest::addColumn<Reset>("how");
    QTest::addColumn<bool>("afterResult");
    QTest::addColumn<QString>("result"); // the game played first: "A", "B" or "tie"
    QTest::newRow("Novo Jogo during a game") << Reset::NewSeries << false << u"A"_s;
    QTest::newRow("Novo Jogo after A's win") << Reset::NewSeries << true << u"A"_s;
    QTest::newRow("Novo Jogo after B's win") << Reset::NewSeries << true << u"B"_s;
    QTest::newRow("Novo Jogo after a tie") << Reset::NewSeries << true << u"tie"_s;
    QTest::newRow("back button during a game") << Reset::LeaveStatistics << false << u"B"_s;
    QTest::newRow("back button after A's win") << Reset::LeaveStatistics << true << u"A"_s;
    QTest::newRow("back button after B's win") << Reset::LeaveStatistics << true << u"B"_s;
    QTest::newRow("back button after a tie") << Reset::LeaveStatistics << true << u"tie"_s;
}

void SeriesTest::resetClearsTheBoardAndKeepsItsButton()
{
    QFETCH(Reset, how);
    QFETCH(bool, afterResult);
    QFETCH(QString, result);
    GameRun run;
    run.play();
    if (result == u"tie"_s)
        tieGame(run);
    else
        winGame(run, result == u"A"_s);
    // For a reset during a game, a second game is opened and stands at 6 to 12, with "Lançar
    // Dados" showing again.
    if (!afterResult) {
        nextGame(run);
        run.throwDice(6, 6, 6);
    }

    reset(run, how);

    QVERIFY(run.windowShown(Board));
    QCOMPARE(run.shownPictures(), IdlePictures);
    for (const QString &banner : {u"Image1"_s, u"Image2"_s, u"Image3"_s})
        QVERIFY2(!run.shown(Board, banner), qPrintable(banner));
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({{}, {}}));
    QCOMPARE(run.texts(Board, BoardCounts), AllZero);
    // A reset leaves the button as it was: after a result "Nova Jogada" still shows, and has to be
    // clicked before the next throw.
    QCOMPARE(run.shown(Board, u"Command3"_s), afterResult);
    QCOMPARE(run.shown(Board, u"Command2"_s), !afterResult);
    const quindora::Module1 &s = run.series();
    QCOMPARE(QList<double>({s.ScoreA.value(), s.ScoreB.value(), s.WinsA.value(), s.WinsB.value(),
                            double(s.Ties.value()), s.Games.value()}),
             QList<double>(6, 0.0));
    // The value alone doesn't prove this: an unset number of games would leave its statistics box
    // empty at the next "Terminar Jogo", where a set 0 shows "0".
    QVERIFY(s.Games.isSet());

    // Play goes on from 0 points, and the next result is the series' first game.
    if (afterResult)
        nextGame(run);
    // Points left from the open game would show here: from 12, B would pass 100 on the eighth
    // throw instead of the ninth.
    winGame(run, false);
    QCOMPARE(run.texts(Board, BoardCounts), QStringList({u"0"_s, u"1"_s, u"0"_s, u"1"_s}));
}

void SeriesTest::newSeriesTwiceEqualsOnce()
{
    GameRun once, twice;
    for (GameRun *run : {&once, &twice}) {
        run->play();
        winGame(*run, true);
        run->click(Board, u"Command1"_s);
    }
    // Only this run gets the second click; a reset of a series already at zero must change
    // nothing.
    twice.click(Board, u"Command1"_s);

    for (const QString &box : {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s})
        QCOMPARE(twice.text(Board, box), once.text(Board, box));
    QCOMPARE(twice.shownPictures(), once.shownPictures());
    QCOMPARE(twice.shown(Board, u"Command3"_s), once.shown(Board, u"Command3"_s));
    QCOMPARE(twice.texts(Statistics, CountBoxes + PercentageBoxes), once.texts(Statistics, CountBoxes + PercentageBoxes));
    QCOMPARE(twice.series().Games.value(), once.series().Games.value());
    QCOMPARE(twice.series().WinsA.value(), once.series().WinsA.value());
}

void SeriesTest::newSeriesBeforeTheStatisticsWereShown()
{
    GameRun run;
    run.play();
    QVERIFY(!run.runtime().exists(Statistics));
    run.click(Board, u"Command1"_s);

    QVERIFY(run.runtime().exists(Statistics));
    QVERIFY(!run.windowShown(Statistics));
    // The address is kept to show that ending the series later uses this hidden window and doesn't
    // make another.
    forms::Form *created = &run.window(Statistics);
    QCOMPARE(run.texts(Statistics, CountBoxes), AllZero);

    endSeries(run);
    QCOMPARE(&run.window(Statistics), created);
    QVERIFY(run.windowShown(Statistics));
    QCOMPARE(run.texts(Statistics, CountBoxes), AllZero); // Games is 0 now, no longer unset
}

void SeriesTest::oneHelpWindowBesideTheBoard()
{
    GameRun run;
    run.play();
    run.click(Board, u"Command5"_s);
    forms::Form *help = &run.window(Help);
    QVERIFY(run.windowShown(Help));
    QVERIFY(run.windowShown(Board));
    // The rule keeps its two blanks between "os" and "dois".
    QVERIFY(help->caption(u"Label13"_s).contains(u"os  dois jogadores"_s));

    run.click(Board, u"Command5"_s);
    // The title window still counts here, as it is hidden after "Jogar" but not destroyed.
    QCOMPARE(run.runtime().windows().size(), std::size_t(3)); // board, title, one help window
    QCOMPARE(&run.window(Help), help);

    // Left open while playing, it changes nothing and nothing changes it.
    winGame(run, true);
    nextGame(run);
    run.throwDice(2, 2, 2);
    QVERIFY(run.windowShown(Help));
    QCOMPARE(run.texts(Board, BoardCounts), QStringList({u"1"_s, u"0"_s, u"0"_s, u"1"_s}));

    run.click(Help, u"Command1"_s);
    QVERIFY(!run.windowShown(Help));
    QVERIFY(run.windowShown(Board));
    // The open game keeps its points, 2 against 2 + 2: closing the help resets nothing.
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"2"_s, u"4"_s}));
    QVERIFY(run.shown(Board, u"Command2"_s));
}

void SeriesTest::helpBackButtonAfterEndingTheSeries()
{
    GameRun run;
    run.play();
    run.click(Board, u"Command5"_s);
    winGame(run, true);
    endSeries(run);
    QVERIFY(!run.windowShown(Board));
    QVERIFY(run.windowShown(Help));
    QVERIFY(run.windowShown(Statistics));

    // Unlike the back button of the statistics, this one brings the board back with the series
    // intact, so A's win still counts below.
    run.click(Help, u"Command1"_s);
    QVERIFY(run.windowShown(Board));
    QVERIFY(run.windowShown(Statistics));
    QVERIFY(!run.windowShown(Help));

    // A further "Terminar Jogo" fills the shown statistics window again.
    nextGame(run);
    winGame(run, false);
    endSeries(run);
    // One win each out of two games, so the boxes filled by the first "Terminar Jogo" are
    // overwritten: A's share falls from 100 to 50.
    QCOMPARE(run.texts(Statistics, CountBoxes), QStringList({u"1"_s, u"1"_s, u"0"_s, u"2"_s}));
    QCOMPARE(run.texts(Statistics, PercentageBoxes), QStringList({u"50"_s, u"50"_s, u"0"_s}));
}

QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
