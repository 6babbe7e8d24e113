// Small pieces the element dialogs share.
#include "host/shell/dialogs/editors/element_dialog_parts.h"

#include "host/model/parameter_file.h"

namespace host {


// The directory without its trailing separator is resolved against the program directory of the
// settings; when that gives an empty path, the stripped text is returned as it stands.
std::string chooserDirectory(const std::string& directory) {
    const std::filesystem::path path =
        resolveDirectory(withoutTrailingSeparator(directory), parameter().ProgrammVerzeichnis);
    return path.empty() ? withoutTrailingSeparator(directory) : path.string();
}

// Splits at the last separator of either kind, so "forms\sub/a.frm" gives {"forms\sub", "a.frm"};
// a name without any separator gives an empty directory.
std::pair<std::string, std::string> splitChosenName(const std::string& name) {
    const size_t separator = name.find_last_of("\\/");
    if (separator == std::string::npos)
        return {std::string(), name};
    return {name.substr(0, separator), name.substr(separator + 1)};
}

// The extension is taken after the last dot: "data.tar.gz" gives "*.gz", while "name." and "name"
// both give "*.<fallback>".
std::string patternFor(const std::string& name, const char* fallback) {
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    return "*." + (extension.empty() ? std::string(fallback) : extension);
}

} // namespace host
