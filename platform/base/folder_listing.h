// The names in a folder held open by its descriptor.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The names in the folder open at `folder` (an O_PATH descriptor will do), "." and ".." left out; nothing, errno
// kept, where it cannot be read.
std::optional<std::vector<std::string>> namesInFolder(int folder);

} // namespace platform
