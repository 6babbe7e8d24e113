// The assistants' shared pages, their loop and the start of the engine.
#include "dialogs/plain/common/assistant.h"

#include "dialogs/plain/common/exchange_names.h"

#include "common/assistant_run.h"
#include "common/int_conversion.h"
#include "common/language.h"
#include "common/message_sink.h"
#include "common/window/centring.h"
#include "common/window/unstorable_text.h"
#include "dialogs/plain/common/machine_list.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <filesystem>

namespace dialogs::plain {
namespace {

using common::SlotChoice;
using platform::ui::Dialog;
using platform::ui::Notification;
namespace control = assistant_control;

// Smallest value taken as an entry: power, torque, speeds and centre distances below it count as
// not given, and a shaft diameter must exceed it.
constexpr double kTiny = 0.00001;

// The V-belt assistant: program vwizard, engine vbeltcalc.exe, pages named from IDD_KEILASSI_, hp
// and lbf·ft for the engine, and hp as the unit the first page starts with.
const AssistantRow kVBelt{"vwizard", "vbeltcalc.exe", "IDD_KEILASSI_", EngineUnits::HpAndLbfFt, kHp, true, true, false,
                          true};
// The ribbed assistant: its engine gets kW and Nm, and its first page starts on kW.
const AssistantRow kRibbed{"ribwizard", "ribbedcalc.exe", "IDD_RIPPASSI_", EngineUnits::KwAndNm, kKw, false, false,
                           true, false};

// Edits in unit order: index PowerUnit - kKw picks the edit of the chosen unit, and the radio
// buttons from kRadioKw follow the same order.
constexpr int kUnitEdits[] = {control::kEditKw, control::kEditPs, control::kEditHp, control::kEditNm,
                              control::kEditLbfFt};

// Reads an edit as "%lf" would: the number at the front of at most `maxBytes` bytes; a text that does not begin
// with a number (or whose number no double holds) leaves `value` as it was.
void readNumber(const Dialog& dialog, int id, size_t maxBytes, double& value) {
    // An absent control returns no text; then, as with a refused number, value keeps what the
    // caller put there, which callers use as their default.
    auto text = dialog.text(id);
    if (!text)
        return;
    std::string entry = *text;
    if (entry.size() > maxBytes)
        entry.resize(maxBytes);
    const auto parsed = platform::parseNumberPrefix(platform::withDecimalPoint(entry));
    if (parsed && std::isfinite(parsed->value))
        value = parsed->value;
}

void showUnit(Dialog& dialog, int id, bool visible) {
    // A template that lacks a given unit control is passed over instead of failing.
    if (dialog.hasControl(id))
        dialog.show(id, visible).logIfFailed();
}

// Back and Cancel end a page with their page result; whether `id` was one of them.
bool leftByBackOrCancel(Dialog& dialog, int id, AssistantState& state) {
    // 4001 makes runPages go back one page and 4003 cancels the assistant; any other id leaves the
    // page open and is left to the caller.
    if (id == control::kBack)
        state.WizardPageResult = 4001;
    else if (id == platform::ui::IDCANCEL)
        state.WizardPageResult = 4003;
    else
        return false;
    dialog.end(0);
    return true;
}

std::string pageName(const AssistantPage& page, const char* number) {
    // The page base with the page number appended, e.g. IDD_KEILASSI_ and 01 give IDD_KEILASSI_01,
    // is then resolved for the program's language.
    return ResourceNameForLanguage(std::string(page.state.row->pageBase) + number, page.program, page.language);
}

} // namespace

// References to the static rows, so the row each AssistantState points at stays valid for the
// whole run.
const AssistantRow& vBeltAssistant() { return kVBelt; }
const AssistantRow& ribbedAssistant() { return kRibbed; }

WizardSlots findWizardSlots(const ExchangeSlots& vars) {
    // Most names take the last slot of their name; M1, antri, arbei, einhe and RTG1 take the
    // first. A name the table lacks leaves its slot empty.
    WizardSlots w;
    auto last = [&](const char* name) { return vars.find(name, SlotChoice::Last); };
    auto first = [&](const char* name) { return vars.find(name, SlotChoice::First); };
    w.P = last(kAssistantNames("P"));
    w.M1first = first(kAssistantNames("M1"));
    // The second M1: the last slot of that name after the first.
    if (w.M1first) {
        // Example: M1 in slots 2 and 5 gives M1first 2 and M1second 5; a single M1 leaves M1second
        // empty.
        const std::optional<int> lastM1 = last(kAssistantNames("M1"));
        if (lastM1 && *lastM1 != *w.M1first)
            w.M1second = lastM1;
    }
    w.antri = first(kAssistantNames("antri"));
    w.arbei = first(kAssistantNames("arbei"));
    w.n1 = last(kAssistantNames("n1"));
    w.n1a = last(kAssistantNames("n1a"));
    w.n2 = last(kAssistantNames("n2"));
    w.i = last(kAssistantNames("i"));
    w.iemin = last(kAssistantNames("iemin"));
    w.iemax = last(kAssistantNames("iemax"));
    w.n2min = last(kAssistantNames("n2min"));
    w.n2max = last(kAssistantNames("n2max"));
    w.imin = last(kAssistantNames("imin"));
    w.iplus = last(kAssistantNames("iplus"));
    w.taper = last(kAssistantNames("taper"));
    w.c2w = last(kAssistantNames("c2w"));
    w.c2 = last(kAssistantNames("c2"));
    w.c2min = last(kAssistantNames("c2min"));
    w.c2max = last(kAssistantNames("c2max"));
    w.Tc2mi = last(kAssistantNames("Tc2mi"));
    w.Tc2pl = last(kAssistantNames("Tc2pl"));
    w.a = last(kAssistantNames("a"));
    w.w1val = last(kAssistantNames("w1val"));
    w.w2val = last(kAssistantNames("w2val"));
    w.w1tab = last(kAssistantNames("w1tab"));
    w.w2tab = last(kAssistantNames("w2tab"));
    w.amin = last(kAssistantNames("amin"));
    w.amax = last(kAssistantNames("amax"));
    w.einhe = first(kAssistantNames("einhe"));
    w.RTG1 = first(kAssistantNames("RTG1"));
    w.TypRN = last(kAssistantNames("TypRN"));
    return w;
}

double AssistantState::powerHp() const {
    // The entry in hp: kW is divided by kKwPerHp, and PS goes through kW first; a torque unit
    // gives 0, so callers check powerEntered first.
    switch (PowerUnit) {
    case kKw:
        return power / kKwPerHp;
    case kPs:
        return power * kKwPerPs / kKwPerHp;
    case kHp:
        return power;
    default:
        return 0.0;
    }
}

double AssistantState::torqueLbfFt() const {
    // The entry in lbf·ft: Nm is divided by kNmPerLbfFt; a power unit gives 0.
    switch (PowerUnit) {
    case kNm:
        return torque / kNmPerLbfFt;
    case kLbfFt:
        return torque;
    default:
        return 0.0;
    }
}

// The entry in kW or Nm: the factor of each unit in the order of the units.
double AssistantState::powerKw() const {
    // Indexes by PowerUnit - kKw, so kKw, kPs and kHp must follow each other in that order; e.g.
    // PS gives power * kKwPerPs.
    static constexpr double kFactors[] = {1.0, kKwPerPs, kKwPerHp};
    return powerEntered() ? power * kFactors[PowerUnit - kKw] : 0.0;
}

double AssistantState::torqueNm() const {
    // The same scheme starting from kNm: Nm passes through, and lbf·ft is multiplied by
    // kNmPerLbfFt.
    static constexpr double kFactors[] = {1.0, kNmPerLbfFt};
    return PowerUnit == kNm || PowerUnit == kLbfFt ? torque * kFactors[PowerUnit - kNm] : 0.0;
}

void loadStartState(AssistantState& state, const ExchangeSlots& vars, const WizardSlots& wizard) {
    // Read once before the first page: the tolerances and the taper code stay as the form had them
    // through all pages.
    state.imin = vars.value(wizard.imin);
    state.iplus = vars.value(wizard.iplus);
    state.Tc2mi = vars.value(wizard.Tc2mi);
    state.Tc2pl = vars.value(wizard.Tc2pl);
    // A taper value that toInt does not turn into an int becomes 0.
    state.taperCode = common::toInt(vars.value(wizard.taper)).value_or(0);
    // Only rows that take distances from the form read amin, amax and their unit; the Centres page
    // converts them to the unit it shows.
    if (state.row->distancesFromForm) {
        state.amin = vars.value(wizard.amin);
        state.amax = vars.value(wizard.amax);
        state.distanceUnit = vars.text(wizard.einhe);
    }
    // The starting factor is 1.4 on every run, whatever c2w the form holds.
    state.c2Factor = 1.4;
}

// Only languages 0, 40 and 112 get the kW, PS and Nm units on a row that chooses its units by
// language.
bool offersMetricUnits(int language) { return language == 0 || language == 40 || language == 112; }

void AntriebDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const AssistantRow& row = *state_.row;
    // Power and torque restart at 0 each time the page opens, including after Back from the speeds
    // page, and the unit returns to the row's start unit.
    state_.power = 0;
    state_.torque = 0;
    state_.PowerUnit = row.startUnit;
    const int startEdit = kUnitEdits[row.startUnit - kKw];
    dialog.setText(startEdit, platform::formatC("%.lf", 0.0)).logIfFailed();
    // The radio of the start unit sits at the same offset from kRadioKw as its edit in kUnitEdits,
    // and only that edit is enabled.
    dialog.checkRadio(control::kRadioKw, control::kRadioLbfFt, control::kRadioKw + (row.startUnit - kKw)).logIfFailed();
    for (int edit : kUnitEdits)
        dialog.enable(edit, edit == startEdit).logIfFailed();
    if (row.metricByLanguage) {
        // Without metric units the kW, PS and Nm edits and their radios are hidden, leaving hp and
        // lbf·ft; offsets 1 and 3 from kRadioKw are the PS and Nm radios.
        const bool metric = offersMetricUnits(language_);
        for (int id : {control::kEditKw, control::kEditPs, control::kEditNm, control::kRadioKw, control::kRadioKw + 1,
                       control::kRadioKw + 3})
            showUnit(dialog, id, metric);
    }

