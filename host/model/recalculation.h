// The calculation of the open form: computing the outputs in the prepared order, the conditions, their
// dependants, the branches, the event commands and the limit check.
#pragma once

#include "host/model/calculation_context.h"

#include <string>

namespace host {

// `FormularBerechnen`: event commands 1, branches before, the calculation list, the conditions and what
// depends on the variables they changed, branches after, event commands 2, a second pass when event
// commands 5 ran, the duplicate values, and the limit check. The result of `EingabenPruefen` when the
// input check is on, else 0.
int FormularBerechnen(CalculationContext& context);
int FormularBerechnen();

// `NachBerechnen`: the second pass (as FormularBerechnen without traces, its own second pass, the
// duplicates and the limit check).
void NachBerechnen(CalculationContext& context);

// `Mark_Formel_Berechnen`: computes the listed variables in order (empty slots skipped); index -1 stands
// for all values of a variable.
void Mark_Formel_Berechnen(CalculationContext& context, const Berechnungsliste& list);

// `VariableBerechnen`: the value of `variable` at `listIndex`, stored nowhere. 0 computed; 1 no formula,
// no value record or an evaluation error (shown by the evaluator); 2 an operand without value (not shown).
int VariableBerechnen(CalculationContext& context, ObjNr variable, int listIndex, double& value);

// `FormelHolen`: the compiled formula of `variable`. 0, or 1 when the variable, its `FormelObj` or that
// `Formel` object is missing.
int FormelHolen(const CalculationContext& context, ObjNr variable, std::string& formula, int& first, int& last);

} // namespace host
