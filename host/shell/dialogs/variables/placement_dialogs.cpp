// D_VARPLATZ and D_OPTION_VARPLATZ.
#include "host/shell/dialogs/variables/placement_dialogs.h"

#include "dialog_ids/D_VARPLATZ.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_tables.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/placement_options_dialog.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "host/shell/dialogs/variables/variable_status_dialogs.h"

#include <algorithm>
#include <array>

namespace host {

// Kept between openings of D_VARPLATZ: init preselects this position (reset to 0 when it is not
// below variableCount()), and place() stores the accepted position here, so the next opening
// starts at the variable placed last.
int PlacementIndex = 0;

namespace {

// D_OPTION_VARPLATZ declares its fields under the names of D_VARPLATZ.
using namespace dialog_ids::d_varplatz;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// The pointers follow the order of the check boxes from kNotPrinted to kNoAutoJump, so a box id
// minus kNotPrinted indexes this array: kNotPrinted gives doNotPrint, kNoAutoJump gives
// noAutoJump. Both dialogs and toggleSetting rely on this order.
std::array<bool*, 4> settings() {
    PlacementFlags& flags = formPages().placementFlags;
    return {&flags.doNotPrint, &flags.keepValues, &flags.quickInput, &flags.noAutoJump};
}

// Returns false for any id outside the check-box range so the caller goes on to its buttons;
// otherwise it flips the flag in formPages().placementFlags at once and mirrors the new value in
// the box. For example, a click on kNotPrinted + 1 flips keepValues.
bool toggleSetting(Dialog& dialog, int id) {
    if (id < kNotPrinted || id > kNoAutoJump)
        return false;
    bool& setting = *settings()[static_cast<size_t>(id - kNotPrinted)];
    setting = !setting;
    dialog.setCheck(id, setting).logIfFailed();
    return true;
}

// Quick input is for table variables looked up from an input ("Eing.") in a table file.
bool takesQuickInput(ObjNr variable) {
    // A variable that cannot be read, or whose VarTyp is not 4, never takes quick input; otherwise
    // its formula must parse as a whole-table link in a format that is not a database format.
    VariableView view;
    if (!readVariable(variable, view) || view.VarTyp != 4)
        return false;
    const auto link = parseTableLink(view.Formel, {});
    return link && link->kind == reference_kind::kWholeTable && !isDatabaseFormat(link->format);
}


// Keeps CurrentVariableIndex as the chosen list position; OK or a double click accepts it through
// place(), which ends the dialog with 1, while End or Cancel end it with 0.
class PlaceProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        fillVariableList(dialog, kPlaceList, kPlaceName);
        if (PlacementIndex >= variableCount())
            PlacementIndex = 0;
        dialog.setCurrentSelection(kPlaceList, PlacementIndex).logIfFailed();
        CurrentVariableIndex = PlacementIndex;
        // All four flags are cleared on each opening, so settings chosen for an earlier placement
        // are not carried into this one.
        for (bool* setting : settings())
            *setting = false;
        for (int id = kNotPrinted; id <= kNoAutoJump; ++id)
            dialog.setCheck(id, false).logIfFailed();
        showChosen(dialog);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // A selection change and a double click both update the chosen variable and its fields; a
        // double click then places it at once, unless no variable sits at that position.
        if (id == kPlaceList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            auto index = dialog.currentSelection(kPlaceList);
            // A failed selection query stores -1 as the chosen position.
            CurrentVariableIndex = index.ok() ? *index : -1;
            showChosen(dialog);
            if (code == Notification::DoubleClicked && variableAt(CurrentVariableIndex) != 0)
                place(dialog);
            return;
        }
        // Only clicks are left; the four check boxes are handled by toggleSetting before the
        // buttons are tried.
        if (code != Notification::Clicked)
            return;
        if (toggleSetting(dialog, id))
            return;
        if (id == IDOK)
            place(dialog);
        else if (id == kPlaceInfo)
            showStatusInfo(&dialog);
        else if (id == kPlaceOptions)
            showLabelOptions(dialog);
        else if (id == kPlaceEnd || id == IDCANCEL)
            dialog.end(0);
    }

private:
    // With no variable at the chosen position, quick input is switched off and the user hears a
    // beep. Otherwise the quick input box is enabled only for a variable that takes quick input,
    // and the flag is cleared for any other variable, so a flag set for an earlier choice is not
    // applied to this one.
    void showChosen(Dialog& dialog) {
        const ObjNr variable = variableAt(CurrentVariableIndex);
        PlacementFlags& flags = formPages().placementFlags;
        if (variable == 0) {
            flags.quickInput = false;
            formWindow().beep();
            return;
        }
        dialog.setText(kPlaceName, variableName(variable)).logIfFailed();
        const bool quick = takesQuickInput(variable);
        if (!quick)
            flags.quickInput = false;
        dialog.enable(kQuickInput, quick).logIfFailed();
        dialog.setCheck(kQuickInput, flags.quickInput).logIfFailed();
    }

    // PLAZ_OPTION for the chosen variable.
    void showLabelOptions(Dialog& dialog) {
        const ObjNr variable = variableAt(CurrentVariableIndex);
        if (variable == 0) {
            formWindow().beep();
            return;
        }
        runLabelLayoutDialog(&dialog, variable);
    }

    // If a Plazierung record already refers to the variable, DoppelWerte is set, which the object
    // listing's title reports; the position is remembered in PlacementIndex before the dialog ends
    // with 1.
    void place(Dialog& dialog) {
        const ObjNr variable = variableAt(CurrentVariableIndex);
        if (variable == 0) {
            formWindow().beep();
            return;
        }
        if (recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(std::int32_t(variable))) != 0)
            formPages().DoppelWerte = true;
        PlacementIndex = CurrentVariableIndex;
        dialog.end(1);
    }
};

// The boxes start from the current placement flags and change them on each click, so Cancel ends
// with 0 without restoring the earlier values.
class OptionsProcedure final : public platform::ui::DialogProcedure {
public:
    explicit OptionsProcedure(const std::string& name) : name_(name) {}
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setText(kPlaceName, name_).logIfFailed();
        const auto all = settings();
        for (int id = kNotPrinted; id <= kNoAutoJump; ++id)
            dialog.setCheck(id, *all[static_cast<size_t>(id - kNotPrinted)]).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        // Clicks on the check boxes are consumed by toggleSetting; other buttons end the dialog.
        if (code != Notification::Clicked || toggleSetting(dialog, id))
            return;
        if (id == IDOK)
            dialog.end(1);
        else if (id == kPlaceEnd || id == IDCANCEL)
            dialog.end(0);
    }

private:
    std::string name_;
};

} // namespace

int runPlaceVariableDialog(const platform::ui::Window* owner) {
    PlaceProcedure procedure;
    return runVariableDialog("D_VARPLATZ", procedure, owner);
}

int runPlacementOptionsDialog(const platform::ui::Window* owner, const std::string& name) {
    OptionsProcedure procedure(name);
    return runVariableDialog("D_OPTION_VARPLATZ", procedure, owner);
}

} // namespace host
