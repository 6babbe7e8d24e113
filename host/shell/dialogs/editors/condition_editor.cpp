// The condition editor VAR_BEDINGUNG: new, edit and delete conditions of the open form.
#include "dialog_ids/VAR_BEDINGUNG.h"
#include "host/draw/placed_values.h"
#include "host/model/editor_records.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/element_dialog_parts.h"
#include "host/shell/dialogs/editors/record_list_editor.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::var_bedingung;
// The code writes only kGreekLabelControl, so both constants must name the same control.
static_assert(kGreekLabel == kGreekLabelControl);

// The fallback 0 tells refuse to leave the focus where it is.
int controlOf(ConditionField field) {
    switch (field) {
    case ConditionField::Var1:
        return kIf;
    case ConditionField::Op1:
        return kOp1;
    case ConditionField::Formel1:
        return kFormula1;
    case ConditionField::Op2:
        return kOp2;
    case ConditionField::Formel2:
        return kFormula2;
    case ConditionField::Var2:
        return kThen;
    case ConditionField::Formel3:
        return kFormula3;
    case ConditionField::Formel4:
        return kFormula4;
    }
    return 0;
}

// A failed query reads as -1, the same value as no selection.
int selectionOf(const Dialog& dialog, int id) {
    auto selection = dialog.currentSelection(id);
    return selection.ok() ? *selection : -1;
}

// Null-safe: an unknown name is not a series result. Only a table variable whose formula has table
// kind -6 qualifies.
bool isSeriesResult(const EditorVariable* v) { return v && v->varTyp == var_typ::kTable && tableKind(v->formel) == -6; }

class ConditionEditor final : public RecordListEditor<BedingungRecord> {
public:
    explicit ConditionEditor(EditorRun& run)
        : RecordListEditor(run, {kNew, kEdit, kDelete, kList, DruckArt::Conditions}) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        variables_ = editorVariables(run_.store, run_.tables);
        // The two comparison operands hold short names. Formulas 3 and 4 hold formulas, so they
        // get the larger limit.
        dialog.setTextLimit(kFormula1, static_cast<int>(kEditorShortNameBytes)).logIfFailed();
        dialog.setTextLimit(kFormula2, static_cast<int>(kEditorShortNameBytes)).logIfFailed();
        dialog.setTextLimit(kFormula3, static_cast<int>(kEditorFormulaBytes)).logIfFailed();
        dialog.setTextLimit(kFormula4, static_cast<int>(kEditorFormulaBytes)).logIfFailed();
        if (DialogTextFont) {
            for (int id : {kList, kIf, kFormula1, kFormula2, kThen, kFormula3, kElseName, kFormula4})
                dialog.setFont(id, *DialogTextFont).logIfFailed();
        }
        // Only the two formula fields take the Greek key filter, which matches the label handling
        // in otherCommand.
        for (int id : {kFormula3, kFormula4})
            dialog.addKeyFilter(id, GreekEditProc).logIfFailed();
        (void)dialog.addString(kFormula2, kUnbesetzt);
        // kUnbesetzt is added to kFormula2 before the variables, so it comes first in that list.
        for (const EditorVariable& v : variables_) {
            for (int id : {kIf, kFormula1, kFormula2, kThen})
                (void)dialog.addString(id, v.kurz);
        }
        // Both operator combos get the same list, so a stored Op_1 or Op_2 index selects the same
        // operator in either. Only Op1 starts selected.
        for (const char* op : kConditionOperators) {
            (void)dialog.addString(kOp1, op);
            (void)dialog.addString(kOp2, op);
        }
        dialog.setCurrentSelection(kOp1, 0).logIfFailed();
        // Index 0 is the empty connective, and 1 and 2 are "und" and "oder". That index is what
        // checkedInput passes on as verknupfen.
        for (const char* connective : {"", "und", "oder"})
            (void)dialog.addString(kLink, connective);
        dialog.setCurrentSelection(kLink, 0).logIfFailed();
        startInModeNew(dialog);
        // Program format is the default. The format group and the Sonst fields stay hidden until a
        // target asks for them.
        dialog.checkRadio(kFormatProgram, kFormatVellum, kFormatProgram).logIfFailed();
        showFileFormat(dialog, false);
        showElseFields(dialog, false);
    }

