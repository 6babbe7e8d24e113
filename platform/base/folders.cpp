// Folders made exclusively, never entered through a link.
#include "platform/base/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

bool sharedByGroup(unsigned folderMode) { return (folderMode & S_IWGRP) != 0 && (folderMode & S_IWOTH) == 0; }

namespace {

// shareWithGroupOf for the folder whose status is `holder`.
unsigned groupBitsFor(int fd, const struct stat& holder, bool isFolder) {
    struct stat made {};
    if (!sharedByGroup(holder.st_mode) || ::fstat(fd, &made) != 0 || made.st_uid != ::geteuid())
        return 0;
    if (made.st_gid != holder.st_gid && ::fchown(fd, static_cast<uid_t>(-1), holder.st_gid) != 0)
        return 0; // not of the folder's group: the file stays as the mask made it
    return holder.st_mode & (isFolder ? (S_IRWXG | S_ISGID) : (S_IRGRP | S_IWGRP));
}

} // namespace

unsigned shareWithGroupOf(int fd, const fs::path& folder, bool isFolder) {
    struct stat holder {};
    return ::stat(folder.c_str(), &holder) == 0 ? groupBitsFor(fd, holder, isFolder) : 0;
}

unsigned shareWithGroupOf(int fd, int folder, bool isFolder) {
    struct stat holder {};
    return ::fstat(folder, &holder) == 0 ? groupBitsFor(fd, holder, isFolder) : 0;
}

namespace {

// The group's sharing of the parent for a folder this user has just made.
Status shareAsParent(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Error{"Cannot create " + path.string() + ": " + std::strerror(errno)};
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct stat made {};
    Status shared;
    if (const unsigned bits = shareWithGroupOf(fd, parent, true); bits != 0 && ::fstat(fd, &made) == 0 &&
                                                                 ::fchmod(fd, (made.st_mode & 07777) | bits) != 0)
        shared = Error{"Cannot create " + path.string() + ": " + std::strerror(errno)};
    ::close(fd);
    return shared;
}

} // namespace

Status makeFolder(const fs::path& path) {
    const auto failed = [&](const char* reason) { return Error{"Cannot create " + path.string() + ": " + reason}; };
    if (::mkdir(path.c_str(), 0777) == 0)
        return shareAsParent(path);
    if (errno != EEXIST)
        return failed(std::strerror(errno));
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) != 0)
        return failed(std::strerror(errno));
    if (S_ISLNK(existing.st_mode))
        return failed("a link stands at its name");
    if (!S_ISDIR(existing.st_mode))
        return failed(std::strerror(ENOTDIR));
    return Status::success();
}

Status makeFolders(const fs::path& path) {
    if (path.empty())
        return Status::success();
    std::error_code ec;
    const fs::path parent = path.parent_path();
    if (!parent.empty() && parent != path && !fs::exists(fs::symlink_status(parent, ec)))
        if (Status made = makeFolders(parent); !made)
            return made;
    return makeFolder(path);
}

std::string makePrivateFolder(const fs::path& path) {
    if (::mkdir(path.c_str(), 0700) == 0)
        return {};
    if (errno != EEXIST)
        return std::strerror(errno);
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) != 0)
        return std::strerror(errno);
    if (S_ISLNK(existing.st_mode))
        return "a link stands at its name";
    if (!S_ISDIR(existing.st_mode))
        return std::strerror(ENOTDIR);
    if (existing.st_uid != ::geteuid())
        return "it belongs to another user";
    if (existing.st_mode & (S_IWGRP | S_IWOTH))
        return "other users may write in it";
    return {};
}

Result<fs::path> makeNewFolder(const std::string& prefix) {
    std::string pattern = prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return Error{std::strerror(errno)};
    return fs::path(pattern);
}

} // namespace platform
