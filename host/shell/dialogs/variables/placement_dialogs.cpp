// D_VARPLATZ and D_OPTION_VARPLATZ.
#include "host/shell/dialogs/variables/placement_dialogs.h"

#include "dialog_ids/D_VARPLATZ.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/placement_options_dialog.h"
#include "host/shell/dialogs/variables/table_link.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "host/shell/dialogs/variables/variable_status_dialogs.h"

#include <algorithm>
#include <array>

namespace host {

int PlacementIndex = 0;

namespace {

// D_OPTION_VARPLATZ declares its fields under the names of D_VARPLATZ.
using namespace dialog_ids::d_varplatz;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

std::array<bool*, 4> settings() {
    PlacementFlags& flags = formPages().platzierung;
    return {&flags.nichtDrucken, &flags.werteNichtLoeschen, &flags.schnellEingabe, &flags.nichtAutoSprung};
}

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
    VariableView view;
    if (!readVariable(variable, view) || view.VarTyp != 4)
        return false;
    const auto link = ParseTableLink(view.Formel, {});
    return link && link->kind == -1 && link->format != kDatabaseTable && link->format != kExcelTable;
}


class PlaceProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        FillVariableList(dialog, kPlaceList, kPlaceName);
        if (PlacementIndex >= VariableCount())
            PlacementIndex = 0;
        dialog.setCurrentSelection(kPlaceList, PlacementIndex).logIfFailed();
        CurrentVariableIndex = PlacementIndex;
        for (bool* setting : settings())
            *setting = false;
        for (int id = kNotPrinted; id <= kNoAutoJump; ++id)
            dialog.setCheck(id, false).logIfFailed();
        showChosen(dialog);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kPlaceList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            auto index = dialog.currentSelection(kPlaceList);
            CurrentVariableIndex = index.ok() ? *index : -1;
            showChosen(dialog);
            if (code == Notification::DoubleClicked && VariableAt(CurrentVariableIndex) != 0)
                place(dialog);
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (toggleSetting(dialog, id))
            return;
        if (id == IDOK)
            place(dialog);
        else if (id == kPlaceInfo)
            StatusInfoDialog(&dialog);
        else if (id == kPlaceOptions)
            showLabelOptions(dialog);
        else if (id == kPlaceEnd || id == IDCANCEL)
            dialog.end(0);
    }

private:
    void showChosen(Dialog& dialog) {
        const ObjNr variable = VariableAt(CurrentVariableIndex);
        PlacementFlags& flags = formPages().platzierung;
        if (variable == 0) {
            flags.schnellEingabe = false;
            formWindow().beep();
            return;
        }
        dialog.setText(kPlaceName, VariableName(variable)).logIfFailed();
        const bool quick = takesQuickInput(variable);
        if (!quick)
            flags.schnellEingabe = false;
        dialog.enable(kQuickInput, quick).logIfFailed();
        dialog.setCheck(kQuickInput, flags.schnellEingabe).logIfFailed();
    }

    // PLAZ_OPTION for the chosen variable.
    void showLabelOptions(Dialog& dialog) {
        const ObjNr variable = VariableAt(CurrentVariableIndex);
        if (variable == 0) {
            formWindow().beep();
            return;
        }
        PlazierungOptionen(&dialog, variable);
    }

    void place(Dialog& dialog) {
        const ObjNr variable = VariableAt(CurrentVariableIndex);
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

int PlaceVariableDialog(const platform::ui::Window* owner) {
    PlaceProcedure procedure;
    return RunVariableDialog("D_VARPLATZ", procedure, owner);
}

int PlacementOptionsDialog(const platform::ui::Window* owner, const std::string& name) {
    OptionsProcedure procedure(name);
    return RunVariableDialog("D_OPTION_VARPLATZ", procedure, owner);
}

} // namespace host
