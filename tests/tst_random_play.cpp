// Random play: clicks chosen at random among what a player could click at each moment,
// with the dice drawn from a seeded source, checking after every click what must always
// hold. The seed is printed; QUINDORA_PLAY_SEED=<seed> replays a run, and
// QUINDORA_PLAY_CLICKS=<n> sets its length.

#include "support/GameRun.h"

#include "app/NumberText.h"

#include <QAbstractButton>
#include <QApplication>

#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

#ifndef PLAY_CLICKS
// The default number of clicks. A build can define another, and a positive QUINDORA_PLAY_CLICKS in
// the environment overrides both.
#define PLAY_CLICKS 100000
#endif

namespace {

// Draws the dice from the engine that also chooses the clicks, so one seed fixes the whole course
// of play. The engine is held by reference: it must outlive this object, and it carries on from
// run to run instead of starting over.
class SeededDice final : public forms::Random
{
public:
    explicit SeededDice(std::mt19937_64 &engine) : engine_(engine) {}
    // Does nothing, because fresh entropy here would make a printed seed useless for replaying.
    void reseed() override {}
    double draw() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 &engine_;
};

// A percentage as the statistics window must show it, worked out in whole hundredths:
// wins * 10000 / games is exact at a half, so rounding it is the half-up rule itself.
QString expectedPercentage(double count, double games)
{
    // For 2 wins in 3 games, 20000 / 3 = 6666.67 rounds to 6667 hundredths, which the code below
    // writes as 66.67.
    const auto hundredths = static_cast<long long>(std::round(count * 10000.0 / games));
    QString text = QString::number(hundredths / 100);
    // Whole percentages get no decimals: 5000 gives "50". Otherwise the cents are padded to two
    // digits and one trailing zero is dropped: 305 gives "3.05", 3750 gives "37.5".
    if (const long long cents = hundredths % 100) {
        text += u'.' + QString::number(cents).rightJustified(2, u'0');
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

struct Action
{
    QString window;
    QString control; // empty: the window's close box
    // The chance of this action relative to the others on offer at the same moment.
    int weight;
};

// What the statistics window's seven boxes must show: only its three writers change them.
struct StatisticsModel
{
    QStringList counts{u"0"_s, u"0"_s, u"0"_s, u"0"_s}; // Text3, Text4, Text5, Text9
    QStringList percentages{u"0"_s, u"0"_s, u"0"_s};      // Text1, Text2, Text6
};

// Plays the program one click at a time. step() picks an action, brings the model up to date,
// performs the click and lets check() compare the windows with the model and the series. When the
// program has ended without a fault, a new run begins with the same engine.
class Player
{
public:
    explicit Player(quint64 seed) : engine_(seed) { newRun(); }

    // One click; returns an empty string or what went wrong.
    QString step()
    {
        const Action action = choose();
        if (action.control.isEmpty()) {
            run_->window(action.window).close();
        } else {
            // Closing a window by its close box is not one of the model's writers, so only button
            // clicks come through here.
            before(action);
            run_->click(action.window, action.control);
        }
        // Set before check(), which uses it to tell whether the dice must show a throw.
        last_ = action;
        const QString fault = check();
        if (fault.isEmpty() && run_->runtime().ended())
            newRun();
        if (fault.isEmpty())
            return {};
        const QString what = action.control.isEmpty() ? u"close box"_s : action.control;
        return u"%1.%2: %3"_s.arg(action.window, what, fault);
    }

    // Includes the first run, which the constructor starts.
    int runs = 0;

private:
    void newRun()
    {
        // The old run has to be gone before the new one is built. check() goes through all
        // top-level widgets of the application, and windows left from the old run would show up as
        // duplicates.
        run_.reset();
        run_ = std::make_unique<GameRun>(std::make_unique<SeededDice>(engine_));
        model_ = {};
        ++runs;
    }

    std::vector<Action> candidates()
    {
        std::vector<Action> all;
        // Offers the close box of each visible window and each visible button in it, at whatever
        // depth the button is nested.
        for (forms::Form *window : run_->runtime().windows()) {
            if (!window->isVisible())
                continue;
            all.push_back({window->name(), {}, 1});
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (!button->isVisible())
                    continue;
                // Leaving is rare, so that a run plays long series.
                const bool leaves = window->name() == Board && button->objectName() == u"Command4"_s;
                all.push_back({window->name(), button->objectName(), leaves ? 1 : 20});
            }
        }
        return all;
    }

    Action choose()
    {
        const std::vector<Action> all = candidates();
        std::vector<int> weights;
        for (const Action &a : all)
            weights.push_back(a.weight);
        // An index is drawn with a chance of its weight over the sum: beside three buttons of
        // weight 20, a close box has 1 chance in 61. The lookup needs at least one candidate, and
        // any visible window supplies one through its close box.
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return all[pick(engine_)];
    }

    // The statistics window's writers, as the series stands before the click.
    void before(const Action &action)
    {
        const quindora::Module1 &s = run_->series();
        if (action.window == Board && action.control == u"Command1"_s) // Novo Jogo
            model_ = {};
        // Going back clears the percentages alone. The counts keep their last values until Novo
        // Jogo or Terminar Jogo writes them.
        if (action.window == Statistics && action.control == u"Command1"_s) // back
            model_.percentages = {u"0"_s, u"0"_s, u"0"_s};
        if (action.window == Board && action.control == u"Command6"_s) { // Terminar Jogo
            model_.counts = {forms::toText(s.WinsA), forms::toText(s.WinsB), forms::toText(s.Ties),
                             forms::toText(s.Games)};
            // Without games there is nothing to divide by, and the percentage boxes keep what they
            // had.
            if (s.Games.value() > 0) {
                const double g = s.Games.value();
                model_.percentages = {expectedPercentage(s.WinsA.value(), g), expectedPercentage(s.WinsB.value(), g),
                                      expectedPercentage(s.Ties.value(), g)};
            }
        }
    }

    QString check()
    {
        forms::Runtime &runtime = run_->runtime();
        bool anyShown = false;
        QSet<QString> names;
        // Asks the application for its windows, not the runtime's own list, so a second window of
        // the same name is found even if the runtime lost track of it.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<forms::Form *>(widget)) {
                if (names.contains(form->name()))
                    return u"two windows "_s + form->name();
                names.insert(form->name());
                anyShown = anyShown || form->isVisible();
            }
        }
        // The two valid states are ended with nothing shown and running with something shown.
        // Equal flags therefore mean a fault in either direction.
        if (runtime.ended() == anyShown)
            return runtime.ended() ? u"ended with a window shown"_s : u"no window shown, yet running"_s;
        if (runtime.ended())
            return {};

        const quindora::Module1 &s = run_->series();
        GameRun &r = *run_;
        if (r.shown(Board, u"Command2"_s) == r.shown(Board, u"Command3"_s))
            return u"not exactly one of the throw and next-game buttons"_s;

        const QStringList pictures = r.shownPictures();
        const bool idle = pictures == IdlePictures;
        // mid(7) cuts the first seven characters off a picture's name and leaves its number: up to
        // 12 for the first die, 13 to 18 for the second, 19 to 24 for the third. The size is
        // tested first because the indexing relies on it.
        const bool thrown = pictures.size() == 3 && pictures[0].mid(7).toInt() <= 12
                            && pictures[1].mid(7).toInt() >= 13 && pictures[1].mid(7).toInt() <= 18
                            && pictures[2].mid(7).toInt() >= 19 && pictures[2].mid(7).toInt() <= 24;
        if (!idle && !thrown)
            return u"dice pictures "_s + pictures.join(u' ');
        if (last_.control == u"Command2"_s && last_.window == Board && !thrown)
            return u"a throw that does not show one face per die"_s;

        if (s.ScoreA.value() > 111 || s.ScoreB.value() > 111)
            return u"a score above 111"_s;
        const QStringList scores = r.texts(Board, {u"Text1"_s, u"Text2"_s});
        // An idle board leaves both score boxes empty instead of showing 0.
        const QStringList expectedScores = idle ? QStringList{{}, {}}
                                                : QStringList{forms::toText(s.ScoreA), forms::toText(s.ScoreB)};
        if (scores != expectedScores)
            return u"score boxes "_s + scores.join(u',');
        const QStringList counts = r.texts(Board, {u"Text3"_s, u"Text4"_s, u"Text6"_s, u"Text5"_s});
        // Unset games would turn into empty text, but the board shows "0" for them.
        const QStringList expectedCounts{forms::toText(s.WinsA), forms::toText(s.WinsB), forms::toText(s.Ties),
                                         s.Games.isSet() ? forms::toText(s.Games) : u"0"_s};
        if (counts != expectedCounts)
            return u"count boxes "_s + counts.join(u',');
        if (s.Games.isSet() && s.WinsA.value() + s.WinsB.value() + s.Ties.value() != s.Games.value())
            return u"wins and ties do not add up to the games"_s;

        // The window may not have been made yet, and then there are no boxes to compare. Once it
        // exists it is checked even while hidden.
        if (runtime.exists(Statistics)) {
            if (r.texts(Statistics, {u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text9"_s}) != model_.counts)
                return u"statistics count boxes"_s;
            const QStringList percentages = r.texts(Statistics, {u"Text1"_s, u"Text2"_s, u"Text6"_s});
            if (percentages != model_.percentages)
                return u"statistics percentages "_s + percentages.join(u',');
            double sum = 0;
            for (const QString &p : percentages)
                sum += p.toDouble();
            // Rounding moves each of the three values by at most 0.005, so the sum can be off by
            // 0.015: three times 33.33 makes 99.99. A sum of 0 means that no percentages have been
            // worked out.
            if (sum != 0 && std::abs(sum - 100) > 0.015)
                return u"percentages that add up to "_s + QString::number(sum);
        }
        return {};
    }

    // Declared before run_ so that it is destroyed after it, since the dice inside the run refer
    // to this engine.
    std::mt19937_64 engine_;
    std::unique_ptr<GameRun> run_;
    StatisticsModel model_;
    Action last_;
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
    // Yields 0 for a variable that is missing or not a number, so those cases and negative values
    // fall back to PLAY_CLICKS.
    const int clicks = qEnvironmentVariableIntValue("QUINDORA_PLAY_CLICKS") > 0
                           ? qEnvironmentVariableIntValue("QUINDORA_PLAY_CLICKS")
                           : PLAY_CLICKS;
    Player player(seed);
    for (int click = 1; click <= clicks; ++click) {
        const QString fault = player.step();
        // QFAIL returns from the slot, so play stops at the first fault, and the seed and click
        // number in the message lead back to it.
        if (!fault.isEmpty())
            QFAIL(qPrintable(u"seed %1, click %2, %3"_s.arg(seed).arg(click).arg(fault)));
    }
    qInfo("%d clicks over %d runs of the program", clicks, player.runs);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_random_play.moc"
