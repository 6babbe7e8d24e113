// Folders the suite makes for itself, in folders that several users share, and folders of one user's alone.
// Every folder the programs make is made here.
#pragma once

#include "platform/base/result.h"

#include <filesystem>
#include <string>

namespace platform {

// Makes the folder `path` where it is missing. The folder is created exclusively, so a name that someone else
// took first is never entered through: an existing real folder is used as it is (whoever made it); a link, even
// one to a folder, or a file at the name fails ("Cannot create <path>: <reason>"), as does a missing parent.
// A folder made in a folder that a group shares is shared as its parent is (shareWithGroupOf). The way to it is
// walked as a write walks it (planted_links.h), another user's link on it refusing it, and the folder is made in
// the folder the walk judged, through its descriptor. So are all folders made here.
Status makeFolder(const std::filesystem::path& path);

// Makes `path` and every missing folder above it, each as makeFolder does. Folders that already stood above
// `path` are taken as they are.
Status makeFolders(const std::filesystem::path& path);

// Makes the folder `path` for this user alone (no one else may enter it) where it is missing, and takes an
// existing one only when it is a real folder of this user's that no one else may write: for settings kept in a
// folder that every user may write. Empty when the folder can be used, else why not.
std::string makePrivateFolder(const std::filesystem::path& path);

// Makes a new folder of this user's alone, named `prefix` followed by six characters chosen so that the name is
// new; never an existing folder. The folder made, or the reason it could not be made.
Result<std::filesystem::path> makeNewFolder(const std::string& prefix);

// Whether a folder of that mode is shared by its group: writable by the group and not by everyone.
bool sharedByGroup(unsigned folderMode);

// For the new file or folder of this user open at `fd`, made in the folder open at the descriptor `folder`: when a
// group shares that folder, the file takes the folder's group (where this user belongs to it) and the permission
// bits it needs so that a colleague of the group can replace it and write beside it, whatever the file mode mask:
// the folder's group read and write, and for a folder its group search and setgid as well. The bits to add to the
// file's mode; 0 elsewhere.
unsigned shareWithGroupOf(int fd, int folder, bool isFolder);

} // namespace platform
