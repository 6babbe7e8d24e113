// The host's message sink: ShowError's box, the layer's message boxes for the rest.
#include "host/shell/dialogs/common/shell_user_messages.h"

#include "host/shell/dialogs/common/error_box.h"

#include <string>

namespace host {

void ShellUserMessages::showError(std::string_view text, const common::Caption& caption) {
    host::ShowError(nullptr, std::string(text).c_str(), caption ? caption->c_str() : nullptr);
}

} // namespace host
