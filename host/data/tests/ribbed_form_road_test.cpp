// The ribbed-belt project form on the main road: its assistant button through the assistant's pages into the
// design engine and the results table, a line chosen there, the chosen drive back in the form; then its update
// run after a change of the power.
#include "host/data/tests/belt_form_road.h"

namespace host::testing {
namespace {

class RibbedFormRoad : public BeltFormRoad {
protected:
    void SetUp() override { open("Luripp2.dlp", {"ribwizard", "ribbedcalc", "ribbedresults"}); }

    // The drive of line `index` of the results table is in the form, and it is a drive of the pages' data:
    // 1450 to 725 1/min within 3 %, 500 to 700 mm, a belt of the sections chosen.
    void expectChosen(int index) {
        EXPECT_EQ(value("zgew"), index);
        for (const char* kurz : {"dw1", "dw2", "ieff", "lwst", "anom", "nr", "v", "sa", "n1a"}) {
            EXPECT_EQ(status(kurz), 2) << kurz;
            EXPECT_GT(value(kurz), 0) << kurz;
        }
        EXPECT_GE(value("ieff"), 1.94 - 1e-9);
        EXPECT_LE(value("ieff"), 2.06 + 1e-9);
        EXPECT_NEAR(value("n1a"), 1450, 1);
        EXPECT_GE(value("anom"), 500 - 1e-9);
        EXPECT_LE(value("anom"), 700 + 1e-9);
        EXPECT_GT(value("lwst"), 2 * value("anom"));
        // The order texts name the belt and the pulleys; the prices come as texts.
        const std::string belt = text("rtext");
        EXPECT_TRUE(belt.find("PJ") != std::string::npos || belt.find("PL") != std::string::npos) << belt;
        EXPECT_NE(text("s1tex"), "");
        EXPECT_NE(text("s2tex"), "");
        EXPECT_NE(text("ptext"), "");
        EXPECT_NE(text("prb"), "");
        EXPECT_NE(text("pgb"), "");
    }
};

TEST_F(RibbedFormRoad, AssistantAndUpdateBringTheChosenDriveIntoTheForm) {
    ASSERT_TRUE(press("ribwizard.exe", std::string(kRibbedAssistantPages) + "dialog EN_ANZEIG_MELDUNG\n" +
                                           capture("ribbed_results") + chooseSolution(1)));
    EXPECT_NEAR(value("P"), 7.457, 1e-12);
    EXPECT_EQ(value("n1"), 1450);
    EXPECT_EQ(value("c2"), 1.2);
    EXPECT_EQ(text("TypRN"), "PJ,PL");
    for (const auto& [kurz, flag] :
         {std::pair<const char*, double>{"RTG1", 0}, {"RTG2", 1}, {"RTG3", 0}, {"RTG4", 1}, {"RTG5", 0}})
        EXPECT_EQ(value(kurz), flag) << kurz;
    expectChosen(1);
    expectUpdateKeepsTheDrive("ribbedcalc.exe Update", 7.4);
    expectChosen(1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

} // namespace
} // namespace host::testing
