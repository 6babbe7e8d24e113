// Splitting a Windows-style command text into an argument vector.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command text with the Windows command-line rules. The program name ends at the first blank or
// tab outside quotes; its quotes group and are dropped, backslashes are plain characters. The arguments
// after it are separated by blanks and tabs outside quotes; 2n backslashes before a quote give n
// backslashes and the quote opens or closes a quoted part, 2n+1 give n backslashes and a literal quote,
// two quotes inside a quoted part give one literal quote, other backslashes stay as they are.
// An empty or blank text gives no arguments.
std::vector<std::string> splitCommandLine(std::string_view commandText);

// An argument written so that splitCommandLine gives it back whole: in quotes, with its quotes and the
// backslashes before them escaped.
std::string quoteArgument(std::string_view argument);

} // namespace platform
