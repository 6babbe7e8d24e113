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
};

// The rule of the command `id`; nullopt for an id the table does not know.
std::optional<CommandRule> commandRule(int id);

// Whether the command `id` may run in `state`; an id the table does not know never runs.
bool commandAllowed(int id, const CommandState& state);

// The state of the program's session and open form.
CommandState commandState(const HostProgram& program);

// The guard of a master command's own handler: false in user mode.
bool masterMode(const HostSession& session);

} // namespace host
