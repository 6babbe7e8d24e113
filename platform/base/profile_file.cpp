// Reading and writing of INI-style profile files.
#include "platform/base/profile_file.h"

#include "platform/base/folders.h"
#include "platform/base/numbers.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// Trailing CR is dropped as well, so a file with CR LF line ends gives values without '\r'.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

Status ProfileFile::load() {
    // Clearing first makes a reload replace everything held. A missing file leaves the profile
    // empty.
    sections_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec))
        return Status::success();
    auto lines = readLines(path_);
    if (!lines)
        return Error{lines.error()};
    Section* current = nullptr;
    for (const std::string& raw : lines.value()) {
        std::string_view line = trim(raw);
        // Only a line starting with ';' after blanks is a comment; a ';' later in a value stays
        // part of it.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            // The name is the trimmed text between '[' and the first ']', or the rest of the line
            // when there is no ']': "[ Main ]x" gives "Main".
            std::string name(trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            // A repeated header, in any case, continues the first section of that name, so the two
            // merge.
            current = findSection(name);
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const size_t eq = line.find('=');
        // Key lines before any header and lines without '=' are dropped.
        if (!current || eq == std::string_view::npos)
            continue;
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
        std::string key(trim(line.substr(0, eq)));
        std::string value(trim(line.substr(eq + 1)));
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry& e) { return equalsNoCase(e.key, key); });
        // The first occurrence of a key wins and later duplicates are dropped, matching what
        // getString returns.
        if (it == current->entries.end())
            current->entries.push_back({key, value});
    }
    return Status::success();
}

Result<ProfileFile> ProfileFile::read(const std::filesystem::path& path) {
    ProfileFile profile(path);
    if (auto status = profile.load(); !status)
        return Error{status.error()};
    return profile;
}

Status ProfileFile::save(FileAccess access) const {
    std::vector<std::string> lines;
    for (const Section& section : sections_) {
        // A blank line goes between sections, none before the first. Entries are written with no
        // blanks around '='.
        if (!lines.empty())
            lines.emplace_back();
        lines.push_back("[" + section.name + "]");
        for (const Entry& e : section.entries)
            lines.push_back(e.key + "=" + e.value);
    }
    // A missing folder is made exclusively; one that stands (the suite's folder may be reached through a link) is
    // taken as it is.
    std::error_code ec;
    // symlink_status counts a link as standing even when it leads nowhere, so no folder is made
    // over it.
    if (path_.has_parent_path() && !std::filesystem::exists(std::filesystem::symlink_status(path_.parent_path(), ec)))
        if (Status made = makeFolders(path_.parent_path()); !made)
            return made;
    return writeLines(path_, lines, LineEnd::CrLf, access);
}

const ProfileFile::Section* ProfileFile::findSection(std::string_view name) const {
    auto it =
        std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return equalsNoCase(s.name, name); });
    return it == sections_.end() ? nullptr : &*it;
}

ProfileFile::Section* ProfileFile::findSection(std::string_view name) {
    // The non-const lookup reuses the const one; the cast only strips the const that was added.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    return s &&
           std::any_of(s->entries.begin(), s->entries.end(), [&](const Entry& e) { return equalsNoCase(e.key, key); });
}

std::string ProfileFile::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            if (equalsNoCase(e.key, key))
                return e.value;
        }
    }
    return std::string(fallback);
}

long ProfileFile::getInt(std::string_view section, std::string_view key, long fallback) const {
    if (!hasKey(section, key))
        return fallback;
    const std::string value = getString(section, key);
    // parseNumberPrefix only checks that a number starts the value; atolC then reads just the
    // integer digits. "12.7" gives 12, and "1e3" gives 1, not 1000.
    auto parsed = parseNumberPrefix(value);
    if (!parsed)
        return fallback;
    return atolC(value);
}

void ProfileFile::setString(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = findSection(section);
    if (!s) {
        // A new section goes at the end with the name spelled as given. An existing key keeps its
        // spelling, and only its value changes.
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (Entry& e : s->entries) {
        if (equalsNoCase(e.key, key)) {
            e.value = std::string(value);
            return;
        }
    }
    s->entries.push_back({std::string(key), std::string(value)});
}

void ProfileFile::setInt(std::string_view section, std::string_view key, long value) {
    setString(section, key, std::to_string(value));
}

void ProfileFile::removeSection(std::string_view section) {
    // Every section whose name matches without regard to case is removed.
    std::erase_if(sections_, [&](const Section& s) { return equalsNoCase(s.name, section); });
}

std::vector<std::string> ProfileFile::sections() const {
    std::vector<std::string> names;
    // Names come in file order, spelled as their first header was.
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries)
            names.push_back(e.key);
    }
    return names;
}

} // namespace platform
