// Where the host's outside programs are looked for and run.
#include "host/data/program_paths.h"

#include "host/model/form_document.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"

namespace host {

// A configured directory is resolved against the executable's directory; when that gives no
// existing place, the executable's directory is used instead.
std::filesystem::path hostProgramDirectory() {
    const std::string& configured = currentFormDocument().settings.ProgrammVerzeichnis;
    if (!configured.empty()) {
        auto resolved = platform::resolveExisting(configured, platform::programDirectory());
        if (resolved)
            return resolved.value();
    }
    return platform::programDirectory();
}

std::string directoryPart(const std::string& program) {
    const size_t separator = program.find_last_of("\\/");
    if (separator == std::string::npos)
        return {};
    // Position 0 keeps the separator itself, so a path at the root is not taken for one without a
    // directory.
    return separator == 0 ? program.substr(0, 1) : program.substr(0, separator);
}

std::string withLastThreeReplaced(std::string_view fileName, std::string_view ending) {
    // Names shorter than three characters are replaced whole: "ab" with "MEN" gives "MEN".
    std::string name(fileName.substr(0, fileName.size() >= 3 ? fileName.size() - 3 : 0));
    return name + std::string(ending);
}

} // namespace host