    const MachineListFiles files = machineListFiles(language_);
    struct List {
        int combo;
        std::filesystem::path file;
        MachineListKind kind;
    };
    for (const List& list : {List{control::kDrivingMachine, files.driving, MachineListKind::Driving},
                             List{control::kDrivenMachine, files.driven, MachineListKind::Driven}}) {
        // Emptied first so that reopening the page after Back does not list the machines twice.
        dialog.resetContent(list.combo).logIfFailed();
        const auto entries = readMachineList(list.file, list.kind);
        if (entries.empty())
            continue; // a list that does not open leaves its box empty
        // The placeholder goes in first, with item data 0; if it cannot be added, the list's
        // machines are left out too.
        if (!dialog.addString(list.combo, kNoMachine))
            continue;
        dialog.setItemData(list.combo, 0, 0).logIfFailed();
        // Each name keeps its own code as item data, wherever the sorted box puts it.
        for (const MachineEntry& entry : entries) {
            auto index = dialog.addString(list.combo, entry.name);
            if (index)
                dialog.setItemData(list.combo, *index, entry.code).logIfFailed();
        }
        dialog.setCurrentSelection(list.combo, 0).logIfFailed();
    }
    dialog.setFocus(startEdit).logIfFailed();
}

// The machine of a combo box: a chosen entry gives its code and name; the placeholder, an empty list or typed
// text without a chosen entry give status 0, value -1 and the text.
void AntriebDlgProc::writeMachine(Dialog& dialog, int combo, std::optional<int> slot) {
    // The box text is cut to 200 bytes before it is written; a text that begins with five
    // asterisks counts as the placeholder, and a chosen machine whose code cannot be read gets -1.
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
    // A clicked radio enables only its own edit and sets PowerUnit; a number typed in the previous
    // edit is not carried over.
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
        const int edit = kUnitEdits[state_.PowerUnit - kKw];
        // The number goes into power when a power unit is chosen and into torque otherwise; the
        // other stays at the 0 set when the page opened, and so does an unreadable entry.
        readNumber(dialog, edit, 79, state_.powerEntered() ? state_.power : state_.torque);
        const bool hp = state_.row->units == EngineUnits::HpAndLbfFt;
        // Both quantities in the engine's units: hp and lbf·ft for HpAndLbfFt rows, kW and Nm
        // otherwise; the one not entered comes out 0.
        const double power = hp ? state_.powerHp() : state_.powerKw();
        const double torque = hp ? state_.torqueLbfFt() : state_.torqueNm();
        // The V-belt page asks for an entry, the ribbed one for a power or torque, of at least the smallest value.
        const bool given =
            hp ? (state_.powerEntered() ? state_.power : state_.torque) >= kTiny : power >= kTiny || torque >= kTiny;
        // Example: an entry of 0.000001 is below kTiny, so Next does nothing and the page stays
        // open without a message.
        if (!given)
            return;
        // A typed machine name goes to the form as Windows-1252: a character outside it is refused.
        if (!common::takeStorableTexts(dialog, {control::kDrivingMachine, control::kDrivenMachine}, language_,
                                       std::nullopt))
            return;
        // Machines are written only after the entry and the typed texts pass; then P and both M1
        // slots get power and torque, one of them 0 until the speeds page fills it in.
        writeMachine(dialog, control::kDrivingMachine, wizard_.antri);
        writeMachine(dialog, control::kDrivenMachine, wizard_.arbei);
        vars_.setVar(wizard_.P, 2, power);
        vars_.setVar(wizard_.M1first, 2, torque);
        vars_.setVar(wizard_.M1second, 2, torque);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    } else if (id == platform::ui::IDCANCEL) {
        state_.WizardPageResult = 4003;
        dialog.end(0);
    }
}

void DrehzahlDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    // n1 and n2 come from the state, so the page shows what was typed before when it opens again
    // after Back or Next.
    const double n1 = state_.n1;
    const double n2 = state_.n2;
    dialog.setText(control::kEditN1, platform::formatC("%.lf", n1)).logIfFailed();
    dialog.setText(control::kEditN2, platform::formatC("%.lf", n2)).logIfFailed();
    state_.n1 = n1;
    state_.n2 = n2;
}

void DrehzahlDlgProc::command(Dialog& dialog, int id, Notification code) {
    // Each change is read at once, up to 40 bytes, so the speeds survive leaving the page by Back;
    // a text with no number keeps the previous value.
    if (code == Notification::Change && (id == control::kEditN1 || id == control::kEditN2)) {
        readNumber(dialog, id, 40, id == control::kEditN1 ? state_.n1 : state_.n2);
        return;
    }
    // Back and Cancel end the page before any speed is checked.
    if (code != Notification::Clicked || leftByBackOrCancel(dialog, id, state_))
        return;
    if (id == control::kNext) {
        readNumber(dialog, control::kEditN1, 79, state_.n1);
        readNumber(dialog, control::kEditN2, 79, state_.n2);
        // Both speeds must lie from kTiny to kMaxSpeed; otherwise a warning in the page's language
        // appears and the page stays open.
        const auto admissible = [](double speed) { return speed >= kTiny && speed <= kMaxSpeed; };
        if (!admissible(state_.n1) || !admissible(state_.n2)) {
            namespace lang = platform::language;
            const common::LanguageTable speedsWanted(
                {{{lang::kForm, lang::kGerman}, "Bitte geben Sie beide Drehzahlen n1 und n2 an, jede gr\xf6\xdf"
                                                "er als 0 und h\xf6" "chstens 1000000 1/min."},
                 {{lang::kFrench}, "Veuillez entrer les deux vitesses n1 et n2, chacune sup\xe9rieure \xe0 0 et d'au "
                                   "plus 1000000 1/min."},
                 {{lang::kSpanish}, "Introduzca las dos velocidades n1 y n2, cada una mayor que 0 y de como m\xe1ximo "
                                    "1000000 1/min."},
                 {{lang::kSwedish}, "Ange b\xe5" "da varvtalen n1 och n2, vart och ett st\xf6rre \xe4n 0 och h\xf6gst "
                                    "1000000 1/min."}},
                "Please enter both speeds n1 and n2, each above 0 and at most 1000000 1/min.");
            common::showMessage(speedsWanted.choose(language_), std::nullopt, common::MessageIcon::Warning);
            return;
        }
        // Example: n1 1500 and n2 500 give i 3; imin 2 gives iemin 3 - 0.06 = 2.94, and iplus 3
        // gives iemax 3 * 1.03 = 3.09.
        const double i = state_.n1 / state_.n2;
        vars_.setVar(wizard_.i, 2, i);
        vars_.setVar(wizard_.iemin, 2, i - i * state_.imin * 0.01);
        vars_.setVar(wizard_.iemax, 2, i * (state_.iplus * 0.01 + 1));
        // The one of power and torque that was not entered, in the engine's units: kW / angular speed gives Nm.
        const double k = state_.n1 * kAngular;
        const bool hp = state_.row->units == EngineUnits::HpAndLbfFt;
        if (state_.powerEntered()) {
            const double torque = hp ? state_.powerHp() * kKwPerHp / k / kNmPerLbfFt : state_.powerKw() / k;
            vars_.setVar(wizard_.M1first, 2, torque);
            vars_.setVar(wizard_.M1second, 2, torque);
        } else {
            // From an entered torque only the power is written; the M1 slots keep the torque
            // written on the drive page.
            vars_.setVar(wizard_.P, 2, hp ? state_.torqueLbfFt() * kNmPerLbfFt * k / kKwPerHp : k * state_.torqueNm());
        }
        // The output speed range uses the same tolerances: n2 500 with imin 2 and iplus 3 gives
        // 490 to 515.
        vars_.setVar(wizard_.n2min, 2, state_.n2 - state_.n2 * state_.imin * 0.01);
        vars_.setVar(wizard_.n2max, 2, state_.n2 * (state_.iplus * 0.01 + 1));
        vars_.setVar(wizard_.n1, 2, state_.n1);
        vars_.setVar(wizard_.n1a, 2, state_.n1);
        vars_.setVar(wizard_.n2, 2, state_.n2);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    }
}

