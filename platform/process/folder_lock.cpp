// A lock on a folder as flock on the folder itself, handed on through an inherited descriptor.
#include "platform/process/folder_lock.h"

#include "platform/base/folders.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// "<fd>:<inode>" of the handed lock; the inode guards against a number reused for something else.
constexpr const char* kLockEnvVar = "SUITE_FOLDER_LOCK";

// Returns the descriptor of the lock handed down by the starting program, or -1. The entry must be
// two numbers around a colon, and the descriptor must still be open on a directory with that
// inode. For example, "7:1234" yields 7 only if descriptor 7 is a directory whose inode is 1234.
int inheritedLockFd() {
    const char* value = std::getenv(kLockEnvVar);
    if (!value)
        return -1;
    const std::string_view text(value);
    const size_t colon = text.find(':');
    int fd = -1;
    unsigned long inode = 0;
    if (colon == std::string_view::npos || std::from_chars(text.data(), text.data() + colon, fd).ec != std::errc{} ||
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), inode).ec != std::errc{})
        return -1;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_ino != inode || !S_ISDIR(st.st_mode))
        return -1;
    return fd;
}

} // namespace

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

Result<FolderLock::Attempt> FolderLock::tryLock(const std::filesystem::path& folder) {
    if (Status made = makeFolders(folder); !made)
        return Error{made.error()};
    // O_NOFOLLOW makes a link at the folder's name fail the open. O_CLOEXEC keeps the descriptor
    // out of started programs unless it is handed on through StartOptions::inheritedFd.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Error{"Cannot open " + folder.string() + ": " + std::strerror(errno)};
    // LOCK_NB turns a lock held elsewhere into EWOULDBLOCK rather than a wait; closing the
    // descriptor first means a Busy attempt holds nothing.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Attempt::Busy;
        return Error{"Cannot lock " + folder.string() + ": " + std::strerror(error)};
    }
    // An earlier lock is dropped only once the new one is in hand, so a failed attempt keeps it.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return Attempt::Taken;
}

std::string FolderLock::environmentEntry() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0)
        return {};
    // For descriptor 5 on inode 12 this gives "SUITE_FOLDER_LOCK=5:12".
    return std::string(kLockEnvVar) + "=" + std::to_string(fd_) + ":" + std::to_string(st.st_ino);
}

InheritedFolderLock::InheritedFolderLock() : fd_(inheritedLockFd()) {
    ::unsetenv(kLockEnvVar);
    if (fd_ >= 0)
        ::fcntl(fd_, F_SETFD, ::fcntl(fd_, F_GETFD) | FD_CLOEXEC);
}

InheritedFolderLock::~InheritedFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
