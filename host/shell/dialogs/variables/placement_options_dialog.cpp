// PLAZ_OPTION: which parts the label of a placed variable shows.
#include "host/shell/dialogs/variables/placement_options_dialog.h"

#include "dialog_ids/PLAZ_OPTION.h"
#include "host/draw/form_records.h"
#include "host/draw/label_layout.h"
#include "host/draw/text_objects.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::plaz_option;

// A variable counts as placed when some Plazierung record holds its number in the VarObj field.
bool isPlaced(ObjNr variable) {
    return recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(std::int32_t(variable))) != 0;
}

class PlacementOptions final : public platform::ui::DialogProcedure {
public:
    explicit PlacementOptions(ObjNr variable) : variable_(variable) {}

    // When the variable cannot be read, message 161 is shown and the boxes stay unset. A layout
    // value that labelParts cannot split shows the four boxes as a default LabelParts.
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        VariableView v;
        if (!readVariable(variable_, v)) {
            ShowError(programText(161, "Insufficient memory available!"));
            return;
        }
        const LabelParts parts = labelParts(v.Anzeig).value_or(LabelParts{});
        dialog.setCheck(kName, parts.name).logIfFailed();
        dialog.setCheck(kKurz, parts.kurz).logIfFailed();
        dialog.setCheck(kColons, parts.colons).logIfFailed();
        dialog.setCheck(kBrackets, parts.brackets).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        // Cancel ends with 0 and OK goes to accept; an id is never both, so no return is needed
        // between them.
        if (id == platform::ui::IDCANCEL)
            dialog.end(0);
        if (id == platform::ui::IDOK)
            accept(dialog);
    }

private:
    // A box whose state cannot be read counts as unchecked.
    static bool checked(const Dialog& dialog, int id) {
        auto state = dialog.isChecked(id);
        return state.ok() && *state;
    }

    // anzeigOf turns the four boxes into one Anzeig value; a combination it refuses shows message
    // 216 and leaves the dialog open. A failed store shows message 161 and ends with 0. When the
    // variable is placed, PlazierAktuell runs after the store. Variables that are already placed
    // keep their own layout.
    void accept(Dialog& dialog) {
        const std::optional<int> anzeig = anzeigOf(
            {checked(dialog, kName), checked(dialog, kKurz), checked(dialog, kColons), checked(dialog, kBrackets)});
        if (!anzeig) {
            ShowError(programText(216, "Invalid combination!"));
            return;
        }
        RecordStore& store = recordStore();
        const KlasseHandle variables = formTables().Variable;
        if (!store.setInt(variables, variable_, "Anzeig", *anzeig)) {
            ShowError(programText(161, "Insufficient memory available!"));
            dialog.end(0);
            return;
        }
        if (isPlaced(variable_))
            PlazierAktuell();
        // The choice is the default of the variables placed later.
        for (ObjNr nr = store.NextObjekt(variables, 0); nr != 0; nr = store.NextObjekt(variables, nr)) {
            if (!isPlaced(nr))
                store.setInt(variables, nr, "Anzeig", *anzeig);
        }
        dialog.end(1);
    }

    ObjNr variable_;
};

} // namespace

int runLabelLayoutDialog(const platform::ui::Window* owner, ObjNr variable) {
    PlacementOptions procedure(variable);
    return runEditorDialog("PLAZ_OPTION", procedure, owner);
}

} // namespace host
