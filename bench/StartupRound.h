#pragma once

#include <QString>

// One round of the start-up comparison, in a process of its own. The game round starts the
// program and waits for its title window; the floor round shows the title picture alone in a
// bare window. Either prints "<microseconds> <resident kB>" on standard output: the time from
// just after QApplication is up until the window has been exposed and painted, and VmRSS then.
int runStartupRound(int argc, char *argv[], const QString &kind);
