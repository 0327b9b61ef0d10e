#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// An error raised by the runtime itself: an arithmetic overflow, a division by zero.
// It ends the handler in which it happens; the runtime then reports it and goes on
// taking clicks, so whatever the handler had done up to that point stays done.
class RuntimeError : public std::runtime_error
{
public:
    enum class Kind { Overflow, DivisionByZero };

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
        }
        return "unknown error";
    }

    Kind kind_;
};

} // namespace forms
