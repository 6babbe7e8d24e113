// Splitting help texts into text and help file.
#include "host/model/help_text_split.h"

namespace host {

void HilfTextTrennen(std::string_view hilfText, std::string& text, std::string& datei) {
    datei.clear();
    const std::size_t mark = hilfText.find("#[");
    if (mark == std::string_view::npos) {
        text = std::string(hilfText);
        return;
    }
    text = std::string(hilfText.substr(0, mark));
    std::string_view file = hilfText.substr(mark + 2);
    // Only a closing bracket goes: a file name whose bracket is missing keeps its last character.
    if (!file.empty() && file.back() == ']')
        file.remove_suffix(1);
    datei = std::string(file);
}

} // namespace host
