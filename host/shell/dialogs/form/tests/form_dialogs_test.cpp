// The form-file dialogs through the scripted driver: a new form, the form information and change, the language
// choice.
#include "host/shell/dialogs/form/form_dialogs.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_ANDERN.h"
#include "dialog_ids/D_F_INFO.h"
#include "dialog_ids/D_NEU.h"
#include "dialog_ids/SPRACH_EINGABE.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using namespace dialog_ids::d_andern;
using namespace dialog_ids::d_f_info;
using namespace dialog_ids::d_neu;
using namespace dialog_ids::sprach_eingabe;
using namespace platform::ui;

// A capture is kept only when SUITE_CAPTURE_DIR is set.
void keepCapture(DialogDriver& d, const char* name) {
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        EXPECT_TRUE(d.capture(std::filesystem::path(keep) / name));
    }
}

class FormDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
    }
    common::testing::RecordingMessages messages;
    platform::testing::TempDir dir;
};

TEST_F(FormDialogsTest, NewFormTakesItsValues) {
    struct Case {
        const char* typed;
        const char* fileName;
    };
    // A name without an extension gets .DLP, an extension that is typed is kept, and spaces stay.
    const Case cases[] = {{"TEST", "TEST.DLP"}, {"TEST.FRM", "TEST.FRM"}, {"pump drive", "pump drive.DLP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NewFormValues values;
        values.directory = dir.path().string();
        ScriptedDriver driver;
        std::string shownDirectory;
        driver.onDialog("D_NEU", [&](DialogDriver& d) {
            shownDirectory = *d.dialog().text(kNewDirectory);
            // Six sizes with index 1 preselected; choosing index 4 stores "EL.-A4".
            EXPECT_EQ(*d.dialog().count(kNewSize), 6);
            EXPECT_EQ(*d.dialog().currentSelection(kNewSize), 1) << "DIN-A4";
            EXPECT_TRUE(d.setText(kNewName, c.typed));
            EXPECT_TRUE(d.setText(kNewTitle, "Pump"));
            EXPECT_TRUE(d.setText(kNewDescription, "Two pulleys"));
            EXPECT_TRUE(d.select(kNewSize, 4));
            keepCapture(d, "D_NEU.png");
            d.enter();
        });
        EXPECT_EQ(runNewFormDialog(nullptr, values), 1);
        EXPECT_EQ(shownDirectory, dir.path().string());
        EXPECT_EQ(values.fileName, c.fileName);
        EXPECT_EQ(values.title, "Pump");
        EXPECT_EQ(values.description, "Two pulleys");
        EXPECT_EQ(values.size, "EL.-A4");
    }
}

TEST_F(FormDialogsTest, NewFormRefusesAnEmptyNameAndAsksBeforeOverwriting) {
    dir.write("PUMP.DLP", "form");
    NewFormValues values;
    values.directory = dir.path().string();
    values.title = "kept";
    // Answering No to the overwrite question keeps the dialog open.
    messages.answer = common::MessageAnswer::No;
    ScriptedDriver driver;
    driver.onDialog("D_NEU", [&](DialogDriver& d) {
        // OK with an empty name is refused with a message and a beep, and the focus goes back to
        // the name.
        EXPECT_TRUE(d.click(kNewOk));
        EXPECT_EQ(d.dialog().focusedControl(), kNewName);
        EXPECT_TRUE(d.setText(kNewName, "pump"));
        EXPECT_TRUE(d.click(kNewOk)); // the existing file (found in any case): No keeps the dialog open
        EXPECT_TRUE(d.click(kNewCancel));
    });
    EXPECT_EQ(runNewFormDialog(nullptr, values), 0);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Input is not complete!", "File exists already. Overwrite?"}));
    EXPECT_EQ(driver.beeps(), 1);
    // Cancel leaves the values untouched, the title included.
    EXPECT_EQ(values.title, "kept");

    messages.clear();
    // The second run answers Yes, so the existing file is overwritten and the name is taken.
    messages.answer = common::MessageAnswer::Yes;
    ScriptedDriver again;
    again.onDialog("D_NEU", [&](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kNewName, "PUMP.DLP"));
        EXPECT_TRUE(d.click(kNewOk));
    });
    EXPECT_EQ(runNewFormDialog(nullptr, values), 1);
    EXPECT_EQ(values.fileName, "PUMP.DLP");
}

TEST_F(FormDialogsTest, InfoShowsTheForm) {
    // The number field is shown as text, so 4711 comes back as "4711".
    const FormInfo info{"/forms/PUMP.DLP", "Pump", "Two pulleys", "DIN-A4", "Be 1.2", 4711};
    ScriptedDriver driver;
    std::vector<std::string> shown;
    driver.onDialog("D_F_INFO", [&](DialogDriver& d) {
        for (int id : {kInfoPath, kInfoTitle, kInfoDescription, kInfoSize, kInfoVersion, kInfoIdNr})
            shown.push_back(*d.dialog().text(id));
        keepCapture(d, "D_F_INFO.png");
        d.enter();
    });
    showFormInfo(nullptr, info);
    EXPECT_EQ(shown, (std::vector<std::string>{"/forms/PUMP.DLP", "Pump", "Two pulleys", "DIN-A4", "Be 1.2", "4711"}));
    // No dialog is left waiting, so D_F_INFO was shown and its script used.
    EXPECT_EQ(driver.pendingDialogs(), 0);
}

