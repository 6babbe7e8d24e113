// Small text helpers of the engines.
#include "engines/common/shell/text_utils.h"

#include <cstring>

namespace engines {

void TrimTrailingBlanks(char* text) {
    if (!text)
        return;
    size_t length = ::strnlen(text, 84);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    if (length < 84)
        text[length] = '\0';
}

void TrimTrailingBlanks(std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
}

} // namespace engines
