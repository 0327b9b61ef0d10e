#include "Random.h"

#include <chrono>

namespace forms {

ClockRandom::ClockRandom(Clock clock)
    : clock_(std::move(clock)), engine_(clock_())
{
}

std::uint64_t ClockRandom::systemClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// The engine is seeded from the clock once, at construction: seeding its state of 312 words
// costs microseconds, too much for every die. A reseed then steps the engine on by a count
// taken from the clock, so the next draw depends on the time, while every draw still comes
// from the one sequence and stays independent of the others.
void ClockRandom::reseed()
{
    engine_.discard(clock_() % 16);
}

double ClockRandom::draw()
{
    // The top 53 bits fill a double's mantissa exactly: never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace forms
