// Small text helpers of the engines.
#include "engines/common/shell/text_utils.h"

namespace engines {

void TrimTrailingBlanks(std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
}

} // namespace engines
