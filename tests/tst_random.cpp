#include "app/Random.h"
#include "rules/Throw.h"

#include <QTest>

#include <QSet>

#include <array>
#include <set>
#include <vector>

// Chi-square bounds that a fair die exceeds less than once in a million runs.
namespace {
constexpr double Bound5 = 35.89;  // 5 degrees of freedom: one six-sided die
constexpr double Bound11 = 48.87; // 11: the twelve-sided die
constexpr double Bound35 = 89.95; // 35: the pair of B's dice together

double chiSquare(const std::vector<int> &counts, int total)
{
    const double expected = double(total) / counts.size();
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}
// A clock that gives the readings it is handed, one a call, then 0.
class ScriptedClock
{
public:
    explicit ScriptedClock(std::vector<std::uint64_t> readings) : readings_(std::move(readings)) {}
    std::uint64_t operator()() { return next_ < readings_.size() ? readings_[next_++] : 0; }

private:
    std::vector<std::uint64_t> readings_;
    std::size_t next_ = 0;
};

constexpr std::uint64_t StartTime = 1'700'000'000'000'000'000; // the reading that seeds the generator
constexpr int Ticks = 16; // clock readings one nanosecond apart
} // namespace

class RandomTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsLieInTheUnitInterval();
    void everyFaceComesUpEvenly_data();
    void everyFaceComesUpEvenly();
    void aDrawFollowsTheClockOfItsReseed();
    void eachReseedComesBeforeItsDie_data();
    void eachReseedComesBeforeItsDie();
};

void RandomTest::drawsLieInTheUnitInterval()
{
    forms::ClockRandom random;
    for (int i = 0; i < 20000; ++i) {
        random.reseed();
        const double r = random.draw();
        QVERIFY(r >= 0.0 && r < 1.0);
    }
}

void RandomTest::everyFaceComesUpEvenly_data()
{
    QTest::addColumn<bool>("frozenClock");
    QTest::newRow("system clock") << false;
    QTest::newRow("clock that never moves") << true;
}

void RandomTest::everyFaceComesUpEvenly()
{
    QFETCH(bool, frozenClock);
    forms::ClockRandom random = frozenClock ? forms::ClockRandom([] { return std::uint64_t{42}; })
                                            : forms::ClockRandom();

    constexpr int throws = 36000;
    std::vector<int> a(12), b1(6), b2(6), pairs(36);
    int repeats = 0;
    quindora::Dice previous{0, 0, 0};
    for (int i = 0; i < throws; ++i) {
        const quindora::Dice d = quindora::drawDice(random);
        QVERIFY(d.DieA >= 1 && d.DieA <= 12);
        QVERIFY(d.DieB1 >= 1 && d.DieB1 <= 6 && d.DieB2 >= 1 && d.DieB2 <= 6);
        ++a[d.DieA - 1];
        ++b1[d.DieB1 - 1];
        ++b2[d.DieB2 - 1];
        ++pairs[(d.DieB1 - 1) * 6 + d.DieB2 - 1];
        if (d.DieA == previous.DieA && d.DieB1 == previous.DieB1 && d.DieB2 == previous.DieB2)
            ++repeats;
        previous = d;
    }

    QVERIFY2(chiSquare(a, throws) < Bound11, "player A's die is not even");
    QVERIFY2(chiSquare(b1, throws) < Bound5, "player B's first die is not even");
    QVERIFY2(chiSquare(b2, throws) < Bound5, "player B's second die is not even");
    // Dependent draws (a reseed that throws the state away) pile up on the diagonal.
    QVERIFY2(chiSquare(pairs, throws) < Bound35, "player B's two dice are not independent");
    // A throw repeats the one before it once in 432 by chance: about 83 here.
    QVERIFY2(repeats < 160, qPrintable(QString::number(repeats)));
}

void RandomTest::aDrawFollowsTheClockOfItsReseed()
{
    // The same generator, from the same start, reseeded at different times.
    QSet<double> draws;
    for (int tick = 0; tick < Ticks; ++tick) {
        forms::ClockRandom random(ScriptedClock({StartTime, StartTime + 5000 + tick}));
        random.reseed();
        const double r = random.draw();
        QVERIFY(r >= 0.0 && r < 1.0);
        draws.insert(r);
    }
    QVERIFY2(draws.size() >= Ticks / 2, qPrintable(QString::number(draws.size())));
}

void RandomTest::eachReseedComesBeforeItsDie_data()
{
    QTest::addColumn<int>("reseed");
    QTest::newRow("player A's die follows the first reseed") << 0;
    QTest::newRow("B's first die follows the second") << 1;
    QTest::newRow("B's second die follows the third") << 2;
}

void RandomTest::eachReseedComesBeforeItsDie()
{
    // A throw reseeds and draws three times. Moving the time of one reseed changes the die
    // drawn right after it, and none of the dice drawn before it.
    QFETCH(int, reseed);
    QSet<int> moved;
    std::set<std::vector<int>> before;
    for (int tick = 0; tick < Ticks; ++tick) {
        std::vector<std::uint64_t> readings{StartTime, StartTime + 100, StartTime + 200, StartTime + 300};
        readings[std::size_t(reseed) + 1] += tick;
        forms::ClockRandom random{ScriptedClock(readings)};
        const quindora::Dice d = quindora::drawDice(random);
        const std::vector<int> dice{d.DieA, d.DieB1, d.DieB2};
        moved.insert(dice[std::size_t(reseed)]);
        before.insert(std::vector<int>(dice.begin(), dice.begin() + reseed));
    }
    QVERIFY2(moved.size() > 1, "the die does not follow the time of the reseed before it");
    QCOMPARE(before.size(), 1);
}

QTEST_GUILESS_MAIN(RandomTest)
#include "tst_random.moc"
