#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// An error raised by the runtime itself: an arithmetic overflow, a division by zero,
// a window or control name that does not exist.
// It ends the handler in which it happens; the runtime then reports it and goes on
// taking clicks, so whatever the handler had done up to that point stays done.
class RuntimeError : public std::runtime_error
{
public:
    enum class Kind { Overflow, DivisionByZero, UnknownName };

    explicit RuntimeError(Kind kind)
        : std::runtime_error(describe(kind)), kind_(kind)
    {
    }

    Kind kind() const { return kind_; }

private:
    static std::string describe(Kind kind)
    {
        switch (kind) {
        case Kind::Overflow:
            return "overflow";
        case Kind::DivisionByZero:
            return "division by zero";
        case Kind::UnknownName:
            return "no window or control of that name";
        }
        return "unknown error";
    }

    Kind kind_;
};

} // namespace forms
