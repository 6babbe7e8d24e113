// Ways to files walked without following a link that another user planted.
#include "platform/base/planted_links.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace platform {

JudgedFolder::JudgedFolder(int descriptor, fs::path path, uid_t alsoTrusted)
    : fd_(descriptor), path_(std::move(path)), alsoTrusted_(alsoTrusted) {}

JudgedFolder::~JudgedFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

JudgedFolder::JudgedFolder(JudgedFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), alsoTrusted_(other.alsoTrusted_) {}

JudgedFolder& JudgedFolder::operator=(JudgedFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        alsoTrusted_ = other.alsoTrusted_;
    }
    return *this;
}

int JudgedFolder::release() { return std::exchange(fd_, -1); }

bool JudgedFolder::followsLinksOf(uid_t maker) const { return maker == ::geteuid() || maker == alsoTrusted_; }

int JudgedWay::notAtAName() const { return rest.size() == 1 ? 0 : rest.empty() ? EISDIR : ENOENT; }

std::string plantedLinkReason(const fs::path& link) { return link.string() + " is a link that another user made"; }

fs::path JudgedWay::path() const {
    fs::path whole = folder.path();
    for (const fs::path& part : rest)
        whole /= part;
    return whole;
}

namespace {

constexpr int kMostLinks = 40;

void prepend(std::deque<fs::path>& parts, const fs::path& path) {
    std::deque<fs::path> front;
    for (const fs::path& part : path.relative_path())
        if (!part.empty())
            front.push_back(part);
    parts.insert(parts.begin(), front.begin(), front.end());
}

Result<JudgedWay> walk(const fs::path& path, const fs::path& from, LastPart last, LinkMakers makers) {
    const fs::path target = fs::absolute(path).lexically_normal();
    const fs::path start = fs::absolute(from).lexically_normal();
    const auto failed = [&](const std::string& reason) { return Error{"Cannot write " + target.string() + ": " + reason}; };
    const fs::path inside = target.lexically_relative(start);
    const bool below = !inside.empty() && *inside.begin() != "..";
    fs::path current = below ? start : target.root_path();
    std::deque<fs::path> parts;
    prepend(parts, below ? inside : target);
    JudgedFolder folder(::open(current.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), current, 0);
    if (folder.descriptor() < 0)
        return failed(std::strerror(errno));
    // The suite folder as the system knows it, whatever way `from` names it; a way that leaves it and comes back
    // is below it again.
    struct stat suite {};
    bool suiteKnown = false;
    if (below) {
        suiteKnown = ::fstat(folder.descriptor(), &suite) == 0;
    } else if (const JudgedFolder opened(::open(start.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), start, 0);
               opened.descriptor() >= 0) {
        suiteKnown = ::fstat(opened.descriptor(), &suite) == 0;
    }
    int depth = below && suiteKnown ? 0 : -1; // of the folder the walk stands in below the suite folder; -1 outside
    // Besides this user, below the suite folder only its owner is trusted, since anyone of a group may have made the
    // folder a link stands in; outside it, where a colleague may have made the folders any number of levels up, only
    // root.
    const auto alsoTrusted = [&]() -> uid_t { return depth >= 0 ? suite.st_uid : 0; };
    folder = JudgedFolder(folder.release(), current, alsoTrusted());
    // The walk stands in the folder open at `opened` now, reached at `depthInside` when it came from inside the
    // suite folder, else at the suite folder itself or outside; false, errno kept, when it could not be opened.
    const auto enter = [&](int opened, int depthInside) {
        if (opened < 0)
            return false;
        struct stat now {};
        const bool isSuite =
            suiteKnown && ::fstat(opened, &now) == 0 && now.st_dev == suite.st_dev && now.st_ino == suite.st_ino;
        depth = depthInside >= 0 ? depthInside : isSuite ? 0 : -1;
        folder = JudgedFolder(opened, current, alsoTrusted());
        return true;
    };
    // The walk ends in the folder it stands in, the parts in `rest` not entered.
    const auto end = [&](std::vector<fs::path> rest) {
        return JudgedWay{std::exchange(folder, JudgedFolder()), std::move(rest)};
    };
    int links = 0;
    int looks = 0; // at parts exchanged between the look and the open
    while (!parts.empty()) {
        const fs::path part = parts.front();
        parts.pop_front();
        if (part == ".")
            continue;
        if (parts.empty() && last == LastPart::AsItStands)
            return end({part});
        if (part == "..") {
            const int parent = ::openat(folder.descriptor(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            current = current.parent_path();
            if (!enter(parent, depth > 0 ? depth - 1 : -1))
                return failed(std::strerror(errno));
            continue;
        }
        struct stat status {};
        if (::fstatat(folder.descriptor(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return failed(std::strerror(errno));
            std::vector<fs::path> rest{part};
            rest.insert(rest.end(), parts.begin(), parts.end());
            return end(std::move(rest));
        }
        if (S_ISLNK(status.st_mode)) {
            const bool trusted = makers == LinkMakers::Anyone || folder.followsLinksOf(status.st_uid);
            if (!trusted && parts.empty() && last == LastPart::FollowedWhenTrusted)
                return end({part});
            if (!trusted)
                return failed(plantedLinkReason(current / part));
            if (++links > kMostLinks)
                return failed(std::strerror(ELOOP));
            char text[PATH_MAX];
            const ssize_t length = ::readlinkat(folder.descriptor(), part.c_str(), text, sizeof text - 1);
            if (length < 0)
                return failed(std::strerror(errno));
            const fs::path leadsTo(std::string(text, static_cast<std::size_t>(length)));
            prepend(parts, leadsTo);
            if (leadsTo.is_absolute()) {
                current = leadsTo.root_path();
                if (!enter(::open(current.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), -1))
                    return failed(std::strerror(errno));
            }
            continue;
        }
        if (parts.empty())
            return end({part});
        if (!S_ISDIR(status.st_mode))
            return failed(std::strerror(ENOTDIR));
        const int child = ::openat(folder.descriptor(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0 && (errno == ENOTDIR || errno == ELOOP) && ++looks <= kMostLinks) {
            // Something else took the folder's name since it was looked at (a link, say): looked at again.
            parts.push_front(part);
            continue;
        }
        current /= part;
        if (!enter(child, depth >= 0 ? depth + 1 : -1))
            return failed(std::strerror(errno));
    }
    return end({});
}

} // namespace

Result<JudgedWay> judgeWayWithoutPlantedLinks(const fs::path& path, const fs::path& from, LastPart last) {
    return walk(path, from, last, LinkMakers::Trusted);
}

Result<fs::path> resolveWithoutPlantedLinks(const fs::path& path, const fs::path& from, LastPart last) {
    return resolveLinksOnTheWay(path, from, last, LinkMakers::Trusted);
}

Result<fs::path> resolveLinksOnTheWay(const fs::path& path, const fs::path& from, LastPart last, LinkMakers makers) {
    auto way = walk(path, from, last, makers);
    if (!way)
        return way.failure();
    return way->path();
}

} // namespace platform
