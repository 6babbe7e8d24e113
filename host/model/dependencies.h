// Which variable uses which: the `Zuordnung` records, the calculation list and the collecting of
// dependants.
#pragma once

#include "host/model/calculation_context.h"

#include <span>

namespace host {

// `BuildZuordnung`: compiles every formula, rebuilds the `Zuordnung` and prepares the calculation list
// (every output after the variables it uses). 1 ready; 0 when a formula does not compile (the compiler
// has shown why; `Zuordnung` keeps its records and the list is empty) or after message 123 when the list
// would hold 502 entries or more (the list is empty then). A dependency cycle is shown once
// ("Recursive with %s") and does not fail the build.
int BuildZuordnung(CalculationContext& context);
int BuildZuordnung();

// Where a walk of dependants starts: the variable, whether the variable itself goes into the list
// before its dependants (with index -1), and the list index its dependants are collected for.
struct WalkStart {
    ObjNr variable = 0;
    bool listItself = false;
    int index = -1;
};

// `AbhaengigeSammeln` with the top flag set, for each start in turn, and the list cleaned as
// `ListeBereinigen` cleans it: every variable appears once, at the place of its last appearance, so each
// comes after the variables it uses. Inputs (`VarTyp` 0, 1)
// are never collected; from a list variable with an index other than 0 only list dependants are; a list
// dependant of a variable that is no list gets index -1, every other dependant the index it was reached
// with. Each variable's dependants are walked once, so the cost grows with the number of `Zuordnung`
// records, not with the number of paths. The first cycle met is shown ("Recursive with %s" with a short
// name of the cycle) and not followed; later ones are not shown again.
Berechnungsliste collectDependants(CalculationContext& context, std::span<const WalkStart> starts);

// Message 123: more variables than one calculation list holds.
void showTooManyVariables();

// `InBerechnungsliste`: whether the variable is in the prepared calculation list.
bool InBerechnungsliste(const CalculationContext& context, ObjNr variable);

} // namespace host
