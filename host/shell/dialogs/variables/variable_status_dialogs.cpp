// D_VARSTATUS, D_S_INFO, D_S_EDIT and D_AUSGABEFORMAT.
#include "host/shell/dialogs/variables/variable_status_dialogs.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_objects.h"
#include "host/draw/variable_kind_change.h"
#include "host/draw/variable_placement.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {

int LastListCount = 1;
ValueFormat ValueFormatSetting;

namespace {

using namespace status_control;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

constexpr int kMaxFieldWidth = 255;


// A field of digits: its number; nothing after message 219 (empty) or a message naming the range.
std::optional<int> readNumber(Dialog& dialog, int id, int lowest, int highest, const char* what) {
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

void showName(Dialog& dialog, int id) {
    dialog.setText(id, variableName(variableAt(CurrentVariableIndex))).logIfFailed();
}

// D_VARSTATUS.
class StatusListProcedure final : public platform::ui::DialogProcedure {
public:
    explicit StatusListProcedure(VariableChanges& changes) : changes_(changes) {}
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        fillVariableList(dialog, kList, kName);
        if (variableAt(CurrentVariableIndex) == 0)
            CurrentVariableIndex = 0;
        dialog.setCurrentSelection(kList, CurrentVariableIndex).logIfFailed();
        showName(dialog, kName);
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            auto index = dialog.currentSelection(kList);
            if (!index.ok() || variableAt(*index) == 0) {
                insufficientMemory();
                return;
            }
            CurrentVariableIndex = *index;
            showName(dialog, kName);
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (id == kChange || id == IDOK) {
            if (runStatusEditDialog(&dialog) != 0)
                changes_.values = changes_.dialog = true;
        } else if (id == kShow) {
            showStatusInfo(&dialog);
        } else if (id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    VariableChanges& changes_;
};

// D_S_INFO.
class StatusInfoProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        VariableView view;
        if (!readVariable(variableAt(CurrentVariableIndex), view)) {
            insufficientMemory();
            return;
        }
        if (DialogTextFont)
            dialog.setFont(kInfoName, *DialogTextFont).logIfFailed();
        dialog.setText(kInfoName, view.Name).logIfFailed();
        const int status = view.VarTyp >= 1 && view.VarTyp <= 7 ? kInfoStatusFirst + view.VarTyp - 1 : kInfoStatusFirst;
        dialog.checkRadio(kInfoStatusFirst, kInfoStatusFirst + 6, status).logIfFailed();
        dialog.checkRadio(kInfoSingle, kInfoList, view.List == 0 ? kInfoSingle : kInfoList).logIfFailed();
        for (int id : {kInfoGroup, kInfoVertical, kInfoHorizontal, kInfoCountLabel, kInfoCount})
            dialog.show(id, view.List != 0).logIfFailed();
        dialog.checkRadio(kInfoVertical, kInfoHorizontal, view.List == 2 ? kInfoHorizontal : kInfoVertical)
            .logIfFailed();
        dialog.setInt(kInfoCount, view.Anzahl).logIfFailed();
        dialog.setInt(kInfoWidth, view.Feldweite).logIfFailed();
        dialog.setInt(kInfoDecimals, view.Nachkomma).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL || id == kInfoOk))
            dialog.end(1);
    }
};

