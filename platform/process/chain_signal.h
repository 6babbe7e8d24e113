// The pipe that ties a chain of started programs to the host waiting for it (header only, no Qt).
//
// The host gives the write end of a pipe to the program it starts; every descendant inherits it and the
// environment variable that names it. A byte on the pipe wakes the waiting host (the exchange was
// released); end-of-file tells it that every program of the chain has ended.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// "<fd>:<inode>" of the inherited write end; the inode guards against a descriptor number reused for
// something else.
inline constexpr const char* kChainEnvVar = "SUITE_EXCHANGE_CHAIN";

inline std::string chainEnvValue(int fd, unsigned long inode) {
    return std::to_string(fd) + ":" + std::to_string(inode);
}

// The inherited write end named by the environment, or -1 when there is none or it is not that pipe.
inline int inheritedChainFd() {
    const char* value = std::getenv(kChainEnvVar);
    if (!value)
        return -1;
    const std::string_view text(value);
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return -1;
    int fd = -1;
    unsigned long inode = 0;
    if (std::from_chars(text.data(), text.data() + colon, fd).ec != std::errc{} ||
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), inode).ec != std::errc{})
        return -1;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode) || st.st_ino != inode)
        return -1;
    return fd;
}

// Wakes the host waiting for this chain; does nothing outside a chain. Never blocks.
inline void signalChain() {
    const int fd = inheritedChainFd();
    if (fd < 0)
        return;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const char byte = 1;
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

} // namespace platform
