// The language export and import: file dialogs of the program's own (CSprachExportDialog, CSprachImportDialog) in
// which the user collects forms (export) or form text files (import) in a list and then runs the whole list.
#pragma once

#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// What running one collected list did: the files that failed, by name.
struct LanguageRunResult {
    int done = 0;
    std::vector<std::string> failed;
};

// Exports each form of `forms` to its form text file (FORMDIR/Sprachen/NAME.dgw), closing the open form before
// each and once more at the end, with the wait box naming the file; then "Export erfolgreich beendet" when every
// file succeeded, else the failed files listed.
LanguageRunResult exportLanguageFiles(HostProgram& program, const platform::ui::Window* owner,
                                      const std::vector<std::filesystem::path>& forms);
// Imports each form text file of `files` as a language file of its form in `formDirectory`, as the export runs;
// "Import erfolgreich beendet" when every file succeeded, else the failed files listed.
LanguageRunResult importLanguageFiles(HostProgram& program, const platform::ui::Window* owner,
                                      const std::vector<std::filesystem::path>& files,
                                      const std::filesystem::path& formDirectory);

// The commands: the save question, the form closed, the dialog in the form folder (export, "*.dlp") or its
// folder "Sprachen" (import, "*.dgw"), the form closed again. 1 when the dialog ran.
int languageExportCommand(HostProgram& program, const platform::ui::Window* owner);
int languageImportCommand(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
