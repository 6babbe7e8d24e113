// vspecial as a process: how it differs from the ribbed twin (no second belt variables, a sum of none keeps the
// form's sum, its message files and Swedish templates), outside a host, and its templates.
#include "dialogs/plain/vspecial/vspecial.h"

#include "dialogs/plain/common/special_designs.h"
#include "dialogs/plain/common/testing/forms.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/testing/script_lines.h"
#include "platform/ui/testing/template_check.h"

namespace {

namespace ids = dialog_ids::sonder;
using dialogs::plain::testing::specialForm;
using platform::ui::testing::scriptLine;

class VSpecialRun : public dialogs::plain::testing::ProgramRun {};

TEST(VSpecialTemplates, EveryLanguageOpens) {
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
        std::string script = std::string("dialog ") + c.layout + "\n" + scriptLine("text", ids::kBeltText, "SPZ 1400") +
                             scriptLine("text", ids::kSecondBeltText, "Satz");
        for (size_t i = 0; i < 5; ++i)
            script += scriptLine("text", dialogs::plain::kSpecialPriceEdits[i], c.prices[i]);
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

// A character the form's texts cannot hold is named when OK takes the values, and nothing is written: Cancel then
// leaves the form as it was, a text that fits is taken.
TEST_F(VSpecialRun, ATextTheFormCannotHoldIsRefusedWithTheCharacterNamed) {
    install("vspecial");
    const platform::testing::CaptureFolder pictures;
    struct Case {
        int edit;
        std::string finish; // what the user does after the refusal
        const char* rtext;
        const char* prb;
    };
    for (const Case& c :
         {Case{ids::kBeltText, "escape\n", "SPZ 1250", "      10.00"},
          Case{ids::kBeltPrice, scriptLine("text", ids::kBeltPrice, "12.50") + "click 1\n", "SPZ 1250", "12.50"}}) {
        SCOPED_TRACE(c.edit);
        fillTable(specialForm(false), 30);
        const std::string script =
            "messagebox ok\ncapture " + (pictures.path() / "vspecial-unstorable-character.png").string() +
            "\ndialog EN_SONDER\n" +
            scriptLine("unicode", c.edit, "SPZ \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0") + "click 1\n" +
            c.finish;
        const platform::ChainRun result = run("vspecial", script);
        ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error << file("ui.log");
        const std::string log = file("ui.log");
        EXPECT_NE(log.find("U+041C (character 5 of the text)"), std::string::npos) << log;
        EXPECT_EQ(text("rtext"), c.rtext);
        EXPECT_EQ(text("prb"), c.prb);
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
