// The timing-belt project form on the main road: its assistant button through the assistant's pages into the
// design engine and the results table, a line chosen there, the chosen drive back in the form, designed with the
// load factor the assistant chose; then the design again from the calculated form, and its update run.
#include "host/data/tests/belt_form_road.h"

#include "platform/testing/sqlite_data_source.h"

#include <numbers>

namespace host::testing {
namespace {

namespace fs = std::filesystem;

class TimingFormRoad : public BeltFormRoad {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue.databaseFile(),
                      fs::copy_options::overwrite_existing);
        open("Lumzahn.dlp", {"tbassist", "timingcalc", "tbtable"});
    }

    // The drive of line `index` of the results table is in the form, and it is a drive of the pages' data:
    // 1450 to 725 1/min within 3.57 % above and 4.61 % below, about 400 mm, pitch diameters of its teeth.
    void expectChosen(int index) {
        EXPECT_EQ(value("zgew"), index);
        EXPECT_EQ(value("STATU"), 1);
        for (const char* kurz : {"dw1", "dw2", "z1", "z2", "t", "ieff", "lwst", "anom", "bst", "c2v", "neff1"}) {
            EXPECT_EQ(status(kurz), 2) << kurz;
            EXPECT_GT(value(kurz), 0) << kurz;
        }
        EXPECT_NEAR(value("ieff"), value("z2") / value("z1"), 1e-3);
        EXPECT_GE(value("ieff"), 2 * (1 - 0.0461) - 1e-3);
        EXPECT_LE(value("ieff"), 2 * (1 + 0.0357) + 1e-3);
        EXPECT_NEAR(value("dw1"), value("z1") * value("t") / std::numbers::pi, 0.01);
        EXPECT_NEAR(value("neff1"), 1450, 1);
        EXPECT_NEAR(value("anom"), 400, 40);
        EXPECT_GT(value("lwst"), 2 * value("anom"));
        // The order texts name the belt and the pulleys; the prices come as texts.
        EXPECT_NE(text("rtext"), "");
        EXPECT_NE(text("s1tex"), "");
        EXPECT_NE(text("s2tex"), "");
        EXPECT_NE(text("ptext"), "");
        EXPECT_NE(text("prb"), "");
        EXPECT_NE(text("pgb"), "");
    }

    platform::testing::SqliteDataSource catalogue{"ZERVOLAN_ZAHNRIEMEN32"};
};

TEST_F(TimingFormRoad, AssistantDesignAndUpdateBringTheChosenDriveIntoTheForm) {
    // The form's own service factor before the assistant: its load factor.
    EXPECT_EQ(value("c2"), 1.4);

    ASSERT_TRUE(press("tbassist.exe", std::string(kTimingAssistantPages) + "dialog EN_ANZEIG_MELDUNG\n" +
                                          capture("timing_results") + chooseSolution(1)));
    EXPECT_EQ(value("P"), 4);
    EXPECT_EQ(value("n1"), 1450);
    EXPECT_EQ(value("c0"), 1.9);
    EXPECT_EQ(text("TypRN"), "8M,HTD 8M ");
    // The assistant's own design run already has the chosen load factor and torque.
    EXPECT_EQ(value("c2"), 1.9);
    EXPECT_GT(value("M"), 0);
    EXPECT_EQ(value("M1"), value("M"));
    expectChosen(1);
    EXPECT_GE(value("c2v"), 1.9);

    // Calculated, the form's formulas give the same load factor and torque.
    FormularBerechnen(document.calculation);
    EXPECT_EQ(value("c2"), 1.9);
    EXPECT_GT(value("M"), 0);
    EXPECT_EQ(value("M1"), value("M"));
    ASSERT_TRUE(press("timingcalc.exe", "dialog EN_ANZEIG_MELDUNG\nselect 1000 1\nclick 1\n"));
    expectChosen(1);
    EXPECT_GE(value("c2v"), 1.9);
    expectUpdateKeepsTheDrive("timingcalc.exe Update", 4.2);
    expectChosen(1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

} // namespace
} // namespace host::testing
