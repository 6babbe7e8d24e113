// File stamps from stat().
#include "platform/base/file_stamp.h"

#include <sys/stat.h>

namespace platform {

namespace {

FileStamp stampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

std::optional<FileStamp> fileStamp(int descriptor) {
    struct stat st {};
    if (::fstat(descriptor, &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

} // namespace platform
