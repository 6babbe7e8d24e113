// The page set the V-belt and the ribbed-belt assistant share: drive power and machines, speeds, centre distance
// and shafts, the page loop and the start of the design engine. How the two assistants differ is one row each;
// each brings its own section page and factor grid.
#pragma once

#include "dialog_ids/IDD_KEILASSI_00.h"
#include "dialog_ids/IDD_KEILASSI_01.h"
#include "dialog_ids/IDD_KEILASSI_02.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/base/language_codes.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <optional>
#include <string>

namespace dialogs::plain {

// Controls of the shared pages, as the V-belt assistant's pages declare them (the ribbed-belt assistant's pages
// IDD_RIPPASSI_00 to _02 have the same ids). The radios follow kRadioKw in the order of the edits; the units
// follow kUnit1.
namespace assistant_control {
inline constexpr int kFinish = platform::ui::IDOK;
using dialog_ids::idd_keilassi_00::kBack;
using dialog_ids::idd_keilassi_00::kDrivenMachine;
using dialog_ids::idd_keilassi_00::kDrivingMachine;
using dialog_ids::idd_keilassi_00::kEditHp;
using dialog_ids::idd_keilassi_00::kEditKw;
using dialog_ids::idd_keilassi_00::kEditLbfFt;
using dialog_ids::idd_keilassi_00::kEditNm;
using dialog_ids::idd_keilassi_00::kEditPs;
using dialog_ids::idd_keilassi_00::kNext;
using dialog_ids::idd_keilassi_00::kRadioKw;
using dialog_ids::idd_keilassi_00::kRadioLbfFt;
using dialog_ids::idd_keilassi_01::kEditN1;
using dialog_ids::idd_keilassi_01::kEditN2;
using dialog_ids::idd_keilassi_02::kEditAmax;
using dialog_ids::idd_keilassi_02::kEditAmin;
using dialog_ids::idd_keilassi_02::kEditD1;
using dialog_ids::idd_keilassi_02::kEditD2;
using dialog_ids::idd_keilassi_02::kUnit1;
} // namespace assistant_control

// Units of the drive page.
enum PowerUnit { kKw = 700, kPs = 701, kHp = 702, kNm = 703, kLbfFt = 704 };

// Exact factors of the units the page shows; PS keeps its 0.736.
inline constexpr double kKwPerHp = 0.745700;
inline constexpr double kKwPerPs = 0.736;
inline constexpr double kNmPerLbfFt = 1.35575;
// n1 * kAngular: the angular speed over 1000 (kW and Nm).
inline constexpr double kAngular = 0.00010471975666666666;

// The units the engine reads power and torque in.
enum class EngineUnits { HpAndLbfFt, KwAndNm };

// How the assistants differ in the shared pages.
struct AssistantRow {
    const char* program;  // "vwizard", "ribwizard"
    const char* engine;   // the command that starts the design engine
    const char* pageBase; // "IDD_KEILASSI_" + 00, 01, 02
    EngineUnits units;
    int startUnit;              // the unit the drive page starts with
    bool metricByLanguage;      // kW, PS and Nm only on the German and Swedish drive pages
    bool distancesFromForm;     // the form's amin and amax stand for empty edits; else each Finish reads afresh
    bool backFromLastRepeatsIt; // Back on the last page shows it again instead of the factor grid
    bool shaftsInInch;          // the engine reads the shaft diameters in inch, whatever the form's unit system
};

const AssistantRow& vBeltAssistant();
const AssistantRow& ribbedAssistant();

// The slots of both assistants, found once at start.
struct WizardSlots {
    std::optional<int> P, M1first, M1second, antri, arbei;
    std::optional<int> n1, n1a, n2, i, iemin, iemax, n2min, n2max, imin, iplus, taper;
    std::optional<int> c2w, c2, c2min, c2max, Tc2mi, Tc2pl;
    std::optional<int> a, w1val, w2val, w1tab, w2tab, amin, amax, einhe;
    std::optional<int> RTG1, TypRN;
};
WizardSlots findWizardSlots(const ExchangeSlots& vars);

// AssistantState: kept between pages.
struct AssistantState {
    explicit AssistantState(const AssistantRow& assistant) : row(&assistant), PowerUnit(assistant.startUnit) {}

    const AssistantRow* row;
    int WizardPageResult = 4000;
    int PowerUnit;
    double power = 0;  // as entered
    double torque = 0; // as entered
    double n1 = 0, n2 = 0;
    double imin = 0, iplus = 0, Tc2mi = 0, Tc2pl = 0;
    double c2Factor = 1.4;
    int taperCode = 0;
    double a = 0, amin = 0, amax = 0;
    std::string distanceUnit; // the unit system amin and amax are in, the text of einhe

    bool powerEntered() const { return PowerUnit == kKw || PowerUnit == kPs || PowerUnit == kHp; }
    // In hp and lbf ft (0 for the one not entered).
    double powerHp() const;
    double torqueLbfFt() const;
    // In kW and Nm (0 for the one not entered).
    double powerKw() const;
    double torqueNm() const;
};

// The form's tolerances, taper code and (where the row takes them) centre distances.
void loadStartState(AssistantState& state, const ExchangeSlots& vars, const WizardSlots& wizard);

// The form's centre distances in `unit` ("mm" or "inch"), once the section page has switched the form's unit
// system away from the one they were read in; any other unit text leaves them as they are.
void convertDistances(AssistantState& state, const std::string& unit);

// Whether the drive page offers kW, PS and Nm (the German and Swedish pages).
bool offersMetricUnits(int language);

// The shared pages; each leaves WizardPageResult.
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
    DrehzahlDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard,
                    int language = platform::language::kEnglish)
        : state_(state), vars_(vars), wizard_(wizard), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    // Next with a speed that is not above 0 or beyond kMaxSpeed keeps the page open and says why.
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

    static constexpr double kMaxSpeed = 1e6; // 1/min

private:
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
    int language_;
};

// The centre distances are typed in the form's unit system (the text of `einhe`) and so are the shaft
// diameters, which reach an engine that reads them in inch converted from mm.
class AchsabstandDlgProc : public platform::ui::DialogProcedure {
public:
    AchsabstandDlgProc(AssistantState& state, ExchangeSlots& vars, const WizardSlots& wizard,
                       int language = platform::language::kEnglish)
        : state_(state), vars_(vars), wizard_(wizard), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    // Finish with a shortest centre distance above the longest keeps the page open and names both.
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void writeShaft(platform::ui::Dialog& dialog, int edit, std::optional<int> value, std::optional<int> flag);
    AssistantState& state_;
    ExchangeSlots& vars_;
    const WizardSlots& wizard_;
    int language_;
    std::string shaftUnit_ = "inch"; // what the shaft labels show and the user types
};

// Shows a page modally; a page that cannot be shown counts as cancelled.
int showPage(const std::string& name, platform::ui::DialogProcedure& procedure, AssistantState& state);

// What a page step is given.
struct AssistantPage {
    AssistantState& state;
    ExchangeSlots& vars;
    const WizardSlots& wizard;
    const PlainProgramRow& program;
    int language;
};

// The pages each assistant brings: the sections and the factor grid. Each returns the dialog result and leaves
// WizardPageResult.
struct AssistantSteps {
    std::function<int(AssistantPage&)> sections;
    std::function<int(AssistantPage&)> factor;
};

// The assistant: the pages in their loop, then the engine started on the still open exchange.
int runAssistant(const AssistantRow& row, const platform::ui::ProgramDialogs& dialogs, const AssistantSteps& steps);

} // namespace dialogs::plain
