// The template file of the main window's own dialogs.
#include "host/shell/dialogs/form/window_dialogs.h"

#include "host/shell/dialogs/common/dialog_utilities.h"

namespace host {

const platform::ui::ProgramDialogs& windowDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_window.dlg"};
    return dialogs;
}

platform::Status registerWindowDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(windowDialogs(), directory);
}

} // namespace host
