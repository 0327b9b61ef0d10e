#pragma once

#include "PaintWatch.h"

#include <QString>

// The end of a start-up round: waits until the window of that name has been painted, then
// prints "<monotonic ns> <VmRSS kB>" at that moment and ends the process at once, since
// what follows the first paint is not measured. Given "--grab FILE", it saves the window's
// picture there first, so that the rounds of two programs can be compared pixel by pixel.
[[noreturn]] void reportStart(PaintWatch &application, const QString &windowName, int argc, char *argv[]);
