// The assistant's pages run in-process by the scripted driver on a table in memory: units, machines, bad input.
#include "dialogs/plain/vwizard/vwizard.h"

#include "common/testing/recording_messages.h"
#include "platform/base/numbers.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

namespace {

using namespace vwizard;
namespace ac = dialogs::plain::assistant_control;
using platform::ui::DialogDriver;

// The fixture builds an in-memory exchange table with the slots the pages read and write. Each
// test gets a fresh temporary directory holding a copy of FORMULAR.
class WizardPages : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The static lambda loads the dialog templates once per process, and every test then
        // asserts that this one load succeeded.
        static const bool loaded = [] {
            auto status = platform::ui::loadProgramTemplates(wizardDialogs(), SUITE_BUILD_DIR);
            return status.ok();
        }();
        ASSERT_TRUE(loaded);
        std::filesystem::copy(std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR", dir / "FORMULAR",
                              std::filesystem::copy_options::recursive);
        // The working directory is saved so TearDown can restore it. After the switch, the pages
        // read the copied FORMULAR, which tests may alter, for example by removing a list file.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        // M1 is added twice, first and last, giving the two torque slots. amin starts at 123 so a
        // page showing the form's value can be recognised; every other slot starts at 0 with
        // status 0.
        for (const char* name :
             {"P",    "M1",    "antri", "arbei", "n1",   "n1a",   "n2",    "i",     "iemin", "iemax", "n2min", "n2max",
              "imin", "iplus", "a",     "amin",  "amax", "w1val", "w1tab", "w2val", "w2tab", "einhe", "M1"})
            add(name, name == std::string("amin") ? 123.0 : 0.0, 0);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    void add(const char* name, double value, char status) {
        DLL6Variable slot{};
        // Copying at most size - 1 bytes into the zero-initialised slot keeps the name terminated
        // even when it is long.
        std::strncpy(slot.Kurz, name, sizeof slot.Kurz - 1);
        slot.Wert = value;
        slot.Status = status;
        table.push_back(slot);
    }
    // With last set, the final slot of that name is returned; for M1 this is the second torque
    // slot.
    const DLL6Variable& slot(const char* name, bool last = false) {
        return table[static_cast<size_t>(
            *vars().find(name, last ? common::SlotChoice::Last : common::SlotChoice::First))];
    }
    std::string text(const char* name) { return vars().text(vars().find(name, common::SlotChoice::First)); }
    // Each call rebuilds the writer and the view over the table as it stands at that moment.
    ExchangeSlots& vars() {
        writer.emplace(table);
        view.emplace(table, *writer);
        return *view;
    }

    // Runs one page with `actions`; returns the page's dialog result.
    int runPage(const std::string& name, platform::ui::DialogProcedure& page,
                const std::function<void(DialogDriver&)>& actions) {
        // The driver plays `actions` once the dialog of that name is open. A failed run gives -1,
        // so it cannot pass for 0 or 1.
        platform::ui::ScriptedDriver driver;
        driver.onDialog(name, actions);
        platform::ui::Dialog dialog(name, &page);
        auto result = dialog.runModal();
        return result ? *result : -1;
    }
    int page1(int language, const std::function<void(DialogDriver&)>& actions) {
        // Slots are looked up afresh, so each run of page 1 sees the current table.
        wizard = findWizardSlots(vars());
        AntriebDlgProc page(state, vars(), wizard, language);
        // Language 30 runs the EN_ template; every other language here uses the default one.
        return runPage(language == 30 ? "IDD_EN_KEILASSI_00" : "IDD_KEILASSI_00", page, actions);
    }

    platform::testing::TempDir dir;
    std::filesystem::path previous;
    std::vector<DLL6Variable> table;
    std::optional<common::InPlaceWriter> writer;
    std::optional<ExchangeSlots> view;
    WizardSlots wizard;
    AssistantState state;
};

TEST(WizardTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(wizardDialogs()); }

