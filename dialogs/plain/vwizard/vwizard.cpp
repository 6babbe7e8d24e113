// The V-belt assistant's start, page loop and finish.
#include "dialogs/plain/vwizard/vwizard.h"

#include "common/int_conversion.h"
#include "common/message_sink.h"
#include "platform/base/numbers.h"
#include "platform/process/program_start.h"

#include <filesystem>

namespace vwizard {
namespace {

using common::SlotChoice;
using dialogs::plain::ResourceNameForLanguage;
using platform::ui::Dialog;

int showPage(const std::string& name, platform::ui::DialogProcedure& procedure, AssistantState& state) {
    Dialog page(name, &procedure);
    auto result = page.runModal();
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error().c_str());
        state.WizardPageResult = 4003;
        return 0;
    }
    return *result;
}

std::optional<std::string> startEngine(const std::string& command) {
    platform::StartOptions options;
    std::error_code ec;
    options.workingDirectory = std::filesystem::current_path(ec);
    options.chain = platform::ChainMembership::inherit;
    auto started = platform::startProgram(command, options);
    if (!started)
        return started.error();
    return std::nullopt;
}

std::vector<int> pageIds(std::initializer_list<int> ids) { return ids; }

} // namespace

WizardSlots findWizardSlots(const ExchangeSlots& vars) {
    WizardSlots w;
    auto last = [&](const char* name) { return vars.find(name, SlotChoice::Last); };
    auto first = [&](const char* name) { return vars.find(name, SlotChoice::First); };
    w.P = last("P");
    w.M1first = first("M1");
    // The second M1: the last slot of that name after the first.
    if (w.M1first) {
        const std::optional<int> lastM1 = last("M1");
        if (lastM1 && *lastM1 != *w.M1first)
            w.M1second = lastM1;
    }
    w.antri = first("antri");
    w.arbei = first("arbei");
    w.n1 = last("n1");
    w.n1a = last("n1a");
    w.n2 = last("n2");
    w.i = last("i");
    w.iemin = last("iemin");
    w.iemax = last("iemax");
    w.n2min = last("n2min");
    w.n2max = last("n2max");
    w.imin = last("imin");
    w.iplus = last("iplus");
    w.taper = last("taper");
    w.c2w = last("c2w");
    w.c2 = last("c2");
    w.c2min = last("c2min");
    w.c2max = last("c2max");
    w.Tc2mi = last("Tc2mi");
    w.Tc2pl = last("Tc2pl");
    w.a = last("a");
    w.w1val = last("w1val");
    w.w2val = last("w2val");
    w.w1tab = last("w1tab");
    w.w2tab = last("w2tab");
    w.amin = last("amin");
    w.amax = last("amax");
    w.einhe = first("einhe");
    return w;
}

AssistantState startState(const ExchangeSlots& vars, const WizardSlots& wizard) {
    AssistantState state;
    state.imin = vars.value(wizard.imin);
    state.iplus = vars.value(wizard.iplus);
    state.Tc2mi = vars.value(wizard.Tc2mi);
    state.Tc2pl = vars.value(wizard.Tc2pl);
    state.taperCode = common::toInt(vars.value(wizard.taper)).value_or(0);
    state.amin = vars.value(wizard.amin);
    state.amax = vars.value(wizard.amax);
    state.c2Factor = 1.4;
    return state;
}

WizardOutcome runPages(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard,
                       const dialogs::plain::PlainProgramRow& row, int language) {
    enum Step { Drive, Speeds, Sections, Factor, Centres, Done, Cancelled };
    Step step = Drive;
    int result = 0;
    state.WizardPageResult = 4000;
    auto follow = [&](Step back, Step next) {
        if (state.WizardPageResult == 4003)
            return Cancelled;
        if (state.WizardPageResult == 4001)
            return back;
        return next;
    };
    while (step != Done && step != Cancelled) {
        switch (step) {
        case Drive: {
            AntriebDlgProc page(state, vars, wizard, language);
            result = showPage(ResourceNameForLanguage("IDD_KEILASSI_00", row, language), page, state);
            step = follow(Cancelled, Speeds);
            break;
        }
        case Speeds: {
            DrehzahlDlgProc page(state, vars, wizard);
            result = showPage(ResourceNameForLanguage("IDD_KEILASSI_01", row, language), page, state);
            step = follow(Drive, Sections);
            break;
        }
        case Sections: {
            const dialogs::plain::ProfileSlots profile = dialogs::plain::findProfileSlots(vars);
            dialogs::plain::KeilriemenProfilDlgProc::Setup setup;
            setup.user = dialogs::plain::ProfileUser::Wizard;
            setup.mode = dialogs::plain::profileMode(vars.status(profile.bearb), false);
            setup.language = language;
            setup.taperCode = state.taperCode;
            setup.taper = wizard.taper;
            dialogs::plain::KeilriemenProfilDlgProc page(vars, profile, setup);
            result = showPage(ResourceNameForLanguage("KEILRIEMEN_EINGABE", row, language), page, state);
            state.WizardPageResult = page.pageResult();
            step = follow(Speeds, Factor);
            break;
        }
        case Factor: {
            const dialogs::plain::GridOutcome grid =
                dialogs::plain::showFactorGrid(dialogs::plain::wizardGridMember(), state.c2Factor, row, language);
            result = grid.result;
            state.WizardPageResult = grid.pageResult;
            step = follow(Sections, Centres);
            if (step == Centres) {
                vars.setVar(wizard.c2w, 2, state.c2Factor);
                vars.setVar(wizard.c2, 2, state.c2Factor);
                vars.setVar(wizard.c2min, 2, state.c2Factor - state.Tc2mi);
                vars.setVar(wizard.c2max, 2, state.Tc2pl + state.c2Factor);
            }
            break;
        }
        case Centres: {
            AchsabstandDlgProc page(state, vars, wizard);
            result = showPage(ResourceNameForLanguage("IDD_KEILASSI_02", row, language), page, state);
            step = follow(Factor, Done);
            break;
        }
        default:
            break;
        }
    }
    return {result, step == Done};
}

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
         {"KEILRIEMEN_EINGABE", dialogs::plain::profileControlIds(dialogs::plain::ProfileUser::Wizard)},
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
    const dialogs::plain::PlainProgramRow& row = *dialogs::plain::plainProgram("vwizard");
    return dialogs::plain::runPlainProgram(row, wizardDialogs(), [&](dialogs::plain::PlainRun& program) {
        const WizardSlots wizard = findWizardSlots(program.vars);
        AssistantState state = startState(program.vars, wizard);
        const WizardOutcome outcome = runPages(state, program.vars, wizard, program.row, program.language);
        if (!outcome.finished)
            return outcome.result;
        // The engine and its results table carry the exchange on; when the engine cannot be started, the
        // exchange is released here so that the form does not wait for ever.
        const std::string command = "vbeltcalc.exe";
        if (const std::optional<std::string> error = startEngine(command)) {
            common::showMessage(platform::formatC("Error: %s not found or not enough memory!", command.c_str()));
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }
        program.exchange.handOn();
        return outcome.result;
    });
}

} // namespace vwizard
