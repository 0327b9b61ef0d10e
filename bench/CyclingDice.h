#pragma once

#include "app/Random.h"

// A random source without clock or state to mix: its draws step around [0, 1) by the golden
// ratio, so every face keeps coming up and games go on without end, at no cost of its own.
class CyclingDice final : public forms::Random
{
public:
    void reseed() override {}

    double draw() override
    {
        next_ += 0.6180339887498949;
        if (next_ >= 1.0)
            next_ -= 1.0;
        return next_;
    }

private:
    double next_ = 0.0;
};
