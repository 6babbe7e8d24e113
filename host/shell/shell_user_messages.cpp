// The host's user-message sink: ShowError's box and the layer's message boxes.
#include "host/shell/shell_user_messages.h"

#include "host/shell/error_box.h"
#include "platform/ui/message_box.h"

#include <string>

namespace host {

// std::string(text) gives ShowError a null-terminated copy, since a string_view need not end in
// one; the temporary lives to the end of the statement, so the pointer stays valid for the whole
// call. A null caption is passed here.
void ShellUserMessages::showError(std::string_view text) {
    host::ShowError(nullptr, std::string(text).c_str(), nullptr);
}

void ShellUserMessages::showErrorWithCaption(std::string_view text, std::string_view caption) {
    host::ShowError(nullptr, std::string(text).c_str(), std::string(caption).c_str());
}

UserMessages::Answer ShellUserMessages::ask(std::string_view text, std::string_view caption, Buttons buttons) {
    using platform::ui::MessageButtons;
    // Ok is the starting value, so a Buttons value that no case matches still shows a single OK
    // button.
    MessageButtons shown = MessageButtons::Ok;
    switch (buttons) {
    case Buttons::Ok: shown = MessageButtons::Ok; break;
    case Buttons::OkCancel: shown = MessageButtons::OkCancel; break;
    case Buttons::YesNo: shown = MessageButtons::YesNo; break;
    case Buttons::YesNoCancel: shown = MessageButtons::YesNoCancel; break;
    }
    // Only the plain OK box carries the information icon; every box that asks a choice carries the
    // question icon.
    const platform::ui::MessageIcon icon = buttons == Buttons::Ok ? platform::ui::MessageIcon::Information
                                                    : platform::ui::MessageIcon::Question;
    switch (platform::ui::messageBox(nullptr, text, caption, shown, icon)) {
    case platform::ui::IDYES: return Answer::Yes;
    case platform::ui::IDNO: return Answer::No;
    case platform::ui::IDCANCEL: return Answer::Cancel;
    // Any other result, IDOK included, is answered as Ok.
    default: return Answer::Ok;
    }
}

} // namespace host
