// Whole-file and line-wise text access.
#include "platform/base/text_file.h"

#include "platform/base/file_changes.h"
#include "platform/base/folder_listing.h"
#include "platform/base/folders.h"
#include "platform/base/planted_links.h"
#include "platform/base/program_dir.h"
#include "platform/base/random_name.h"
#include "platform/base/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <csignal>
#include <cstdlib>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

Result<std::string> readFileBytes(const fs::path& path) {
    auto opened = openRegularStream(path, O_RDONLY, "rb");
    if (!opened)
        return Error{opened.error()};
    return readAllBytes(*opened, path);
}

Status writeFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    FileReplacement replacement(path, access);
    if (const Status written = replacement.write(bytes); !written)
        return written;
    return replacement.commit();
}

Status copyFileAtomically(const fs::path& source, const fs::path& target) {
    const auto bytes = readFileBytes(source);
    if (!bytes)
        return Error{bytes.error()};
    return writeFileAtomically(target, bytes.value());
}

namespace {

Status writeAll(int fd, std::string_view bytes, const fs::path& shownAs) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return ioError("Cannot write", shownAs);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return Status::success();
}

} // namespace

Status appendToFile(const fs::path& path, std::string_view bytes) {
    const auto opened = openToAppend(path);
    if (!opened)
        return opened.failure();
    const int fd = *opened;
    Status written = writeAll(fd, bytes, path);
    if (::close(fd) != 0 && written)
        written = ioError("Cannot write", path);
    return written;
}

namespace {

// A new file is "<target>.tmp~" followed by 16 lower-case hex digits: a shape no one gives a file of their own,
// so that a sweep removes only what a writer of the suite made.
constexpr std::string_view kReplacementMark = ".tmp~";
constexpr size_t kRandomLength = 16;

bool isReplacementSuffix(std::string_view rest) {
    return rest.size() == kReplacementMark.size() + kRandomLength && rest.starts_with(kReplacementMark) &&
           rest.find_first_not_of("0123456789abcdef", kReplacementMark.size()) == std::string_view::npos;
}

// Whether `fd` is still the file that `name` names in the folder open at `folder`.
bool namesDescriptor(int folder, const std::string& name, int fd) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

// Where a write to `path` lands: its way walked from the suite folder without a link another user planted, and the
// last link followed when the walk would follow it (a link that names a missing file leads to that name), so that
// replacing the file keeps the user's own links to it.
Result<JudgedWay> writtenWay(const fs::path& path, Links links) {
    const LastPart last = links == Links::FollowOwn ? LastPart::FollowedWhenTrusted : LastPart::AsItStands;
    return judgeWayWithoutPlantedLinks(path, programDirectory(), last);
}

// The mode a new file gets from the process's file mode mask.
mode_t newFileMode() {
    const auto status = readFileBytes("/proc/self/status");
    mode_t mask = 022;
    if (status) {
        const std::string& text = status.value();
        if (const size_t at = text.find("Umask:"); at != std::string::npos)
            mask = static_cast<mode_t>(std::strtoul(text.c_str() + at + 6, nullptr, 8));
    }
    return 0666 & ~mask;
}

// Removes `name` in the folder open at `folder` when it is a replacement this user's writer left behind: a regular
// file of this user that no running writer holds locked. Another user's file is never removed, whatever its name.
bool removeIfAbandoned(int folder, const std::string& name) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid())
        return false;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    const bool removed = ::fstat(fd, &opened) == 0 && opened.st_uid == ::geteuid() &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesDescriptor(folder, name, fd) &&
                         ::unlinkat(folder, name.c_str(), 0) == 0;
    ::close(fd);
    return removed;
}

// The names of replacements of `target` in the folder open at `folder`, of any target when `target` is empty; none
// where the folder cannot be read.
std::vector<std::string> replacementsIn(int folder, std::string_view target) {
    return namesInFolder(folder, [&](std::string_view name) {
               const size_t targetLength = target.empty() ? name.rfind(kReplacementMark) : target.size();
               return targetLength != 0 && targetLength != std::string_view::npos && name.starts_with(target) &&
                      isReplacementSuffix(name.substr(targetLength));
           })
        .value_or(std::vector<std::string>{});
}

// Removes the abandoned replacements of `target` in the folder open at `folder`, or of any target when `target` is
// empty.
int removeLeftoversIn(int folder, std::string_view target) {
    int removed = 0;
    for (const std::string& name : replacementsIn(folder, target))
        if (removeIfAbandoned(folder, name))
            ++removed;
    return removed;
}

} // namespace

