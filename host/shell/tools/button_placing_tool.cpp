// Placing buttons.
#include "host/shell/tools/button_placing_tool.h"

#include "host/draw/form_elements.h"
#include "host/model/user_messages.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/tools/tool_regions.h"

namespace host {
namespace {

// Maps a tool command to its button type letter; 0 means the command places no button, which
// handles() and press() rely on.
char buttonType(int werkzeug) {
    switch (werkzeug) {
    case command::kProgramButton:
        return 'S';
    case command::kDllButton:
        return 's';
    case command::kDesignButton:
        return 'a';
    case command::kHelpButton:
        return 'H';
    case command::kStatusButton:
        return 'U';
    default:
        return 0;
    }
}

// The `Inhalt` of the new button's text record.
std::string buttonCommand(char typ, const WerkzeugVorgaben& vorgaben) {
    // The DLL button takes Verzeichnis as it stands, the layout button gets an empty command, and
    // the program, help and status buttons get the tool's settings path.
    switch (typ) {
    case 's':
        return vorgaben.Verzeichnis; // the DLL call the tool's dialog built
    case 'a':
        return {};
    default:
        return toolSettingsPath(vorgaben);
    }
}

} // namespace

// A caption the user gave always wins; otherwise both program button kinds share text 301, and the
// help button gets an empty caption.
std::string buttonCaption(char typ, const std::string& beschriftung) {
    if (!beschriftung.empty())
        return beschriftung;
    switch (typ) {
    case 'S':
    case 's':
        return programText(301, "Program interface");
    case 'a':
        return programText(303, "Layout calculation");
    case 'U':
        return programText(302, "Status toggle");
    default:
        return {};
    }
}

bool ButtonPlacingTool::handles(int werkzeug) const { return buttonType(werkzeug) != 0; }

void ButtonPlacingTool::press(int werkzeug, const ToolPointer& pointer) {
    const char typ = buttonType(werkzeug);
    if (typ == 0)
        return;
    const WerkzeugVorgaben& vorgaben = program_.editing.vorgaben;
    const FormPages& pages = program_.pages;
    const std::string caption = buttonCaption(typ, vorgaben.Beschriftung);
    // The size depends on the type and the caption, and the rectangle runs from the snapped
    // pointer by that size.
    const platform::canvas::Size size = buttonSize(typ, caption, services_);
    const int x = pointer.snapped.x;
    const int y = pointer.snapped.y;
    // Only the program, DLL and status buttons carry the call setting Aufrufart; only the help
    // button carries the help topic and the enabling variable.
    const bool callSetting = typ == 'S' || typ == 's' || typ == 'U';
    const ButtonSpec button{.x1 = x,
                            .y1 = y,
                            .x2 = x + size.cx,
                            .y2 = y + size.cy,
                            .command = buttonCommand(typ, vorgaben),
                            .typ = typ,
                            .caption = caption,
                            .height = typ == 'H' ? vorgaben.HilfeThema : 0,
                            .rot = pages.currentColour.red,
                            .gruen = pages.currentColour.green,
                            .blau = pages.currentColour.blue,
                            .enablingVariable = typ == 'H' ? vorgaben.SteuerVariable : 0,
                            .number = callSetting ? vorgaben.Aufrufart : 0};
    // The form is marked edited only when the button was created; a new status button also marks
    // the regions as changed.
    if (SchaltflaecheAnlegen(button) == 1) {
        program_.document.markFormEdited();
        if (typ == 'U')
            program_.editing.RegionenGeaendert = true;
    }
    // The status toggle button is placed once per command.
    if (typ == 'U')
        returnFromOneShot(program_.editing);
}

void ButtonPlacingTool::rightClick(int werkzeug) {
    if (werkzeug == command::kDllButton) {
        // The DLL button's command leaves the toolbox as it was: only the tool goes back.
        program_.editing.tools.Werkzeug = program_.editing.tools.VorigesWerkzeug;
        return;
    }
    // Other button tools leave one-shot mode; a command that is not a button tool changes nothing.
    if (handles(werkzeug))
        returnFromOneShot(program_.editing);
}

} // namespace host
