// The master's Variables menu commands for conditions, branches and solving an output's formula.
#include "host/shell/commands/editor_commands.h"

#include "host/model/formula_inversion.h"
#include "host/model/user_messages.h"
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
    // The editor can print a listing through printCommand; the lambda holds the program by
    // reference and lives only as long as run.
    EditorRun run{form.store, form.tables, [&program](const platform::ui::Window* listingOwner, DruckArt art) {
                      printCommand(program, listingOwner, art);
                  }};
    // The editor's return value is not used: the command gives 1 whenever the editor ran.
    editor(run, owner);
    // The editor can only raise the document's changed flag, never clear it.
    if (run.WerteGeaendert)
        program.document.WerteGeaendert = 1;
    // The after-dialog rule for conditions applies with whatever the dialog reports as changed.
    applyAfterDialogRule(program.document, AfterDialogRule::Conditions, run.DialogGeaendert);
    return 1;
}

// The inputs keep their kind, so the calculation goes on as before: say where the solved formulas went and
// when they count.
void showStoredSolutions(const std::vector<InputSolution>& solutions, const std::string& output) {
    std::string lines;
    // Only inputs with a solved formula are listed; with none there is no message.
    for (const InputSolution& input : solutions)
        if (input.solution.solved())
            lines += input.kurz + " = " + input.solution.text + "\n";
    if (lines.empty())
        return;
    common::showMessage("The solved formulas are stored with the inputs:\n\n" + lines +
                            "\nThe inputs stay inputs: a variable calculates its solved formula once "
                            "\"Variables > Status\" switches it to an output and " +
                            output + " to an input.",
                        std::string(kModelCaption));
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
    // An output number of 0 means the choice was cancelled.
    const ObjNr output = chooseOutputToSolve(form.calculation, owner);
    if (output == 0)
        return 0;
    // The solutions are taken before SolveFormula changes the calculation, so the message can list
    // them.
    const std::vector<InputSolution> solutions = solveForInputs(form.calculation, output);
    // A non-zero result ends the command without marking anything changed.
    if (SolveFormula(form.calculation, output) != 0)
        return 0;
    program.document.WerteGeaendert = 1;
    // The solve always changes the form, so the edit rule runs as for a changed dialog.
    bool changed = true;
    applyAfterDialogRule(program.document, AfterDialogRule::Edit, changed);
    // The output is named by its "Kurz" text from the Variable table.
    showStoredSolutions(solutions, form.calculation.textOf(form.tables.Variable, output, "Kurz"));
    return 1;
}

} // namespace host