TEST_F(FormDialogsTest, ChangeEditsTheFormValues) {
    FormInfo info{"/forms/PUMP.DLP", "Pump", "Two pulleys", "EL.-A4", "1.0", 7};
    ScriptedDriver driver;
    driver.onDialog("D_ANDERN", [&](DialogDriver& d) {
        // "EL.-A4" sits at index 4, as in the new-form list.
        EXPECT_EQ(*d.dialog().currentSelection(kChangeSize), 4);
        d.enter(); // Enter only moves to the title
        EXPECT_TRUE(d.dialog().isOpen());
        EXPECT_EQ(d.dialog().focusedControl(), kChangeTitle);
        EXPECT_TRUE(d.setText(kChangeTitle, "Fan"));
        // Cleared first, then typed key by key: the field refuses the x, so "12x3" is stored as
        // 123.
        EXPECT_TRUE(d.setText(kChangeIdNumber, ""));
        EXPECT_TRUE(d.type(kChangeIdNumber, "12x3"));
        // The version is cut on taking, so the 8 characters "2.0 beta" come back as the 7 of "2.0
        // bet".
        EXPECT_TRUE(d.setText(kChangeVersion, "2.0 beta"));
        // Index 0 is "DIN-A3".
        EXPECT_TRUE(d.select(kChangeSize, 0));
        keepCapture(d, "D_ANDERN.png");
        EXPECT_TRUE(d.click(kChangeOk));
    });
    EXPECT_EQ(runFormChangeDialog(nullptr, info, false), 1);
    EXPECT_EQ(info.titel, "Fan");
    EXPECT_EQ(info.idNr, 123) << "only digits can be typed";
    EXPECT_EQ(info.version, "2.0 bet");
    EXPECT_EQ(info.grosse, "DIN-A3");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(FormDialogsTest, ChangeRefusesIncompleteValues) {
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> spoil;
        int focus;
    };
    // Each case changes the title, then spoils one field; OK is refused with one message, the
    // focus goes to that field, and Cancel keeps the title.
    const std::vector<Case> cases = {
        {"ID number abc", [](DialogDriver& d) { EXPECT_TRUE(d.setText(kChangeIdNumber, "abc")); }, kChangeIdNumber},
        {"no ID number", [](DialogDriver& d) { EXPECT_TRUE(d.setText(kChangeIdNumber, "")); }, kChangeIdNumber},
        {"no size", [](DialogDriver& d) { EXPECT_TRUE(d.dialog().setCurrentSelection(kChangeSize, -1)); },
         kChangeSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        FormInfo info{"/forms/PUMP.DLP", "Pump", "", "DIN-A4", "1.0", 7};
        const FormInfo before = info;
        ScriptedDriver driver;
        int focus = -1;
        driver.onDialog("D_ANDERN", [&](DialogDriver& d) {
            EXPECT_TRUE(d.setText(kChangeTitle, "changed"));
            c.spoil(d);
            EXPECT_TRUE(d.click(kChangeOk));
            focus = d.dialog().focusedControl();
            EXPECT_TRUE(d.click(kChangeCancel));
        });
        EXPECT_EQ(runFormChangeDialog(nullptr, info, false), 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Input is not complete!"});
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(info.titel, before.titel);
    }
}

TEST_F(FormDialogsTest, HeaderModeOffersTheDinSizesOnly) {
    FormInfo info{"", "Head", "", "EL.-A4", "1.0", 7};
    ScriptedDriver driver;
    driver.onDialog("D_ANDERN", [&](DialogDriver& d) {
        // The header mode (third argument true) lists three DIN sizes, with index 2 "DIN-A5".
        EXPECT_EQ(*d.dialog().count(kChangeSize), 3);
        EXPECT_EQ(*d.dialog().itemText(kChangeSize, 2), "DIN-A5");
        EXPECT_EQ(*d.dialog().currentSelection(kChangeSize), -1) << "a size the list lacks selects nothing";
        EXPECT_TRUE(d.click(kChangeCancel));
    });
    EXPECT_EQ(runFormChangeDialog(nullptr, info, true), 0);
}

TEST_F(FormDialogsTest, LanguageChoiceFromTheTable) {
    // The table has a header line, a blank line and three entries; a count of 3 shows the first
    // two are skipped.
    const auto table = dir.write("sprachen.tab", "Sprache Nummer\nDeutsch 40\n\nFran\xC3\xA7"
                                                 "ais 36\nSvenska 112\n");
    ScriptedDriver driver;
    std::string second;
    driver.onDialog("SPRACH_EINGABE", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().count(kLanguage), 3);
        EXPECT_EQ(*d.dialog().currentSelection(kLanguage), 0);
        // An entry shows its name, then padding, then its number; for this name the test expects
        // 72 spaces.
        second = *d.dialog().itemText(kLanguage, 1);
        EXPECT_TRUE(d.select(kLanguage, 1));
        keepCapture(d, "SPRACH_EINGABE.png");
        EXPECT_TRUE(d.click(IDOK));
    });
    FormLanguage chosen;
    EXPECT_EQ(chooseFormLanguage(nullptr, table, chosen), 1);
    EXPECT_EQ(chosen, (FormLanguage{36, "Fran\xE7"
                                        "ais"}));
    EXPECT_EQ(second, "Fran\xE7"
                      "ais" +
                          std::string(72, ' ') + "36");

    ScriptedDriver cancel;
    // Escape returns 0.
    cancel.onDialog("SPRACH_EINGABE", [](DialogDriver& d) { d.escape(); });
    EXPECT_EQ(chooseFormLanguage(nullptr, table, chosen), 0);

    ScriptedDriver none;
    EXPECT_EQ(chooseFormLanguage(nullptr, dir / "none.tab", chosen), 0);
    // The message names sprachen.tab although the path passed ends in none.tab, and no dialog is
    // shown.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"File sprachen.tab is not available!"});
    EXPECT_TRUE(none.shownDialogs().empty());
}

} // namespace
} // namespace host
