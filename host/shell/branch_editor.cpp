// The branch editor VAR_VERZWEIGUNG: new, edit and delete branches of the open form.
#include "host/model/editor_records.h"
#include "host/model/var_typ.h"
#include "host/shell/dialog_text_font.h"
#include "host/shell/dialog_utilities.h"
#include "host/shell/editor_dialogs.h"

#include "platform/base/numbers.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

// Control ids of the dialog. kFalls and kDann hold a branch's Var_1 and Var_2, as controlOf shows.
enum Control {
    kFalls = 900,
    kDann = 905,
    kNeu = 930,
    kEdit = 935,
    kLoeschen = 940,
    kListe = 945,
    kDrucken = 880,
    kSpeichern = 604,
};

// Pair k (1..10): the selector value's edit and the target value's combo.
int valueEdit(int k) { return 910 + 2 * (k - 1); }
// The pairs interleave: k = 1 gives 910 and 911, and k = 10 gives 928 and 929, just below kNeu at
// 930.
int targetCombo(int k) { return 911 + 2 * (k - 1); }

// The control that a refusal points at. It returns 0 when the field matches no case.
int controlOf(const EditorRefusal<BranchField>& refusal) {
    switch (refusal.field) {
    case BranchField::Var1:
        return kFalls;
    case BranchField::Var2:
        return kDann;
    case BranchField::Wert1:
        return valueEdit(refusal.pair);
    case BranchField::Wert2:
        return targetCombo(refusal.pair);
    }
    return 0;
}

// Empty when the control's text cannot be read.
std::string textOf(const Dialog& dialog, int id) {
    auto text = dialog.text(id);
    return text.ok() ? *text : std::string();
}

// Set by the kNeu, kEdit and kLoeschen radios. New is the start value, matching the radio checked
// in init.
enum class Mode { New, Edit, Delete };

class BranchEditor final : public platform::ui::DialogProcedure {
public:
    explicit BranchEditor(EditorRun& run) : run_(run) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const std::vector<EditorVariable> variables = editorVariables(run_.store, run_.tables);
        names_ = shortNamesOf(variables);
        // Target combos take a short name, so they are limited to kEditorShortNameBytes.
        for (int k = 1; k <= kBranchPairs; ++k)
            dialog.setTextLimit(targetCombo(k), static_cast<int>(kEditorShortNameBytes)).logIfFailed();
        if (DialogTextFont) {
            for (int id : {kListe, kFalls, kDann})
                dialog.setFont(id, *DialogTextFont).logIfFailed();
            for (int k = 1; k <= kBranchPairs; ++k) {
                dialog.setFont(valueEdit(k), *DialogTextFont).logIfFailed();
                dialog.setFont(targetCombo(k), *DialogTextFont).logIfFailed();
            }
        }
        fillList(dialog);
        for (const EditorVariable& v : variables) {
            // Output variables are not offered for kFalls or kDann, but every variable is offered
            // as a target.
            if (v.varTyp != var_typ::kOutput) {
                (void)dialog.addString(kFalls, v.kurz);
                (void)dialog.addString(kDann, v.kurz);
            }
            for (int k = 1; k <= kBranchPairs; ++k)
                (void)dialog.addString(targetCombo(k), v.kurz);
        }
        dialog.checkRadio(kNeu, kLoeschen, kNeu).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        switch (id) {
        case kNeu:
        case kEdit:
        case kLoeschen:
            if (code == Notification::Clicked)
                modeChosen(dialog, id);
            return;
        case kListe:
            if (code == Notification::SelChange || code == Notification::DoubleClicked)
                lineChosen(dialog);
            return;
        case kSpeichern:
            if (code == Notification::Clicked)
                save(dialog);
            return;
        case kDrucken:
            // Prints only when there is at least one branch and a print callback is set.
            if (code == Notification::Clicked && !records_.empty() && run_.print)
                run_.print(&dialog, DruckArt::Verzweigungen);
            return;
        case platform::ui::IDCANCEL:
            dialog.end(0);
            return;
        default:
            return;
        }
    }

