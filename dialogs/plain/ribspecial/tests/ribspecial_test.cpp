// ribspecial as a process on a real exchange table: confirmed, cancelled, its languages and message files, a
// missing message file, outside a host, and its templates.
#include "dialogs/plain/ribspecial/ribspecial.h"

#include "dialogs/plain/common/special_designs.h"
#include "dialogs/plain/common/testing/forms.h"
#include "platform/ui/testing/template_check.h"

namespace {

using dialogs::plain::testing::specialForm;

class SpecialRun : public dialogs::plain::testing::ProgramRun {};

TEST(RibbedSpecialTemplates, EveryLanguageHoldsTheControlsTheCodeUses) {
    platform::ui::testing::expectTemplatesServeProgram(dialogs::plain::specialDialogs(dialogs::plain::ribbedSpecial()));
}

TEST_F(SpecialRun, OkWritesTextsPricesTheSumAndTheNetPrices) {
    install("ribspecial");
    fillTable(specialForm(true), 40);
    const platform::ChainRun result =
        run("ribspecial", "dialog SONDER\ntext 1113 PJ 1200 Sonder\ntext 1114 zweite Zeile\ntext 1118 12.50\n"
                          "text 1119 35\ntext 1120 1.234,50\ntext 1124 auf Anfrage\nclick 1\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_EQ(text("rtext"), "PJ 1200 Sonder");
    EXPECT_EQ(text("rtex2"), "PJ 1200 Sonder");
    EXPECT_EQ(text("r2txt"), "zweite Zeile");
    EXPECT_EQ(text("r2tx2"), "zweite Zeile");
    EXPECT_EQ(text("s1tex"), "SPZ 100-2");
    EXPECT_EQ(text("prb"), "12.50");
    EXPECT_EQ(text("ps2b"), "1.234,50");
    EXPECT_EQ(text("pt2b"), "auf Anfrage");
    EXPECT_EQ(slot("prb").Status, 2);
    EXPECT_EQ(text("pgb"), "1287.00");
    // Belts 10 %, pulleys 20 %, bushes none.
    EXPECT_EQ(text("prn"), "      11.25");
    EXPECT_EQ(text("ps2n"), "     987.60");
    EXPECT_EQ(text("pt2n"), "auf Anfrage");
    EXPECT_EQ(text("pgn"), "1031.85");
    EXPECT_EQ(text("own"), "mine");
}

TEST_F(SpecialRun, CancelAndTheCloseBoxWriteNothing) {
    install("ribspecial");
    for (const char* end : {"click 2", "close"}) {
        fillTable(specialForm(false), 112);
        const platform::ChainRun result =
            run("ribspecial", std::string("dialog SW_SONDER\ntext 1113 x\ntext 1118 99\n") + end + "\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(text("rtext"), "SPZ 1250") << end;
        EXPECT_EQ(text("prb"), "      10.00") << end;
        EXPECT_EQ(text("pgb"), "      70.00") << end;
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(SpecialRun, AMissingMessageFileIsReportedAndReleasesTheExchange) {
    install("ribspecial");
    std::filesystem::remove(dir / "sw_messr.txt");
    fillTable(specialForm(false), 112);
    const platform::ChainRun result = run("ribspecial", "messagebox ok\n");
    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
    EXPECT_NE(file("ui.log").find("Datei sw_messr.txt nicht gefunden"), std::string::npos) << file("ui.log");
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

TEST_F(SpecialRun, OutsideAHostItEndsWithOne) {
    install("ribspecial");
    EXPECT_EQ(exitCode("ribspecial", ""), 1);
    EXPECT_EQ(file("ui.log").find("dialog"), std::string::npos) << file("ui.log");
}

TEST_F(SpecialRun, PicturesOfEveryLanguage) {
    install("ribspecial");
    captureEveryLanguage("ribspecial", "SONDER", specialForm(false), "SW_");
}

} // namespace
