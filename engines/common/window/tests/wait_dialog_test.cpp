// The wait dialog: status text, the timing engine's message 0, Escape.
#include "engines/common/window/wait_dialog.h"

#include "dialog_ids/WARTEN.h"
#include "engines/common/window/engine_templates.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace engines {
namespace {

using platform::ui::DialogDriver;

class WaitDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_EQ(
            common::LoadMessageFile(messages, dir.write("messzahn.txt", "000 Bitte warten, Auslegung l\xE4uft\n")), 0);
    }
    // A wait dialog closed by its own Escape key leaves its window to the event loop: let it go.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    platform::testing::TempDir dir;
    common::MessageFile messages{common::kTimingMessageLayout};
};

TEST_F(WaitDialogTest, ShowsStatusAndTheTimingEnginesWaitText) {
    for (EngineKind kind : {EngineKind::VBelt, EngineKind::Timing}) {
        ASSERT_TRUE(platform::ui::loadProgramTemplates(engineDialogs(kind), SUITE_BUILD_DIR));
        platform::ui::ScriptedDriver driver;
        std::string waitText;
        driver.onDialog("WARTEN",
                        [&](DialogDriver& d) { waitText = d.dialog().text(dialog_ids::warten::kWaitText).value(); });
        WaitDialog wait(kind, messages, 0);
        wait.show();
        EXPECT_FALSE(wait.reportProgress("z2 = 40"));
        EXPECT_TRUE(wait.isOpen());
        EXPECT_EQ(waitText, kind == EngineKind::Timing ? "Bitte warten, Auslegung l\xE4uft" : "Bitte warten ..");
        wait.close();
        EXPECT_FALSE(wait.isOpen());
    }
}

TEST_F(WaitDialogTest, BeltEnginesShowTheirWaitTextInTheRunsLanguage) {
    const struct {
        EngineKind kind;
        int language;
        const char* dialog;
        const char* text;
    } cases[] = {
        {EngineKind::VBelt, 40, "WARTEN", "Bitte warten .."},
        {EngineKind::VBelt, 31, "EN_WARTEN", "Please wait .."},
        {EngineKind::Ribbed, 30, "EN_WARTEN", "Please wait .."},
        {EngineKind::Ribbed, 31, "WARTEN", "Bitte warten .."},
        {EngineKind::VBelt, 36, "FR_WARTEN", "Veuillez patienter .."},
        {EngineKind::Ribbed, 109, "ES_WARTEN", "Espere, por favor .."},
        {EngineKind::VBelt, 112, "SW_WARTEN", "Var god v\xE4nta .."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::ui::loadProgramTemplates(engineDialogs(c.kind), SUITE_BUILD_DIR));
        platform::ui::ScriptedDriver driver;
        std::string waitText;
        driver.onDialog(c.dialog,
                        [&](DialogDriver& d) { waitText = d.dialog().text(dialog_ids::warten::kWaitText).value(); });
        WaitDialog wait(c.kind, messages, c.language);
        wait.show();
        wait.reportProgress("z2 = 40");
        EXPECT_EQ(waitText, c.text) << c.language;
        wait.close();
        EXPECT_TRUE(driver.failures().empty()) << c.language;
    }
}

TEST_F(WaitDialogTest, EscapeClosesTheDialogAndIsReported) {
    ASSERT_TRUE(platform::ui::loadProgramTemplates(engineDialogs(EngineKind::Timing), SUITE_BUILD_DIR));
    platform::ui::ScriptedDriver driver;
    std::string status;
    driver.onDialog("WARTEN", [&](DialogDriver& d) {
        status = d.dialog().text(dialog_ids::warten::kStatus).value();
        d.escape();
    });
    WaitDialog wait(EngineKind::Timing, messages, 40);
    wait.reportProgress("z2 = 18"); // before the dialog: kept for it
    wait.show();
    EXPECT_TRUE(wait.reportProgress("z2 = 19"));
    EXPECT_FALSE(wait.isOpen());
    EXPECT_TRUE(wait.escapePressed());
    EXPECT_EQ(status, "z2 = 18");
}

} // namespace
} // namespace engines
