// quindora-bench: the game's start-up and its handlers, each beside its floor, then the
// throw rule alone.
//   quindora-bench [--rounds N] [--instruction-rounds N] [--no-startup]
//                  [--clicks N] [--handler NAME] [--callers] [--profile game|floor] [--no-handlers]
//                  [Google Benchmark options]
// It draws offscreen unless QT_QPA_PLATFORM says otherwise; bench/run-x.sh runs it on Xvfb.
#include "HandlerComparison.h"
#include "PaintWatch.h"
#include "StartupComparison.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    StartupOptions startupOptions;
    HandlerOptions handlerOptions;
    bool startup = true, handlers = true;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && valued)
            startupOptions.rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--instruction-rounds") == 0 && valued)
            startupOptions.instructionRounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--no-startup") == 0)
            startup = false;
        else if (std::strcmp(argv[i], "--clicks") == 0 && valued)
            handlerOptions.clicks = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--callers") == 0)
            handlerOptions.callers = true;
        else if (std::strcmp(argv[i], "--handler") == 0 && valued)
            handlerOptions.only = argv[++i];
        else if (std::strcmp(argv[i], "--profile") == 0 && valued)
            handlerOptions.profiled = std::strcmp(argv[++i], "floor") == 0 ? 1 : 0;
        else if (std::strcmp(argv[i], "--no-handlers") == 0)
            handlers = false;
        else
            rest.push_back(argv[i]);
    }

    int restCount = int(rest.size());
    PaintWatch application(restCount, rest.data());
    if (startup)
        compareStartup(startupOptions);
    if (handlers)
        compareHandlers(application, handlerOptions);

    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
