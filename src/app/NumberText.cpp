/*
 * Formats numbers for display; the Number and Int16 overloads unwrap their value first.
 */
#include "NumberText.h"

#include <QLocale>

#include <cmath>

namespace forms {

QString toText(double x)
{
    if (x == std::trunc(x) && std::fabs(x) < 1e15)
        return QString::number(static_cast<qint64>(x));

    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(x, 'f', 2);
    const QString point = locale.decimalPoint();
    // The separator stops the trimming before the integer digits: 2.50 becomes 2.5, and 100.00
    // becomes 100 once its separator goes too.
    while (text.endsWith(locale.zeroDigit()))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(point.size());
    return text;
}

QString toText(Number x)
{
    return x.isSet() ? toText(x.value()) : QString();
}

QString toText(Int16 x)
{
    return QString::number(x.value());
}

} // namespace forms
