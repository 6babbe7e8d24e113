// The recent-file list of the File menu.
#include "host/shell/program/recent_files.h"

#include "platform/base/encoding.h"

#include <algorithm>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

// Longer paths are shortened in the menu.
constexpr std::size_t kShownPathLength = 40;

// Keys count from one, so index 0 gives "File1" and index 3 gives "File4", matching what readFrom
// and writeTo expect.
std::string fileKey(std::size_t index) { return "File" + std::to_string(index + 1); }

std::string normalPath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    // The path is made absolute against the current directory and stripped of "." and ".." parts,
    // so "./Demo.dlp" and "/f/Demo.dlp" typed from /f give the same entry; if fs::absolute fails,
    // the path as given is normalised instead.
    return (ec ? fs::path(path) : absolute).lexically_normal().string();
}

// "/home/u/a/b/c/Demo.dlp" -> "/home/.../c/Demo.dlp".
std::string shortened(const fs::path& path) {
    const std::string whole = path.string();
    if (whole.size() <= kShownPathLength)
        return whole;
    std::vector<std::string> parts;
    for (const fs::path& part : path.relative_path())
        parts.push_back(part.string());
    // With fewer than four parts below the root nothing would lie between the first folder and the
    // last two parts, so the whole path is shown even when it is long.
    if (parts.size() < 4)
        return whole;
    return path.root_path().string() + parts.front() + "/.../" + parts[parts.size() - 2] + "/" + parts.back();
}

std::string menuText(std::string shown) {
    std::string doubled;
    // The text is converted to Windows-1252 first, then each '&' is doubled so the menu shows it
    // as a character rather than an access-key mark: "A&B.dlp" becomes "A&&B.dlp".
    for (char c : platform::utf8ToCp1252(shown)) {
        doubled += c;
        if (c == '&')
            doubled += '&';
    }
    return doubled;
}

} // namespace

void RecentFileList::keepIn(fs::path settingsFile) {
    settingsFile_ = std::move(settingsFile);
    platform::ProfileFile profile(settingsFile_);
    profile.load().logIfFailed();
    readFrom(profile);
    std::error_code ec;
    // An error while checking counts as not a regular file, so unreadable entries are dropped too;
    // the pruned list is written back only with the next add or remove.
    std::erase_if(files_, [&ec](const std::string& file) { return !fs::is_regular_file(file, ec); });
}

void RecentFileList::add(const std::string& path) {
    const std::string file = normalPath(path);
    // Removing the same normalised path first keeps the list free of duplicates: [A,B,C,D] plus C
    // gives [C,A,B,D], plus E gives [E,A,B,C,D], cut to [E,A,B,C].
    std::erase(files_, file);
    files_.insert(files_.begin(), file);
    if (files_.size() > size_)
        files_.resize(size_);
    store();
}

void RecentFileList::remove(const std::string& path) {
    std::erase(files_, normalPath(path));
    store();
}

void RecentFileList::readFrom(const platform::ProfileFile& profile) {
    files_.clear();
    // Only keys File1 up to the list's size are read; File1=A, File2=A, File3 empty gives the list
    // [A].
    for (std::size_t i = 0; i < size_; ++i) {
        const std::string file = profile.getString(kSection, fileKey(i));
        if (!file.empty() && std::find(files_.begin(), files_.end(), file) == files_.end())
            files_.push_back(file);
    }
}

void RecentFileList::writeTo(platform::ProfileFile& profile) const {
    // Clearing the section first drops keys left over from a longer list, such as File4 after the
    // list shrank to three.
    profile.removeSection(kSection);
    for (std::size_t i = 0; i < files_.size(); ++i)
        profile.setString(kSection, fileKey(i), files_[i]);
}

std::vector<std::string> RecentFileList::menuTexts(const fs::path& formDirectory) const {
    std::vector<std::string> texts;
    fs::path directory = fs::path(normalPath(formDirectory.string()));
    // A directory given with a trailing separator keeps it after normalisation and so has no
    // filename; parent_path strips it, "/f/forms/" becoming "/f/forms", so it can equal a file's
    // parent_path.
    if (!directory.has_filename())
        directory = directory.parent_path();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const fs::path file(files_[i]);
        // An empty formDirectory would normalise to the current directory, so the emptiness check
        // keeps files there from being shown by bare name.
        const bool inFormDirectory =
            !formDirectory.empty() && file.parent_path() == directory;
        texts.push_back("&" + std::to_string(i + 1) + " " +
                        menuText(inFormDirectory ? file.filename().string() : shortened(file)));
    }
    return texts;
}

void RecentFileList::store() const {
    // Without keepIn there is no file, and changes stay in memory.
    if (settingsFile_.empty())
        return;
    // Read again so that the other settings of the file stay as they are.
    platform::ProfileFile profile(settingsFile_);
    // The file is loaded before writing so only this section changes; a failed load or save is
    // logged, not reported to the caller.
    profile.load().logIfFailed();
    writeTo(profile);
    profile.save().logIfFailed();
}

} // namespace host
