// The links between variables and programs.
#include "host/shell/dialogs/variables/variable_program_links.h"

#include "common/message_sink.h"
#include "dialog_ids/DLG_VAR_DLL_VERKNUPFEN.h"
#include "host/data/program_paths.h"
#include "host/model/form_document.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/paths.h"
#include "platform/base/text_compare.h"

#include <system_error>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::dlg_var_dll_verknupfen;
using platform::ui::Dialog;
using platform::ui::Notification;

// Caps the parameter both at the edit control and again when act reads it, so longer text is cut
// in both places.
constexpr std::size_t kMaxParameter = 255;

// mode_, set by the New, Edit and Delete radios, decides which variables are listed and what OK
// does. Each action works on VarUndDll records. changed records whether any action succeeded, and
// it becomes the dialog's result.
class VariableProgramLinks final : public platform::ui::DialogProcedure {
public:
    explicit VariableProgramLinks(HostDocument& document) : document_(document) {}
    bool changed = false;

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kLinkParameter, static_cast<int>(kMaxParameter)).logIfFailed();
        std::error_code ec;
        // Offers regular files of the program directory whose names end in ".exe" in any case, or
        // which access reports as executable. A directory error ends the listing without a
        // message.
        for (fs::directory_iterator it(hostProgramDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (it->is_regular_file(ec) &&
                (platform::endsWithNoCase(name, ".exe") || ::access(it->path().c_str(), X_OK) == 0))
                addListItem(dialog, kLinkProgram, name);
        }
        // New is checked at the start, matching mode_'s initial value.
        dialog.checkRadio(kLinkNew, kLinkDelete, kLinkNew).logIfFailed();
        listVariables(dialog, false);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // In New mode a chosen variable has no link to show; in Edit and Delete modes its program
        // and parameter are filled in.
        if (id == kLinkVariable && code == Notification::SelChange) {
            if (mode_ != kLinkNew)
                showLink(dialog);
            return;
        }
        if (code != Notification::Clicked)
            return;
        // Changing the mode clears all fields. New relists the variables of type 0, 1 or 5, while
        // Edit and Delete list the linked variables.
        if (id == kLinkNew || id == kLinkEdit || id == kLinkDelete) {
            mode_ = id;
            clear(dialog);
            listVariables(dialog, id != kLinkNew);
        } else if (id == platform::ui::IDOK) {
            act(dialog);
        } else if (id == platform::ui::IDCANCEL) {
            dialog.end(changed ? 1 : 0);
        }
    }

