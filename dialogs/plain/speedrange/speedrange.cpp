// speedrange: the dialog's rules, its procedure and the program.
#include "dialogs/plain/speedrange/speedrange.h"

#include "dialogs/plain/speedrange/exchange_names.h"

#include "common/window/centring.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace speedrange {
namespace {

using common::SlotChoice;
using platform::ui::Dialog;
using platform::ui::Notification;

// Threshold under which a divisor or n2 counts as none. The test is strictly "greater than", so
// 0.00001 itself and any negative value also count as none.
constexpr double kTiny = 0.00001;

// The number at the front of an edit; a text without one leaves `value` as it was.
void readNumber(const Dialog& dialog, int id, double& value) {
    // A failed text read returns an empty optional and leaves `value` unchanged.
    auto text = dialog.text(id);
    if (!text)
        return;
    // Only a finite leading number is taken. A text with no number, or one that parses to infinity
    // or NaN, keeps the last good value, so a half-typed edit changes nothing.
    const auto parsed = platform::parseNumberPrefix(platform::withDecimalPoint(*text));
    if (parsed && std::isfinite(parsed->value))
        value = parsed->value;
}

// Writing an edit's text runs that edit's Update handler in `edited`, so one show can cascade. A
// failed write is only logged and does not stop the caller.
void show(Dialog& dialog, int id, const char* format, double value) {
    dialog.setText(id, platform::formatC(format, value)).logIfFailed();
}

} // namespace

// Each given-switch toggles between two states. From A, a click on the n1 box leads to C, so n1
// becomes the computed value. A box id that is not a switch keeps the state.
Given afterSwitch(Given state, int box) {
    switch (box) {
    case control::kN1Given:
        return state == Given::C ? Given::A : Given::C;
    case control::kN2Given:
        return state == Given::B ? Given::C : Given::B;
    case control::kRatioGiven:
        return state == Given::A ? Given::B : Given::A;
    default:
        return state;
    }
}

// A divisor at or below kTiny, negatives included, gives 0 instead of infinity. For example,
// quotient(1450, 725) is 2 and quotient(1450, -5) is 0.
double quotient(double a, double b) { return b > kTiny ? a / b : 0.0; }

void updateLimits(SpeedValues& values) {
    // With n2 = 1000, imin = 5 and iplus = 5, the limits come out as n2min 950 and n2max 1050.
    values.n2min = values.n2 - values.n2 * values.imin * 0.01;
    values.n2max = values.n2 * (values.iplus * 0.01 + 1);
}

// With n2 = 1000 and n2min = 950, imin becomes 5. With n2 at or below kTiny, imin keeps its
// previous value.
void lowerToleranceFromLimit(SpeedValues& values) {
    if (values.n2 > kTiny)
        values.imin = (values.n2 - values.n2min) / values.n2 * 100;
}

// With n2 = 1000 and n2max = 1050, iplus becomes 5.
void upperToleranceFromLimit(SpeedValues& values) {
    if (values.n2 > kTiny)
        values.iplus = (values.n2max - values.n2) / values.n2 * 100;
}

// Every name is looked up with SlotChoice::Last. A name the table lacks gives an empty optional,
// which later writes receive as it is.
SpeedSlots findSpeedSlots(const ExchangeSlots& vars) {
    auto last = [&](const char* name) { return vars.find(name, SlotChoice::Last); };
    return {last(kSpeedrangeNames("n1")),   last(kSpeedrangeNames("n1a")),   last(kSpeedrangeNames("n2")),
            last(kSpeedrangeNames("i")),    last(kSpeedrangeNames("n2min")), last(kSpeedrangeNames("n2max")),
            last(kSpeedrangeNames("imin")), last(kSpeedrangeNames("iplus"))};
}

