// D_LOSCH: deleting variables that nothing names any more.
#include "host/shell/dialogs/variables/variable_delete_dialog.h"

#include "dialog_ids/D_LOSCH.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/variable_placement.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/model/variable_references.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_editing.h"

#include <algorithm>

namespace host {
namespace {

using namespace dialog_ids::d_losch;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::Notification;

// Shared refusal when the name field is empty: it shows message 232 and puts the focus on the name
// field.
void nameMissing(Dialog& dialog) {
    ShowError(programText(232, "Variable name must be input!"));
    dialog.setFocus(kDelName).logIfFailed();
}

class DeleteProcedure final : public platform::ui::DialogProcedure {
public:
    explicit DeleteProcedure(VariableChanges& changes) : changes_(changes) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        fillVariableList(dialog, kDelList, kDelName);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // Selecting a list entry shows its name. A double click also deletes at once, just like
        // the delete button.
        if (id == kDelList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            choose(dialog);
            if (code == Notification::DoubleClicked)
                deleteSelected(dialog);
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (id == kDelInfo) {
            // Info works on CurrentVariableIndex, so it needs a chosen name first.
            if (controlText(dialog, kDelName).empty())
                nameMissing(dialog);
            else
                showVariableInfo(&dialog);
        } else if (id == kDelDelete) {
            deleteSelected(dialog);
        } else if (id == kDelEnd || id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    void choose(Dialog& dialog) {
        auto current = dialog.currentSelection(kDelList);
        // Falls back to the last of the selected items when there is no current entry in a
        // multiple selection.
        int index = current.ok() ? *current : -1;
        if (auto selected = dialog.selectedItems(kDelList); index < 0 && selected.ok() && !selected->empty())
            index = selected->back();
        const ObjNr variable = variableAt(index);
        // An entry that resolves to no variable is refused, and CurrentVariableIndex keeps its
        // earlier value.
        if (variable == 0) {
            ShowError(programText(232, "Variable name must be input!"));
            return;
        }
        CurrentVariableIndex = index;
        dialog.setText(kDelName, variableName(variable)).logIfFailed();
    }

    void deleteSelected(Dialog& dialog) {
        if (controlText(dialog, kDelName).empty()) {
            nameMissing(dialog);
            return;
        }
        auto selected = dialog.selectedItems(kDelList);
        if (!selected.ok())
            return;
        // From the last selected entry to the first, so that the positions still to come stay valid; each is
        // asked for in list order all the same.
        std::vector<int> entries = *selected;
        // Every selected entry is turned into its record before anything is deleted. One
        // unresolved entry aborts the whole batch with nothing deleted.
        std::vector<std::pair<int, ObjNr>> chosen;
        for (int entry : entries) {
            const ObjNr variable = variableAt(entry);
            if (variable == 0) {
                nameMissing(dialog);
                return;
            }
            chosen.emplace_back(entry, variable);
        }
        std::vector<int> deleted;
        for (const auto& [entry, variable] : chosen) {
            CurrentVariableIndex = entry;
            const std::vector<std::string> references = findVariableReferences(recordStore(), formTables(), variable);
            // A variable that is still named somewhere is kept and reported, and the loop goes on
            // to the next one.
            if (!references.empty()) {
                refuse(variable, references);
                continue;
            }
            // Cancel stops the remaining deletions, but variables deleted before it stay deleted
            // and their rows are still removed below.
            if (askUser(programText(308, "Are you sure!"), "ZERVOLAN", common::MessageButtons::OkCancel) !=
                common::MessageAnswer::Ok)
                break;
            deleteVariable(variable);
            changes_.dialog = changes_.values = changes_.texts = true;
            deleted.push_back(entry);
        }
        // Descending order, e.g. rows 5 then 2: removing row 2 first would shift row 5 to row 4.
        std::sort(deleted.rbegin(), deleted.rend());
        for (int entry : deleted)
            dialog.deleteString(kDelList, entry).logIfFailed();
        if (!deleted.empty())
            dialog.setText(kDelName, "").logIfFailed();
        // Once the form has no variables left, the dialog closes with 1.
        if (variableCount() == 0)
            dialog.end(1);
    }

    static void refuse(ObjNr variable, const std::vector<std::string>& references) {
        std::string kurz;
        recordStore().getText(formTables().Variable, variable, "Kurz", kurz);
        std::string text = "The variable '" + kurz + "' cannot be deleted: it is still used by";
        // At most ten places are listed. For example, 13 references give ten lines and then "...
        // and 3 more".
        const size_t shown = std::min<size_t>(references.size(), 10);
        for (size_t k = 0; k < shown; ++k)
            text += "\n  " + references[k];
        if (references.size() > shown)
            text += "\n  ... and " + std::to_string(references.size() - shown) + " more";
        ShowError(text);
    }

    VariableChanges& changes_;
};

} // namespace

// Removes everything owned by the variable first (placements, value records, help texts) and the
// variable record last.
void deleteVariable(ObjNr variable) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    const FieldValue owner{std::int32_t(variable)};
    // Each removal renumbers the later regions: the labels are looked up afresh each time.
    for (ObjNr nr = store.FindObjekt(tables.Plazierung, 0, "VarObj", owner); nr != 0;
         nr = store.FindObjekt(tables.Plazierung, 0, "VarObj", owner)) {
        Placement p;
        // The loop only ends when no placement names the variable. If the placement cannot be
        // read, has no text number, or the call fails, the record is deleted directly.
        if (!readPlacement(nr, p) || p.TextNr < 0 || VarPlazierungLoeschen(p.TextNr, SaveValues::No, DeleteValues::Yes) == 0)
            store.DeleteObjekt(tables.Plazierung, nr);
    }
    // Every value record of the variable is removed, however many there are.
    while (const ObjNr value = store.FindObjekt(tables.VarWert, 0, "VarObj", owner))
        store.DeleteObjekt(tables.VarWert, value);
    for (const char* field : {"Hilf_1", "Hilf_2", "Hilf_3"}) {
        std::int32_t help = 0;
        store.getInt(tables.Variable, variable, field, help);
        // A help field of 0 means no help text, so nothing is deleted for it.
        if (help != 0)
            store.DeleteTextObjekt(tables.HilfText, help);
    }
    store.DeleteObjekt(tables.Variable, variable);
}

int deleteVariables(const platform::ui::Window* owner, VariableChanges& changes) {
    DeleteProcedure procedure(changes);
    return runVariableDialog("D_LOSCH", procedure, owner);
}

} // namespace host
