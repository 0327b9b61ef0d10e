#pragma once

#include "Number.h"

#include <QString>

namespace forms {

// The runtime's default conversion of a number to text: a whole value as its plain
// digits without grouping, a fraction with at most two decimals and the user's decimal
// separator, never trailing zeros; an unset number gives the empty text.
QString toText(Number x);
QString toText(Int16 x);
QString toText(double x);

} // namespace forms
