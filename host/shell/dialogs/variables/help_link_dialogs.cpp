// The help-link and status-switch choosers.
#include "host/shell/dialogs/variables/help_link_dialogs.h"

#include "dialog_ids/WD_HELP_AUFRUF.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_tables.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/dialogs/variables/variable_editing.h"
#include "platform/base/program_dir.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

namespace fs = std::filesystem;
// DLG_V_STATUS_UMSCHALTER declares its fields under the names of WD_HELP_AUFRUF.
using namespace dialog_ids::wd_help_aufruf;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

enum class Chooser { Help, Status };

// Holds a reference to the caller's request. init reads it to fill the controls, and only ok
// writes it back, so the request is changed only through ok.
class ChooserProcedure final : public platform::ui::DialogProcedure {
public:
    ChooserProcedure(HelpLinkRequest& request, Chooser chooser) : request_(request), chooser_(chooser) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kDirectory, 255).logIfFailed();
        dialog.setTextLimit(kFileName, 255).logIfFailed();
        dialog.setTextLimit(kCaption, 31).logIfFailed();
        // With no directory in the request, browsing starts in the form directory. If the stored
        // directory cannot be entered, the lists fall back to the form directory.
        const std::string start = request_.Directory.empty() ? parameter().FormularOrdner : request_.Directory;
        if (!lists_.change(resolveListedDirectory(start)))
            lists_.change(resolveListedDirectory(parameter().FormularOrdner));
        // The check starts set exactly when the request has no directory. This matches the rule ok
        // writes back: an empty Directory stands for the form directory.
        dialog.setCheck(kIgnoreDirectory, request_.Directory.empty()).logIfFailed();
        relist(dialog, pattern());
        const bool named = !request_.FileName.empty();
        // With no file named yet, the field shows the default pattern, so pressing Enter straight
        // away relists with it.
        dialog.setText(kFileName, named ? request_.FileName : pattern()).logIfFailed();
        // A new help link is offered the caption "Online Help"; a new status switch gets an empty
        // caption.
        dialog.setText(kCaption, named ? request_.Caption
                                       : (chooser_ == Chooser::Help ? programText(317, "Online Help") : ""))
            .logIfFailed();
        // The index and dependency controls are filled only for the help chooser.
        if (chooser_ != Chooser::Help)
            return;
        dialog.setInt(kIndex, request_.Index).logIfFailed();
        dialog.addKeyFilter(kIndex, DigitEditProc).logIfFailed();
        if (DialogTextFont)
            dialog.setFont(kDependency, *DialogTextFont).logIfFailed();
        (void)dialog.addString(kDependency, "Keine");
        int selected = 0;
        RecordStore& store = recordStore();
        // Counting starts at 1 because "Keine" takes entry 0, so each variable's list position
        // equals its combo entry. For example, the third variable record is entry 3. A Variable
        // that is not found leaves the selection on "Keine".
        int position = 1;
        for (ObjNr v = store.NextObjekt(formTables().Variable, 0); v != 0;
             v = store.NextObjekt(formTables().Variable, v), ++position) {
            std::string kurz;
            store.getText(formTables().Variable, v, "Kurz", kurz);
            (void)dialog.addString(kDependency, kurz);
            if (v == request_.Variable)
                selected = position;
        }
        dialog.setCurrentSelection(kDependency, selected).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kFiles && code == Notification::SelChange) {
            dialog.setText(kFileName, selectedItemText(dialog, kFiles)).logIfFailed();
        } else if (id == kFiles && code == Notification::DoubleClicked) {
            dialog.setText(kFileName, selectedItemText(dialog, kFiles)).logIfFailed();
            ok(dialog);
        } else if (id == kDirectories && code == Notification::DoubleClicked) {
            if (lists_.enter(selectedItemText(dialog, kDirectories)))
                relist(dialog, pattern());
        } else if (code != Notification::Clicked) {
            // Other notifications from the edit fields and buttons are ignored; only clicks reach
            // the branches below.
            return;
        } else if (id == IDOK) { // Enter: the typed text is the pattern
            relist(dialog, controlText(dialog, kFileName));
        } else if (id == kOk) {
            ok(dialog);
        } else if (id == kCancel || id == IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    std::string pattern() const { return chooser_ == Chooser::Help ? "*.HLP" : "*.STA"; }

    // lists_ fills the directory and file lists for the pattern, and an empty pattern means the
    // default one. For help, the matching suite help names are then appended to the file list, so
    // they appear whatever directory is shown.
    void relist(Dialog& dialog, const std::string& filePattern) {
        lists_.fill(dialog, filePattern.empty() ? pattern() : filePattern);
        if (chooser_ == Chooser::Help) {
            for (const std::string& name : suiteHelpNames(platform::programDirectory() / "help"))
                if (matchesFilePattern(filePattern.empty() ? pattern() : filePattern, name))
                    (void)dialog.addString(kFiles, name);
        }
    }

    // True only in the help chooser, and only when the name equals one of the suite help names.
    // Each known name is passed as the pattern.
    bool suiteHelp(const std::string& name) const {
        if (chooser_ != Chooser::Help)
            return false;
        const auto names = suiteHelpNames(platform::programDirectory() / "help");
        return std::any_of(names.begin(), names.end(), [&](const std::string& known) {
            return matchesFilePattern(known, name); // the same name without regard to case
        });
    }

    void ok(Dialog& dialog) {
        const std::string name = controlText(dialog, kFileName);
        if (name.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kFileName).logIfFailed();
            return;
        }
        // A suite help name is accepted even when no file of that name exists in the listed
        // directory.
        const bool known = suiteHelp(name);
        const auto found = findFileIgnoringCase(lists_.directory(), name);
        if (!known && !found) {
            askUser(programText(197, "File cannot be loaded!"), kModelCaption, common::MessageButtons::Ok);
            dialog.setFocus(kFileName).logIfFailed();
            return;
        }
        // A file found on disk replaces the typed text with its spelling in the directory. A suite
        // name that is not on disk keeps the typed text.
        request_.FileName = found.value_or(name);
        auto ignore = dialog.isChecked(kIgnoreDirectory);
        // Directory becomes empty when the check reads as set. Otherwise it is the listed
        // directory without its trailing separator.
        request_.Directory = ignore.ok() && *ignore ? std::string() : withoutTrailingSeparator(lists_.directory());
        const std::string base =
            request_.Directory.empty() ? resolveListedDirectory(parameter().FormularOrdner) : request_.Directory;
        // The file must also exist in the directory the link will actually use. With the check set
        // while another directory is listed, the file must be in the form directory too.
        if (!known && !findFileIgnoringCase(base, request_.FileName)) {
            askUser(programText(197, "File cannot be loaded!"), kModelCaption, common::MessageButtons::Ok);
            dialog.setFocus(kFileName).logIfFailed();
            return;
        }
        // Cut to 31 characters, the same limit as the caption field in init.
        request_.Caption = controlText(dialog, kCaption).substr(0, 31);
        if (chooser_ == Chooser::Help) {
            const std::string kurz = controlText(dialog, kDependency);
            // The dependency is found again by its Kurz text, and "Keine" gives 0.
            request_.Variable =
                kurz == "Keine" ? 0 : recordStore().FindObjekt(formTables().Variable, 0, "Kurz", FieldValue(kurz));
            auto index = dialog.intValue(kIndex);
            request_.Index = index.ok() ? *index : 0;
            // A help link needs either a nonzero index or a dependency variable. With both zero,
            // OK is refused and focus goes to the index field.
            if (request_.Index == 0 && request_.Variable == 0) {
                common::messageSink().ask(programText(225, "Invalid border value"), std::nullopt,
                                          common::MessageButtons::Ok, common::MessageIcon::Information);
                dialog.setFocus(kIndex).logIfFailed();
                return;
            }
        }
        dialog.end(1);
    }

    HelpLinkRequest& request_;
    Chooser chooser_;
    // Binds the directory edit and the file and directory lists, and holds the directory currently
    // listed.
    DirectoryFileLists lists_{kDirectory, kFiles, kDirectories};
};

