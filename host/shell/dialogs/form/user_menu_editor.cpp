// The editor of the form's application menu.
#include "host/shell/dialogs/form/user_menu_editor.h"

#include "dialog_ids/DLG_USER_MENU_EDIT.h"
#include "host/data/program_paths.h"
#include "host/data/user_menu.h"
#include "host/model/form_document.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "platform/base/file_changes.h"
#include "platform/base/paths.h"

#include <vector>

namespace host {
namespace {

using namespace dialog_ids::dlg_user_menu_edit;

// Row k of the ten: its command, browse button, bitmap, browse button, help and calculation box, each kind a run.
constexpr int kRows = 10;
// Row k's controls are addressed as the first id of each kind plus k; for example, row 4's command
// is kCommand1 + 3. These checks make sure each kind is a run of ten ids, so the arithmetic in
// init, command and save stays valid if the ids change.
static_assert(kCommand10 == kCommand1 + kRows - 1 && kCommandBrowse10 == kCommandBrowse1 + kRows - 1 &&
              kBitmap10 == kBitmap1 + kRows - 1 && kBitmapBrowse10 == kBitmapBrowse1 + kRows - 1 &&
              kHelp10 == kHelp1 + kRows - 1 && kCalculation10 == kCalculation1 + kRows - 1);
using platform::ui::Dialog;
using platform::ui::Notification;

// Drops leading blanks and cuts at the first space or tab, so "  calc.exe -x" gives "calc.exe".
// Text with no blank is returned whole, because find_first_of then gives npos.
std::string firstWord(const std::string& text) {
    const std::string trimmed = withoutLeadingBlanks(text);
    return trimmed.substr(0, trimmed.find_first_of(" \t"));
}

// Before the dialog runs, EditUserMenu fills entries. init shows the first ten of them, and save
// rebuilds the file from the rows, taking the earlier kinds and the entries beyond the rows from
// the same list.
class UserMenuEditor final : public platform::ui::DialogProcedure {
public:
    explicit UserMenuEditor(std::filesystem::path file) : file_(std::move(file)) {}

    std::vector<UserMenuEntry> entries;

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        for (int k = 0; k < kRows; ++k) {
            // Text limits are set on all ten rows, even the ones the menu does not fill.
            dialog.setTextLimit(kCommand1 + k, static_cast<int>(kMaxMenuCommand)).logIfFailed();
            dialog.setTextLimit(kBitmap1 + k, static_cast<int>(kMaxMenuBitmap)).logIfFailed();
            dialog.setTextLimit(kHelp1 + k, static_cast<int>(kMaxMenuHelp)).logIfFailed();
            // Rows past the end of the read entries stay empty.
            if (static_cast<std::size_t>(k) >= entries.size())
                continue;
            const UserMenuEntry& entry = entries[static_cast<std::size_t>(k)];
            dialog.setText(kCommand1 + k, entry.command).logIfFailed();
            dialog.setText(kBitmap1 + k, entry.bitmap).logIfFailed();
            dialog.setText(kHelp1 + k, entry.help).logIfFailed();
            // The box is checked for any kind other than a plain program, so an internal command
            // shows checked.
            dialog.setCheck(kCalculation1 + k, entry.kind != kMenuProgram).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        } else if (id == platform::ui::IDOK) {
            save(dialog);
        } else if (id == kDeleteAll) {
            deleteAll(dialog);
        } else if (id >= kCommandBrowse1 && id < kCommandBrowse1 + kRows) {
            browse(dialog, kCommand1 + id - kCommandBrowse1, "Programme", "*.EXE; *.COM; *.BAT; *.PIF",
                   hostProgramDirectory());
        } else if (id >= kBitmapBrowse1 && id < kBitmapBrowse1 + kRows) {
            const std::string& pictures = currentFormDocument().settings.BildOrdner;
            // The pictures folder setting is resolved against the program directory. If that gives
            // no folder, the setting's text is used as it stands.
            const auto directory = platform::resolveExisting(pictures, platform::programDirectory());
            browse(dialog, kBitmap1 + id - kBitmapBrowse1, "Bitmap", "*.BMP",
                   directory ? directory.value() : std::filesystem::path(pictures));
        }
    }

private:
    // Leading blanks are dropped, and a control whose text cannot be read counts as empty.
    std::string text(Dialog& dialog, int id) {
        auto value = dialog.text(id);
        return value ? withoutLeadingBlanks(*value) : std::string();
    }

