// The master's Variables menu commands for conditions, branches and solving an output's formula.
#pragma once

#include "platform/ui/dialog.h"

namespace host {

class HostProgram;

// "&Bedingung ..": the condition editor over the open form, then the after-dialog rule for conditions.
// 0 without a form, else 1.
int conditionEditorCommand(HostProgram& program, const platform::ui::Window* owner);
// "&Verzweigung ..": the branch editor, then the same rule.
int branchEditorCommand(HostProgram& program, const platform::ui::Window* owner);
// "Formel &auflösen ..": choose an output, see what each input's formula becomes, confirm; the inputs then
// get their solved formulas and the form is recompiled and recalculated. 1 when solved, 0 otherwise.
int solveFormulaCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
