#include "Random.h"

#include <chrono>

namespace forms {

ClockRandom::ClockRandom(Clock clock)
    : clock_(std::move(clock))
{
}

std::uint64_t ClockRandom::systemClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void ClockRandom::reseed()
{
    const std::uint64_t time = clock_();
    const std::uint64_t carried = engine_();
    std::seed_seq seed{static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32),
                       static_cast<std::uint32_t>(time), static_cast<std::uint32_t>(time >> 32)};
    engine_.seed(seed);
}

double ClockRandom::draw()
{
    // The top 53 bits fill a double's mantissa exactly: never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace forms
