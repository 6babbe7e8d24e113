// Windows-style paths of forms, files and command texts mapped onto the Linux file system.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Backslashes become slashes and a drive letter ("C:") is dropped; the rest stays as written.
std::string toSlashes(std::string_view windowsPath);

// True when the text starts with a drive letter ("C:", "c:\").
bool hasDriveLetter(std::string_view windowsPath);

// Finds an existing file or directory named by a Windows-style path, matching each component without
// regard to case. A relative path is taken relative to `base`; ".." and "." are honoured. A path with a
// drive letter is tried from the root first; when it is not there, its trailing components are tried
// under `base`, longest first, so "C:\KALDOR\FORMULAR" reaches "<base>/formular" of the suite directory.
// Fails with a message that quotes the path as written.
Result<std::filesystem::path> resolveExisting(std::string_view windowsPath, const std::filesystem::path& base);

// The path to write a file to: existing directories are found as resolveExisting finds them, the
// components that do not exist yet (the new file's name among them) keep the spelling as written.
std::filesystem::path resolveForWrite(std::string_view windowsPath, const std::filesystem::path& base);

// The path with its last three characters replaced by `replacement` ("A.DLP" -> "A.STA").
// A text shorter than three characters is returned unchanged.
std::string replaceLastThree(std::string_view path, std::string_view replacement);

// The four parts of a path, as the C runtime's path splitter gives them: drive ("C:"), directory with
// its trailing separator, name without extension, extension with its dot.
struct PathParts {
    std::string drive;
    std::string dir;
    std::string name;
    std::string ext;
};
PathParts splitPath(std::string_view path);

// True when `candidate`, made absolute and normal, lies inside `directory` (or is it).
bool isInsideDirectory(const std::filesystem::path& candidate, const std::filesystem::path& directory);

} // namespace platform
