/*
 * Clicks the game's handlers and a bare counterpart of each by turns, and prints how long both
 * take until the paint. compareHandlers shares one Clicker, one Stopwatch and one Game among the
 * comparisons, so each of them first brings the game to the state its click needs. Stopwatch::time
 * makes the timed click: it arms the PaintWatch, clicks, runs the event loop until the paint and
 * stores the result in Samples. printOutcome then reduces the samples to medians and a ratio.
 */
#include "HandlerComparison.h"

#include "Clicker.h"
#include "HandlerFloors.h"
#include "PaintWatch.h"
#include "Spread.h"
#include "roundtrips/RoundTrips.h"

#include "app/Form.h"
#include "windows/Quindora.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUINDORA_BENCH_CALLGRIND 1
#endif

using namespace Qt::StringLiterals;

namespace {

// The counter's functions, when it is preloaded.
struct RoundTripProbe
{
    // dlsym gives null for a name that no loaded library defines, so without the counter these
    // pointers are null, and now() returns zero counts instead of calling through them.
    decltype(&quindora_round_trips) count =
        reinterpret_cast<decltype(&quindora_round_trips)>(dlsym(RTLD_DEFAULT, "quindora_round_trips"));
    decltype(&quindora_record_round_trip_callers) record = reinterpret_cast<decltype(&quindora_record_round_trip_callers)>(
        dlsym(RTLD_DEFAULT, "quindora_record_round_trip_callers"));
    decltype(&quindora_print_round_trip_callers) print = reinterpret_cast<decltype(&quindora_print_round_trip_callers)>(
        dlsym(RTLD_DEFAULT, "quindora_print_round_trip_callers"));

    bool present() const { return count && record && print; }
    RoundTripCount now() const { return present() ? count() : RoundTripCount{}; }
};

struct Samples
{
    // One entry for each painted click, the three vectors in step; a click without a paint only
    // adds to `lost`.
    std::vector<double> microseconds, waits, pointerQueries;
    int lost = 0;
};

// The values are compared with HandlerOptions::profiled, so Game has to stay 0 and Floor 1.
enum class Side { Game, Floor };

class Stopwatch
{
public:
    Stopwatch(PaintWatch &application, Clicker &clicker, const HandlerOptions &options)
        : application_(application), clicker_(clicker), options_(options)
    {
    }

    const RoundTripProbe &probe() const { return probe_; }

