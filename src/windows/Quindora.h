#pragma once

#include "app/Random.h"
#include "app/Runtime.h"
#include "series/Module1.h"

#include <memory>

namespace quindora {

// The program: its windows with the handlers bound to their events, and the series
// state they share. Each instance is a run of the game of its own.
class Quindora
{
public:
    explicit Quindora(std::unique_ptr<forms::Random> random = std::make_unique<forms::ClockRandom>());

    // Hands the windows and their handlers to the runtime and takes clicks until the end.
    int exec();

    forms::Runtime &runtime() { return runtime_; }
    const Module1 &series() const { return module1_; }
    Module1 &series() { return module1_; }

private:
    forms::StartupRecord startupRecord();

    // Start-up and the title window
    void BoardLoad();
    void StartPlaying();
    // The board
    void ThrowDice();
    void NextGame();
    void QuitProgram();
    // The statistics window and the resets of a series
    void EndSeries();
    void NewSeries();
    void LeaveStatistics();
    // The help window
    void OpenHelp();
    void CloseHelp();

    // Clearing the board, in two parts: the resets do steps of their own in between.
    void showIdleBoard();   // idle pictures back, faces and banners away, scores to 0
    void emptyScoreBoxes();
    void zeroCounts();      // WinsA, WinsB, Ties and Games to 0
    void showZeroCountsOnBoard();

    forms::Form &board();

    Module1 module1_;
    std::unique_ptr<forms::Random> random_;
    forms::Runtime runtime_;
};

} // namespace quindora
