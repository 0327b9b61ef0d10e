/*
 * Starts this program again as a child process for each measurement, one kind of start-up at a
 * time, and parses the two numbers the child prints. compareStartup gathers the results in one
 * list per kind for time and one for memory, reduces each list to a spread and prints the game
 * beside the floor with the ratio of their medians. A failed round is reported and left out, so
 * the two kinds may end with lists of different length.
 */
#include "StartupComparison.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Round
{
    double milliseconds;
    double megabytes;
};

// One round in a fresh process of this program; nothing if it failed.
std::optional<Round> runRound(const QString &kind)
{
    QProcess child;
    // The child is the same executable, so both kinds start from the same binary and share nothing
    // with this process.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-round"), kind});
    const bool finished = child.waitForFinished(30000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || fields.size() != 2) {
        // Only a failed round's messages are worth showing: the others are the platform's chatter.
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return std::nullopt;
    }
    // The child prints microseconds and kilobytes: "12500 51200" becomes 12.5 ms and 50 MB.
    return Round{fields[0].toDouble() / 1000.0, fields[1].toDouble() / 1024.0};
}

// The value below which the given share of the sorted values lies.
double quantile(const std::vector<double> &sorted, double share)
{
    // Interpolates between neighbours. For 40 values and a share of 0.25 the place is 9.75, so the
    // result lies three quarters of the way from sorted[9] to sorted[10]. The list must not be
    // empty, or size() - 1 wraps round.
    const double place = share * double(sorted.size() - 1);
    const auto below = std::size_t(place);
    // With a single value, or a share of 1, there is no next element, so the last one stands in
    // for it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (place - double(below));
}

struct Spread
{
    double median, lowQuartile, highQuartile, lowest, highest;
};

// Takes its own copy to sort, which leaves the caller's list in the order measured. It needs at
// least one value.
Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75), values.front(), values.back()};
}

void printRow(const char *what, const char *unit, const Spread &s)
{
    std::printf("  %-14s %8.2f %s   (quartiles %.2f to %.2f, range %.2f to %.2f)\n", what, s.median, unit,
                s.lowQuartile, s.highQuartile, s.lowest, s.highest);
}

} // namespace

void compareStartup(int rounds)
{
    const QString kinds[] = {QStringLiteral("game"), QStringLiteral("floor")};
    std::map<QString, std::vector<double>> times, memory;
    // The first round of each only warms the disk cache and is not counted.
    for (int round = -1; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            // The 2 keeps the index from going negative in round -1, which starts with the floor;
            // round 0 starts with the game.
            const QString &kind = kinds[(round + k + 2) % 2]; // alternate which kind goes first
            const std::optional<Round> result = runRound(kind);
            if (!result) {
                std::fprintf(stderr, "quindora-bench: a %s start-up round failed\n", qPrintable(kind));
                continue;
            }
            if (round < 0)
                continue;
            times[kind].push_back(result->milliseconds);
            memory[kind].push_back(result->megabytes);
        }
    }
    // spreadOf cannot work on an empty list, so nothing is printed unless both kinds have a
    // counted round.
    if (times[kinds[0]].empty() || times[kinds[1]].empty())
        return;

    const Spread gameTime = spreadOf(times[kinds[0]]), floorTime = spreadOf(times[kinds[1]]);
    const Spread gameMemory = spreadOf(memory[kinds[0]]), floorMemory = spreadOf(memory[kinds[1]]);
    std::printf("Start-up to the title window shown, %d fresh processes of each (median, spread):\n", rounds);
    printRow("game", "ms", gameTime);
    printRow("floor", "ms", floorTime);
    std::printf("  ratio          %8.2f x   (target 1.20 x)\n", gameTime.median / floorTime.median);
    std::printf("Resident memory then (VmRSS):\n");
    printRow("game", "MB", gameMemory);
    printRow("floor", "MB", floorMemory);
    std::printf("  ratio          %8.2f x   (target 1.20 x)\n\n", gameMemory.median / floorMemory.median);
    std::fflush(stdout);
}
