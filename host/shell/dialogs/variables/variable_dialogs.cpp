// D_DEFINI, V_IZUR, D_VEDIT and D_VINFO.
#include "host/shell/dialogs/variables/variable_dialogs.h"

#include "dialog_ids/D_DEFINI.h"
#include "dialog_ids/D_VEDIT.h"
#include "dialog_ids/D_VINFO.h"
#include "dialog_ids/V_IZUR.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/variable_kind_change.h"
#include "host/draw/variable_placement.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/link_dialog.h"
#include "host/shell/dialogs/variables/table_link.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "platform/base/numbers.h"
#include "platform/ui/template_file.h"

#include <algorithm>
#include <sstream>

namespace host {

// List position shared by the variable dialogs. V_IZUR and D_LOSCH set it, D_VEDIT, D_VINFO and
// storeEditedVariable's callers read it, and D_DEFINI resets it to 0.
int CurrentVariableIndex = 0;

const platform::ui::ProgramDialogs& variableDialogs() {
    // Built on first use and kept for the whole program; registerVariableDialogs loads the
    // templates into it.
    static const platform::ui::ProgramDialogs dialogs{"variables.dlg"};
    return dialogs;
}

TableLinkState& tableLinkState() {
    // One table-link state shared by D_DEFINI and D_VEDIT, so each must set or reset it before
    // use.
    static TableLinkState state;
    return state;
}

namespace {

// D_DEFINI and D_VINFO declare the fields they share with D_VEDIT (limits, help texts, Greek letters) under the
// same names; each dialog's own fields carry its prefix.
using namespace dialog_ids::d_vedit;
using namespace dialog_ids::v_izur;
namespace define_ids = dialog_ids::d_defini;
namespace info_ids = dialog_ids::d_vinfo;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

void incomplete(Dialog& dialog, int focus) {
    ShowError(programText(219, "Input is not complete!"));
    dialog.setFocus(focus).logIfFailed();
}

void alreadyAvailable(Dialog& dialog, const std::string& kurz, int focus) {
    // The short name is put into message 231 before it is shown.
    ShowError(platform::formatC(programText(231, "Variable '%s' is already available!").c_str(), kurz.c_str()));
    dialog.setFocus(focus).logIfFailed();
}

void bothLinks() { ShowError(programText(229, "A variable cannot be linked with a table and file simultaneously")); }


// D_DEFINI.
class DefineProcedure final : public platform::ui::DialogProcedure {
public:
    // Defines variables one after another. Each OK stores one and clears the fields for the next;
    // the end button stores the current one and closes.
    explicit DefineProcedure(VariableChanges& changes) : changes_(changes) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        CurrentVariableIndex = 0;
        // Points the shared editing code at fields_ before init, so the help and limit handlers
        // work on this record.
        editing_.current = &fields_;
        editing_.init(dialog, 0, fields_);
        editing_.resetLimits(dialog);
        // In header mode, links, help texts and limits cannot be set, so their controls are
        // disabled.
        if (formPages().KopfModus) {
            for (int id : {define_ids::kDefFormLink, define_ids::kDefTable, kHelpInput, kHelpBelow, kHelpAbove,
                           kMinimal, kMaximal})
                dialog.enable(id, false).logIfFailed();
        }
        dialog.setFocus(define_ids::kDefName).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // The shared editing code gets each notification first, and anything it handles stops
        // here.
        if (editing_.command(dialog, id, code) || code != Notification::Clicked)
            return;
        if (id == define_ids::kDefFormLink) {
            formLink(dialog);
        } else if (id == define_ids::kDefTable) {
            tableLink(dialog);
        } else if (id == IDOK || id == define_ids::kEnd) {
            define(dialog, id == define_ids::kEnd);
        } else if (id == IDCANCEL) {
            editing_.help().discard();
            dialog.end(0);
        }
    }

private:
    void tableLink(Dialog& dialog) {
        // A variable carries at most one kind of link. With a form link set, the table box is
        // refused and unticked.
        if (formLink_) {
            bothLinks();
            dialog.setCheck(define_ids::kDefTable, false).logIfFailed();
            return;
        }
        if (tableLink_) {
            // Unticking only drops the flag; define then reads the formula from its field again,
            // replacing the stored link formula.
            tableLink_ = false;
            dialog.setCheck(define_ids::kDefTable, false).logIfFailed();
            return;
        }
        TableLinkState& link = tableLinkState();
        // Clears the column left over from an earlier run before the table-link dialog opens.
        link.column.clear();
        if (runTableLinkDialog(&dialog, link, 0) == 1) {
            if (auto formula = tableLinkFormula(link)) {
                // Only a formula built from the dialog's choice marks the link; an OK without one
                // leaves the box unticked.
                tableLink_ = true;
                fields_.Formel = *formula;
            }
            // Resets kind, dependency and format so the next run starts fresh.
            link.kind = 0;
            link.dependency = "Keine";
            link.format = kAsciiTable;
        }
        dialog.setCheck(define_ids::kDefTable, tableLink_).logIfFailed();
    }

