// Random play: clicks chosen at random among what a player could click at each moment,
// weighted so that most games are played to their result, with the dice drawn from a
// seeded source. After every click the windows are checked against a model of the game
// that the test keeps by its own rules. The seed is printed; QUINDORA_PLAY_SEED=<seed>
// replays a run, and QUINDORA_PLAY_CLICKS=<n> sets its length.

#include "support/GameRun.h"

#include "rules/Throw.h"

#include <QAbstractButton>
#include <QApplication>

#include <cmath>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultClicks = 12500;
// Painting took four fifths of the time of a click: Qt repaints the pressed button at once,
// and the changed controls before the next click. The test reads what the windows show,
// never their pixels, so they paint only at one click in PaintEvery and when shown.
constexpr int PaintEvery = 500;

// Fair dice from a seeded engine, except in a game played level: there player A's die
// always equals the sum of player B's two, so the scores stay equal to the end, and the
// program's own rule makes it a tie. Counts the draws that came without a reseed.
class PlayDice final : public forms::Random
{
public:
    explicit PlayDice(std::mt19937_64 &engine) : engine_(engine) {}

    void levelGame(bool level) { level_ = level; }

    void reseed() override { reseeded_ = true; }

    double draw() override
    {
        if (!reseeded_)
            ++drawsWithoutReseed;
        reseeded_ = false;
        if (draws_ % 3 == 0) {
            const int b1 = face(6), b2 = face(6);
            thrown = {level_ ? b1 + b2 : face(12), b1, b2};
            ++throws;
        }
        const int value = draws_ % 3 == 0 ? thrown.DieA : draws_ % 3 == 1 ? thrown.DieB1 : thrown.DieB2;
        const int faces = draws_ % 3 == 0 ? 12 : 6;
        ++draws_;
        return (value - 0.5) / faces;
    }

    quindora::Dice thrown;
    int throws = 0;
    int drawsWithoutReseed = 0;

private:
    int face(int faces) { return std::uniform_int_distribution<int>(1, faces)(engine_); }

    std::mt19937_64 &engine_;
    bool level_ = false;
    bool reseeded_ = false;
    long long draws_ = 0;
};