constexpr double kMmPerInch = 25.4;

// Converts only inch to mm and mm to inch, e.g. 10 inch to 254 mm, then records the new unit, so a
// later call with the same unit, as when the page reopens, converts nothing.
void convertDistances(AssistantState& state, const std::string& unit) {
    if (state.distanceUnit == "inch" && unit == "mm") {
        state.amin *= kMmPerInch;
        state.amax *= kMmPerInch;
    } else if (state.distanceUnit == "mm" && unit == "inch") {
        state.amin /= kMmPerInch;
        state.amax /= kMmPerInch;
    }
    state.distanceUnit = unit;
}

void AchsabstandDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    const std::string unit = vars_.text(wizard_.einhe);
    // Shaft diameters are shown in mm when the form's unit is mm or the row does not take shafts
    // in inch; otherwise they are shown in inch.
    shaftUnit_ = unit == "mm" || !state_.row->shaftsInInch ? "mm" : "inch";
    // kUnit1 shows the form's unit and the next two labels show the shaft unit; a label the
    // template lacks is skipped.
    for (int id = control::kUnit1; id <= control::kUnit1 + 2; ++id)
        if (dialog.hasControl(id))
            dialog.setText(id, id == control::kUnit1 ? unit : shaftUnit_).logIfFailed();
    // The form's range, taken when the edits are left as they are, is shown instead of empty edits.
    if (!state_.row->distancesFromForm)
        return;
    convertDistances(state_, unit);
    // A value below kTiny leaves its edit as the template has it.
    for (const auto& [id, value] : {std::pair{control::kEditAmin, state_.amin}, {control::kEditAmax, state_.amax}})
        if (value >= kTiny)
            dialog.setText(id, platform::formatC("%.10g", value)).logIfFailed();
}

