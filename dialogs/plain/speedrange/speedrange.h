// speedrange: n1, n2 and the ratio of a drive (two given, the third computed) and the range of n2, as limits or as
// tolerances in percent.
#pragma once

#include "dialog_ids/NBORDER.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/dialog.h"
#include "platform/ui/launcher.h"
#include "platform/ui/template_file.h"

#include <optional>
#include <string>

namespace speedrange {

using dialogs::plain::ExchangeSlots;

namespace control = dialog_ids::nborder;

// Which two of n1, n2 and i are given: A n1 and n2, B n1 and i, C n2 and i.
enum class Given { A, B, C };
enum class RangeMode { Limits, Tolerances };

// The state a click on one of the given-switches (1008, 1009, 1010) leads to.
Given afterSwitch(Given state, int box);

struct SpeedValues {
    double n1 = 0, n2 = 0, i = 0, n2min = 0, n2max = 0, imin = 0, iplus = 0;
};

// a / b, 0 when b is none (at most 0.00001).
double quotient(double a, double b);
// The limits from n2 and the tolerances.
void updateLimits(SpeedValues& values);
// The tolerances from a limit; with n2 none the tolerance stays as it was.
void lowerToleranceFromLimit(SpeedValues& values);
void upperToleranceFromLimit(SpeedValues& values);

struct SpeedSlots {
    std::optional<int> n1, n1a, n2, i, n2min, n2max, imin, iplus;
};
SpeedSlots findSpeedSlots(const ExchangeSlots& vars);
SpeedValues startValues(const ExchangeSlots& vars, const SpeedSlots& where);
void writeGiven(ExchangeSlots& vars, const SpeedSlots& where, const SpeedValues& values);
void writeNothingGiven(ExchangeSlots& vars, const SpeedSlots& where, const SpeedValues& values);

// Whether the command line puts the focus on n2.
bool focusOnN2(const std::string& commandTail);

// NbOrderDlgProc: ends with 1 after OK (1) and "Keine Vorgabe" (1004), with 0 after Cancel.
class NbOrderDlgProc : public platform::ui::DialogProcedure {
public:
    NbOrderDlgProc(SpeedValues& values, bool focusN2) : values_(values), focusN2_(focusN2) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;
    void paint(platform::ui::Dialog& dialog, platform::canvas::Canvas& canvas) override;

    int ending() const { return ending_; }
    Given given() const { return given_; }
    RangeMode mode() const { return mode_; }

private:
    void showSwitches(platform::ui::Dialog& dialog);
    void showMode(platform::ui::Dialog& dialog);
    void showLimits(platform::ui::Dialog& dialog);
    void edited(platform::ui::Dialog& dialog, int id);
    void giveFocus(platform::ui::Dialog& dialog);

    SpeedValues& values_;
    bool focusN2_;
    bool focusGiven_ = false;
    Given given_ = Given::A;
    RangeMode mode_ = RangeMode::Tolerances;
    int ending_ = 0;
};

const platform::ui::ProgramDialogs& speedDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace speedrange
