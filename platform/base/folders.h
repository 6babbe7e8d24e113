// Folders the suite makes for itself, in folders that several users share.
#pragma once

#include "platform/base/result.h"

#include <filesystem>

namespace platform {

// Makes the folder `path` where it is missing. The folder is created exclusively, so a name that someone else
// took first is never entered through: an existing real folder is used as it is (whoever made it); a link, even
// one to a folder, or a file at the name fails ("Cannot create <path>: <reason>"), as does a missing parent.
Status makeFolder(const std::filesystem::path& path);

// Makes `path` and every missing folder above it, each as makeFolder does. Folders that already stood above
// `path` are taken as they are.
Status makeFolders(const std::filesystem::path& path);

} // namespace platform