void AchsabstandDlgProc::writeShaft(Dialog& dialog, int edit, std::optional<int> value, std::optional<int> flag) {
    // A diameter above kTiny is written with status 2 and its flag set to 3; mm typed where the
    // row keeps shafts in inch is divided by 25.4, so 50.8 becomes 2. An empty or too small entry
    // writes 0 with status 0 and flag 0.
    double d = 0;
    readNumber(dialog, edit, 79, d);
    if (d > kTiny) {
        const bool typedInMm = state_.row->shaftsInInch && shaftUnit_ == "mm";
        vars_.setVar(value, 2, typedInMm ? d / kMmPerInch : d);
        vars_.setVar(flag, 2, 3.0);
    } else {
        vars_.setVar(value, 0, 0.0);
        vars_.setVar(flag, 2, 0.0);
    }
}

void AchsabstandDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked || leftByBackOrCancel(dialog, id, state_))
        return;
    if (id == control::kFinish) {
        // Rows without form distances start from 0, so an edit without a number leaves 0 and the
        // page refuses it.
        if (!state_.row->distancesFromForm)
            state_.amin = state_.amax = 0;
        readNumber(dialog, control::kEditAmin, 79, state_.amin);
        // A missing or too small minimum, and then maximum, keeps the page open without a message.
        if (!(state_.amin >= kTiny))
            return;
        readNumber(dialog, control::kEditAmax, 79, state_.amax);
        if (!(state_.amax >= kTiny))
            return;
        // A reversed range, e.g. 800 to 500, is shown in the warning, and the page stays open.
        if (state_.amin > state_.amax) {
            namespace lang = platform::language;
            const common::LanguageTable reversed(
                {{{lang::kForm, lang::kGerman}, "Der k\xfcrzeste Achsabstand %.10g ist gr\xf6\xdf"
                                                "er als der l\xe4ngste %.10g. Bitte korrigieren Sie den Bereich."},
                 {{lang::kFrench}, "L'entraxe minimal %.10g est sup\xe9rieur \xe0 l'entraxe maximal %.10g. Veuillez "
                                   "corriger la plage."},
                 {{lang::kSpanish}, "La distancia entre ejes m\xednima %.10g es mayor que la m\xe1xima %.10g. "
                                    "Corrija el intervalo."},
                 {{lang::kSwedish}, "Det kortaste axelavst\xe5ndet %.10g \xe4r st\xf6rre \xe4n det l\xe4ngsta %.10g. "
                                    "R\xe4tta intervallet."}},
                "The shortest centre distance %.10g is above the longest %.10g. Please correct the range.");
            common::showMessage(platform::formatC(reversed.choose(language_), state_.amin, state_.amax),
                                std::nullopt, common::MessageIcon::Warning);
            return;
        }
        // The centre distance written is the middle of the range: 500 to 800 gives 650.
        state_.a = (state_.amax + state_.amin) * 0.5;
        vars_.setVar(wizard_.a, 2, state_.a);
        vars_.setVar(wizard_.amin, 2, state_.amin);
        vars_.setVar(wizard_.amax, 2, state_.amax);
        writeShaft(dialog, control::kEditD1, wizard_.w1val, wizard_.w1tab);
        writeShaft(dialog, control::kEditD2, wizard_.w2val, wizard_.w2tab);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    }
}

