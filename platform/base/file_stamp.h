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

} // namespace platform
