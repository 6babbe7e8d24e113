// The power entry dialog, driven without a display.
#include "engines/timingcalc/power_entry_dialog.h"

#include "dialog_ids/INTERNAL_USER.h"
#include "common/installable.h"
#include "engines/common/window/engine_templates.h"
#include "engines/timingcalc/ruriveri/power_entry.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QLineEdit>
#include <QListWidget>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace engines {
namespace {

using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;
using namespace dialog_ids::internal_user;

// Builds the drive the dialog shows, with the profile code and the language varying per test. The
// driver power of 2500 W comes back in the driver power field as "2.50", divided by 1000 with two
// decimals, and the speed 1450 comes back as "1450.00".
PowerEntryRequest request(int code, int languageCode = 40) {
    PowerEntryRequest r;
    r.profileName = "BINKA MXL";
    r.profileCode = code;
    r.teeth = 18;
    r.speed = 1450;
    r.driverPowerW = 2500;
    r.beltWidth = 6.35;
    r.languageCode = languageCode;
    return r;
}

// The test application and the timing engine's dialog templates must exist before any dialog
// opens, so SetUp loads them and a failed load stops the test.
class PowerEntryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(platform::ui::loadProgramTemplates(engineDialogs(EngineKind::Timing), SUITE_BUILD_DIR));
    }
    PowerEntryDialog entry;
    ScriptedDriver driver;
    // Both outputs start at -1 so that a test can tell whether ask wrote them.
    double power = -1, width = -1;
};

