// Folders the suite makes for itself, in folders that several users share.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace platform {

// Makes the folder `path` where it is missing. The folder is created exclusively, so a name that someone else
// took first is never entered through: an existing real folder is used as it is (whoever made it); a link, even
// one to a folder, or a file at the name fails ("Cannot create <path>: <reason>"), as does a missing parent.
// A folder made in a folder that a group shares is shared as its parent is (shareWithGroupOf).
Status makeFolder(const std::filesystem::path& path);

// Makes `path` and every missing folder above it, each as makeFolder does. Folders that already stood above
// `path` are taken as they are.
Status makeFolders(const std::filesystem::path& path);

// Whether a folder of that mode is shared by its group: writable by the group and not by everyone.
bool sharedByGroup(unsigned folderMode);

// For the new file or folder of this user open at `fd`, made in `folder`: when a group shares `folder`, the file
// takes the folder's group (where this user belongs to it) and the permission bits it needs so that a colleague of
// the group can replace it and write beside it, whatever the file mode mask: the folder's group read and write,
// and for a folder its group search and setgid as well. The bits to add to the file's mode; 0 elsewhere.
unsigned shareWithGroupOf(int fd, const std::filesystem::path& folder, bool isFolder);

} // namespace platform
