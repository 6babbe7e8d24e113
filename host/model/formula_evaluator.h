// The evaluator of the formula language: computes a value from a compiled range of the token table.
#pragma once

#include "host/model/formula_program.h"
#include "host/model/formula_tokens.h"

#include <string_view>

namespace host {

class FormulaForm;

// Brackets, functions, the eight operator levels and the result over the prepared range first ... last
// (variables already replaced by number tokens), through a FormulaProgram built for the call. Leaves the
// table as it is. Returns 0 with `value` set, or 1 with `error` set; shows nothing.
int evaluateTokenRange(FormelTokens& tokens, int first, int last, double& value, EvaluationError& error);

// Gives every token of the range its `Code` back from `UrCode` and its `Wert` 0.0 (signs keep +1.0/-1.0).
void restoreTokenRange(FormelTokens& tokens, int first, int last);

// Evaluates compiled formulas of one form in its shared token table.
class FormulaEvaluator {
public:
    FormulaEvaluator(FormulaForm& form, FormelTokens& tokens) : form_(form), tokens_(tokens) {}

    // The calculation's condition flag (`BedingungAktiv`): while set, argument errors (codes 0 to 6) of
    // a form that has conditions are not shown.
    bool bedingungAktiv = false;

    // `SummenAufloesen`: replaces each "SUMME" and the variable after it by a number token holding the
    // sum of that variable's values. Stops at a variable that is not among the owner's `Zuordnung`.
    void SummenAufloesen(int first, int last, std::string_view formula, int owner);

    // `OperandenAufloesen`: writes the values of the variables (at `listIndex`) and of the numbers into
    // their tokens. Returns 0, or 1 a variable is not among the owner's `Zuordnung`, 2 it has no value
    // record, 3 none for the list index, 4 the record belongs to another variable, 5 its `Status` is 0.
    int OperandenAufloesen(std::string_view formula, int listIndex, int first, int last, int owner);

    // `TokensAuswerten`: evaluates the prepared range. Returns 0 with the result in `value`, or 1 after an
    // error that has been shown through `ReportFormulaError`. Does not restore the range.
    int TokensAuswerten(int first, int last, int owner, double& value);

    // Restores the range after an evaluation.
    void restore(int first, int last) { restoreTokenRange(tokens_, first, last); }

    // The whole evaluation of the compiled formula `formula` (first ... last) of `owner` at `listIndex`:
    // sums, operands, evaluation, restore. Returns 0 with `value` set, 1 after an evaluation error (shown),
    // 2 when an operand has no value (not shown).
    int evaluate(std::string_view formula, int first, int last, int owner, int listIndex, double& value);

private:
    FormulaForm& form_;
    FormelTokens& tokens_;
};

} // namespace host
