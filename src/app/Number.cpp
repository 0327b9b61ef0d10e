/*
 * Does the checked narrowing and the decimal rounding of numbers; roundTo works on decimal digits
 * as text, not on the binary value.
 */
#include "Number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace forms {

double wholePart(double x)
{
    return std::floor(x);
}

Int16 toInt16(double x)
{
    // Written as "not within the range" so that NaN, which fails both comparisons, raises the
    // overflow too.
    if (!(x >= std::numeric_limits<std::int16_t>::min() && x <= std::numeric_limits<std::int16_t>::max()))
        throw RuntimeError(RuntimeError::Kind::Overflow);
    return Int16(static_cast<std::int16_t>(x));
}

double roundTo(double x, int places)
{
    constexpr int significantDigits = 15;
    if (!std::isfinite(x) || x == 0.0)
        return x;

    // |x| as d.dddddddddddddde±XX: 15 significant digits, independent of the C locale.
    std::array<char, 40> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string scientific(text.data(), written.ptr);
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, significantDigits - 1);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));

    // How many of the digits lie before the cut after `places` decimals.
    const int kept = exponent + 1 + places;
    if (kept >= significantDigits)
        return x;
    // The first digit lies beyond the deciding place, so the value cannot round up: 0.0004 to 2
    // places gives 0.
    if (kept < 0)
        return std::copysign(0.0, x);

    long long scaled = kept == 0 ? 0 : std::stoll(digits.substr(0, kept));
    // For 0.025 to 2 places the exponent is -2 and kept is 1: scaled is 2, the next digit 5 makes
    // it 3, and "3e-2" is read back as 0.03.
    if (digits[kept] >= '5')
        ++scaled;

    const std::string rounded = std::to_string(scaled) + "e-" + std::to_string(places);
    double result = 0.0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return std::copysign(result, x);
}

} // namespace forms
