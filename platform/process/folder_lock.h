// An exclusive lock on a folder shared by the programs of one suite directory, held across a chain of
// programs: taken by one program and handed on to the program it starts last, which keeps it until it ends.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Attempt { Taken, Busy };
    // Opens the folder (made when missing, never entered through a link) and takes the lock when no other process holds it. Busy: another
    // holds it; nothing is held then. Fails when the folder cannot be made or opened, or a link stands at its name.
    Result<Attempt> tryLock(const std::filesystem::path& folder);
    bool held() const { return fd_ >= 0; }

    // The descriptor and the environment entry that hand the lock to a started program
    // (StartOptions::inheritedFd and StartOptions::environment). The started program holds the lock until it
    // ends or its InheritedFolderLock ends.
    int descriptor() const { return fd_; }
    std::string environmentEntry() const;

private:
    int fd_ = -1;
};

// In a program that was handed a folder lock, from its start to the point where its work on the folder is
// done: keeps the lock from the programs this one starts, and gives it up when it ends. Nothing happens when no
// lock was handed.
class InheritedFolderLock {
public:
    InheritedFolderLock();
    ~InheritedFolderLock();
    InheritedFolderLock(const InheritedFolderLock&) = delete;
    InheritedFolderLock& operator=(const InheritedFolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
