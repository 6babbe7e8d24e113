// SOLVE_FORMULA: the choice of the output whose formula is solved for its inputs.
#include "host/shell/dialogs/editors/solve_formula_dialog.h"

#include "dialog_ids/SOLVE_FORMULA.h"
#include "host/model/formula_inversion.h"
#include "host/model/formula_strings.h"
#include "host/model/recalculation.h"
#include "host/model/var_typ.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::solve_formula;

// Keeps `outputs_` in step with the lines of kOutputs, so a list index maps directly to the
// output's record number.
class SolveFormulaProcedure final : public platform::ui::DialogProcedure {
public:
    SolveFormulaProcedure(CalculationContext& context, ObjNr& chosen) : context_(context), chosen_(chosen) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        context_.form.refresh();
        for (const FormulaVariable& v : context_.form.variables()) {
            std::string formula;
            int first = 0;
            int last = 0;
            // An output is listed only when FormelHolen returns false for it; every other
            // variable, and any output for which it returns true, is skipped.
            if (context_.varTyp(v.objNr) != var_typ::kOutput || FormelHolen(context_, v.objNr, formula, first, last))
                continue;
            // Pushed together with its line so that index i of `outputs_` is line i of kOutputs.
            outputs_.push_back(v.objNr);
            (void)dialog.addString(kOutputs, v.kurz + " = " + formula);
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kOutputs && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            // The preview is cleared on every selection change, so a selection that maps to no
            // output leaves it empty.
            dialog.resetContent(kPreview).logIfFailed();
            if (const ObjNr output = selected(dialog))
                for (const std::string& line : solvePreview(context_, output))
                    (void)dialog.addString(kPreview, line);
            return;
        }
        if (code != Notification::Clicked)
            return;
        // There is no return here, but the IDOK branch below cannot also match.
        if (id == platform::ui::IDCANCEL)
            dialog.end(0);
        // OK without a valid selection leaves the dialog open and `chosen_` untouched.
        if (id == platform::ui::IDOK && selected(dialog) != 0) {
            chosen_ = selected(dialog);
            dialog.end(1);
        }
    }

private:
    // Returns 0 when the list has no selection or its index lies outside `outputs_`, so 0 stands
    // for "no output chosen".
    ObjNr selected(const Dialog& dialog) const {
        auto index = dialog.currentSelection(kOutputs);
        if (!index.ok() || *index < 0 || *index >= static_cast<int>(outputs_.size()))
            return 0;
        return outputs_[static_cast<size_t>(*index)];
    }

    CalculationContext& context_;
    ObjNr& chosen_;
    std::vector<ObjNr> outputs_;
};

} // namespace

std::vector<std::string> solvePreview(CalculationContext& context, ObjNr output) {
    std::vector<std::string> lines;
    // Lines follow the order of solveForInputs, solved inputs as "A = text" and the others as "A:
    // error text".
    for (const InputSolution& input : solveForInputs(context, output)) {
        if (input.solution.solved())
            lines.push_back(input.kurz + " = " + input.solution.text);
        else
            lines.push_back(input.kurz + ": " + formulaErrorText(input.solution.error));
    }
    return lines;
}

ObjNr chooseOutputToSolve(CalculationContext& context, const platform::ui::Window* owner) {
    ObjNr chosen = 0;
    SolveFormulaProcedure procedure(context, chosen);
    // `chosen` counts only when the dialog ended with 1; Cancel, or templates that cannot be
    // loaded, both give 0.
    return runEditorDialog("SOLVE_FORMULA", procedure, owner) == 1 ? chosen : 0;
}

} // namespace host