private:
    // Rereads every branch from the store. From here on, records_[i] and list line i describe the
    // same branch; lineChosen and save rely on this.
    void fillList(Dialog& dialog) {
        records_ = readBranches(run_.store, run_.tables);
        std::vector<std::string> lines;
        for (const auto& [nr, record] : records_)
            lines.push_back(branchLine(record));
        list_.fill(dialog, lines);
    }

    // Choosing New leaves the fields and list as they are. Edit and Delete reload the list, and
    // Delete also clears the fields.
    void modeChosen(Dialog& dialog, int id) {
        mode_ = id == kNeu ? Mode::New : id == kEdit ? Mode::Edit : Mode::Delete;
        if (mode_ == Mode::New)
            return;
        fillList(dialog);
        if (mode_ == Mode::Delete)
            emptyFields(dialog);
    }

    void emptyFields(Dialog& dialog) {
        for (int id : {kFalls, kDann}) {
            // The selection is set to -1 before the text is cleared, so no combo entry stays
            // chosen.
            dialog.setCurrentSelection(id, -1).logIfFailed();
            dialog.setText(id, "").logIfFailed();
        }
        for (int k = 1; k <= kBranchPairs; ++k) {
            dialog.setText(valueEdit(k), "").logIfFailed();
            dialog.setText(targetCombo(k), "").logIfFailed();
        }
    }

    // A selection outside records_ is ignored. In Delete mode, selecting a line deletes the branch
    // right away once confirmed.
    void lineChosen(Dialog& dialog) {
        auto selection = dialog.currentSelection(kListe);
        const int index = selection.ok() ? *selection : -1;
        if (index < 0 || index >= static_cast<int>(records_.size()))
            return;
        const auto& [nr, r] = records_[static_cast<size_t>(index)];
        if (mode_ == Mode::Delete) {
            if (confirmDeletion()) {
                run_.store.DeleteObjekt(run_.tables.Verzweigung, nr);
                // The store object, the vector entry and the list line are removed at the same
                // index, so records_ and the list stay aligned.
                records_.erase(records_.begin() + index);
                dialog.deleteString(kListe, index).logIfFailed();
                markChanged();
            }
            return;
        }
        dialog.setCurrentSelection(kFalls, ComboEintragSuchen(dialog, kFalls, r.Var_1)).logIfFailed();
        dialog.setCurrentSelection(kDann, ComboEintragSuchen(dialog, kDann, r.Var_2)).logIfFailed();
        dialog.setText(kFalls, r.Var_1).logIfFailed();
        dialog.setText(kDann, r.Var_2).logIfFailed();
        for (int k = 1; k <= kBranchPairs; ++k) {
            const size_t i = static_cast<size_t>(k - 1);
            // Pair 1 always shows its value. Later pairs show theirs only when a target is set, so
            // unused slots stay blank instead of showing "0".
            const bool used = k == 1 || !r.Wert2[i].empty();
            dialog.setText(valueEdit(k), used ? platform::formatC("%d", r.Wert1[i]) : std::string()).logIfFailed();
            dialog.setText(targetCombo(k), r.Wert2[i]).logIfFailed();
        }
    }

    // Saving in Delete mode is refused with message 224. Otherwise VerzweigungPruefen checks the
    // input against names_, and a refusal names the control at fault.
    void save(Dialog& dialog) {
        if (mode_ == Mode::Delete)
            return refuse(dialog, 224, 0);
        BranchInput in;
        in.var1 = textOf(dialog, kFalls);
        in.var2 = textOf(dialog, kDann);
        for (int k = 1; k <= kBranchPairs; ++k) {
            in.wert1[static_cast<size_t>(k - 1)] = textOf(dialog, valueEdit(k));
            in.wert2[static_cast<size_t>(k - 1)] = textOf(dialog, targetCombo(k));
        }
        VerzweigungRecord record;
        const auto refusal = VerzweigungPruefen(in, names_, record);
        if (!refusal.accepted())
            return refuse(dialog, refusal.message, controlOf(refusal));

        // Edit needs a selected line and overwrites that branch in the store, in records_ and in
        // the list, then clears the fields.
        if (mode_ == Mode::Edit) {
            auto selection = dialog.currentSelection(kListe);
            const int index = selection.ok() ? *selection : -1;
            if (index < 0 || index >= static_cast<int>(records_.size()))
                return refuse(dialog, 224, 0);
            auto& [nr, stored] = records_[static_cast<size_t>(index)];
            if (!writeBranch(run_.store, run_.tables, nr, record))
                return refuse(dialog, 161, 0);
            stored = record;
            list_.replace(dialog, index, branchLine(record));
            markChanged();
            emptyFields(dialog);
            return;
        }
        // New appends a branch. An object number of 0 means the store did not add it, and message
        // 161 is shown.
        const ObjNr nr = appendBranch(run_.store, run_.tables, record);
        if (nr == 0)
            return refuse(dialog, 161, 0);
        records_.emplace_back(nr, record);
        list_.append(dialog, branchLine(record));
    }

    // Sets both the dialog's and the values' changed flags of the run.
    void markChanged() {
        run_.DialogGeaendert = true;
        run_.WerteGeaendert = true;
    }

    EditorRun& run_;
    std::vector<std::string> names_;
    // Pairs of store object number and record, in list order.
    std::vector<std::pair<ObjNr, VerzweigungRecord>> records_;
    EditorList list_{kListe};
    Mode mode_ = Mode::New;
};

} // namespace

// Always returns 0, whatever the dialog ends with.
int VerzweigungenEditieren(EditorRun& run, const platform::ui::Window* owner) {
    BranchEditor editor(run);
    runEditorDialog("VAR_VERZWEIGUNG", editor, owner);
    return 0;
}

} // namespace host
