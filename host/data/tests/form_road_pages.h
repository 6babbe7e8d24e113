// The dialog scripts of the project forms' assistants, each page filled and finished as a user does it, for the
// road tests and the benchmarks.
#pragma once

#include "dialog_ids/ANZEIG_MELDUNG.h"
#include "dialog_ids/AchsabstandDlg.h"
#include "dialog_ids/C2_EINGABE.h"
#include "dialog_ids/Durchmesser2Dlg.h"
#include "dialog_ids/FREI_EINGABE.h"
#include "dialog_ids/IDD_KEILASSI_00.h"
#include "dialog_ids/IDD_KEILASSI_01.h"
#include "dialog_ids/IDD_KEILASSI_02.h"
#include "dialog_ids/IDD_RIPPASSI_00.h"
#include "dialog_ids/IDD_RIPPASSI_01.h"
#include "dialog_ids/IDD_RIPPASSI_02.h"
#include "dialog_ids/KEILRIEMEN_EINGABE.h"
#include "dialog_ids/RIPPENBAND_EINGABE.h"
#include "dialog_ids/ResultatDlg.h"
#include "dialog_ids/TB_CENTRE.h"
#include "dialog_ids/TB_FACTOR.h"
#include "dialog_ids/TB_FREE_FACTOR.h"
#include "dialog_ids/TB_POWER.h"
#include "dialog_ids/TB_PROFILE.h"
#include "dialog_ids/TB_SHAFTS.h"
#include "dialog_ids/TB_SPEEDS.h"
#include "dialog_ids/TriebartDlg.h"
#include "platform/ui/dialog.h"
#include "platform/ui/testing/script_lines.h"

#include <string>

