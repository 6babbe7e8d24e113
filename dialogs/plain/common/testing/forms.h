// The exchange tables of the forms that start the condition and special-design programs.
#pragma once

#include "dialogs/plain/common/testing/program_run.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dialogs::plain::testing {

// A form with its own first variable, the 13 condition flags from C2Bed on (`on` set), the values, the texts and
// the summary lines.
inline std::vector<Var> conditionForm(const std::vector<int>& on, double temperature = 20) {
    std::vector<Var> vars{{"own", 7, 2, "mine"}};
    for (int i = 0; i < 13; ++i) {
        const bool set = std::find(on.begin(), on.end(), i) != on.end();
        vars.push_back({i == 0 ? "C2Bed" : "C2B_" + std::to_string(i), set ? 1.0 : 0.0});
    }
    vars.insert(vars.end(), {{"Tempe", temperature},
                             {"TMin", -10},
                             {"TMax", 40},
                             {"LuftF", 80},
                             {"WINKE", 30},
                             {"C2BOp", 0},
                             {"MFest", 0, 2, "Staub"},
                             {"MFlus", 0, 2, "Wasser"},
                             {"MGas", 0, 2, "Dampf"}});
    for (int i = 1; i <= 4; ++i)
        vars.push_back({"C2BT" + std::to_string(i), 0, 2, "alt"});
    return vars;
}

// A results table's prices and order texts on a form, with `discounts` of belts, pulleys and bushes when given.
inline std::vector<Var> specialForm(bool discounts) {
    std::vector<Var> vars{{"own", 5, 2, "mine"},
                          {"rtext", 0, 2, "SPZ 1250"},
                          {"rtex2", 0, 2, "SPZ 1250"},
                          {"r2txt", 0, 2, ""},
                          {"r2tx2", 0, 2, ""},
                          {"s1tex", 0, 2, "SPZ 100-2"},
                          {"s2tex", 0, 2, "SPZ 200-2"},
                          {"t1tex", 0, 2, "1610-24"},
                          {"t2tex", 0, 2, "2012-32"},
                          {"prb", 0, 2, "      10.00"},
                          {"ps1b", 0, 2, "      20.00"},
                          {"ps2b", 0, 2, "      30.00"},
                          {"pt1b", 0, 2, "       5.00"},
                          {"pt2b", 0, 2, "       5.00"},
                          {"pgb", 0, 2, "      70.00"},
                          {"prn", 0, 2, ""},
                          {"ps1n", 0, 2, ""},
                          {"ps2n", 0, 2, ""},
                          {"pt1n", 0, 2, ""},
                          {"pt2n", 0, 2, ""},
                          {"pgn", 0, 2, ""}};
    if (discounts)
        vars.insert(vars.end(), {{"rabaR", 10}, {"rabaS", 20}, {"rabaB", 0}});
    return vars;
}

} // namespace dialogs::plain::testing
