#pragma once

// The start-up of the game beside its floors, each round a fresh process started by this
// program, the programs taking turns: the time from the process's start until its title
// window has been painted, the resident memory then, and, when valgrind is at hand, the
// instructions until then as callgrind counts them. First it checks that the game and its
// floor draw the same pixels.
struct StartupOptions
{
    int rounds = 40;
    int instructionRounds = 3; // 0: no callgrind runs
};

void compareStartup(const StartupOptions &options);
