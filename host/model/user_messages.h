// How the form model shows messages: through the suite's message sink, which the host installs at start-up.
#pragma once

#include "common/message_sink.h"

#include <string>
#include <string_view>

namespace host {

// The caption of the model's error box when it names none.
inline constexpr const char* kModelCaption = "ZERVOLAN";

// ShowError as the model calls it: the program's error box captioned "ZERVOLAN" or `caption`.
inline void ShowError(std::string_view text) { common::messageSink().showError(text, std::string(kModelCaption)); }
inline void ShowError(std::string_view text, std::string_view caption) {
    common::messageSink().showError(text, std::string(caption));
}

// A message box of the model: the information icon with OK alone, the question icon otherwise. Returns the
// button pressed.
common::MessageAnswer askUser(std::string_view text, std::string_view caption, common::MessageButtons buttons);

// The text `id` of the program's string table in the current language, or `fallback` when the table lacks it.
std::string programText(int id, std::string_view fallback);

} // namespace host
