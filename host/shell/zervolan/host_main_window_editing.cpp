// The main window's commands of the form view's editing that act on the open form as a whole: the header mode,
// the header templates, the commands on the marked elements, the user-library call builder, and the right
// click in input mode.
#include "host/shell/program/command_ids.h"

#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/view/context_actions.h"
#include "host/shell/commands/dll_call_command.h"
#include "host/shell/commands/header_mode.h"
#include "host/shell/commands/marked_element_commands.h"
#include "host/shell/program/command_rules.h"

namespace host {

namespace {
// The form is edited in master mode only.
// Master mode with a form open, and no print running that would show two states of it.
bool editingAllowed(const HostProgram& p) {
    return masterMode(p.session) && p.document.AktuellesFormular != 0 && !printJobRunning();
}
} // namespace

void HostMainWindow::buildEditingCommands() {
    // Commands after which the window shows another form or another state of it.
    auto formCommand = [this](int id, int (*body)(HostProgram&, const platform::ui::Window*)) {
        commands_[id] = [this, body](HostProgram& p, const platform::ui::Window* owner) {
            if (!editingAllowed(p))
                return 0;
            const int done = body(p, owner);
            formChanged();
            return done;
        };
    };
    formCommand(command::kHeader, KopfBearbeiten);
    formCommand(command::kHeaderLoad, KopfLaden);
    using namespace command;
    for (auto [id, body] : std::initializer_list<std::pair<int, int (*)(HostProgram&, const platform::ui::Window*)>>{
             {kAlignLeft, LinksAusrichten},
             {kAlignRight, RechtsAusrichten},
             {kCentre, Zentrieren},
             {kLineSpacing, ZeilenAbstand},
             {kJoinTexts, TexteVerbinden},
             {kFont, SchriftMarkierte},
             {kFontTool, selectFontTool},
             {kDllCallBuilder, dllCallBuilderCommand}})
        commands_[id] = [this, body](HostProgram& p, const platform::ui::Window* owner) {
            if (!editingAllowed(p))
                return 0;
            const int done = body(p, owner);
            updateMenus();
            view_.invalidate();
            return done;
        };
    program_.editing.contextAction = [this](const ToolPointer& pointer) {
        static ButtonTargetDialogs dialogs;
        runContextAction(program_, formView_.settings, &frame_, pointer.raw, dialogs);
        updateMenus();
    };
}

} // namespace host
