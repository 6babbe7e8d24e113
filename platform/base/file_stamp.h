// What tells one version of a file from the next: its identity, size and time of last change.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0; // nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file (through symbolic links), or nothing when it does not exist or cannot be examined.
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// The stamp of the file open on `descriptor`: of what is read through it, whatever its name now stands for.
std::optional<FileStamp> fileStamp(int descriptor);

// An exclusive lock on the version of a file that is there now, held while a process checks and replaces it:
// another process taking the same lock waits until the holder's replacement is in place, and then holds the new
// version. Advisory: only processes that take it are kept apart.
class FileVersionLock {
public:
    // Waits for the lock on the file at `path` (through symbolic links). Nothing is held when the file does not
    // exist or cannot be opened for reading; the write that follows then reports its own failure.
    explicit FileVersionLock(const std::filesystem::path& path);
    ~FileVersionLock();
    FileVersionLock(const FileVersionLock&) = delete;
    FileVersionLock& operator=(const FileVersionLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