// n1 and n2 are read only when their status is nonzero, otherwise they start at 0. i, the limits
// and the tolerances are read whatever their status.
SpeedValues startValues(const ExchangeSlots& vars, const SpeedSlots& where) {
    SpeedValues values;
    values.n1 = vars.status(where.n1) != 0 ? vars.value(where.n1) : 0.0;
    values.n2 = vars.status(where.n2) != 0 ? vars.value(where.n2) : 0.0;
    values.i = vars.value(where.i);
    values.n2min = vars.value(where.n2min);
    values.n2max = vars.value(where.n2max);
    values.imin = vars.value(where.imin);
    values.iplus = vars.value(where.iplus);
    return values;
}

// Every slot is written with status 2. n1a receives the value of n1, so after OK both hold the
// same speed.
void writeGiven(ExchangeSlots& vars, const SpeedSlots& where, const SpeedValues& values) {
    vars.setVar(where.n1, 2, values.n1);
    vars.setVar(where.n1a, 2, values.n1);
    vars.setVar(where.n2, 2, values.n2);
    vars.setVar(where.i, 2, values.i);
    vars.setVar(where.n2min, 2, values.n2min);
    vars.setVar(where.n2max, 2, values.n2max);
    vars.setVar(where.imin, 2, values.imin);
    vars.setVar(where.iplus, 2, values.iplus);
}

// n1, n2, i and both limits are cleared to status 0 and value 0. Only the tolerances keep values,
// with status 2, and n1a is left untouched.
void writeNothingGiven(ExchangeSlots& vars, const SpeedSlots& where, const SpeedValues& values) {
    for (std::optional<int> slot : {where.n1, where.n2, where.i, where.n2min, where.n2max})
        vars.setVar(slot, 0, 0.0);
    vars.setVar(where.imin, 2, values.imin);
    vars.setVar(where.iplus, 2, values.iplus);
}

// rfind from position 0 is a prefix test: "n2 x" matches, while "N2" and "n" do not.
bool focusOnN2(const std::string& commandTail) { return commandTail.rfind("n2", 0) == 0; }

void NbOrderDlgProc::init(Dialog& dialog) {
    common::CenterOnDesktop(dialog, 0);
    // The switches and the mode first, so that the start texts run no handler of a computed value.
    given_ = Given::A;
    mode_ = RangeMode::Tolerances;
    showSwitches(dialog);
    showMode(dialog);
    // Each text runs the handler of its edit, as a typed one does.
    show(dialog, control::kN1, "%.lf", values_.n1);
    show(dialog, control::kN2, "%.lf", values_.n2);
    show(dialog, control::kRatio, "%.2lf", values_.i);
    show(dialog, control::kN2min, "%.lf", values_.n2min);
    show(dialog, control::kN2max, "%.lf", values_.n2max);
    show(dialog, control::kImin, "%.1lf", values_.imin);
    show(dialog, control::kIplus, "%.1lf", values_.iplus);
    // Called during init, giveFocus sets focusGiven_ from isOpen(), which is false before the
    // dialog shows. Paint therefore retries until the dialog is open.
    giveFocus(dialog);
}

// The focus goes to its edit once, when the dialog first shows; later repaints leave it where the user put it.
void NbOrderDlgProc::paint(Dialog& dialog, platform::canvas::Canvas&) {
    if (!focusGiven_)
        giveFocus(dialog);
}

// The focus counts as given only when both the focus and the select-all succeed while the dialog
// is open.
void NbOrderDlgProc::giveFocus(Dialog& dialog) {
    const int edit = focusN2_ ? control::kN2 : control::kN1;
    if (dialog.setFocus(edit) && dialog.setEditSelection(edit, 0, -1))
        focusGiven_ = dialog.isOpen();
}

// Each state unchecks and disables exactly one edit, the computed one: A disables the ratio, B
// disables n2, C disables n1.
void NbOrderDlgProc::showSwitches(Dialog& dialog) {
    const bool n1 = given_ != Given::C;
    const bool n2 = given_ != Given::B;
    const bool i = given_ != Given::A;
    dialog.setCheck(control::kN1Given, n1).logIfFailed();
    dialog.setCheck(control::kN2Given, n2).logIfFailed();
    dialog.setCheck(control::kRatioGiven, i).logIfFailed();
    dialog.enable(control::kN1, n1).logIfFailed();
    dialog.enable(control::kN2, n2).logIfFailed();
    dialog.enable(control::kRatio, i).logIfFailed();
}

