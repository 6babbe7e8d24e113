// The ribbed-belt assistant: its pages, the page loop and the start of the engine.
#include "dialogs/plain/ribwizard/ribwizard.h"

#include "common/message_sink.h"
#include "common/window/centring.h"
#include "dialogs/plain/common/machine_list.h"
#include "platform/base/numbers.h"
#include "platform/process/program_start.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace ribwizard {
namespace {

using common::SlotChoice;
using dialogs::plain::ResourceNameForLanguage;
using platform::ui::Dialog;
using platform::ui::Notification;

constexpr double kTiny = 0.00001;
constexpr int kUnitEdits[] = {control::kEditKw, control::kEditPs, control::kEditHp, control::kEditNm,
                              control::kEditLbfFt};

// The number at the front of at most `maxBytes` bytes of an edit; a text without one leaves `value` as it was.
void readNumber(const Dialog& dialog, int id, size_t maxBytes, double& value) {
    auto text = dialog.text(id);
    if (!text)
        return;
    std::string entry = *text;
    if (entry.size() > maxBytes)
        entry.resize(maxBytes);
    const auto parsed = platform::parseNumberPrefix(entry);
    if (parsed && std::isfinite(parsed->value))
        value = parsed->value;
}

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

std::optional<int> offset(const ExchangeSlots& vars, std::optional<int> first, int k) {
    if (!first)
        return std::nullopt;
    const std::optional<int> index = *first + k;
    return vars.has(index) ? index : std::nullopt;
}

} // namespace

WizardSlots findWizardSlots(const ExchangeSlots& vars) {
    WizardSlots w;
    auto last = [&](const char* name) { return vars.find(name, SlotChoice::Last); };
    auto first = [&](const char* name) { return vars.find(name, SlotChoice::First); };
    w.P = last("P");
    w.M1first = first("M1");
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
    w.c2w = last("c2w");
    w.c2 = last("c2");
    w.c2min = last("c2min");
    w.c2max = last("c2max");
    w.Tc2mi = last("Tc2mi");
    w.Tc2pl = last("Tc2pl");
    w.a = last("a");
    w.amin = last("amin");
    w.amax = last("amax");
    w.w1val = last("w1val");
    w.w2val = last("w2val");
    w.w1tab = last("w1tab");
    w.w2tab = last("w2tab");
    w.RTG1 = first("RTG1");
    w.TypRN = last("TypRN");
    return w;
}

AssistantState startState(const ExchangeSlots& vars, const WizardSlots& wizard) {
    AssistantState state;
    state.imin = vars.value(wizard.imin);
    state.iplus = vars.value(wizard.iplus);
    state.Tc2mi = vars.value(wizard.Tc2mi);
    state.Tc2pl = vars.value(wizard.Tc2pl);
    return state;
}

std::array<int, 5> LoadProfileFlags(const ExchangeSlots& vars, const WizardSlots& wizard) {
    std::array<int, 5> flags{};
    for (int k = 0; k < 5; ++k) {
        const double value = vars.value(offset(vars, wizard.RTG1, k));
        flags[static_cast<size_t>(k)] = std::isfinite(value) && std::fabs(value) >= 1 ? 1 : 0; // as an int
    }
    return flags;
}

void WriteProfileSelection(ExchangeSlots& vars, const WizardSlots& wizard, const std::array<int, 5>& flags) {
    std::string names;
    for (int k = 0; k < 5; ++k) {
        const bool chosen = flags[static_cast<size_t>(k)] != 0;
        vars.StoreVarValue(offset(vars, wizard.RTG1, k), chosen ? 1.0 : 0.0);
        if (chosen)
            names += std::string(kSections[static_cast<size_t>(k)]) + ",";
    }
    if (!names.empty())
        names.pop_back();
    vars.StoreVarText(wizard.TypRN, names);
}

dialogs::plain::GridMember ribGridMember() {
    dialogs::plain::GridMember member{
        dialogs::plain::GridForm::C2With36, 5000, false, 5024, 5200, false, 5201, false, false};
    member.tensFromRow = 5;
    return member;
}

void AntriebDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    state_.P = 0;
    state_.M = 0;
    dialog.setText(control::kEditKw, platform::formatC("%.lf", 0.0)).logIfFailed();
    state_.PowerUnit = kKw;
    dialog.checkRadio(control::kRadioKw, control::kRadioLbfFt, control::kRadioKw).logIfFailed();
    for (int edit : kUnitEdits)
        dialog.enable(edit, edit == control::kEditKw).logIfFailed();

    const dialogs::plain::MachineListFiles files = dialogs::plain::machineListFiles(language_);
    struct List {
        int combo;
        std::filesystem::path file;
        dialogs::plain::MachineListKind kind;
    };
    for (const List& list : {List{control::kDrivingMachine, files.driving, dialogs::plain::MachineListKind::Driving},
                             List{control::kDrivenMachine, files.driven, dialogs::plain::MachineListKind::Driven}}) {
        dialog.resetContent(list.combo).logIfFailed();
        const auto entries = dialogs::plain::readMachineList(list.file, list.kind);
        if (entries.empty())
            continue;
        if (!dialog.addString(list.combo, dialogs::plain::kNoMachine))
            continue;
        dialog.setItemData(list.combo, 0, 0).logIfFailed();
        // Each name keeps its own code as item data, wherever the sorted box puts it.
        for (const dialogs::plain::MachineEntry& entry : entries) {
            auto index = dialog.addString(list.combo, entry.name);
            if (index)
                dialog.setItemData(list.combo, *index, entry.code).logIfFailed();
        }
        dialog.setCurrentSelection(list.combo, 0).logIfFailed();
    }
    dialog.setFocus(control::kEditKw).logIfFailed();
}

// A chosen entry gives its code and name; the placeholder, an empty list or typed text that is no entry give
// status 0, value -1 and the text.
void AntriebDlgProc::writeMachine(Dialog& dialog, int combo, std::optional<int> slot) {
    auto selected = dialog.currentSelection(combo);
    auto text = dialog.text(combo);
    std::string name = text ? *text : std::string();
    if (name.size() > 200)
        name.resize(200);
    const int s = selected ? *selected : -1;
    if (s < 0 || name.rfind("*****", 0) == 0) {
        vars_.setVar(slot, 0, -1.0, name.c_str());
        return;
    }
    auto code = dialog.itemData(combo, s);
    vars_.setVar(slot, 2, code ? static_cast<double>(*code) : -1.0, name.c_str());
}

void AntriebDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (id >= control::kRadioKw && id <= control::kRadioLbfFt) {
        auto checked = dialog.isChecked(id);
        if (code == Notification::Clicked && checked && *checked) {
            const int k = id - control::kRadioKw;
            for (int j = 0; j < 5; ++j)
                dialog.enable(kUnitEdits[j], j == k).logIfFailed();
            state_.PowerUnit = kKw + k;
        }
        return;
    }
    if (code != Notification::Clicked)
        return;
    if (id == control::kNext) {
        double value = 0;
        readNumber(dialog, kUnitEdits[state_.PowerUnit - kKw], 79, value);
        static constexpr double kFactors[] = {1.0, kKwPerPs, kKwPerHp, 1.0, kNmPerLbfFt};
        const double converted = value * kFactors[state_.PowerUnit - kKw];
        state_.P = state_.powerEntered() ? converted : 0.0;
        state_.M = state_.powerEntered() ? 0.0 : converted;
        if (!(state_.P >= kTiny) && !(state_.M >= kTiny))
            return;
        writeMachine(dialog, control::kDrivingMachine, wizard_.antri);
        writeMachine(dialog, control::kDrivenMachine, wizard_.arbei);
        vars_.setVar(wizard_.P, 2, state_.P);
        vars_.setVar(wizard_.M1first, 2, state_.M);
        vars_.setVar(wizard_.M1second, 2, state_.M);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    } else if (id == platform::ui::IDCANCEL) {
        state_.WizardPageResult = 4003;
        dialog.end(0);
    }
}

void DrehzahlDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const double n1 = state_.n1;
    const double n2 = state_.n2;
    dialog.setText(control::kEditN1, platform::formatC("%.lf", n1)).logIfFailed();
    dialog.setText(control::kEditN2, platform::formatC("%.lf", n2)).logIfFailed();
    state_.n1 = n1;
    state_.n2 = n2;
}

void DrehzahlDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code == Notification::Change && (id == control::kEditN1 || id == control::kEditN2)) {
        readNumber(dialog, id, 40, id == control::kEditN1 ? state_.n1 : state_.n2);
        return;
    }
    if (code != Notification::Clicked)
        return;
    if (id == control::kBack) {
        state_.WizardPageResult = 4001;
        dialog.end(0);
    } else if (id == platform::ui::IDCANCEL) {
        state_.WizardPageResult = 4003;
        dialog.end(0);
    } else if (id == control::kNext) {
        readNumber(dialog, control::kEditN1, 79, state_.n1);
        readNumber(dialog, control::kEditN2, 79, state_.n2);
        if (!(state_.n1 >= kTiny) || !(state_.n2 >= kTiny))
            return;
        const double i = state_.n1 / state_.n2;
        vars_.setVar(wizard_.i, 2, i);
        vars_.setVar(wizard_.iemin, 2, i - i * state_.imin * 0.01);
        vars_.setVar(wizard_.iemax, 2, i * (state_.iplus * 0.01 + 1));
        const double k = state_.n1 * kAngular;
        if (state_.powerEntered()) {
            state_.M = state_.P / k;
            vars_.setVar(wizard_.M1first, 2, state_.M);
            vars_.setVar(wizard_.M1second, 2, state_.M);
        } else {
            state_.P = k * state_.M;
            vars_.setVar(wizard_.P, 2, state_.P);
        }
        vars_.setVar(wizard_.n2min, 2, state_.n2 - state_.n2 * state_.imin * 0.01);
        vars_.setVar(wizard_.n2max, 2, state_.n2 * (state_.iplus * 0.01 + 1));
        vars_.setVar(wizard_.n1, 2, state_.n1);
        vars_.setVar(wizard_.n1a, 2, state_.n1);
        vars_.setVar(wizard_.n2, 2, state_.n2);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    }
}

void RippenbandProfilDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const std::array<int, 5> flags = LoadProfileFlags(vars_, wizard_);
    for (int k = 0; k < 5; ++k)
        dialog.setCheck(control::kFirstSection + k, flags[static_cast<size_t>(k)] != 0).logIfFailed();
}

void RippenbandProfilDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked)
        return;
    if (id == control::kAllSections || id == control::kNoSections) {
        for (int k = 0; k < 5; ++k)
            dialog.setCheck(control::kFirstSection + k, id == control::kAllSections).logIfFailed();
    } else if (id == control::kNext) {
        std::array<int, 5> flags{};
        bool any = false;
        for (int k = 0; k < 5; ++k) {
            auto checked = dialog.isChecked(control::kFirstSection + k);
            flags[static_cast<size_t>(k)] = checked && *checked ? 1 : 0;
            any = any || flags[static_cast<size_t>(k)] != 0;
        }
        if (!any) {
            platform::ui::messageBox(&dialog, "Mindestens 1 Profil mu\xDF gew\xE4hlt werden!", "",
                                     platform::ui::MessageButtons::Ok, platform::ui::MessageIcon::Error);
            return;
        }
        WriteProfileSelection(vars_, wizard_, flags);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    } else if (id == control::kBack) {
        state_.WizardPageResult = 4001;
        dialog.end(0);
    } else if (id == platform::ui::IDCANCEL) {
        state_.WizardPageResult = 4003;
        dialog.end(0);
    }
}

void AchsabstandDlgProc::init(Dialog& dialog) { common::CenterOnDesktop(dialog, 0); }

void AchsabstandDlgProc::writeShaft(Dialog& dialog, int edit, std::optional<int> value, std::optional<int> flag) {
    double d = 0;
    readNumber(dialog, edit, 79, d);
    if (d > kTiny) {
        vars_.setVar(value, 2, d);
        vars_.setVar(flag, 2, 3.0);
    } else {
        vars_.setVar(value, 0, 0.0);
        vars_.setVar(flag, 2, 0.0);
    }
}

void AchsabstandDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked)
        return;
    if (id == control::kBack) {
        state_.WizardPageResult = 4001;
        dialog.end(0);
    } else if (id == platform::ui::IDCANCEL) {
        state_.WizardPageResult = 4003;
        dialog.end(0);
    } else if (id == control::kFinish) {
        double amin = 0;
        double amax = 0;
        readNumber(dialog, control::kEditAmin, 79, amin);
        readNumber(dialog, control::kEditAmax, 79, amax);
        if (!(amin >= kTiny) || !(amax >= kTiny))
            return;
        state_.amin = amin;
        state_.amax = amax;
        state_.a = (amax + amin) * 0.5;
        vars_.setVar(wizard_.a, 2, state_.a);
        vars_.setVar(wizard_.amin, 2, amin);
        vars_.setVar(wizard_.amax, 2, amax);
        writeShaft(dialog, control::kEditD1, wizard_.w1val, wizard_.w1tab);
        writeShaft(dialog, control::kEditD2, wizard_.w2val, wizard_.w2tab);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    }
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
            result = showPage(ResourceNameForLanguage("IDD_RIPPASSI_00", row, language), page, state);
            step = follow(Cancelled, Speeds);
            break;
        }
        case Speeds: {
            DrehzahlDlgProc page(state, vars, wizard);
            result = showPage(ResourceNameForLanguage("IDD_RIPPASSI_01", row, language), page, state);
            step = follow(Drive, Sections);
            break;
        }
        case Sections: {
            RippenbandProfilDlgProc page(state, vars, wizard);
            result = showPage(ResourceNameForLanguage("RIPPENBAND_EINGABE", row, language), page, state);
            step = follow(Speeds, Factor);
            break;
        }
        case Factor: {
            // The page has no Back; Cancel goes on to the last page and leaves the form's factor as it is.
            const dialogs::plain::GridOutcome grid =
                dialogs::plain::showFactorGrid(ribGridMember(), state.c2Factor, row, language);
            result = grid.result;
            if (grid.result == 1) {
                // The engine keeps a drive only when its factor lies in c2min..c2max: the range follows the
                // chosen factor, by the form's tolerances.
                vars.StoreVarValue(wizard.c2w, state.c2Factor);
                vars.StoreVarValue(wizard.c2, state.c2Factor);
                vars.StoreVarValue(wizard.c2min, state.c2Factor - state.Tc2mi);
                vars.StoreVarValue(wizard.c2max, state.c2Factor + state.Tc2pl);
            }
            step = Centres;
            break;
        }
        case Centres: {
            AchsabstandDlgProc page(state, vars, wizard);
            result = showPage(ResourceNameForLanguage("IDD_RIPPASSI_02", row, language), page, state);
            // Back shows the last page again, with empty edits.
            step = follow(Centres, Done);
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
        "ribwizard.dlg",
        {},
        {{"IDD_RIPPASSI_00",
          {kDrivingMachine, kDrivenMachine, kEditKw, kEditPs, kEditHp, kEditNm, kEditLbfFt, kRadioKw, kRadioKw + 1,
           kRadioKw + 2, kRadioKw + 3, kRadioLbfFt, kNext, kBack, kFinish, platform::ui::IDCANCEL}},
         {"IDD_RIPPASSI_01", {kEditN1, kEditN2, kNext, kBack, kFinish, platform::ui::IDCANCEL}},
         {"RIPPENBAND_EINGABE",
          {kAllSections, kNoSections, kFirstSection, kFirstSection + 1, kFirstSection + 2, kFirstSection + 3,
           kFirstSection + 4, kNext, kBack, kFinish, platform::ui::IDCANCEL}},
         {"C2_EINGABE",
          [] {
              const dialogs::plain::GridMember member = ribGridMember();
              std::vector<int> ids = member.buttonIds();
              ids.insert(ids.end(), {member.pictureId, member.freeButton, platform::ui::IDCANCEL});
              return ids;
          }()},
         {"FREI_EINGABE", {ribGridMember().freeEditId, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"IDD_RIPPASSI_02", {kEditAmin, kEditAmax, kEditD1, kEditD2, kFinish, kBack, kNext, platform::ui::IDCANCEL}}}};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    const dialogs::plain::PlainProgramRow& row = *dialogs::plain::plainProgram("ribwizard");
    return dialogs::plain::runPlainProgram(row, wizardDialogs(), [&](dialogs::plain::PlainRun& program) {
        const WizardSlots wizard = findWizardSlots(program.vars);
        AssistantState state = startState(program.vars, wizard);
        const WizardOutcome outcome = runPages(state, program.vars, wizard, program.row, program.language);
        if (!outcome.finished)
            return outcome.result;
        // The engine and its results table carry the exchange on; an engine that cannot be started leaves it
        // released here, so that the form does not wait for ever.
        const std::string command = "ribbedcalc.exe";
        if (const std::optional<std::string> error = startEngine(command)) {
            common::showMessage(platform::formatC("Error: %s not found or not enough memory!", command.c_str()));
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }
        program.exchange.handOn();
        return outcome.result;
    });
}

} // namespace ribwizard
