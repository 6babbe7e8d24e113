// Program and settings directories.
#include "platform/base/program_dir.h"

#include "platform/base/folders.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A folder made exclusively where it is missing.
fs::path ownFolder(const fs::path& dir) {
    makeFolders(dir).logIfFailed();
    return dir;
}

// In place of a settings folder that cannot be used: a new folder of this user's alone, the same one for the
// whole run; empty when none can be made. Told once.
fs::path folderInstead(const fs::path& refused, const std::string& reason) {
    static std::mutex m;
    static std::map<fs::path, fs::path> made;
    std::lock_guard lock(m);
    if (auto it = made.find(refused); it != made.end())
        return it->second;
    const Result<fs::path> folder = makeNewFolder(refused.string() + "-");
    const bool madeOne = folder.ok();
    const std::string why = madeOne ? std::string() : folder.error();
    const fs::path instead = madeOne ? *folder : fs::path();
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
        const std::string reason = makePrivateFolder(dir);
        return reason.empty() ? dir : folderInstead(dir, reason);
    }
    return ownFolder(dir / "zervolan");
}

} // namespace platform
