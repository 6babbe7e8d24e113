// Small text helpers of the engines.
#pragma once

#include <string>

namespace engines {

// Removes the trailing blanks of the text, in place.
void TrimTrailingBlanks(std::string& text);

} // namespace engines