TEST_F(PowerEntryDialogTest, EveryTemplateHoldsEveryControl) {
    // Each language code picks a template through PowerEntryTemplateName. Every template must hold
    // every control the dialog uses, and a cancel makes ask return false.
    for (int language : {30, 36, 40, 109, 112, 7}) {
        const std::string name = PowerEntryTemplateName(language);
        driver.onDialog(name, [&](DialogDriver& d) {
            for (int id : {kDriverPowerField, kTeethField, kSpeedField, kNominalPowerField, kBeltWidthField, kWidthList,
                           kProfileNameStatic, kPowerLabel, kPowerUnitLabel, IDOK, IDCANCEL})
                EXPECT_TRUE(d.dialog().hasControl(id)) << name << " " << id;
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EXPECT_FALSE(entry.ask(request(42, language), power, width));
    }
    EXPECT_EQ(PowerEntryTemplateName(7), "INTERNAL_USER_DE");
}

TEST_F(PowerEntryDialogTest, ShowsTheDriveAndTheInchWidthsAndTakesAListedWidth) {
    driver.onDialog("INTERNAL_USER_EN", [](DialogDriver& d) {
        auto& dialog = d.dialog();
        EXPECT_EQ(dialog.text(kDriverPowerField).value(), "2.50");
        EXPECT_EQ(dialog.text(kTeethField).value(), "18");
        EXPECT_EQ(dialog.text(kSpeedField).value(), "1450.00");
        EXPECT_EQ(dialog.text(kNominalPowerField).value(), "0.00");
        EXPECT_EQ(dialog.text(kBeltWidthField).value(), "6.35");
        EXPECT_EQ(dialog.text(kProfileNameStatic).value(), "BINKA MXL");
        EXPECT_EQ(dialog.text(kPowerLabel).value(), "Pspec");
        EXPECT_EQ(dialog.text(kPowerUnitLabel).value(), "W/cm");
        // List row 2 shows the width in mm followed by its inch code. Selecting a row writes that
        // row's width into the belt width field, padded with blanks.
        EXPECT_EQ(dialog.itemText(kWidthList, 2).value(), "  6.35 mm / 025 ");
        EXPECT_TRUE(d.select(kWidthList, 3));
        EXPECT_EQ(dialog.text(kBeltWidthField).value(), "7.94  ");
        EXPECT_TRUE(d.select(kWidthList, 2));
        EXPECT_EQ(dialog.text(kBeltWidthField).value(), "6.35  ");
        EXPECT_TRUE(d.setText(kNominalPowerField, "-2.5"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // Language 30 opens the English template. The width returned is the one of the last selected
    // row, read back from the padded field text.
    EXPECT_TRUE(entry.ask(request(20, 30), power, width));
    EXPECT_DOUBLE_EQ(power, -2.5); // only zero is refused
    EXPECT_DOUBLE_EQ(width, 6.35);
}

TEST_F(PowerEntryDialogTest, ZeroOrNoNumberKeepsTheDialogOpenAndADoubleClickConfirms) {
    driver.onDialog("INTERNAL_USER_DE", [](DialogDriver& d) {
        auto& dialog = d.dialog();
        EXPECT_EQ(dialog.itemText(kWidthList, 0).value(), " 20.00 mm /  ");
        EXPECT_EQ(dialog.text(kPowerLabel).value(), "Nennleistung PN:");
        // An OK with the preset 0, and then one with "abc", both leave the dialog open, and each
        // shows a message box.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.setText(kNominalPowerField, "abc"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(d.setText(kNominalPowerField, "4.2"));
        EXPECT_TRUE(d.doubleClick(kWidthList, 1));
    });
    // One answer is queued for each message box that a refused OK brings up.
    driver.answerMessageBox(IDOK).answerMessageBox(IDOK);
    EXPECT_TRUE(entry.ask(request(42), power, width));
    EXPECT_DOUBLE_EQ(power, 4.2);
    // The width comes from the double-clicked row 1, not from the 6.35 in the request.
    EXPECT_DOUBLE_EQ(width, 30);
    ASSERT_EQ(driver.messageBoxes().size(), 2u);
    EXPECT_EQ(driver.messageBoxes()[0].text, "Geben Sie bitte Werte ein!");
}

TEST_F(PowerEntryDialogTest, FirstFocusOnTheNominalPowerWholeListLinesAndEditsAboveTheirGroupBoxes) {
    driver.onDialog("INTERNAL_USER_DE", [](DialogDriver& d) {
        auto& dialog = d.dialog();
        EXPECT_EQ(dialog.focusedControl(), kNominalPowerField) << "the read-only fields take no first focus";
        auto* list = dialog.qtWidget()->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The list's height inside its frame must hold a whole number of rows. For example, a 130
        // pixel list with a 1 pixel frame and 16 pixel rows leaves 128 pixels, which is exactly 8
        // rows.
        EXPECT_EQ((list->height() - 2 * list->frameWidth()) % list->sizeHintForRow(0), 0) << "a cut line shows";
        // Both group boxes come before the fields in the template; a click on a field's place reaches the field.
        for (int id : {kDriverPowerField, kNominalPowerField, kBeltWidthField}) {
            const auto r = dialog.controlRect(id).value();
            // childAt returns the topmost child at the point, so a group box stacked over the
            // field would be returned instead of the line edit.
            QWidget* hit = dialog.qtWidget()->childAt(r.left + r.width() / 2, r.top + r.height() / 2);
            EXPECT_NE(qobject_cast<QLineEdit*>(hit), nullptr) << id;
        }
        // Setting SUITE_CAPTURE_DIR keeps a picture of the dialog in that folder.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "power_entry.png"));
        }
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    EXPECT_FALSE(entry.ask(request(42), power, width));
}

// Through the installed entry, as the design search asks.
TEST_F(PowerEntryDialogTest, CancelLeavesTheOutputs) {
    // For this scope, the install makes this dialog the PowerEntry that RunPowerEntryDialog
    // reaches. Language 36 opens the French template, and closing the box returns 0 with both
    // outputs left at -1.
    const common::ScopedInstall<PowerEntry> installed(entry);
    driver.onDialog("INTERNAL_USER_FR", [](DialogDriver& d) { d.closeBox(); });
    EXPECT_EQ(RunPowerEntryDialog(request(42, 36), power, width), 0);
    EXPECT_DOUBLE_EQ(power, -1);
    EXPECT_DOUBLE_EQ(width, -1);
}

} // namespace
} // namespace engines
