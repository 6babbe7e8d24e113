// The way to a file the suite writes, walked one folder at a time so that no link another user planted on it is
// followed.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace platform {

// Whether the last part of the path is taken as the walk takes the others, or left as it stands (a writer that
// replaces whatever lies at the name, a link as well).
enum class LastPart { Followed, AsItStands };

// The path of `path` with the links on its way resolved, walked from `from` (taken as it is) one part at a time,
// never through a link at the name it looked at (O_NOFOLLOW, openat). A link is followed only when this user or the
// owner of the folder it stands in made it, as the kernel's protected links rule it; a link that another user made
// refuses the way ("Cannot write <path>: <link> is a link that another user made"). A path outside `from` is walked
// from the root. Parts that do not exist yet end the walk: the writer makes them. Fails as well on a part that is
// no folder and on a way of more than 40 links.
Result<std::filesystem::path> resolveWithoutPlantedLinks(const std::filesystem::path& path,
                                                         const std::filesystem::path& from,
                                                         LastPart last = LastPart::Followed);

// Whose links a walk follows: only those of this user or of the folder's owner, or every link.
enum class LinkMakers { ThisUserOrTheFolders, Anyone };

// The walk of resolveWithoutPlantedLinks with the rule for links chosen; with `Anyone` it gives the path a write to
// `path` reaches, a last link followed even when what it names does not exist yet.
Result<std::filesystem::path> resolveLinksOnTheWay(const std::filesystem::path& path,
                                                   const std::filesystem::path& from, LastPart last,
                                                   LinkMakers makers);

} // namespace platform
