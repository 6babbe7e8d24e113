// Folders made exclusively, never entered through a link.
#include "platform/base/folders.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform {

Status makeFolder(const fs::path& path) {
    const auto failed = [&](const char* reason) { return Error{"Cannot create " + path.string() + ": " + reason}; };
    if (::mkdir(path.c_str(), 0777) == 0)
        return Status::success();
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

} // namespace platform
