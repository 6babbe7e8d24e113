// How the engines show message boxes: through a sink that the program installs at start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engines {

enum class MessageIcon { None, Error };

// A caption of std::nullopt is the system's default caption; an empty text is an empty caption.
using Caption = std::optional<std::string>;

// What the engine logic needs of the user interface: a message box with an OK button.
// The program installs one that shows real boxes; tests install one that records them.
class EngineMessages {
public:
    virtual ~EngineMessages() = default;
    // Texts are Windows-1252 bytes.
    virtual void show(std::string_view text, const Caption& caption, MessageIcon icon) = 0;
};

// The sink in use; by default one that writes to standard error.
EngineMessages& engineMessages();

// Installs a sink (the caller keeps it alive); nullptr restores the default. Returns the previous one.
EngineMessages* installEngineMessages(EngineMessages* sink);

inline void showMessage(std::string_view text, const Caption& caption = std::nullopt,
                        MessageIcon icon = MessageIcon::None) {
    engineMessages().show(text, caption, icon);
}

} // namespace engines
