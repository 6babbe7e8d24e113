// The way to a file the suite writes, walked one folder at a time so that no link another user planted on it is
// followed, and the folder it ends in held open so that the write goes there and nowhere else.
#pragma once

#include "platform/base/result.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Whether the last part of the path is taken as the walk takes the others, left as it stands (a writer that
// replaces whatever lies at the name, a link as well), or followed when it is a link the walk would follow and else
// left as it stands (a writer that keeps a user's own link to the file and replaces a planted one itself).
enum class LastPart { Followed, AsItStands, FollowedWhenTrusted };

// The folder a walk ended in, held open (O_PATH) while this lives. A writer creates, replaces and removes names in
// it through its descriptor (openat, renameat, unlinkat), never by its path again: a folder that another user
// exchanges for a link of his on the way afterwards changes nothing.
class JudgedFolder {
public:
    JudgedFolder() = default;
    // Takes `descriptor` over; `alsoTrusted` is the user besides this one whose links in the folder are followed.
    JudgedFolder(int descriptor, std::filesystem::path path, uid_t alsoTrusted);
    ~JudgedFolder();
    JudgedFolder(JudgedFolder&& other) noexcept;
    JudgedFolder& operator=(JudgedFolder&& other) noexcept;
    JudgedFolder(const JudgedFolder&) = delete;
    JudgedFolder& operator=(const JudgedFolder&) = delete;

    int descriptor() const { return fd_; }
    // The folder's path as the walk reached it, the links on its way resolved: for messages.
    const std::filesystem::path& path() const { return path_; }
    // Whether the walk follows a link in this folder that `maker` made.
    bool followsLinksOf(uid_t maker) const;
    // Gives the descriptor up to the caller, who closes it.
    int release();

private:
    int fd_ = -1;
    std::filesystem::path path_;
    uid_t alsoTrusted_ = 0;
};

// Where a walk ended: the folder it stands in and the parts it did not enter (the last part; missing folders
// before it; nothing when the path names a folder the walk entered, such as one ending in "..").
struct JudgedWay {
    JudgedFolder folder;
    std::vector<std::filesystem::path> rest;

    // The folder's path with the rest below it.
    std::filesystem::path path() const;
    // 0 when the way ends at a name in its folder (the file written); else why not: a folder on the way is missing
    // (ENOENT), or the path names a folder (EISDIR).
    int notAtAName() const;
};

// Why a way through `link`, a link another user made, is refused: "<link> is a link that another user made".
std::string plantedLinkReason(const std::filesystem::path& link);

// The way to `path` walked from `from` (taken as it is) one part at a time, never through a link at the name it
// looked at (O_NOFOLLOW, openat). A link is followed only when this user made it or, in `from` and the folders below
// it, the owner of `from`, or, outside `from`, root: a colleague who made a folder on the way, at any depth, is no
// one to trust. So outside `from` a colleague's link is refused even where the team relied on it (a team lead's
// `current -> v3`). A link that another user made refuses the way ("Cannot write <path>: <link> is a link that
// another user made"). A path outside `from` is walked from the root. Parts that do not exist yet end the walk.
// Fails as well on a part that is no folder and on a way of more than 40 links.
Result<JudgedWay> judgeWayWithoutPlantedLinks(const std::filesystem::path& path, const std::filesystem::path& from,
                                              LastPart last = LastPart::Followed);

// The path of judgeWayWithoutPlantedLinks: the links on the way resolved, the parts that do not exist yet as
// written (the writer makes them).
Result<std::filesystem::path> resolveWithoutPlantedLinks(const std::filesystem::path& path,
                                                         const std::filesystem::path& from,
                                                         LastPart last = LastPart::Followed);

// Whose links a walk follows: those that resolveWithoutPlantedLinks trusts, or every link.
enum class LinkMakers { Trusted, Anyone };

// The walk of resolveWithoutPlantedLinks with the rule for links chosen; with `Anyone` it gives the path a write to
// `path` reaches, a last link followed even when what it names does not exist yet.
Result<std::filesystem::path> resolveLinksOnTheWay(const std::filesystem::path& path,
                                                   const std::filesystem::path& from, LastPart last,
                                                   LinkMakers makers);

} // namespace platform
