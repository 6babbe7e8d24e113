// Solving an output's formula for each of its inputs.
#pragma once

#include "host/model/calculation_context.h"
#include "host/model/formula_tokens.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// One input solved: the formula text that gives the input from the output, or the error code and its
// position (running sum of token widths; -1 for none).
struct FormulaSolution {
    int error = -1; // -1: solved
    int position = -1;
    std::string text;

    bool solved() const { return error < 0; }
};

// Solves `output` = the compiled formula `first` ... `last` (of text `formula`) for the variable token whose
// text is `input`. Errors: 21 when the input occurs more than once; 20 where no inverse exists (the input in
// an exponent, under a function before "SQRT", under "ROUND" or "SUMME", a factorial, a comparison); 23 and
// 24 at a number within 1e-10 of 0 that would become a base or an exponent. An input that does not occur
// gives an empty text without error. Inverses give the principal value.
FormulaSolution solveFormulaFor(const FormelTokens& tokens, std::string_view formula, int first, int last,
                                std::string_view input, std::string_view output);

// An input of an output's formula with its solution.
struct InputSolution {
    ObjNr input = 0;
    std::string kurz;
    FormulaSolution solution;
};

// The variables, in `Variable` order, whose `VarTyp` is 0 or 1, whose short name differs from the output's and
// that occur in its compiled formula, each solved; empty when the output has no compiled formula. A solution
// that the evaluator cannot compute with the form's present values (a root of a negative value) is error 20.
std::vector<InputSolution> solveForInputs(CalculationContext& context, ObjNr output);

// `SolveFormula`: for every variable, in `Variable` order, whose `VarTyp` is 0 or 1 and whose short name
// differs from the output's, writes the solved formula into its `Formel` text. Errors are shown through
// `ReportFormulaError` with the output; that input keeps its formula. 0 done, 1 when the output has no
// compiled formula. The caller recompiles.
int SolveFormula(CalculationContext& context, ObjNr output);

} // namespace host
