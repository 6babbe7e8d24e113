// The template file of the host's outside-call dialogs.
#include "host/shell/dialogs/calls/outside_call_dialogs.h"

#include "common/message_sink.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/dll_file_dialog.h"
#include "host/shell/dialogs/common/dialog_utilities.h"

namespace host {

// A function-local static, so the template file object is built on the first call and shared by
// every later one.
const platform::ui::ProgramDialogs& outsideCallDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"host_outside_calls.dlg"};
    return dialogs;
}

platform::Status registerOutsideCallDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(outsideCallDialogs(), directory);
}

// A failed add is only logged; the dialog carries on without the item.
void addListItem(platform::ui::Dialog& dialog, int list, const std::string& text) {
    if (auto added = dialog.addString(list, text); !added)
        platform::Status(platform::Error{added.error()}).logIfFailed();
}

int runOutsideCallDialog(const char* name, platform::ui::DialogProcedure& procedure,
                         const platform::ui::Window* owner) {
    // Each run registers the templates from the program directory first, and that status is passed
    // to runProgramDialog along with the template name.
    return runProgramDialog(registerOutsideCallDialogs(), name, procedure, owner);
}

} // namespace host
