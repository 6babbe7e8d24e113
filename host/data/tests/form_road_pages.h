// The dialog scripts of the project forms' assistants, each page filled and finished as a user does it, for the
// road tests and the benchmarks.
#pragma once

namespace host::testing {

// The V-belt assistant: 10 kW, machines, 1450 -> 725 1/min, SPZ and SPA, a service factor, 500..600 mm.
inline constexpr const char* kVBeltAssistantPages =
    "dialog IDD_EN_KEILASSI_00\nselect 3019 1\nselect 3020 2\ntext 3005 10\nclick 3000\n"
    "dialog IDD_EN_KEILASSI_01\ntext 3006 1450\ntext 3007 725\nclick 3000\n"
    "dialog EN_KEILRIEMEN_EINGABE\ncheck 1004 1\ncheck 1005 1\nclick 3000\n"
    "dialog EN_C2_EINGABE\nclick 5200\nclick 5007\n"
    "dialog EN_FREI_EINGABE\nclick 2\n"
    "dialog IDD_EN_KEILASSI_02\ntext 3016 500\ntext 3017 600\nclick 1\n";

// The timing-belt assistant: 4 kW, 8M and HTD 8M, 1450 to 725 1/min, the load factor 1.9 from the grid, 400 mm,
// a driving shaft of 28 mm.
inline constexpr const char* kTimingAssistantPages =
    "dialog 107\nselect 3019 1\nselect 3020 1\ntext 3003 4\nclick 3000\n"
    "dialog 112\ncheck 2113 1\ncheck 2127 1\nclick 3000\n"
    "dialog 103\ntext 1001 1450\ntext 1002 725\nclick 1020\n"
    "text 1018 700\ntext 1019 760\nclick 3000\n"
    "dialog 120\nclick 5200\nclick 5009\n"
    "dialog 118\ntext 2000 1.65\nclick 1\n"
    "dialog 115\nclick 1000\ntext 4008 400\nclick 3000\n"
    "dialog 123\nclick 1004\ntext 1001 28\nclick 1\n";

// The ribbed-belt assistant: 10 kW, 1450 to 725 1/min, the sections PJ and PL only, the factor 1.2 from the grid,
// 500 to 700 mm.
inline constexpr const char* kRibbedAssistantPages =
    "dialog IDD_EN_RIPPASSI_00\nselect 3019 1\nselect 3020 2\nclick 3013\n"
    "text 3005 10\nclick 3000\n"
    "dialog IDD_EN_RIPPASSI_01\ntext 3006 1450\ntext 3007 725\nclick 3000\n"
    "dialog EN_RIPPENBAND_EINGABE\ncheck 1004 0\ncheck 1005 1\ncheck 1006 0\n"
    "check 1007 1\ncheck 1008 0\nclick 3000\n"
    "dialog EN_C2_EINGABE\nclick 5200\nclick 5007\n"
    "dialog EN_FREI_EINGABE\nclick 2\n"
    "dialog IDD_EN_RIPPASSI_02\ntext 3016 500\ntext 3017 700\nclick 1\n";

// Lumo's pages as they come: two pulleys of 6 and 8 at 20 apart, finished on the results page.
inline constexpr const char* kBeltLengthPages = "dialog TriebartDlg\nclick 1052\n"
                                                "dialog Durchmesser2Dlg\nclick 1052\n"
                                                "dialog AchsabstandDlg\nclick 1052\n"
                                                "dialog ResultatDlg\nclick 1053\n";

} // namespace host::testing
