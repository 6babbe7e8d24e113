// The names in a folder held open by its descriptor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names in the folder open at `folder` (an O_PATH descriptor will do) that `wanted` takes, all when it is empty,
// "." and ".." left out; nothing, errno kept, where the folder cannot be read.
std::optional<std::vector<std::string>> namesInFolder(int folder,
                                                      const std::function<bool(std::string_view)>& wanted = {});

} // namespace platform
