// The assistant's own pages: drive power and machines, speeds, centre distance and shafts.
#include "dialogs/plain/vwizard/vwizard.h"

#include "common/window/centring.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace vwizard {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

// Lowest value accepted for power, torque, speeds and centre distances. The checks are written as
// !(x >= kTiny), so a NaN fails them as well, and entries such as 0 or 0.000001 are refused.
constexpr double kTiny = 0.00001;

// Reads an edit as "%lf" would: the number at the front of at most `maxBytes` bytes; a text that does not begin
// with a number (or whose number no double holds) leaves `value` as it was.
void readNumber(const Dialog& dialog, int id, size_t maxBytes, double& value) {
    auto text = dialog.text(id);
    if (!text)
        return;
    std::string entry = *text;
    // Truncating before parsing means only the first maxBytes bytes can contribute digits to the
    // number.
    if (entry.size() > maxBytes)
        entry.resize(maxBytes);
    const auto parsed = platform::parseNumberPrefix(entry);
    // An overflowing entry such as "1e999" parses to infinity and is dropped here. The caller's
    // previous value, often 0, then stays and fails the kTiny check.
    if (parsed && std::isfinite(parsed->value))
        value = parsed->value;
}

// Only controls the template actually has are touched, so a template without one of the metric
// fields does not log a failure.
void showUnit(Dialog& dialog, int id, bool visible) {
    if (dialog.hasControl(id))
        dialog.show(id, visible).logIfFailed();
}

// The order matters: index k matches radio kRadioKw + k and unit kKw + k, which command() relies
// on when it maps a clicked radio to its edit and unit.
constexpr int kUnitEdits[] = {control::kEditKw, control::kEditPs, control::kEditHp, control::kEditNm,
                              control::kEditLbfFt};

} // namespace

double AssistantState::powerHp() const {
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

// Counterpart of powerHp: Nm are divided by kNmPerLbfFt, so 100 Nm give 100 / 1.35575 ≈ 73.76 lbf
// ft in the tests. A power unit gives 0.
double AssistantState::torqueLbfFt() const {
    switch (PowerUnit) {
    case kNm:
        return torque / kNmPerLbfFt;
    case kLbfFt:
        return torque;
    default:
        return 0.0;
    }
}

// Only these language codes show the kW, PS and Nm edits and radios. Every other language keeps
// just hp and lbf ft.
bool offersMetricUnits(int language) { return language == 0 || language == 40 || language == 112; }

void AntriebDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    // Each opening starts from zero in hp, matching the radio checked below and the one edit left
    // enabled, whatever an earlier visit entered.
    state_.power = 0;
    state_.torque = 0;
    dialog.setText(control::kEditHp, platform::formatC("%.lf", 0.0)).logIfFailed();
    state_.PowerUnit = kHp;
    dialog.checkRadio(control::kRadioKw, control::kRadioLbfFt, control::kRadioKw + 2).logIfFailed();
    for (int edit : kUnitEdits)
        dialog.enable(edit, edit == control::kEditHp).logIfFailed();
    const bool metric = offersMetricUnits(language_);
    for (int id : {control::kEditKw, control::kEditPs, control::kEditNm, control::kRadioKw, control::kRadioKw + 1,
                   control::kRadioKw + 3})
        showUnit(dialog, id, metric);

    // The driving and driven boxes are filled the same way, each from its own list file for the
    // language.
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
            continue; // a list that does not open leaves its box empty
        // Index 0 holds the placeholder with item data 0, and each machine follows with its code
        // as item data. Selecting 0 afterwards makes the placeholder the default choice.
        if (!dialog.addString(list.combo, dialogs::plain::kNoMachine))
            continue;
        dialog.setItemData(list.combo, 0, 0).logIfFailed();
        for (const dialogs::plain::MachineEntry& entry : entries) {
            auto index = dialog.addString(list.combo, entry.name);
            if (index)
                dialog.setItemData(list.combo, *index, entry.code).logIfFailed();
        }
        dialog.setCurrentSelection(list.combo, 0).logIfFailed();
    }
    dialog.setFocus(control::kEditHp).logIfFailed();
}

// The machine of a combo box: a chosen entry gives its code and name; the placeholder, an empty list or typed
// text without a chosen entry give status 0, value -1 and the text.
void AntriebDlgProc::writeMachine(Dialog& dialog, int combo, std::optional<int> slot) {
    auto selected = dialog.currentSelection(combo);
    auto text = dialog.text(combo);
    std::string name = text ? *text : std::string();
    // The name handed to the exchange slot is capped at 200 bytes.
    if (name.size() > 200)
        name.resize(200);
    const int s = selected ? *selected : -1;
    // rfind(..., 0) == 0 is a prefix test. The placeholder's asterisk text therefore gets the same
    // status 0 and value -1 as typed text with no chosen entry.
    if (s < 0 || name.rfind("*****", 0) == 0) {
        vars_.setVar(slot, 0, -1.0, name.c_str());
        return;
    }
    auto code = dialog.itemData(combo, s);
    // If the item data cannot be read, the slot is still marked status 2, but with value -1.
    vars_.setVar(slot, 2, code ? static_cast<double>(*code) : -1.0, name.c_str());
}

