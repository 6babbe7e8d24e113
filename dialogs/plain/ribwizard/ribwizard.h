// The ribbed-belt assistant: five pages of drive data written into the exchange, then the ribbed-belt engine.
#pragma once

#include "dialogs/plain/common/factor_grid.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/launcher.h"

#include <array>
#include <optional>
#include <string>

namespace ribwizard {

using dialogs::plain::ExchangeSlots;

namespace control {
inline constexpr int kFinish = 1;
inline constexpr int kNext = 3000;
inline constexpr int kBack = 3001;
inline constexpr int kDrivingMachine = 3019;
inline constexpr int kDrivenMachine = 3020;
inline constexpr int kEditKw = 3003;
inline constexpr int kEditPs = 3004;
inline constexpr int kEditHp = 3005;
inline constexpr int kEditNm = 3009;
inline constexpr int kEditLbfFt = 3010;
inline constexpr int kRadioKw = 3011; // to 3015 in the order of the edits
inline constexpr int kRadioLbfFt = 3015;
inline constexpr int kEditN1 = 3006;
inline constexpr int kEditN2 = 3007;
inline constexpr int kEditAmin = 3016;
inline constexpr int kEditAmax = 3017;
inline constexpr int kEditD1 = 3027;
inline constexpr int kEditD2 = 3028;
inline constexpr int kAllSections = 1002;
inline constexpr int kNoSections = 1003;
inline constexpr int kFirstSection = 1004; // PH to PM
} // namespace control

enum PowerUnit { kKw = 700, kPs = 701, kHp = 702, kNm = 703, kLbfFt = 704 };

// What the engine reads: power in kW, torque in Nm.
inline constexpr double kKwPerPs = 0.736;
inline constexpr double kKwPerHp = 0.7457;
inline constexpr double kNmPerLbfFt = 1.35575;
// n1 * kAngular: the angular speed over 1000 (kW and Nm).
inline constexpr double kAngular = 0.00010471975666666666;

inline constexpr std::array<const char*, 5> kSections{"PH", "PJ", "PK", "PL", "PM"};

struct WizardSlots {
    std::optional<int> P, M1first, M1second, antri, arbei;
    std::optional<int> n1, n1a, n2, i, iemin, iemax, n2min, n2max, imin, iplus;
    std::optional<int> c2w, c2, c2min, c2max, Tc2mi, Tc2pl;
    std::optional<int> a, amin, amax, w1val, w2val, w1tab, w2tab;
    std::optional<int> RTG1, TypRN;
};
WizardSlots findWizardSlots(const ExchangeSlots& vars);

struct AssistantState {
    int WizardPageResult = 4000;
    int PowerUnit = kKw;
    double P = 0, M = 0; // kW, Nm
    double n1 = 0, n2 = 0;
    double imin = 0, iplus = 0;
    double c2Factor = 1.4;
    double Tc2mi = 0, Tc2pl = 0;
    double a = 0, amin = 0, amax = 0;
    bool powerEntered() const { return PowerUnit == kKw || PowerUnit == kPs || PowerUnit == kHp; }
};
AssistantState startState(const ExchangeSlots& vars, const WizardSlots& wizard);

// The section flags: the five slots from RTG1 on, in place, and the chosen names into TypRN ("PJ,PL").
std::array<int, 5> LoadProfileFlags(const ExchangeSlots& vars, const WizardSlots& wizard);
void WriteProfileSelection(ExchangeSlots& vars, const WizardSlots& wizard, const std::array<int, 5>& flags);

// The grid of the assistant's C2 page: rows 1 to 4 from 5000, rows 5 and 6 as 1051 and 1061.
dialogs::plain::GridMember ribGridMember();

class AntriebDlgProc : public platform::ui::DialogProcedure {
public:
    AntriebDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard, int language)
        : state_(state), vars_(vars), wizard_(wizard), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void writeMachine(platform::ui::Dialog& dialog, int combo, std::optional<int> slot);
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
    int language_;
};

class DrehzahlDlgProc : public platform::ui::DialogProcedure {
public:
    DrehzahlDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard)
        : state_(state), vars_(vars), wizard_(wizard) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
};

class RippenbandProfilDlgProc : public platform::ui::DialogProcedure {
public:
    RippenbandProfilDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard)
        : state_(state), vars_(vars), wizard_(wizard) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
};

class AchsabstandDlgProc : public platform::ui::DialogProcedure {
public:
    AchsabstandDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard)
        : state_(state), vars_(vars), wizard_(wizard) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void writeShaft(platform::ui::Dialog& dialog, int edit, std::optional<int> value, std::optional<int> flag);
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
};

struct WizardOutcome {
    int result = 0;
    bool finished = false;
};
WizardOutcome runPages(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard,
                       const dialogs::plain::PlainProgramRow& row, int language);

const platform::ui::ProgramDialogs& wizardDialogs();
int run(const platform::ui::ProgramArguments& arguments);

} // namespace ribwizard
