// The installation's file list, the settings and the data files, matched without regard to case, whether they
// exist or not.
#include "host/shell/program/suite_files.h"

#include "common/suite_folders.h"
#include "host/data/archive_store.h"
#include "host/data/host_archive.h"
#include "host/data/shaft_link.h"
#include "host/model/parameter_file.h"
#include "host/shell/program/password_store.h"
#include "platform/base/paths.h"
#include "platform/base/planted_links.h"
#include "platform/base/text_compare.h"

#include <optional>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShippedFiles[] = {
#include "installation/shipped_files.inc"
};

// The path a write to `path` reaches: every link on the way is followed, the last one too, even when what it
// names does not exist yet; the names that do not exist stay as written. A way that cannot be walked (a loop of
// links, a file where a folder should be) stays as written too: no write gets through it.
fs::path reachedPath(const fs::path& path) {
    const auto reached = platform::resolveLinksOnTheWay(path, "/", platform::LastPart::Followed,
                                                        platform::LinkMakers::Anyone);
    std::error_code error;
    return reached ? reached.value() : fs::absolute(path, error).lexically_normal();
}

// The names of `path` below `directory` (empty for the directory itself), names compared without regard to case;
// nothing when `path` does not lie inside it.
std::optional<std::vector<std::string>> namesBelow(const fs::path& path, const fs::path& directory) {
    auto part = path.begin();
    for (const fs::path& name : directory) {
        if (name.empty())
            continue;
        if (part == path.end() || !platform::equalsNoCase(part->string(), name.string()))
            return std::nullopt;
        ++part;
    }
    std::vector<std::string> below;
    for (; part != path.end(); ++part)
        if (!part->empty())
            below.push_back(part->string());
    return below;
}

// Whether `path` is `directory` or lies inside it, names compared without regard to case.
bool withinNoCase(const fs::path& path, const fs::path& directory) { return namesBelow(path, directory).has_value(); }

bool samePathNoCase(const fs::path& a, const fs::path& b) {
    return platform::equalsNoCase(a.lexically_normal().string(), b.lexically_normal().string());
}

// Whether `reached` is where the suite directory's file or folder `name` (relative, forward slashes) lies, with the
// links on its way followed.
bool isSuiteName(const fs::path& reached, std::string_view name, const fs::path& programDirectory) {
    return samePathNoCase(reached, reachedPath(platform::resolveForWrite(name, programDirectory)));
}

// Whether `reached` is one of the shipped files or one of the folders they lie in.
bool isShippedName(const fs::path& reached, const fs::path& programDirectory) {
    const std::string last = reached.filename().string();
    for (std::string_view shipped : shippedFiles()) {
        for (std::size_t end = 0; end != std::string_view::npos;) {
            end = shipped.find('/', end + 1);
            const std::string_view name = shipped.substr(0, end);
            const std::size_t slash = name.rfind('/');
            const std::string_view nameLast = slash == std::string_view::npos ? name : name.substr(slash + 1);
            if (platform::equalsNoCase(nameLast, last) && isSuiteName(reached, name, programDirectory))
                return true;
        }
    }
    return false;
}

} // namespace

const std::vector<std::string_view>& shippedFiles() {
    static const std::vector<std::string_view> files(std::begin(kShippedFiles), std::end(kShippedFiles));
    return files;
}

bool isSettingsFile(std::string_view path, const SuiteFileLocations& locations) {
    const fs::path reached = reachedPath(platform::resolveForWrite(path, locations.programDirectory));
    if (!locations.settingsDirectory.empty() && withinNoCase(reached, reachedPath(locations.settingsDirectory)))
        return true;
    for (const char* settings : {kParameterDateiName, kPasswordFileName})
        if (isSuiteName(reached, settings, locations.programDirectory))
            return true;
    return false;
}

bool isDataFile(std::string_view path, const SuiteFileLocations& locations) {
    const fs::path reached = reachedPath(platform::resolveForWrite(path, locations.programDirectory));
    for (const char* folder : {common::kResultsFolder, common::kPriceFolder, common::kDatabaseFolder, kShaftFolder})
        if (withinNoCase(reached, reachedPath(platform::resolveForWrite(folder, locations.programDirectory))))
            return true;
    for (const fs::path& database : locations.databaseFiles) {
        const fs::path file = reachedPath(database);
        for (const char* companion : {"", "-journal", "-wal", "-shm"})
            if (samePathNoCase(reached, fs::path(file.string() + companion)))
                return true;
    }
    if (locations.pictureDirectory.empty())
        return false;
    const auto below = namesBelow(reached, reachedPath(locations.pictureDirectory));
    return below && !below->empty() &&
           (HostArchive::isPageFolderName(below->front()) ||
            (below->size() == 1 && isArchivePageFileName(below->front())));
}

bool isSettingsOrDataFile(std::string_view path, const SuiteFileLocations& locations) {
    return isSettingsFile(path, locations) || isDataFile(path, locations);
}

bool isSuiteFile(std::string_view path, const SuiteFileLocations& locations) {
    if (isSettingsOrDataFile(path, locations))
        return true;
    const fs::path reached = reachedPath(platform::resolveForWrite(path, locations.programDirectory));
    return isShippedName(reached, locations.programDirectory);
}

} // namespace host
