// The form model's message boxes and program texts.
#include "host/model/user_messages.h"

#include "platform/base/string_table.h"

namespace host {

common::MessageAnswer askUser(std::string_view text, std::string_view caption, common::MessageButtons buttons) {
    const common::MessageIcon icon =
        buttons == common::MessageButtons::Ok ? common::MessageIcon::Information : common::MessageIcon::Question;
    // The sink takes the caption as a std::string, together with the icon picked above.
    return common::messageSink().ask(text, std::string(caption), buttons, icon);
}

std::string programText(int id, std::string_view fallback) {
    std::string text = platform::programStrings().text(id);
    // An entry that exists but is empty is treated like a missing one and also gives the fallback.
    return text.empty() ? std::string(fallback) : text;
}

} // namespace host
