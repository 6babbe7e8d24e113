// The main window's own settings commands: the grid, the variable colours, the tips' colour, the debug
// listing, the material database program and the status toggle button tool.
#include "host/shell/zervolan/host_main_window.h"

#include "host/shell/commands/grid_commands.h"
#include "host/shell/dialogs/variables/variable_colour_dialog.h"
#include "host/shell/commands/window_commands.h"
#include "host/shell/program/command_rules.h"

namespace host {

void HostMainWindow::buildWindowCommands() {
    using namespace command;
    // The form window shows the grid, or the colours, anew.
    auto redrawn = [this](int done) {
        if (done != 0)
            view_.invalidate();
        return done;
    };
    commands_[kGrid] = [redrawn](HostProgram& p, const platform::ui::Window*) {
        toggleGrid(p.editing, p.pages);
        return redrawn(1);
    };
    commands_[kGridModify] = [redrawn](HostProgram& p, const platform::ui::Window* owner) {
        if (!masterMode(p.session))
            return 0;
        return redrawn(gridSpacingCommand(p.editing, p.pages, owner));
    };
    commands_[kColourVariables] = [this, redrawn](HostProgram& p, const platform::ui::Window* owner) {
        if (p.document.AktuellesFormular == 0 || chooseVariableColours(owner) == 0)
            return 0;
        // The colours are kept in the form's header.
        p.document.markFormEdited();
        updateMenus();
        return redrawn(1);
    };
    commands_[kTipColour] = [this](HostProgram&, const platform::ui::Window* owner) {
        const int chosen = tipColourCommand(formView_, owner);
        if (chosen != 0)
            view_.setTipColour(formView_.GetTooltipFarbe());
        return chosen;
    };
    commands_[kDebugList] = [](HostProgram&, const platform::ui::Window* owner) {
        debugListCommand(owner);
        return 1;
    };
    commands_[kMaterialDb] = [](HostProgram& p, const platform::ui::Window*) {
        return materialDatabaseCommand(p.programDirectory);
    };
    commands_[kStatusSwitchTool] = [](HostProgram& p, const platform::ui::Window* owner) {
        // The tool places a button on the form: master mode's editing only.
        if (!masterMode(p.session) || p.document.AktuellesFormular == 0)
            return 0;
        return statusSwitchToolCommand(p.editing, owner);
    };
    view_.setTipColour(formView_.GetTooltipFarbe());
}

} // namespace host
