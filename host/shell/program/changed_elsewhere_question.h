// The question asked before saving over a form file that someone else changed after it was opened here.
#pragma once

#include <string>

namespace host {

// The question naming `path`, in the form's language `formLanguage` (a language number; English for one
// without a text of its own). Yes overwrites, No saves under another name, Cancel does not save.
std::string changedElsewhereQuestion(int formLanguage, const std::string& path);

} // namespace host
