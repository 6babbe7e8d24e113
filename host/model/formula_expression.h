// Free expressions of drawings, evaluated in a private token table.
#pragma once

#include "host/model/formula_compiler.h"
#include "host/model/formula_tokens.h"

#include <string_view>

namespace host {

class FormulaForm;

// Evaluates expressions written in the formula language against the values of a form. Takes a snapshot
// of the form's short names when made.
class ExpressionEvaluator {
public:
    // Room of the private token table.
    static constexpr size_t kMaxTokens = 500;

    explicit ExpressionEvaluator(FormulaForm& form);

    // Whether an error of the expression is shown.
    enum class Errors { Shown, Quiet };

    // `AusdruckAuswerten`: tokenises, checks and evaluates `text`, its variables taken at `listIndex`.
    // Returns 0 with `value` set; 1 after an error shown through `AusdruckFehlerMelden` (too many tokens,
    // a syntax or an evaluation error; with `Errors::Quiet` nothing is shown); 2 when a variable, its value
    // record or its value is missing (not shown).
    int AusdruckAuswerten(std::string_view text, int listIndex, double& value, Errors errors = Errors::Shown);

private:
    int resolveOperands(std::string_view body, int listIndex);

    FormulaForm& form_;
    FormelTokens tokens_;
    FormulaCompiler compiler_;
};

} // namespace host
