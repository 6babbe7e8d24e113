// D_VARSTATUS, D_S_INFO, D_S_EDIT and D_AUSGABEFORMAT.
#include "host/shell/dialogs/variables/variable_status_dialogs.h"

#include "dialog_ids/D_AUSGABEFORMAT.h"
#include "dialog_ids/D_S_EDIT.h"
#include "dialog_ids/D_S_INFO.h"
#include "dialog_ids/D_VARSTATUS.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/draw/variable_kind_change.h"
#include "host/model/element_bounds.h"
#include "host/draw/variable_placement.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {

// The list count last entered in D_S_EDIT. It is offered there again whenever a single variable is
// edited.
int LastListCount = 1;
// The width and decimals last accepted in D_AUSGABEFORMAT, which fill its fields the next time it
// opens.
ValueFormat ValueFormatSetting;

namespace {

using namespace dialog_ids::d_ausgabeformat;
using namespace dialog_ids::d_s_edit;
using namespace dialog_ids::d_s_info;
using namespace dialog_ids::d_varstatus;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// The radio buttons of the seven kinds are runs of ids.
static_assert(kStatusInfoStatus7 == kStatusInfoStatus1 + 6 && kStatusEditStatus7 == kStatusEditStatus1 + 6);

// Upper bound for width and decimals; the three-character text limit also keeps input to three
// characters.
constexpr int kMaxFieldWidth = 255;


// A field of digits: its number; nothing after message 219 (empty) or a message naming the range.
std::optional<int> readNumber(Dialog& dialog, int id, int lowest, int highest, const char* what) {
    // Empty input shows message 219. Unparsable or out-of-range input shows the range, for example
    // "The field width must lie between 0 and 255." for 300. Both cases return focus to the field.
    const std::string text = controlText(dialog, id);
    if (text.empty()) {
        ShowError(programText(219, "Input is not complete!"));
        dialog.setFocus(id).logIfFailed();
        return std::nullopt;
    }
    const auto parsed = platform::parseNumber(text);
    if (!parsed || *parsed < lowest || *parsed > highest) {
        ShowError(platform::formatC("The %s must lie between %d and %d.", what, lowest, highest));
        dialog.setFocus(id).logIfFailed();
        return std::nullopt;
    }
    return static_cast<int>(*parsed);
}

// CurrentVariableIndex is shared: D_VARSTATUS sets it, and D_S_INFO and D_S_EDIT read the variable
// at it.
void showName(Dialog& dialog, int id) {
    dialog.setText(id, variableName(variableAt(CurrentVariableIndex))).logIfFailed();
}

// D_VARSTATUS.
class StatusListProcedure final : public platform::ui::DialogProcedure {
public:
    explicit StatusListProcedure(VariableChanges& changes) : changes_(changes) {}
    // An index that points to no variable is reset to 0 before it is selected.
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        fillVariableList(dialog, kStatusList, kStatusName);
        if (variableAt(CurrentVariableIndex) == 0)
            CurrentVariableIndex = 0;
        dialog.setCurrentSelection(kStatusList, CurrentVariableIndex).logIfFailed();
        showName(dialog, kStatusName);
    }
    void command(Dialog& dialog, int id, Notification code) override {
        // A selection or double click moves CurrentVariableIndex; a selection that cannot be read
        // or holds no variable shows the memory message.
        if (id == kStatusList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            auto index = dialog.currentSelection(kStatusList);
            if (!index.ok() || variableAt(*index) == 0) {
                insufficientMemory();
                return;
            }
            CurrentVariableIndex = *index;
            showName(dialog, kStatusName);
            return;
        }
        if (code != Notification::Clicked)
            return;
        // Change and OK both open D_S_EDIT, and this list stays open. A nonzero result marks both
        // the values and the dialog as changed.
        if (id == kStatusChange || id == IDOK) {
            if (runStatusEditDialog(&dialog) != 0)
                changes_.values = changes_.dialog = true;
        } else if (id == kStatusShow) {
            showStatusInfo(&dialog);
        } else if (id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    VariableChanges& changes_;
};

// What D_S_INFO and D_S_EDIT both show: the name, the first of the seven kinds, single or list, and the list's
// direction.
struct StatusControls {
    // firstKind is the first of seven consecutive radio ids, as the static_assert above requires
    // of both dialogs.
    int name, firstKind, single, list, vertical, horizontal;
};

// Shows the variable's name and checks its kind, single or list, and the list's direction.
void showStatus(Dialog& dialog, const VariableView& view, const StatusControls& c) {
    if (DialogTextFont)
        dialog.setFont(c.name, *DialogTextFont).logIfFailed();
    dialog.setText(c.name, view.Name).logIfFailed();
    // VarTyp 1 to 7 select radios firstKind to firstKind+6; 0 and any other value select the
    // first. VarTyp 3, for example, checks firstKind+2.
    const int kind = view.VarTyp >= 1 && view.VarTyp <= 7 ? c.firstKind + view.VarTyp - 1 : c.firstKind;
    dialog.checkRadio(c.firstKind, c.firstKind + 6, kind).logIfFailed();
    // List 0 means single and any other value means list. The direction is horizontal only for
    // List 2 and vertical otherwise.
    dialog.checkRadio(c.single, c.list, view.List == 0 ? c.single : c.list).logIfFailed();
    dialog.checkRadio(c.vertical, c.horizontal, view.List == 2 ? c.horizontal : c.vertical).logIfFailed();
}

// D_S_INFO.
class StatusInfoProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        VariableView view;
        // Unlike D_S_EDIT, a failed read leaves this dialog open, with its controls as in the
        // template.
        if (!readVariable(variableAt(CurrentVariableIndex), view)) {
            insufficientMemory();
            return;
        }
        showStatus(dialog, view,
                   {kStatusInfoName, kStatusInfoStatus1, kStatusInfoSingle, kStatusInfoList, kStatusInfoVertical,
                    kStatusInfoHorizontal});
        // The direction and count controls are shown only for list variables.
        for (int id :
             {kStatusInfoGroup, kStatusInfoVertical, kStatusInfoHorizontal, kStatusInfoCountLabel, kStatusInfoCount})
            dialog.show(id, view.List != 0).logIfFailed();
        dialog.setInt(kStatusInfoCount, view.Anzahl).logIfFailed();
        dialog.setInt(kStatusInfoWidth, view.Feldweite).logIfFailed();
        dialog.setInt(kStatusInfoDecimals, view.Nachkomma).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL || id == kStatusInfoOk))
            dialog.end(1);
    }
};