TEST_F(WizardPages, PowerAndTorqueReachTheEngineInHpAndLbfFt) {
    struct Case {
        int radio;
        int edit;
        const char* entry;
        double P;
        double M1;
    };
    // Each case checks one radio, types into that radio's edit and expects P in hp and both M1
    // slots in lbf ft. "12abc" shows that only the leading number counts. Torque cases leave P at
    // 0, and power cases leave M1 at 0.
    for (const Case& c :
         {Case{ac::kRadioKw + 2, ac::kEditHp, "10", 10.0, 0.0}, Case{ac::kRadioKw, ac::kEditKw, "10", 10 / 0.7457, 0.0},
          Case{ac::kRadioKw + 1, ac::kEditPs, "10", 10 * 0.736 / 0.7457, 0.0},
          Case{ac::kRadioKw + 3, ac::kEditNm, "100", 0.0, 100 / 1.35575},
          Case{ac::kRadioLbfFt, ac::kEditLbfFt, "50", 0.0, 50.0},
          Case{ac::kRadioKw + 2, ac::kEditHp, "12abc", 12.0, 0.0}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(page1(40,
                        [&](DialogDriver& d) {
                            ASSERT_TRUE(d.check(c.radio, true));
                            ASSERT_TRUE(d.setText(c.edit, c.entry));
                            ASSERT_TRUE(d.click(ac::kNext));
                        }),
                  1);
        EXPECT_NEAR(slot("P").Wert, c.P, 1e-12);
        EXPECT_NEAR(slot("M1").Wert, c.M1, 1e-12);
        EXPECT_NEAR(slot("M1", true).Wert, c.M1, 1e-12);
        EXPECT_EQ(slot("P").Status, 2);

        // Page 2 completes the other one at n1 = 1450.
        DrehzahlDlgProc speeds(state, vars(), wizard);
        EXPECT_EQ(runPage("IDD_KEILASSI_01", speeds,
                          [](DialogDriver& d) {
                              ASSERT_TRUE(d.setText(ac::kEditN1, "1450"));
                              ASSERT_TRUE(d.setText(ac::kEditN2, "725"));
                              ASSERT_TRUE(d.click(ac::kNext));
                          }),
                  1);
        const double k = 1450 * kAngular;
        const double kw = slot("P").Wert * 0.7457;
        EXPECT_NEAR(slot("M1").Wert, kw / k / 1.35575, 1e-9);
        EXPECT_NEAR(slot("M1", true).Wert, slot("M1").Wert, 1e-12);
        EXPECT_GT(slot("P").Wert, 0);
    }
}

// Empty, zero, negative, non-numeric, overflowing and below-threshold entries all keep page 1
// open. Button 2 then cancels, giving dialog result 0, page result 4003, and leaving P and antri
// at status 0.
TEST_F(WizardPages, BadPowerEntriesKeepThePageOpenAndWriteNothing) {
    for (const char* entry : {"", "0", "-5", "abc", "1e999", "0.000001"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(page1(40,
                        [&](DialogDriver& d) {
                            ASSERT_TRUE(d.setText(ac::kEditHp, entry));
                            ASSERT_TRUE(d.click(ac::kNext));
                            EXPECT_TRUE(d.dialog().isOpen());
                            ASSERT_TRUE(d.click(2));
                        }),
                  0);
        EXPECT_EQ(state.WizardPageResult, 4003);
        EXPECT_EQ(slot("P").Status, 0);
        EXPECT_EQ(slot("antri").Status, 0);
    }
}

TEST_F(WizardPages, MachinesGiveTheirCodesAndTypedTextGivesNoCode) {
    EXPECT_EQ(page1(40,
                    [](DialogDriver& d) {
                        // Selection indices count the placeholder as item 0.
                        ASSERT_TRUE(d.select(ac::kDrivingMachine, 4)); // the fourth machine of the list
                        ASSERT_TRUE(d.select(ac::kDrivenMachine, 10)); // the tenth
                        ASSERT_TRUE(d.setText(ac::kEditHp, "10"));
                        ASSERT_TRUE(d.click(ac::kNext));
                    }),
              1);
    // The expected codes and names come from the copied list file for this language.
    EXPECT_EQ(slot("antri").Status, 2);
    EXPECT_EQ(slot("antri").Wert, 2.0);
    EXPECT_EQ(text("antri"), "Drehstrommotor_Stern-Dreieck");
    EXPECT_EQ(slot("arbei").Wert, 4.0);
    EXPECT_EQ(text("arbei"), "Brecher");

    // A name typed into the driving box, with no entry chosen, gives status 0 and value -1 while
    // keeping the text. The driven box stays on its placeholder.
    EXPECT_EQ(page1(40,
                    [](DialogDriver& d) {
                        ASSERT_TRUE(d.setText(ac::kDrivingMachine, "Eigene Maschine"));
                        ASSERT_TRUE(d.setText(ac::kEditHp, "10"));
                        ASSERT_TRUE(d.click(ac::kNext));
                    }),
              1);
    EXPECT_EQ(slot("antri").Status, 0);
    EXPECT_EQ(slot("antri").Wert, -1.0);
    EXPECT_EQ(text("antri"), "Eigene Maschine");
    EXPECT_EQ(slot("arbei").Status, 0); // the placeholder
    EXPECT_EQ(text("arbei"), "********");
}

TEST_F(WizardPages, EnglishPageOffersOnlyHpAndLbfFtAndAMissingListLeavesItsBoxEmpty) {
    // Removing this file leaves the driven box of language 30 with no items. The driving box still
    // holds its placeholder and five machines, six items in all, and Next stores the placeholder
    // text and -1 with status 0.
    std::filesystem::remove(dir / "FORMULAR" / "en_abtri.dta");
    EXPECT_EQ(
        page1(
            30,
            [](DialogDriver& d) {
                for (int id : {ac::kEditKw, ac::kEditPs, ac::kEditNm, ac::kRadioKw, ac::kRadioKw + 1, ac::kRadioKw + 3})
                    EXPECT_FALSE(*d.dialog().isShown(id)) << id;
                for (int id : {ac::kEditHp, ac::kEditLbfFt, ac::kRadioKw + 2, ac::kRadioLbfFt})
                    EXPECT_TRUE(*d.dialog().isShown(id)) << id;
                EXPECT_EQ(*d.dialog().count(ac::kDrivingMachine), 6);
                EXPECT_EQ(*d.dialog().count(ac::kDrivenMachine), 0);
                ASSERT_TRUE(d.setText(ac::kEditHp, "10"));
                ASSERT_TRUE(d.click(ac::kNext));
            }),
        1);
    EXPECT_EQ(text("antri"), "********");
    EXPECT_EQ(slot("arbei").Wert, -1.0);
    EXPECT_EQ(slot("arbei").Status, 0);
}

// Each pair has one bad or missing speed. Next must leave the page open and Back then ends it with
// 0 and 4001, leaving i at status 0. Exactly one message box with the given text is expected per
// case.
TEST_F(WizardPages, SpeedsRefuseBadEntriesAndBackLeavesThePage) {
    wizard = findWizardSlots(vars());
    state.PowerUnit = kHp;
    state.power = 10;
    common::testing::RecordingMessages messages;
    for (const auto& [n1, n2] : std::vector<std::pair<const char*, const char*>>{
             {"", "725"}, {"1450", "-1"}, {"x", "725"}, {"1450", "0"}, {"1e999", "725"}, {"1e308", "725"}}) {
        SCOPED_TRACE(std::string(n1) + " " + n2);
        // Speeds are reset so a value left from an earlier case cannot let a bad entry pass.
        state.n1 = state.n2 = 0;
        messages.shown.clear();
        DrehzahlDlgProc page(state, vars(), wizard);
        EXPECT_EQ(runPage("IDD_KEILASSI_01", page,
                          [&](DialogDriver& d) {
                              ASSERT_TRUE(d.setText(ac::kEditN1, n1));
                              ASSERT_TRUE(d.setText(ac::kEditN2, n2));
                              ASSERT_TRUE(d.click(ac::kNext));
                              EXPECT_TRUE(d.dialog().isOpen());
                              ASSERT_TRUE(d.click(ac::kBack));
                          }),
                  0);
        EXPECT_EQ(state.WizardPageResult, 4001);
        EXPECT_EQ(slot("i").Status, 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Please enter both speeds n1 and n2, each above 0 and at "
                                                             "most 1000000 1/min."});
    }
}

TEST_F(WizardPages, CentreDistanceAndShafts) {
    wizard = findWizardSlots(vars());
    state = AssistantState();
    // loadStartState fills the state from the table, where amin holds 123.
    dialogs::plain::loadStartState(state, vars(), wizard);
    AchsabstandDlgProc page(state, vars(), wizard);
    // The smallest centre distance shows the form's 123 and keeps it; a negative largest one blocks until
    // corrected.
    EXPECT_EQ(runPage("IDD_KEILASSI_02", page,
                      [](DialogDriver& d) {
                          EXPECT_EQ(*d.dialog().text(ac::kEditAmin), "123");
                          ASSERT_TRUE(d.setText(ac::kEditAmax, "-600"));
                          ASSERT_TRUE(d.click(1));
                          EXPECT_TRUE(d.dialog().isOpen());
                          ASSERT_TRUE(d.setText(ac::kEditAmax, "600"));
                          // Only D1 gets a diameter, so shaft 1 is stored with flag 3 and shaft 2
                          // is cleared.
                          ASSERT_TRUE(d.setText(ac::kEditD1, "42"));
                          ASSERT_TRUE(d.click(1));
                      }),
              1);
    EXPECT_DOUBLE_EQ(slot("amin").Wert, 123);
    // (123 + 600) * 0.5 = 361.5.
    EXPECT_DOUBLE_EQ(slot("a").Wert, (123 + 600) * 0.5);
    EXPECT_EQ(slot("w1val").Status, 2);
    EXPECT_DOUBLE_EQ(slot("w1val").Wert, 42);
    EXPECT_DOUBLE_EQ(slot("w1tab").Wert, 3.0);
    EXPECT_EQ(slot("w2val").Status, 0);
    EXPECT_DOUBLE_EQ(slot("w2tab").Wert, 0.0);
    EXPECT_EQ(slot("w2tab").Status, 2);
}

// A shortest centre distance above the longest, typed or the form's, keeps the page open with a box that names
// both in the page's language, and nothing is written until the range is put right.
TEST_F(WizardPages, AReversedCentreDistanceRangeIsRefusedNamingBothEnds) {
    const struct {
        int language;
        const char* page;
        const char* amin; // nullptr: the form's 123 as the page shows it
        const char* amax;
        const char* message;
    } cases[] = {
        {30, "IDD_EN_KEILASSI_02", "600", "400",
         "The shortest centre distance 600 is above the longest 400. Please correct the range."},
        {30, "IDD_EN_KEILASSI_02", nullptr, "100.5",
         "The shortest centre distance 123 is above the longest 100.5. Please correct the range."},
        {40, "IDD_KEILASSI_02", "600", "400",
         "Der k\xfcrzeste Achsabstand 600 ist gr\xf6\xdf"
         "er als der l\xe4ngste 400. Bitte korrigieren Sie den Bereich."},
    };
    common::testing::RecordingMessages messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.shown.clear();
        // Each case restores the table's start values, so writes from an earlier case cannot hide
        // a missing refusal.
        for (DLL6Variable& slot : table) {
            slot.Wert = slot.Kurz == std::string("amin") ? 123.0 : 0.0;
            slot.Status = 0;
        }
        wizard = findWizardSlots(vars());
        state = AssistantState();
        dialogs::plain::loadStartState(state, vars(), wizard);
        AchsabstandDlgProc page(state, vars(), wizard, c.language);
        EXPECT_EQ(runPage(c.page, page,
                          [&](DialogDriver& d) {
                              if (c.amin) {
                                  ASSERT_TRUE(d.setText(ac::kEditAmin, c.amin));
                              }
                              ASSERT_TRUE(d.setText(ac::kEditAmax, c.amax));
                              ASSERT_TRUE(d.click(1));
                              EXPECT_TRUE(d.dialog().isOpen());
                              // While the range is reversed, a, amin, amax and w1tab must all
                              // still be at status 0.
                              for (const char* name : {"a", "amin", "amax", "w1tab"})
                                  EXPECT_EQ(slot(name).Status, 0) << name;
                              ASSERT_TRUE(d.setText(ac::kEditAmax, "800"));
                              ASSERT_TRUE(d.click(1));
                          }),
                  1);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        const double amin = slot("amin").Wert;
        // amin is the typed 600 or the form's 123, so a is (600 + 800) / 2 = 700 or (123 + 800) /
        // 2 = 461.5.
        EXPECT_DOUBLE_EQ(amin, c.amin ? 600 : 123);
        EXPECT_DOUBLE_EQ(slot("amax").Wert, 800);
        EXPECT_DOUBLE_EQ(slot("a").Wert, (amin + 800) * 0.5);
    }
}

