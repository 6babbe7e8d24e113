// The form's application menu file (*.MEN): its entries, reading and writing it, and the plain program start.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr const char* kUserMenuHeader = "KALDOR-Anwendungsmen\xfc 6.0";
inline constexpr const char* kDefaultMenuBitmap = "u_menu.bmp";
inline constexpr std::size_t kMaxUserMenuEntries = 20;
inline constexpr std::size_t kMaxMenuCommand = 100;
inline constexpr std::size_t kMaxMenuBitmap = 30;
inline constexpr std::size_t kMaxMenuHelp = 40;
inline constexpr std::size_t kMaxMenuLine = 254;

// How an entry runs.
enum UserMenuKind : int {
    kMenuProgram = 0,            // started plainly, not waited for
    kMenuCalculationProgram = 1, // started through the exchange, then the form is recalculated
    kMenuInternalCommand = 2,    // the command is a number: a printer configuration or a language
};

struct UserMenuEntry {
    int kind = kMenuProgram;
    std::string command; // at most kMaxMenuCommand bytes
    std::string bitmap;  // at most kMaxMenuBitmap
    std::string help;    // at most kMaxMenuHelp

    bool operator==(const UserMenuEntry&) const = default;
};

// The menu file of a form file: in `directory`, the form file's name with its last three characters
// replaced by "MEN".
std::filesystem::path userMenuPath(const std::filesystem::path& directory, std::string_view formFileName);

// The text without its leading blanks and tabs.
std::string withoutLeadingBlanks(const std::string& text);

// One entry line ("\"cmd\" bitmap \"help\" kind"), its fields cut to their widths; false for a line without
// both quote pairs.
bool parseUserMenuLine(std::string_view line, UserMenuEntry& entry);

// `ReadUserMenu`: the entries of the form's menu file in file order, at most kMaxUserMenuEntries (the header
// line is skipped, empty lines and lines without both quote pairs too; lines longer than kMaxMenuLine are
// cut). Returns 1 when the file was opened and had its header line, else 0 with no entries.
int ReadUserMenu(const std::filesystem::path& directory, std::string_view formFileName,
                 std::vector<UserMenuEntry>& entries);

// Writes the menu file anew: the header, then one line per entry with a command (leading blanks removed;
// an empty bitmap becomes kDefaultMenuBitmap). Fails with the reason, leaving the old file.
bool writeUserMenu(const std::filesystem::path& path, const std::vector<UserMenuEntry>& entries,
                   std::string* reason = nullptr);

// `StartProgram`: starts the command line without a shell and without the exchange, not waiting for it. The
// working directory is the program part's directory when it has one and it exists, else the program
// directory. Returns 1 when the program started, else 0 after message 61450.
int StartProgram(std::string_view commandLine);

} // namespace host
