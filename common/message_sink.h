// How every program's logic shows message boxes: through a sink installed at start-up.
#pragma once

#include "common/installable.h"

#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A caption of std::nullopt is the default caption (the system's for a message box, the program's for its
// error box); an empty text is an empty caption.
using Caption = std::optional<std::string>;

// What program logic needs of the user interface. The launcher installs one that shows real boxes, a program
// with its own error box installs its own, tests install the recording sink of common/testing.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    // A message box with the buttons and icon; returns the button pressed. Texts are Windows-1252 bytes.
    virtual MessageAnswer ask(std::string_view text, const Caption& caption, MessageButtons buttons,
                              MessageIcon icon) = 0;

    // The program's error box; a program without one shows a message box with OK and the error icon.
    virtual void showError(std::string_view text, const Caption& caption) {
        ask(text, caption, MessageButtons::Ok, MessageIcon::Error);
    }
};

// Until one is installed: a sink that writes to standard error and answers OK, or Yes where there is no OK.
template <>
MessageSink& defaultImplementation<MessageSink>();

inline MessageSink& messageSink() { return installed<MessageSink>(); }

// A message box with an OK button.
inline void showMessage(std::string_view text, const Caption& caption = std::nullopt,
                        MessageIcon icon = MessageIcon::None) {
    messageSink().ask(text, caption, MessageButtons::Ok, icon);
}

} // namespace common
