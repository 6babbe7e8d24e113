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

// The caption of a box given none: the system's word for "Error" in `language` (a code of
// platform::language: "Fehler", "Error", "Erreur", "Error", "Fel"; English for any other language).
std::string defaultMessageCaption(int language);

// Shows a modal message box over `owner` (none: over no window) in the dialogs' font. Text and caption are
// Windows-1252; a caption of std::nullopt shows defaultMessageCaption() of the program's language
// (platform::programStrings()), an empty one an empty title. While a topmost window of the program is shown (a
// dialog centred on the desktop), the box stays on top as well, so that it is not hidden behind that window.
// Returns IDOK, IDCANCEL, IDYES or IDNO. Escape answers IDCANCEL where there is a Cancel button and IDOK in an OK
// box; in a Yes/No box it does nothing. Closing the box answers IDCANCEL where there is a Cancel button, else IDOK
// for Ok and IDNO for Yes/No.
int messageBox(const Window* owner, std::string_view text, std::optional<std::string_view> caption,
               MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// The system's default beep (seen by the scripted driver).
void beep();

} // namespace platform::ui
