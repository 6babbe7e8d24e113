// Unpredictable parts of names the suite makes beside other people's files.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// `count` lower-case hex digits from the kernel's randomness.
std::string randomHexDigits(std::size_t count);

} // namespace platform
