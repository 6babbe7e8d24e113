// What tells one version of a file from the next: its identity, size and time of last change.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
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
// How a lock that another process holds (a writer, or a reader's shared lock) is waited for: `waitAgain` is
// called between attempts, pauses (serving the user's events) and returns false when the user gave up; without it
// the lock pauses by itself. The wait ends after `limit` either way.
struct FileLockWaiting {
    std::function<bool()> waitAgain;
    std::chrono::milliseconds limit{30000};
};

class FileVersionLock {
public:
    using Waiting = FileLockWaiting;
    enum class Outcome {
        Held,      // the lock is held
        NoFile,    // the file does not exist or cannot be opened for reading: nothing is held, and the write that
                   // follows reports its own failure
        Cancelled, // another process held the file and the user gave up
        TimedOut,  // another process held the file until the limit
    };

    // Takes the lock on the file at `path` (through symbolic links), never waiting longer than `waiting` says.
    explicit FileVersionLock(const std::filesystem::path& path, const Waiting& waiting = Waiting());
    ~FileVersionLock();
    FileVersionLock(const FileVersionLock&) = delete;
    FileVersionLock& operator=(const FileVersionLock&) = delete;

    bool held() const { return fd_ >= 0; }
    Outcome outcome() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::NoFile;
};

} // namespace platform
