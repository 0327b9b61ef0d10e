#pragma once

#include "app/Random.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

// A random source that throws the dice a test asks for. Each throw draws for a die of
// 12 faces, then two of 6, so a value v becomes the draw in the middle of its face's
// share of [0, 1). Reseeds and draws are logged in the order they come ("R" and "D"), to
// check that a reseed comes before every draw.
class ScriptedDice final : public forms::Random
{
public:
    void push(int dieA, int dieB1, int dieB2)
    {
        for (auto [value, faces] : {std::pair{dieA, 12}, std::pair{dieB1, 6}, std::pair{dieB2, 6}})
            draws_.push_back((value - 0.5) / faces);
    }

    void pushDraw(double r) { draws_.push_back(r); }

    void reseed() override { calls += 'R'; }

    double draw() override
    {
        if (draws_.empty())
            throw std::logic_error("no scripted throw left");
        calls += 'D';
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }

    bool empty() const { return draws_.empty(); }

    std::string calls; // 'R' for each reseed, 'D' for each draw, in order

private:
    std::deque<double> draws_;
};
