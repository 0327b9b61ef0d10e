#pragma once

// Runs the start-up rounds, each in a fresh process of this program, the game and the floor
// alternating, and prints the median and spread of their times and resident memory.
void compareStartup(int rounds);
