// The suite's read-only text viewer: shows one Windows-1252 text file given on its command line, in a dialog
// of the window layer (template ANZEIG and its language variants in "textviewer.dlg").
#pragma once

#include "platform/base/result.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace engines {

// The viewer's template file.
const platform::ui::ProgramDialogs& viewerDialogs();

// The text of the file as the viewer shows it: Windows-1252 bytes with every line end (CR LF, LF, lone CR)
// as CR LF.
platform::Result<std::string> viewerText(const std::filesystem::path& file);

// The language code of the run: the argument after the file name when there is one, else the code the
// engines put into the environment (kViewerLanguageVariable), else 0 (German).
int viewerLanguageCode(const platform::ui::ProgramArguments& arguments);

// The template of the language code: "ANZEIG" (German and unknown codes), "EN_ANZEIG" (30, 31), "FR_ANZEIG"
// (36), "ES_ANZEIG" (109), "SW_ANZEIG" (112).
std::string viewerTemplateName(int languageCode);

// Shows `text` read-only in a fixed-pitch face, in a window sized to the text within the screen, captioned with the
// language's word for the viewer and `fileName`. Returns when the user closed it.
void showViewer(const std::string& fileName, const std::string& text, int languageCode);

// The program: the first argument names the file (a Windows-style path relative to the working directory).
// A missing argument or file is reported in a message box. Returns the exit code.
int runTextViewer(const platform::ui::ProgramArguments& arguments);

} // namespace engines
