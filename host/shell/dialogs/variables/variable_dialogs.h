// The dialogs that define, edit and inspect the variables of a form in master mode: D_DEFINI, V_IZUR, D_VEDIT
// and D_VINFO (D_LOSCH, which deletes them, is in variable_delete_dialog.h).
#pragma once

#include "host/shell/dialogs/variables/variable_fields.h"
#include "platform/base/program_dir.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>

namespace host {

// What the dialogs changed: the command that opened them recompiles on `dialog`, and the document takes the
// other two as its `WerteGeaendert` and `TexteGeaendert`.
struct VariableChanges {
    bool dialog = false;
    bool values = false;
    bool texts = false;
};

// `CurrentVariableIndex`: the variable last chosen in the variable lists (0-based, record order).
extern int CurrentVariableIndex;

struct TableLinkState;
// The table link state the definition dialogs share with D_TAB_OPEN (kept for the whole run).
TableLinkState& tableLinkState();

// The template file of the variable dialogs, "variables.dlg".
const platform::ui::ProgramDialogs& variableDialogs();
// Registers the templates (once; later calls do nothing).
platform::Status registerVariableDialogs(const std::filesystem::path& directory = platform::programDirectory());

// D_DEFINI: defines variables one after another ("Weiter"); 1 when ended with "Ende" after creating the last
// one, else 0 (variables made before still stand, and `changes` says so).
int defineVariables(const platform::ui::Window* owner, VariableChanges& changes);

// V_IZUR: the list of variables; "Edit .." opens D_VEDIT and stores what it returns. 0.
int editVariables(const platform::ui::Window* owner, VariableChanges& changes);

// D_VEDIT for the variable at `CurrentVariableIndex`: edits `fields`; 1 after OK, 0 after Cancel (`fields`
// unchanged then).
int runEditVariableDialog(const platform::ui::Window* owner, VariableEditRecord& fields);

// Stores `fields` into the variable at `position` and adjusts its kind to the new formula (unless its kind is
// 0). False when there is no variable there.
bool storeEditedVariable(int position, const VariableEditRecord& fields);

// D_VINFO for the variable at `CurrentVariableIndex`. 1.
int showVariableInfo(const platform::ui::Window* owner);

} // namespace host
