// The link dialog.
#include "host/shell/dialogs/variables/link_dialog.h"

#include "dialog_ids/D_VAR_VERKNUPFUNG.h"
#include "host/model/form_file.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_links.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::d_var_verknupfung;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// The pattern for the form files listed and for the file field after entering a directory.
constexpr const char* kFormPattern = "*.DLP";
// The most characters the link formula may have.
constexpr size_t kFormelLaenge = 255;

// A failed read gives an empty string.
std::string textOf(const Dialog& dialog, int id) {
    auto text = dialog.text(id);
    return text.ok() ? *text : std::string();
}

// Edits the caller's formula in place. It owns the import tables only when it had to create them.
class LinkProcedure final : public platform::ui::DialogProcedure {
public:
    explicit LinkProcedure(std::string& formel) : formel_(formel) {}
    // Releasing in the destructor empties the import set after the dialog, also when init ended it
    // early.
    ~LinkProcedure() override { releaseImports(); }
    LinkProcedure(const LinkProcedure&) = delete;
    LinkProcedure& operator=(const LinkProcedure&) = delete;

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kDirectory, 255).logIfFailed();
        dialog.setTextLimit(kFile, 255).logIfFailed();
        ImportTables& imports = importTables();
        // Tables are created here only when none exist (Formular is null). Only tables created
        // here are freed afterwards; tables that already existed are just cleared.
        ownImports_ = imports.Formular == nullptr;
        if (ownImports_ && !DefineImportTables(recordStore(), imports)) {
            // Resetting the flag before ending keeps the destructor from freeing tables that were
            // never defined.
            ownImports_ = false;
            dialog.end(0);
            return;
        }
        // A formula that is no link starts in the form directory with the without-directory check
        // set.
        const auto link = parseLinkFormula(formel_);
        const bool withDirectory = link && !link->directory.empty();
        lists_.setDirectory(resolveListedDirectory(withDirectory ? link->directory : parameter().FormularOrdner));
        dialog.setCheck(kWithoutDirectory, !withDirectory).logIfFailed();
        if (link) {
            // The form is read before relisting, so the variable list exists and selectVariable
            // can pick the link's short name and value index.
            readForm(dialog, link->fileName);
            selectVariable(dialog, link->kurz, link->index);
        }
        relist(dialog, kFormPattern);
        if (link) {
            auto index = dialog.findStringExact(kFiles, link->fileName);
            if (index.ok())
                dialog.setCurrentSelection(kFiles, *index).logIfFailed();
            dialog.setText(kFile, link->fileName).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kFiles && code == Notification::SelChange) {
            chooseFile(dialog);
        } else if (id == kDirectories && code == Notification::DoubleClicked) {
            enterDirectory(dialog);
        } else if (id == kVariables && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            const std::string entry = selected(dialog, kVariables);
            // Entries read "Name (Kurz)", and rfind takes the last pair of parentheses. For
            // example, "Length (a) (L1)" yields "L1" even when the name itself contains
            // parentheses.
            const size_t open = entry.rfind('(');
            const size_t close = entry.rfind(')');
            if (open != std::string::npos && close != std::string::npos && close > open)
                fillValues(dialog, entry.substr(open + 1, close - open - 1), 0);
        } else if (code != Notification::Clicked) {
            return;
        } else if (id == IDOK) { // Enter in an edit field
            enterTyped(dialog);
        } else if (id == kOk) {
            takeOver(dialog);
        } else if (id == kCancel || id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    // Empty when nothing is selected or the text cannot be read.
    std::string selected(const Dialog& dialog, int id) const {
        auto index = dialog.currentSelection(id);
        if (!index.ok() || *index < 0)
            return {};
        auto text = dialog.itemText(id, *index);
        return text.ok() ? *text : std::string();
    }

    void relist(Dialog& dialog, const std::string& pattern) { lists_.fill(dialog, pattern); }

    // The import tables and both lists are cleared first. A form that fails to read therefore
    // leaves them empty, and fileName_ keeps the previous name.
    void readForm(Dialog& dialog, const std::string& fileName) {
        RecordStore& store = recordStore();
        const ImportTables& imports = importTables();
        ClearImportTables(store, imports);
        dialog.resetContent(kVariables).logIfFailed();
        dialog.resetContent(kValues).logIfFailed();
        if (!FormularTitelLesen(lists_.directory(), fileName))
            return;
        for (ObjNr nr = store.NextObjekt(imports.Variable, 0); nr != 0; nr = store.NextObjekt(imports.Variable, nr)) {
            std::string name, kurz;
            store.getText(imports.Variable, nr, "Name", name);
            store.getText(imports.Variable, nr, "Kurz", kurz);
            (void)dialog.addString(kVariables, name + " (" + kurz + ")");
        }
        // Remembered only for the error text in fillValues.
        fileName_ = fileName;
    }

    void selectVariable(Dialog& dialog, const std::string& kurz, int index) {
        auto count = dialog.count(kVariables);
        for (int k = 0; count.ok() && k < *count; ++k) {
            auto text = dialog.itemText(kVariables, k);
            // The first entry ending in "(kurz)" is selected.
            if (text.ok() && text->ends_with("(" + kurz + ")")) {
                dialog.setCurrentSelection(kVariables, k).logIfFailed();
                break;
            }
        }
        // Values are filled even when no entry matched; fillValues then reports the missing
        // variable.
        fillValues(dialog, kurz, index);
    }

    // The values of the variable `kurz` of the form read; `select` is the entry chosen.
    void fillValues(Dialog& dialog, const std::string& kurz, int select) {
        RecordStore& store = recordStore();
        const ImportTables& imports = importTables();
        dialog.resetContent(kValues).logIfFailed();
        // Looked up in the imported form's variables, not in the open form's.
        const ObjNr variable = store.FindObjekt(imports.Variable, 0, "Kurz", FieldValue(kurz));
        if (variable == 0) {
            ShowError(programText(161, "Insufficient memory available!"));
            return;
        }
        std::int32_t anzahl = 0;
        store.getInt(imports.Variable, variable, "Anzahl", anzahl);
        ObjNr value = store.FindObjekt(imports.VarWert, 0, "VarObj", FieldValue(variable));
        // A variable's values are taken as the consecutive VarWert records starting at its first
        // one. At most Anzahl are read, stopping at the first record of another variable. For
        // example, with Anzahl 3 where records 10 and 11 belong and 12 does not, two values are
        // listed.
        for (int k = 0; k < anzahl && value != 0; ++k, value = store.NextObjekt(imports.VarWert, value)) {
            std::int32_t owner = 0;
            double wert = 0;
            store.getInt(imports.VarWert, value, "VarObj", owner);
            if (owner != variable)
                break;
            store.getDouble(imports.VarWert, value, "Wert", wert);
            (void)dialog.addString(kValues, platform::formatC("%lf", wert));
        }
        auto count = dialog.count(kValues);
        // Entry `select` must exist. For example, select 3 with three values (entries 0 to 2)
        // reports the error and leaves no value selected.
        if (!count.ok() || *count == 0 || select >= *count) {
            ShowError(
                platform::formatC(programText(163, "Error for variable '%s'. No allocated value for var. '%s[%d]' "
                                                   "exists in the shortcut file %s")
                                      .c_str(),
                                  kurz.c_str(), kurz.c_str(), select, fileName_.c_str()));
            return;
        }
        dialog.setCurrentSelection(kValues, select).logIfFailed();
    }

    void chooseFile(Dialog& dialog) {
        const std::string name = selected(dialog, kFiles);
        if (name.empty())
            return;
        dialog.setText(kFile, name).logIfFailed();
        readForm(dialog, name);
    }

    void enterDirectory(Dialog& dialog) {
        const std::string name = selected(dialog, kDirectories);
        if (name.empty())
            return;
        // If the directory cannot be entered, the lists stay as they were.
        if (!lists_.enter(name))
            return;
        relist(dialog, kFormPattern);
        // The file field returns to the pattern, because the file named before belongs to the old
        // directory.
        dialog.setText(kFile, kFormPattern).logIfFailed();
    }

    void enterTyped(Dialog& dialog) {
        const std::string typedDirectory = textOf(dialog, kDirectory);
        // A typed directory is applied only when it resolves to a different directory from the one
        // listed.
        if (!typedDirectory.empty() && resolveListedDirectory(typedDirectory) != lists_.directory())
            lists_.change(resolveListedDirectory(typedDirectory));
        // The file field doubles as the pattern; empty means *.DLP.
        std::string pattern = textOf(dialog, kFile);
        if (pattern.empty())
            pattern = kFormPattern;
        relist(dialog, pattern);
    }

    void takeOver(Dialog& dialog) {
        LinkFormula link;
        link.fileName = textOf(dialog, kFile);
        if (link.fileName.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kFile).logIfFailed();
            return;
        }
        // A name without a dot gets ".DLP", so "LAGER" becomes "LAGER.DLP".
        if (link.fileName.find('.') == std::string::npos)
            link.fileName += ".DLP";
        // Existence is checked in the listed directory, whether or not the without-directory check
        // is set.
        if (!existingFile(joinPath(lists_.directory(), link.fileName))) {
            askUser(programText(197, "File cannot be loaded!"), kModelCaption, common::MessageButtons::Ok);
            dialog.setFocus(kFile).logIfFailed();
            return;
        }
        const std::string variable = selected(dialog, kVariables);
        const size_t open = variable.rfind('(');
        const size_t close = variable.rfind(')');
        auto index = dialog.currentSelection(kValues);
        // Both a parenthesised short name and a selected value are required.
        if (open == std::string::npos || close == std::string::npos || close < open || !index.ok() || *index < 0) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kVariables).logIfFailed();
            return;
        }
        link.kurz = variable.substr(open + 1, close - open - 1);
        // The index is the value's position in the list, which follows the order of the VarWert
        // records.
        link.index = *index;
        link.wert = selected(dialog, kValues);
        auto withoutDirectory = dialog.isChecked(kWithoutDirectory);
        if (!(withoutDirectory.ok() && *withoutDirectory))
            link.directory = withoutTrailingSeparator(lists_.directory()) + "\\"; // the form format's separator
        const std::string formel = linkFormula(link);
        // A longer formula would be cut in its field and name another file.
        if (formel.size() > kFormelLaenge) {
            ShowError("The link is longer than 255 characters: choose a shorter path or \"ignoriere Verzeichnis\".");
            return;
        }
        // formel_ is written only here, so Cancel and every refused OK leave it as it was.
        formel_ = formel;
        dialog.end(1);
    }

    // Always clears the imported form. Tables are freed only when they were created here, and the
    // flag is reset so a second call cannot free them again.
    void releaseImports() {
        ImportTables& imports = importTables();
        ClearImportTables(recordStore(), imports);
        if (ownImports_)
            FreeImportTables(recordStore(), imports);
        ownImports_ = false;
    }

    std::string& formel_;
    DirectoryFileLists lists_{kDirectory, kFiles, kDirectories};
    std::string fileName_;
    bool ownImports_ = false;
};

} // namespace

// The form dialogs must be registered before the dialog is built. On failure the error is shown, 0
// is returned and formel is untouched.
int runLinkDialog(const platform::ui::Window* owner, std::string& formel) {
    if (const platform::Status loaded = registerFormDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    LinkProcedure procedure(formel);
    Dialog dialog("D_VAR_VERKNUPFUNG", &procedure);
    auto result = dialog.runModal(owner);
    // A dialog that fails to run counts as Cancel.
    return result ? *result : 0;
}

} // namespace host
