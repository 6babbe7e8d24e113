// The text viewer: reading Windows-1252 files, its language, its window in every language, and its failures.
#include "engines/textviewer/text_viewer.h"

#include "common/window/message_box_sink.h"
#include "dialog_ids/ANZEIG.h"
#include "engines/common/window/program_starts.h"
#include "platform/base/program_dir.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engines {
namespace {

using platform::ui::DialogDriver;
using platform::ui::ProgramArguments;
using platform::ui::ScriptedDriver;

// Sets the viewer's language variable for one scope.
class LanguageVariable {
public:
    // A null value removes the variable, so the fallback with no variable can be tested; the
    // destructor always removes it rather than restoring an earlier value.
    explicit LanguageVariable(const char* value) {
        if (value)
            setenv(kViewerLanguageVariable, value, 1);
        else
            unsetenv(kViewerLanguageVariable);
    }
    ~LanguageVariable() { unsetenv(kViewerLanguageVariable); }
};

// Points the program directory at another place for one scope.
class ProgramDirectory {
public:
    explicit ProgramDirectory(const std::filesystem::path& dir) { platform::setProgramDirectory(dir); }
    // On leaving the scope an empty path is set, not the directory that was in place before.
    ~ProgramDirectory() { platform::setProgramDirectory({}); }
};

TEST(TextViewer, ReadsWindows1252WithEveryLineEndAsCrLf) {
    platform::testing::TempDir dir;
    // The input mixes a CRLF, a lone CR, a lone LF and a last byte with no line end, and contains
    // bytes above 0x7F that have to pass through unchanged.
    const auto file = dir.write("riemen.log", "L\xF6sungen: 3\r\nMa\xDF\rEnde\n\x80");
    auto text = viewerText(file);
    ASSERT_TRUE(text) << text.error();
    // The lone CR and the lone LF each become CRLF, the existing CRLF stays a single break, and no
    // line end is added after the last byte.
    EXPECT_EQ(*text, "L\xF6sungen: 3\r\nMa\xDF\r\nEnde\r\n\x80");
    EXPECT_FALSE(viewerText(dir / "missing.txt"));
}

// The cases show that a numeric second argument beats the variable, that "Update" as second
// argument falls back to the variable, that 30 and 31 both select English, and that unknown codes
// such as 40 and 7, as well as the partly numeric "30x", give the default template.
TEST(TextViewer, TakesTheLanguageFromTheArgumentOrTheEngine) {
    const struct {
        std::vector<std::string> arguments;
        const char* variable;
        const char* dialog;
    } cases[] = {
        {{"riemen.log"}, nullptr, "ANZEIG"},
        {{"riemen.log"}, "30", "EN_ANZEIG"},
        {{"riemen.log"}, "31", "EN_ANZEIG"},
        {{"riemen.log"}, "36", "FR_ANZEIG"},
        {{"riemen.log"}, "109", "ES_ANZEIG"},
        {{"riemen.log"}, "112", "SW_ANZEIG"},
        {{"riemen.log"}, "40", "ANZEIG"},
        {{"riemen.log"}, "7", "ANZEIG"},
        {{"riemen.log"}, "30x", "ANZEIG"},
        {{"riemen.log", "112"}, "30", "SW_ANZEIG"},
        {{"riemen.log", "Update"}, "36", "FR_ANZEIG"},
    };
    // A new LanguageVariable is made for each case, so every case starts from its own setting.
    for (const auto& c : cases) {
        LanguageVariable language(c.variable);
        EXPECT_EQ(viewerTemplateName(viewerLanguageCode(ProgramArguments{c.arguments})), c.dialog)
            << (c.variable ? c.variable : "none");
    }
}

TEST(TextViewer, EveryTemplateOpens) { platform::ui::testing::expectTemplatesServeProgram(viewerDialogs()); }

TEST(TextViewer, ShowsTheFileReadOnlyWithItsTextsInEveryLanguage) {
    platform::ui::testing::testApplication();
    ASSERT_TRUE(platform::ui::loadProgramTemplates(viewerDialogs(), SUITE_BUILD_DIR));
    const struct {
        int language;
        const char* dialog;
        const char* caption;
        const char* button;
    } cases[] = {
        {40, "ANZEIG", "Anzeige - riemen.log",
         "Schlie\xDF"
         "en"},
        {30, "EN_ANZEIG", "Viewer - riemen.log", "Close"},
        {36, "FR_ANZEIG", "Affichage - riemen.log", "Fermer"},
        {109, "ES_ANZEIG", "Visor - riemen.log", "Cerrar"},
        {112, "SW_ANZEIG", "Visning - riemen.log", "St\xE4ng"},
    };
    for (const auto& c : cases) {
        ScriptedDriver driver;
        // The caption is the template's title followed by " - " and the file name, and the button
        // text comes from the template of that language.
        driver.onDialog(c.dialog, [&](DialogDriver& d) {
            auto& dialog = d.dialog();
            EXPECT_EQ(dialog.caption(), c.caption);
            EXPECT_EQ(dialog.text(platform::ui::IDOK).value(), c.button);
            EXPECT_EQ(dialog.text(dialog_ids::anzeig::kViewText).value(), "Zeile 1\r\nL\xF6sung");
            // Typing changes nothing: the text is read-only.
            EXPECT_TRUE(d.type(dialog_ids::anzeig::kViewText, "xyz"));
            EXPECT_EQ(dialog.text(dialog_ids::anzeig::kViewText).value(), "Zeile 1\r\nL\xF6sung");
            d.escape();
        });
        showViewer("riemen.log", "Zeile 1\r\nL\xF6sung", c.language);
    }
}

TEST(TextViewer, ReportsAMissingFileAndAMissingTemplateFile) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    // With the message box sink installed, showMessage reaches the scripted driver's message
    // boxes.
    common::MessageBoxSink boxes; // as the launcher installs it
    const common::ScopedInstall<common::MessageSink> sink(boxes);
    {
        // The build directory holds the templates, so loading succeeds and only the missing file
        // is reported, with exit code 1.
        ProgramDirectory programDir(SUITE_BUILD_DIR);
        ScriptedDriver driver;
        driver.answerMessageBox(platform::ui::IDOK);
        EXPECT_EQ(runTextViewer(ProgramArguments{{(dir / "missing.txt").string()}}), 1);
        ASSERT_EQ(driver.messageBoxes().size(), 1u);
        EXPECT_EQ(driver.messageBoxes()[0].text, (dir / "missing.txt").string() + " not found");
    }
    {
        // The temporary directory has no textviewer.dlg; templates load before the argument is
        // looked at, so the run fails on the template file even though riemen.log is never
        // checked.
        ProgramDirectory programDir(dir.path());
        ScriptedDriver driver;
        driver.answerMessageBox(platform::ui::IDOK);
        EXPECT_EQ(runTextViewer(ProgramArguments{{"riemen.log"}}), 1);
        ASSERT_EQ(driver.messageBoxes().size(), 1u);
        EXPECT_EQ(driver.messageBoxes()[0].text.rfind((dir / "textviewer.dlg").string() + ": cannot read", 0), 0u)
            << driver.messageBoxes()[0].text;
    }
}

} // namespace
} // namespace engines
