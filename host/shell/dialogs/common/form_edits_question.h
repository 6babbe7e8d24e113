// The question asked before a master's unsaved edits of the form itself would go.
#pragma once

#include <string>

namespace host {

// The question naming the form file `name`, in the form's language `formLanguage` (a language number; English
// for one without a text of its own). Yes saves the form's file.
std::string formEditsQuestion(int formLanguage, const std::string& name);

} // namespace host