// D_S_EDIT.
class StatusEditProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The variable is fixed at opening. status_ starts at the stored kind and can change only
        // through the first two radios.
        variable_ = variableAt(CurrentVariableIndex);
        if (!readVariable(variable_, view_)) {
            insufficientMemory();
            dialog.end(0);
            return;
        }
        status_ = view_.VarTyp;
        showStatus(dialog, view_,
                   {kStatusEditName, kStatusEditStatus1, kStatusEditSingle, kStatusEditList, kStatusEditVertical,
                    kStatusEditHorizontal});
        showList(dialog, view_.List != 0);
        // A single variable shows LastListCount here, so switching it to a list proposes the last
        // count used.
        dialog.setInt(kStatusEditCount, view_.List == 0 ? LastListCount : view_.Anzahl).logIfFailed();
        dialog.setInt(kStatusEditWidth, view_.Feldweite).logIfFailed();
        dialog.setInt(kStatusEditDecimals, view_.Nachkomma).logIfFailed();
        dialog.setTextLimit(kStatusEditWidth, 3).logIfFailed();
        dialog.setTextLimit(kStatusEditDecimals, 3).logIfFailed();
        dialog.setTextLimit(kStatusEditCount, 3).logIfFailed();
        for (int id : {kStatusEditWidth, kStatusEditDecimals, kStatusEditCount})
            dialog.addKeyFilter(id, DigitEditProc).logIfFailed();
        // Only the first two kind radios are enabled, and only for kinds 0, 1 and 2; for any other
        // kind all seven stay disabled. Kinds 3, 6 and 7 also lock single or list, and kind 6
        // locks the direction.
        const int kind = view_.VarTyp;
        for (int k = 0; k < 7; ++k)
            dialog.enable(kStatusEditStatus1 + k, (kind == 0 || kind == 1 || kind == 2) && k < 2).logIfFailed();
        if (kind == 3 || kind == 6 || kind == 7) {
            dialog.enable(kStatusEditSingle, false).logIfFailed();
            dialog.enable(kStatusEditList, false).logIfFailed();
        }
        if (kind == 6) {
            dialog.enable(kStatusEditVertical, false).logIfFailed();
            dialog.enable(kStatusEditHorizontal, false).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        // Only the first two kind radios are handled, setting status_ to 1 or 2.
        if (id == kStatusEditStatus1 || id == kStatusEditStatus1 + 1) {
            status_ = id - kStatusEditStatus1 + 1;
            dialog.checkRadio(kStatusEditStatus1, kStatusEditStatus7, id).logIfFailed();
        } else if (id == kStatusEditSingle || id == kStatusEditList) {
            showList(dialog, id == kStatusEditList);
            dialog.checkRadio(kStatusEditSingle, kStatusEditList, id).logIfFailed();
        } else if (id == kStatusEditVertical || id == kStatusEditHorizontal) {
            dialog.checkRadio(kStatusEditVertical, kStatusEditHorizontal, id).logIfFailed();
        } else if (id == kStatusEditOk || id == IDOK) {
            ok(dialog);
        } else if (id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    static void showList(Dialog& dialog, bool shown) {
        for (int id :
             {kStatusEditGroup, kStatusEditVertical, kStatusEditHorizontal, kStatusEditCountLabel, kStatusEditCount})
            dialog.show(id, shown).logIfFailed();
    }

    // A failed check read counts as list and as horizontal. List 1 means vertical and 2 means
    // horizontal. The count is read only for lists, from 1 to kMaxListValues, and is remembered.
    // Any invalid field returns and keeps the dialog open.
    void ok(Dialog& dialog) {
        auto single = dialog.isChecked(kStatusEditSingle);
        auto vertical = dialog.isChecked(kStatusEditVertical);
        int list = 0;
        int anzahl = 1;
        if (!(single.ok() && *single)) {
            list = vertical.ok() && *vertical ? 1 : 2;
            const auto count = readNumber(dialog, kStatusEditCount, 1, kMaxListValues, "number of list entries");
            if (!count)
                return;
            anzahl = *count;
            LastListCount = anzahl;
        }
        const auto width = readNumber(dialog, kStatusEditWidth, 0, kMaxFieldWidth, "field width");
        if (!width)
            return;
        const auto decimals = readNumber(dialog, kStatusEditDecimals, 0, kMaxFieldWidth, "number of decimals");
        if (!decimals)
            return;
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().Variable;
        // status_ is 6 only when the variable already had kind 6. Its formula becomes "&" with the
        // count, for example "&4", and ApplyVariableType receives it before Formel, width and
        // decimals are stored; all placements are then refreshed.
        if (status_ == 6) {
            const std::string formel = "&" + std::to_string(anzahl);
            ApplyVariableType(variable_, formel);
            store.setText(table, variable_, "Formel", formel);
            store.setInt(table, variable_, "Feldweite", *width);
            store.setInt(table, variable_, "Nachkomma", *decimals);
            PlazierAktuell();
            dialog.end(1);
            return;
        }
        // An input whose formula stays keeps the formula unused.
        const int kind = status_ == 1 && !view_.Formel.empty() ? 0 : status_;
        // Writes all six fields; Anzeig is written back with the value read at opening.
        const auto store_ = [&] {
            store.setInt(table, variable_, "VarTyp", kind);
            store.setInt(table, variable_, "Feldweite", *width);
            store.setInt(table, variable_, "Nachkomma", *decimals);
            store.setInt(table, variable_, "List", list);
            store.setInt(table, variable_, "Anzahl", anzahl);
            store.setInt(table, variable_, "Anzeig", view_.Anzeig);
        };
        // With an unchanged list shape, the fields are written and the first placement found for
        // the variable is refreshed. Otherwise placeVariableAgain receives the writer, and all
        // placements are refreshed only if it succeeds. The dialog ends with 1 in both cases.
        if (list == view_.List && anzahl == view_.Anzahl) {
            store_();
            if (const ObjNr placement =
                    store.FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(std::int32_t(variable_))))
                PlazierObjAktuell(placement, true);
        } else if (placeVariableAgain(variable_, store_)) {
            PlazierAktuell();
        }
        dialog.end(1);
    }

    ObjNr variable_ = 0;
    VariableView view_;
    int status_ = 0;
};

