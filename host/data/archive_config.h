// The archive's configuration file `kaldordb.sys` in the program directory: line 1 "510 Kaldor Datenbank-Systen
// Datei", then one line per archive text 1 to 6: the `Kurz` of the linked variable ("-" for none) left-aligned in
// 10 characters, a blank and the text's label in double quotes.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr const char* kDatabaseConfigFile = "kaldordb.sys";

// One text's line: the linked variable's short name (empty for none) and the label.
struct DatabaseConfigLine {
    std::string kurz;
    std::string label;
};
using DatabaseConfig = std::array<DatabaseConfigLine, 6>;

// The lines of the file's text. nullopt when the first line's first number is not 510 (a link reader that
// skips the first line reads the text with `requireVersion` false). A missing line, or a line without quotes,
// leaves its entry empty; "-" reads as no link. Labels are cut to `labelLimit` bytes.
std::optional<DatabaseConfig> parseDatabaseConfig(std::string_view text, bool requireVersion = true,
                                                  std::size_t labelLimit = 39);
// The file's text for the lines ("-" for an empty link; CR LF line ends).
std::string databaseConfigText(const DatabaseConfig& config);

// `ReadDatabaseConfig`: the six labels; nullopt when the file is missing or not version 510.
std::optional<std::array<std::string, 6>> ReadDatabaseConfig(const std::filesystem::path& programDirectory);
// The file's lines for the link reader (first line skipped); nullopt when the file is missing.
std::optional<DatabaseConfig> readDatabaseLinkLines(const std::filesystem::path& programDirectory);
// The file's lines for the configuration dialog: nullopt when it is missing or not version 510; labels up to 40.
std::optional<DatabaseConfig> readDatabaseConfigForEdit(const std::filesystem::path& programDirectory);
// Writes the file anew in one step; false when it cannot be written.
bool writeDatabaseConfig(const std::filesystem::path& programDirectory, const DatabaseConfig& config);

} // namespace host
