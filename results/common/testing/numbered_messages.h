// A message file whose message n reads "M<n>", so that a test sees which message went where.
#pragma once

#include "common/message_file.h"
#include "platform/testing/temp_dir.h"

#include <cstdio>
#include <map>
#include <string>

namespace results::testing {

inline common::MessageFile numberedMessages(const std::map<int, std::string>& replaced = {},
                                            common::MessageFileLayout layout = common::kMessageTableLayout) {
    std::string text;
    for (int n = 0; n < layout.messageCount; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d ", n);
        const auto found = replaced.find(n);
        text += number + (found != replaced.end() ? found->second : "M" + std::to_string(n)) + "\r\n";
    }
    platform::testing::TempDir dir;
    common::MessageFile messages(layout);
    common::LoadMessageFile(messages, dir.write("messages.txt", text));
    return messages;
}

} // namespace results::testing
