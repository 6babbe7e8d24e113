// Ways to files walked without following a link that another user planted.
#include "platform/base/planted_links.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr int kMostLinks = 40;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

void prepend(std::deque<fs::path>& parts, const fs::path& path) {
    std::deque<fs::path> front;
    for (const fs::path& part : path.relative_path())
        if (!part.empty())
            front.push_back(part);
    parts.insert(parts.begin(), front.begin(), front.end());
}

} // namespace

Result<fs::path> resolveWithoutPlantedLinks(const fs::path& path, const fs::path& from, LastPart last) {
    return resolveLinksOnTheWay(path, from, last, LinkMakers::ThisUserOrTheFolders);
}

Result<fs::path> resolveLinksOnTheWay(const fs::path& path, const fs::path& from, LastPart last, LinkMakers makers) {
    const fs::path target = fs::absolute(path).lexically_normal();
    const fs::path start = fs::absolute(from).lexically_normal();
    const auto failed = [&](const std::string& reason) { return Error{"Cannot write " + target.string() + ": " + reason}; };
    const fs::path inside = target.lexically_relative(start);
    const bool below = !inside.empty() && *inside.begin() != "..";
    fs::path current = below ? start : target.root_path();
    std::deque<fs::path> parts;
    prepend(parts, below ? inside : target);
    Descriptor folder(::open(current.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return failed(std::strerror(errno));
    int links = 0;
    while (!parts.empty()) {
        const fs::path part = parts.front();
        parts.pop_front();
        if (part == ".")
            continue;
        if (parts.empty() && last == LastPart::AsItStands)
            return current / part;
        if (part == "..") {
            folder.reset(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (folder.get() < 0)
                return failed(std::strerror(errno));
            current = current.parent_path();
            continue;
        }
        struct stat status {};
        if (::fstatat(folder.get(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return failed(std::strerror(errno));
            fs::path rest = current / part;
            for (const fs::path& missing : parts)
                rest /= missing;
            return rest;
        }
        if (S_ISLNK(status.st_mode)) {
            struct stat holder {};
            if (::fstat(folder.get(), &holder) != 0)
                return failed(std::strerror(errno));
            if (makers == LinkMakers::ThisUserOrTheFolders && status.st_uid != ::geteuid() &&
                status.st_uid != holder.st_uid)
                return failed((current / part).string() + " is a link that another user made");
            if (++links > kMostLinks)
                return failed(std::strerror(ELOOP));
            char text[PATH_MAX];
            const ssize_t length = ::readlinkat(folder.get(), part.c_str(), text, sizeof text - 1);
            if (length < 0)
                return failed(std::strerror(errno));
            const fs::path leadsTo(std::string(text, static_cast<std::size_t>(length)));
            prepend(parts, leadsTo);
            if (leadsTo.is_absolute()) {
                current = leadsTo.root_path();
                folder.reset(::open(current.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (folder.get() < 0)
                    return failed(std::strerror(errno));
            }
            continue;
        }
        if (parts.empty())
            return current / part;
        if (!S_ISDIR(status.st_mode))
            return failed(std::strerror(ENOTDIR));
        folder.reset(::openat(folder.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0)
            return failed(std::strerror(errno));
        current /= part;
    }
    return current;
}

} // namespace platform
