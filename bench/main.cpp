// quindora-bench: start-up and memory beside a bare Qt window, then the handlers' times.
//   quindora-bench [--rounds N] [--no-startup] [Google Benchmark options]
#include "StartupComparison.h"
#include "StartupRound.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    // A measuring tool: it draws offscreen unless told otherwise, its rounds with it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 3 && std::strcmp(argv[1], "--startup-round") == 0)
        return runStartupRound(argc, argv, QString::fromLocal8Bit(argv[2]));

    int rounds = 40;
    bool startup = true;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--no-startup") == 0)
            startup = false;
        else
            rest.push_back(argv[i]);
    }

    int restCount = int(rest.size());
    QApplication application(restCount, rest.data());
    if (startup)
        compareStartup(rounds);

    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
