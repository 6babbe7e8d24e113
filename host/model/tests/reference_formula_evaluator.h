// The evaluator as it worked before formulas were compiled into programs: rescans the token range per
// bracket and per operator level and checks each product with two logarithms. The differential tests
// hold the program evaluator to its values, error codes and error positions.
#pragma once

#include "host/model/formula_evaluator.h"
#include "host/model/formula_operations.h"

#include <cmath>
#include <vector>

namespace host::testing {
namespace reference {

using namespace formula_error;

// The operators with the overflow checks of product and power in their first form.
inline OperationResult referenceOperator(int code, double a, double b) {
    const bool nearZeroA = std::fabs(a) <= kFormulaTolerance;
    const bool nearZeroB = std::fabs(b) <= kFormulaTolerance;
    if (code == token::kMultiply && !nearZeroA && !nearZeroB &&
        std::log10(std::fabs(a)) + std::log10(std::fabs(b)) > 308)
        return {0.0, kArgumentTooLarge};
    if (code == token::kPower && !nearZeroA && b * std::log10(std::fabs(a)) > 308)
        return {0.0, kArgumentTooLarge};
    return applyOperator(code, a, b);
}

// The functions with the square's overflow check in its first form.
inline OperationResult referenceFunction(int code, double x) {
    if (code == 39 && 2 * std::log10(std::fabs(x)) > 308)
        return {0.0, kArgumentTooLarge};
    return applyFunction(code, x);
}

// One evaluation of the range first ... last.
class ReferenceEvaluation {
public:
    ReferenceEvaluation(FormelTokens& tokens, int first, int last, EvaluationError& error)
        : code_(tokens.Code), wert_(tokens.Wert), breite_(tokens.Breite), first_(first), last_(last), error_(error) {}

    bool run(double& value) {
        for (int i = first_; i <= last_; ++i) {
            if (code_[i] == token::kNumber && !std::isfinite(wert_[i]))
                return fail(i, kArgumentTooLarge);
        }
        for (;;) {
            int open = -1;
            for (int i = last_; i >= first_ && open < 0; --i) {
                if (code_[i] == token::kOpenBracket)
                    open = i;
            }
            if (open < 0)
                break;
            int close = open + 1;
            while (close <= last_ && code_[close] != token::kCloseBracket)
                ++close;
            if (close > last_)
                return fail(open, kCloseBracketMissing);
            if (!functions(open, close) || !operators(open, close))
                return false;
            code_[open] = code_[close] = token::kBlank;
        }
        if (!functions(first_, last_) || !operators(first_, last_))
            return false;
        return result(value);
    }

private:
    bool fail(int index, int code) {
        int position = 0;
        for (int i = first_; i < index; ++i)
            position += breite_[i];
        error_ = {code, position};
        return false;
    }

    int nextNumber(int from, int to) const {
        for (int i = from; i <= to; ++i) {
            if (code_[i] == token::kNumber)
                return i;
        }
        return -1;
    }

    // The sign token right before `index` (used-up tokens passed over, nothing before `from`); -1 when none.
    int signBefore(int index, int from) const {
        int i = index - 1;
        while (i >= from && code_[i] == token::kBlank)
            --i;
        return i >= from && code_[i] == token::kSign ? i : -1;
    }

    // Functions from right to left, so that a function applies to the result of a function after it.
    bool functions(int from, int to) {
        for (int i = to; i >= from; --i) {
            const int function = code_[i];
            if (!token::isFunction(function))
                continue;
            code_[i] = token::kBlank;
            double sign = 1.0;
            if (int s = signBefore(i, from); s >= 0) {
                sign = wert_[s];
                code_[s] = token::kBlank;
            }
            if (function == token::kPi) {
                code_[i] = token::kNumber;
                wert_[i] = sign * applyFunction(function, 0.0).value;
                continue;
            }
            double argumentSign = 1.0;
            int argument = i + 1;
            for (; argument <= to && code_[argument] != token::kNumber; ++argument) {
                if (code_[argument] == token::kSign) {
                    argumentSign *= wert_[argument];
                    code_[argument] = token::kBlank;
                }
            }
            if (argument > to)
                return fail(i, kFunctionWithoutArgument);
            const OperationResult r = referenceFunction(function, argumentSign * wert_[argument]);
            if (!r.ok())
                return fail(i, r.error);
            wert_[argument] = sign * r.value;
        }
        return true;
    }

    bool operators(int from, int to) {
        unsigned levels = 0;
        for (int i = from; i <= to; ++i) {
            if (token::isOperator(code_[i]))
                levels |= 1u << operatorLevel(code_[i]);
        }
        for (int level = 1; level <= 8; ++level) {
            if ((levels & (1u << level)) && !operatorPass(level, from, to))
                return false;
        }
        return true;
    }

    int nextOperator(int from, int to) const {
        for (int i = from; i <= to; ++i) {
            if (token::isOperator(code_[i]))
                return i;
        }
        return -1;
    }

    bool operatorPass(int level, int from, int to) {
        int left = nextNumber(from, to);
        int searchFrom = left + 1;
        while (left >= 0) {
            const int op = nextOperator(searchFrom, to);
            if (op < 0)
                return true;
            const int code = code_[op];
            if (operatorLevel(code) != level) {
                left = nextNumber(op + 1, to);
                searchFrom = left + 1;
                continue;
            }
            const int leftSign = signBefore(left, from);
            const double a = wert_[left] * (leftSign >= 0 ? wert_[leftSign] : 1.0);
            if (leftSign >= 0)
                code_[leftSign] = token::kBlank;
            code_[op] = token::kBlank;
            if (code == token::kFactorial) {
                const OperationResult r = applyOperator(code, a, 0.0);
                if (!r.ok())
                    return fail(op, r.error);
                wert_[left] = r.value;
                searchFrom = op + 1;
                continue;
            }
            const int right = nextNumber(op + 1, to);
            if (right < 0)
                return fail(op, kIncorrectFormula);
            double b = wert_[right];
            if (int rightSign = signBefore(right, op + 1); rightSign >= 0) {
                b *= wert_[rightSign];
                code_[rightSign] = token::kBlank;
            }
            const OperationResult r = referenceOperator(code, a, b);
            if (!r.ok())
                return fail(op, r.error);
            code_[left] = token::kBlank;
            wert_[right] = r.value;
            left = right;
            searchFrom = right + 1;
        }
        return true;
    }

    bool result(double& value) {
        double sign = 1.0;
        for (int i = first_; i <= last_; ++i) {
            if (code_[i] == token::kSign) {
                sign *= wert_[i];
            } else if (code_[i] == token::kNumber) {
                value = sign * wert_[i];
                return true;
            }
        }
        // A formula with no operand (a lone sign) has no value.
        error_ = {kIncorrectFormula, -1};
        return false;
    }

    std::vector<int32_t>& code_;
    std::vector<double>& wert_;
    const std::vector<int32_t>& breite_;
    int first_;
    int last_;
    EvaluationError& error_;
};

} // namespace reference

// Evaluates first ... last of the prepared table in place, as evaluateTokenRange did.
inline int referenceEvaluateTokenRange(FormelTokens& tokens, int first, int last, double& value,
                                       EvaluationError& error) {
    if (first < 0 || last > tokens.last() || first > last) {
        error = {formula_error::kIncorrectFormula, -1};
        return 1;
    }
    reference::ReferenceEvaluation evaluation(tokens, first, last, error);
    return evaluation.run(value) ? 0 : 1;
}

} // namespace host::testing
