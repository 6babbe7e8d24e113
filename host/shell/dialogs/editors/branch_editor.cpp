// The branch editor VAR_VERZWEIGUNG: new, edit and delete branches of the open form.
#include "host/model/editor_records.h"
#include "host/model/var_typ.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/element_dialog_parts.h"
#include "host/shell/dialogs/editors/record_list_editor.h"

#include "dialog_ids/VAR_VERZWEIGUNG.h"
#include "platform/base/numbers.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::var_verzweigung;

// Pair k (1..10): the selector value's edit and the target value's combo, side by side in one run of ids.
static_assert(kBranchTarget1 == kBranchValue1 + 1 && kBranchValue10 == kBranchValue1 + 18 &&
              kBranchTarget10 == kBranchValue10 + 1);
// For example, pair 3 uses kBranchValue1 + 4 for its value edit and kBranchTarget1 + 4, which is
// kBranchValue1 + 5, for its target combo.
int valueEdit(int k) { return kBranchValue1 + 2 * (k - 1); }
int targetCombo(int k) { return kBranchTarget1 + 2 * (k - 1); }

// Picks the control that gets the focus when checkBranch refuses the input. The two pair fields
// use refusal.pair to find their row. The fallback 0 tells refuse to leave the focus where it is.
int controlOf(const EditorRefusal<BranchField>& refusal) {
    switch (refusal.field) {
    case BranchField::Var1:
        return kBranchIf;
    case BranchField::Var2:
        return kBranchThen;
    case BranchField::Wert1:
        return valueEdit(refusal.pair);
    case BranchField::Wert2:
        return targetCombo(refusal.pair);
    }
    return 0;
}

class BranchEditor final : public RecordListEditor<VerzweigungRecord> {
public:
    // RecordListEditor receives the New, Edit and Delete buttons, the record list, and the print
    // kind of this editor.
    explicit BranchEditor(EditorRun& run)
        : RecordListEditor(run, {kBranchNew, kBranchEdit, kBranchDelete, kBranchList, DruckArt::Branches}) {}

    // The variable list is read once per run, so names_ and the combo entries do not see variables
    // added while the dialog is open.
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const std::vector<EditorVariable> variables = editorVariables(run_.store, run_.tables);
        names_ = shortNamesOf(variables);
        // A target holds a variable's short name, so its text is capped at the short-name size.
        for (int k = 1; k <= kBranchPairs; ++k)
            dialog.setTextLimit(targetCombo(k), static_cast<int>(kEditorShortNameBytes)).logIfFailed();
        if (DialogTextFont) {
            for (int id : {kBranchList, kBranchIf, kBranchThen})
                dialog.setFont(id, *DialogTextFont).logIfFailed();
            for (int k = 1; k <= kBranchPairs; ++k) {
                dialog.setFont(valueEdit(k), *DialogTextFont).logIfFailed();
                dialog.setFont(targetCombo(k), *DialogTextFont).logIfFailed();
            }
        }
        // Output variables are left out of the If and Then combos. Every variable still goes into
        // each target combo.
        for (const EditorVariable& v : variables) {
            if (v.varTyp != var_typ::kOutput) {
                (void)dialog.addString(kBranchIf, v.kurz);
                (void)dialog.addString(kBranchThen, v.kurz);
            }
            for (int k = 1; k <= kBranchPairs; ++k)
                (void)dialog.addString(targetCombo(k), v.kurz);
        }
        // This runs after all combos are filled, so the starting state sees the full lists.
        startInModeNew(dialog);
    }

private:
    // These five hooks are how RecordListEditor reads, lists, stores, adds and deletes branches in
    // run_.store.
    Records readRecords() override { return readBranches(run_.store, run_.tables); }
    std::string lineOf(const VerzweigungRecord& record) const override { return branchLine(record); }
    bool write(ObjNr nr, const VerzweigungRecord& record) override {
        return writeBranch(run_.store, run_.tables, nr, record);
    }
    ObjNr append(const VerzweigungRecord& record) override { return appendBranch(run_.store, run_.tables, record); }
    void erase(ObjNr nr) override { run_.store.DeleteObjekt(run_.tables.Verzweigung, nr); }

    void emptyFields(Dialog& dialog) override {
        for (int id : {kBranchIf, kBranchThen}) {
            // The combos are editable, so clearing one needs both a selection of -1 and an empty
            // text.
            dialog.setCurrentSelection(id, -1).logIfFailed();
            dialog.setText(id, "").logIfFailed();
        }
        for (int k = 1; k <= kBranchPairs; ++k) {
            dialog.setText(valueEdit(k), "").logIfFailed();
            dialog.setText(targetCombo(k), "").logIfFailed();
        }
    }

    void showRecord(Dialog& dialog, const VerzweigungRecord& r) override {
        // ComboEintragSuchen gives -1 when no item matches exactly. The setText below then still
        // shows the stored name.
        dialog.setCurrentSelection(kBranchIf, ComboEintragSuchen(dialog, kBranchIf, r.Var_1)).logIfFailed();
        dialog.setCurrentSelection(kBranchThen, ComboEintragSuchen(dialog, kBranchThen, r.Var_2)).logIfFailed();
        dialog.setText(kBranchIf, r.Var_1).logIfFailed();
        dialog.setText(kBranchThen, r.Var_2).logIfFailed();
        for (int k = 1; k <= kBranchPairs; ++k) {
            const size_t i = static_cast<size_t>(k - 1);
            // Pair 1 always shows its number. A later pair shows its number only when its target
            // is set, so unused pairs appear blank rather than as "0".
            const bool used = k == 1 || !r.Wert2[i].empty();
            dialog.setText(valueEdit(k), used ? platform::formatC("%d", r.Wert1[i]) : std::string()).logIfFailed();
            dialog.setText(targetCombo(k), r.Wert2[i]).logIfFailed();
        }
    }

    // Collects the raw texts of every field. checkBranch checks them against the known short names
    // and fills the record only when it accepts them.
    std::optional<VerzweigungRecord> checkedInput(Dialog& dialog) override {
        BranchInput in;
        in.var1 = controlText(dialog, kBranchIf);
        in.var2 = controlText(dialog, kBranchThen);
        for (int k = 1; k <= kBranchPairs; ++k) {
            in.wert1[static_cast<size_t>(k - 1)] = controlText(dialog, valueEdit(k));
            in.wert2[static_cast<size_t>(k - 1)] = controlText(dialog, targetCombo(k));
        }
        VerzweigungRecord record;
        const auto refusal = checkBranch(in, names_, record);
        if (!refusal.accepted()) {
            // Shows the refusal message and puts the focus on the control that failed.
            refuse(dialog, refusal.message, controlOf(refusal));
            return std::nullopt;
        }
        return record;
    }

    std::vector<std::string> names_;
};

} // namespace

// Returns 0 whatever the dialog ended with.
int runBranchEditor(EditorRun& run, const platform::ui::Window* owner) {
    BranchEditor editor(run);
    runEditorDialog("VAR_VERZWEIGUNG", editor, owner);
    return 0;
}

} // namespace host
