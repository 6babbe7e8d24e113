// Changes to files made in the folder their walk judged.
#include "platform/base/file_changes.h"

#include "platform/base/folder_listing.h"
#include "platform/base/folders.h"
#include "platform/base/program_dir.h"
#include "platform/base/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace platform {

namespace {

// How often a name is looked at again when someone else changed what stands at it between the look and the change.
constexpr int kMostLooks = 40;
// How deep a folder the suite removes may nest.
constexpr int kMostDepth = 64;

// Puts `error` into errno before ioError is called, for failures found without a system call that
// would have set it.
Error failedWith(const char* what, const fs::path& path, int error) {
    errno = error;
    return ioError(what, path);
}

// Removes `name` in the folder open at `folder`, and when it is a folder all in it first, entering no link.
bool removeAllAt(int folder, const char* name, int depth) {
    struct stat status {};
    // Status is read without following links, so a link is removed itself and never entered. A
    // name already gone counts as removed.
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(folder, name, 0) == 0 || errno == ENOENT;
    // The depth cap stops runaway nesting, and the failure is reported as ELOOP.
    if (depth >= kMostDepth) {
        errno = ELOOP;
        return false;
    }
    // The folder is opened relative to its parent's descriptor with O_NOFOLLOW, so a link swapped
    // in at the name cannot lead the removal elsewhere.
    const JudgedFolder inside(::openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), {}, 0);
    if (inside.descriptor() < 0)
        return false;
    const auto names = namesInFolder(inside.descriptor());
    if (!names)
        return false;
    // Children are removed before the folder; the first failure stops the walk, and what was
    // already removed stays removed.
    for (const std::string& child : *names)
        if (!removeAllAt(inside.descriptor(), child.c_str(), depth + 1))
            return false;
    // ENOENT counts as success because someone else may have removed the folder meanwhile.
    return ::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

} // namespace

JudgedFile::JudgedFile(JudgedWay way, fs::path shownAs) : way_(std::move(way)), shownAs_(std::move(shownAs)) {}

// The path is judged against the program directory, and its original form is kept as shownAs_ for
// messages only.
Result<JudgedFile> JudgedFile::walkTo(const fs::path& path, LastPart last) {
    auto way = judgeWayWithoutPlantedLinks(path, programDirectory(), last);
    if (!way)
        return way.failure();
    return JudgedFile(std::move(way).value(), path);
}

