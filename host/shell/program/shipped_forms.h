// Whether a file the user would write is one of the project forms the suite ships, or a language file of one.
#pragma once

#include <filesystem>
#include <string_view>

namespace host {

// True when `path` (as typed: any case, Windows separators) lies in `formDirectory` and carries the name of a
// shipped project form, whatever its extension: the form itself ("LUMZAHN.DLP") or one of its language files
// ("Lumzahn.en_"). Relative paths are taken from `base`.
bool isShippedFormFile(std::string_view path, std::string_view formDirectory, const std::filesystem::path& base);

} // namespace host
