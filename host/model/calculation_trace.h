// The trace files of the calculation ("vorx.$$1" to "vorx.$$4"), written above debug level 10.
#pragma once

#include "host/model/calculation_context.h"

#include <string_view>

namespace host {

// The trace files by what they hold.
enum class TraceFile {
    ListValues = 1,   // "vorx.$$1": values stored by ListeBerechnen
    SingleValues = 2, // "vorx.$$2": values computed by VariableBerechnen
    Dependants = 3,   // "vorx.$$3": how the conditions' dependants were collected
    Zuordnung = 4,    // "vorx.$$4": the `Zuordnung` after a build (debug level 11 only)
};

// True when the calculation writes traces (debug level above 10).
inline bool tracing(const CalculationContext& context) { return context.settings.debugLevel > 10; }

// Appends `text` to the trace file (line feeds written as CR LF); creates it anew first when `fresh`.
// A file that cannot be opened is skipped.
void writeTrace(const CalculationContext& context, TraceFile file, std::string_view text, bool fresh = false);

// Appends the heading and one line "%d. VarN:%s. Obj:%ld.\n" per non-empty entry, numbered from 0.
void traceList(const CalculationContext& context, std::string_view heading, const Berechnungsliste& list);

} // namespace host