    void formLink(Dialog& dialog) {
        if (tableLink_) {
            bothLinks();
            dialog.setCheck(define_ids::kDefFormLink, false).logIfFailed();
            return;
        }
        if (formLink_) {
            formLink_ = false;
            dialog.setCheck(define_ids::kDefFormLink, false).logIfFailed();
            return;
        }
        std::string formel;
        // The form-link dialog starts from an empty formula; only its OK sets the link.
        if (runLinkDialog(&dialog, formel) == 1) {
            formLink_ = true;
            fields_.Formel = formel;
        }
        dialog.setCheck(define_ids::kDefFormLink, formLink_).logIfFailed();
    }

    void define(Dialog& dialog, bool finish) {
        // At the variable limit the dialog closes with 0 and any help texts entered so far are
        // discarded.
        if (variableCount() >= kMaxVariables) {
            ShowError(platform::formatC(programText(230, "Maximum number of variables is %d").c_str(), kMaxVariables));
            editing_.help().discard();
            dialog.end(0);
            return;
        }
        fields_.Name = TrimLeadingBlanks(controlText(dialog, define_ids::kDefName).substr(0, 255));
        if (fields_.Name.empty()) {
            // The end button with an empty name closes quietly with 0; OK with an empty name
            // reports incomplete input instead.
            if (finish) {
                editing_.help().discard();
                dialog.end(0);
            } else {
                incomplete(dialog, define_ids::kDefName);
            }
            return;
        }
        // The short name is cut to 15 characters and must not match any existing variable.
        fields_.Kurz = controlText(dialog, define_ids::kDefKurz).substr(0, 15);
        if (fields_.Kurz.empty()) {
            incomplete(dialog, define_ids::kDefKurz);
            return;
        }
        if (ShortNameExists(fields_.Kurz)) {
            alreadyAvailable(dialog, fields_.Kurz, define_ids::kDefKurz);
            return;
        }
        // With a link chosen, the formula is the link's, not the field's.
        if (!formLink_ && !tableLink_)
            fields_.Formel = TrimLeadingBlanks(controlText(dialog, define_ids::kDefFormel).substr(0, 255));
        fields_.Einheit = controlText(dialog, define_ids::kDefEinheit).substr(0, 31);
        if (!editing_.readLimits(dialog, fields_))
            return;
        editing_.help().attach(fields_);

        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().Variable;
        const ObjNr variable = InsertVariableObjekt(store, table,
                                                    {fields_.Name, fields_.Kurz, fields_.Einheit, fields_.Formel,
                                                     fields_.Typ, fields_.Minimal, fields_.Maximal, fields_.Hilf[0],
                                                     fields_.Hilf[1], fields_.Hilf[2]});
        if (variable == 0) {
            insufficientMemory();
            return;
        }
        // Without its value records the new variable is deleted again, so no half-made variable
        // stays in the form.
        if (VarWerteAnlegen(variable, fields_.Formel) == 0) {
            store.DeleteObjekt(table, variable);
            insufficientMemory();
            return;
        }
        changes_.dialog = changes_.texts = changes_.values = true;
        if (finish) {
            dialog.end(1);
            return;
        }
        editing_.resetHelp(dialog);
        // Only a formula that does not start with '?' adds the short name to the limit choices.
        if (fields_.Formel.empty() || fields_.Formel.front() != '?')
            editing_.addLimitChoice(dialog, fields_.Kurz);
        editing_.resetLimits(dialog);
        // Clears the record for the next variable; editing_.current still points to this member.
        fields_ = {};
        for (int id : {define_ids::kDefName, define_ids::kDefKurz, define_ids::kDefEinheit, define_ids::kDefFormel})
            dialog.setText(id, "").logIfFailed();
        formLink_ = tableLink_ = false;
        dialog.setCheck(define_ids::kDefFormLink, false).logIfFailed();
        dialog.setCheck(define_ids::kDefTable, false).logIfFailed();
        dialog.setFocus(define_ids::kDefName).logIfFailed();
    }

