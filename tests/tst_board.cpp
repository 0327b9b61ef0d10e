/*
 * Plays the game through its windows with dice values chosen by the test, then compares what the
 * controls show with the expected look, points and counts. Most tests make a local GameRun, open
 * the board with play() and feed it throws through throwDice() or playThrows(). The constant throw
 * lists add up to known scores, so data rows can state the results outright. Checks read controls
 * by name and, where a shown text is not enough, the series or the runtime behind them. As a
 * GameRun lives only as long as its function, each data row starts from a new one.
 */
#include "support/GameRun.h"

#include "app/Controls.h"
#include "windows/Layouts.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The boxes are not in number order: Text6 holds the ties and Text5 the games. Expected counts
// follow this list, so one tied game reads 0, 0, 1, 1.
const QStringList CountBoxes{u"Text3"_s, u"Text4"_s, u"Text6"_s, u"Text5"_s}; // wins A, wins B, ties, games

// Player A scores a, from 1 to 12; player B scores b1 + b2, each from 1 to 6. {10, 4, 6} gives
// both players 10 points.
struct Throw
{
    int a, b1, b2;
};
using Throws = QList<Throw>;

// Exactly one of "Lançar Dados" and "Nova Jogada" is shown, at their shared place.
bool oneThrowButtonShown(GameRun &run)
{
    // Between two bools, != is an exclusive or: it fails when both buttons are shown as well as
    // when neither is.
    return run.shown(Board, u"Command2"_s) != run.shown(Board, u"Command3"_s);
}

// Image1 announces A's win, Image2 B's and Image3 a tie. Returning every shown name lets a
// comparison with a one-name list also catch a second banner beside the right one.
QStringList shownBanners(GameRun &run)
{
    QStringList banners;
    for (const QString &name : {u"Image1"_s, u"Image2"_s, u"Image3"_s})
        if (run.shown(Board, name))
            banners << name;
    return banners;
}

// Looks at the buttons after each throw, so a wrong change in mid-game is caught at the throw that
// caused it. A failing QVERIFY returns from this helper, not from the test that called it.
void playThrows(GameRun &run, const Throws &throws)
{
    for (const Throw &t : throws) {
        run.throwDice(t.a, t.b1, t.b2);
        QVERIFY(oneThrowButtonShown(run));
    }
}

// Throws that end a game: A wins with 108 to 18, B with 108 to 9, a tie at 100, and B
// with exactly 100 while A is below.
const Throws AWins(9, {12, 1, 1});
const Throws BWins(9, {1, 6, 6});
const Throws Tie(10, {10, 4, 6});
// Eight throws bring B to 8 x 12 = 96 and A to 8; the last adds 4 and 1, for 100 to 9. BWins jumps
// from 96 to 108, so it cannot tell whether 100 itself is enough.
const Throws BWinsAt100 = Throws(8, {1, 6, 6}) + Throws{{1, 2, 2}};
} // namespace

// Needed for QTest::addColumn and QFETCH to carry a list of throws. The macro has to stand outside
// the namespace.
Q_DECLARE_METATYPE(Throws)

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row. A test that provokes an
    // error on purpose takes it with takeErrors() first.
    void cleanup() { verifyNoUnexpectedErrors(); }
    void titleIsTheOnlyWindowAtStart();
    void boardAsFirstShownByJogar();
    void windowsHaveTheirSizeAndCaption_data();
    void windowsHaveTheirSizeAndCaption();
    void layoutPlacesTheSharedControls();
    void fontsStandInForTheDesignFaces();
    void everyFaceAskedForIsInstalled();
    void throwShowsOneFacePerDie();
    void firstThrowShowsItsOwnPoints();
    void gameToItsResult_data();
    void gameToItsResult();
    void nextGameBringsBackTheIdleBoard_data();
    void nextGameBringsBackTheIdleBoard();
    void noThrowAfterAResult();
    void quitEndsTheProgramFromEveryLook_data();
    void quitEndsTheProgramFromEveryLook();
    void closeBoxHidesAndEndsWhenNothingIsShown_data();
    void closeBoxHidesAndEndsWhenNothingIsShown();
    void clicksOffTheButtonsChangeNothing();
    void enlargingTheBoardMovesNothing();
    void tiePastTheLimitShowsItsResultAndGoesOn();
    void pictureButtonsAreNamedForScreenReaders();
    void tabOrder_data();
    void tabOrder();
    void pictureBordersFollowTheWindowsColours();
};