private:
    RecordStore& store() { return currentFormDocument().store; }
    const FormTables& tables() { return currentFormDocument().tables; }

    // Returns the first VarUndDll record whose VarObj equals the variable number, or 0 when there
    // is none.
    ObjNr linkOf(ObjNr variable) {
        return store().FindObjekt(tables().VarUndDll, 0, "VarObj", FieldValue(static_cast<std::int32_t>(variable)));
    }

    // The variables of type 0, 1 or 5, or those with a link.
    void listVariables(Dialog& dialog, bool linked) {
        dialog.resetContent(kLinkVariable).logIfFailed();
        for (ObjNr v = store().NextObjekt(tables().Variable, 0); v != 0; v = store().NextObjekt(tables().Variable, v)) {
            std::int32_t varTyp = 0;
            std::string kurz;
            store().getInt(tables().Variable, v, "VarTyp", varTyp);
            store().getText(tables().Variable, v, "Kurz", kurz);
            const bool wanted = linked ? linkOf(v) != 0 : (varTyp == var_typ::kUndefined || varTyp == var_typ::kInput || varTyp == var_typ::kTextInput);
            if (wanted)
                addListItem(dialog, kLinkVariable, kurz);
        }
    }

    void clear(Dialog& dialog) {
        dialog.setCurrentSelection(kLinkVariable, -1).logIfFailed();
        dialog.setText(kLinkVariable, "").logIfFailed();
        dialog.setCurrentSelection(kLinkProgram, -1).logIfFailed();
        dialog.setText(kLinkProgram, "").logIfFailed();
        dialog.setText(kLinkParameter, "").logIfFailed();
    }

    // For the variable and program controls, a selected item's text takes precedence over the edit
    // text. With no selection, or a failed read, the typed text is used. The parameter field
    // always gives its edit text.
    std::string text(Dialog& dialog, int id) {
        if (id != kLinkParameter) {
            if (auto index = dialog.currentSelection(id); index && *index >= 0) {
                auto item = dialog.itemText(id, *index);
                return item ? *item : std::string();
            }
        }
        auto value = dialog.text(id);
        return value ? *value : std::string();
    }

    ObjNr variableNamed(const std::string& kurz) {
        return store().FindObjekt(tables().Variable, 0, "Kurz", FieldValue(kurz));
    }

    void showLink(Dialog& dialog) {
        const ObjNr link = linkOf(variableNamed(text(dialog, kLinkVariable)));
        if (link == 0)
            return;
        std::string name, param;
        store().getText(tables().VarUndDll, link, "DllName", name);
        store().getText(tables().VarUndDll, link, "Param", param);
        dialog.setText(kLinkProgram, name).logIfFailed();
        dialog.setText(kLinkParameter, param).logIfFailed();
    }

    // The name is resolved against the program directory and must be a regular file. Otherwise
    // message 197 is shown and focus returns to the program field.
    bool programExists(Dialog& dialog, const std::string& name) {
        const auto found = platform::resolveExisting(name, hostProgramDirectory());
        std::error_code ec;
        if (!name.empty() && found && fs::is_regular_file(found.value(), ec))
            return true;
        common::showMessage(programText(197, "File cannot be loaded!"));
        dialog.setFocus(kLinkProgram).logIfFailed();
        return false;
    }

    void act(Dialog& dialog) {
        // The document's text flag is set before any input is checked, so rejected actions set it
        // too.
        document_.TexteGeaendert = 1;
        const std::string kurz = text(dialog, kLinkVariable);
        const ObjNr variable = kurz.empty() ? 0 : variableNamed(kurz);
        if (variable == 0) {
            ShowError(programText(219, "Input is not complete!"));
            return;
        }
        const std::string program = text(dialog, kLinkProgram);
        const std::string parameter = text(dialog, kLinkParameter).substr(0, kMaxParameter);
        const ObjNr link = linkOf(variable);
        // New refuses a variable that already has a link. It appends a record and writes its three
        // fields, and any failing step shows message 161.
        if (mode_ == kLinkNew) {
            if (link != 0) {
                ShowError(programText(226, "Variable is already linked"));
                return;
            }
            if (!programExists(dialog, program))
                return;
            const ObjNr inserted = store().AppendObjekt(tables().VarUndDll);
            if (inserted == 0 ||
                !store().setInt(tables().VarUndDll, inserted, "VarObj", static_cast<std::int32_t>(variable)) ||
                !store().setText(tables().VarUndDll, inserted, "DllName", program) ||
                !store().setText(tables().VarUndDll, inserted, "Param", parameter)) {
                ShowError(programText(161, "Insufficient memory available!"));
                return;
            }
            markChanged();
            clear(dialog);
            return;
        }
        // Edit and Delete need an existing link; when there is none, message 161 is shown.
        if (link == 0) {
            ShowError(programText(161, "Insufficient memory available!"));
            return;
        }
        if (mode_ == kLinkEdit) {
            if (!programExists(dialog, program))
                return;
            // Here the results of setText are not checked, unlike in New.
            store().setText(tables().VarUndDll, link, "DllName", program);
            store().setText(tables().VarUndDll, link, "Param", parameter);
            markChanged();
            return;
        }
        // After confirmation the link is deleted and the linked variables are relisted, so the
        // removed variable leaves the list.
        if (!confirmDeletion())
            return;
        store().DeleteObjekt(tables().VarUndDll, link);
        markChanged();
        clear(dialog);
        listVariables(dialog, true);
    }

    // Marks the form edited and sets changed, so Cancel ends the dialog with 1.
    void markChanged() {
        document_.markFormEdited();
        changed = true;
    }

    HostDocument& document_;
    int mode_ = kLinkNew;
};

} // namespace

int runVariableProgramLinkDialog(const platform::ui::Window* owner, HostDocument& document) {
    VariableProgramLinks procedure(document);
    return runOutsideCallDialog("DLG_VAR_DLL_VERKNUPFEN", procedure, owner);
}

} // namespace host