    void browse(Dialog& dialog, int field, const std::string& title, const std::string& pattern,
                const std::filesystem::path& fallback) {
        // Only the field's first word is passed on as the file name, so arguments such as "-x" are
        // left out. That word's directory part, when it has one, becomes the folder the browse
        // dialog starts in.
        const std::string word = firstWord(text(dialog, field));
        const std::string directory = directoryPart(word);
        // The flag is 1 when the field had no directory. It is read again after DateiDialog; if it
        // is still nonzero, only the chosen file's name is written back, without its folder.
        VerzeichnisIgnorieren() = directory.empty() ? 1 : 0;
        std::string path = word;
        // Any result other than 1 leaves the field untouched.
        if (DateiDialog(&dialog, path, 2, title, pattern, "KALDOR - Aufruf-Datei",
                        directory.empty() ? fallback.string() : directory) != 1)
            return;
        if (VerzeichnisIgnorieren() != 0)
            path = std::filesystem::path(path).filename().string();
        dialog.setText(field, path).logIfFailed();
    }

    void save(Dialog& dialog) {
        // Only row 1 is required, with both a command and a bitmap. The focus goes to the first of
        // the two that is empty.
        for (int id : {kCommand1, kBitmap1}) {
            if (text(dialog, id).empty()) {
                ShowError(programText(219, "Input is not complete!"));
                dialog.setFocus(id).logIfFailed();
                return;
            }
        }
        std::vector<UserMenuEntry> edited;
        for (int k = 0; k < kRows; ++k) {
            UserMenuEntry entry;
            entry.command = text(dialog, kCommand1 + k);
            entry.bitmap = text(dialog, kBitmap1 + k);
            // Unlike the command and bitmap, the help text is taken without trimming its leading
            // blanks.
            auto help = dialog.text(kHelp1 + k);
            entry.help = help ? *help : std::string();
            auto checked = dialog.isChecked(kCalculation1 + k);
            const bool calculation = checked && *checked;
            entry.kind = calculation ? kMenuCalculationProgram : kMenuProgram;
            // A box left as it was keeps the entry's kind: an internal command stays one.
            if (static_cast<std::size_t>(k) < entries.size()) {
                const int before = entries[static_cast<std::size_t>(k)].kind;
                // Example: an internal command with its box still checked gives true == true, so
                // the entry stays an internal command. Unchecking it makes a plain program, and
                // checking a plain program makes a calculation program.
                if ((before != kMenuProgram) == calculation)
                    entry.kind = before;
            }
            edited.push_back(std::move(entry));
        }
        // The entries beyond the rows stay in the file.
        for (std::size_t i = kRows; i < entries.size(); ++i)
            edited.push_back(entries[i]);
        // On failure the dialog stays open, so the user can try again or cancel.
        if (!writeUserMenu(file_, edited)) {
            ShowError("File cannot be written!");
            return;
        }
        dialog.end(1);
    }

    void deleteAll(Dialog& dialog) {
        // Declining the question leaves the dialog open and the file in place.
        if (!confirmDeletion())
            return;
        // A failed removal shows the status's error text and keeps the dialog open.
        if (const platform::Status removed = platform::removeFile(file_); !removed) {
            ShowError(removed.error());
            return;
        }
        dialog.end(1);
    }

    std::filesystem::path file_;
};

} // namespace

// Opens the dialog and returns its end value: 1 after a save or a deletion, 0 after Cancel.
int EditUserMenu(const platform::ui::Window* owner, const std::filesystem::path& directory,
                 std::string_view formFileName) {
    UserMenuEditor editor(userMenuPath(directory, formFileName));
    // The read's result is not checked. The rows show whatever entries holds afterwards.
    ReadUserMenu(directory, formFileName, editor.entries);
    return runOutsideCallDialog("DLG_USER_MENU_EDIT", editor, owner);
}

} // namespace host
