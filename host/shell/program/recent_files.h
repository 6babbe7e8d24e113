// The recent-file list of the File menu: the last forms opened, newest first, kept across runs in the section
// "Recent File List" (keys File1..File4) of the user's settings file.
#pragma once

#include "platform/base/profile_file.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

class RecentFileList {
public:
    static constexpr std::size_t kSize = 4;
    static constexpr const char* kSection = "Recent File List";

    explicit RecentFileList(std::size_t size = kSize) : size_(size) {}

    // Reads the list from `settingsFile` (a missing file gives an empty list), leaving out files that no longer
    // exist; every later change is written back there. Without it the list lives in memory only.
    void keepIn(std::filesystem::path settingsFile);

    // Puts `path` at the top: an entry for the same file moves up, the oldest falls off beyond the size.
    void add(const std::string& path);
    // Takes the file out of the list (it could not be opened).
    void remove(const std::string& path);

    const std::vector<std::string>& files() const { return files_; }

    // The entries of a profile's section, in order, without empty, repeated or surplus ones; and the list written
    // into a profile (stale keys removed).
    void readFrom(const platform::ProfileFile& profile);
    void writeTo(platform::ProfileFile& profile) const;

    // The menu texts "&1 name": a file in `formDirectory` by its name, any other by its path shortened to the
    // first folder, "..." and the last folder; Windows-1252, "&" doubled.
    std::vector<std::string> menuTexts(const std::filesystem::path& formDirectory) const;

private:
    void store() const;

    std::size_t size_;
    std::vector<std::string> files_;
    std::filesystem::path settingsFile_;
};

} // namespace host