// D_AUSGABEFORMAT.
class OutputFormatProcedure final : public platform::ui::DialogProcedure {
public:
    explicit OutputFormatProcedure(VariableChanges& changes) : changes_(changes) {}
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setInt(kFormatWidth, ValueFormatSetting.Feldweite).logIfFailed();
        dialog.setInt(kFormatDecimals, ValueFormatSetting.Nachkomma).logIfFailed();
        for (int id : {kFormatWidth, kFormatDecimals}) {
            dialog.setTextLimit(id, 3).logIfFailed();
            dialog.addKeyFilter(id, DigitEditProc).logIfFailed();
        }
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        // Both buttons check and store the setting. The kFormatTap button ends with 1 after only
        // that. kFormatAll also writes width and decimals into every variable, refreshes all
        // placements, flags the values and ends with 0.
        if (id == kFormatTap || id == kFormatAll) {
            const auto width = readNumber(dialog, kFormatWidth, 0, kMaxFieldWidth, "field width");
            if (!width)
                return;
            const auto decimals = readNumber(dialog, kFormatDecimals, 0, kMaxFieldWidth, "number of decimals");
            if (!decimals)
                return;
            ValueFormatSetting = {*width, *decimals};
            if (id == kFormatTap) {
                dialog.end(1);
                return;
            }
            RecordStore& store = recordStore();
            const KlasseHandle table = formTables().Variable;
            for (ObjNr v = store.NextObjekt(table, 0); v != 0; v = store.NextObjekt(table, v)) {
                store.setInt(table, v, "Feldweite", *width);
                store.setInt(table, v, "Nachkomma", *decimals);
            }
            AllePlazierungenAktualisieren();
            changes_.values = true;
            dialog.end(0);
        } else if (id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    VariableChanges& changes_;
};

} // namespace

// Always 0; changes are reported through changes.
int runVariableStatusDialog(const platform::ui::Window* owner, VariableChanges& changes) {
    StatusListProcedure procedure(changes);
    runVariableDialog("D_VARSTATUS", procedure, owner);
    return 0;
}

int showStatusInfo(const platform::ui::Window* owner) {
    StatusInfoProcedure procedure;
    runVariableDialog("D_S_INFO", procedure, owner);
    return 1;
}

int runStatusEditDialog(const platform::ui::Window* owner) {
    StatusEditProcedure procedure;
    return runVariableDialog("D_S_EDIT", procedure, owner);
}

// Returns the value passed to end: 1 from kFormatTap, 0 from kFormatAll or Cancel.
int runOutputFormatDialog(const platform::ui::Window* owner, VariableChanges& changes) {
    OutputFormatProcedure procedure(changes);
    return runVariableDialog("D_AUSGABEFORMAT", procedure, owner);
}

} // namespace host
