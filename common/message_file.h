// Message-text files: numbered texts loaded once from a file of the working directory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace common {

// Capacity of a message table: how many messages it keeps and how many bytes of each; optionally a cut of each
// line read before its number column is skipped.
struct MessageFileLayout {
    int messageCount;
    size_t maxTextBytes;
    size_t lineCutBytes = 0; // 0: no cut
};

// V-belt and ribbed engines: messages 0-98, whole texts (a line holds at most 74 bytes of text).
inline constexpr MessageFileLayout kBeltMessageLayout{99, 74};
// Timing engine: messages 0-59, each cut after 60 bytes.
inline constexpr MessageFileLayout kTimingMessageLayout{60, 60};
// The message table of the results tables and plain dialog programs: messages 0-100 of at most 60 bytes.
inline constexpr MessageFileLayout kMessageTableLayout{101, 60};
// The ribbed results table: messages 0-98 cut at 76 bytes.
inline constexpr MessageFileLayout kRibbedTableLayout{99, 76};
// The timing results table: messages 0-59; each line read is cut after its 76th byte (the last of which then
// goes as a line end would), texts are not cut further.
inline constexpr MessageFileLayout kTimingTableLayout{60, 80, 76};

// Message n is line n + 1 of the file without its four-character number column. Lines are read as a
// fixed 80-byte buffer reads them: at most 79 bytes with the line feed, so a longer line splits and its
// remainder is read as the next line (whose first four bytes are skipped like a number column). The last byte
// of what was read goes: the line feed, or the byte where a long line was cut; a last line without a line feed
// keeps all its text. A line of four bytes or fewer gives an empty message.
class MessageFile {
public:
    explicit MessageFile(MessageFileLayout layout = kBeltMessageLayout);

    // The text of message n (Windows-1252), empty beyond the lines of the file or the table.
    const std::string& text(int number) const;
    int slotCount() const { return layout_.messageCount; }

    friend int LoadMessageFile(MessageFile& table, const std::filesystem::path& path);

private:
    MessageFileLayout layout_;
    std::vector<std::string> texts_;
};

// Loads the file into the table. Returns 0 when the file was read, 1 when it cannot be opened (the table
// is then empty). Either line end is accepted.
int LoadMessageFile(MessageFile& table, const std::filesystem::path& path);

// A program's own reader of its message file: reads the file found and returns an empty text when it was read,
// else why not in the run's language.
using MessageFileReader = std::function<std::string(const std::filesystem::path& file)>;

// Finds the message file `name` of `directory` (without regard to case) and reads it with `read`. When it cannot
// be read, a box in `languageCode` under the suite's caption names its full path and why (missing, the system's
// reason, or the reader's), and the result is false.
bool loadMessageFileOrReport(const std::filesystem::path& directory, const std::string& name, int languageCode,
                             const MessageFileReader& read);
// The same with this file's reader into `table`.
bool loadMessageFileOrReport(MessageFile& table, const std::filesystem::path& directory, const std::string& name,
                             int languageCode);

} // namespace common
