// The system's reason in the error of a failed file operation, for messages that name the file themselves.
#pragma once

#include <string>

namespace platform {

// The reason at the end of an error, without the "Cannot write <file>: " before it ("No space left on device");
// the whole text when it has no such start.
inline std::string failureReason(const std::string& error) {
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

} // namespace platform