// The board already exists at the start, only hidden, while the help and statistics windows have
// not been made yet.
void BoardTest::titleIsTheOnlyWindowAtStart()
{
    GameRun run;
    QVERIFY(run.windowShown(Title));
    QVERIFY(run.runtime().exists(Board));
    QVERIFY(!run.windowShown(Board));
    QVERIFY(!run.runtime().exists(Help));
    QVERIFY(!run.runtime().exists(Statistics));
    // A count set to 0 is not the same as one without a value: WinsA starts as a set 0, Games and
    // ScoreA start unset.
    QCOMPARE(run.series().WinsA.value(), 0.0);
    QVERIFY(run.series().WinsA.isSet() && run.series().WinsB.isSet());
    QVERIFY(!run.series().Games.isSet() && !run.series().ScoreA.isSet());
}

void BoardTest::boardAsFirstShownByJogar()
{
    GameRun run;
    run.play();

    QVERIFY(run.windowShown(Board));
    QVERIFY(!run.windowShown(Title));
    QCOMPARE(run.window(Board).windowTitle(), u"Quindora"_s);
    QCOMPARE(run.shownPictures(), IdlePictures);
    QVERIFY(shownBanners(run).isEmpty());
    QVERIFY(run.shown(Board, u"Image4"_s));
    QVERIFY(run.shown(Board, u"Command2"_s));
    QVERIFY(!run.shown(Board, u"Command3"_s));
    for (const QString &button : {u"Command1"_s, u"Command4"_s, u"Command5"_s, u"Command6"_s})
        QVERIFY2(run.shown(Board, button), qPrintable(button));
    // Before the first throw the points are blank, not 0, while the four counts do show 0.
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({{}, {}}));
    QCOMPARE(run.texts(Board, CountBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    QCOMPARE(qobject_cast<QAbstractButton *>(run.control(Board, u"Command2"_s))->text(), u"Lançar Dados"_s);
    QCOMPARE(run.window(Board).caption(u"Label7"_s), u"Nº de vitórias"_s);
    QCOMPARE(run.window(Board).caption(u"Label10"_s), u"N.º de Jogos"_s);
}

void BoardTest::windowsHaveTheirSizeAndCaption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientArea");
    QTest::newRow("board") << Board << QSize(966, 628);
    QTest::newRow("help") << Help << QSize(630, 516);
    QTest::newRow("statistics") << Statistics << QSize(673, 467);
    QTest::newRow("title") << Title << QSize(399, 298);
}

// No play() is needed, but run.window() has to deliver the help and statistics windows too, which
// do not exist when a run starts. size() leaves out the window frame.
void BoardTest::windowsHaveTheirSizeAndCaption()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientArea);
    GameRun run;
    QCOMPARE(run.window(window).size(), clientArea);
    QCOMPARE(run.window(window).windowTitle(), u"Quindora"_s);
}

// Places are compared in pixels. At 96 pixels to the inch a pixel is 1440 / 96 = 15 twips, so 3840
// twips come to 256.
void BoardTest::layoutPlacesTheSharedControls()
{
    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);

    // "Lançar Dados" and "Nova Jogada" share one place, 3840 x 3840 twips.
    QCOMPARE(board.place(u"Command2"_s), QRect(256, 256, 105, 41));
    QCOMPARE(board.place(u"Command3"_s), board.place(u"Command2"_s));

    // Each idle picture covers the face boxes of its die, and lies in front of them: the
    // board looks the same with every face shown behind the idle pictures.
    const QImage idle = board.grab().toImage();
    // Faces are numbered on through the three dice, so a value's box is firstFace + value - 1: a 3
    // on B's first die is Picture15, on the second Picture21.
    const struct { QString idle; int firstFace, lastFace; } dice[] = {
        {u"Picture27"_s, 1, 12}, {u"Picture25"_s, 13, 18}, {u"Picture26"_s, 19, 24}};
    for (const auto &die : dice) {
        for (int n = die.firstFace; n <= die.lastFace; ++n) {
            const QString face = u"Picture%1"_s.arg(n);
            QCOMPARE(board.place(face).size(), QSize(89, 81));
            QVERIFY2(board.place(die.idle).contains(board.place(face)), qPrintable(die.idle));
            board.setControlVisible(face, true);
        }
    }
    // The first image was taken before the loop showed the 24 faces. Equal pixels mean that none
    // of them is drawn over an idle picture.
    QCOMPARE(board.grab().toImage(), idle);
    QCOMPARE(board.place(u"Picture27"_s).size(), QSize(139, 125)); // its picture plus the border
}