// A percentage as the statistics window must show it, worked out in whole hundredths:
// count * 10000 / games is exact at a half, so rounding it is the half-up rule itself.
QString expectedPercentage(int count, int games)
{
    const auto hundredths = static_cast<long long>(std::round(count * 10000.0 / games));
    QString text = QString::number(hundredths / 100);
    if (const long long cents = hundredths % 100) {
        text += u'.' + QString::number(cents).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

QString picture(int number)
{
    return u"Picture%1"_s.arg(number);
}

const QStringList Banners{u"Image1"_s, u"Image2"_s, u"Image3"_s}; // A wins, B wins, tie
const QStringList AllWindows{Title, Board, Help, Statistics};

// The game as the test works it out from the clicks and the dice, by the rules alone.
struct Model
{
    QSet<QString> shown{Title};
    bool ended = false;
    int scoreA = 0, scoreB = 0;
    bool scoresShown = false; // false: the score boxes are empty
    int winsA = 0, winsB = 0, ties = 0;
    std::optional<int> games; // unset until a result or a reset; the board shows "0" until then
    int banner = -1;          // index in Banners, or none
    bool nextGameButton = false; // "Nova Jogada" in place of "Lançar Dados"; the resets keep it
    QStringList pictures = IdlePictures;
    bool statisticsMade = false;
    QStringList statisticsCounts{u"0"_s, u"0"_s, u"0"_s, u"0"_s}; // Text3, Text4, Text5, Text9
    QStringList statisticsPercentages{u"0"_s, u"0"_s, u"0"_s};    // Text1, Text2, Text6

    void clearBoard()
    {
        pictures = IdlePictures;
        banner = -1;
        scoreA = scoreB = 0;
        scoresShown = false;
    }

    void zeroCounts()
    {
        winsA = winsB = ties = 0;
        games = 0;
    }

    // Returns the result's banner, or -1 while the game goes on.
    int throwDice(const quindora::Dice &d)
    {
        pictures = {picture(d.DieA), picture(12 + d.DieB1), picture(18 + d.DieB2)};
        scoreA += d.DieA;
        scoreB += d.DieB1 + d.DieB2;
        scoresShown = true;
        if (scoreA >= 100 && scoreA > scoreB)
            banner = 0, ++winsA;
        else if (scoreB >= 100 && scoreB > scoreA)
            banner = 1, ++winsB;
        else if (scoreA >= 100 && scoreA == scoreB)
            banner = 2, ++ties;
        if (banner >= 0) {
            games = games.value_or(0) + 1;
            nextGameButton = true;
        }
        return banner;
    }

    void endSeries()
    {
        shown.remove(Board);
        shown.insert(Statistics);
        statisticsMade = true;
        const int g = games.value_or(0);
        statisticsCounts = {QString::number(winsA), QString::number(winsB), QString::number(ties),
                            games ? QString::number(*games) : QString()};
        if (g > 0)
            statisticsPercentages = {expectedPercentage(winsA, g), expectedPercentage(winsB, g),
                                     expectedPercentage(ties, g)};
    }
};

struct Action
{
    QString window;
    QString control; // empty: the window's close box
};

// How often a player picks each control, against the others shown at that moment: throws
// and "Nova Jogada" nearly always, so that most games reach their result; the resets,
// "Sair" and the close boxes rarely. With the statistics window beside the board (the help
// window's back button shows the board again), "Novo Jogo" comes often: it must then write
// over percentages that are not 0.
double weightOf(const Action &a, bool statisticsShown)
{
    if (a.control.isEmpty())
        return 0.05;
    if (a.window != Board)
        return 20; // "Jogar" and the back buttons
    if (statisticsShown && a.control == u"Command1"_s)
        return 20;
    static const QHash<QString, double> board{{u"Command2"_s, 200}, {u"Command3"_s, 200}, {u"Command5"_s, 2},
                                              {u"Command6"_s, 1},   {u"Command1"_s, 0.5}, {u"Command4"_s, 0.1}};
    return board.value(a.control);
}

struct Tally
{
    int results[3] = {0, 0, 0}; // A wins, B wins, ties
    int games() const { return results[0] + results[1] + results[2]; }
};

class Player
{
public:
    explicit Player(quint64 seed) : engine_(seed) { newRun(); }

    // One click; returns an empty string or what went wrong.
    QString step()
    {
        ++clicks_;
        for (forms::Form *window : run_->runtime().windows())
            window->setUpdatesEnabled(clicks_ % PaintEvery == 0);
        const Action action = choose();
        const int throwsBefore = dice_->throws;
        if (action.control.isEmpty())
            run_->window(action.window).close();
        else
            run_->click(action.window, action.control);

        const bool threw = action.window == Board && action.control == u"Command2"_s;
        QString fault;
        if (dice_->throws != throwsBefore + int(threw))
            fault = u"%1 throws where %2 were clicked"_s.arg(dice_->throws - throwsBefore).arg(int(threw));
        if (fault.isEmpty())
            fault = follow(action);
        if (fault.isEmpty())
            fault = check();
        if (fault.isEmpty() && model_.ended)
            newRun();
        if (fault.isEmpty())
            return {};
        const QString what = action.control.isEmpty() ? u"close box"_s : action.control;
        return u"%1.%2: %3"_s.arg(action.window, what, fault);
    }

    int runs = 0;
    Tally tally;

private:
    void newRun()
    {
        run_.reset();
        auto dice = std::make_unique<PlayDice>(engine_);
        dice_ = dice.get();
        run_ = std::make_unique<GameRun>(std::move(dice));
        model_ = {};
        newGame();
        ++runs;
    }

    // One game in eight is played level, to a tie.
    void newGame() { dice_->levelGame(std::uniform_int_distribution<int>(0, 7)(engine_) == 0); }

    Action choose()
    {
        std::vector<Action> all;
        std::vector<double> weights;
        for (forms::Form *window : run_->runtime().windows()) {
            if (!window->isVisible())
                continue;
            all.push_back({window->name(), {}});
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (button->isVisible())
                    all.push_back({window->name(), button->objectName()});
            }
        }
        const bool statisticsShown = run_->windowShown(Statistics);
        for (const Action &a : all)
            weights.push_back(weightOf(a, statisticsShown));
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return all[pick(engine_)];
    }

    // What the click does to the model; returns a fault found on the way.
    QString follow(const Action &a)
    {
        Model &m = model_;
        if (a.control.isEmpty()) {
            m.shown.remove(a.window);
            m.ended = m.shown.isEmpty();
            return {};
        }
        const QString click = a.window + u'.' + a.control;
        if (click == u"Form4.Command1"_s) { // Jogar
            m.shown.remove(Title);
            m.shown.insert(Board);
        } else if (click == u"Form1.Command2"_s) { // Lançar Dados
            const int result = m.throwDice(dice_->thrown);
            if (result >= 0)
                ++tally.results[result];
        } else if (click == u"Form1.Command3"_s) { // Nova Jogada
            m.clearBoard();
            m.nextGameButton = false;
            newGame();
        } else if (click == u"Form1.Command1"_s) { // Novo Jogo
            m.clearBoard();
            m.zeroCounts();
            m.statisticsMade = true;
            m.statisticsCounts = {u"0"_s, u"0"_s, u"0"_s, u"0"_s};
            m.statisticsPercentages = {u"0"_s, u"0"_s, u"0"_s};
            newGame();
        } else if (click == u"Form1.Command4"_s) { // Sair
            m.shown.clear();
            m.ended = true;
        } else if (click == u"Form1.Command5"_s) { // help
            m.shown.insert(Help);
        } else if (click == u"Form1.Command6"_s) { // Terminar Jogo
            m.endSeries();
        } else if (click == u"Form2.Command1"_s) { // back from the help window
            m.shown.remove(Help);
            m.shown.insert(Board);
        } else if (click == u"Form3.Command1"_s) { // back from the statistics
            m.clearBoard();
            m.zeroCounts();
            m.statisticsPercentages = {u"0"_s, u"0"_s, u"0"_s};
            m.shown.remove(Statistics);
            m.shown.insert(Board);
            newGame();
        } else {
            return u"a click the model does not know"_s;
        }
        return {};
    }

    QString check()
    {
        forms::Runtime &runtime = run_->runtime();
        GameRun &r = *run_;
        const Model &m = model_;

        if (!runtime.reportedErrors().empty())
            return u"runtime error "_s + GameRun::describe(runtime.reportedErrors().front());
        if (dice_->drawsWithoutReseed > 0)
            return u"a die drawn without a reseed before it"_s;
        if (runtime.ended() != m.ended)
            return m.ended ? u"still running"_s : u"ended"_s;
        QSet<QString> made;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<forms::Form *>(widget);
            if (!form)
                continue;
            if (made.contains(form->name()))
                return u"two windows "_s + form->name();
            made.insert(form->name());
        }
        for (const QString &window : AllWindows) {
            if (r.windowShown(window) != m.shown.contains(window))
                return u"window %1 %2"_s.arg(window, m.shown.contains(window) ? u"hidden"_s : u"shown"_s);
        }
        if (m.ended)
            return {};

        QStringList banners;
        for (const QString &banner : Banners) {
            if (r.shown(Board, banner))
                banners << banner;
        }
        const QStringList expectedBanners = m.banner < 0 ? QStringList() : QStringList{Banners[m.banner]};
        if (banners != expectedBanners)
            return u"banners [%1] where [%2]"_s.arg(banners.join(u' '), expectedBanners.join(u' '));
        if (r.shown(Board, u"Command3"_s) != m.nextGameButton || r.shown(Board, u"Command2"_s) == m.nextGameButton)
            return m.nextGameButton ? u"no \"Nova Jogada\" alone"_s : u"no \"Lançar Dados\" alone"_s;

        const QStringList pictures = r.shownPictures();
        if (pictures != m.pictures)
            return u"dice pictures [%1] where [%2]"_s.arg(pictures.join(u' '), m.pictures.join(u' '));

        const QStringList boxes = r.texts(Board, {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s});
        const QStringList expected{m.scoresShown ? QString::number(m.scoreA) : QString(),
                                   m.scoresShown ? QString::number(m.scoreB) : QString(),
                                   QString::number(m.winsA),
                                   QString::number(m.winsB),
                                   QString::number(m.games.value_or(0)),
                                   QString::number(m.ties)};
        if (boxes != expected)
            return u"board boxes [%1] where [%2]"_s.arg(boxes.join(u','), expected.join(u','));

        if (runtime.exists(Statistics) != m.statisticsMade)
            return m.statisticsMade ? u"no statistics window"_s : u"a statistics window made too early"_s;
        if (m.statisticsMade) {
            const QStringList counts = r.texts(Statistics, {u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text9"_s});
            if (counts != m.statisticsCounts)
                return u"statistics counts [%1] where [%2]"_s.arg(counts.join(u','), m.statisticsCounts.join(u','));
            const QStringList percentages = r.texts(Statistics, {u"Text1"_s, u"Text2"_s, u"Text6"_s});
            if (percentages != m.statisticsPercentages)
                return u"statistics percentages [%1] where [%2]"_s.arg(percentages.join(u','),
                                                                        m.statisticsPercentages.join(u','));
        }
        return {};
    }

    std::mt19937_64 engine_;
    std::unique_ptr<GameRun> run_;
    PlayDice *dice_ = nullptr; // owned by the run's program
    Model model_;
    long long clicks_ = 0;
};

quint64 chooseSeed()
{
    bool ok = false;
    // ok stays false when the variable is missing or not a number, and a random seed is taken
    // instead. A given 0 is a valid seed.
    const quint64 given = qEnvironmentVariable("QUINDORA_PLAY_SEED").toULongLong(&ok);
    return ok ? given : std::random_device{}();
}

} // namespace

class RandomPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void everyClickKeepsTheGameSound();
};

void RandomPlayTest::everyClickKeepsTheGameSound()
{
    const quint64 seed = chooseSeed();
    qInfo("seed %llu (replay with QUINDORA_PLAY_SEED=%llu)", seed, seed);
    const int given = qEnvironmentVariableIntValue("QUINDORA_PLAY_CLICKS");
    const int clicks = given > 0 ? given : DefaultClicks;
    Player player(seed);
    for (int click = 1; click <= clicks; ++click) {
        const QString fault = player.step();
        if (!fault.isEmpty())
            QFAIL(qPrintable(u"seed %1, click %2, %3"_s.arg(seed).arg(click).arg(fault)));
    }
    const Tally &t = player.tally;
    qInfo("%d clicks over %d runs of the program", clicks, player.runs);
    qInfo("finished games: %d (A wins %d, B wins %d, ties %d)", t.games(), t.results[0], t.results[1], t.results[2]);
    QVERIFY2(t.results[0] > 0 && t.results[1] > 0 && t.results[2] > 0, "a result that never came up");
}

QTEST_MAIN(RandomPlayTest)
#include "tst_random_play.moc"