// The procedure lives on the stack for the modal run. The return value is whatever
// runVariableDialog reports.
int runChooser(const char* name, const platform::ui::Window* owner, HelpLinkRequest& request, Chooser chooser) {
    ChooserProcedure procedure(request, chooser);
    return runVariableDialog(name, procedure, owner);
}

} // namespace

// One request shared by both choosers for the whole run. The function-local static is created on
// first call.
HelpLinkRequest& helpLinkRequest() {
    static HelpLinkRequest request;
    return request;
}

// Scans helpDirectory/en for .html pages other than index. Each stem is upper-cased and given
// ".HLP", so "keilriem.html" becomes "KEILRIEM.HLP". The error_code overload makes a missing
// directory give an empty list instead of throwing.
std::vector<std::string> suiteHelpNames(const fs::path& helpDirectory) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(helpDirectory / "en", error)) {
        const fs::path page = entry.path();
        if (page.extension() != ".html" || page.stem() == "index")
            continue;
        std::string name = page.stem().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        names.push_back(name + ".HLP");
    }
    // Sorted, so the names appear alphabetically after the directory's own files in the list.
    std::sort(names.begin(), names.end());
    return names;
}

int runHelpLinkDialog(const platform::ui::Window* owner, HelpLinkRequest& request) {
    return runChooser("WD_HELP_AUFRUF", owner, request, Chooser::Help);
}

int runStatusSwitchDialog(const platform::ui::Window* owner, HelpLinkRequest& request) {
    // The status chooser runs its own dialog resource but addresses its controls with the same ids
    // as the help chooser.
    return runChooser("DLG_V_STATUS_UMSCHALTER", owner, request, Chooser::Status);
}

} // namespace host
