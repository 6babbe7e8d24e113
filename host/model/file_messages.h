// Messages about a file: the program's text, then the file and why it failed.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Why a file was not loaded, as the messages that name it say.
inline constexpr std::string_view kFileMissing = "the file does not exist";
inline constexpr std::string_view kFileUnreadable = "the file cannot be read";
inline constexpr std::string_view kFileDamaged = "the file is damaged or incomplete";

// `text`, then the file and why it failed, each on a line of its own.
inline std::string fileMessage(std::string_view text, std::string_view file, std::string_view reason) {
    return std::string(text) + "\n" + std::string(file) + ":\n" + std::string(reason);
}

} // namespace host
