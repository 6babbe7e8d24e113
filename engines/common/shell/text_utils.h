// Small text helpers of the engines.
#pragma once

#include <string>

namespace engines {

// Removes the trailing blanks of a zero-terminated text of at most 83 characters, in place.
void TrimTrailingBlanks(char* text);
void TrimTrailingBlanks(std::string& text);

} // namespace engines
