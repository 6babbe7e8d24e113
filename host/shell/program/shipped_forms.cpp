// The shipped project forms among the files of the form directory.
#include "host/shell/program/shipped_forms.h"

#include "common/project_forms.h"
#include "platform/base/paths.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace host {
namespace {

std::string lower(std::string text) {
    // Each char goes through unsigned char because std::tolower of a negative value is undefined,
    // so bytes above 127 are safe to pass.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

bool isShippedFormFile(std::string_view path, std::string_view formDirectory, const std::filesystem::path& base) {
    const auto directory = platform::resolveExisting(formDirectory, base);
    // A form directory that cannot be resolved means no path counts as a shipped form.
    if (!directory)
        return false;
    const std::filesystem::path target = platform::resolveForWrite(path, base);
    std::error_code error;
    // equivalent compares the folders on disk, so "formular" and "FORMULAR\\" reaching one folder
    // match; an error, such as a missing folder, gives false.
    if (!std::filesystem::equivalent(target.parent_path(), *directory, error))
        return false;
    // Only the stem is compared, so "Lumzahn.en_" matches the shipped "Lumzahn.dlp" whatever the
    // extension.
    const std::string name = lower(target.stem().string());
    return std::any_of(common::kProjectForms.begin(), common::kProjectForms.end(), [&name](const char* form) {
        return lower(std::filesystem::path(form).stem().string()) == name;
    });
}

} // namespace host
