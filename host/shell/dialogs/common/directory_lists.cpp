// The directory and file list pair.
#include "host/shell/dialogs/common/directory_lists.h"

#include "host/model/parameter_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

// Converting through unsigned char keeps std::tolower defined for bytes above 127.
char lowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Works recursively on both views. A '*' either matches nothing (the pattern moves on) or takes
// one character of the name. For example, "*.txt" against "a.TXT" takes the 'a' with the '*', then
// matches ".txt" to ".TXT" without regard to case.
bool matchesOne(std::string_view pattern, std::string_view name) {
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        return matchesOne(pattern.substr(1), name) || (!name.empty() && matchesOne(pattern, name.substr(1)));
    if (name.empty())
        return false;
    if (pattern.front() != '?' && lowerChar(pattern.front()) != lowerChar(name.front()))
        return false;
    return matchesOne(pattern.substr(1), name.substr(1));
}

} // namespace

// Each ';'-separated alternative is tried in turn, the last one when no ';' is left. An empty
// pattern matches only an empty name, so it lists no files.
bool matchesFilePattern(std::string_view pattern, std::string_view name) {
    while (true) {
        const size_t split = pattern.find(';');
        if (matchesOne(pattern.substr(0, split), name))
            return true;
        if (split == std::string_view::npos)
            return false;
        pattern.remove_prefix(split + 1);
    }
}

std::string resolveListedDirectory(const std::string& directory) {
    const fs::path path = resolveDirectory(withoutTrailingSeparator(directory), parameter().ProgrammVerzeichnis);
    // When the directory cannot be resolved, it is returned as given, only without its closing
    // separator.
    return path.empty() ? withoutTrailingSeparator(directory) : path.string();
}

DirectoryListing listDirectory(const std::string& directory, std::string_view pattern) {
    DirectoryListing listing;
    std::error_code error;
    // Read with an error_code, so an unreadable directory yields empty lists instead of throwing.
    // An entry whose type cannot be read is not counted as a directory, so it is matched against
    // the pattern as a file.
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error))
            listing.directories.push_back(name);
        else if (matchesFilePattern(pattern, name))
            listing.files.push_back(name);
    }
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.directories.begin(), listing.directories.end());
    const fs::path path(directory);
    // No ".." at the root ("/" equals its root path), and none for a single relative name such as
    // "forms", which has no parent path.
    if (path.has_parent_path() && path != path.root_path())
        listing.directories.insert(listing.directories.begin(), "..");
    return listing;
}

std::optional<std::string> findFileIgnoringCase(const std::string& directory, const std::string& name) {
    std::error_code error;
    // An empty name and a name containing '/' are refused at once.
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    if (fs::is_regular_file(fs::path(directory) / name, error))
        return name;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string found = entry.path().filename().string();
        // Only names of the same length and without '*' or '?' are compared, since matchesOne
        // would read those characters as wildcards. The directory's own spelling is returned.
        if (entry.is_regular_file(error) && found.size() == name.size() && matchesOne(name, found) &&
            name.find_first_of("*?") == std::string::npos)
            return found;
    }
    return std::nullopt;
}

void DirectoryFileLists::fill(platform::ui::Dialog& dialog, std::string_view pattern) const {
    dialog.setText(directoryField_, directory_).logIfFailed();
    dialog.resetContent(fileList_).logIfFailed();
    // Both lists are emptied before they are filled; a string that fails to add is skipped.
    dialog.resetContent(directoryList_).logIfFailed();
    const DirectoryListing listing = listDirectory(directory_, pattern);
    for (const std::string& name : listing.files)
        (void)dialog.addString(fileList_, name);
    for (const std::string& name : listing.directories)
        (void)dialog.addString(directoryList_, name);
}

bool DirectoryFileLists::enter(const std::string& name) {
    if (name.empty())
        return false;
    // Relies on directory_ having no closing '/', which change keeps true. lexically_normal turns
    // "/data/forms/sub/.." into "/data/forms/", and change then trims that to "/data/forms".
    const fs::path next = name == ".." ? fs::path(directory_).parent_path() : fs::path(directory_) / name;
    return change(next.lexically_normal().string());
}

bool DirectoryFileLists::change(const std::string& directory) {
    std::error_code error;
    // When the check fails, directory_ stays as it was.
    if (directory.empty() || !fs::is_directory(directory, error))
        return false;
    std::string next = directory;
    // Trailing '/' characters are trimmed, but a lone "/" is kept as the root.
    while (next.size() > 1 && next.back() == '/')
        next.pop_back();
    directory_ = next;
    return true;
}

} // namespace host
