// The program-interface dialogs: a program call (`DLL_AUFRUF`) and the label of a design-calculation button
// (`AUSLEGUNG_AUFRUF`), with the working values they edit.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace host {

// The values the program-interface dialog edits; its callers fill them before and read them after it.
struct ProgramCallSettings {
    std::string programName; // up to 255 characters, may carry parameters
    std::string directory;   // up to 255; empty: the program directory
    std::string label;       // up to 31
    int eventNumber = 1;     // 1..6
    bool autoCall = false;   // an unplaced event command
    bool languageChange = false;
};

// The settings shared by the dialogs and their callers.
ProgramCallSettings& programCallSettings();

// `DLL_AUFRUF`: lists the programs and directories of the stored directory (the program directory when it is
// empty), lets the user pick a program, a label, the event and the language flag. OK needs a name (text 219)
// and stores the values; 1, or 0 on Cancel. Browsing changes the dialog's own directory only.
int runProgramInterfaceDialog(const platform::ui::Window* owner, ProgramCallSettings& settings);

// The event choice the call dialogs share (radio buttons for events 1 to 6): enabled or not, the event shown
// (held within 1..6), and the event chosen (the last one when none of the others is checked).
void enableCallEvents(platform::ui::Dialog& dialog, bool enabled);
void showCallEvent(platform::ui::Dialog& dialog, int eventNumber);
int chosenCallEvent(const platform::ui::Dialog& dialog);

// `AUSLEGUNG_AUFRUF`: the label of a design-calculation button, preset with text 303; 1 with the label stored,
// 0 on Cancel.
int runDesignCallDialog(const platform::ui::Window* owner, ProgramCallSettings& settings);

} // namespace host
