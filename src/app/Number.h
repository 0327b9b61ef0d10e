#pragma once

#include "RuntimeError.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace forms {

// A number that may be unset. It starts unset, is set by its first assignment and is
// never unset again. In arithmetic and comparison an unset number counts as 0; its text
// is the empty text (see NumberText.h).
class Number
{
public:
    constexpr Number() = default;
    constexpr Number(double value) : value_(value) {} // NOLINT: assigning a plain number sets it
    constexpr Number(const Number &) = default;
    // Every assignment sets the number. Given an unset number, it takes the 0 that an unset
    // number counts as, so no assignment, not even of a whole fresh series, unsets it again.
    constexpr Number &operator=(const Number &other)
    {
        value_ = other.value();
        return *this;
    }

    constexpr bool isSet() const { return value_.has_value(); }
    constexpr double value() const { return value_.value_or(0.0); }

    friend constexpr Number operator+(Number a, Number b) { return a.value() + b.value(); }
    friend constexpr Number operator*(Number a, Number b) { return a.value() * b.value(); }
    friend constexpr Number operator/(Number a, Number b)
    {
        if (b.value() == 0.0)
            throw RuntimeError(RuntimeError::Kind::DivisionByZero);
        return a.value() / b.value();
    }

    friend constexpr bool operator==(Number a, Number b) { return a.value() == b.value(); }
    friend constexpr std::partial_ordering operator<=>(Number a, Number b) { return a.value() <=> b.value(); }

private:
    std::optional<double> value_;
};

// A 16-bit signed integer whose arithmetic is checked: a result outside -32768..32767
// raises the runtime's overflow error, so nothing is stored.
class Int16
{
public:
    constexpr Int16() = default;
    constexpr explicit Int16(std::int16_t value) : value_(value) {}

    constexpr std::int16_t value() const { return value_; }

    friend Int16 operator+(Int16 a, Int16 b) { return checked(int{a.value_} + int{b.value_}); }

    friend constexpr bool operator==(Int16, Int16) = default;
    friend constexpr auto operator<=>(Int16, Int16) = default;

    // A 16-bit integer taken as a number, as in `Ties / Games`.
    operator Number() const { return double(value_); } // NOLINT: widening is always exact

private:
    static Int16 checked(int sum)
    {
        if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
            throw RuntimeError(RuntimeError::Kind::Overflow);
        return Int16(static_cast<std::int16_t>(sum));
    }

    std::int16_t value_ = 0;
};

// The whole part of a number that is not negative.
double wholePart(double x);

// A whole-valued number as a 16-bit integer; outside the range it raises the overflow error.
Int16 toInt16(double x);

// A number as a 64-bit floating-point number; unset gives 0.
inline double toDouble(Number x) { return x.value(); }

// Rounds to the given number of decimal places, halves away from zero. The half is judged
// on the decimal value that the number stands for (its shortest faithful decimal form at
// 15 significant digits), so 0.025, which binary floating point holds as a hair below,
// still rounds up to 0.03.
double roundTo(double x, int places);

} // namespace forms