// Shaft diameters are typed in the form's unit system, as the labels say, and reach the engine in inch, the
// unit it reads them in: 42 mm are 1.654 inch.
TEST_F(WizardPages, ShaftsAreTypedInTheUnitSystemAndReachTheEngineInInch) {
    const struct {
        const char* einhe;
        const char* shaftLabel;
        double w1valInch;
    } cases[] = {{"mm", "mm", 42 / 25.4}, {"inch", "inch", 42}, {"", "inch", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("einhe \"") + c.einhe + "\"");
        wizard = findWizardSlots(vars());
        // einhe is set before the state is loaded and the page is built. In the empty case the
        // shaft labels are expected to read inch.
        vars().StoreVarText(wizard.einhe, c.einhe);
        state = AssistantState();
        dialogs::plain::loadStartState(state, vars(), wizard);
        AchsabstandDlgProc page(state, vars(), wizard);
        EXPECT_EQ(runPage("IDD_EN_KEILASSI_02", page,
                          [&](DialogDriver& d) {
                              EXPECT_EQ(*d.dialog().text(ac::kUnit1), c.einhe);
                              EXPECT_EQ(*d.dialog().text(ac::kUnit1 + 1), c.shaftLabel);
                              EXPECT_EQ(*d.dialog().text(ac::kUnit1 + 2), c.shaftLabel);
                              ASSERT_TRUE(d.setText(ac::kEditAmax, "600"));
                              ASSERT_TRUE(d.setText(ac::kEditD1, "42"));
                              ASSERT_TRUE(d.setText(ac::kEditD2, "42"));
                              ASSERT_TRUE(d.click(1));
                          }),
                  1);
        // For a 42 entry in each diameter edit, both shafts are expected as 42 / 25.4 ≈ 1.654
        // under mm and as 42 otherwise.
        EXPECT_DOUBLE_EQ(slot("w1val").Wert, c.w1valInch);
        EXPECT_DOUBLE_EQ(slot("w2val").Wert, c.w1valInch);
        EXPECT_DOUBLE_EQ(slot("w1tab").Wert, 3.0);
    }
}