namespace host::testing {

using platform::ui::testing::scriptLine;

// The V-belt section chooser: a group's minus button and its boxes follow its heading.
namespace vbelt_sections = dialog_ids::keilriemen_eingabe;
inline constexpr int kSpzBox = vbelt_sections::kGroup1Heading + 4;
inline constexpr int kSpaBox = vbelt_sections::kGroup1Heading + 5;
inline constexpr int kMetricGroupMinus = vbelt_sections::kGroup1Heading + 3;
inline constexpr int k3VBox = vbelt_sections::kGroup2Heading + 4;
inline constexpr int k5VBox = vbelt_sections::kGroup2Heading + 5;

// The V-belt assistant: 10 kW, machines, 1450 -> 725 1/min, SPZ and SPA, a service factor, 500..600 mm.
inline const std::string kVBeltAssistantPages = [] {
    namespace power = dialog_ids::idd_keilassi_00;
    namespace speeds = dialog_ids::idd_keilassi_01;
    namespace centre = dialog_ids::idd_keilassi_02;
    namespace grid = dialog_ids::c2_eingabe;
    return "dialog IDD_EN_KEILASSI_00\n" + scriptLine("select", power::kDrivingMachine, "1") +
           scriptLine("select", power::kDrivenMachine, "2") + scriptLine("text", power::kEditHp, "10") +
           scriptLine("click", power::kNext) + "dialog IDD_EN_KEILASSI_01\n" + scriptLine("text", speeds::kEditN1, "1450") +
           scriptLine("text", speeds::kEditN2, "725") + scriptLine("click", speeds::kNext) +
           "dialog EN_KEILRIEMEN_EINGABE\n" + scriptLine("check", kSpzBox, "1") + scriptLine("check", kSpaBox, "1") +
           scriptLine("click", vbelt_sections::kNext) + "dialog EN_C2_EINGABE\n" +
           scriptLine("click", grid::kWizardFreeInput) + scriptLine("click", grid::kWizardFirstFactor + 7) +
           "dialog EN_FREI_EINGABE\n" + scriptLine("click", platform::ui::IDCANCEL) + "dialog IDD_EN_KEILASSI_02\n" +
           scriptLine("text", centre::kEditAmin, "500") + scriptLine("text", centre::kEditAmax, "600") +
           scriptLine("click", platform::ui::IDOK);
}();

// The timing-belt assistant: 4 kW, 8M and HTD 8M, 1450 to 725 1/min, the load factor 1.9 from the grid, 400 mm,
// a driving shaft of 28 mm.
inline const std::string kTimingAssistantPages = [] {
    namespace power = dialog_ids::tb_power;
    namespace profile = dialog_ids::tb_profile;
    namespace speeds = dialog_ids::tb_speeds;
    namespace factor = dialog_ids::tb_factor;
    namespace centre = dialog_ids::tb_centre;
    namespace shafts = dialog_ids::tb_shafts;
    return "dialog 107\n" + scriptLine("select", power::kDrivingMachines, "1") +
           scriptLine("select", power::kDrivenMachines, "1") + scriptLine("text", power::kPower, "4") +
           scriptLine("click", power::kNext) + "dialog 112\n" + scriptLine("check", profile::kFirstProfileBox + 13, "1") +
           scriptLine("check", profile::kFirstProfileBox + 27, "1") + scriptLine("click", profile::kNext) +
           "dialog 103\n" + scriptLine("text", speeds::kN1, "1450") + scriptLine("text", speeds::kN2, "725") +
           scriptLine("click", speeds::kRange) + scriptLine("text", speeds::kN2MinEdit, "700") +
           scriptLine("text", speeds::kN2MaxEdit, "760") + scriptLine("click", speeds::kNext) + "dialog 120\n" +
           scriptLine("click", factor::kFreeInput) + scriptLine("click", factor::kFirstFactor + 9) + "dialog 118\n" +
           scriptLine("text", dialog_ids::tb_free_factor::kFactor, "1.65") + scriptLine("click", platform::ui::IDOK) +
           "dialog 115\n" + scriptLine("click", centre::kNoCentreDistance) +
           scriptLine("text", centre::kCentreDistance, "400") + scriptLine("click", centre::kNext) + "dialog 123\n" +
           scriptLine("click", shafts::kShaft1Modes + 1) + scriptLine("text", shafts::kShaft1, "28") +
           scriptLine("click", platform::ui::IDOK);
}();

// The ribbed-belt assistant: 10 kW, 1450 to 725 1/min, the sections PJ and PL only, the factor 1.2 from the grid,
// 500 to 700 mm.
inline const std::string kRibbedAssistantPages = [] {
    namespace power = dialog_ids::idd_rippassi_00;
    namespace speeds = dialog_ids::idd_rippassi_01;
    namespace sections = dialog_ids::rippenband_eingabe;
    namespace centre = dialog_ids::idd_rippassi_02;
    namespace grid = dialog_ids::c2_eingabe;
    const int hpRadio = power::kRadioKw + 2; // kW, PS, hp, Nm, lbf ft
    std::string pages = "dialog IDD_EN_RIPPASSI_00\n" + scriptLine("select", power::kDrivingMachine, "1") +
                        scriptLine("select", power::kDrivenMachine, "2") + scriptLine("click", hpRadio) +
                        scriptLine("text", power::kEditHp, "10") + scriptLine("click", power::kNext) +
                        "dialog IDD_EN_RIPPASSI_01\n" + scriptLine("text", speeds::kEditN1, "1450") +
                        scriptLine("text", speeds::kEditN2, "725") + scriptLine("click", speeds::kNext) +
                        "dialog EN_RIPPENBAND_EINGABE\n";
    for (int k = 0; k < 5; ++k)
        pages += scriptLine("check", sections::kFirstSection + k, k == 1 || k == 3 ? "1" : "0");
    return pages + scriptLine("click", sections::kNext) + "dialog EN_C2_EINGABE\n" +
           scriptLine("click", grid::kWizardFreeInput) + scriptLine("click", grid::kWizardFirstFactor + 7) +
           "dialog EN_FREI_EINGABE\n" + scriptLine("click", platform::ui::IDCANCEL) + "dialog IDD_EN_RIPPASSI_02\n" +
           scriptLine("text", centre::kEditAmin, "500") + scriptLine("text", centre::kEditAmax, "700") +
           scriptLine("click", platform::ui::IDOK);
}();

// Lumo's pages as they come: two pulleys of 6 and 8 at 20 apart, finished on the results page.
inline const std::string kBeltLengthPages =
    "dialog TriebartDlg\n" + scriptLine("click", dialog_ids::triebartdlg::kNextButton) + "dialog Durchmesser2Dlg\n" +
    scriptLine("click", dialog_ids::durchmesser2dlg::kNextButton) + "dialog AchsabstandDlg\n" +
    scriptLine("click", dialog_ids::achsabstanddlg::kNextButton) + "dialog ResultatDlg\n" +
    scriptLine("click", dialog_ids::resultatdlg::kEndButton);

// The results table's answer: the row `row` of its solution list chosen with OK.
inline std::string chooseSolution(int row) {
    return scriptLine("select", dialog_ids::anzeig_meldung::kSolutionList, std::to_string(row)) +
           scriptLine("click", platform::ui::IDOK);
}

} // namespace host::testing
