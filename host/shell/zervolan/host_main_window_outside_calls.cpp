// The main window's commands that reach outside: the user-menu bar (its buttons, its toggle, its reload after
// a form was opened) and the mail.
#include "host/shell/program/command_ids.h"

#include "host/shell/zervolan/host_main_window.h"
#include "host/data/program_calls.h"
#include "host/shell/commands/mail_commands.h"
#include "host/shell/commands/user_menu_commands.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/dialogs/form/user_menu_editor.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"

#include <QScreen>
#include <QWidget>

namespace host {

// Puts the mail handlers, the user-menu toggle and editor, and one handler per user-menu button id
// into commands_; hasCommand and mayRun find each of them there by its id.
void HostMainWindow::buildOutsideCallCommands() {
    commands_[command::kMail] = [this](HostProgram& p, const platform::ui::Window* owner) {
        const int sent = mailFormCommand(p, owner);
        // After the mail step the frame is raised and made active, so the form window is in front
        // again whatever the command returned.
        frame_.qtWidget()->raise();
        frame_.qtWidget()->activateWindow();
        return sent;
    };
    commands_[command::kMailPages] = [this](HostProgram& p, const platform::ui::Window* owner) {
        // The pages are framed as the form window shows them on its screen.
        const QScreen* screen = frame_.qtWidget()->screen();
        // When the widget has no screen, std::nullopt is passed; otherwise the screen's width and
        // height go with the view's client rectangle.
        const std::optional<FormAnsichtGroesse> window =
            screen ? std::optional(FormAnsichtGroesse{screen->size().width(), screen->size().height(), view_.clientRect()})
                   : std::nullopt;
        const int sent = mailPagesCommand(p, owner, window);
        frame_.qtWidget()->raise();
        frame_.qtWidget()->activateWindow();
        return sent;
    };
    commands_[command::kUserMenuToggle] = [this](HostProgram&, const platform::ui::Window*) {
        // Always reports 1; updateMenus brings the command states in line once the bar was shown
        // or hidden.
        userMenuBar_.toggle();
        updateMenus();
        return 1;
    };
    commands_[command::kEditUserMenu] = [this](HostProgram& p, const platform::ui::Window* owner) {
        if (!masterMode(p.session) || p.document.AktuellesFormular == 0)
            return 0;
        const int changed = EditUserMenu(owner, p.document.FormularVerzeichnis, p.document.FormularDateiName);
        // Only a non-zero result from the editor reloads the bar from the form's files; 0 leaves
        // the bar and menus as they were.
        if (changed != 0) {
            loadUserMenu();
            updateMenus();
        }
        return changed;
    };
    // The range is inclusive and each handler captures its own id, so entryOf finds the entry of
    // the button that was pressed.
    for (int id = command::kFirstUserMenuButton; id <= command::kLastUserMenuButton; ++id)
        commands_[id] = [this, id](HostProgram& p, const platform::ui::Window* owner) {
            const UserMenuEntry* entry = userMenuBar_.entryOf(id);
            // An id with no entry in the loaded menu, or a calculation program still running,
            // gives 0 and runs nothing.
            if (!entry || calculationProgramRunning())
                return 0;
            // The entry is copied: a language switch may reload the menu.
            const UserMenuEntry running = *entry;
            const int done = AnwenderMenueAusfuehren(p, owner, running);
            // Only internal-command entries are followed by formChanged (caption, scroll ranges,
            // tabs, menus, repaint); other kinds just activate the window.
            if (running.kind == kMenuInternalCommand)
                formChanged();
            frame_.qtWidget()->activateWindow();
            return done;
        };
}

void HostMainWindow::loadUserMenu() {
    const Parameter& settings = program_.document.document().settings;
    // The picture folder is resolved against the program directory; when that finds nothing, the
    // setting's path is passed as written.
    const auto pictures = platform::resolveExisting(settings.BildOrdner, platform::programDirectory());
    userMenuBar_.AnwenderMenueLaden(program_.document.FormularVerzeichnis, program_.document.FormularDateiName,
                                    pictures ? pictures.value() : std::filesystem::path(settings.BildOrdner));
    // Recording the form path lets loadUserMenuOfNewForm skip the reload while the same form stays
    // open.
    userMenuForm_ = program_.document.formPath();
}

void HostMainWindow::loadUserMenuOfNewForm() {
    // Reloads only when the open form's path differs from the one the bar was last loaded for; the
    // same form keeps its bar.
    if (program_.document.formPath() != userMenuForm_)
        loadUserMenu();
}

} // namespace host