void AntriebDlgProc::command(Dialog& dialog, int id, Notification code) {
    // The radios must be contiguous from kRadioKw to kRadioLbfFt. Only a click that leaves the
    // radio checked switches the enabled edit and PowerUnit; any other notification on a radio is
    // swallowed here.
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
        // Only the chosen unit's edit is read. The conditional yields a reference, so the number
        // lands in power or in torque.
        const int edit = kUnitEdits[state_.PowerUnit - kKw];
        readNumber(dialog, edit, 79, state_.powerEntered() ? state_.power : state_.torque);
        const double value = state_.powerEntered() ? state_.power : state_.torque;
        // A refused entry returns with the page still open. Machines, P and M1 are written only
        // after the value passes.
        if (!(value >= kTiny))
            return;
        writeMachine(dialog, control::kDrivingMachine, wizard_.antri);
        writeMachine(dialog, control::kDrivenMachine, wizard_.arbei);
        // Both M1 slots get the torque. One of P and M1 is 0 here, because the other unit kind was
        // chosen.
        vars_.setVar(wizard_.P, 2, state_.powerHp());
        vars_.setVar(wizard_.M1first, 2, state_.torqueLbfFt());
        vars_.setVar(wizard_.M1second, 2, state_.torqueLbfFt());
        // Page results used throughout: 4000 after Next or Finish with dialog result 1, 4001 after
        // Back and 4003 after cancel, both with dialog result 0.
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
    // "%.lf" prints no decimals, so a stored 1450 shows as "1450".
    dialog.setText(control::kEditN1, platform::formatC("%.lf", n1)).logIfFailed();
    dialog.setText(control::kEditN2, platform::formatC("%.lf", n2)).logIfFailed();
    state_.n1 = n1;
    state_.n2 = n2;
}

void DrehzahlDlgProc::command(Dialog& dialog, int id, Notification code) {
    // Each edit change is read into the state with a 40-byte limit, so the state follows the
    // typing. Next re-reads both edits with 79 bytes.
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
        // Both speeds must pass before anything is written. Back and cancel write nothing.
        if (!(state_.n1 >= kTiny) || !(state_.n2 >= kTiny))
            return;
        // Ratio and its band. With n1 1450, n2 725 and imin = iplus = 3 percent: i = 2, iemin = 2
        // - 0.06 = 1.94, and iemax = 2 * 1.03 = 2.06.
        const double i = state_.n1 / state_.n2;
        vars_.setVar(wizard_.i, 2, i);
        vars_.setVar(wizard_.iemin, 2, i - i * state_.imin * 0.01);
        vars_.setVar(wizard_.iemax, 2, i * (state_.iplus * 0.01 + 1));
        const double k = state_.n1 * kAngular;
        // Whichever of power and torque page 1 left at 0 is computed here from the other and the
        // input speed. In the run test, 10 hp at 1450 1/min give about 36.22 lbf ft.
        if (state_.powerEntered()) {
            // kW / angular speed gives Nm.
            const double torque = state_.powerHp() * kKwPerHp / k / kNmPerLbfFt;
            vars_.setVar(wizard_.M1first, 2, torque);
            vars_.setVar(wizard_.M1second, 2, torque);
        } else {
            // Torque to hp: lbf ft are turned into Nm, multiplied by k, then divided by kKwPerHp.
            vars_.setVar(wizard_.P, 2, state_.torqueLbfFt() * kNmPerLbfFt * k / kKwPerHp);
        }
        // The same percent band applied to n2: 725 gives n2min 725 - 21.75 = 703.25 and n2max
        // 746.75.
        vars_.setVar(wizard_.n2min, 2, state_.n2 - state_.n2 * state_.imin * 0.01);
        vars_.setVar(wizard_.n2max, 2, state_.n2 * (state_.iplus * 0.01 + 1));
        vars_.setVar(wizard_.n1, 2, state_.n1);
        vars_.setVar(wizard_.n1a, 2, state_.n1);
        vars_.setVar(wizard_.n2, 2, state_.n2);
        state_.WizardPageResult = 4000;
        dialog.end(1);
    }
}

void AchsabstandDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    // Every unit label the template has shows the form's einhe text.
    const std::string unit = vars_.text(wizard_.einhe);
    for (int id = control::kUnit1; id <= control::kUnit1 + 2; ++id)
        if (dialog.hasControl(id))
            dialog.setText(id, unit).logIfFailed();
}

// A diameter above kTiny stores the value with status 2 and sets the flag to 3. An empty,
// unparseable or non-positive entry writes value 0 with status 0 and flag 0 with status 2. Because
// d starts at 0, a text with no number counts as no shaft.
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
        // Each bound is checked before the next one is read. A refused bound returns with nothing
        // written, leaving the page open.
        readNumber(dialog, control::kEditAmin, 79, state_.amin);
        if (!(state_.amin >= kTiny))
            return;
        readNumber(dialog, control::kEditAmax, 79, state_.amax);
        if (!(state_.amax >= kTiny))
            return;
        // The design distance is the middle of the range: 500 and 600 give 550.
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

} // namespace vwizard
