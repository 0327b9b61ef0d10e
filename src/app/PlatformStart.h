#pragma once

#include "CommandLine.h"

#include <QApplication>

#include <memory>

// Makes the application on the window system's display. Where there is no display to
// open, or the platform cannot start on it, the program ends with status 1 and one line on
// standard error that says why, instead of Qt's advice and an abort.
std::unique_ptr<QApplication> startApplication(int &argc, char *argv[], const CommandLine &line);
