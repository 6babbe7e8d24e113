// Help texts of variables: the text a user sees and the help file the master may name after it.
#pragma once

#include <string>
#include <string_view>

namespace host {

// `HilfTextTrennen`: a help text reads like the text, then "#[", the help file name and "]". `text` takes the
// part before the first "#[" (the whole help text when it has none), `datei` the part after it without the
// closing "]" (empty when nothing follows). Both are overwritten.
void HilfTextTrennen(std::string_view hilfText, std::string& text, std::string& datei);

} // namespace host