// Limits mode makes n2min and n2max editable and locks the tolerances; Tolerances mode does the
// reverse.
void NbOrderDlgProc::showMode(Dialog& dialog) {
    const bool limits = mode_ == RangeMode::Limits;
    dialog.setCheck(control::kLimitsMode, limits).logIfFailed();
    dialog.setCheck(control::kTolerancesMode, !limits).logIfFailed();
    dialog.enable(control::kN2min, limits).logIfFailed();
    dialog.enable(control::kN2max, limits).logIfFailed();
    dialog.enable(control::kImin, !limits).logIfFailed();
    dialog.enable(control::kIplus, !limits).logIfFailed();
}

// The limits are always rebuilt from n2 and the tolerances, whatever the mode. The "%5.0lf" format
// pads to width 5, so 0 shows as "    0".
void NbOrderDlgProc::showLimits(Dialog& dialog) {
    updateLimits(values_);
    show(dialog, control::kN2min, "%5.0lf", values_.n2min);
    show(dialog, control::kN2max, "%5.0lf", values_.n2max);
}

// Each case first returns when its edit is the computed one in this state or mode. That guard also
// ends the cascade when a show writes into a computed edit.
void NbOrderDlgProc::edited(Dialog& dialog, int id) {
    SpeedValues& v = values_;
    switch (id) {
    case control::kN1:
        if (given_ == Given::C)
            return;
        readNumber(dialog, id, v.n1);
        if (given_ == Given::B) {
            // In state B, n1 = 1500 with i = 0 gives n2 = quotient(1500, 0) = 0, and both limits
            // then show 0.
            v.n2 = quotient(v.n1, v.i);
            show(dialog, control::kN2, "%5.0lf", v.n2);
            showLimits(dialog);
        } else {
            v.i = quotient(v.n1, v.n2);
            show(dialog, control::kRatio, "%5.3lf", v.i);
        }
        return;
    case control::kN2:
        if (given_ == Given::B)
            return;
        readNumber(dialog, id, v.n2);
        if (given_ == Given::C) {
            // In state C, n2 = 500 with i = 3 gives n1 = 1500. An i at or below kTiny gives 0.
            v.n1 = v.i > kTiny ? v.n2 * v.i : 0.0;
            show(dialog, control::kN1, "%5.0lf", v.n1);
        } else {
            v.i = quotient(v.n1, v.n2);
            show(dialog, control::kRatio, "%5.3lf", v.i);
        }
        showLimits(dialog);
        show(dialog, control::kRatio, "%5.3lf", v.i);
        return;
    case control::kRatio:
        if (given_ == Given::A)
            return;
        readNumber(dialog, id, v.i);
        if (given_ == Given::B) {
            v.n2 = quotient(v.n1, v.i);
            show(dialog, control::kN2, "%5.0lf", v.n2);
        } else {
            v.n1 = v.i > kTiny ? v.i * v.n2 : 0.0;
            show(dialog, control::kN1, "%5.0lf", v.n1);
        }
        showLimits(dialog);
        return;
    case control::kN2min:
    case control::kN2max:
        if (mode_ != RangeMode::Limits)
            return;
        // n2 is reread from its edit before the tolerance is computed, so the tolerance follows
        // the n2 text currently shown.
        readNumber(dialog, control::kN2, v.n2);
        if (id == control::kN2min) {
            readNumber(dialog, id, v.n2min);
            lowerToleranceFromLimit(v);
            show(dialog, control::kImin, "%.1lf", v.imin);
        } else {
            readNumber(dialog, id, v.n2max);
            upperToleranceFromLimit(v);
            show(dialog, control::kIplus, "%.1lf", v.iplus);
        }
        return;
    case control::kImin:
    case control::kIplus:
        if (mode_ != RangeMode::Tolerances)
            return;
        readNumber(dialog, control::kN2, v.n2);
        if (id == control::kImin) {
            readNumber(dialog, id, v.imin);
            // With n2 = 1000 and imin = 5, n2min becomes 950. This writes into the disabled limit
            // edit, whose handler returns because the mode is Tolerances.
            v.n2min = v.n2 - v.n2 * v.imin * 0.01;
            show(dialog, control::kN2min, "%.lf", v.n2min);
        } else {
            readNumber(dialog, id, v.iplus);
            v.n2max = (v.iplus * 0.01 + 1) * v.n2;
            show(dialog, control::kN2max, "%.lf", v.n2max);
        }
        return;
    default:
        return;
    }
}

