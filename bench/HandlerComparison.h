#pragma once

class PaintWatch;

// The handlers, each clicked on the game's real windows and beside its floor in the same
// run, single clicks taking turns: the time from the click until the window has processed
// its events and painted, and, with the round-trip counter preloaded, the X requests each
// click waited for.
struct HandlerOptions
{
    int clicks = 300;
    bool callers = false; // print which calls waited for the X server
};

void compareHandlers(PaintWatch &application, const HandlerOptions &options);
