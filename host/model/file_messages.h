// Messages about a file: the program's text, then the file and why it failed.
#pragma once

#include "host/model/user_messages.h"
#include "platform/base/encoding.h"
#include "platform/base/failure_reason.h"

#include <string>
#include <string_view>

namespace host {

// Why a file was not loaded, as the messages that name it say.
inline constexpr std::string_view kFileMissing = "the file does not exist";
inline constexpr std::string_view kFileUnreadable = "the file cannot be read";
inline constexpr std::string_view kFileDamaged = "the file is damaged or incomplete";

// `text`, then the file and why it failed, each on a line of its own.
inline std::string fileMessage(std::string_view text, std::string_view file, std::string_view reason) {
    return std::string(text) + "\n" + platform::fileNameText(file) + ":\n" + std::string(reason);
}

// Message 203 "File cannot be written!" naming `file`, with the system's reason at the end of the failed
// operation's `error` ("No space left on device").
inline std::string notWrittenMessage(std::string_view file, const std::string& error) {
    return fileMessage(programText(203, "File cannot be written!"), file, platform::failureReason(error));
}

} // namespace host
