// Program and settings directories.
#include "platform/base/program_dir.h"

#include "platform/base/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A folder made exclusively where it is missing.
fs::path ownFolder(const fs::path& dir) {
    makeFolders(dir).logIfFailed();
    return dir;
}

// A settings folder in a folder that every user may write: made for this user alone where it is missing, and
// taken only when it is a real folder of this user's that no one else may write. Empty when it can be used, else
// why not.
std::string unusableReason(const fs::path& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0)
        return {};
    if (errno != EEXIST)
        return std::strerror(errno);
    struct stat existing {};
    if (::lstat(dir.c_str(), &existing) != 0)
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

// In place of a settings folder that cannot be used: a new folder of this user's alone, the same one for the
// whole run; empty when none can be made. Told once.
fs::path folderInstead(const fs::path& refused, const std::string& reason) {
    static std::mutex m;
    static std::map<fs::path, fs::path> made;
    std::lock_guard lock(m);
    if (auto it = made.find(refused); it != made.end())
        return it->second;
    std::string pattern = refused.string() + "-XXXXXX";
    const bool madeOne = ::mkdtemp(pattern.data()) != nullptr;
    const std::string why = madeOne ? std::string() : std::strerror(errno);
    const fs::path instead = madeOne ? fs::path(pattern) : fs::path();
    const std::string told = "The settings folder " + refused.string() + " is not used: " + reason + ". ";
    logFailure(told + (madeOne ? "The settings of this run are kept in " + instead.string() + "."
                               : "No settings are kept in this run: no folder of its own can be made (" + why + ")."));
    made.emplace(refused, instead);
    return instead;
}

std::mutex& dirMutex() {
    static std::mutex m;
    return m;
}

fs::path& overrideDir() {
    static fs::path dir;
    return dir;
}

} // namespace

fs::path programDirectory() {
    std::lock_guard lock(dirMutex());
    if (!overrideDir().empty())
        return overrideDir();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec);
    return exe.parent_path();
}

void setProgramDirectory(const fs::path& dir) {
    std::lock_guard lock(dirMutex());
    overrideDir() = dir;
}

fs::path userConfigDirectory() {
    fs::path dir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        dir = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / ".config";
    else { // no home: a folder of this user's own in the shared temporary folder
        dir = fs::temp_directory_path() / ("zervolan-" + std::to_string(::getuid()));
        const std::string reason = unusableReason(dir);
        return reason.empty() ? dir : folderInstead(dir, reason);
    }
    return ownFolder(dir / "zervolan");
}

} // namespace platform
