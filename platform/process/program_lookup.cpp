// Resolution of program names to executables.
#include "platform/process/program_lookup.h"

#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/base/text_compare.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

// The spellings to try: without a Windows program ending first, then as written.
std::vector<std::string> candidateNames(std::string_view programName) {
    // "Tool.BAT" gives {"Tool", "Tool.BAT"}. The break strips at most one ending, and a name that
    // is only an ending, such as ".exe", is kept whole.
    std::vector<std::string> names;
    for (std::string_view ending : std::array<std::string_view, 3>{".exe", ".bat", ".com"}) {
        if (endsWithNoCase(programName, ending) && programName.size() > ending.size()) {
            names.emplace_back(programName.substr(0, programName.size() - ending.size()));
            break;
        }
    }
    names.emplace_back(programName);
    return names;
}

bool isRooted(std::string_view name) {
    // A drive letter or a leading slash or backslash marks a name resolved from the root rather
    // than below a folder.
    return hasDriveLetter(name) || (!name.empty() && (name.front() == '\\' || name.front() == '/'));
}

// A colon counts as a folder mark so that "C:prog" is not searched on PATH.
bool isBareName(std::string_view name) { return name.find_first_of("/\\:") == std::string_view::npos; }

// The absolute folders of PATH, in order; an empty or relative entry would let the current folder decide.
std::vector<fs::path> searchPath() {
    std::vector<fs::path> folders;
    const char* path = std::getenv("PATH");
    if (!path)
        return folders;
    // For PATH "/usr/bin::bin:/opt" the result is {/usr/bin, /opt}; the empty and relative entries
    // are dropped.
    std::string_view rest(path);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty() && entry.front() == '/')
            folders.emplace_back(entry);
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    return folders;
}

} // namespace

Result<fs::path> resolveProgram(std::string_view programName, const fs::path& workingDirectory) {
    if (programName.empty())
        return Error{"No program named"};
    // The bases are searched in this order: program directory, working directory (for names that
    // are not rooted), then PATH (for bare names). Within each base the stripped spelling is tried
    // before the written one.
    std::vector<fs::path> bases{programDirectory()};
    if (!isRooted(programName) && !workingDirectory.empty())
        bases.push_back(workingDirectory);
    if (isBareName(programName)) {
        const std::vector<fs::path> onPath = searchPath();
        bases.insert(bases.end(), onPath.begin(), onPath.end());
    }

    bool foundButNotExecutable = false;
    for (const fs::path& base : bases) {
        for (const std::string& name : candidateNames(programName)) {
            auto found = resolveExisting(name, base);
            std::error_code ec;
            // Folders are skipped, so "X" naming a directory counts as not found.
            if (!found || !fs::is_regular_file(found.value(), ec))
                continue;
            if (::access(found.value().c_str(), X_OK) == 0)
                return found.value();
            // The search goes on, so an executable match in a later base still wins over this one.
            // The flag only chooses which error is reported.
            foundButNotExecutable = true;
        }
    }
    if (foundButNotExecutable)
        return Error{"Program is not executable: " + std::string(programName)};
    return Error{"Program not found: " + std::string(programName)};
}

} // namespace platform
