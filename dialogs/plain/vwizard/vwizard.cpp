// The V-belt assistant: its section page and factor grid on the shared pages, and its templates.
#include "dialogs/plain/vwizard/vwizard.h"

#include "dialogs/plain/common/profile_dialog.h"

namespace vwizard {
namespace {

// The section chooser as a page, with the form's taper code.
int sectionsPage(dialogs::plain::AssistantPage& page) {
    const dialogs::plain::ProfileSlots profile = dialogs::plain::findProfileSlots(page.vars);
    dialogs::plain::KeilriemenProfilDlgProc::Setup setup;
    setup.user = dialogs::plain::ProfileUser::Wizard;
    setup.mode = dialogs::plain::profileMode(page.vars.status(profile.bearb), false);
    setup.language = page.language;
    setup.taperCode = page.state.taperCode;
    setup.taper = page.wizard.taper;
    dialogs::plain::KeilriemenProfilDlgProc procedure(page.vars, profile, setup);
    const int result = dialogs::plain::showPage(
        dialogs::plain::ResourceNameForLanguage("KEILRIEMEN_EINGABE", page.program, page.language), procedure,
        page.state);
    page.state.WizardPageResult = procedure.pageResult();
    return result;
}

// The C2 grid with Back; a chosen factor and its range go to the form.
int factorPage(dialogs::plain::AssistantPage& page) {
    dialogs::plain::AssistantState& state = page.state;
    const dialogs::plain::GridOutcome grid =
        dialogs::plain::showFactorGrid(dialogs::plain::wizardGridMember(), state.c2Factor, page.program, page.language);
    state.WizardPageResult = grid.pageResult;
    if (state.WizardPageResult != 4001 && state.WizardPageResult != 4003) {
        const WizardSlots& wizard = page.wizard;
        page.vars.setVar(wizard.c2w, 2, state.c2Factor);
        page.vars.setVar(wizard.c2, 2, state.c2Factor);
        page.vars.setVar(wizard.c2min, 2, state.c2Factor - state.Tc2mi);
        page.vars.setVar(wizard.c2max, 2, state.Tc2pl + state.c2Factor);
    }
    return grid.result;
}

} // namespace

const platform::ui::ProgramDialogs& wizardDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"vwizard.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    return dialogs::plain::runAssistant(dialogs::plain::vBeltAssistant(), wizardDialogs(), {sectionsPage, factorPage});
}

} // namespace vwizard
