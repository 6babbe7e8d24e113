// The Variables menu commands.
#include "host/shell/commands/variable_commands.h"

#include "host/shell/dialogs/variables/variable_delete_dialog.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "host/shell/dialogs/variables/variable_overview.h"
#include "host/shell/program/after_dialog_rules.h"
#include "host/shell/program/command_rules.h"

namespace host {
namespace {

using Dialog = int (*)(const platform::ui::Window*, VariableChanges&);

// Without master mode or an open form, the command returns 0 and no dialog is shown. Otherwise the
// dialog fills the changes, and values and texts set their own flags.
int run(HostProgram& program, const platform::ui::Window* owner, Dialog dialog, AfterDialogRule rule) {
    HostDocument& document = program.document;
    if (!masterMode(program.session) || document.AktuellesFormular == 0)
        return 0;
    VariableChanges changes;
    const int result = dialog(owner, changes);
    if (changes.values)
        document.markFormEdited();
    if (changes.texts)
        document.TexteGeaendert = 1;
    // The rule runs whatever the dialog returned, steered by changes.dialog; the dialog's own
    // result is passed back unchanged.
    applyAfterDialogRule(document, rule, changes.dialog);
    return result;
}

} // namespace

int defineVariablesCommand(HostProgram& program, const platform::ui::Window* owner) {
    return run(program, owner, defineVariables, AfterDialogRule::Define);
}

int editVariablesCommand(HostProgram& program, const platform::ui::Window* owner) {
    return run(program, owner, editVariables, AfterDialogRule::Edit);
}

int deleteVariablesCommand(HostProgram& program, const platform::ui::Window* owner) {
    return run(program, owner, deleteVariables, AfterDialogRule::Delete);
}

// The overview takes no changes, so it sets no flags and applies no rule; it has the same guard as
// the other commands.
int variableOverviewCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!masterMode(program.session) || program.document.AktuellesFormular == 0)
        return 0;
    return showVariableOverview(owner);
}

} // namespace host
