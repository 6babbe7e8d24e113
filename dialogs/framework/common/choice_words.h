// The words of the kind-of-input codes (1 minimal, 2 maximal, 3 exact) in the five languages of the
// framework programs, shared by the programs that write them so that a form shows one word whichever wrote it.
#pragma once

#include <optional>
#include <string>

namespace dialogs::framework {

// The word of choice 1 to 3 for a SprachIndex (German for an index out of 0 to 4), Windows-1252; nothing for
// any other choice.
std::optional<std::string> choiceWord(int choice, int sprachIndex);

} // namespace dialogs::framework
