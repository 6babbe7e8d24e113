// TEXT_DATEI: the text file of a text-from-file element, with a look at it in the configured editor.
#include "dialog_ids/TEXT_DATEI.h"
#include "host/model/form_file_paths.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/editors/element_dialog_parts.h"
#include "host/shell/dialogs/elements/element_dialogs.h"
#include "platform/process/command_line.h"
#include "platform/process/program_start.h"
#include "platform/process/text_editor.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::text_datei;

// Edits the name through the `datei_` reference. Only `take()` writes it, and only after the file
// was found. `runTextFileDialog` hands in a copy, so the caller's string changes only when the
// dialog ends with 1.
class TextFileProcedure final : public platform::ui::DialogProcedure {
public:
    explicit TextFileProcedure(std::string& datei) : datei_(datei) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setTextLimit(kFileName, 255).logIfFailed();
        // An empty directory part means the stored name is relative to the form folder. The box is
        // then ticked and `FormularOrdner` is listed; otherwise the stored directory is listed and
        // the box stays clear.
        const auto [directory, file] = splitChosenName(datei_);
        lists_.setDirectory(chooserDirectory(directory.empty() ? parameter().FormularOrdner : directory));
        dialog.setCheck(kWithoutDirectory, directory.empty()).logIfFailed();
        // `pattern_` is reused by every later refill of the file list, including after a directory
        // change, until Enter types a new one.
        pattern_ = patternFor(file, "TXT");
        lists_.fill(dialog, pattern_);
        dialog.setText(kFileName, file).logIfFailed();
        // The name is selected in the list only on an exact match. A failed or negative lookup
        // leaves the list unselected while the edit field still shows the name.
        if (auto index = dialog.findStringExact(kFiles, file); index.ok() && *index >= 0)
            dialog.setCurrentSelection(kFiles, *index).logIfFailed();
    }

    // Notifications of the two lists are handled first. Every other control acts only on
    // `Clicked`, so the early return sits inside the else-if chain, after the list cases.
    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kFiles && code == Notification::SelChange) {
            dialog.setText(kFileName, selectedItemText(dialog, kFiles)).logIfFailed();
        } else if (id == kFiles && code == Notification::DoubleClicked) {
            // A double click copies the item into the edit field and then checks it exactly as OK
            // does. It closes with 1 only when `take` accepts it.
            dialog.setText(kFileName, selectedItemText(dialog, kFiles)).logIfFailed();
            if (take(dialog))
                dialog.end(1);
        } else if (id == kDirectories && code == Notification::DoubleClicked) {
            // The files are refilled with the current pattern only when `enter` reports that the
            // listed directory changed.
            if (lists_.enter(selectedItemText(dialog, kDirectories)))
                lists_.fill(dialog, pattern_);
        } else if (code != Notification::Clicked) {
            return;
        } else if (id == platform::ui::IDOK) { // Enter
            // Enter does not close the dialog. The typed text is used as a filter or directory
            // instead.
            typedPattern(dialog);
        } else if (id == kView) {
            // `take` runs first because `view` dereferences `chosenPath_`, which only a successful
            // `take` sets.
            if (take(dialog))
                view();
        } else if (id == kOk) {
            if (take(dialog))
                dialog.end(1);
        } else if (id == kCancel || id == platform::ui::IDCANCEL) {
            dialog.end(0);
        }
    }

private:
    // The whole typed text is the pattern; a directory in it becomes the listed one.
    void typedPattern(Dialog& dialog) {
        const auto [directory, pattern] = splitChosenName(controlText(dialog, kFileName));
        if (!directory.empty())
            lists_.change(chooserDirectory(directory));
        if (!pattern.empty())
            pattern_ = pattern;
        lists_.fill(dialog, pattern_);
    }

    std::string directory(const Dialog& dialog) const {
        auto bare = dialog.isChecked(kWithoutDirectory);
        // With the box ticked the form folder is used whatever directory the lists show, so the
        // file is looked up there. A failed query of the box counts as unticked.
        return bare.ok() && *bare ? chooserDirectory(parameter().FormularOrdner) : lists_.directory();
    }

    // Checks the typed file and remembers it; false after a message.
    bool take(Dialog& dialog) {
        const std::string file = controlText(dialog, kFileName);
        if (file.empty()) {
            ShowError(programText(219, "Input is not complete!"));
            dialog.setFocus(kFileName).logIfFailed();
            return false;
        }
        // Dropping a trailing separator before the backslash keeps it single, e.g. `"C:\Forms\"`
        // and `"a.txt"` give `"C:\Forms\a.txt"`.
        const std::string inDirectory = withoutTrailingSeparator(directory(dialog)) + "\\" + file;
        // `chosenPath_` is reassigned on every check, so a failed check clears the previous path.
        chosenPath_ = existingFile(inDirectory);
        if (!chosenPath_) {
            ShowError(programText(197, "File cannot be loaded!"));
            dialog.setFocus(kFileName).logIfFailed();
            return false;
        }
        auto bare = dialog.isChecked(kWithoutDirectory);
        // With the box ticked only the bare name is stored, so it stays relative to the form
        // folder. Otherwise the joined path is stored.
        datei_ = bare.ok() && *bare ? file : inDirectory;
        return true;
    }

    // The configured editor with the file as its one argument, never through a shell.
    void view() const {
        const std::string editor = parameter().EditorProgramm;
        platform::StartOptions options;
        options.chain = platform::ChainMembership::leave;
        // On a failed start the editor's name is the caption and the text shows the command that
        // was tried.
        if (auto started = platform::startTextEditor(editor, *chosenPath_, options); !started.ok()) {
            common::messageSink().ask(editor, platform::textEditorCommandText(editor, *chosenPath_),
                                      common::MessageButtons::Ok, common::MessageIcon::Error);
        }
    }

    std::string& datei_;
    DirectoryFileLists lists_{kDirectory, kFiles, kDirectories};
    std::string pattern_;
    // Empty until the first successful `take`.
    std::optional<std::filesystem::path> chosenPath_;
};

} // namespace

// Returns 1 only when the dialog ended with 1 (OK or a double click). Any other end leaves `datei`
// untouched.
int runTextFileDialog(const platform::ui::Window* owner, std::string& datei) {
    std::string chosen = datei;
    TextFileProcedure procedure(chosen);
    if (runEditorDialog("TEXT_DATEI", procedure, owner) != 1)
        return 0;
    datei = chosen;
    return 1;
}

} // namespace host
