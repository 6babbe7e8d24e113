// The extra form directories of Exdir.sys, searched when an archived calculation's form is missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

inline constexpr const char* kExtraDirsFile = "Exdir.sys";
inline constexpr std::size_t kMaxExtraDirs = 10;
inline constexpr std::size_t kMaxExtraDirLength = 255;

// Reads Exdir.sys in `programDirectory` into `dirs` (emptied first): one directory per line, lines starting with
// "#" and empty lines skipped, at most kMaxExtraDirs of at most kMaxExtraDirLength bytes (the rest of a longer
// line is dropped). Returns 1 when the file exists, else 0 with `dirs` empty.
int ReadExtraDirs(const std::filesystem::path& programDirectory, std::vector<std::string>& dirs);

} // namespace host