int showPage(const std::string& name, platform::ui::DialogProcedure& procedure, AssistantState& state) {
    // A page that fails to open counts as a cancel with result 0, so runPages stops.
    Dialog page(name, &procedure);
    auto result = page.runModal();
    if (!result) {
        state.WizardPageResult = 4003;
        return 0;
    }
    return *result;
}

namespace {

// The last page's result, and whether the Centres page ended with Next.
struct PagesOutcome {
    int result = 0;
    bool finished = false;
};

PagesOutcome runPages(AssistantPage& page, const AssistantSteps& steps) {
    enum Step { Drive, Speeds, Sections, Factor, Centres, Done, Cancelled };
    AssistantState& state = page.state;
    Step step = Drive;
    int result = 0;
    // Any value other than 4001 (Back) and 4003 (Cancel) left by a page moves on to the next step.
    state.WizardPageResult = 4000;
    // Back from Drive cancels, since its back step is Cancelled.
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
            AntriebDlgProc procedure(state, page.vars, page.wizard, page.language);
            result = showPage(pageName(page, "00"), procedure, state);
            step = follow(Cancelled, Speeds);
            break;
        }
        case Speeds: {
            DrehzahlDlgProc procedure(state, page.vars, page.wizard, page.language);
            result = showPage(pageName(page, "01"), procedure, state);
            step = follow(Drive, Sections);
            break;
        }
        // Sections and Factor are the row's own steps; they must leave WizardPageResult set for
        // follow to choose the next step.
        case Sections:
            result = steps.sections(page);
            step = follow(Speeds, Factor);
            break;
        case Factor:
            result = steps.factor(page);
            step = follow(Sections, Centres);
            break;
        case Centres: {
            AchsabstandDlgProc procedure(state, page.vars, page.wizard, page.language);
            result = showPage(pageName(page, "02"), procedure, state);
            // Back from Centres returns to Factor, or reopens Centres on rows that repeat their
            // last page.
            step = follow(state.row->backFromLastRepeatsIt ? Centres : Factor, Done);
            break;
        }
        default:
            break;
        }
    }
    // finished is true only when Centres ended with Next; the result is that of the last page
    // shown.
    return {result, step == Done};
}

} // namespace

