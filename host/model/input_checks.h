// Checks and resets of a form's values: the limit check after a calculation, clearing the inputs,
// resetting the outputs, and the status variable `STATU`.
#pragma once

#include "host/model/calculation_context.h"

#include <string>

namespace host {

// `EingabenPruefen`: tests every value that has one against the `Minimal` / `Maximal` limits of its
// variable and shows the first broken limit (its help text, or message 297 to 300) through
// the installed LimitMessageDialog. The dialog's result after a message (-1 when it could not be shown), else 0.
// Marks the current calculation as checked.
int EingabenPruefen(CalculationContext& context);
int EingabenPruefen();

// The message of a value typed into an entry dialog that breaks a limit of `variable`: the upper limit is tested
// first, and the message is the variable's help text for that side or 200 "Invalid value"; empty when it keeps
// to them. A limit is what EingabenPruefen takes: a limit variable without a computed value, or gone, is no limit,
// and the other limit still holds.
std::string entryLimitMessage(CalculationContext& context, ObjNr variable, double value, int index);

// The limit check that ends a calculation: EingabenPruefen unless the current calculation has been
// checked already, so that one calculation shows at most one limit message; 0 then.
int EingabenPruefenNachBerechnung(CalculationContext& context);

// `EingabenLoeschen`: clears the inputs for a new calculation (the kept short names and constants
// stay), removes values of variables that no longer exist, and redraws every placed value. Stops after
// message 124 with the step number when a record cannot be read or written.
void EingabenLoeschen(CalculationContext& context);

// `AusgabeStatusZuruecksetzen`: `Status` 0 on every value of an output, each redrawn; values of
// variables that no longer exist are removed.
void AusgabeStatusZuruecksetzen(CalculationContext& context);

// `GetStatu`: 1 when the form has no variable `STATU` or no value for it; else 1 when its value
// truncated towards zero is not 0, and 0 when it is.
int GetStatu(CalculationContext& context);

// `SetStatu`: stores the number as the value of `STATU` (its `Status` stays) and redraws it; nothing when
// `STATU` or its value record is missing.
void SetStatu(CalculationContext& context, int value);

} // namespace host
