#pragma once

#include <QString>

// The program's command line: it has no options of its own beyond --help and --version,
// and takes Qt's own options (-platform, -display, -style, -session, ...), which the
// application reads itself.
struct CommandLine
{
    // Set when the program is to end at once with that status: after --help or --version
    // (0), or after an option it does not know or another mistake (2, usage on stderr).
    int exitStatus = -1;
    // The platform and display the command line names, if it does.
    QString platform;
    QString display;
};

CommandLine readCommandLine(int argc, char *argv[]);
