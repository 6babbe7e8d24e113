// Text files written as a Windows program writes them in text mode: every line feed becomes CR LF on disk.
#pragma once

#include "platform/base/result.h"
#include "platform/base/text_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TextModeFile {
public:
    enum class Mode {
        Truncate, // "wt": a new file that replaces the old one when it is closed (links at its name are
                  // replaced, never written through)
        Append    // "at": written after what is there (never through a link another user made: openToAppend)
    };

    TextModeFile() = default;
    ~TextModeFile();
    TextModeFile(const TextModeFile&) = delete;
    TextModeFile& operator=(const TextModeFile&) = delete;
    TextModeFile(TextModeFile&& other) noexcept;
    TextModeFile& operator=(TextModeFile&& other) noexcept;

    // Opens (or creates) the file; fails with the reason, leaving the object closed.
    Status open(const std::filesystem::path& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    // Closes the file (a new file then replaces the old one); false when a write was lost.
    bool close();
    // Hands what was written to the system; false when a write was lost since the file was opened.
    bool flush();
    // Why the last open, write, flush or close failed ("No space left on device"); empty when none did.
    std::string failureReason() const;

    // Writes the text with each "\n" as "\r\n". Nothing happens on a closed file.
    void write(std::string_view text);
    // printf in the C locale, then write.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    void fail();

    std::FILE* file_ = nullptr;
    std::unique_ptr<FileReplacement> replacement_;
    bool failed_ = false;
    int errorNumber_ = 0;
    std::string openFailure_; // why the last open failed
};

// Creates the file empty (or empties it). False when it cannot be written.
bool createEmptyFile(const std::filesystem::path& path);

} // namespace platform
