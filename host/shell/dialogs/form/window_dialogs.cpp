// The template file of the main window's own dialogs.
#include "host/shell/dialogs/form/window_dialogs.h"

namespace host {

const platform::ui::ProgramDialogs& windowDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_window.dlg"};
    return dialogs;
}

platform::Status registerWindowDialogs(const std::filesystem::path& directory) {
    static bool registered = false;
    if (registered)
        return {};
    if (platform::Status loaded = platform::ui::loadProgramTemplates(windowDialogs(), directory); !loaded)
        return loaded;
    registered = true;
    return {};
}

} // namespace host