// D_S_EDIT.
class StatusEditProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        variable_ = variableAt(CurrentVariableIndex);
        if (!readVariable(variable_, view_)) {
            insufficientMemory();
            dialog.end(0);
            return;
        }
        status_ = view_.VarTyp;
        if (DialogTextFont)
            dialog.setFont(kEditName, *DialogTextFont).logIfFailed();
        dialog.setText(kEditName, view_.Name).logIfFailed();
        const int statusButton = view_.VarTyp >= 1 && view_.VarTyp <= 7 ? kEditStatusFirst + view_.VarTyp - 1
                                                                        : kEditStatusFirst;
        dialog.checkRadio(kEditStatusFirst, kEditStatusFirst + 6, statusButton).logIfFailed();
        dialog.checkRadio(kEditSingle, kEditList, view_.List == 0 ? kEditSingle : kEditList).logIfFailed();
        dialog.checkRadio(kEditVertical, kEditHorizontal, view_.List == 2 ? kEditHorizontal : kEditVertical)
            .logIfFailed();
        showList(dialog, view_.List != 0);
        dialog.setInt(kEditCount, view_.List == 0 ? LastListCount : view_.Anzahl).logIfFailed();
        dialog.setInt(kEditWidth, view_.Feldweite).logIfFailed();
        dialog.setInt(kEditDecimals, view_.Nachkomma).logIfFailed();
        dialog.setTextLimit(kEditWidth, 3).logIfFailed();
        dialog.setTextLimit(kEditDecimals, 3).logIfFailed();
        dialog.setTextLimit(kEditCount, 3).logIfFailed();
        for (int id : {kEditWidth, kEditDecimals, kEditCount})
            dialog.addKeyFilter(id, DigitEditProc).logIfFailed();
        const int kind = view_.VarTyp;
        for (int k = 0; k < 7; ++k)
            dialog.enable(kEditStatusFirst + k, (kind == 0 || kind == 1 || kind == 2) && k < 2).logIfFailed();
        if (kind == 3 || kind == 6 || kind == 7) {
            dialog.enable(kEditSingle, false).logIfFailed();
            dialog.enable(kEditList, false).logIfFailed();
        }
        if (kind == 6) {
            dialog.enable(kEditVertical, false).logIfFailed();
            dialog.enable(kEditHorizontal, false).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == kEditStatusFirst || id == kEditStatusFirst + 1) {
            status_ = id - kEditStatusFirst + 1;
            dialog.checkRadio(kEditStatusFirst, kEditStatusFirst + 6, id).logIfFailed();
        } else if (id == kEditSingle || id == kEditList) {
            showList(dialog, id == kEditList);
            dialog.checkRadio(kEditSingle, kEditList, id).logIfFailed();
        } else if (id == kEditVertical || id == kEditHorizontal) {
            dialog.checkRadio(kEditVertical, kEditHorizontal, id).logIfFailed();
        } else if (id == kEditOk || id == IDOK) {
            ok(dialog);
        } else if (id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    static void showList(Dialog& dialog, bool shown) {
        for (int id : {kEditGroup, kEditVertical, kEditHorizontal, kEditCountLabel, kEditCount})
            dialog.show(id, shown).logIfFailed();
    }

    void ok(Dialog& dialog) {
        auto single = dialog.isChecked(kEditSingle);
        auto vertical = dialog.isChecked(kEditVertical);
        int list = 0;
        int anzahl = 1;
        if (!(single.ok() && *single)) {
            list = vertical.ok() && *vertical ? 1 : 2;
            const auto count = readNumber(dialog, kEditCount, 1, kMaxListEntries, "number of list entries");
            if (!count)
                return;
            anzahl = *count;
            LastListCount = anzahl;
        }
        const auto width = readNumber(dialog, kEditWidth, 0, kMaxFieldWidth, "field width");
        if (!width)
            return;
        const auto decimals = readNumber(dialog, kEditDecimals, 0, kMaxFieldWidth, "number of decimals");
        if (!decimals)
            return;
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().Variable;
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
        const auto store_ = [&] {
            store.setInt(table, variable_, "VarTyp", kind);
            store.setInt(table, variable_, "Feldweite", *width);
            store.setInt(table, variable_, "Nachkomma", *decimals);
            store.setInt(table, variable_, "List", list);
            store.setInt(table, variable_, "Anzahl", anzahl);
            store.setInt(table, variable_, "Anzeig", view_.Anzeig);
        };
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

int runOutputFormatDialog(const platform::ui::Window* owner, VariableChanges& changes) {
    OutputFormatProcedure procedure(changes);
    return runVariableDialog("D_AUSGABEFORMAT", procedure, owner);
}

} // namespace host
