// The template file of the main window's own dialogs.
#include "host/shell/dialogs/form/window_dialogs.h"

#include "host/shell/dialogs/common/dialog_utilities.h"

#include <vector>

namespace host {

const platform::ui::ProgramDialogs& windowDialogs() {
    static const platform::ui::ProgramDialogs dialogs = [] {
        using namespace email_seiten_control;
        std::vector<int> pageIds = {kAlle, kSeiten, platform::ui::IDOK, platform::ui::IDCANCEL};
        for (int k = 0; k < kBoxen; ++k)
            pageIds.push_back(kErsteSeite + k);
        return platform::ui::ProgramDialogs{
            "host_window.dlg",
            {},
            {{"RASTER_DIALOG", {raster_control::kAbstand, platform::ui::IDOK, platform::ui::IDCANCEL}},
             {"EMAIL_SEITEN_DIALOG", pageIds}}};
    }();
    return dialogs;
}

platform::Status registerWindowDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(windowDialogs(), directory);
}

} // namespace host
