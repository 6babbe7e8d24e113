// The template file of the host's outside-call dialogs.
#include "host/shell/dialogs/calls/outside_call_dialogs.h"

#include "common/message_sink.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/dll_file_dialog.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

#include <vector>

namespace host {

const platform::ui::ProgramDialogs& outsideCallDialogs() {
    static const platform::ui::ProgramDialogs dialogs = [] {
        using namespace user_menu_control;
        using namespace program_call_control;
        std::vector<int> menuIds;
        for (int first : {kCommand, kCommandBrowse, kBitmap, kBitmapBrowse, kHelp, kCalculation})
            for (int k = 0; k < kRows; ++k)
                menuIds.push_back(first + k);
        menuIds.insert(menuIds.end(), {kDeleteAll, platform::ui::IDOK, platform::ui::IDCANCEL});
        std::vector<int> callIds = {kDirectory, kName,  kPrograms, kDirectories, kCancel,        kOk,
                                    kFormat,    kLabel, kIgnoreDirectory, kAutoCall, kLanguageChange};
        for (int id = kFirstEvent; id <= kLastEvent; ++id)
            callIds.push_back(id);
        std::vector<int> dllIds = {dll_file_control::kFolder,    dll_file_control::kFiles,
                                   dll_file_control::kFileName,  dll_file_control::kFunction,
                                   dll_file_control::kParameter, dll_file_control::kCaption,
                                   kAutoCall,                    kLanguageChange,
                                   platform::ui::IDOK,           platform::ui::IDCANCEL};
        for (int id = kFirstEvent; id <= kLastEvent; ++id)
            dllIds.push_back(id);
        return platform::ui::ProgramDialogs{
            "host_outside_calls.dlg",
            {},
            {{"DLG_USER_MENU_EDIT", menuIds},
             {"DLL_AUFRUF", callIds},
             {"AUSLEGUNG_AUFRUF", {kLabel, platform::ui::IDOK, platform::ui::IDCANCEL}},
             {"DLL_ANZEIGEN", {194, 190, 605, 606}},
             {"DLL_DATEI", dllIds},
             {"DLG_VAR_DLL_VERKNUPFEN", {164, 307, 728, 850, 855, 860, platform::ui::IDOK, platform::ui::IDCANCEL}}}};
    }();
    return dialogs;
}

platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(outsideCallDialogs(), directory);
}

void addListItem(platform::ui::Dialog& dialog, int list, const std::string& text) {
    if (auto added = dialog.addString(list, text); !added)
        platform::Status(platform::Error{added.error()}).logIfFailed();
}

int runOutsideCallDialog(const char* name, platform::ui::DialogProcedure& procedure,
                         const platform::ui::Window* owner) {
    return runProgramDialog(outsideCallDialogs(), name, procedure, owner);
}

} // namespace host
