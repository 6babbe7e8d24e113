// The language export and import dialogs and their runs over the collected lists.
#include "host/shell/commands/language_file_dialogs.h"

#include "host/shell/program/command_rules.h"
#include "dialog_ids/SPRACH_EXPORT.h"
#include "dialog_ids/SPRACH_IMPORT.h"
#include "host/model/form_text_file.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/document_commands.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/dialogs/common/wait_box.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

// SPRACH_IMPORT declares its fields under the names of SPRACH_EXPORT; only the run button differs.
using namespace dialog_ids::sprach_export;
using dialog_ids::sprach_import::kLanguageRunImport;
using platform::ui::Dialog;
using platform::ui::Notification;

enum class Direction { Export, Import };

struct DialogKind {
    const char* templateName;
    const char* extension;
    int runButton;
};

DialogKind kindOf(Direction direction) {
    return direction == Direction::Export ? DialogKind{"SPRACH_EXPORT", ".dlp", kLanguageRunExport}
                                          : DialogKind{"SPRACH_IMPORT", ".dgw", kLanguageRunImport};
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && lower(entry.path().extension().string()) == extension)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Shows each result: all done, or the files that failed.
void report(const LanguageRunResult& result, const char* success, const char* failure) {
    if (result.failed.empty()) {
        askUser(success, kModelCaption, common::MessageButtons::Ok);
        return;
    }
    std::string text = failure;
    for (const std::string& name : result.failed)
        text += "\n" + name;
    common::showMessage(text, std::string(kModelCaption), common::MessageIcon::Warning);
}

// `OnFormularSchliessen` without the form's end commands: the form emptied and nothing left to save.
void closeForm(HostProgram& program) {
    program.document.FormularSchliessen();
    program.document.WerteGeaendert = 0;
}

template <typename Run>
LanguageRunResult runList(HostProgram& program, const platform::ui::Window* owner,
                          const std::vector<std::filesystem::path>& files, Run run) {
    LanguageRunResult result;
    // One wait box for the run, showing the file at work.
    const std::shared_ptr<void> wait = showWaitBox(owner, files.empty() ? "" : files.front().filename().string());
    for (const std::filesystem::path& file : files) {
        setWaitBoxText(wait, file.filename().string());
        closeForm(program);
        if (run(file))
            ++result.done;
        else
            result.failed.push_back(file.filename().string());
    }
    closeForm(program);
    return result;
}

class LanguageListProcedure final : public platform::ui::DialogProcedure {
public:
    LanguageListProcedure(HostProgram& program, Direction direction, std::filesystem::path folder,
                          std::filesystem::path formDirectory)
        : program_(program), direction_(direction), folder_(std::move(folder)),
          formDirectory_(std::move(formDirectory)) {}

    void init(Dialog& dialog) override {
        dialog.setText(kLanguageFolder, folder_.string()).logIfFailed();
        for (const std::string& name : filesIn(folder_, kindOf(direction_).extension))
            (void)dialog.addString(kLanguageFiles, name);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        } else if (id == platform::ui::IDOK) {
            addSelected(dialog);
        } else if (id == kLanguageRemove) {
            auto selected = dialog.currentSelection(kLanguageList);
            if (selected.ok() && *selected >= 0)
                dialog.deleteString(kLanguageList, *selected).logIfFailed();
        } else if (id == kindOf(direction_).runButton) {
            runCollected(dialog);
        }
    }

private:
    // The file dialog's OK does not close it: every chosen file joins the list unless it is there already.
    void addSelected(Dialog& dialog) {
        auto selected = dialog.selectedItems(kLanguageFiles);
        if (!selected.ok())
            return;
        for (int index : *selected) {
            auto name = dialog.itemText(kLanguageFiles, index);
            if (!name.ok())
                continue;
            if (!listed(dialog, *name))
                (void)dialog.addString(kLanguageList, *name);
        }
    }

    static bool listed(Dialog& dialog, const std::string& name) {
        auto count = dialog.count(kLanguageList);
        for (int i = 0; count.ok() && i < *count; ++i) {
            auto text = dialog.itemText(kLanguageList, i);
            if (text.ok() && *text == name)
                return true;
        }
        return false;
    }

    void runCollected(Dialog& dialog) {
        std::vector<std::filesystem::path> files;
        auto count = dialog.count(kLanguageList);
        for (int i = 0; count.ok() && i < *count; ++i)
            if (auto text = dialog.itemText(kLanguageList, i); text.ok())
                files.push_back(folder_ / *text);
        if (files.empty()) {
            askUser("Kein Datei zum exportieren", kModelCaption, common::MessageButtons::Ok);
            return;
        }
        if (direction_ == Direction::Export)
            exportLanguageFiles(program_, &dialog, files);
        else
            importLanguageFiles(program_, &dialog, files, formDirectory_);
    }

    HostProgram& program_;
    Direction direction_;
    std::filesystem::path folder_;
    std::filesystem::path formDirectory_;
};

int runLanguageDialog(HostProgram& program, const platform::ui::Window* owner, Direction direction) {
    if (program.document.AktuellesFormular != 0) {
        // The open form is closed first: unsaved changes are offered for saving (Cancel stops), an unchanged
        // form is closed only when the user agrees.
        const HostDocument& document = program.document;
        if (document.WerteGeaendert && !document.FormularDateiName.empty()) {
            if (!askToSaveChanges(program, owner, SaveQuestion::YesNoCancel))
                return 0;
        } else if (askUser("Das Formular wird geschlossen", kModelCaption, common::MessageButtons::YesNo) !=
                   common::MessageAnswer::Yes) {
            return 0;
        }
        closeForm(program);
    }
    const std::filesystem::path formDirectory = formDirectoryPath(program);
    const std::filesystem::path folder =
        direction == Direction::Export ? formDirectory : formDirectory / kFormTextFolder;
    LanguageListProcedure procedure(program, direction, folder, formDirectory);
    Dialog dialog(kindOf(direction).templateName, &procedure);
    const auto result = dialog.runModal(owner);
    closeForm(program);
    if (!result.ok()) {
        ShowError(result.error());
        return 0;
    }
    return 1;
}

} // namespace

LanguageRunResult exportLanguageFiles(HostProgram& program, const platform::ui::Window* owner,
                                      const std::vector<std::filesystem::path>& forms) {
    const LanguageRunResult result = runList(program, owner, forms, [](const std::filesystem::path& form) {
        return FormularTextExport(form, formTextPathFor(form)) == 1;
    });
    report(result, "Export erfolgreich beendet", "Export nicht erfolgreich f\xFCr:");
    return result;
}

LanguageRunResult importLanguageFiles(HostProgram& program, const platform::ui::Window* owner,
                                      const std::vector<std::filesystem::path>& files,
                                      const std::filesystem::path& formDirectory) {
    const LanguageRunResult result = runList(program, owner, files, [&](const std::filesystem::path& file) {
        return FormularTextImport(file, formDirectory) == 1;
    });
    report(result, "Import erfolgreich beendet", "Import nicht erfolgreich f\xFCr:");
    return result;
}

// The form's language files are the master's.
int languageExportCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!masterMode(program.session))
        return 0;
    return runLanguageDialog(program, owner, Direction::Export);
}

int languageImportCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!masterMode(program.session))
        return 0;
    return runLanguageDialog(program, owner, Direction::Import);
}

} // namespace host
