// Finding the executable that a Windows-style program name stands for.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string_view>

namespace platform {

// The executable named by `programName` ("vbeltcalc.exe", "C:\X\prog.exe", "Sub\Tool.BAT"). The name is
// tried without an ".exe", ".bat" or ".com" ending first, then as written; every path component is matched
// without regard to case. A name with a drive or a leading separator is resolved as the path module
// resolves it (from the root, else below the program directory); any other name is looked up in the
// program directory, then in `workingDirectory` when that is not empty; a bare name, without any folder,
// is then looked up in the absolute folders of PATH. Fails when nothing is found or
// what is found is not an executable file.
Result<std::filesystem::path> resolveProgram(std::string_view programName,
                                             const std::filesystem::path& workingDirectory = {});

} // namespace platform
