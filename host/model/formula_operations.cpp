// Operators and functions of the formula language.
#include "host/model/formula_operations.h"

#include "host/model/formula_tokens.h"

#include <cmath>

namespace host {
namespace {

using namespace formula_error;

// All three compare with <=, so a distance of exactly the tolerance still counts as zero, whole or
// boolean.
bool nearZero(double x) { return std::fabs(x) <= kFormulaTolerance; }
bool nearWhole(double x) { return std::fabs(x - std::round(x)) <= kFormulaTolerance; }
bool isBoolean(double x) { return nearZero(x) || std::fabs(x - 1.0) <= kFormulaTolerance; }

OperationResult fail(int code) { return {0.0, code}; }

// Every result leaves here: one that is not a finite number is refused as too large.
OperationResult value(double x) { return std::isfinite(x) ? OperationResult{x, -1} : fail(kArgumentTooLarge); }

// Whether b * log10(|a|) exceeds 308. Bases and exponents well inside the bound skip the logarithm,
// which costs more than the power itself.
bool powerTooLarge(double a, double b) {
    // For example, base 1e-20 with exponent -20 gives -20 * -20 = 400 > 308, which is refused
    // although the base is small. The fast paths keep results within 1e±300 without taking the
    // logarithm.
    const double base = std::fabs(a);
    const double exponent = std::fabs(b);
    if (exponent <= 2 && base >= 1e-150 && base <= 1e150)
        return false;
    if (exponent <= 30 && base >= 1e-10 && base <= 1e10)
        return false;
    return b * std::log10(base) > 308;
}

// Whether log10(|a|) + log10(|b|) exceeds 308, skipping the logarithms for factors up to 1e150.
bool productTooLarge(double a, double b) {
    // Two factors of at most 1e150 each give at most 1e300.
    if (std::fabs(a) <= 1e150 && std::fabs(b) <= 1e150)
        return false;
    return std::log10(std::fabs(a)) + std::log10(std::fabs(b)) > 308;
}

OperationResult power(double a, double b) {
    // The order decides which error wins. Overflow comes first, skipped for a near-zero base,
    // whose logarithm would be minus infinity. Then come 0 to a negative power, then a negative
    // base with a fractional exponent, and last 0**0, which gives 1.
    if (!nearZero(a) && powerTooLarge(a, b))
        return fail(kArgumentTooLarge);
    if (std::fabs(a) < kFormulaTolerance && b < 0)
        return fail(kDivisionByZero);
    if (a < 0 && !nearWhole(b))
        return fail(kNotAnInteger);
    if (std::fabs(a) < kFormulaTolerance && std::fabs(b) < kFormulaTolerance)
        return value(1.0);
    // A negative base takes the whole exponent it is near to; the library would give NaN for the rest.
    return value(raise(a, a < 0 ? std::round(b) : b));
}

OperationResult factorial(double a) {
    // For example, 5.00000000001 truncates to 5, passes the tolerance and gives 120. -2.5 fails as
    // kNotAnInteger before the sign check. Arguments of 170 and above are refused.
    const double n = std::trunc(a);
    if (std::fabs(a - n) > kFormulaTolerance)
        return fail(kNotAnInteger);
    if (a < 0)
        return fail(kArgumentBelowZero);
    if (a >= 170)
        return fail(kArgumentTooLarge);
    double product = 1.0;
    for (int k = 2; k <= static_cast<int>(n); ++k)
        product *= k;
    return value(product);
}

} // namespace

// Lower levels bind tighter. ProgramBuilder passes levels 1 to 8 in order, and the inversion
// parser nests them the same way, so both group A+B*C as A+(B*C).
int operatorLevel(int code) {
    switch (code) {
    case token::kFactorial:
    case token::kPower:
        return 1;
    case token::kMultiply:
    case token::kDivide:
        return 2;
    case token::kPlus:
    case token::kMinus:
        return 3;
    case token::kGreater:
    case token::kLess:
        return 4;
    case token::kGreaterEqual:
    case token::kLessEqual:
        return 5;
    case token::kEqual:
    case token::kNotEqual:
        return 6;
    case token::kAnd:
        return 7;
    case token::kOr:
        return 8;
    default:
        return 0;
    }
}

OperationResult applyOperator(int code, double a, double b) {
    switch (code) {
    case token::kPlus:
        return value(a + b);
    case token::kMinus:
        return value(a - b);
    case token::kMultiply:
        // The logarithm check is skipped when either factor is near zero, where log10 would be
        // minus infinity.
        if (!nearZero(a) && !nearZero(b) && productTooLarge(a, b))
            return fail(kArgumentTooLarge);
        return value(a * b);
    case token::kDivide:
        if (std::fabs(b) < kFormulaTolerance)
            return fail(kDivisionByZero);
        return value(a / b);
    case token::kPower:
        return power(a, b);
    case token::kFactorial:
        return factorial(a);
    case token::kAnd:
    case token::kOr:
        // Operands within tolerance of 0 or 1 pass. The result is exactly 0 or 1.
        if (!isBoolean(a) || !isBoolean(b))
            return fail(kNotBoolean);
        if (code == token::kAnd)
            return value(a == 0 || b == 0 ? 0.0 : 1.0);
        return value(a != 0 || b != 0 ? 1.0 : 0.0);
    // Comparisons are exact and do not use the tolerance.
    case token::kGreater:
        return value(a > b ? 1.0 : 0.0);
    case token::kLess:
        return value(a < b ? 1.0 : 0.0);
    case token::kGreaterEqual:
        return value(a >= b ? 1.0 : 0.0);
    case token::kLessEqual:
        return value(a <= b ? 1.0 : 0.0);
    case token::kEqual:
        return value(a == b ? 1.0 : 0.0);
    case token::kNotEqual:
        return value(a != b ? 1.0 : 0.0);
    default:
        return fail(kIncorrectFormula);
    }
}

OperationResult applyFunction(int code, double x) {
    switch (code) {
    case 32:
        return value(std::sinh(x));
    case 33:
        return value(std::cosh(x));
    case 34:
        return value(std::tanh(x));
    case 35:
        return x > 1e308 ? fail(kArgumentTooLarge) : value(std::fabs(x));
    case 36:
        return value(std::floor(x));
    case 37:
        if (!isBoolean(x))
            return fail(kNotBoolean);
        return value(x == 0 ? 1.0 : 0.0);
    case 38:
        if (x < 0)
            return fail(kArgumentBelowZero);
        return x > 1e308 ? fail(kArgumentTooLarge) : value(std::sqrt(x));
    case 39:
        // Squares of values up to 1e150 stay below the bound without the logarithm.
        if (!(std::fabs(x) <= 1e150) && 2 * std::log10(std::fabs(x)) > 308)
            return fail(kArgumentTooLarge);
        return value(x * x);
    case 40:
        return x > 1e308 ? fail(kArgumentTooLarge) : value(std::exp(x));
    case 41:
    case 42:
        if (x <= 0)
            return fail(kArgumentBelowZero);
        if (x > 1e308)
            return fail(kArgumentTooLarge);
        return value(code == 41 ? std::log(x) : std::log10(x));
    case 44:
    case 46:
    case 48:
        if (x > 1e10)
            return fail(kArgumentTooLarge);
        return value(code == 44 ? std::sin(x) : code == 46 ? std::cos(x) : std::tan(x));
    case 45:
    case 50:
        // Arguments outside [-1, 1] fail as kArgumentAboveOne, on either side.
        return std::fabs(x) > 1 ? fail(kArgumentAboveOne) : value(std::asin(x));
    case 47:
    case 51:
        return std::fabs(x) > 1 ? fail(kArgumentAboveOne) : value(std::acos(x));
    case 49:
    case 52:
        return value(std::atan(x));
    case 53:
        return value(std::round(x));
    case 54:
        // x is ignored. ProgramBuilder calls this with 0.0 and scales the result by the sign in
        // front.
        return value(4 * std::atan(1.0));
    default:
        return fail(kIncorrectFormula);
    }
}

} // namespace host
