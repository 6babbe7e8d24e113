// Small path helpers shared by the form file code and the rest of the host.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The four parts of a path: drive (the text before the last ':'), directory (after that up to the last
// separator, without it), name (up to the last '.'), extension (after the last '.'). A part whose separator
// is missing is empty; a name without '.' is the whole rest. '\' and '/' both separate directories, and a
// '.' inside the directory does not start an extension.
struct PathPieces {
    std::string drive;
    std::string verzeichnis;
    std::string name;
    std::string extension;
};
PathPieces PfadZerlegen(std::string_view path);

// 1 when the path (Windows style or not) names an existing file that is not a directory, else 0.
int DateiExistiert(std::string_view path);

// The directory, a '\' when it ends with no separator, and the name ("" directory: the name alone).
std::string joinPath(std::string_view directory, std::string_view name);

// The file a form path names: an existing one found without regard to case, or nullopt.
std::optional<std::filesystem::path> existingFile(std::string_view path);
// The file to write for a form path: existing directories found as above, new parts as written.
std::filesystem::path pathToWrite(std::string_view path);

} // namespace host