    // One click, timed from just before it until `target` has been painted after the
    // button's click; into null, it only warms up. The game's clicks note who waited for
    // the X server, and callgrind counts only the timed span of the side it is told to.
    void time(Side side, QAbstractButton *button, const QWidget *target, Samples *into)
    {
        // Pointing activates the window and settles before the clock starts, which keeps hover and
        // activation repaints out of the time.
        clicker_.pointAt(button);
        bool clicked = false;
        // Qt calls slots in the order they were connected, so for a floor this flag turns true
        // only after the floor's own slot has run. A paint finished before that, such as one for
        // the pressed button, is passed over.
        const QMetaObject::Connection noted =
            QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
        RoundTripCount atPaint{};
        const bool profiled = into && options_.profiled == int(side);
        application_.watch([&](const QWidget *window) { return clicked && window == target; });
        application_.onPainted([&] {
            atPaint = probe_.now();
            if (profiled)
                toggleCallgrind();
        });
        if (into && side == Side::Game && options_.callers && probe_.present())
            probe_.record(1);

        // The counter is read here and again in the paint action, and the sample is the
        // difference: 7 waits before and 9 at the paint make 2.
        const RoundTripCount before = probe_.now();
        if (profiled)
            toggleCallgrind();
        const std::int64_t start = monotonicNanoseconds();
        clicker_.click(button);
        QElapsedTimer patience;
        patience.start();
        // The click may already have processed events up to the paint, and then this loop does not
        // run. Without a paint it gives up after about two seconds and the click counts as lost.
        while (!application_.painted() && patience.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

        if (profiled && !application_.painted())
            toggleCallgrind();
        if (probe_.present())
            probe_.record(0);
        QObject::disconnect(noted);
        application_.onPainted({});
        if (into && application_.painted()) {
            into->microseconds.push_back(double(application_.paintedAt() - start) / 1000.0);
            into->waits.push_back(double(atPaint.waits - before.waits));
            into->pointerQueries.push_back(double(atPaint.pointerQueries - before.pointerQueries));
        } else if (into) {
            ++into->lost;
        }
        // This resets paintedAt(), so it has to follow the taking of the samples. The predicate
        // dropped here and the paint action dropped above refer to locals of this call and must
        // not outlive it.
        application_.watch({});
        clicker_.settle();
    }

private:
    // Each call flips the collecting state, so the calls have to come in pairs: on just before the
    // click, off at the paint or, if none came, after the wait. Without the callgrind header it
    // does nothing.
    static void toggleCallgrind()
    {
#if QUINDORA_BENCH_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }

    PaintWatch &application_;
    Clicker &clicker_;
    const HandlerOptions &options_;
    RoundTripProbe probe_;
};

// The game, past its title window, with the real random generator.
class Game
{
public:
    explicit Game(Clicker &clicker) : clicker_(clicker)
    {
        program_.runtime().start();
        // The windows the benchmark clicks stand at the screen's left, the floors right of them.
        board().move(0, 0);
        window(u"Form3"_s).move(0, 0);
        click(u"Form4"_s, u"Command1"_s);
    }

    forms::Form &window(const QString &name) { return program_.runtime().window(name); }
    forms::Form &board() { return window(u"Form1"_s); }
    QAbstractButton *button(const QString &window, const QString &name) { return this->window(window).button(name); }

    // A click the benchmark makes to set up the next one, not timed.
    void click(const QString &window, const QString &name)
    {
        button(window, name)->click();
        clicker_.settle();
    }

    bool showsResult() { return board().shows(u"Command3"_s); }
    void finishGame()
    {
        while (!showsResult())
            click(u"Form1"_s, u"Command2"_s);
    }

    // Which of the board's widgets are shown, to tell what a click changed.
    std::vector<std::pair<QWidget *, bool>> boardWidgets()
    {
        std::vector<std::pair<QWidget *, bool>> widgets;
        for (QWidget *widget : board().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            widgets.emplace_back(widget, widget->isVisibleTo(&board()));
        return widgets;
    }

private:
    Clicker &clicker_;
    quindora::Quindora program_{std::make_unique<forms::ClockRandom>()};
};

// Compares each widget's visibility now with the one noted before the click; the noted pointers
// must still be valid. A widget that was hidden and is now shown gives its present geometry with
// true, and an unchanged one gives no entry.
std::vector<WidgetChange> changesSince(const std::vector<std::pair<QWidget *, bool>> &before, Game &game)
{
    std::vector<WidgetChange> changes;
    for (const auto &[widget, shown] : before) {
        if (widget->isVisibleTo(&game.board()) != shown)
            changes.push_back({widget->geometry(), !shown});
    }
    return changes;
}

struct Outcome
{
    const char *handler;
    const char *floor;
    Samples game, floorSamples;
    double target; // the ratio aimed at, or 0
};

void printSamples(const char *who, const Samples &samples, bool counted)
{
    const Spread time = Spread::of(samples.microseconds);
    std::printf("    %-6s %8.0f us  (quartiles %.0f to %.0f, range %.0f to %.0f)", who, time.median,
                time.lowQuartile, time.highQuartile, time.lowest, time.highest);
    if (counted) {
        const Spread waits = Spread::of(samples.waits), pointer = Spread::of(samples.pointerQueries);
        std::printf("   X round trips %.0f (most %.0f), pointer queries %.0f", waits.median, waits.highest,
                    pointer.median);
    }
    if (samples.lost)
        std::printf("   %d clicks never painted", samples.lost);
    std::printf("\n");
}

void printOutcome(const Outcome &outcome, bool counted)
{
    std::printf("  %s, beside %s\n", outcome.handler, outcome.floor);
    printSamples("game", outcome.game, counted);
    printSamples("floor", outcome.floorSamples, counted);
    // A ratio of medians, so a few slow clicks hardly move it: 600 us beside 500 us prints 1.20 x.
    const double ratio = Spread::of(outcome.game.microseconds).median / Spread::of(outcome.floorSamples.microseconds).median;
    if (outcome.target > 0)
        std::printf("    ratio  %8.2f x   (target %.2f x)\n", ratio, outcome.target);
    else
        std::printf("    ratio  %8.2f x\n", ratio);
}

// Clicks of the game and of its floor, taking turns; the first few warm both up.
void takeTurns(int clicks, const std::function<void(bool counted)> &gameClick,
               const std::function<void(bool counted)> &floorClick)
{
    // Even, so that the first round (i = -10) starts with the game, whose click supplies the
    // changes the board floor repeats. With 300 clicks, i runs from -10 to 299 and the 300 rounds
    // from 0 on are counted.
    constexpr int WarmUp = 10;
    for (int i = -WarmUp; i < clicks; ++i) {
        // The side that goes first changes every round, so neither always follows the other. Odd
        // negative rounds take the second branch too: -9 % 2 is -1, not 0.
        if (i % 2 == 0) {
            gameClick(i >= 0);
            floorClick(i >= 0);
        } else {
            floorClick(i >= 0);
            gameClick(i >= 0);
        }
    }
}

// A handler that changes the board: the floor's button stands where the game's does.
Outcome compareOnBoard(const char *handler, Game &game, Stopwatch &stopwatch, Clicker &clicker, int clicks,
                       const QString &buttonName, const std::function<void()> &prepare, double target)
{
    Outcome outcome{handler, "a bare window whose button writes one box and shows or hides as many widgets", {}, {},
                    target};
    ButtonFloor floor(game.board().size(), game.board().place(buttonName), game.board().place(u"Text1"_s));
    floor.move(game.board().width() + 20, 0);
    floor.show();
    clicker.settle();
    // The changes made by the latest game click. When the floor goes first, it repeats those of
    // the round before: in round -9 it replays round -10.
    std::vector<WidgetChange> lastChanges;

    takeTurns(
        clicks,
        [&](bool counted) {
            prepare();
            // Noted after prepare(), so that only what the timed click itself changes is passed to
            // the floor.
            const auto before = game.boardWidgets();
            stopwatch.time(Side::Game, game.button(u"Form1"_s, buttonName), &game.board(),
                           counted ? &outcome.game : nullptr);
            lastChanges = changesSince(before, game);
        },
        [&](bool counted) {
            // This sets the floor's widgets to the opposite state, and settling lets that be
            // painted before the clock starts.
            floor.setNextChanges(lastChanges);
            clicker.settle();
            stopwatch.time(Side::Floor, floor.button(), &floor, counted ? &outcome.floorSamples : nullptr);
        });
    floor.hide();
    return outcome;
}

Outcome compareEndSeries(Game &game, Stopwatch &stopwatch, Clicker &clicker, int clicks, double target)
{
    Outcome outcome{"EndSeries (until the statistics window is painted)",
                    "a bare window whose button hides it and shows one of the statistics window's size", {}, {},
                    target};
    WindowSwitchFloor floor(game.board().size(), game.board().place(u"Command6"_s), game.window(u"Form3"_s).size());
    floor.from().move(game.board().width() + 20, 0);
    floor.to().move(game.board().width() + 20, 0);
    floor.from().show();
    clicker.settle();

    takeTurns(
        clicks,
        [&](bool counted) {
            game.finishGame(); // a game played, so the statistics have percentages to work out
            stopwatch.time(Side::Game, game.button(u"Form1"_s, u"Command6"_s), &game.window(u"Form3"_s),
                           counted ? &outcome.game : nullptr);
            // The timed click leaves the statistics window up; its button leads back to the board
            // for the next round.
            game.click(u"Form3"_s, u"Command1"_s);
        },
        [&](bool counted) {
            stopwatch.time(Side::Floor, floor.button(), &floor.to(), counted ? &outcome.floorSamples : nullptr);
            floor.goBack();
            clicker.settle();
        });
    floor.from().hide();
    return outcome;
}

} // namespace

void compareHandlers(PaintWatch &application, const HandlerOptions &options)
{
    // Declared before the stopwatch and the game, which keep references to it, and therefore
    // destroyed after them.
    const std::unique_ptr<Clicker> clicker = Clicker::forThisPlatform();
    Stopwatch stopwatch(application, *clicker, options);
    Game game(*clicker);
    const bool counted = stopwatch.probe().present();

    std::printf("Handlers on %s, %s: from the click until the window has processed its events and painted,\n"
                "%d single clicks of each, game and floor taking turns (medians):\n",
                qPrintable(QGuiApplication::platformName()), clicker->how(), options.clicks);
    if (!counted)
        std::printf("  (X round trips not counted: bench/run-x.sh preloads the counter)\n");
    std::fflush(stdout);

    // The entries only wrap the comparisons: nothing is clicked until the loop below calls one, so
    // handlers left out by options.only cost no time.
    const std::pair<const char *, std::function<Outcome()>> handlers[] = {
        {"ThrowDice",
         [&] {
             return compareOnBoard("ThrowDice", game, stopwatch, *clicker, options.clicks, u"Command2"_s,
                                   [&] {
                                       if (game.showsResult())
                                           game.click(u"Form1"_s, u"Command3"_s);
                                   },
                                   1.2);
         }},
        {"NextGame",
         [&] {
             return compareOnBoard("NextGame", game, stopwatch, *clicker, options.clicks, u"Command3"_s,
                                   [&] { game.finishGame(); }, 0);
         }},
        {"NewSeries",
         [&] {
             return compareOnBoard("NewSeries", game, stopwatch, *clicker, options.clicks, u"Command1"_s,
                                   [&] {
                                       if (game.showsResult())
                                           game.click(u"Form1"_s, u"Command3"_s);
                                       // A throw before each timed click, so that the new series
                                       // never follows directly on another new series.
                                       game.click(u"Form1"_s, u"Command2"_s);
                                   },
                                   0);
         }},
        {"EndSeries", [&] { return compareEndSeries(game, stopwatch, *clicker, options.clicks, 1.2); }},
    };
    for (const auto &[name, compare] : handlers) {
        if (options.only.empty() || options.only == name)
            printOutcome(compare(), counted);
    }
    // The printing function may be called only when the counter is present, as its pointer is null
    // otherwise.
    if (options.callers && counted) {
        std::printf("  Calls that waited for the X server during the timed clicks:\n");
        std::fflush(stdout);
        stopwatch.probe().print(stdout);
    }
    std::printf("\n");
    std::fflush(stdout);
}
