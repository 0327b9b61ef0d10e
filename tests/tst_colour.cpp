/*
 * Checks two conversions that the forms rest on: colour codes written as text into QColor values,
 * and layout numbers into whole pixels. Qt Test runs codes() once for each row that codes_data()
 * adds, so a new case needs only a new row.
 */
#include "app/Colour.h"
#include "app/Units.h"

#include <QTest>

class ColourTest : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void layoutUnits();
};

void ColourTest::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("red: the low byte is red") << "&H000000FF&" << QColor(255, 0, 0);
    QTest::newRow("blue: the high byte is blue") << "&H00FF0000&" << QColor(0, 0, 255);
    QTest::newRow("yellow") << "&H0000FFFF&" << QColor(255, 255, 0);
    QTest::newRow("the board's green") << "&H0000C000&" << QColor(0, 192, 0);
    QTest::newRow("system colour 7, menu text") << "&H80000007&" << QColor(Qt::black);
    QTest::newRow("system colour 14, highlighted text") << "&H8000000E&" << QColor(Qt::white);
    QTest::newRow("system colour 18, button text") << "&H80000012&" << QColor(Qt::black);
    // A default QColor is invalid and differs from black, so these last rows expect "no colour"
    // for a code that cannot be read.
    QTest::newRow("unknown system colour") << "&H80000063&" << QColor();
    QTest::newRow("not a colour code") << "#FF0000" << QColor();
    QTest::newRow("missing the closing ampersand") << "&H000000FF" << QColor();
}

void ColourTest::codes()
{
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    QCOMPARE(forms::colour(code), colour);
}

void ColourTest::layoutUnits()
{
    // Fifteen layout units make one pixel: 14490 / 15 = 966.
    QCOMPARE(forms::pixels(14490), 966);
    QCOMPARE(forms::pixels(1335), 89);
    // Sizes grow by 4/3: 8.25 * 4 / 3 = 11.
    QCOMPARE(forms::pixelSize(12), 16);
    QCOMPARE(forms::pixelSize(8.25), 11);
    QCOMPARE(forms::pixelSize(15.75), 21);
}

QTEST_GUILESS_MAIN(ColourTest)
#include "tst_colour.moc"