// QFontInfo describes the font that was actually found, where QFont would repeat the family asked
// for; a missing face therefore fails here.
void BoardTest::fontsStandInForTheDesignFaces()
{
    GameRun run;
    const QFontInfo player(run.window(Board).controlFont(u"Label1"_s));
    QCOMPARE(player.family(), u"Comic Neue"_s);
    QCOMPARE(player.pixelSize(), 16);
    const QFontInfo name(run.window(Board).controlFont(u"Label4"_s));
    QCOMPARE(name.family(), u"Liberation Serif"_s);
    QVERIFY(name.bold());
    QCOMPARE(QFontInfo(run.control(Board, u"Text1"_s)->font()).family(), u"Liberation Sans"_s);
}

// A family Qt cannot find costs a slow search for fallbacks at start, though the face it
// settles on looks the same.
void BoardTest::everyFaceAskedForIsInstalled()
{
    const QStringList installed = QFontDatabase::families();
    // Reads the layouts directly, so fonts are checked without making any window.
    for (const forms::FormLayout &layout :
         {quindora::boardLayout(), quindora::helpLayout(), quindora::statisticsLayout(), quindora::titleLayout()}) {
        QVERIFY2(installed.contains(forms::qtFont(layout.font).family()), qPrintable(layout.name));
        for (const forms::Control &control : layout.controls) {
            // A control's font is optional and may be dereferenced only when it is set.
            if (control.font)
                QVERIFY2(installed.contains(forms::qtFont(*control.font).family()), qPrintable(control.name));
        }
    }
}

void BoardTest::throwShowsOneFacePerDie()
{
    GameRun run;
    run.play();
    run.throwDice(7, 3, 3);
    QCOMPARE(run.shownPictures(), QStringList({u"Picture7"_s, u"Picture15"_s, u"Picture21"_s}));
    QVERIFY(shownBanners(run).isEmpty());

    // The second throw shares no face with the first, so a face left over from 7, 3, 3 would make
    // the list longer than three.
    run.throwDice(12, 6, 1);
    QCOMPARE(run.shownPictures(), QStringList({u"Picture12"_s, u"Picture18"_s, u"Picture19"_s}));
    // Two throws of three dice account for the six entries.
    QCOMPARE(std::ranges::count(run.dice().calls, 'R'), 6);
}

// The points are equal after both throws: 7 against 3 + 4, then 9 against 7 + 2. Below 100 that is
// no tie, so the counts stay 0 and the throw button stays.
void BoardTest::firstThrowShowsItsOwnPoints()
{
    GameRun run;
    run.play();
    run.throwDice(7, 3, 4);
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"7"_s, u"7"_s}));
    run.throwDice(2, 1, 1);
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"9"_s, u"9"_s}));
    QCOMPARE(run.texts(Board, CountBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    QVERIFY(run.shown(Board, u"Command2"_s));
}

void BoardTest::gameToItsResult_data()
{
    QTest::addColumn<Throws>("throws");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<QStringList>("counts");

    QTest::newRow("player A wins") << AWins << u"Image1"_s << QStringList{u"108"_s, u"18"_s}
                                   << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s};
    QTest::newRow("player B wins") << BWins << u"Image2"_s << QStringList{u"9"_s, u"108"_s}
                                   << QStringList{u"0"_s, u"1"_s, u"0"_s, u"1"_s};
    QTest::newRow("a tie at 100") << Tie << u"Image3"_s << QStringList{u"100"_s, u"100"_s}
                                  << QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s};
    QTest::newRow("player B wins with exactly 100, A below")
        << BWinsAt100 << u"Image2"_s << QStringList{u"9"_s, u"100"_s} << QStringList{u"0"_s, u"1"_s, u"0"_s, u"1"_s};
}

