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

// `ZuordnungFuellen`: appends one `Zuordnung` record per variable token and table-reference token of
// every `Formel` object, in order; with `distinct` a pair already recorded is not appended again.
enum class ZuordnungMode { Plain, Distinct };
void ZuordnungFuellen(CalculationContext& context, ZuordnungMode mode);

// Where a walk of dependants starts: the variable, whether the variable itself goes into the list
// before its dependants (with index -1), and the list index its dependants are collected for.
struct WalkStart {
    ObjNr variable = 0;
    bool listItself = false;
    int index = -1;
};

// The dependants of each start in turn, as `AbhaengigeSammeln` with the top flag set would append them
// one start after the other, cleaned as `ListeBereinigen` cleans them: every variable appears once, at
// the place of its last appearance, so each comes after the variables it uses. Inputs (`VarTyp` 0, 1)
// are never collected; from a list variable with an index other than 0 only list dependants are; a list
// dependant of a variable that is no list gets index -1, every other dependant the index it was reached
// with. Each variable's dependants are walked once, so the cost grows with the number of `Zuordnung`
// records, not with the number of paths. The first cycle met is shown ("Recursive with %s" with a short
// name of the cycle) and not followed; later ones are not shown again.
Berechnungsliste collectDependants(CalculationContext& context, std::span<const WalkStart> starts);

// `AbhaengigeSammeln` with the top flag set: appends the dependants of `variable` at `index` to `list`
// (see collectDependants); 1 when it appended anything, else 0.
int AbhaengigeSammeln(CalculationContext& context, ObjNr variable, int index, Berechnungsliste& list);

// `ListeBereinigen`: keeps the last entry of each variable (the index is not compared) and drops the
// others and the empty slots, keeping the order.
void ListeBereinigen(Berechnungsliste& list);

// Message 123: more variables than one calculation list holds.
void showTooManyVariables();

// `InBerechnungsliste`: whether the variable is in the prepared calculation list.
bool InBerechnungsliste(const CalculationContext& context, ObjNr variable);

} // namespace host
