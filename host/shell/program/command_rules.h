// Who may run each command of the main window, and in which state: the one table that the menus, the keys, the
// toolbar and the toolbox, the command messages and the master commands' own handlers all ask.
#pragma once

#include <optional>

namespace host {

class HostProgram;
struct HostSession;

enum class CommandOwner { Anyone, Master };
enum class CommandNeed { Nothing, OpenForm };

struct CommandRule {
    CommandOwner owner;
    CommandNeed need;
};

struct CommandState {
    int BenutzerModus = 1; // 1 user mode, 0 master mode
    bool formOpen = false;
    bool printing = false; // a print command runs (its dialogs, its job or its preview)
};

// The rule of the command `id`; nullopt for an id the table does not know.
std::optional<CommandRule> commandRule(int id);

// Whether the command `id` may run in `state`; an id the table does not know never runs. While a print runs only
// the commands that leave the form, its texts and its values alone run (help, about, tips, bars shown), so that
// one printout shows one state of the form.
bool commandAllowed(int id, const CommandState& state);

// The state of the program's session, its open form and its print.
CommandState commandState(const HostProgram& program);

// The guard of a master command's own handler: false in user mode.
bool masterMode(const HostSession& session);

} // namespace host
