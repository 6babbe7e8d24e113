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
    const Case cases[] = {{"TEST", "TEST.DLP"}, {"TEST.FRM", "TEST.FRM"}, {"pump drive", "pump drive.DLP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NewFormValues values;
        values.directory = dir.path().string();
        ScriptedDriver driver;
        std::string shownDirectory;
        driver.onDialog("D_NEU", [&](DialogDriver& d) {
            shownDirectory = *d.dialog().text(kNeuVerzeichnis);
            EXPECT_EQ(*d.dialog().count(kNeuGroesse), 6);
            EXPECT_EQ(*d.dialog().currentSelection(kNeuGroesse), 1) << "DIN-A4";
            EXPECT_TRUE(d.setText(kNeuName, c.typed));
            EXPECT_TRUE(d.setText(kNeuTitel, "Pump"));
            EXPECT_TRUE(d.setText(kNeuBeschreib, "Two pulleys"));
            EXPECT_TRUE(d.select(kNeuGroesse, 4));
            keepCapture(d, "D_NEU.png");
            d.enter();
        });
        EXPECT_EQ(runNewFormDialog(nullptr, values), 1);
        EXPECT_TRUE(driver.failures().empty());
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
    messages.answer = common::MessageAnswer::No;
    ScriptedDriver driver;
    driver.onDialog("D_NEU", [&](DialogDriver& d) {
        EXPECT_TRUE(d.click(kNeuOk));
        EXPECT_EQ(d.dialog().focusedControl(), kNeuName);
        EXPECT_TRUE(d.setText(kNeuName, "pump"));
        EXPECT_TRUE(d.click(kNeuOk)); // the existing file (found in any case): No keeps the dialog open
        EXPECT_TRUE(d.click(kNeuCancel));
    });
    EXPECT_EQ(runNewFormDialog(nullptr, values), 0);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Input is not complete!", "File exists already. Overwrite?"}));
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(values.title, "kept");

    messages.clear();
    messages.answer = common::MessageAnswer::Yes;
    ScriptedDriver again;
    again.onDialog("D_NEU", [&](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kNeuName, "PUMP.DLP"));
        EXPECT_TRUE(d.click(kNeuOk));
    });
    EXPECT_EQ(runNewFormDialog(nullptr, values), 1);
    EXPECT_EQ(values.fileName, "PUMP.DLP");
}

TEST_F(FormDialogsTest, InfoShowsTheForm) {
    const FormInfo info{"/forms/PUMP.DLP", "Pump", "Two pulleys", "DIN-A4", "Be 1.2", 4711};
    ScriptedDriver driver;
    std::vector<std::string> shown;
    driver.onDialog("D_F_INFO", [&](DialogDriver& d) {
        for (int id : {kInfoPfad, kInfoTitel, kInfoBeschreib, kInfoGroesse, kInfoVersion, kInfoIdNr})
            shown.push_back(*d.dialog().text(id));
        keepCapture(d, "D_F_INFO.png");
        d.enter();
    });
    showFormInfo(nullptr, info);
    EXPECT_EQ(shown, (std::vector<std::string>{"/forms/PUMP.DLP", "Pump", "Two pulleys", "DIN-A4", "Be 1.2", "4711"}));
    EXPECT_EQ(driver.pendingDialogs(), 0);
}

TEST_F(FormDialogsTest, ChangeEditsTheFormValues) {
    FormInfo info{"/forms/PUMP.DLP", "Pump", "Two pulleys", "EL.-A4", "1.0", 7};
    ScriptedDriver driver;
    driver.onDialog("D_ANDERN", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().currentSelection(kAenderGroesse), 4);
        d.enter(); // Enter only moves to the title
        EXPECT_TRUE(d.dialog().isOpen());
        EXPECT_EQ(d.dialog().focusedControl(), kAenderTitel);
        EXPECT_TRUE(d.setText(kAenderTitel, "Fan"));
        EXPECT_TRUE(d.setText(kAenderIdNr, ""));
        EXPECT_TRUE(d.type(kAenderIdNr, "12x3"));
        EXPECT_TRUE(d.setText(kAenderVersion, "2.0 beta"));
        EXPECT_TRUE(d.select(kAenderGroesse, 0));
        keepCapture(d, "D_ANDERN.png");
        EXPECT_TRUE(d.click(kAenderOk));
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
    const std::vector<Case> cases = {
        {"ID number abc", [](DialogDriver& d) { EXPECT_TRUE(d.setText(kAenderIdNr, "abc")); }, kAenderIdNr},
        {"no ID number", [](DialogDriver& d) { EXPECT_TRUE(d.setText(kAenderIdNr, "")); }, kAenderIdNr},
        {"no size", [](DialogDriver& d) { EXPECT_TRUE(d.dialog().setCurrentSelection(kAenderGroesse, -1)); },
         kAenderGroesse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        FormInfo info{"/forms/PUMP.DLP", "Pump", "", "DIN-A4", "1.0", 7};
        const FormInfo before = info;
        ScriptedDriver driver;
        int focus = -1;
        driver.onDialog("D_ANDERN", [&](DialogDriver& d) {
            EXPECT_TRUE(d.setText(kAenderTitel, "changed"));
            c.spoil(d);
            EXPECT_TRUE(d.click(kAenderOk));
            focus = d.dialog().focusedControl();
            EXPECT_TRUE(d.click(kAenderCancel));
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
        EXPECT_EQ(*d.dialog().count(kAenderGroesse), 3);
        EXPECT_EQ(*d.dialog().itemText(kAenderGroesse, 2), "DIN-A5");
        EXPECT_EQ(*d.dialog().currentSelection(kAenderGroesse), -1) << "a size the list lacks selects nothing";
        EXPECT_TRUE(d.click(kAenderCancel));
    });
    EXPECT_EQ(runFormChangeDialog(nullptr, info, true), 0);
}

TEST_F(FormDialogsTest, LanguageChoiceFromTheTable) {
    const auto table = dir.write("sprachen.tab", "Sprache Nummer\nDeutsch 40\n\nFran\xC3\xA7"
                                                 "ais 36\nSvenska 112\n");
    ScriptedDriver driver;
    std::string second;
    driver.onDialog("SPRACH_EINGABE", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().count(kSprache), 3);
        EXPECT_EQ(*d.dialog().currentSelection(kSprache), 0);
        second = *d.dialog().itemText(kSprache, 1);
        EXPECT_TRUE(d.select(kSprache, 1));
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
    cancel.onDialog("SPRACH_EINGABE", [](DialogDriver& d) { d.escape(); });
    EXPECT_EQ(chooseFormLanguage(nullptr, table, chosen), 0);

    ScriptedDriver none;
    EXPECT_EQ(chooseFormLanguage(nullptr, dir / "none.tab", chosen), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"File sprachen.tab is not available!"});
    EXPECT_TRUE(none.shownDialogs().empty());
}

} // namespace
} // namespace host
