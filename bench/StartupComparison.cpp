/*
 * Measures how long the game and two floor programs take from process start to first paint, and
 * what memory and instructions they use. Each round starts a fresh process through runChild and
 * adds its figures to that program's vectors. compareStartup first compares the pixels of game and
 * floor, then runs the timed rounds, then the rounds under callgrind, and prints medians and
 * ratios at the end. A failed round is reported on stderr and adds no figures.
 */
#include "StartupComparison.h"

#include "ChildProcess.h"
#include "Spread.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <sstream>

namespace {

struct Program
{
    const char *label;
    std::vector<std::string> command;
    // Units as printed: instructions are in millions. The vectors can differ in length, since
    // timed rounds and callgrind rounds fill them separately.
    std::vector<double> milliseconds, megabytes, instructions;
};

std::string besideThis(const char *name)
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

void reportFailure(const Program &program, const ChildRun &run)
{
    std::fprintf(stderr, "quindora-bench: a start-up round of the %s failed\n%s", program.label, run.errors.c_str());
}

// One timed round: the time from the process's start to its first paint, and VmRSS then.
void timeRound(Program &program, bool counted)
{
    const ChildRun run = runChild(program.command);
    std::istringstream fields(run.output);
    long long paintedAt = 0;
    long kilobytes = 0;
    // The child has to print two numbers, the moment of its first paint and its memory in
    // kilobytes, in that order. If either is missing, the round fails just as with a bad exit.
    if (!run.succeeded || !(fields >> paintedAt >> kilobytes)) {
        reportFailure(program, run);
        return;
    }
    if (!counted)
        return;
    // Both moments are monotonic nanoseconds, so they can be subtracted across processes: a start
    // at 5,000,000,000 and a paint at 5,120,000,000 make 120 ms. In the same way 51200 kB become
    // 50 MB.
    program.milliseconds.push_back(double(paintedAt - run.startedAt) / 1e6);
    program.megabytes.push_back(double(kilobytes) / 1024.0);
}

// One round under callgrind; the process ends at its first paint, so its count is that of
// its start-up.
void countRound(Program &program, const QTemporaryDir &directory)
{
    const QString outputFile = directory.filePath(QStringLiteral("callgrind.out"));
    std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                     "--callgrind-out-file=" + outputFile.toStdString()};
    // The program's own command follows valgrind's options, so valgrind takes it as the program to
    // run, arguments included.
    command.insert(command.end(), program.command.begin(), program.command.end());
    const ChildRun run = runChild(command);
    QFile counts(outputFile);
    if (!run.succeeded || !counts.open(QIODevice::ReadOnly)) {
        reportFailure(program, run);
        return;
    }
    while (!counts.atEnd()) {
        const QByteArray line = counts.readLine();
        // The first of either line is taken and the loop left, so that a run adds one value at
        // most: "summary: 250000000" adds 250.
        if (line.startsWith("summary:") || line.startsWith("totals:")) {
            program.instructions.push_back(line.mid(line.indexOf(':') + 1).trimmed().toDouble() / 1e6);
            break;
        }
    }
    // Every round writes to the same path, so the counts are removed before the next run.
    counts.remove();
}

// Whether the two programs' windows hold the same pixels, each grabbed at its first paint.
std::optional<bool> drawSame(const Program &game, const Program &floor, const QTemporaryDir &directory)
{
    QImage pictures[2];
    const Program *programs[2] = {&game, &floor};
    for (int i = 0; i < 2; ++i) {
        const QString file = directory.filePath(QStringLiteral("window%1.png").arg(i));
        std::vector<std::string> command = programs[i]->command;
        command.insert(command.end(), {"--grab", file.toStdString()});
        const ChildRun run = runChild(command);
        if (!run.succeeded) {
            reportFailure(*programs[i], run);
            return std::nullopt;
        }
        // Both pictures are brought to one format, so that the comparison turns on their pixels
        // and not on how each file stored them.
        pictures[i] = QImage(file).convertToFormat(QImage::Format_ARGB32);
    }
    return pictures[0] == pictures[1];
}

