#pragma once

#include <string>

class PaintWatch;

// The handlers, each clicked on the game's real windows and beside its floor in the same
// run, single clicks taking turns: the time from the click until the window has processed
// its events and painted, and, with the round-trip counter preloaded, the X requests each
// click waited for.
struct HandlerOptions
{
    int clicks = 300;
    bool callers = false; // print which calls waited for the X server
    // Under callgrind started with --collect-atstart=no, the side whose timed clicks are
    // counted: 0 the game, 1 the floor, -1 neither.
    int profiled = -1;
    std::string only; // one handler's name, or empty for all
};

void compareHandlers(PaintWatch &application, const HandlerOptions &options);
