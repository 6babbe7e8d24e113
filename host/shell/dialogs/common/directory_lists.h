// The directory and file list pair of the choosers: an edit field showing the directory, a list of the files
// matching a pattern and a list of the subdirectories, ".." first to go up. The directory is held here, never the
// process's current one.
#pragma once

#include "platform/ui/dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// '*' and '?' patterns, without regard to case; several patterns may be given separated by ';'.
bool matchesFilePattern(std::string_view pattern, std::string_view name);

struct DirectoryListing {
    std::vector<std::string> files;       // matching the pattern, sorted
    std::vector<std::string> directories; // sorted, ".." first unless at the root
};

// A directory as a form names it (relative ones below the program directory of the settings), without a
// closing separator.
std::string resolveListedDirectory(const std::string& directory);

// The listing of `directory`; empty when it cannot be read.
DirectoryListing listDirectory(const std::string& directory, std::string_view pattern);

// The name of the file in `directory` that is `name` without regard to case (the exact name first); nothing
// when there is none.
std::optional<std::string> findFileIgnoringCase(const std::string& directory, const std::string& name);

class DirectoryFileLists {
public:
    DirectoryFileLists(int directoryField, int fileList, int directoryList)
        : directoryField_(directoryField), fileList_(fileList), directoryList_(directoryList) {}

    const std::string& directory() const { return directory_; }
    void setDirectory(std::string directory) { directory_ = std::move(directory); }

    // Shows the directory and fills both lists.
    void fill(platform::ui::Dialog& dialog, std::string_view pattern) const;

    // Goes into `name` of the directory list (".." goes up); false, and nothing changed, when that is no
    // directory.
    bool enter(const std::string& name);

    // Goes to `directory` when it exists; false otherwise.
    bool change(const std::string& directory);

private:
    int directoryField_;
    int fileList_;
    int directoryList_;
    std::string directory_;
};

} // namespace host
