// The user's print commands: printing the open form's pages or listings, the print preview, and printing
// after a printer configuration file.
//
// A print shows the program's own options first (pages, two to a sheet, margin, copies, frames, page
// numbers) and then the desktop's print dialog, where the user picks a printer of the desktop or a PDF file;
// two pages to a sheet start that dialog on landscape sheets. While a command runs the form cannot change
// (printJobRunning).
#pragma once

#include "host/draw/form_printing.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <filesystem>

namespace host {

// `FormularDrucken` from the main window: `art` Pages prints the open form's pages, the others its listings.
// Refused (0) without a form, while another print runs, and after message 376 while the form's status says
// it is not calculated. A calculation of a connected archive (the form places DBSID) is stored, marked as
// printed, before the job starts; when that save does not store (Cancel to "replace?" or in Edit Record, or a
// failure) nothing is printed. Returns 1 when the job was printed to its end; 0 when the user cancelled a dialog
// or the job failed (after a message; a PDF file is then not left behind).
int printCommand(HostProgram& program, const platform::ui::Window* owner, DruckArt art);

// The print preview of the open form's pages with the settings a print would start with. Its Print button
// runs printCommand. Returns what printCommand returned, or 0 when the preview was closed.
int previewCommand(HostProgram& program, const platform::ui::Window* owner);

// `DruckenNachKonfigDatei`: prints the pages that the printer configuration file `path` names, the
// portrait pages one to a sheet and then the landscape pages two to a sheet, after one print dialog that
// shows the summary. 1 when both passes were printed; 0 after message 262 or 380 for a bad file, on cancel,
// after message 247 when the printer keeps portrait sheets, or when a pass fails. Printing into a PDF file
// writes the landscape pass beside it, with "-2" added to the file's name.
int DruckenNachKonfigDatei(HostProgram& program, const platform::ui::Window* owner, const std::filesystem::path& path);

} // namespace host
