#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace forms {

// The runtime's random generator: reseeded from the clock, then drawn from.
// Tests put a scripted source in its place.
class Random
{
public:
    virtual ~Random() = default;

    virtual void reseed() = 0;
    // A number r with 0 <= r < 1, spread evenly.
    virtual double draw() = 0;
};

// The real generator. Each reseed mixes the clock into the generator's state instead of
// replacing the state with it, so draws stay independent however close together their
// reseeds come, even when the clock has not moved in between.
class ClockRandom final : public Random
{
public:
    using Clock = std::function<std::uint64_t()>;

    // `clock` gives the time to mix in; by default the system clock in nanoseconds.
    explicit ClockRandom(Clock clock = systemClock);

    void reseed() override;
    double draw() override;

    static std::uint64_t systemClock();

private:
    Clock clock_;
    std::mt19937_64 engine_;
};

} // namespace forms