private:
    bool otherCommand(Dialog& dialog, int id, Notification code) override {
        // Commands from any control other than the two formula fields blank the Greek mode label.
        if (id == kFormula3 || id == kFormula4)
            showGreekModeLabel(dialog);
        else
            dialog.setText(kGreekLabelControl, " ").logIfFailed();
        if (id == kLink) {
            // Choosing or leaving the empty connective clears the second comparison, which has
            // nothing to join.
            if ((code == Notification::SelChange || code == Notification::KillFocus) &&
                selectionOf(dialog, kLink) == 0) {
                dialog.setCurrentSelection(kOp2, -1).logIfFailed();
                dialog.setText(kFormula2, "").logIfFailed();
            }
            return true;
        }
        if (id == kThen) {
            targetChosen(dialog, code);
            return true;
        }
        return false;
    }

    Records readRecords() override { return readConditions(run_.store, run_.tables); }
    std::string lineOf(const BedingungRecord& record) const override { return conditionLine(record); }
    bool write(ObjNr nr, const BedingungRecord& record) override {
        return writeCondition(run_.store, run_.tables, nr, record);
    }
    ObjNr append(const BedingungRecord& record) override { return appendCondition(run_.store, run_.tables, record); }
    void erase(ObjNr nr) override { run_.store.DeleteObjekt(run_.tables.Bedingung, nr); }

    // elseHidden_ keeps the visibility for checkedInput, which passes it on as elseShown.
    void showElseFields(Dialog& dialog, bool shown) {
        elseHidden_ = !shown;
        for (int id : {kElse, kElseEqual, kFormula4})
            dialog.show(id, shown).logIfFailed();
    }

    void showFileFormat(Dialog& dialog, bool shown) {
        for (int id : {kFormatGroup, kFormatProgram, kFormatVellum})
            dialog.show(id, shown).logIfFailed();
    }

    // The "Dann" variable decides on the "Sonst" part and the file-format group.
    void targetChosen(Dialog& dialog, Notification code) {
        std::string name = controlText(dialog, kThen);
        // On SelChange the name is taken from the newly selected item rather than from the edit
        // text.
        if (code == Notification::SelChange) {
            auto item = dialog.itemText(kThen, selectionOf(dialog, kThen));
            if (item.ok())
                name = *item;
        }
        // With no name, the fields stay as they are.
        if (name.empty())
            return;
        const EditorVariable* target = findVariable(variables_, name);
        // An output or constant target shows the Sonst part, filled with its own formula and name,
        // and hides the file format.
        if (target && (target->varTyp == var_typ::kOutput || target->varTyp == var_typ::kConstant)) {
            showElseFields(dialog, true);
            dialog.setText(kFormula3, target->formel).logIfFailed();
            dialog.setText(kElseName, target->kurz).logIfFailed();
            showFileFormat(dialog, false);
            return;
        }
        showElseFields(dialog, false);
        dialog.setText(kFormula3, "").logIfFailed();
        dialog.setText(kElseName, "").logIfFailed();
        // Kind 0 stands for an unknown or non-table target. Kind -6 shows the format group and
        // presets "tmp.erg". Kind -2 shows the Sonst part with empty fields.
        const int kind = target && target->varTyp == var_typ::kTable ? tableKind(target->formel) : 0;
        showFileFormat(dialog, kind == -6);
        if (kind == -6)
            dialog.setText(kFormula3, "tmp.erg").logIfFailed();
        if (kind == -2)
            showElseFields(dialog, true);
    }

    void emptyFields(Dialog& dialog) override {
        // Every combo loses its selection, including the operators and the connective, which init
        // had set to 0.
        for (int id : {kIf, kOp1, kFormula1, kLink, kOp2, kFormula2, kThen})
            dialog.setCurrentSelection(id, -1).logIfFailed();
        for (int id : {kIf, kFormula1, kFormula2, kThen, kFormula3, kFormula4, kElseName})
            dialog.setText(id, "").logIfFailed();
        dialog.setText(kGreekLabelControl, " ").logIfFailed();
    }

    void showRecord(Dialog& dialog, const BedingungRecord& r) override {
        dialog.setCurrentSelection(kIf, ComboEintragSuchen(dialog, kIf, r.Var_1)).logIfFailed();
        dialog.setCurrentSelection(kThen, ComboEintragSuchen(dialog, kThen, r.Var_2)).logIfFailed();
        dialog.setText(kIf, r.Var_1).logIfFailed();
        dialog.setText(kThen, r.Var_2).logIfFailed();
        dialog.setCurrentSelection(kOp1, r.Op_1).logIfFailed();
        dialog.setCurrentSelection(kLink, r.Verknupfen).logIfFailed();
        dialog.setCurrentSelection(kOp2, r.Op_2).logIfFailed();
        dialog.setText(kFormula1, r.Formel_1).logIfFailed();
        dialog.setText(kFormula2, r.Formel_2).logIfFailed();
        dialog.setText(kFormula4, r.Formel_4).logIfFailed();
        // The Sonst part is shown only when the record has a Formel_4.
        showElseFields(dialog, !r.Formel_4.empty());
        dialog.setText(kElseName, r.Formel_4.empty() ? std::string() : r.Var_2).logIfFailed();
        showFileFormat(dialog, false);
        // For a series-result target, Formel_3 is stored as "<text> <flag>". For example, "out.erg
        // 0" shows "out.erg" with Vellum checked, and "out.erg 1" shows "out.erg" with Program.
        // Whatever follows the last blank is cut off.
        std::string formel3 = r.Formel_3;
        if (isSeriesResult(findVariable(variables_, r.Var_2))) {
            showFileFormat(dialog, true);
            const size_t blank = formel3.rfind(' ');
            const bool vellum = blank != std::string::npos && formel3.substr(blank + 1) == "0";
            if (blank != std::string::npos)
                formel3.resize(blank);
            dialog.checkRadio(kFormatProgram, kFormatVellum, vellum ? kFormatVellum : kFormatProgram).logIfFailed();
        }
        dialog.setText(kFormula3, formel3).logIfFailed();
    }

    std::optional<BedingungRecord> checkedInput(Dialog& dialog) override {
        ConditionInput in;
        in.var1 = controlText(dialog, kIf);
        in.op1 = selectionOf(dialog, kOp1);
        in.formel1 = controlText(dialog, kFormula1);
        const int connective = selectionOf(dialog, kLink);
        // No connective (-1) or any index other than 1 or 2 becomes 0.
        in.verknupfen = connective == 1 || connective == 2 ? connective : 0;
        in.op2 = selectionOf(dialog, kOp2);
        in.formel2 = controlText(dialog, kFormula2);
        in.var2 = controlText(dialog, kThen);
        in.formel3 = controlText(dialog, kFormula3);
        in.formel4 = controlText(dialog, kFormula4);
        in.elseShown = !elseHidden_;
        in.seriesResultTarget = isSeriesResult(findVariable(variables_, in.var2));
        auto vellum = dialog.isChecked(kFormatVellum);
        // Vellum gives 0 and Program gives 1, the same flag values that showRecord reads back from
        // Formel_3.
        in.fileFormat = vellum.ok() && *vellum ? 0 : 1;
        BedingungRecord record;
        // The names come from the variable list read in init.
        const auto refusal = checkCondition(in, shortNamesOf(variables_), record);
        if (!refusal.accepted()) {
            refuse(dialog, refusal.message, controlOf(refusal.field));
            return std::nullopt;
        }
        return record;
    }

    std::vector<EditorVariable> variables_;
    bool elseHidden_ = true;
};

} // namespace

// Returns 0 whatever the dialog ended with.
int runConditionEditor(EditorRun& run, const platform::ui::Window* owner) {
    ConditionEditor editor(run);
    runEditorDialog("VAR_BEDINGUNG", editor, owner);
    return 0;
}

} // namespace host