void printRow(const char *label, const char *unit, const std::vector<double> &values)
{
    if (values.empty())
        return;
    const Spread s = Spread::of(values);
    std::printf("    %-22s %8.2f %-2s  (quartiles %.2f to %.2f, range %.2f to %.2f)\n", label, s.median, unit,
                s.lowQuartile, s.highQuartile, s.lowest, s.highest);
}

void printRatio(const char *label, const std::vector<double> &game, const std::vector<double> &floor,
                const char *target)
{
    if (game.empty() || floor.empty())
        return;
    std::printf("    %-22s %8.3f x%s\n", label, Spread::of(game).median / Spread::of(floor).median, target);
}

// `values` selects which of the vectors in Program is printed. If the game has none, the whole
// section is left out, as for instructions when no callgrind round ran.
void printMeasure(const char *title, const char *unit, std::vector<double> Program::*values,
                  const std::vector<Program> &programs)
{
    if ((programs[0].*values).empty())
        return;
    std::printf("  %s\n", title);
    for (const Program &program : programs)
        printRow(program.label, unit, program.*values);
    printRatio("game / floor", programs[0].*values, programs[1].*values, "   (target 1.05 x)");
    printRatio("game / picture only", programs[0].*values, programs[2].*values, "");
}

} // namespace

void compareStartup(const StartupOptions &options)
{
    const std::string floor = besideThis("quindora-start-floor");
    // The order matters: printMeasure takes entry 0 as the game, 1 as the floor with the same
    // window and 2 as the picture alone, and drawSame is given the first two.
    std::vector<Program> programs{{"game", {besideThis("quindora-start-game")}, {}, {}, {}},
                                  {"floor (same window)", {floor, "title"}, {}, {}, {}},
                                  {"floor (picture only)", {floor, "picture"}, {}, {}, {}}};
    const QTemporaryDir directory;

    std::printf("Start-up on %s: from the process's start until the title window is painted\n",
                qPrintable(QGuiApplication::platformName()));
    // An empty result means that one of the two runs failed; that has been reported already, so
    // nothing is printed about the pixels.
    if (const std::optional<bool> same = drawSame(programs[0], programs[1], directory))
        std::printf("  game and floor draw %s\n", *same ? "the same pixels" : "DIFFERENT PIXELS");

    // The first round of each only warms the caches and is not counted; the programs take
    // turns, and which goes first moves on every round.
    const int count = int(programs.size());
    // The + 1 keeps the index from going negative in the warm-up round: round -1 runs programs 0,
    // 1, 2, round 0 runs 1, 2, 0 and round 1 runs 2, 0, 1.
    for (int round = -1; round < options.rounds; ++round) {
        for (int k = 0; k < count; ++k)
            timeRound(programs[std::size_t((round + 1 + k) % count)], round >= 0);
    }
    const bool valgrind = !QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
    // Without valgrind the condition fails at once and no round runs. There is no warm-up here, as
    // instructions are counted and not time.
    for (int round = 0; valgrind && round < options.instructionRounds; ++round) {
        for (int k = 0; k < count; ++k)
            countRound(programs[std::size_t((round + k) % count)], directory);
    }

    std::printf("  medians of %d fresh processes of each (%d under callgrind):\n", options.rounds,
                valgrind ? options.instructionRounds : 0);
    printMeasure("time to the first paint", "ms", &Program::milliseconds, programs);
    printMeasure("resident memory then (VmRSS)", "MB", &Program::megabytes, programs);
    if (!valgrind && options.instructionRounds > 0)
        std::printf("  (no valgrind: instructions not counted)\n");
    printMeasure("instructions until then (callgrind)", "M", &Program::instructions, programs);
    std::printf("\n");
    std::fflush(stdout);
}
