// The machine-type lists: driving and driven machines with their class numbers, one pair of text files per
// language in FORMULAR.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs::plain {

// One entry of a list: the name the user sees and the class number the form receives.
struct MachineEntry {
    std::string name;
    int code = 0;
};

enum class MachineListKind {
    Driving, // class numbers read as decimals, integer part kept
    Driven,  // class numbers read as integers
};

// Reads a list file (Maschinenliste): three header lines, then one entry a line, "name class". The name ends at
// the first blank (or an earlier tab); the class follows after more white space. A line without a blank gives no
// entry; a line is read in pieces of at most 199 bytes. A file that cannot be read gives an empty list.
std::vector<MachineEntry> readMachineList(const std::filesystem::path& file, MachineListKind kind);
std::vector<MachineEntry> parseMachineList(std::string_view text, MachineListKind kind);

// The two files of a language code of the plain programs (0 and 40 German, 36 French, 109 Spanish, 112 Swedish,
// any other English), relative to the working directory.
struct MachineListFiles {
    std::filesystem::path driving;
    std::filesystem::path driven;
};
MachineListFiles machineListFiles(int languageCode);

// The placeholder entry that stands for no machine chosen.
inline constexpr std::string_view kNoMachine = "********";

} // namespace dialogs::plain
