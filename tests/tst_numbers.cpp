#include "app/Number.h"
#include "app/NumberText.h"
#include "series/Module1.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using forms::Int16;
using forms::Number;

// No assignment unsets a number, not even that of an unset one; checked while compiling.
static_assert([] {
    Number n = 5;
    n = Number();
    return n.isSet() && n.value() == 0;
}());
static_assert([] {
    Number n;
    n = Number();
    return n.isSet();
}());

Q_DECLARE_METATYPE(Number)

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void unsetCountsAsZero();
    void everyAssignmentSets_data();
    void everyAssignmentSets();
    void aFreshSeriesKeepsItsNumbersSet();
    void int16OverflowRaisesBeforeStoring();
    void divisionByZeroRaises();
    void toInt16();
    void rounding_data();
    void rounding();
    void text_data();
    void text();
    void textFollowsTheLocalesSeparator();
};

void NumbersTest::unsetCountsAsZero()
{
    const Number unset;
    QVERIFY(!unset.isSet());
    QCOMPARE((unset + 7).value(), 7.0);
    QVERIFY((unset + 7).isSet());
    QVERIFY(!(unset > 0));
    QVERIFY(unset == 0);
    QVERIFY(unset >= 0);
    QVERIFY(Number(1) > unset);
    QCOMPARE(forms::toText(unset), QString());
}

void NumbersTest::everyAssignmentSets_data()
{
    QTest::addColumn<Number>("before");
    QTest::addColumn<Number>("given");
    QTest::addColumn<double>("after");

    QTest::newRow("unset, given 0") << Number() << Number(0) << 0.0;
    QTest::newRow("set, given 7") << Number(3) << Number(7) << 7.0;
    QTest::newRow("set, given an unset number") << Number(3) << Number() << 0.0;
    QTest::newRow("unset, given an unset number") << Number() << Number() << 0.0;
    QTest::newRow("set, given the sum of two unset") << Number(3) << Number() + Number() << 0.0;
}

void NumbersTest::everyAssignmentSets()
{
    QFETCH(Number, before);
    QFETCH(Number, given);
    QFETCH(double, after);

    Number copied = before;
    copied = given;
    QVERIFY(copied.isSet());
    QCOMPARE(copied.value(), after);
    QCOMPARE(forms::toText(copied), forms::toText(after));

    Number moved = before;
    moved = std::move(given);
    QVERIFY(moved.isSet());
    QCOMPARE(moved.value(), after);
}

void NumbersTest::aFreshSeriesKeepsItsNumbersSet()
{
    quindora::Module1 series;
    series.ScoreA = 12;
    series.Games = 0;
    series = quindora::Module1{};
    QVERIFY(series.ScoreA.isSet() && series.Games.isSet());
    QCOMPARE(forms::toText(series.Games), QStringLiteral("0"));
    // A copy is a number of its own: an unset one stays unset until it is assigned.
    const quindora::Module1 copy = quindora::Module1{};
    QVERIFY(!copy.ScoreA.isSet());
}

void NumbersTest::int16OverflowRaisesBeforeStoring()
{
    Int16 ties(32766);
    ties = ties + Int16(1);
    QCOMPARE(ties.value(), 32767);
    try {
        ties = ties + Int16(1);
        QFAIL("no overflow raised");
    } catch (const forms::RuntimeError &e) {
        QCOMPARE(e.kind(), forms::RuntimeError::Kind::Overflow);
    }
    // The sum raises before the assignment happens, so the old value has to survive.
    QCOMPARE(ties.value(), 32767);
    QCOMPARE(forms::toText(ties), QStringLiteral("32767"));
}

void NumbersTest::divisionByZeroRaises()
{
    QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, Number(3) / Number());
    // The quotient keeps its fraction: 2 / 3 * 100 is 66.66..., where whole-number division would
    // give 0.
    QCOMPARE((Number(2) / Number(3) * 100).value(), 200.0 / 3.0);
}

void NumbersTest::toInt16()
{
    QCOMPARE(forms::toInt16(32767).value(), 32767);
    QCOMPARE(forms::toInt16(-32768).value(), -32768);
    QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::toInt16(32768));
    QCOMPARE(forms::wholePart(11.999), 11.0);
    QCOMPARE(forms::wholePart(0.0), 0.0);
}

void NumbersTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    QTest::newRow("exact half rounds up: 1/32*100") << 1.0 / 32 * 100 << 3.13;
    QTest::newRow("two thirds") << 2.0 / 3 * 100 << 66.67;
    QTest::newRow("one third") << 1.0 / 3 * 100 << 33.33;
    QTest::newRow("half held a hair low: 1/4000*100") << 1.0 / 4000 * 100 << 0.03;
    QTest::newRow("0.125 half up") << 0.125 << 0.13;
    // The nearest double to 1.005 lies slightly below it, so rounding the stored binary value
    // strictly would give 1.00. The decimal form as written decides instead.
    QTest::newRow("1.005 is a half as written") << 1.005 << 1.01;
    QTest::newRow("negative half away from zero") << -3.125 << -3.13;
    QTest::newRow("below the half") << 12.3449 << 12.34;
    QTest::newRow("whole hundred") << 100.0 << 100.0;
    QTest::newRow("zero") << 0.0 << 0.0;
    // The carry runs through both decimals: 99.995 becomes 100, not 99.100 or 99.99.
    QTest::newRow("carry into the units") << 99.995 << 100.0;
    QTest::newRow("tiny rounds to zero") << 0.004 << 0.0;
    QTest::newRow("large whole") << 123456789.0 << 123456789.0;
}

void NumbersTest::rounding()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(forms::roundTo(value, 2), rounded);
}

void NumbersTest::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("hundred") << 100.0 << "100";
    QTest::newRow("no grouping") << 32767.0 << "32767";
    QTest::newRow("two decimals") << 66.67 << "66.67";
    QTest::newRow("one decimal, no trailing zero") << 37.5 << "37.5";
    QTest::newRow("rounded whole") << forms::roundTo(50.0, 2) << "50";
    QTest::newRow("small fraction") << 3.13 << "3.13";
}

void NumbersTest::text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(forms::toText(value), text);
    QCOMPARE(forms::toText(Number(value)), text);
}

void NumbersTest::textFollowsTheLocalesSeparator()
{
    // A default-constructed QLocale takes on the current default, which makes it the value to
    // restore.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    const QString fraction = forms::toText(66.67);
    const QString whole = forms::toText(12345.0);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the Portuguese locale set for whatever runs next.
    QLocale::setDefault(before);

    QCOMPARE(fraction, QStringLiteral("66,67"));
    QCOMPARE(whole, QStringLiteral("12345"));
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