void BoardTest::gameToItsResult()
{
    QFETCH(Throws, throws);
    QFETCH(QString, banner);
    QFETCH(QStringList, scores);
    QFETCH(QStringList, counts);

    GameRun run;
    run.play();
    // Everything but the last throw must leave the banners hidden and the counts at 0; a game that
    // ended too early is caught here.
    playThrows(run, throws.mid(0, throws.size() - 1));
    QVERIFY(shownBanners(run).isEmpty());
    QCOMPARE(run.texts(Board, CountBoxes), QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s}));

    playThrows(run, {throws.last()});
    QCOMPARE(shownBanners(run), QStringList{banner});
    QVERIFY(run.shown(Board, u"Command3"_s));
    QVERIFY(!run.shown(Board, u"Command2"_s));
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), scores);
    QCOMPARE(run.texts(Board, CountBoxes), counts);
    // The faces of the last throw stay up beside the banner, one for each die, until the next game
    // starts.
    QCOMPARE(run.shownPictures().size(), 3);
}

void BoardTest::nextGameBringsBackTheIdleBoard_data()
{
    QTest::addColumn<Throws>("throws");
    QTest::addColumn<QStringList>("counts");
    QTest::newRow("after player A's win") << AWins << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s};
    QTest::newRow("after player B's win") << BWins << QStringList{u"0"_s, u"1"_s, u"0"_s, u"1"_s};
    QTest::newRow("after a tie") << Tie << QStringList{u"0"_s, u"0"_s, u"1"_s, u"1"_s};
}

// Points, faces and banner belong to one game and must go with the click on Command3; the counts
// belong to the series and must outlive it.
void BoardTest::nextGameBringsBackTheIdleBoard()
{
    QFETCH(Throws, throws);
    QFETCH(QStringList, counts);
    GameRun run;
    run.play();
    playThrows(run, throws);
    QCOMPARE(shownBanners(run).size(), 1);
    run.click(Board, u"Command3"_s);

    QCOMPARE(run.shownPictures(), IdlePictures);
    QCOMPARE(shownBanners(run), QStringList());
    QVERIFY(run.shown(Board, u"Command2"_s));
    QVERIFY(!run.shown(Board, u"Command3"_s));
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({{}, {}}));
    QCOMPARE(run.texts(Board, CountBoxes), counts);

    // The next game starts from 0 points, and no banner comes back with its first throw.
    run.throwDice(3, 2, 2);
    // Points kept from player A's win would read 108 + 3 = 111 and 18 + 4 = 22 here.
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"3"_s, u"4"_s}));
    QCOMPARE(shownBanners(run), QStringList());
    QCOMPARE(run.texts(Board, CountBoxes), counts);
}

void BoardTest::noThrowAfterAResult()
{
    GameRun run;
    run.play();
    playThrows(run, Tie);
    // "Nova Jogada" now covers the throw button's place: a click there starts the next
    // game instead of throwing.
    run.dice().push(12, 6, 6);
    run.click(Board, u"Command2"_s);
    // A throw would have used up the pushed values. The tie count below still reads 1, so the
    // click neither lost the finished game nor counted it again.
    QVERIFY(!run.dice().empty());
    QCOMPARE(run.shownPictures(), IdlePictures);
    QCOMPARE(run.text(Board, u"Text6"_s), u"1"_s);
}

void BoardTest::quitEndsTheProgramFromEveryLook_data()
{
    QTest::addColumn<Throws>("throws");
    QTest::addColumn<bool>("helpOpen");
    // An empty list gives playThrows() nothing to do and leaves the board untouched.
    QTest::newRow("idle board") << Throws{} << false;
    QTest::newRow("in the middle of a game") << Throws{{5, 2, 2}} << false;
    QTest::newRow("after a result") << AWins << false;
    QTest::newRow("with the help window open") << Throws{{5, 2, 2}} << true;
}

