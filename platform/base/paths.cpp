// Mapping and case-insensitive resolution of Windows-style paths.
#include "platform/base/paths.h"

#include "platform/base/text_compare.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Splits at '/' and drops empty pieces, so a leading, doubled or trailing slash gives no empty
// component: "/a//b/" gives {"a", "b"}. The condition allows start == size so the piece after the
// last slash is taken; start then moves past the end and the loop stops.
std::vector<std::string> components(std::string_view slashed) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= slashed.size()) {
        size_t end = slashed.find('/', start);
        if (end == std::string_view::npos)
            end = slashed.size();
        if (end > start)
            parts.emplace_back(slashed.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The entry of `dir` named `name`: the exact spelling when it exists, otherwise the first match
// without regard to case, in sorted order so the choice does not depend on the directory's order.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // The exact spelling is tried first, so the directory is only scanned when it is not there as
    // written.
    if (fs::exists(dir / name, ec))
        return dir / name;
    std::vector<std::string> matches;
    // The scan stops at the first error, so a directory that cannot be read gives no matches.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (equalsNoCase(entry, name))
            matches.push_back(entry);
    }
    if (matches.empty())
        return std::nullopt;
    // Sorting compares bytes, so of "Data" and "data" the upper-case spelling is chosen.
    std::sort(matches.begin(), matches.end());
    return dir / matches.front();
}

// Walks the components from `start`; with `forWrite`, components that are missing keep their spelling.
std::optional<fs::path> walk(fs::path current, const std::vector<std::string>& parts, bool forWrite) {
    // Once one component is missing, later ones are not looked up; each is appended as written.
    bool missing = false;
    for (const std::string& part : parts) {
        if (part == ".")
            continue;
        if (part == "..") {
            // At a path with no relative part, such as "/", ".." stays where it is, so a walk
            // never climbs above the root.
            current = current.has_relative_path() ? current.parent_path() : current;
            continue;
        }
        if (!missing) {
            if (auto found = findEntry(current, part)) {
                current = *found;
                continue;
            }
            // Without forWrite, the first missing component fails the whole walk.
            if (!forWrite)
                return std::nullopt;
            missing = true;
        }
        current /= part;
    }
    return current;
}

} // namespace

std::string toSlashes(std::string_view windowsPath) {
    std::string out(windowsPath);
    std::replace(out.begin(), out.end(), '\\', '/');
    // "C:\A\B" becomes "/A/B". "C:A" becomes "A", which counts as relative below.
    if (hasDriveLetter(out))
        out.erase(0, 2);
    return out;
}

bool hasDriveLetter(std::string_view p) {
    return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

Result<fs::path> resolveExisting(std::string_view windowsPath, const fs::path& base) {
    const std::string slashed = toSlashes(windowsPath);
    const auto parts = components(slashed);
    // Absoluteness is judged after the drive letter is dropped, so "C:\X" is absolute but "C:X" is
    // relative to base.
    const bool absolute = !slashed.empty() && slashed.front() == '/';
    if (slashed.empty())
        return Error{"Path is empty"};
    if (!absolute) {
        if (auto found = walk(base, parts, false))
            return found->lexically_normal();
    } else {
        if (auto found = walk("/", parts, false))
            return found->lexically_normal();
        // Only drive-letter paths get the fallback under base; a plain "/x" that is not found
        // fails.
        if (hasDriveLetter(windowsPath)) {
            // skip 0 tries every component under base, then leading ones are dropped:
            // "C:\KALDOR\FORMULAR" tries base/KALDOR/FORMULAR, then base/FORMULAR.
            for (size_t skip = 0; skip < parts.size(); ++skip) {
                std::vector<std::string> tail(parts.begin() + static_cast<long>(skip), parts.end());
                if (auto found = walk(base, tail, false))
                    return found->lexically_normal();
            }
        }
    }
    return Error{"File or directory not found: " + std::string(windowsPath)};
}

fs::path resolveForWrite(std::string_view windowsPath, const fs::path& base) {
    if (auto existing = resolveExisting(windowsPath, base))
        return existing.value();
    const std::string slashed = toSlashes(windowsPath);
    const auto parts = components(slashed);
    const bool absolute = !slashed.empty() && slashed.front() == '/';
    if (absolute && hasDriveLetter(windowsPath)) {
        // Place the new file under the deepest directory that exists of the trailing components.
        for (size_t skip = 0; skip + 1 < parts.size(); ++skip) {
            std::vector<std::string> dirs(parts.begin() + static_cast<long>(skip), parts.end() - 1);
            if (auto dir = walk(base, dirs, false))
                return (*dir / parts.back()).lexically_normal();
        }
    }
    // With forWrite, walk never returns nullopt, so the dereference always has a value.
    return walk(absolute ? fs::path("/") : base, parts, true)->lexically_normal();
}

std::string replaceLastThree(std::string_view path, std::string_view replacement) {
    std::string out(path);
    if (out.size() < 3)
        return out;
    // Three bytes are cut whatever they are, and the replacement may differ in length: "AB.C" with
    // "TXT" gives "ATXT".
    out.replace(out.size() - 3, 3, replacement);
    return out;
}

PathParts splitPath(std::string_view path) {
    PathParts parts;
    if (hasDriveLetter(path)) {
        parts.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    const size_t lastSep = path.find_last_of("/\\");
    std::string_view file = path;
    if (lastSep != std::string_view::npos) {
        parts.dir = std::string(path.substr(0, lastSep + 1));
        file = path.substr(lastSep + 1);
    }
    // The dot is searched only in the file part, so a dot in a directory name does not count.
    // "a.tar.gz" splits into "a.tar" and ".gz", and ".profile" has an empty name.
    const size_t dot = file.find_last_of('.');
    if (dot == std::string_view::npos) {
        parts.name = std::string(file);
    } else {
        parts.name = std::string(file.substr(0, dot));
        parts.ext = std::string(file.substr(dot));
    }
    return parts;
}

bool isInsideDirectory(const fs::path& candidate, const fs::path& directory) {
    std::error_code ec;
    // weakly_canonical resolves links along the part of the path that exists, so a link into the
    // directory counts as inside.
    const fs::path c = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
    const fs::path d = fs::weakly_canonical(fs::absolute(directory, ec), ec);
    const fs::path rel = c.lexically_relative(d);
    // Equal paths give ".", which is not empty, so a directory counts as inside itself. Paths that
    // cannot be related give an empty result and false.
    return !rel.empty() && *rel.begin() != "..";
}

} // namespace platform
