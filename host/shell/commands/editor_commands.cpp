// The master's Variables menu commands for conditions, branches and solving an output's formula.
#include "host/shell/commands/editor_commands.h"

#include "host/model/formula_inversion.h"
#include "host/shell/commands/print_commands.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/solve_formula_dialog.h"
#include "host/shell/program/after_dialog_rules.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/program/host_program.h"

namespace host {
namespace {

using EditorDialog = int (*)(EditorRun&, const platform::ui::Window*);

int runEditor(HostProgram& program, const platform::ui::Window* owner, EditorDialog editor) {
    if (!masterMode(program.session) || program.document.AktuellesFormular == 0)
        return 0;
    FormDocument& form = program.document.document();
    EditorRun run{form.store, form.tables, [&program](const platform::ui::Window* listingOwner, DruckArt art) {
                      printCommand(program, listingOwner, art);
                  }};
    editor(run, owner);
    if (run.WerteGeaendert)
        program.document.WerteGeaendert = 1;
    applyAfterDialogRule(program.document, AfterDialogRule::Conditions, run.DialogGeaendert);
    return 1;
}

} // namespace

int conditionEditorCommand(HostProgram& program, const platform::ui::Window* owner) {
    return runEditor(program, owner, runConditionEditor);
}

int branchEditorCommand(HostProgram& program, const platform::ui::Window* owner) {
    return runEditor(program, owner, runBranchEditor);
}

int solveFormulaCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!masterMode(program.session) || program.document.AktuellesFormular == 0)
        return 0;
    FormDocument& form = program.document.document();
    const ObjNr output = chooseOutputToSolve(form.calculation, owner);
    if (output == 0 || SolveFormula(form.calculation, output) != 0)
        return 0;
    program.document.WerteGeaendert = 1;
    bool changed = true;
    applyAfterDialogRule(program.document, AfterDialogRule::Edit, changed);
    return 1;
}

} // namespace host
