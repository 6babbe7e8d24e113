// The lines of the solutions files written as printf in the C locale writes them, without printf: the
// conversions the formats use (%s, %d, %f with the flag '-', a width and a precision) are done here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engines {

// One value for a conversion of the format.
class LineArg {
public:
    LineArg(double value) : kind_(Kind::Real), real_(value) {}
    LineArg(int value) : kind_(Kind::Integer), integer_(value) {}
    LineArg(const char* text) : kind_(Kind::Text), text_(text) {}

private:
    friend std::string formatLine(const char* format, std::initializer_list<LineArg> args);
    enum class Kind { Real, Integer, Text };
    Kind kind_;
    double real_ = 0;
    int integer_ = 0;
    const char* text_ = nullptr;
};

// platform::formatC(format, args...) for these values, byte for byte (a value that is not finite goes
// through printf itself). Throws std::invalid_argument for a conversion outside the ones above or values
// that do not match the conversions: a fault of the caller's format.
std::string formatLine(const char* format, std::initializer_list<LineArg> args);

} // namespace engines