    VariableChanges& changes_;
    VariableEditRecord fields_;
    VariableEditing editing_{
        {define_ids::kDefName, define_ids::kDefKurz, define_ids::kDefEinheit, define_ids::kDefFormel}};
    bool formLink_ = false;
    bool tableLink_ = false;
};

// D_VEDIT.
class EditProcedure final : public platform::ui::DialogProcedure {
public:
    // Works on the copy edited_; the caller's record is only overwritten by a successful OK, so
    // Cancel leaves it as it was.
    explicit EditProcedure(VariableEditRecord& fields) : fields_(fields), edited_(fields) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        editing_.current = &edited_;
        editing_.init(dialog, variableAt(CurrentVariableIndex), edited_);
        dialog.setText(kEditName, edited_.Name).logIfFailed();
        dialog.setText(kEditKurz, edited_.Kurz).logIfFailed();
        dialog.setText(kEditEinheit, edited_.Einheit).logIfFailed();
        // The formula's first character sets the mode: '#' is a table link, '$' a form link,
        // anything else a plain formula shown in its field.
        const char first = edited_.Formel.empty() ? 0 : edited_.Formel.front();
        tableLink_ = first == '#';
        formLink_ = first == '$';
        if (tableLink_) {
            // A table-link formula that does not parse leaves the shared state as it was.
            if (auto link = parseTableLink(edited_.Formel, edited_.Kurz))
                tableLinkState() = *link;
        }
        if (!tableLink_ && !formLink_)
            dialog.setText(kEditFormel, edited_.Formel).logIfFailed();
        dialog.setCheck(kEditTable, tableLink_).logIfFailed();
        dialog.setCheck(kEditFormLink, formLink_).logIfFailed();
        dialog.enable(kEditFormLinkButton, formLink_).logIfFailed();
        dialog.enable(kEditTableButton, tableLink_).logIfFailed();
        if (formPages().KopfModus) {
            for (int id : {kEditFormLink, kEditFormLinkButton, kEditTable, kEditTableButton, kHelpInput, kHelpBelow,
                           kHelpAbove, kMinimal, kMaximal})
                dialog.enable(id, false).logIfFailed();
        }
        dialog.setFocus(kEditName).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (editing_.command(dialog, id, code) || code != Notification::Clicked)
            return;
        if (id == kEditTable) {
            if (formLink_) {
                bothLinks();
            } else {
                // Ticking the box enables the table button, which is what actually sets the link;
                // the box alone changes no formula.
                tableLink_ = !tableLink_;
                dialog.enable(kEditTableButton, tableLink_).logIfFailed();
            }
            dialog.setCheck(kEditTable, tableLink_).logIfFailed();
        } else if (id == kEditTableButton) {
            TableLinkState& link = tableLinkState();
            // Passes the variable's record to the table-link dialog; only a resulting formula sets
            // the link and ticks the box.
            if (runTableLinkDialog(&dialog, link, variableAt(CurrentVariableIndex)) == 1) {
                if (auto formula = tableLinkFormula(link)) {
                    tableLink_ = true;
                    edited_.Formel = *formula;
                    dialog.setCheck(kEditTable, true).logIfFailed();
                }
            }
        } else if (id == kEditFormLink) {
            if (tableLink_) {
                bothLinks();
            } else {
                formLink_ = !formLink_;
                dialog.enable(kEditFormLinkButton, formLink_).logIfFailed();
            }
            dialog.setCheck(kEditFormLink, formLink_).logIfFailed();
        } else if (id == kEditFormLinkButton) {
            // Starts from the current formula only when it already is a form link; otherwise from
            // an empty one.
            std::string formel = formLink_ ? edited_.Formel : std::string();
            if (runLinkDialog(&dialog, formel) == 1) {
                formLink_ = true;
                edited_.Formel = formel;
                dialog.setCheck(kEditFormLink, true).logIfFailed();
            }
        } else if (id == IDOK) {
            ok(dialog);
        } else if (id == kEditCancel || id == IDCANCEL) {
            editing_.help().discard();
            dialog.end(0);
        }
    }

private:
    void ok(Dialog& dialog) {
        const std::string kurz = controlText(dialog, kEditKurz).substr(0, 15);
        // The check against other variables comes before the empty check, and a duplicate also
        // beeps.
        if (ShortNameUsedByOther(CurrentVariableIndex, kurz)) {
            formWindow().beep();
            alreadyAvailable(dialog, kurz, kEditKurz);
            return;
        }
        if (kurz.empty()) {
            incomplete(dialog, kEditKurz);
            return;
        }
        const std::string name = controlText(dialog, kEditName).substr(0, 255);
        if (name.empty()) {
            incomplete(dialog, kEditName);
            return;
        }
        edited_.Kurz = kurz;
        edited_.Name = name;
        edited_.Einheit = controlText(dialog, kEditEinheit).substr(0, 31);
        if (!editing_.readLimits(dialog, edited_))
            return;
        // A ticked box without a chosen link leaves the formula as it was.
        if (!tableLink_ && !formLink_)
            edited_.Formel = TrimLeadingBlanks(controlText(dialog, kEditFormel).substr(0, 255));
        editing_.help().attach(edited_);
        fields_ = edited_;
        dialog.end(1);
    }

