// INI-style profile files: sections of key=value lines, names matched without regard to case.
#pragma once

#include "platform/base/result.h"
#include "platform/base/text_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileFile {
public:
    ProfileFile() = default;
    explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Reads the file; a missing file gives an empty profile and success (as a first run expects).
    Status load();
    static Result<ProfileFile> read(const std::filesystem::path& path);

    // Writes every section with CR LF line ends, replacing the file only when the write succeeded.
    Status save(FileAccess access = FileAccess::Default) const;

    const std::filesystem::path& path() const { return path_; }

    bool hasKey(std::string_view section, std::string_view key) const;

    std::string getString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // The number at the front of the value, or the fallback when the key is missing or holds none.
    long getInt(std::string_view section, std::string_view key, long fallback = 0) const;

    void setString(std::string_view section, std::string_view key, std::string_view value);
    void setInt(std::string_view section, std::string_view key, long value);
    void removeSection(std::string_view section);

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);

    std::filesystem::path path_;
    std::vector<Section> sections_;
};

} // namespace platform
