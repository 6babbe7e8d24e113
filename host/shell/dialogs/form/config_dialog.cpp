// The program's parameters dialog.
#include "host/shell/dialogs/form/config_dialog.h"

#include "dialog_ids/D_CONFIG.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/base/numbers.h"
#include "platform/base/program_dir.h"

#include <filesystem>

namespace host {
namespace {

using namespace dialog_ids::d_config;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// `kFolderLimit` is both the edit limit of every folder field and the cut applied when the text is
// stored. `kEditorLimit` is only an edit limit.
constexpr int kFolderLimit = 255;
constexpr int kEditorLimit = 80;
// Stored as `EditorProgramm` whenever the external editor box is off, replacing any name typed in
// the editor field.
constexpr const char* kInternalEditor = "v_izur.exe";

// These tables let `init` and `takeOver` walk the same entries, so a row added here is both shown
// and stored. The member pointer selects the `Parameter` field.
struct CheckedSetting {
    int id;
    int Parameter::*value;
};
constexpr CheckedSetting kCheckedSettings[] = {
    {kConfigAutoCalculate, &Parameter::AutoBerechnung}, {kConfigExternalEditor, &Parameter::ExternerEditor},
    {kConfigDisplayButton, &Parameter::EingabeKnopf},   {kConfigAutomaticJump, &Parameter::AutoSprung},
    {kConfigSameName, &Parameter::GleicherNameSpeichern},
};

// Folders with `trimmed` lose a trailing separator when stored. The two HTML folders are stored as
// typed.
struct FolderSetting {
    int id;
    std::string Parameter::*value;
    bool trimmed; // stored without a trailing separator
};
constexpr FolderSetting kFolderSettings[] = {
    {kConfigFormFolder, &Parameter::FormularOrdner, true},  {kConfigBitmapFolder, &Parameter::BildOrdner, true},
    {kConfigHtmlFolder, &Parameter::HtmlOrdner, false},     {kConfigHtmlPictureFolder, &Parameter::HtmlBildOrdner, false},
    {kConfigDllFolder, &Parameter::DllOrdner, true},
};

// A failed query counts as unchecked.
bool checked(const Dialog& dialog, int id) {
    auto state = dialog.isChecked(id);
    return state.ok() && *state;
}

class ConfigProcedure final : public platform::ui::DialogProcedure {
public:
    explicit ConfigProcedure(ConfigAccess access) : access_(access) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const Parameter& settings = parameter();
        // The program folder is only shown. It is not in `kFolderSettings`, so `takeOver` never
        // stores it back.
        dialog.setText(kConfigProgramFolder, settings.ProgrammVerzeichnis).logIfFailed();
        for (const FolderSetting& folder : kFolderSettings) {
            dialog.setTextLimit(folder.id, kFolderLimit).logIfFailed();
            dialog.setText(folder.id, settings.*folder.value).logIfFailed();
        }
        dialog.setTextLimit(kConfigEditor, kEditorLimit).logIfFailed();
        dialog.setText(kConfigEditor, settings.EditorProgramm).logIfFailed();
        for (const CheckedSetting& box : kCheckedSettings)
            dialog.setCheck(box.id, settings.*box.value != 0).logIfFailed();
        // The editor field follows the external editor box here and again on each click of that
        // box.
        dialog.enable(kConfigEditor, settings.ExternerEditor != 0).logIfFailed();
        // User access disables the same-name box. `takeOver` also skips storing it, so that
        // setting stays as it was.
        dialog.enable(kConfigSameName, access_ == ConfigAccess::Master).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == kConfigExternalEditor)
            dialog.enable(kConfigEditor, checked(dialog, kConfigExternalEditor)).logIfFailed();
        else if (id == IDOK)
            takeOver(dialog, false);
        else if (id == kConfigSave)
            takeOver(dialog, true);
        else if (id == IDCANCEL)
            dialog.end(0);
    }

private:
    // The first of the program, form and picture folders that does not exist; 0 when all do.
    static int missingFolder(const Dialog& dialog) {
        // Each path is resolved against the program directory, and an empty result counts as
        // missing. The HTML and DLL folders are not checked.
        for (int id : {kConfigProgramFolder, kConfigFormFolder, kConfigBitmapFolder})
            if (resolveDirectory(controlText(dialog, id), platform::programDirectory()).empty())
                return id;
        return 0;
    }

    void takeOver(Dialog& dialog, bool save) {
        // Every check runs before anything is written to `parameter()`, so a refused OK or Save
        // leaves the settings untouched.
        if (const int missing = missingFolder(dialog)) {
            ShowError(platform::formatC(programText(160, "Invalid directory: %s").c_str(),
                                        controlText(dialog, missing).c_str()));
            if (missing != kConfigProgramFolder) // the program folder is shown only
                dialog.setFocus(missing).logIfFailed();
            return;
        }
        const bool external = checked(dialog, kConfigExternalEditor);
        std::string editor = kInternalEditor;
        if (external) {
            editor = controlText(dialog, kConfigEditor);
            if (editor.empty()) {
                ShowError(programText(219, "Input is not complete!"));
                dialog.setFocus(kConfigEditor).logIfFailed();
                return;
            }
        }
        Parameter& settings = parameter();
        for (const FolderSetting& folder : kFolderSettings) {
            // The text is cut to 255 characters again when stored, even though the field already
            // limits input.
            std::string text = controlText(dialog, folder.id).substr(0, kFolderLimit);
            settings.*folder.value = folder.trimmed ? withoutTrailingSeparator(text) : text;
        }
        for (const CheckedSetting& box : kCheckedSettings)
            if (box.id != kConfigSameName || access_ == ConfigAccess::Master)
                settings.*box.value = checked(dialog, box.id) ? 1 : 0;
        settings.EditorProgramm = editor;
        // The values are already taken for this run before the file is written. Only a successful
        // write sets `Hilfedatei` from `ProgrammVerzeichnis`. A failed write reports the folder,
        // the settings file name and the error.
        if (save) {
            if (ParameterSchreiben())
                settings.Hilfedatei = (std::filesystem::path(settings.ProgrammVerzeichnis) / "RURUVER.HLP").string();
            else
                ShowError(platform::formatC(programText(288, "%s\\%s : %s").c_str(),
                                            settings.ProgrammVerzeichnis.c_str(), kParameterDateiName,
                                            programText(203, "File cannot be written!").c_str()));
        }
        // Both OK and Save end with 1, even when writing the file failed.
        dialog.end(1);
    }

    ConfigAccess access_;
};

} // namespace

int runConfigDialog(const platform::ui::Window* owner, ConfigAccess access) {
    ConfigProcedure procedure(access);
    return runProgramDialog(registerFormDialogs(), "D_CONFIG", procedure, owner);
}

} // namespace host
