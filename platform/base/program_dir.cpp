// Program and settings directories.
#include "platform/base/program_dir.h"

#include "platform/base/folders.h"

#include <cstdlib>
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
    else // no home: a folder of this user's own in the shared temporary folder
        return ownFolder(fs::temp_directory_path() / ("zervolan-" + std::to_string(::getuid())));
    return ownFolder(dir / "zervolan");
}

} // namespace platform
