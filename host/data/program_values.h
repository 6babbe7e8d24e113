// Handing the open form's values to the exchange table and copying a program's results back.
#pragma once

#include "platform/varxch/varxch.h"

namespace host {

// `DLL6_Werte_Setzen`: hands every `VarWert` of the open form, in store order, to the exchange table: its
// variable's `Kurz`, its `Status` and `Wert` and the `Inhalt` of its first `Plazierung`; at most 500 slots.
// Sets the count, resets the used flag and, below 499 slots, writes `SD_01` with the language number.
// Returns the table, or null when a record cannot be read (after a message naming the `VarWert`) or the
// table refuses a slot (no message). The number of slots handed over is kept for FetchProgramValues.
DLL6Variable* DLL6_Werte_Setzen();

// The number of slots the last DLL6_Werte_Setzen handed over.
int slotsHandedOver();

// `PrepareProgramValues`: 1 when DLL6_Werte_Setzen gave a table, else 0.
int PrepareProgramValues();

// `FetchProgramValues`: when a program opened the table, copies slot i back into the i-th `VarWert` (value,
// status, the text into the first `Plazierung`) for the slots handed over, then the version text (at most
// 7 characters) into the form's header. A slot with a value that is not a finite number or a text without
// its terminating zero is not taken: its variable keeps its value, and one message says how many were
// refused. Nothing happens for a null table.
void FetchProgramValues(DLL6Variable* table);

} // namespace host
