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
    return resolveLinksOnTheWay(path, from, last, LinkMakers::Trusted);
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
    // The suite folder as the system knows it, whatever way `from` names it; a way that leaves it and comes back
    // is below it again.
    struct stat suite {};
    bool suiteKnown = false;
    if (below) {
        suiteKnown = ::fstat(folder.get(), &suite) == 0;
    } else if (Descriptor opened(::open(start.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)); opened.get() >= 0) {
        suiteKnown = ::fstat(opened.get(), &suite) == 0;
    }
    int depth = below && suiteKnown ? 0 : -1; // of the folder the walk stands in below the suite folder; -1 outside
    // The walk entered `folder`: at `depthInside` when it came from inside the suite folder, else at the suite
    // folder itself or outside.
    const auto entered = [&](int depthInside) {
        struct stat now {};
        const bool isSuite =
            suiteKnown && ::fstat(folder.get(), &now) == 0 && now.st_dev == suite.st_dev && now.st_ino == suite.st_ino;
        depth = depthInside >= 0 ? depthInside : isSuite ? 0 : -1;
    };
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
            entered(depth > 0 ? depth - 1 : -1);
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
            // Besides this user, below the suite folder only its owner is trusted, since anyone of a group may have
            // made the folder a link stands in; outside it, where a colleague may have made the folders any number
            // of levels up, only root.
            const uid_t alsoTrusted = depth >= 0 ? suite.st_uid : 0;
            const bool trusted = makers == LinkMakers::Anyone || status.st_uid == ::geteuid() ||
                                 status.st_uid == alsoTrusted;
            if (!trusted && parts.empty() && last == LastPart::FollowedWhenTrusted)
                return current / part;
            if (!trusted)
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
                entered(-1);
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
        entered(depth >= 0 ? depth + 1 : -1);
    }
    return current;
}

} // namespace platform
