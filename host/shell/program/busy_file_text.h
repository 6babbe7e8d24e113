// The message of a save that found its form file held by another program.
#pragma once

#include <string>

namespace host {

// The message naming `path`, in the form's language `formLanguage` (a language number; English for one without a
// text of its own): the file was not saved, and the form stays open as it is.
std::string busyFileText(int formLanguage, const std::string& path);

} // namespace host
