// Reading and writing whole files and text lines with either line end.
#pragma once

#include "platform/base/planted_links.h"
#include "platform/base/result.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

Result<std::string> readFileBytes(const std::filesystem::path& path);

// Who may read a file that is written.
enum class FileAccess {
    Default,    // as the process's file mode mask allows
    OwnerOnly,  // read and write for the owner alone (0600), for files that hold secrets
    OwnerOrTeam // as OwnerOnly, but in a folder that a group shares (sharedByGroup) read and write for that group
                // as well and of its group (0660), whatever the mask: for a secret a team keeps one of
};

// Writes the bytes to a new file beside `path` and renames it over `path` only when every byte was
// written, so a failed write never destroys what was there. An error names the file and the system's reason.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           FileAccess access = FileAccess::Default);

// Replaces `target` with a copy of `source`'s bytes, as writeFileAtomically writes them.
Status copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

// Appends the bytes to the file, creating it where it is missing, in the folder its walk judged (openToAppend of
// file_changes.h): never through a link another user made. An error names the file and the system's reason.
Status appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Which symbolic links a replacement follows to the file it replaces.
enum class Links {
    FollowOwn, // links the walk of planted_links.h follows: the file behind is replaced and the link stays; a link
               // someone else planted is replaced itself, its target left alone
    Replace    // none: a link at the target's name is replaced by the new file
};

// A new file written in several steps beside `target` that replaces the target only on commit(). The new file
// is created exclusively under an unpredictable name in the target's folder ("<name>.tmp~" and 16 lower-case
// hex digits), never through a link, and stays locked while it is written; without a successful commit it is
// removed. The new file keeps the old one's permissions and owner (a first file in a folder that a group shares is
// written so that a colleague of the group can replace it); with FileAccess::OwnerOnly and OwnerOrTeam it takes
// the permissions these give. A file without write permission is not replaced. No link another user planted on the
// way to the target is followed (planted_links.h, walked from the suite folder): such a link in a folder on the way
// refuses the write, naming it. The new file is made, renamed over the target and removed inside the folder the
// walk ended in, through its descriptor: a folder exchanged on the way afterwards changes nothing. Making one
// removes the leftovers of replacements of the same target whose process died.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path target, FileAccess access = FileAccess::Default,
                             Links links = Links::FollowOwn);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Whether the new file could be made, and why not ("Cannot write <target>: <reason>").
    const Status& created() const { return created_; }
    // The file written to, where it is replaced (behind the links followed).
    const std::filesystem::path& target() const { return target_; }
    // The new file, open for writing; -1 when it could not be made.
    int descriptor() const { return fd_; }

    // Appends the bytes to the new file; fails with the reason (short writes and full disks included).
    Status write(std::string_view bytes);

    // Flushes the new file to disk and renames it over the target; fails with the reason (the new file is
    // removed then), "Permission denied" for a target without write permission.
    Status commit();

private:
    void discard();

    std::filesystem::path target_;
    JudgedFolder folder_;   // where the target is replaced
    std::string name_;      // the target's name in it
    std::string temporary_; // the new file's name in it
    FileAccess access_;
    Status created_;
    int fd_ = -1;
};

// Removes the leftovers of replacements in `folder` whose writer died: regular files of this user with the exact
// name shape of a new file that no running save holds; all else, look-alikes too, stays. Returns the count.
int removeLeftoverReplacements(const std::filesystem::path& folder);

// All lines of a text file without their line ends (CR LF or LF). A last line without a line end counts.
Result<std::vector<std::string>> readLines(const std::filesystem::path& path);

enum class LineEnd { CrLf, Lf };

// Joins the lines, each followed by the line end, and writes them atomically.
Status writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                  LineEnd lineEnd = LineEnd::CrLf, FileAccess access = FileAccess::Default);

// What happens to the bytes of a line beyond the limit of LineReader::next.
enum class LongLine {
    NextRead, // they come back by the next call, as fgets gives them
    Drop      // they are skipped up to the line end
};

// Reads a text file a line at a time with a byte limit per line, as the programs' fixed buffers do.
class LineReader {
public:
    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    Status open(const std::filesystem::path& path);
    bool isOpen() const { return file_ != nullptr; }
    void close();

    // Reads the next line into `line` without its line end, at most `maxBytes` bytes of it.
    // Returns false at the end of the file.
    bool next(std::string& line, size_t maxBytes = std::string::npos, LongLine rule = LongLine::NextRead);

private:
    std::FILE* file_ = nullptr;
};

} // namespace platform
