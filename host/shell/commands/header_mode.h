// Header mode: the master edits a form head on an empty page and stores it as a header template (*.kop); the
// form that was open comes back afterwards. And the insertion of a template into the open form.
#pragma once

#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

// The form that was open when the header mode began (`GemerkterPfad`, `GemerkteDatei`), kept for the run.
struct HeaderModeMemory {
    std::string GemerkterPfad;
    std::string GemerkteDatei;
    bool KopfOhneNeuladen = false;
};
HeaderModeMemory& headerModeMemory();

// The file dialog of the templates: "KALDOR-File-Header (*.kop)" and all files, in the forms directory.
FileRequest headerTemplateRequest(HostProgram& program, FileRequest::Kind kind);

// `KopfBearbeiten`: toggles the header mode (pages.KopfModus).
// Entering remembers the open form and starts an empty one for the head. A form without a file is first saved
// under a name the user chooses, an unsaved one to its file; when that save is cancelled or fails the mode is
// not entered and the form stays as it was (changed flag too). When the empty form cannot be made the remembered
// form is opened again.
// Leaving asks for the template's name when the head has elements and writes it with `KopfSpeichern`; a
// cancelled or failed save asks whether to discard the head (No: the mode stays on). Then, unless
// `KopfOhneNeuladen`, the remembered form is opened again; a form that cannot be opened is named in a message.
// Both ways press the button of `VorigesWerkzeug` again. 1 when the mode changed, else 0.
int KopfBearbeiten(HostProgram& program, const platform::ui::Window* owner);

// `KopfBeenden`: leaves the header mode as KopfBearbeiten does, without reopening the remembered form (another
// form is about to be opened or created). True when the mode is off afterwards (or was not on); false when the
// user kept the head, and the caller stops.
bool KopfBeenden(HostProgram& program, const platform::ui::Window* owner);

// `KopfLaden`: the template open dialog, then `KopfEinfuegen` into the open form; success marks the form
// changed. Presses the button of `VorigesWerkzeug` again. 1 when a template was inserted.
int KopfLaden(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
