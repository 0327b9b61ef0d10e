#pragma once

#include <vector>

// How a set of measurements lies: its median, quartiles and range.
struct Spread
{
    double median, lowQuartile, highQuartile, lowest, highest;

    static Spread of(std::vector<double> values);
};