void BoardTest::quitEndsTheProgramFromEveryLook()
{
    QFETCH(Throws, throws);
    QFETCH(bool, helpOpen);

    GameRun run;
    // Attached before the first click, so a signal sent too early is counted as well; the size of
    // 1 below also rules out a second one.
    QSignalSpy finished(&run.runtime(), &forms::Runtime::finished);
    run.play();
    playThrows(run, throws);
    if (helpOpen)
        run.click(Board, u"Command5"_s);

    run.click(Board, u"Command4"_s);

    QCOMPARE(finished.size(), 1);
    QVERIFY(run.runtime().ended());
    for (forms::Form *window : run.runtime().windows())
        QVERIFY2(!window->isVisible(), qPrintable(window->name()));
    // Nothing answers once the program has ended.
    run.dice().push(1, 1, 1);
    // The windows are hidden by now, so the button is clicked from code. Values still waiting in
    // the dice show that no throw took place.
    run.window(Board).button(u"Command2"_s)->click();
    QVERIFY(!run.dice().empty());
}

// A row ends the program only when its closing leaves no window shown. In the last three rows help
// and board are open together, so closing just one keeps the program running.
void BoardTest::closeBoxHidesAndEndsWhenNothingIsShown_data()
{
    QTest::addColumn<bool>("playFirst");
    QTest::addColumn<bool>("openHelp");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<bool>("ends");

    QTest::newRow("title window before Jogar") << false << false << QStringList{Title} << true;
    QTest::newRow("board while playing") << true << false << QStringList{Board} << true;
    QTest::newRow("help window, board stays") << true << true << QStringList{Help} << false;
    QTest::newRow("board, help window stays") << true << true << QStringList{Board} << false;
    QTest::newRow("board, then help window") << true << true << QStringList{Board, Help} << true;
}

void BoardTest::closeBoxHidesAndEndsWhenNothingIsShown()
{
    QFETCH(bool, playFirst);
    QFETCH(bool, openHelp);
    QFETCH(QStringList, closed);
    QFETCH(bool, ends);

    GameRun run;
    if (playFirst) {
        run.play();
        run.throwDice(4, 4, 4);
    }
    if (openHelp)
        run.click(Board, u"Command5"_s);
    // Taken once all windows of the row are open. The list holds pointers, so a window destroyed
    // or replaced on closing would make the later comparison fail.
    const std::vector<forms::Form *> before = run.runtime().windows();

    for (const QString &window : closed) {
        QVERIFY(run.window(window).close());
        QVERIFY(!run.windowShown(window));
    }

    QCOMPARE(run.runtime().ended(), ends);
    // Closed windows are kept with what they show: nothing is made anew or lost.
    QCOMPARE(run.runtime().windows(), before);
    if (playFirst)
        QCOMPARE(run.text(Board, u"Text1"_s), u"4"_s);
}

void BoardTest::clicksOffTheButtonsChangeNothing()
{
    GameRun run;
    run.play();
    run.throwDice(5, 1, 2);
    for (const QString &control : {u"Label1"_s, u"Label10"_s, u"Picture5"_s, u"Image4"_s, u"Text1"_s, u"Text3"_s})
        run.click(Board, control);
    // The keys go straight to the box, whatever has the focus, so the box itself has to refuse
    // them.
    QTest::keyClicks(run.control(Board, u"Text1"_s), u"99"_s);

    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"5"_s, u"3"_s}));
    QCOMPARE(run.shownPictures(), QStringList({u"Picture5"_s, u"Picture13"_s, u"Picture20"_s}));
    // The text alone would not show a changed score behind it, so the series is compared too.
    QCOMPARE(run.series().ScoreA.value(), 5.0);
    QVERIFY(run.dice().empty());
}

void BoardTest::enlargingTheBoardMovesNothing()
{
    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);
    // geometry() is relative to the parent, so the direct children are the ones whose places a
    // resize of the board could shift.
    QHash<QWidget *, QRect> places;
    for (QWidget *child : board.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(child, child->geometry());

    board.resize(1400, 900);
    QCoreApplication::processEvents();
    for (auto [child, place] : places.asKeyValueRange())
        QCOMPARE(child->geometry(), place);
    // The point lies outside the board's own 966 x 628, in the area gained by enlarging, which has
    // to be black.
    QCOMPARE(board.grab().toImage().pixelColor(1300, 850), QColor(Qt::black));
}