int runAssistant(const AssistantRow& row, const platform::ui::ProgramDialogs& dialogs, const AssistantSteps& steps) {
    return runPlainProgram(*plainProgram(row.program), dialogs, [&](PlainRun& program) {
        // The slots are found once and shared with every page through page, as is state.
        const WizardSlots wizard = findWizardSlots(program.vars);
        AssistantState state(row);
        loadStartState(state, program.vars, wizard);
        AssistantPage page{state, program.vars, wizard, program.row, program.language};
        const PagesOutcome outcome = runPages(page, steps);
        // A cancel or a page that failed to open releases the exchange unchanged and returns the
        // last page's result.
        if (!outcome.finished) {
            // What the pages before the cancel wrote is not taken: the form keeps its values.
            common::releaseUnchanged(program.exchange);
            return outcome.result;
        }
        // The engine and its results table carry the exchange on; when the engine cannot be started, the
        // exchange is released here so that the form does not wait for ever.
        const std::string command = row.engine;
        // A nonzero start result counts as failure: the message names the engine, and 1 is
        // returned without handing the exchange on.
        if (common::startEngineFromAssistant(command)) {
            common::showMessage(platform::formatC("Error: %s not found or not enough memory!", command.c_str()));
            return 1;
        }
        program.exchange.handOn();
        return outcome.result;
    });
}

} // namespace dialogs::plain
