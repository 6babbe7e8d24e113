// The V-belt assistant: its section page and factor grid on the shared pages, and its templates.
#include "dialogs/plain/vwizard/vwizard.h"

#include "dialogs/plain/common/profile_dialog.h"

namespace vwizard {
namespace {

std::vector<int> pageIds(std::initializer_list<int> ids) { return ids; }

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
    using namespace control;
    static const platform::ui::ProgramDialogs dialogs{
        "vwizard.dlg",
        {},
        {{"IDD_KEILASSI_00", pageIds({kDrivingMachine, kDrivenMachine, kEditKw, kEditPs, kEditHp, kEditNm, kEditLbfFt,
                                      kRadioKw, kRadioKw + 1, kRadioKw + 2, kRadioKw + 3, kRadioLbfFt, kNext, kBack,
                                      kFinish, platform::ui::IDCANCEL})},
         {"IDD_KEILASSI_01", pageIds({kEditN1, kEditN2, kNext, kBack, kFinish, platform::ui::IDCANCEL})},
         {"IDD_KEILASSI_02", pageIds({kEditAmin, kEditAmax, kEditD1, kEditD2, kUnit1, kUnit1 + 1, kUnit1 + 2, kFinish,
                                      kBack, kNext, platform::ui::IDCANCEL})},
         {"KEILRIEMEN_EINGABE", dialogs::plain::profileControlIds(dialogs::plain::ProfileUser::Wizard,
                                                                  dialogs::plain::FluxGroups::Absent)},
         {"EN_KEILRIEMEN_EINGABE", dialogs::plain::profileControlIds(dialogs::plain::ProfileUser::Wizard)},
         {"C2_EINGABE",
          [] {
              const dialogs::plain::GridMember member = dialogs::plain::wizardGridMember();
              std::vector<int> ids = member.buttonIds();
              ids.insert(ids.end(),
                         {member.pictureId, member.freeButton, dialogs::plain::kGridBack, platform::ui::IDCANCEL});
              return ids;
          }()},
         {"FREI_EINGABE",
          pageIds({dialogs::plain::wizardGridMember().freeEditId, platform::ui::IDOK, platform::ui::IDCANCEL})}}};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    return dialogs::plain::runAssistant(dialogs::plain::vBeltAssistant(), wizardDialogs(), {sectionsPage, factorPage});
}

} // namespace vwizard
