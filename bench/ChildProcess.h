#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A program run to its end with the environment of this one, less LD_PRELOAD: the
// start-up rounds measure the programs as a player starts them.
struct ChildRun
{
    bool succeeded = false;
    std::int64_t startedAt = 0; // monotonic nanoseconds, just before the process was made
    std::string output;         // standard output
    std::string errors;         // standard error
};

ChildRun runChild(const std::vector<std::string> &arguments);
