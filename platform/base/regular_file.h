// Files opened by name that are regular files only: a FIFO, device or directory planted at a name is refused at
// once, never waited for.
#pragma once

#include "platform/base/file_stamp.h"
#include "platform/base/result.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// "<what> <path>: <the system's reason>", the reason taken from errno.
Error ioError(const char* what, const std::filesystem::path& path);

// What stands at `path`, links followed, when it is there and no regular file: "a FIFO", "a folder", "a device",
// "a socket"; nothing for a regular file and for a name where nothing (or nothing this user may look at) stands.
std::optional<std::string> notRegularFileKind(const std::filesystem::path& path);

// What a file of the mode `mode` (st_mode) is when it is no regular file and no link, in the words above; nothing
// for a regular file and for a link.
std::optional<std::string> notRegularKind(unsigned mode);

// Why a file of the kind `kind` (as notRegularKind says it) is not written through: "it is <kind>, not a regular
// file".
std::string notRegularReason(const std::string& kind);

// Opens the file with the open(2) `flags` (and `mode` for a new one) without ever blocking on it: anything but a
// regular file at the name is refused ("Cannot open <path>: it is not a regular file", "...: it is a directory").
// The descriptor, close-on-exec and blocking as usual, is the caller's to close.
Result<int> openRegularFile(const std::filesystem::path& path, int flags, unsigned mode = 0666);

// openRegularFile as a stream of the fopen `mode` ("rb", "ab"), the caller's to close.
Result<std::FILE*> openRegularStream(const std::filesystem::path& path, int flags, const char* mode);

// The rest of the bytes of `stream`, which is closed; an error names `path` and the reason.
Result<std::string> readAllBytes(std::FILE* stream, const std::filesystem::path& path);

// The bytes of the regular file at `path`, and in `stamp` the stamp of the version read.
Result<std::string> readFileBytes(const std::filesystem::path& path, FileStamp& stamp);

// `count` bytes of the regular file at `path` from byte `offset`; an error when the file ends before.
Result<std::string> readFileBytesAt(const std::filesystem::path& path, long long offset, std::size_t count);

} // namespace platform
