// The parameters dialog through the scripted driver: what OK and Save take and write, what they refuse, and the
// switch the user mode cannot change.
#include "host/shell/dialogs/form/config_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_CONFIG.h"
#include "host/model/form_document.h"
#include "host/model/parameter_file.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::d_config;
using namespace platform::ui;

// Each test gets a fresh temporary program folder that holds FORMULAR, BILD and other; the DLL
// folder is named but not created.
class ConfigDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        fs::create_directories(dir / "FORMULAR");
        fs::create_directories(dir / "BILD");
        fs::create_directories(dir / "other");
        // parameter() hands out one shared object, so values a test sets stay for the next loop
        // pass and the next dialog run.
        Parameter& settings = parameter();
        settings.ProgrammVerzeichnis = dir.path().string();
        settings.FormularOrdner = (dir / "FORMULAR").string();
        settings.BildOrdner = (dir / "BILD").string();
        settings.DllOrdner = (dir / "DLL").string();
    }

    // Runs the dialog with `actions`; its result.
    int run(ConfigAccess access, const ScriptedDriver::Actions& actions) {
        // The driver lives only for this call, and its script runs when D_CONFIG opens.
        ScriptedDriver driver;
        driver.onDialog("D_CONFIG", actions);
        const int result = runConfigDialog(nullptr, access);
        return result;
    }

    // A missing parameter file gives no lines, which is how the OK pass shows that nothing was
    // written.
    std::vector<std::string> writtenLines() {
        auto lines = platform::readLines(dir / kParameterDateiName);
        return lines ? *lines : std::vector<std::string>{};
    }

    FormDocument document;
    CurrentFormDocument current{document};
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

TEST_F(ConfigDialogTest, OkTakesTheValuesForThisRunAndSaveWritesThemToo) {
    // Both passes work on the same shared settings, so the starting values are set again at the
    // top of each pass.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "OK");
        Parameter& before = parameter();
        before.AutoBerechnung = 1;
        before.ExternerEditor = 1;
        before.EditorProgramm = "notepad.exe";
        before.EingabeKnopf = 0;
        // Each click flips one switch: automatic calculation 1 to 0, the display button 0 to 1,
        // the external editor 1 to 0.
        const int result = run(ConfigAccess::Master, [&](DialogDriver& d) {
            EXPECT_EQ(*d.shownText(kConfigProgramFolder), dir.path().string());
            EXPECT_EQ(*d.shownText(kConfigEditor), "notepad.exe");
            // The trailing separator is typed on purpose, so the test can see that it is stripped.
            EXPECT_TRUE(d.setText(kConfigFormFolder, (dir / "other").string() + "/"));
            EXPECT_TRUE(d.setText(kConfigHtmlFolder, "Hilfe"));
            EXPECT_TRUE(d.click(kConfigAutoCalculate));
            EXPECT_TRUE(d.click(kConfigDisplayButton));
            // Without the external editor its name cannot be typed, and the own editor is taken.
            EXPECT_TRUE(d.click(kConfigExternalEditor));
            EXPECT_FALSE(*d.dialog().isEnabled(kConfigEditor));
            if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
                EXPECT_TRUE(d.capture(fs::path(keep) / "D_CONFIG.png"));
            }
            EXPECT_TRUE(d.click(save ? kConfigSave : IDOK));
        });
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
        const Parameter& settings = parameter();
        EXPECT_EQ(settings.FormularOrdner, (dir / "other").string()) << "stored without its trailing separator";
        EXPECT_EQ(settings.HtmlOrdner, "Hilfe");
        EXPECT_EQ(settings.AutoBerechnung, 0);
        EXPECT_EQ(settings.EingabeKnopf, 1);
        EXPECT_EQ(settings.ExternerEditor, 0);
        // With the external editor switched off, the editor name given before the run is replaced.
        EXPECT_EQ(settings.EditorProgramm, "v_izur.exe");
        const auto lines = writtenLines();
        if (!save) {
            EXPECT_TRUE(lines.empty()) << "OK writes no file";
            continue;
        }
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[1], (dir / "other").string());
        EXPECT_EQ(lines[3], "0");
        EXPECT_EQ(lines[9], "0 v_izur.exe");
        EXPECT_EQ(lines[10], "1");
        EXPECT_EQ(lines[15], "Hilfe");
        EXPECT_EQ(settings.Hilfedatei, dir.path().string() + "/RURUVER.HLP");
    }
}

TEST_F(ConfigDialogTest, RefusedInputKeepsTheDialogOpenAndCancelChangesNothing) {
    // Each case names the field that must get the focus back and the one error it must cause.
    const struct {
        const char* name;
        int field;
        std::string typed;
        std::string message;
    } cases[] = {
        {"a form folder that does not exist", kConfigFormFolder, (dir / "gone").string(),
         "Invalid directory: " + (dir / "gone").string()},
        {"a bitmap folder that does not exist", kConfigBitmapFolder, "nowhere", "Invalid directory: nowhere"},
        {"the external editor without a name", kConfigEditor, "", "Input is not complete!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const Parameter before = parameter();
        const int result = run(ConfigAccess::Master, [&](DialogDriver& d) {
            EXPECT_TRUE(d.setText(c.field, c.typed));
            // A change that must not survive the refusal and the Escape that follows.
            EXPECT_TRUE(d.click(kConfigAutoCalculate));
            // Save is refused, so the dialog stays open with the bad field focused, and Escape
            // then ends the run with 0.
            EXPECT_TRUE(d.click(kConfigSave));
            EXPECT_EQ(d.dialog().focusedControl(), c.field);
            d.escape();
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(messages.errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(parameter().FormularOrdner, before.FormularOrdner);
        EXPECT_EQ(parameter().BildOrdner, before.BildOrdner);
        EXPECT_EQ(parameter().AutoBerechnung, before.AutoBerechnung);
        EXPECT_FALSE(fs::exists(dir / kParameterDateiName));
    }
}

TEST_F(ConfigDialogTest, AFileThatCannotBeWrittenIsReportedAndTheValuesStay) {
    // A folder where the file belongs makes the write fail.
    fs::create_directories(dir / kParameterDateiName); // a folder where the file belongs
    parameter().AutoSprung = 1;
    // The run still returns 1, and the flipped switch, 1 to 0, is kept even though the file could
    // not be written.
    EXPECT_EQ(run(ConfigAccess::Master,
                  [&](DialogDriver& d) {
                      EXPECT_TRUE(d.click(kConfigAutomaticJump));
                      EXPECT_TRUE(d.click(kConfigSave));
                  }),
              1);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("RURUVER.SYS : File cannot be written!"), std::string::npos);
    EXPECT_EQ(parameter().AutoSprung, 0);
}

TEST_F(ConfigDialogTest, TheSameNameSwitchIsTheMastersOnly) {
    for (const ConfigAccess access : {ConfigAccess::User, ConfigAccess::Master}) {
        // Reset to 1 on each pass, because the Master pass flips the shared value to 0.
        parameter().GleicherNameSpeichern = 1;
        EXPECT_EQ(run(access,
                      [&](DialogDriver& d) {
                          // In User mode the switch shows as disabled; only Master can click it.
                          EXPECT_EQ(*d.dialog().isEnabled(kConfigSameName), access == ConfigAccess::Master);
                          if (access == ConfigAccess::Master) {
                              EXPECT_TRUE(d.click(kConfigSameName));
                          }
                          d.enter();
                      }),
                  1);
        EXPECT_EQ(parameter().GleicherNameSpeichern, access == ConfigAccess::Master ? 0 : 1);
    }
}

} // namespace
} // namespace host
