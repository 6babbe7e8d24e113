// Loading of message-text files.
#include "common/message_file.h"

#include "common/fault_texts.h"
#include "platform/base/failure_reason.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

namespace common {
namespace {

constexpr size_t kLineBufferBytes = 79; // a line of the 80-byte read buffer, line feed included
constexpr size_t kNumberColumn = 4;

// A file as text mode reads it: CR LF becomes LF.
std::string textModeBytes(const std::string& raw) {
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return text;
}

} // namespace

MessageFile::MessageFile(MessageFileLayout layout)
    : layout_(layout), texts_(static_cast<size_t>(layout.messageCount)) {}

const std::string& MessageFile::text(int number) const {
    static const std::string empty;
    if (number < 0 || number >= static_cast<int>(texts_.size()))
        return empty;
    return texts_[static_cast<size_t>(number)];
}

int LoadMessageFile(MessageFile& table, const std::filesystem::path& path) {
    table.texts_.assign(static_cast<size_t>(table.layout_.messageCount), std::string());
    auto raw = platform::readFileBytes(path);
    if (!raw)
        return 1;
    const std::string bytes = textModeBytes(raw.value());

    size_t pos = 0;
    for (auto& slot : table.texts_) {
        if (pos >= bytes.size())
            break;
        const size_t lineFeed = bytes.find('\n', pos);
        size_t length = lineFeed == std::string::npos ? bytes.size() - pos : lineFeed - pos + 1;
        const bool cutByBuffer = length > kLineBufferBytes;
        if (cutByBuffer)
            length = kLineBufferBytes;
        std::string_view line(bytes.data() + pos, length);
        pos += length;
        // The buffer's last byte goes: the line feed of a whole line, or the byte where a long line was cut.
        // A last line without a line feed keeps all its text.
        bool dropLastByte = line.back() == '\n' || cutByBuffer;
        const size_t lineCut = table.layout_.lineCutBytes;
        if (lineCut > 0 && line.size() > lineCut) {
            line = line.substr(0, lineCut);
            dropLastByte = true;
        }
        if (line.size() <= kNumberColumn)
            continue;
        std::string_view text = line.substr(kNumberColumn);
        if (dropLastByte)
            text.remove_suffix(1);
        slot.assign(text.substr(0, table.layout_.maxTextBytes));
    }
    return 0;
}

bool loadMessageFileOrReport(const std::filesystem::path& directory, const std::string& name, int languageCode,
                             const MessageFileReader& read) {
    const auto found = platform::resolveExisting(name, directory);
    std::string reason = found ? read(*found) : fileMissingReason(languageCode);
    if (reason.empty())
        return true;
    // A file that cannot be opened is told by the system's reason, whatever the reader made of it.
    if (found)
        if (const auto bytes = platform::readFileBytes(*found); !bytes)
            reason = platform::failureReason(bytes.error());
    const std::filesystem::path shown = found ? *found : (directory / platform::toSlashes(name)).lexically_normal();
    showFault(messageFileUnreadableText(languageCode, shown, reason));
    return false;
}

bool loadMessageFileOrReport(MessageFile& table, const std::filesystem::path& directory, const std::string& name,
                             int languageCode) {
    return loadMessageFileOrReport(directory, name, languageCode, [&](const std::filesystem::path& file) {
        return LoadMessageFile(table, file) == 0 ? std::string() : fileMissingReason(languageCode);
    });
}

} // namespace common
