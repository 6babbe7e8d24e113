// The template file of the host's outside-call dialogs.
#include "host/shell/dialogs/calls/outside_call_dialogs.h"

#include "common/message_sink.h"
#include "host/model/user_messages.h"

namespace host {

const platform::ui::ProgramDialogs& outsideCallDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_outside_calls.dlg"};
    return dialogs;
}

platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory) {
    static bool registered = false;
    if (registered)
        return {};
    if (platform::Status loaded = platform::ui::loadProgramTemplates(outsideCallDialogs(), directory); !loaded)
        return loaded;
    registered = true;
    return {};
}

void addListItem(platform::ui::Dialog& dialog, int list, const std::string& text) {
    if (auto added = dialog.addString(list, text); !added)
        platform::Status(platform::Error{added.error()}).logIfFailed();
}

int runOutsideCallDialog(const char* name, platform::ui::DialogProcedure& procedure,
                         const platform::ui::Window* owner) {
    if (const platform::Status loaded = registerOutsideCallDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    platform::ui::Dialog dialog(name, &procedure);
    auto result = dialog.runModal(owner);
    return result ? *result : 0;
}

} // namespace host
