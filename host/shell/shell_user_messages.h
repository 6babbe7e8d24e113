// The user-message sink that the host program installs for the form model: the error box and message boxes.
#pragma once

#include "host/model/user_messages.h"

namespace host {

class ShellUserMessages final : public UserMessages {
public:
    void showError(std::string_view text) override;
    void showErrorWithCaption(std::string_view text, std::string_view caption) override;
    Answer ask(std::string_view text, std::string_view caption, Buttons buttons) override;
};

} // namespace host
