// Building a form file and its language files from a form written as text: what the build tool build_form does.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct FormBuildRequest {
    std::filesystem::path source; // the form as text (form_source.h)
    std::filesystem::path target; // the form file to write
    // The folder of translation tables (form_translation.h); with it the language files are written beside the
    // form file: FORM.en_ and one per table.
    std::optional<std::filesystem::path> translations;
};

// Builds the form in a document of its own and writes the form file, then its language files. Each file is
// written under a temporary name and takes its name only when complete. A source that does not build, or a
// table fault (a text without its translation and the others of form_translation.h), writes nothing. Returns
// the faults, one line each; empty on success.
std::vector<std::string> buildFormFiles(const FormBuildRequest& request);

} // namespace host
