// The installation's file list and the settings files, matched without regard to case.
#include "host/shell/program/suite_files.h"

#include "host/model/parameter_file.h"
#include "host/shell/program/password_store.h"
#include "platform/base/paths.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShippedFiles[] = {
#include "installation/shipped_files.inc"
};

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// `file` relative to `directory`, both with links followed; empty when it lies outside.
std::string relativeInside(const fs::path& file, const fs::path& directory) {
    std::error_code error;
    const fs::path base = fs::weakly_canonical(directory, error);
    if (error || !platform::isInsideDirectory(file, base))
        return {};
    return file.lexically_relative(base).generic_string();
}

} // namespace

const std::vector<std::string_view>& shippedFiles() {
    static const std::vector<std::string_view> files(std::begin(kShippedFiles), std::end(kShippedFiles));
    return files;
}

bool isSuiteFile(std::string_view path, const SuiteFileLocations& locations) {
    std::error_code error;
    const fs::path written = platform::resolveForWrite(path, locations.programDirectory);
    if (!fs::is_regular_file(written, error))
        return false;
    const fs::path file = fs::weakly_canonical(written, error);
    if (error)
        return false;
    if (!locations.settingsDirectory.empty() && !relativeInside(file, locations.settingsDirectory).empty())
        return true;
    const std::string relative = relativeInside(file, locations.programDirectory);
    if (relative.empty())
        return false;
    for (std::string_view settings : {std::string_view(kParameterDateiName), std::string_view(kPasswordFileName)})
        if (sameText(relative, settings))
            return true;
    return std::any_of(shippedFiles().begin(), shippedFiles().end(),
                       [&relative](std::string_view shipped) { return sameText(relative, shipped); });
}

} // namespace host
