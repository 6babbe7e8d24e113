// The way to a file the suite writes, walked one folder at a time so that no link another user planted on it is
// followed.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace platform {

// Whether the last part of the path is taken as the walk takes the others, left as it stands (a writer that
// replaces whatever lies at the name, a link as well), or followed when it is a link the walk would follow and else
// left as it stands (a writer that keeps a user's own link to the file and replaces a planted one itself).
enum class LastPart { Followed, AsItStands, FollowedWhenTrusted };

// The path of `path` with the links on its way resolved, walked from `from` (taken as it is) one part at a time,
// never through a link at the name it looked at (O_NOFOLLOW, openat). A link is followed only when this user made
// it or, in `from` and the folders below it, the owner of `from`, or, outside `from`, root: a colleague who made a
// folder on the way, at any depth, is no one to trust. So outside `from` a colleague's link is refused even where
// the team relied on it (a team lead's `current -> v3`). A link that another user made refuses the way ("Cannot
// write <path>: <link> is a link that another user made"). A path outside `from` is walked from the root. Parts
// that do not exist yet end the walk: the writer makes them. Fails as well on a part that is no folder and on a way
// of more than 40 links.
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
