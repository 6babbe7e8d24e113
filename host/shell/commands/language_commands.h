// The language commands: a new language for the open form, and switching the form to another language.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

namespace host {

// The path of the open form's language file for a language number; empty without a form, for an unknown number,
// and for a form kept under the name of a settings file (isSettingsFile).
std::string languageFilePath(const HostDocument& document, int sprachNummer);

// New language: the language chosen in SPRACH_EINGABE gets a language file with the texts the form shows now,
// joins the form's languages and becomes the current one. 1, or 0 when cancelled or the file was not written.
int newLanguageCommand(HostProgram& program, const platform::ui::Window* owner);

// The language items of the menu have the language numbers as command ids.
// `SprachUmschalten`: changed texts are first offered for saving into the current language's file ("Save current
// changes made to language?", Yes/No/Cancel; Cancel changes nothing). A language without a file gets one from
// the texts shown now (0). Otherwise its file is applied and the form compiled, calculated and repainted (1). A
// file that cannot be applied leaves the form, and the current language, as they were (0).
int languageSwitchCommand(HostProgram& program, const platform::ui::Window* owner, int sprachNummer);

} // namespace host
