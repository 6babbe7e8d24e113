// vspecial as a process: how it differs from the ribbed twin (no second belt variables, a sum of none keeps the
// form's sum, its message files and Swedish templates), outside a host, and its templates.
#include "dialogs/plain/vspecial/vspecial.h"

#include "dialogs/plain/common/special_designs.h"
#include "dialogs/plain/common/testing/forms.h"
#include "platform/ui/testing/template_check.h"

namespace {

using dialogs::plain::testing::specialForm;

class VSpecialRun : public dialogs::plain::testing::ProgramRun {};

TEST(VSpecialTemplates, EveryLanguageHoldsTheControlsTheCodeUses) {
    platform::ui::testing::expectTemplatesServeProgram(dialogs::plain::specialDialogs(dialogs::plain::vBeltSpecial()));
}

TEST_F(VSpecialRun, OkWritesTheTextsAndASumOfNoneKeepsTheFormsSum) {
    install("vspecial");
    struct Case {
        double language;
        const char* layout;
        std::array<const char*, 5> prices;
        const char* pgb;
    };
    // Spanish and Swedish forms read the English message file, which the test directory holds alone.
    std::filesystem::remove(dir / "es_messk.txt");
    std::filesystem::remove(dir / "se_messk.txt");
    for (const Case& c : {Case{30, "EN_SONDER", {"12.50", "35", "35", "", ""}, " 82.50"},
                          Case{112, "SE_SONDER", {"", "", "", "", ""}, "      70.00"},
                          Case{109, "ES_SONDER", {"Preis auf Anfrage", "", "", "", ""}, "      70.00"}}) {
        fillTable(specialForm(false), c.language);
        std::string script = std::string("dialog ") + c.layout + "\ntext 1113 SPZ 1400\ntext 1114 Satz\n";
        const int priceEdits[] = {1118, 1119, 1120, 1123, 1124};
        for (int i = 0; i < 5; ++i)
            script += "text " + std::to_string(priceEdits[i]) + " " + c.prices[static_cast<size_t>(i)] + "\n";
        const platform::ChainRun result = run("vspecial", script + "click 1\n");
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        EXPECT_EQ(text("rtext"), "SPZ 1400") << c.layout;
        EXPECT_EQ(text("r2txt"), "Satz") << c.layout;
        EXPECT_EQ(text("rtex2"), "SPZ 1250") << c.layout;
        EXPECT_EQ(text("r2tx2"), "") << c.layout;
        EXPECT_EQ(text("prb"), c.prices[0]) << c.layout;
        EXPECT_EQ(text("pgb"), c.pgb) << c.layout;
        KALDOR_DLL6_Intern_DelVar();
    }
}

TEST_F(VSpecialRun, OutsideAHostItEndsWithOne) {
    install("vspecial");
    EXPECT_EQ(exitCode("vspecial", ""), 1);
}

TEST_F(VSpecialRun, PicturesOfEveryLanguage) {
    install("vspecial");
    captureEveryLanguage("vspecial", "SONDER", specialForm(false), "SE_");
}

} // namespace
