// The user-library call builder.
#include "host/shell/commands/dll_call_command.h"

#include "host/data/user_libraries.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/dll_file_dialog.h"
#include "host/shell/dialogs/calls/event_command_insert.h"
#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "host/shell/program/command_ids.h"

namespace host {

int dllCallBuilderCommand(HostProgram& program, const platform::ui::Window* owner) {
    // The dialog gets these settings by reference and can set both flags; clearing them first
    // keeps a previous call's choice from carrying over.
    ProgramCallSettings& settings = programCallSettings();
    settings.languageChange = false;
    settings.autoCall = false;
    DllCall call;
    // The dialog starts from a wildcard name rather than from a chosen library.
    call.DllDatei = "*.dll";
    if (runDllFileDialog(owner, userLibraryDirectory(), call, settings) != 1)
        return 0;
    // The call text is built once, so the call settings and the tool settings hold the same
    // string.
    const std::string callText = dllCallText(call);
    settings.directory = callText;
    settings.label = call.caption;
    WerkzeugVorgaben& vorgaben = program.editing.vorgaben;
    vorgaben.Verzeichnis = callText;
    vorgaben.Beschriftung = call.caption;
    vorgaben.Aufrufart = settings.languageChange ? 1 : 0;
    // Without the automatic call nothing is inserted now; the call waits in the tool settings for
    // the DLL button tool.
    if (!settings.autoCall) {
        program.editing.tools.Werkzeug = command::kDllButton;
        return 1;
    }
    if (settings.label.empty())
        settings.label = programText(301, "Program interface");
    // The tool settings above are already written when this returns 0 because no form is open.
    if (program.document.AktuellesFormular == 0 || !insertEventCommand(kDllEventCommand, callText, settings))
        return 0;
    // The inserted event command counts as a change, so leaving the form asks about saving.
    program.document.WerteGeaendert = 1;
    return 1;
}

} // namespace host
