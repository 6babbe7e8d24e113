// The language export and import dialogs and their runs over the collected lists.
#include "host/shell/commands/language_file_dialogs.h"

#include "host/shell/program/command_rules.h"
#include "dialog_ids/SPRACH_EXPORT.h"
#include "dialog_ids/SPRACH_IMPORT.h"
#include "host/model/form_text_file.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/document_commands.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/directory_lists.h"
#include "host/shell/dialogs/common/wait_box.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// The names in a file dialog's name field: several in double quotes ("a.dlp" "b.dlp"), else the whole text as one.
std::vector<std::string> typedNames(const std::string& text) {
    std::vector<std::string> names;
    if (text.find('"') == std::string::npos) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos)
            names.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
        return names;
    }
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        if (close > open + 1)
            names.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return names;
}

bool hasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// A file dialog of the program's own: the folder shown with its subfolders and its files of the pattern, a name
// field that takes typed names, patterns and folders, and the list of files collected for the run.
class LanguageListProcedure final : public platform::ui::DialogProcedure {
public:
    LanguageListProcedure(HostProgram& program, Direction direction, std::filesystem::path folder,
                          std::filesystem::path formDirectory)
        : program_(program), direction_(direction), folder_(std::move(folder)),
          formDirectory_(std::move(formDirectory)), pattern_(std::string("*") + kindOf(direction).extension) {}

    void init(Dialog& dialog) override {
        dialog.setTextLimit(kLanguageName, kNameLimit).logIfFailed();
        dialog.setText(kLanguageName, pattern_).logIfFailed();
        if (!lists_.change(folder_.string()))
            lists_.setDirectory(folder_.string());
        lists_.fill(dialog, pattern_);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (id == kLanguageFiles && code == Notification::SelChange) {
            showChosenNames(dialog);
        } else if (id == kLanguageFiles && code == Notification::DoubleClicked) {
            showChosenNames(dialog);
            takeNames(dialog);
        } else if (id == kLanguageFolders && code == Notification::DoubleClicked) {
            const std::string folder = selectedItemText(dialog, kLanguageFolders);
            if (lists_.enter(folder))
                lists_.fill(dialog, pattern_);
        }
        if (code != Notification::Clicked)
            return;
        if (id == platform::ui::IDCANCEL) {
            dialog.end(0);
        } else if (id == platform::ui::IDOK) {
            takeNames(dialog);
        } else if (id == kLanguageRemove) {
            auto selected = dialog.currentSelection(kLanguageList);
            if (selected.ok() && *selected >= 0)
                dialog.deleteString(kLanguageList, *selected).logIfFailed();
        } else if (id == kindOf(direction_).runButton) {
            runCollected(dialog);
        }
    }

private:
    static constexpr int kNameLimit = 1000;

    // The files chosen in the list go into the name field, several of them quoted.
    void showChosenNames(Dialog& dialog) {
        auto selected = dialog.selectedItems(kLanguageFiles);
        if (!selected.ok() || selected->empty())
            return;
        std::string text;
        for (int index : *selected) {
            auto name = dialog.itemText(kLanguageFiles, index);
            if (!name.ok())
                continue;
            text += selected->size() == 1 ? *name : (text.empty() ? "" : " ") + ("\"" + *name + "\"");
        }
        dialog.setText(kLanguageName, text).logIfFailed();
    }

    // The file dialog's OK does not close it. A pattern lists its files, a folder is entered; otherwise every named
    // file joins the list unless it is there already, and a name that is no file is refused before any is added.
    void takeNames(Dialog& dialog) {
        const std::vector<std::string> names = typedNames(controlText(dialog, kLanguageName));
        if (names.empty())
            return;
        if (names.size() == 1 && hasWildcard(names.front())) {
            pattern_ = names.front();
            lists_.fill(dialog, pattern_);
            return;
        }
        std::vector<std::filesystem::path> files;
        for (const std::string& name : names) {
            const auto found = platform::resolveExisting(name, lists_.directory());
            std::error_code error;
            if (found && names.size() == 1 && std::filesystem::is_directory(*found, error)) {
                if (lists_.change(found->string()))
                    lists_.fill(dialog, pattern_);
                dialog.setText(kLanguageName, pattern_).logIfFailed();
                return;
            }
            if (!found || !std::filesystem::is_regular_file(*found, error)) {
                ShowError(platform::formatC(programText(268, "File %s is not available!").c_str(), name.c_str()));
                dialog.setFocus(kLanguageName).logIfFailed();
                return;
            }
            files.push_back(found->lexically_normal());
        }
        for (const std::filesystem::path& file : files)
            if (!listed(dialog, file.string()))
                (void)dialog.addString(kLanguageList, file.string());
    }

    // Exactly that text: two files whose names differ in case are two files here.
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
                files.push_back(*text);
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
    std::string pattern_;
    DirectoryFileLists lists_{kLanguageFolder, kLanguageFiles, kLanguageFolders};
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
