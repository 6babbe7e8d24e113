// The right click in input mode on an element of the form view: a placed value switches between input and
// computed, a text file opens in the text editor, a text is edited in place, and in master mode with the
// toolbox shown a help, program or user-library button has its target edited.
#pragma once

#include "host/shell/dialogs/calls/dll_file_dialog.h"
#include "host/shell/dialogs/variables/help_link_dialogs.h"
#include "host/shell/program/host_program.h"
#include "host/shell/dialogs/calls/program_call_dialogs.h"
#include "host/shell/dialogs/values/value_entry.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

// The editing of a button's target, through the dialogs the buttons are made with; tests replace them.
class ButtonTargetDialogs {
public:
    virtual ~ButtonTargetDialogs() = default;
    // WD_HELP_AUFRUF over the help button's values.
    virtual int helpLink(const platform::ui::Window* owner, HelpLinkRequest& request);
    // DLL_AUFRUF over a program button's values.
    virtual int programCall(const platform::ui::Window* owner, ProgramCallSettings& settings);
    // The user-library dialog over a library button's call.
    virtual int libraryCall(const platform::ui::Window* owner, DllCall& call, ProgramCallSettings& settings);
};

// The action on the element under the client point `at` (the smallest region there, as every
// picking tool finds it). A marked set is left first. Nothing happens without an element. `settings` gives
// the automatic calculation, the limit check and whether the toolbox is shown. After the action the view is
// repainted.
void runContextAction(HostProgram& program, const EntrySettings& settings, const platform::ui::Window* owner,
                      platform::canvas::Point at, ButtonTargetDialogs& dialogs);

// The program and its parameter of a program button's command: the quoted or first word, and all the rest.
struct ProgramAndParameter {
    std::string program;
    std::string parameter;
};
ProgramAndParameter splitProgramCommand(const std::string& command);

// The size of a button with `caption`: 17 x 17 for a help button without caption, else the caption's extent
// in the buttons' face widened by two average characters of the symbol font and two pixels.
platform::canvas::Size buttonSizeFor(char typ, const std::string& caption);

} // namespace host
