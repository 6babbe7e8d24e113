// Message boxes through the layer, so that the scripted driver can see and answer them.
#pragma once

#include "platform/ui/dialog_template.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class Window;

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// The caption shown when a box is given none (std::nullopt), as the system's default.
inline constexpr const char* kDefaultMessageCaption = "Error";

// Shows a modal message box over `owner` (none: over no window). Text and caption are Windows-1252; a caption
// of std::nullopt shows kDefaultMessageCaption, an empty one an empty title. Returns IDOK, IDCANCEL, IDYES or
// IDNO; closing the box answers IDCANCEL where there is a Cancel button, else IDOK for Ok and IDNO for Yes/No.
int messageBox(const Window* owner, std::string_view text, std::optional<std::string_view> caption,
               MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// The system's default beep (seen by the scripted driver).
void beep();

} // namespace platform::ui