// The form's range is read in the form's unit system; when the section page has switched it, the page offers the
// range in the new one (5V's 95 to 105 inch are 2413 to 2667 mm), and a German decimal comma is a decimal mark.
TEST_F(WizardPages, TheFormsRangeFollowsTheUnitSystemTheSectionsChose) {
    const struct {
        const char* before;
        const char* after;
        double amin, amax;
        const char* shownMin;
        const char* shownMax;
    } cases[] = {{"inch", "mm", 95, 105, "2413", "2667"},
                 {"mm", "inch", 2413, 2667, "95", "105"},
                 {"mm", "mm", 500, 600, "500", "600"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        // Only amin and amax are set, with status 2, in the case's starting unit system.
        for (DLL6Variable& slot : table) {
            if (slot.Kurz == std::string("amin") || slot.Kurz == std::string("amax")) {
                slot.Wert = slot.Kurz == std::string("amin") ? c.amin : c.amax;
                slot.Status = 2;
            }
        }
        wizard = findWizardSlots(vars());
        // The state is loaded under the starting system; einhe is then switched before the page
        // opens, as the section page would switch it.
        vars().StoreVarText(wizard.einhe, c.before);
        state = AssistantState();
        dialogs::plain::loadStartState(state, vars(), wizard);
        vars().StoreVarText(wizard.einhe, c.after);
        AchsabstandDlgProc page(state, vars(), wizard);
        EXPECT_EQ(runPage("IDD_KEILASSI_02", page,
                          [&](DialogDriver& d) {
                              EXPECT_EQ(*d.dialog().text(ac::kEditAmin), c.shownMin);
                              EXPECT_EQ(*d.dialog().text(ac::kEditAmax), c.shownMax);
                              ASSERT_TRUE(d.click(1));
                          }),
                  1);
        // The stored bounds must equal the shown texts parsed back, so what the page shows is what
        // reaches the table.
        EXPECT_NEAR(slot("amin").Wert, platform::parseNumber(c.shownMin).value(), 1e-9);
        EXPECT_NEAR(slot("amax").Wert, platform::parseNumber(c.shownMax).value(), 1e-9);
    }

    // The last run reuses the table left by the mm-to-mm case; typing "500,5" must store 500.5.
    state = AssistantState();
    dialogs::plain::loadStartState(state, vars(), wizard);
    AchsabstandDlgProc page(state, vars(), wizard);
    EXPECT_EQ(runPage("IDD_KEILASSI_02", page,
                      [](DialogDriver& d) {
                          ASSERT_TRUE(d.setText(ac::kEditAmin, "500,5"));
                          ASSERT_TRUE(d.click(1));
                      }),
              1);
    EXPECT_DOUBLE_EQ(slot("amin").Wert, 500.5);
}

} // namespace
