// Small pieces the element dialogs share: reading controls and the chooser's directories.
#pragma once

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

// A directory of the settings or a form as a path of this machine (relative ones below the program directory).
std::string chooserDirectory(const std::string& directory);
// The name split at its last '\' or '/': the directory (empty when none) and the file name.
std::pair<std::string, std::string> splitChosenName(const std::string& name);
// "*.<extension of name>", or "*.<fallback>" when the name has none.
std::string patternFor(const std::string& name, const char* fallback);

} // namespace host
