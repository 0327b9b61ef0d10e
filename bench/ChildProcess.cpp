/*
 * Runs one program to its end with posix_spawnp and returns what it wrote and whether it exited
 * with 0. Standard output comes back through a pipe, standard error through a temporary file, so
 * only one stream has to be drained while the child runs.
 */
#include "ChildProcess.h"

#include "PaintWatch.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string readAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    return text;
}

std::vector<char *> environmentWithoutPreload()
{
    std::vector<char *> kept;
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0)
            kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

} // namespace

ChildRun runChild(const std::vector<std::string> &arguments)
{
    ChildRun run;
    int output[2];
    if (pipe(output) != 0)
        return run;
    FILE *errors = std::tmpfile();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> environment = environmentWithoutPreload();

    pid_t child = 0;
    run.startedAt = monotonicNanoseconds();
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end has to be closed before reading: while it is open, readAll never
    // sees the end of the pipe.
    close(output[1]);
    if (spawned == 0) {
        // Read to the end before waitpid, since a child with more output than the pipe holds would
        // block and never exit.
        run.output = readAll(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(output[0]);
    // The child wrote through a descriptor sharing this file's offset, which now stands after the
    // text; reading has to start from the beginning again.
    std::rewind(errors);
    run.errors = readAll(fileno(errors));
    std::fclose(errors);
    return run;
}
