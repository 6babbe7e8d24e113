// What the operators and functions of the formula language compute, with their checks.
#pragma once

#include <cmath>

namespace host {

// The result of one operation: the value, or an error code (0 to 24) when `error` is not -1.
struct OperationResult {
    double value = 0.0;
    int error = -1;
    bool ok() const { return error < 0; }
};

// Values at most this far from zero, a whole number, 0 or 1 count as such.
inline constexpr double kFormulaTolerance = 1e-10;

// `a` to the power `b`. A square is the product a * a, which is exact to the last bit where the library's
// power may be one unit off, and costs a fraction of it.
inline double raise(double a, double b) {
    return b == 2.0 ? a * a : std::pow(a, b);
}

// The operator of token code `code` (1 to 14) applied to `a` and `b` (`b` is ignored by '!').
OperationResult applyOperator(int code, double a, double b);

// The function of token code `code` (32 to 54) applied to `x` ("PI" ignores it).
OperationResult applyFunction(int code, double x);

// The operator level (1 to 8) of an operator code, 0 for none (a single '=').
int operatorLevel(int code);

} // namespace host