bool JudgedFile::exists() const {
    // notAtAName gives a nonzero error code when the way ends at no name in a folder. An EISDIR
    // code means the path is a folder itself, so it exists.
    if (const int none = way_.notAtAName())
        return none == EISDIR;
    struct stat status {};
    // Without following links, a dangling link still counts as existing.
    return ::fstatat(way_.folder.descriptor(), way_.rest.front().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

Status JudgedFile::remove() const {
    if (const int none = way_.notAtAName())
        return none == ENOENT ? Status::success() : Status(failedWith("Cannot remove", shownAs_, none));
    // Flag 0 refuses folders. A file that is already gone counts as removed.
    if (::unlinkat(way_.folder.descriptor(), way_.rest.front().c_str(), 0) == 0 || errno == ENOENT)
        return Status::success();
    return ioError("Cannot remove", shownAs_);
}

Status JudgedFile::removeWithContents() const {
    if (const int none = way_.notAtAName())
        return none == ENOENT ? Status::success() : Status(failedWith("Cannot remove", shownAs_, none));
    if (!removeAllAt(way_.folder.descriptor(), way_.rest.front().c_str(), 0))
        return ioError("Cannot remove", shownAs_);
    return Status::success();
}

Status JudgedFile::renameTo(const std::string& name) const {
    if (const int none = way_.notAtAName())
        return failedWith("Cannot rename", shownAs_, none);
    // Only a plain name in the same folder is accepted: empty, ".", ".." and anything with a slash
    // are refused before any system call.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return Error{"Cannot rename " + shownAs_.string() + ": \"" + name + "\" is no name in its folder"};
    const int folder = way_.folder.descriptor();
    if (::renameat(folder, way_.rest.front().c_str(), folder, name.c_str()) != 0)
        return ioError("Cannot rename", shownAs_);
    return Status::success();
}

Result<int> JudgedFile::openForAppend() const {
    if (const int none = way_.notAtAName())
        return failedWith("Cannot open", shownAs_, none);
    const int folder = way_.folder.descriptor();
    const std::string& name = way_.rest.front().native();
    // Each pass looks at the name, then opens it. If something appeared or changed between the
    // look and the open, the pass is repeated, up to kMostLooks times.
    for (int look = 0; look < kMostLooks; ++look) {
        struct stat status {};
        const bool there = ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
        // A link that took the name after the walk looked at it is judged as the walk judges one.
        if (there && S_ISLNK(status.st_mode) && !way_.folder.followsLinksOf(status.st_uid))
            return Error{"Cannot write " + shownAs_.string() + ": " + plantedLinkReason(way_.path())};
        if (there && S_ISDIR(status.st_mode))
            return failedWith("Cannot open", shownAs_, EISDIR);
        if (there && notRegularKind(status.st_mode))
            return Error{"Cannot open " + shownAs_.string() + ": it is not a regular file"};
        // O_NONBLOCK keeps an open of a FIFO from hanging; it is cleared again once the file is
        // known to be regular.
        constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        bool made = false;
        // The file is first opened without creating it. Only when it is missing is it made, with
        // O_EXCL, so a file created meanwhile by someone else is never shared by accident.
        int fd = ::openat(folder, name.c_str(), kFlags);
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(folder, name.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
            made = fd >= 0;
        }
        // EEXIST means the name was taken between the two opens, and ELOOP means O_NOFOLLOW met a
        // link. Both lead to a new look.
        if (fd < 0 && (errno == EEXIST || errno == ELOOP))
            continue; // someone else put something at the name meanwhile: looked at again
        if (fd < 0)
            return ioError("Cannot open", shownAs_);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            // st_mode stays 0 when fstat failed, which gives the system's reason. A successful
            // fstat of a non-regular file gets its own text. The error is built before close(),
            // which may itself set errno.
            const Error failed = S_ISREG(opened.st_mode) || opened.st_mode == 0
                                     ? ioError("Cannot open", shownAs_)
                                     : Error{"Cannot open " + shownAs_.string() + ": it is not a regular file"};
            ::close(fd);
            return failed;
        }
        // A new file in a folder that a group shares is the group's to append to as well.
        if (const unsigned bits = made ? shareWithGroupOf(fd, folder, false) : 0;
            bits != 0 && ::fchmod(fd, (opened.st_mode & 07777) | bits) != 0) {
            const Error failed = ioError("Cannot open", shownAs_);
            ::close(fd);
            return failed;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    // Reached only after every look collided, so the error carries the last collision's code.
    return ioError("Cannot open", shownAs_);
}

Status JudgedFile::empty() const {
    if (const int none = way_.notAtAName())
        return none == ENOENT ? Status::success() : Status(failedWith("Cannot write", shownAs_, none));
    // The file is opened without O_CREAT, so emptying never makes a file, and a missing one is
    // success. O_NONBLOCK keeps a FIFO from blocking the open.
    const int fd =
        ::openat(way_.folder.descriptor(), way_.rest.front().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Status::success() : Status(ioError("Cannot write", shownAs_));
    struct stat opened {};
    Status emptied;
    if (::fstat(fd, &opened) != 0)
        emptied = ioError("Cannot write", shownAs_);
    else if (!S_ISREG(opened.st_mode))
        emptied = Error{"Cannot write " + shownAs_.string() + ": it is not a regular file"};
    else if (::ftruncate(fd, 0) != 0)
        emptied = ioError("Cannot write", shownAs_);
    ::close(fd);
    return emptied;
}

namespace {

// `change` done to the file at `path`, walked with `last`.
template <typename Change>
auto changeAt(const fs::path& path, LastPart last, Change change) -> decltype(change(std::declval<JudgedFile&>())) {
    // A failed walk is returned as the change's own result type, so callers see one kind of
    // failure.
    auto file = JudgedFile::walkTo(path, last);
    if (!file)
        return file.failure();
    return change(file.value());
}

} // namespace

Status removeFile(const fs::path& path) {
    return changeAt(path, LastPart::FollowedWhenTrusted, [](const JudgedFile& file) { return file.remove(); });
}

Status removeFolder(const fs::path& path) {
    return changeAt(path, LastPart::AsItStands, [](const JudgedFile& file) { return file.removeWithContents(); });
}

Status renameInFolder(const fs::path& from, const fs::path& to) {
    // Both paths are made absolute and normalised before their folders are compared. For example,
    // "/a/b/../c.txt" becomes "/a/c.txt", and a target "/a/dir/" has an empty file name and is
    // refused.
    const fs::path source = fs::absolute(from).lexically_normal();
    const fs::path target = fs::absolute(to).lexically_normal();
    if (source.parent_path() != target.parent_path() || target.filename().empty())
        return Error{"Cannot rename " + from.string() + " to " + to.string() + ": they are not in one folder"};
    return changeAt(source, LastPart::AsItStands,
                    [&](const JudgedFile& file) { return file.renameTo(target.filename().string()); });
}

Result<int> openToAppend(const fs::path& path) {
    return changeAt(path, LastPart::Followed, [](const JudgedFile& file) { return file.openForAppend(); });
}

Status emptyFile(const fs::path& path) {
    return changeAt(path, LastPart::Followed, [](const JudgedFile& file) { return file.empty(); });
}

} // namespace platform
