// How the form model shows messages: through a sink that the program installs at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

// What the model needs of the user interface. The host's shell installs the real one (the error box
// D_FEHLER and message boxes); tests install one that records what was shown.
class UserMessages {
public:
    enum class Answer { Ok, Cancel, Yes, No };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

    virtual ~UserMessages() = default;

    // The program's error box (ShowError): a Windows-1252 text, the caption "ZERVOLAN".
    virtual void showError(std::string_view text) = 0;

    // The error box with a caller's caption (a routine that names itself); by default as showError.
    virtual void showErrorWithCaption(std::string_view text, std::string_view caption) { showError(text); }

    // A message box with a caption and buttons; returns the button pressed.
    virtual Answer ask(std::string_view text, std::string_view caption, Buttons buttons) = 0;
};

// The sink in use; by default one that writes to standard error and answers Ok / Yes.
UserMessages& userMessages();

// Installs a sink (the caller keeps it alive); nullptr restores the default. Returns the previous one.
UserMessages* installUserMessages(UserMessages* sink);

// The text `id` of the program's string table in the current language, or `fallback` when the table lacks it.
std::string programText(int id, std::string_view fallback);

// ShowError as the model calls it.
inline void ShowError(std::string_view text) { userMessages().showError(text); }
inline void ShowError(std::string_view text, std::string_view caption) {
    userMessages().showErrorWithCaption(text, caption);
}

} // namespace host