// Every Update notification is routed to `edited`. Beyond that, only Clicked notifications are
// handled.
void NbOrderDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code == Notification::Update) {
        edited(dialog, id);
        return;
    }
    if (code != Notification::Clicked)
        return;
    switch (id) {
    case control::kN1Given:
    case control::kN2Given:
    case control::kRatioGiven:
        given_ = afterSwitch(given_, id);
        showSwitches(dialog);
        return;
    case control::kLimitsMode:
    case control::kTolerancesMode:
        mode_ = mode_ == RangeMode::Limits ? RangeMode::Tolerances : RangeMode::Limits;
        showMode(dialog);
        return;
    case platform::ui::IDOK:
        // On OK, all seven edits are reread into values_, which refers to the caller's
        // SpeedValues, so run can write them out. Any edit that has no number keeps its earlier
        // value.
        readNumber(dialog, control::kN1, values_.n1);
        readNumber(dialog, control::kN2, values_.n2);
        readNumber(dialog, control::kRatio, values_.i);
        readNumber(dialog, control::kN2min, values_.n2min);
        readNumber(dialog, control::kN2max, values_.n2max);
        readNumber(dialog, control::kImin, values_.imin);
        readNumber(dialog, control::kIplus, values_.iplus);
        ending_ = platform::ui::IDOK;
        dialog.end(1);
        return;
    case control::kNothingGiven:
        // This button also ends the dialog with 1, so run tells it apart from OK only through
        // ending(). Only the tolerances are reread here.
        readNumber(dialog, control::kImin, values_.imin);
        readNumber(dialog, control::kIplus, values_.iplus);
        ending_ = control::kNothingGiven;
        dialog.end(1);
        return;
    case platform::ui::IDCANCEL:
        // Cancel ends the dialog with 0 and leaves ending_ on IDCANCEL, so run writes nothing.
        ending_ = platform::ui::IDCANCEL;
        dialog.end(0);
        return;
    default:
        return;
    }
}

// The dialog list is a function-local static built on the first call and shared by run and the
// tests.
const platform::ui::ProgramDialogs& speedDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"speedrange.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments& arguments) {
    using namespace dialogs::plain;
    // The focus choice is taken from the command tail before the program starts.
    const bool n2Focus = focusOnN2(arguments.commandTail());
    return runPlainProgram(*plainProgram("speedrange"), speedDialogs(), [&](PlainRun& program) {
        const SpeedSlots where = findSpeedSlots(program.vars);
        SpeedValues values = startValues(program.vars, where);
        // The procedure holds a reference to `values`, so everything the dialog reads ends up in
        // the local that the write functions use.
        NbOrderDlgProc procedure(values, n2Focus);
        platform::ui::Dialog dialog(ResourceNameForLanguage("NBORDER", program.row, program.language), &procedure);
        auto result = dialog.runModal();
        // When runModal yields no result, 0 is returned and the exchange table is not written.
        if (!result)
            return 0;
        if (procedure.ending() == platform::ui::IDOK)
            writeGiven(program.vars, where, values);
        else if (procedure.ending() == control::kNothingGiven)
            writeNothingGiven(program.vars, where, values);
        return *result;
    });
}

} // namespace speedrange
