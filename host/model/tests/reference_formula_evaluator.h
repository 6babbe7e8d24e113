// An evaluator of the formula language written apart from the host's: it parses a run of tokens by the
// language's grammar and computes every operation from the language's tables. A sign binds to its operand
// first, functions bind before operators, and the eight operator levels each go from the left; the
// evaluation stops at the first error in the order the language fixes (brackets from the last opening one,
// in each the functions from the right, then the operator levels). Runs outside that grammar (a stray
// operand, signs stacked on one operand, a single '=') get no opinion.
#pragma once

#include "host/model/formula_evaluator.h"
#include "host/model/formula_tokens.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace host::testing {

// A value (result 0), an evaluation error (result 1) or an operand without value (result 2).
struct Outcome {
    int result = 0;
    double value = 0.0;
    EvaluationError error;
};

// One token of a run: its code, a number's value or a sign's factor, and the position of its text.
struct ReferenceToken {
    int code = token::kBlank;
    double value = 0.0;
    int position = 0;
};

namespace reference {

using namespace formula_error;

inline constexpr double kTolerance = 1e-10;

struct Step {
    double value = 0.0;
    int error = -1;
};

// Every result must be a finite number.
inline Step finite(double x) { return std::isfinite(x) ? Step{x} : Step{0.0, kArgumentTooLarge}; }
inline Step failed(int code) { return {0.0, code}; }
inline bool nearZero(double x) { return std::fabs(x) <= kTolerance; }
inline bool isBoolean(double x) { return nearZero(x) || std::fabs(x - 1.0) <= kTolerance; }

inline int levelOf(int code) {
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

inline Step power(double a, double b) {
    if (!nearZero(a) && b * std::log10(std::fabs(a)) > 308)
        return failed(kArgumentTooLarge);
    if (std::fabs(a) < kTolerance && b < 0)
        return failed(kDivisionByZero);
    if (a < 0 && std::fabs(b - std::round(b)) > kTolerance)
        return failed(kNotAnInteger);
    if (std::fabs(a) < kTolerance && std::fabs(b) < kTolerance)
        return {1.0};
    // A negative base takes the whole number its exponent is near to; a square is the product itself.
    const double exponent = a < 0 ? std::round(b) : b;
    return finite(exponent == 2.0 ? a * a : std::pow(a, exponent));
}

inline Step factorial(double a) {
    const double n = std::trunc(a);
    if (std::fabs(a - n) > kTolerance)
        return failed(kNotAnInteger);
    if (a < 0)
        return failed(kArgumentBelowZero);
    if (a >= 170)
        return failed(kArgumentTooLarge);
    double product = 1.0;
    for (double k = 2; k <= n; ++k)
        product *= k;
    return finite(product);
}

inline Step binary(int code, double a, double b) {
    switch (code) {
    case token::kPlus:
        return finite(a + b);
    case token::kMinus:
        return finite(a - b);
    case token::kMultiply:
        if (!nearZero(a) && !nearZero(b) && std::log10(std::fabs(a)) + std::log10(std::fabs(b)) > 308)
            return failed(kArgumentTooLarge);
        return finite(a * b);
    case token::kDivide:
        if (std::fabs(b) < kTolerance)
            return failed(kDivisionByZero);
        return finite(a / b);
    case token::kPower:
        return power(a, b);
    case token::kAnd:
        if (!isBoolean(a) || !isBoolean(b))
            return failed(kNotBoolean);
        return {a == 0 || b == 0 ? 0.0 : 1.0};
    case token::kOr:
        if (!isBoolean(a) || !isBoolean(b))
            return failed(kNotBoolean);
        return {a != 0 || b != 0 ? 1.0 : 0.0};
    case token::kGreater:
        return {a > b ? 1.0 : 0.0};
    case token::kLess:
        return {a < b ? 1.0 : 0.0};
    case token::kGreaterEqual:
        return {a >= b ? 1.0 : 0.0};
    case token::kLessEqual:
        return {a <= b ? 1.0 : 0.0};
    case token::kEqual:
        return {a == b ? 1.0 : 0.0};
    default:
        return {a != b ? 1.0 : 0.0};
    }
}

// Functions by their names' codes: SINH 32 ... ROUND 53; nothing for a code that names none.
inline std::optional<Step> function(int code, double x) {
    switch (code) {
    case 32:
        return finite(std::sinh(x));
    case 33:
        return finite(std::cosh(x));
    case 34:
        return finite(std::tanh(x));
    case 35:
        return x > 1e308 ? failed(kArgumentTooLarge) : finite(std::fabs(x));
    case 36:
        return finite(std::floor(x));
    case 37:
        if (!isBoolean(x))
            return failed(kNotBoolean);
        return Step{x == 0 ? 1.0 : 0.0};
    case 38:
        if (x < 0)
            return failed(kArgumentBelowZero);
        return x > 1e308 ? failed(kArgumentTooLarge) : finite(std::sqrt(x));
    case 39:
        return 2 * std::log10(std::fabs(x)) > 308 ? failed(kArgumentTooLarge) : finite(x * x);
    case 40:
        return x > 1e308 ? failed(kArgumentTooLarge) : finite(std::exp(x));
    case 41:
    case 42:
        if (x <= 0)
            return failed(kArgumentBelowZero);
        if (x > 1e308)
            return failed(kArgumentTooLarge);
        return finite(code == 41 ? std::log(x) : std::log10(x));
    case 44:
    case 46:
    case 48:
        if (x > 1e10)
            return failed(kArgumentTooLarge);
        return finite(code == 44 ? std::sin(x) : code == 46 ? std::cos(x) : std::tan(x));
    case 45:
    case 50:
        return std::fabs(x) > 1 ? failed(kArgumentAboveOne) : finite(std::asin(x));
    case 47:
    case 51:
        return std::fabs(x) > 1 ? failed(kArgumentAboveOne) : finite(std::acos(x));
    case 49:
    case 52:
        return finite(std::atan(x));
    case 53:
        return finite(std::round(x));
    default:
        return std::nullopt;
    }
}

struct NoOpinion {};

// Recursive descent over the run without blanks. A value that failed is nothing; its error is kept with
// the place it has in the order of evaluation, and the first in that order is the outcome.
class Parser {
public:
    explicit Parser(std::vector<ReferenceToken> run) : run_(std::move(run)) {}

    Outcome evaluate() {
        std::optional<Value> value = expression(8);
        if (at_ != run_.size())
            throw NoOpinion{};
        if (first_)
            return {1, 0.0, first_->second};
        return {0, withSigns(*value), {}};
    }

private:
    // A value and the signs before it that no operation used up, outermost first.
    struct Value {
        double value = 0.0;
        std::vector<double> signs;
    };
    // Where an operation comes in the evaluation: its bracket (the last opening one first, the whole run
    // last), then functions from the right, then operator levels 1 to 8 from the left.
    using Order = std::tuple<int, int, int>;

    const ReferenceToken* peek() const { return at_ < run_.size() ? &run_[at_] : nullptr; }

    // Signs multiply into a value one by one, as the run has them.
    static double withSigns(const Value& v) {
        double factor = 1.0;
        for (double sign : v.signs)
            factor *= sign;
        return factor * v.value;
    }

    // An operand of an operator takes the one sign before it; two stacked signs are outside the grammar.
    static double operand(const Value& v) {
        if (v.signs.size() > 1)
            throw NoOpinion{};
        return v.value * (v.signs.empty() ? 1.0 : v.signs[0]);
    }

    std::nullopt_t fail(const Order& order, int code, const ReferenceToken& at) {
        if (!first_ || order < first_->first)
            first_ = std::pair{order, EvaluationError{code, at.position}};
        return std::nullopt;
    }

    std::optional<Value> expression(int level) {
        if (level == 0)
            return signedPrimary();
        std::optional<Value> left = expression(level - 1);
        while (peek() && token::isOperator(peek()->code) && levelOf(peek()->code) == level) {
            const size_t index = at_++;
            const ReferenceToken& op = run_[index];
            const Order order{scope_, level, static_cast<int>(index)};
            if (op.code == token::kFactorial) {
                if (!left)
                    continue;
                const Step r = factorial(operand(*left));
                left = r.error >= 0 ? fail(order, r.error, op) : std::optional<Value>(Value{r.value, {}});
                continue;
            }
            std::optional<Value> right = expression(level - 1);
            if (!left || !right) {
                left = std::nullopt;
                continue;
            }
            const Step r = binary(op.code, operand(*left), operand(*right));
            left = r.error >= 0 ? fail(order, r.error, op) : std::optional<Value>(Value{r.value, {}});
        }
        return left;
    }

    std::optional<Value> signedPrimary() {
        std::vector<double> signs;
        while (peek() && peek()->code == token::kSign)
            signs.push_back(run_[at_++].value);
        if (!peek())
            throw NoOpinion{};
        const size_t index = at_++;
        const ReferenceToken& t = run_[index];
        if (t.code == token::kNumber)
            return Value{t.value, signs};
        if (t.code == token::kOpenBracket) {
            const int outer = scope_;
            scope_ = -static_cast<int>(index);
            std::optional<Value> inner = expression(8);
            if (!peek() || peek()->code != token::kCloseBracket)
                throw NoOpinion{};
            ++at_;
            scope_ = outer;
            if (!inner)
                return std::nullopt;
            signs.insert(signs.end(), inner->signs.begin(), inner->signs.end());
            return Value{inner->value, signs};
        }
        if (!token::isFunction(t.code))
            throw NoOpinion{};
        // A function uses up the one sign right before it: its result takes that sign.
        const double sign = signs.empty() ? 1.0 : signs.back();
        if (!signs.empty())
            signs.pop_back();
        if (t.code == token::kPi)
            return Value{sign * (4 * std::atan(1.0)), signs};
        const Order order{scope_, 0, -static_cast<int>(index)};
        std::optional<Value> argument = signedPrimary();
        if (!argument)
            return std::nullopt;
        const std::optional<Step> r = function(t.code, withSigns(*argument));
        if (!r)
            throw NoOpinion{};
        if (r->error >= 0)
            return fail(order, r->error, t);
        return Value{sign * r->value, signs};
    }

    std::vector<ReferenceToken> run_;
    size_t at_ = 0;
    int scope_ = INT_MAX;
    std::optional<std::pair<Order, EvaluationError>> first_;
};

} // namespace reference

// The outcome of a run of tokens, or nothing when the run is outside the grammar. A number that is not
// finite fails before anything is computed; a run of nothing but signs has no value.
inline std::optional<Outcome> referenceEvaluate(const std::vector<ReferenceToken>& tokens) {
    std::vector<ReferenceToken> run;
    bool onlySigns = true;
    for (const ReferenceToken& t : tokens) {
        if (t.code == token::kNumber && !std::isfinite(t.value))
            return Outcome{1, 0.0, {formula_error::kArgumentTooLarge, t.position}};
        if (t.code == token::kBlank)
            continue;
        onlySigns = onlySigns && t.code == token::kSign;
        run.push_back(t);
    }
    if (onlySigns)
        return Outcome{1, 0.0, {formula_error::kIncorrectFormula, -1}};
    try {
        return reference::Parser(std::move(run)).evaluate();
    } catch (const reference::NoOpinion&) {
        return std::nullopt;
    }
}

// The tokens first ... last of a table as they stand: codes, values and the running positions.
inline std::vector<ReferenceToken> referenceTokens(const FormelTokens& table, int first, int last) {
    std::vector<ReferenceToken> run;
    int position = 0;
    for (int i = first; i <= last; ++i) {
        run.push_back({table.Code[i], table.Wert[i], position});
        position += table.Breite[i];
    }
    return run;
}

// The value of a variable of the form by its short name (the sum of its list when `summed`); nothing when it
// has none.
using OperandLookup = std::function<std::optional<double>(std::string_view name, bool summed)>;

// The tokens of a compiled formula with its operands given their values: a number is read from its text, a
// variable after "SUMME" is the sum of its list. Nothing when an operand has no value.
inline std::optional<std::vector<ReferenceToken>> referenceTokensOfFormula(const FormelTokens& table, int first,
                                                                           int last, std::string_view body,
                                                                           const OperandLookup& lookup) {
    std::vector<ReferenceToken> run = referenceTokens(table, first, last);
    std::optional<size_t> summe;
    for (size_t k = 0; k < run.size(); ++k) {
        ReferenceToken& t = run[k];
        t.code = table.UrCode[first + static_cast<int>(k)];
        const std::string text(body.substr(std::min<size_t>(t.position, body.size()),
                                           static_cast<size_t>(table.Breite[first + static_cast<int>(k)])));
        if (t.code == token::kNumber) {
            t.value = std::strtod(text.c_str(), nullptr);
        } else if (t.code == token::kSumme) {
            summe = k;
        } else if (t.code == token::kVariable) {
            const std::optional<double> value = lookup(text, summe.has_value());
            if (!value)
                return std::nullopt;
            if (summe)
                run[*summe].code = token::kBlank;
            summe.reset();
            t = {token::kNumber, *value, t.position};
        }
    }
    return run;
}

} // namespace host::testing