int removeLeftoverReplacements(const fs::path& folder) {
    // The folder is swept where the walk to it ends, never behind another user's link.
    const auto way = judgeWayWithoutPlantedLinks(folder, programDirectory());
    if (!way || way->notAtAName() == ENOENT)
        return 0;
    if (way->rest.empty())
        return removeLeftoversIn(way->folder.descriptor(), {});
    const JudgedFolder inside(::openat(way->folder.descriptor(), way->rest.front().c_str(),
                                       O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                              way->path(), 0);
    return inside.descriptor() < 0 ? 0 : removeLeftoversIn(inside.descriptor(), {});
}

FileReplacement::FileReplacement(fs::path target, FileAccess access, Links links)
    : target_(std::move(target)), access_(access) {
    auto way = writtenWay(target_, links);
    if (!way) {
        created_ = way.failure();
        return;
    }
    // A path reached through no link stays as the caller wrote it.
    if (fs::path reached = way->path(); reached != fs::absolute(target_).lexically_normal())
        target_ = std::move(reached);
    if (const int notAtAName = way->notAtAName()) {
        errno = notAtAName;
        created_ = ioError("Cannot write", target_);
        return;
    }
    JudgedWay judged = std::move(way).value();
    folder_ = std::move(judged.folder);
    name_ = judged.rest.front().string();
    const int folder = folder_.descriptor();
    removeLeftoversIn(folder, name_);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string name = name_ + std::string(kReplacementMark) + randomHexDigits(kRandomLength);
        // Created exclusively, so never through a link, and readable by this user alone until commit.
        fd_ = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno == EEXIST)
            continue;
        if (fd_ < 0)
            break;
        // The lock tells a sweep that this file is still being written; a sweep that came between the create and
        // the lock holds it or has removed the name, and the next name is tried. The save never waits for a lock.
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(fd_);
            fd_ = -1;
            if (lockError == EWOULDBLOCK)
                continue;
            ::unlinkat(folder, name.c_str(), 0);
            errno = lockError;
            created_ = ioError("Cannot write", target_);
            return;
        }
        if (!namesDescriptor(folder, name, fd_)) {
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        temporary_ = std::move(name);
    }
    if (fd_ < 0)
        created_ = ioError("Cannot write", target_);
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() {
    if (fd_ < 0)
        return;
    ::unlinkat(folder_.descriptor(), temporary_.c_str(), 0);
    ::close(fd_);
    fd_ = -1;
}

Status FileReplacement::write(std::string_view bytes) {
    if (fd_ < 0)
        return created_.ok() ? Status(Error{"Cannot write " + target_.string() + ": already replaced"}) : created_;
    return writeAll(fd_, bytes, target_);
}

Status FileReplacement::commit() {
    if (fd_ < 0)
        return write({});
    const int folder = folder_.descriptor();
    const Status done = [&]() -> Status {
        struct stat existing {};
        // A link that was not followed is replaced itself: the file behind it is neither read nor changed.
        const bool replacing = ::fstatat(folder, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISREG(existing.st_mode);
        // A file without write permission is not replaced, even where its folder would allow it (and for root,
        // whom access() lets write anything).
        if (replacing && (::faccessat(folder, name_.c_str(), W_OK, 0) != 0 || (existing.st_mode & 0222) == 0)) {
            errno = EACCES;
            return ioError("Cannot write", target_);
        }
        // A team's secret takes the group of the folder the team shares while the new file is still this user's.
        const unsigned teamBits = access_ == FileAccess::OwnerOrTeam ? shareWithGroupOf(fd_, folder, false) : 0;
        mode_t mode = access_ == FileAccess::Default ? newFileMode() : 0600 | teamBits;
        if (replacing) {
            // The new file keeps the old one's permissions and, where this process may give it, its owner (and
            // its group, unless the team's group was given).
            const gid_t group = teamBits != 0 ? static_cast<gid_t>(-1) : existing.st_gid;
            if (::fchown(fd_, existing.st_uid, group) != 0 && errno != EPERM)
                return ioError("Cannot write", target_);
            if (access_ == FileAccess::Default)
                mode = existing.st_mode & 07777;
        } else if (access_ == FileAccess::Default) {
            // A new file in a folder that a group shares can be replaced by a colleague of the group.
            mode |= shareWithGroupOf(fd_, folder, false);
        }
        if (::fchmod(fd_, mode) != 0)
            return ioError("Cannot write", target_);
        if (::fsync(fd_) != 0 && errno != EINVAL)
            return ioError("Cannot write", target_);
        if (::renameat(folder, temporary_.c_str(), folder, name_.c_str()) != 0)
            return ioError("Cannot replace", target_);
        return Status::success();
    }();
    if (done) {
        ::close(fd_);
        fd_ = -1;
    } else {
        discard();
    }
    return done;
}

Result<std::vector<std::string>> readLines(const fs::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes)
        return Error{bytes.error()};
    std::vector<std::string> lines;
    const std::string& s = bytes.value();
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = s.size();
        size_t stop = end;
        if (stop > start && s[stop - 1] == '\r')
            --stop;
        lines.emplace_back(s, start, stop - start);
        start = end + 1;
    }
    return lines;
}

Status writeLines(const fs::path& path, const std::vector<std::string>& lines, LineEnd lineEnd, FileAccess access) {
    const char* eol = lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += eol;
    }
    return writeFileAtomically(path, bytes, access);
}

LineReader::~LineReader() { close(); }

Status LineReader::open(const fs::path& path) {
    close();
    auto opened = openRegularStream(path, O_RDONLY, "rb");
    if (!opened)
        return Error{opened.error()};
    file_ = *opened;
    return Status::success();
}

void LineReader::close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool LineReader::next(std::string& line, size_t maxBytes, LongLine rule) {
    line.clear();
    if (!file_)
        return false;
    int c = std::fgetc(file_);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n') {
        if (line.size() >= maxBytes) {
            if (rule == LongLine::NextRead) {
                std::ungetc(c, file_);
                break;
            }
            // Drop: skip to the line end.
        } else {
            line += static_cast<char>(c);
        }
        c = std::fgetc(file_);
    }
    if (!line.empty() && line.back() == '\r' && (c == '\n' || c == EOF))
        line.pop_back();
    return true;
}

} // namespace platform