    VariableEditRecord& fields_;
    VariableEditRecord edited_;
    VariableEditing editing_{{kEditName, kEditKurz, kEditEinheit, kEditFormel}};
    bool tableLink_ = false;
    bool formLink_ = false;
};

// List text as "name (short name)", e.g. "Width (w)".
std::string listEntry(ObjNr variable) {
    std::string name, kurz;
    recordStore().getText(formTables().Variable, variable, "Name", name);
    recordStore().getText(formTables().Variable, variable, "Kurz", kurz);
    return name + " (" + kurz + ")";
}

// V_IZUR.
class EditListProcedure final : public platform::ui::DialogProcedure {
public:
    explicit EditListProcedure(VariableChanges& changes) : changes_(changes) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        fillVariableList(dialog, kList, kListName);
        // A stored position with no variable behind it falls back to the first entry.
        if (variableAt(CurrentVariableIndex) == 0)
            CurrentVariableIndex = 0;
        dialog.setCurrentSelection(kList, CurrentVariableIndex).logIfFailed();
        dialog.setText(kListName, variableName(variableAt(CurrentVariableIndex))).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            auto index = dialog.currentSelection(kList);
            // A failed or negative selection keeps the previous position.
            if (index.ok() && *index >= 0) {
                CurrentVariableIndex = *index;
                dialog.setText(kListName, variableName(variableAt(*index))).logIfFailed();
            }
            if (code == Notification::DoubleClicked)
                edit(dialog);
            return;
        }
        if (code != Notification::Clicked)
            return;
        if (id == kListEdit || id == IDOK)
            edit(dialog);
        else if (id == kListInfo)
            showVariableInfo(&dialog);
        else if (id == kListEnd || id == IDCANCEL)
            dialog.end(0);
    }

private:
    void edit(Dialog& dialog) {
        // Loads, edits and stores the variable at CurrentVariableIndex. A failed load or store
        // reports insufficient memory and leaves the list as it is.
        std::optional<VariableEditRecord> fields = LoadVariableFields(CurrentVariableIndex);
        if (!fields) {
            insufficientMemory();
            return;
        }
        if (runEditVariableDialog(&dialog, *fields) != 1)
            return;
        if (!storeEditedVariable(CurrentVariableIndex, *fields)) {
            insufficientMemory();
            return;
        }
        changes_.dialog = changes_.texts = changes_.values = true;
        const ObjNr variable = variableAt(CurrentVariableIndex);
        dialog.setText(kListName, variableName(variable)).logIfFailed();
        // The row is replaced in place, so the list order and the selection stay on the edited
        // variable.
        dialog.deleteString(kList, CurrentVariableIndex).logIfFailed();
        (void)dialog.insertString(kList, CurrentVariableIndex, listEntry(variable));
        dialog.setCurrentSelection(kList, CurrentVariableIndex).logIfFailed();
    }

    VariableChanges& changes_;
};

