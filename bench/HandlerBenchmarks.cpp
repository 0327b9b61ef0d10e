// The handlers, clicked on real offscreen windows, and the throw rule alone. Each click is
// timed by itself; what a benchmark does to set up the next click (finishing a game, going
// back to the board, letting the windows paint) lies outside the time.
#include "CyclingDice.h"
#include "rules/Throw.h"
#include "windows/Quindora.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A run of the game with the real random generator, past its title window and on the board.
class Game
{
public:
    Game() : program_(std::make_unique<forms::ClockRandom>())
    {
        program_.runtime().start();
        click(u"Form4"_s, u"Command1"_s);
        settle();
    }

    void click(const QString &window, const QString &button)
    {
        program_.runtime().window(window).button(button)->click();
    }

    // One click, timed, as the benchmark's time for this iteration.
    void timedClick(benchmark::State &state, const QString &window, const QString &button)
    {
        const auto start = std::chrono::steady_clock::now();
        click(window, button);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }

    bool showsResult() { return program_.runtime().window(u"Form1"_s).shows(u"Command3"_s); }

    void finishGame()
    {
        while (!showsResult())
            click(u"Form1"_s, u"Command2"_s);
    }

    // The windows paint what the last click changed, as they would before a player's next click.
    static void settle() { QCoreApplication::processEvents(); }

private:
    quindora::Quindora program_;
};

void ThrowDice(benchmark::State &state)
{
    Game game;
    for (auto _ : state) {
        game.timedClick(state, u"Form1"_s, u"Command2"_s);
        if (game.showsResult())
            game.click(u"Form1"_s, u"Command3"_s);
        Game::settle();
    }
}

void NextGame(benchmark::State &state)
{
    Game game;
    for (auto _ : state) {
        game.finishGame();
        Game::settle();
        game.timedClick(state, u"Form1"_s, u"Command3"_s);
        Game::settle();
    }
}

void EndSeries(benchmark::State &state)
{
    Game game;
    for (auto _ : state) {
        game.finishGame(); // a game played, so the statistics have percentages to work out
        Game::settle();
        game.timedClick(state, u"Form1"_s, u"Command6"_s);
        Game::settle();
        game.click(u"Form3"_s, u"Command1"_s);
        Game::settle();
    }
}

void NewSeries(benchmark::State &state)
{
    Game game;
    for (auto _ : state) {
        game.click(u"Form1"_s, u"Command2"_s);
        Game::settle();
        game.timedClick(state, u"Form1"_s, u"Command1"_s);
        Game::settle();
    }
}

template <typename Dice>
void PlayThrow(benchmark::State &state)
{
    quindora::Module1 series;
    Dice dice;
    for (auto _ : state) {
        const quindora::ThrowOutcome outcome = quindora::PlayThrow(series, dice);
        benchmark::DoNotOptimize(outcome);
        if (outcome.Result != quindora::GameResult::Undecided)
            series = {}; // a new series, before the ties can run past their limit
    }
}

constexpr int Repetitions = 5;

} // namespace

BENCHMARK(ThrowDice)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(NextGame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(EndSeries)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(NewSeries)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(PlayThrow<forms::ClockRandom>)->Name("PlayThrow/ClockRandom")->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(PlayThrow<CyclingDice>)->Name("PlayThrow/CyclingDice")->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly();
