// Folders made exclusively, never entered through a link.
#include "platform/base/folders.h"

#include "platform/base/failure_reason.h"
#include "platform/base/planted_links.h"
#include "platform/base/program_dir.h"
#include "platform/base/random_name.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

bool sharedByGroup(unsigned folderMode) { return (folderMode & S_IWGRP) != 0 && (folderMode & S_IWOTH) == 0; }

unsigned shareWithGroupOf(int fd, int folder, bool isFolder) {
    struct stat holder {};
    struct stat made {};
    if (::fstat(folder, &holder) != 0 || !sharedByGroup(holder.st_mode) || ::fstat(fd, &made) != 0 ||
        made.st_uid != ::geteuid())
        return 0;
    if (made.st_gid != holder.st_gid && ::fchown(fd, static_cast<uid_t>(-1), holder.st_gid) != 0)
        return 0; // not of the folder's group: the file stays as the mask made it
    return holder.st_mode & (isFolder ? (S_IRWXG | S_ISGID) : (S_IRGRP | S_IWGRP));
}

namespace {

// The group's sharing of the folder `name` that this user has just made in the folder open at `parent`; the new
// folder held open in `made` for the folders below it.
Status shareAsParent(int parent, const std::string& name, const fs::path& shownAs, int& made) {
    const auto failed = [&] { return Error{"Cannot create " + shownAs.string() + ": " + std::strerror(errno)}; };
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failed();
    struct stat status {};
    Status shared;
    if (const unsigned bits = shareWithGroupOf(fd, parent, true);
        bits != 0 && (::fstat(fd, &status) != 0 || ::fchmod(fd, (status.st_mode & 07777) | bits) != 0))
        shared = failed();
    if (shared)
        made = fd;
    else
        ::close(fd);
    return shared;
}

// Why the existing `name` in the folder open at `folder` is not taken as a folder; empty when it is a real one.
std::string notARealFolder(int folder, const std::string& name, struct stat& existing) {
    if (::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return std::strerror(errno);
    if (S_ISLNK(existing.st_mode))
        return "a link stands at its name";
    if (!S_ISDIR(existing.st_mode))
        return std::strerror(ENOTDIR);
    return {};
}

// The folders `parts` made one below the other in the folder open at `folder` (which a made one replaces), where
// they are missing; an existing real folder is entered as it stands.
Status makeEachIn(JudgedFolder& folder, const std::vector<fs::path>& parts, const fs::path& shownAs) {
    for (const fs::path& part : parts) {
        const std::string name = part.string();
        if (name == ".")
            continue;
        int entered = -1;
        if (name == "..") {
            entered = ::openat(folder.descriptor(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        } else if (::mkdirat(folder.descriptor(), name.c_str(), 0777) == 0) {
            if (Status shared = shareAsParent(folder.descriptor(), name, shownAs, entered); !shared)
                return shared;
        } else if (errno != EEXIST) {
            return Error{"Cannot create " + shownAs.string() + ": " + std::strerror(errno)};
        } else {
            struct stat existing {};
            if (const std::string why = notARealFolder(folder.descriptor(), name, existing); !why.empty())
                return Error{"Cannot create " + shownAs.string() + ": " + why};
            entered = ::openat(folder.descriptor(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (entered < 0)
            return Error{"Cannot create " + shownAs.string() + ": " + std::strerror(errno)};
        folder = JudgedFolder(entered, folder.path() / part, 0);
    }
    return Status::success();
}

// The way to the folder `path` to be made, walked as a write walks it (planted_links.h): the folder held open and
// the parts below it that it does not reach. A refusal says "Cannot create <path>: <reason>".
Result<JudgedWay> wayToMake(const fs::path& path) {
    auto way = judgeWayWithoutPlantedLinks(path, programDirectory(), LastPart::AsItStands);
    if (!way)
        return Error{"Cannot create " + path.string() + ": " + failureReason(way.error())};
    return way;
}

} // namespace

Status makeFolder(const fs::path& path) {
    auto way = wayToMake(path);
    if (!way)
        return way.failure();
    if (way->rest.size() > 1)
        return Error{"Cannot create " + path.string() + ": " + std::strerror(ENOENT)};
    return makeEachIn(way.value().folder, way->rest, path);
}

Status makeFolders(const fs::path& path) {
    if (path.empty())
        return Status::success();
    auto way = wayToMake(path);
    if (!way)
        return way.failure();
    return makeEachIn(way.value().folder, way->rest, path);
}

std::string makePrivateFolder(const fs::path& path) {
    const auto way = wayToMake(path);
    if (!way)
        return failureReason(way.error());
    if (way->rest.size() != 1)
        return std::strerror(way->rest.empty() ? EEXIST : ENOENT);
    const int folder = way->folder.descriptor();
    const std::string name = way->rest.front().string();
    if (::mkdirat(folder, name.c_str(), 0700) == 0)
        return {};
    if (errno != EEXIST)
        return std::strerror(errno);
    struct stat existing {};
    if (std::string why = notARealFolder(folder, name, existing); !why.empty())
        return why;
    if (existing.st_uid != ::geteuid())
        return "it belongs to another user";
    if (existing.st_mode & (S_IWGRP | S_IWOTH))
        return "other users may write in it";
    return {};
}

Result<fs::path> makeNewFolder(const std::string& prefix) {
    const auto way = wayToMake(prefix);
    if (!way)
        return Error{failureReason(way.error())};
    if (way->rest.size() != 1)
        return Error{std::strerror(way->rest.empty() ? EEXIST : ENOENT)};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = way->rest.front().string() + randomHexDigits(6);
        if (::mkdirat(way->folder.descriptor(), name.c_str(), 0700) == 0)
            return way->folder.path() / name;
        if (errno != EEXIST)
            break;
    }
    return Error{std::strerror(errno)};
}

} // namespace platform