// D_VINFO.
class InfoProcedure final : public platform::ui::DialogProcedure {
public:
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const std::optional<VariableEditRecord> fields = LoadVariableFields(CurrentVariableIndex);
        if (!fields) {
            insufficientMemory();
            // Failed loading closes the dialog right away, still with 1.
            dialog.end(1);
            return;
        }
        if (DialogTextFont) {
            for (int id : {info_ids::kInfoName, info_ids::kInfoKurz, info_ids::kInfoEinheit, info_ids::kInfoFormel,
                           kMinimal, kMaximal, info_ids::kInfoDependency})
                dialog.setFont(id, *DialogTextFont).logIfFailed();
        }
        dialog.setText(info_ids::kInfoName, fields->Name).logIfFailed();
        dialog.setText(info_ids::kInfoKurz, fields->Kurz).logIfFailed();
        dialog.setText(info_ids::kInfoEinheit, fields->Einheit).logIfFailed();
        dialog.setText(kMinimal, fields->Minimal).logIfFailed();
        dialog.setText(kMaximal, fields->Maximal).logIfFailed();
        const std::string& formel = fields->Formel;
        // The formula's words after its first character. For '$', "$form.frm x" gives the file
        // "form.frm" and the short name "x".
        std::istringstream words(formel.size() > 1 ? formel.substr(1) : std::string());
        if (!formel.empty() && formel.front() == '#') {
            const TableLinkFields link = *readTableLinkFields(formel);
            dialog.setText(info_ids::kInfoTable, link.path).logIfFailed();
            // Only kinds 1 to 3 have a name; any other kind is hidden along with its label.
            if (const int kind = link.kind.value_or(0); kind >= 1 && kind <= 3) {
                dialog.setText(info_ids::kInfoKind, tableLinkOptionName(kind)).logIfFailed();
            } else {
                dialog.setText(info_ids::kInfoKind, "Keine").logIfFailed();
                dialog.show(info_ids::kInfoKind, false).logIfFailed();
                dialog.show(info_ids::kInfoKindLabel, false).logIfFailed();
            }
            dialog.setText(info_ids::kInfoDependency, link.dependency).logIfFailed();
        } else if (!formel.empty() && formel.front() == '$') {
            std::string file, kurz;
            words >> file >> kurz;
            dialog.setText(info_ids::kInfoTableLabel, "Formularname:").logIfFailed();
            dialog.setText(info_ids::kInfoTable, file).logIfFailed();
            dialog.setText(info_ids::kInfoDependencyLabel, "Verkn\xFCpfen mit:").logIfFailed();
            dialog.setText(info_ids::kInfoDependency, kurz).logIfFailed();
            dialog.show(info_ids::kInfoKind, false).logIfFailed();
            dialog.show(info_ids::kInfoKindLabel, false).logIfFailed();
        } else {
            dialog.setText(info_ids::kInfoFormel, formel).logIfFailed();
            for (int id : {info_ids::kInfoTable, info_ids::kInfoKind, info_ids::kInfoTableLabel,
                           info_ids::kInfoKindLabel, info_ids::kInfoDependency, info_ids::kInfoDependencyLabel})
                dialog.show(id, false).logIfFailed();
        }
    }
    void command(Dialog& dialog, int id, Notification code) override {
        // OK and Cancel both close with 1; the dialog only shows values.
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL))
            dialog.end(1);
    }
};

} // namespace

platform::Status registerVariableDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(variableDialogs(), directory);
}

int defineVariables(const platform::ui::Window* owner, VariableChanges& changes) {
    DefineProcedure procedure(changes);
    return runVariableDialog("D_DEFINI", procedure, owner);
}

int editVariables(const platform::ui::Window* owner, VariableChanges& changes) {
    EditListProcedure procedure(changes);
    // The result is always 0; what changed is reported through changes instead.
    runVariableDialog("V_IZUR", procedure, owner);
    return 0;
}

int runEditVariableDialog(const platform::ui::Window* owner, VariableEditRecord& fields) {
    EditProcedure procedure(fields);
    return runVariableDialog("D_VEDIT", procedure, owner);
}

bool storeEditedVariable(int position, const VariableEditRecord& fields) {
    const ObjNr variable = variableAt(position);
    // false when no variable is at that position; nothing is written then.
    if (variable == 0)
        return false;
    std::int32_t kind = 0;
    // The type is read before the fields are overwritten. A non-zero type is then applied again
    // from the new formula.
    recordStore().getInt(formTables().Variable, variable, "VarTyp", kind);
    writeVariableFields(variable, fields);
    if (kind != 0)
        ApplyVariableType(variable, fields.Formel);
    return true;
}

int showVariableInfo(const platform::ui::Window* owner) {
    InfoProcedure procedure;
    runVariableDialog("D_VINFO", procedure, owner);
    // Always 1, whatever the dialog returned.
    return 1;
}

} // namespace host