// 32767 is the largest signed 16-bit number, so one more tie overflows the count. The player must
// still see the result and be able to start the next game.
void BoardTest::tiePastTheLimitShowsItsResultAndGoesOn()
{
    GameRun run;
    run.play();
    run.series().Ties = forms::Int16(32767);
    run.series().Games = 32767;
    // Nine throws of 10 points leave both players at 90, so no count has been touched yet.
    playThrows(run, Tie.mid(0, 9));

    run.throwDice(10, 4, 6); // the tie that cannot be counted
    QCOMPARE(shownBanners(run), QStringList{u"Image3"_s});
    QVERIFY(run.shown(Board, u"Command3"_s));
    QVERIFY(!run.shown(Board, u"Command2"_s));
    QCOMPARE(run.series().Ties.value(), 32767);
    // Games keeps its value along with Ties: the failed count leaves neither of them changed.
    QCOMPARE(run.series().Games.value(), 32767.0);
    QCOMPARE(run.texts(Board, {u"Text1"_s, u"Text2"_s}), QStringList({u"100"_s, u"100"_s}));
    // Takes the expected error out before cleanup() looks for unexpected ones.
    const std::vector<forms::ReportedError> errors = run.takeErrors();
    QCOMPARE(errors.size(), std::size_t(1));
    QCOMPARE(errors[0].handlerName, u"ThrowDice"_s);
    QCOMPARE(errors[0].kind, forms::RuntimeError::Kind::Overflow);

    // The program goes on taking clicks.
    run.click(Board, u"Command3"_s);
    QCOMPARE(run.shownPictures(), IdlePictures);
    QVERIFY(!run.runtime().ended());
}

void BoardTest::pictureButtonsAreNamedForScreenReaders()
{
    GameRun run;
    QCOMPARE(run.control(Board, u"Command5"_s)->accessibleName(), u"Ajuda"_s);
    QCOMPARE(run.control(Help, u"Command1"_s)->accessibleName(), u"Voltar"_s);
    QCOMPARE(run.control(Statistics, u"Command1"_s)->accessibleName(), u"Voltar"_s);
}

// Command3 belongs in the board's order although it is hidden at first, because the focus chain
// holds hidden widgets too.
void BoardTest::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");

    // The dice pictures are drawn by the window and take no focus.
    const QStringList board{u"Command2"_s, u"Text1"_s,    u"Text2"_s, u"Command1"_s, u"Command3"_s,
                            u"Command4"_s, u"Text3"_s,    u"Text4"_s, u"Text5"_s,    u"Command5"_s,
                            u"Command6"_s, u"Text6"_s};
    QTest::newRow("board") << Board << board;
    QTest::newRow("statistics") << Statistics
                                << QStringList{u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Text3"_s,
                                               u"Text4"_s, u"Text9"_s, u"Text5"_s, u"Text6"_s};
    QTest::newRow("help") << Help << QStringList{u"Command1"_s};
    QTest::newRow("title") << Title << QStringList{u"Command1"_s};
}

// The focus chain is a ring, so the walk starts at the first expected control and stops on coming
// back to it. The window need not be shown for this.
void BoardTest::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    GameRun run;
    QWidget *first = run.control(window, order.first());
    QStringList chain;
    QWidget *widget = first;
    // The condition is tested after the step, since the walk begins on the very widget that ends
    // it.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    chain.removeAll(window); // the window itself closes the chain
    QCOMPARE(chain, order);
}

// A picture box is drawn once and kept; a change of the desktop's colours draws it again.
void BoardTest::pictureBordersFollowTheWindowsColours()
{
    GameRun run;
    run.play();
    forms::Form &board = run.window(Board);
    const QPoint corner = board.place(u"Picture27"_s).topLeft(); // in the border's dark shade
    // This grab also has the picture box drawn and kept; the later one would repeat the old
    // colours if the new palette did not cause a redraw.
    const QColor before = board.grab().toImage().pixelColor(corner);

    QPalette palette = board.palette();
    // Both border shades change, because the check accepts either one at the corner.
    palette.setColor(QPalette::Dark, Qt::magenta);
    palette.setColor(QPalette::Light, Qt::cyan);
    board.setPalette(palette);
    const QColor after = board.grab().toImage().pixelColor(corner);
    QVERIFY2(after != before, qPrintable(after.name()));
    QVERIFY(after == Qt::magenta || after == Qt::cyan);
}

// QTEST_MAIN sets up the QApplication that widgets need. The .moc include must follow because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(BoardTest)
#include "tst_board.moc"
