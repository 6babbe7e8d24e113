// Whole-file and line-wise text access.
#include "platform/base/text_file.h"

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
    auto opened = openRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0666);
    if (!opened)
        return Error{opened.error()};
    const int fd = *opened;
    Status written = writeAll(fd, bytes, path);
    if (::close(fd) != 0 && written)
        written = ioError("Cannot write", path);
    return written;
}

namespace {

constexpr std::string_view kReplacementMark = ".tmp-";
constexpr size_t kRandomLength = 6;

// Whether the link at `link` was made by this user or by the owner of its folder (and so may be followed).
bool isOwnLink(const fs::path& link) {
    struct stat status {};
    if (::lstat(link.c_str(), &status) != 0)
        return false;
    if (status.st_uid == ::geteuid())
        return true;
    struct stat folder {};
    const fs::path parent = link.has_parent_path() ? link.parent_path() : fs::path(".");
    return ::stat(parent.c_str(), &folder) == 0 && folder.st_uid == status.st_uid;
}

// Where a write to `path` lands: through every link that may be followed to the file it names (a link that
// names a missing file leads to that name), so that replacing the file keeps the user's own links to it.
fs::path linkTarget(fs::path path, Links links) {
    std::error_code ec;
    for (int depth = 0; links == Links::FollowOwn && depth < 40 && fs::is_symlink(fs::symlink_status(path, ec));
         ++depth) {
        if (!isOwnLink(path))
            break;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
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

// Whether `name` is a replacement of `target` ("<target>.tmp-XXXXXX") or of an earlier version of the suite
// ("<target>.tmp<pid>"); for the latter the writer's process id.
enum class LeftoverKind { None, Locked, OfProcess };
LeftoverKind leftoverKind(std::string_view name, std::string_view target, pid_t& pid) {
    if (!name.starts_with(target))
        return LeftoverKind::None;
    std::string_view rest = name.substr(target.size());
    if (rest.starts_with(kReplacementMark) && rest.size() == kReplacementMark.size() + kRandomLength)
        return LeftoverKind::Locked;
    if (!rest.starts_with(".tmp") || rest.size() == 4 || rest.size() > 14)
        return LeftoverKind::None;
    rest.remove_prefix(4);
    if (rest.find_first_not_of("0123456789") != std::string_view::npos)
        return LeftoverKind::None;
    pid = static_cast<pid_t>(std::stol(std::string(rest)));
    return LeftoverKind::OfProcess;
}

// Removes `file` when nobody writes it any more: a running writer holds its lock (or, for an earlier version's
// file, its process still runs).
bool removeIfAbandoned(const fs::path& file, LeftoverKind kind, pid_t pid) {
    if (kind == LeftoverKind::OfProcess) {
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)
            return false;
        return ::unlink(file.c_str()) == 0;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 &&
        opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
        removed = ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}

int removeLeftoversOf(const fs::path& folder, std::string_view target) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        pid_t pid = 0;
        LeftoverKind kind = LeftoverKind::None;
        if (target.empty()) {
            // Any target: the name up to its last ".tmp".
            const size_t at = name.rfind(".tmp");
            if (at == std::string::npos || at == 0)
                continue;
            kind = leftoverKind(name, std::string_view(name).substr(0, at), pid);
        } else {
            kind = leftoverKind(name, target, pid);
        }
        if (kind != LeftoverKind::None && removeIfAbandoned(it->path(), kind, pid))
            ++removed;
    }
    return removed;
}

} // namespace

int removeLeftoverReplacements(const fs::path& folder) { return removeLeftoversOf(folder, {}); }

FileReplacement::FileReplacement(fs::path target, FileAccess access, Links links)
    : target_(linkTarget(std::move(target), links)), access_(access) {
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    removeLeftoversOf(folder, target_.filename().string());
    std::string pattern = target_.string();
    pattern += kReplacementMark;
    pattern.append(kRandomLength, 'X');
    // mkostemp creates the file with O_EXCL (so never through a link) and mode 0600.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        created_ = ioError("Cannot write", target_);
        return;
    }
    temporary_ = pattern;
    // The lock tells a later save that this file is still being written. Nobody else holds a file this moment made,
    // and the save never waits for one who does.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        created_ = ioError("Cannot write", target_);
        discard();
    }
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() {
    if (fd_ < 0)
        return;
    ::unlink(temporary_.c_str());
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
    const Status done = [&]() -> Status {
        struct stat existing {};
        // A link that was not followed is replaced itself: the file behind it is neither read nor changed.
        const bool replacing = ::lstat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
        // A file without write permission is not replaced, even where its folder would allow it (and for root,
        // whom access() lets write anything).
        if (replacing && (::access(target_.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) {
            errno = EACCES;
            return ioError("Cannot write", target_);
        }
        mode_t mode = access_ == FileAccess::OwnerOnly ? 0600 : newFileMode();
        if (replacing) {
            // The new file keeps the old one's permissions and, where this process may give it, its owner.
            if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
                return ioError("Cannot write", target_);
            if (access_ == FileAccess::Default)
                mode = existing.st_mode & 07777;
        }
        if (::fchmod(fd_, mode) != 0)
            return ioError("Cannot write", target_);
        if (::fsync(fd_) != 0 && errno != EINVAL)
            return ioError("Cannot write", target_);
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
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
