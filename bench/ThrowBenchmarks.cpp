// The throw rule alone, without any window: what a throw costs the game's own code.
#include "CyclingDice.h"
#include "rules/Throw.h"

#include <benchmark/benchmark.h>

namespace {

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

BENCHMARK(PlayThrow<forms::ClockRandom>)->Name("PlayThrow/ClockRandom")->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly();
BENCHMARK(PlayThrow<CyclingDice>)->Name("PlayThrow/CyclingDice")->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly();
