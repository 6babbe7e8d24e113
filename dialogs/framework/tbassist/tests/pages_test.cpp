// The assistant's pages in-process, driven by script: what their windows add to the page logic.
#include "dialogs/framework/tbassist/pages.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/TB_CENTRE.h"
#include "dialog_ids/TB_FACTOR.h"
#include "dialog_ids/TB_FREE_FACTOR.h"
#include "dialog_ids/TB_PROFILE.h"
#include "dialog_ids/TB_SHAFTS.h"
#include "platform/odbc/data_source.h"
#include "platform/testing/own_process.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

namespace tbassist {
namespace {

using platform::ui::DialogDriver;
namespace centre = dialog_ids::tb_centre;
namespace factor = dialog_ids::tb_factor;
namespace free_factor = dialog_ids::tb_free_factor;
namespace power = dialog_ids::tb_power;
namespace profiles = dialog_ids::tb_profile;
namespace shaft_ids = dialog_ids::tb_shafts;

TEST(TbassistTemplates, EveryLanguageOpens) { platform::ui::testing::expectTemplatesServeProgram(tbassistDialogs()); }

class PageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::ui::testing::testApplication();
        static const bool loaded = platform::ui::loadProgramTemplates(tbassistDialogs(), SUITE_BUILD_DIR).ok();
        ASSERT_TRUE(loaded);
    }

    // Shows a page with the actions of a user in the form's language (the language of the page when none is
    // given); true when it closed by Cancel.
    bool show(int page, const std::function<void(DialogDriver&)>& actions, int sprachIndex = 0,
              std::optional<int> languageCode = std::nullopt) {
        static constexpr int kCodes[] = {40, 30, 36, 112, 109};
        platform::ui::ScriptedDriver driver;
        driver.onDialog(pageTemplate(page, sprachIndex), actions);
        const bool cancelled =
            showPage(page, drive, sprachIndex, nextPage, languageCode.value_or(kCodes[sprachIndex]));
        return cancelled;
    }

    static std::string text(DialogDriver& d, int id) {
        auto t = d.dialog().text(id);
        return t ? *t : std::string("<none>");
    }
    static bool enabled(DialogDriver& d, int id) {
        auto e = d.dialog().isEnabled(id);
        return e && *e;
    }

    DriveData drive;
    int nextPage = 0;
    common::testing::RecordingMessages messages;
};

// The user types into the speed fields: a lone "-" or an emptied field pops nothing while typing; Next then
// names the field that holds no number and the page stays.
TEST_F(PageTest, SpeedsPageRefusesAHalfTypedNumberOnlyWhenLeft) {
    drive.riemtFlags[2] = 1; // AT-20: no pulley table, no catalogue query
    drive.n1 = 1450;
    drive.n2 = 725;
    const bool cancelled = show(4, [&](DialogDriver& d) {
        ASSERT_TRUE(d.setText(speeds_control::kN1, "-").ok());
        ASSERT_TRUE(d.setText(speeds_control::kN2, "").ok());
        EXPECT_TRUE(messages.texts().empty());
        ASSERT_TRUE(d.click(kNext).ok());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Please enter a number."});
        EXPECT_EQ(d.dialog().focusedControl(), speeds_control::kN1);
        ASSERT_TRUE(d.click(platform::ui::IDCANCEL).ok());
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(nextPage, 0);
    EXPECT_EQ(drive.n1, 1450); // nothing stored
}

// The power page reads a decimal comma as the end of the number, takes a typed machine name that is not in
// the list as none, and starts each visit with the power chosen: a torque entered before does not count again.
TEST_F(PageTest, PowerPageReadsPowerAndMachines) {
    platform::testing::TempDir dir;
    dir.write("FORMULAR/antrieb.dta", "h\nh\nh\nDrehstrommotor 1\nDieselmotor 2.7\n");
    dir.write("FORMULAR/abtrieb.dta", "h\nh\nh\nPumpe 3\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    show(2, [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().count(power::kDrivingMachines), 3);
        EXPECT_EQ(*d.dialog().itemText(power::kDrivingMachines, 0), "********");
        ASSERT_TRUE(d.select(power::kDrivingMachines, 2).ok());
        ASSERT_TRUE(d.setText(power::kDrivenMachines, "Kran").ok());
        ASSERT_TRUE(d.setText(power::kPower, "7,5").ok());
        ASSERT_TRUE(d.click(kNext).ok());
    });
    EXPECT_EQ(nextPage, 3);
    EXPECT_EQ(drive.P, 7.5); // the German decimal comma is the decimal mark
    EXPECT_EQ(drive.PowerGiven, 1);
    EXPECT_EQ(drive.antriName, "Dieselmotor");
    EXPECT_EQ(drive.antriClass, 2);
    EXPECT_EQ(drive.arbeiName, "********");
    EXPECT_EQ(drive.arbeiClass, 0);

    drive.P = 0;
    drive.M = 30;
    const bool cancelled = show(2, [&](DialogDriver& d) {
        EXPECT_TRUE(*d.dialog().isChecked(power::kPowerRadio));
        EXPECT_FALSE(*d.dialog().isEnabled(power::kTorque));
        EXPECT_EQ(*d.dialog().text(power::kPower), "0.00");
        ASSERT_TRUE(d.click(kNext).ok());
        EXPECT_EQ(messages.texts().size(), 1u);
        ASSERT_TRUE(d.click(power::kTorqueRadio).ok());
        EXPECT_TRUE(*d.dialog().isEnabled(power::kTorque));
        ASSERT_TRUE(d.click(kNext).ok());
    });
    std::filesystem::current_path(previous);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(drive.M, 30);
    EXPECT_EQ(drive.P, 0);
    EXPECT_EQ(drive.PowerGiven, 0);
}

// A form language without machine lists of its own: the page is German, its lists English.
TEST_F(PageTest, PowerPageOfALanguageWithoutListsOffersTheEnglishOnes) {
    platform::testing::TempDir dir;
    dir.write("FORMULAR/antrieb.dta", "h\nh\nh\nDrehstrommotor 1\n");
    dir.write("FORMULAR/abtrieb.dta", "h\nh\nh\nPumpe 3\n");
    dir.write("FORMULAR/en_antri.dta", "h\nh\nh\nAC_motor 1\n");
    dir.write("FORMULAR/en_abtri.dta", "h\nh\nh\nPump 3\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    for (const auto& [code, driving, driven] :
         {std::tuple{7, "AC_motor", "Pump"}, std::tuple{0, "Drehstrommotor", "Pumpe"}}) {
        SCOPED_TRACE(code);
        show(
            2,
            [&](DialogDriver& d) {
                EXPECT_EQ(*d.dialog().itemText(power::kDrivingMachines, 1), driving);
                EXPECT_EQ(*d.dialog().itemText(power::kDrivenMachines, 1), driven);
                ASSERT_TRUE(d.click(2).ok());
            },
            0, code);
    }
    std::filesystem::current_path(previous);
}

// A catalogue that cannot be opened: its messages, no pulley lists, the exact choice stays closed, and the
// page goes on with the rest.
TEST_F(PageTest, SpeedsPageWithoutCatalogueOffersNoPulleys) {
    // The driver manager keeps the driver it found for the catalogue's name: a process of its own.
    if (platform::testing::ranInOwnProcess())
        return;
    platform::testing::TempDir dir;
    dir.write("odbc.ini", std::string("[") + kCatalogueDataSource + "]\nDriver=/nonexistent/driver.so\n");
    platform::testing::ScopedEnvironmentVariable ini("ODBCINI", (dir.path() / "odbc.ini").string());
    drive.riemtFlags[27] = 1; // HTD 8M has a pulley table
    drive.i = 2;
    drive.n1 = 1450;
    drive.n2 = 725;
    show(4, [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().count(speeds_control::kD1), 0);
        EXPECT_FALSE(enabled(d, speeds_control::kPulley1 + 1));
        EXPECT_FALSE(enabled(d, speeds_control::kPulley2 + 1));
        ASSERT_TRUE(d.click(1).ok());
    });
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[1], "Open_Abfangen");
    EXPECT_EQ(nextPage, 1);
}

// Both pulleys exact with 22 and 44 teeth picked from the 8M table: the ratio follows the teeth, the diameters
// the pitch; Next stores them.
TEST_F(PageTest, SpeedsPageExactTeethGiveTheRatioAndTheDiameters) {
    platform::testing::SqliteDataSource source(kCatalogueDataSource);
    ASSERT_TRUE(platform::odbc::registerSqliteDataSource(source.name(),
                                                         std::filesystem::path(SUITE_BUILD_DIR) / "zahnriem32.mdb"));
    drive.riemtFlags[13] = 1; // 8M
    drive.riemtFlags[27] = 1; // HTD 8M
    drive.n1 = 1450;
    drive.n2 = 725;
    drive.iplusIn = drive.iminIn = 3;
    show(4, [&](DialogDriver& d) {
        EXPECT_TRUE(enabled(d, speeds_control::kPulley1 + 1));
        EXPECT_GT(*d.dialog().count(speeds_control::kZ1), 0);
        ASSERT_TRUE(d.click(speeds_control::kPulley1 + 1).ok());
        ASSERT_TRUE(d.click(speeds_control::kPulley2 + 1).ok());
        ASSERT_TRUE(d.selectText(speeds_control::kZ1, "22").ok());
        ASSERT_TRUE(d.selectText(speeds_control::kZ2, "44").ok());
        EXPECT_EQ(text(d, speeds_control::kI), "2");
        EXPECT_EQ(text(d, speeds_control::kN2), "725");
        EXPECT_EQ(text(d, speeds_control::kD1), "56.02");
        EXPECT_EQ(text(d, speeds_control::kD2), "112.05");
        EXPECT_FALSE(enabled(d, speeds_control::kN1));
        ASSERT_TRUE(d.click(kNext).ok());
    });
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(nextPage, 5);
    EXPECT_EQ(drive.i, 2);
    EXPECT_EQ(drive.z1, 22);
    EXPECT_EQ(drive.z2, 44);
    EXPECT_EQ(drive.d1, 56.02);
    EXPECT_EQ(drive.d2, 112.05);
    EXPECT_EQ(drive.mode1, 3);
    EXPECT_EQ(drive.mode2, 3);
    EXPECT_EQ(drive.iplusOut, 3);
}

TEST_F(PageTest, ProfilePageBackInFrenchOnlyAndTheHlBoxesByBearb) {
    const struct {
        int sprachIndex;
        bool showHL;
        bool back;
    } cases[] = {{0, false, true}, {1, true, true},  {2, false, false},
                 {2, true, false}, {3, false, true}, {4, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprachIndex);
        drive.showHL = c.showHL;
        show(
            3,
            [&](DialogDriver& d) {
                EXPECT_EQ(enabled(d, kBack), c.back);
                EXPECT_FALSE(enabled(d, 1));
                EXPECT_EQ(*d.dialog().isShown(profiles::kFirstProfileBox + 34), c.showHL);
                EXPECT_EQ(*d.dialog().isShown(profiles::kFirstProfileBox + 35), c.showHL);
                ASSERT_TRUE(d.click(platform::ui::IDCANCEL).ok());
            },
            c.sprachIndex);
    }
}

// Tick-all and clear-all work per family; Next without a tick says so, empties the selection texts and stays.
TEST_F(PageTest, ProfilePageFamiliesAndNoTick) {
    drive.riemtFlags[12] = 1;
    show(3, [&](DialogDriver& d) {
        EXPECT_TRUE(*d.dialog().isChecked(profiles::kFirstProfileBox + 12));
        ASSERT_TRUE(d.click(profiles::kHtdAll).ok());       // all HTD
        ASSERT_TRUE(d.click(profiles::kVeltaAll + 1).ok()); // no VELTA
        for (int box = profiles::kFirstProfileBox + 25; box <= profiles::kFirstProfileBox + 29; ++box)
            EXPECT_TRUE(*d.dialog().isChecked(box)) << box;
        EXPECT_FALSE(*d.dialog().isChecked(profiles::kFirstProfileBox + 12));
        ASSERT_TRUE(d.click(profiles::kHtdAll + 1).ok());
        ASSERT_TRUE(d.click(kNext).ok());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Mindestens 1 Riementyp mu\xdf gew\xe4hlt werden!"});
        ASSERT_TRUE(d.click(profiles::kZrAll).ok()); // all ZR
        ASSERT_TRUE(d.click(kNext).ok());
    });
    EXPECT_EQ(nextPage, 4);
    EXPECT_EQ(drive.TypRN, "ZR ");
    for (int slot = 19; slot <= 24; ++slot)
        EXPECT_EQ(drive.riemtFlags[static_cast<size_t>(slot)], 1);
    EXPECT_EQ(drive.riemtFlags[12], 0);
}

TEST_F(PageTest, LoadFactorPageFreeInput) {
    platform::ui::ScriptedDriver driver;
    driver
        .onDialog("122",
                  [](DialogDriver& d) {
                      EXPECT_EQ(*d.dialog().text(free_factor::kFactor), "1.40");
                      ASSERT_TRUE(d.setText(free_factor::kFactor, "x").ok());
                      ASSERT_TRUE(d.click(1).ok()); // refused, stays
                      ASSERT_TRUE(d.setText(free_factor::kFactor, "1.65").ok());
                      ASSERT_TRUE(d.click(1).ok());
                  })
        .onDialog("122",
                  [](DialogDriver& d) {
                      ASSERT_TRUE(d.setText(free_factor::kFactor, "3").ok());
                      ASSERT_TRUE(d.click(2).ok()); // Cancel changes nothing
                  })
        .onDialog("116", [](DialogDriver& d) {
            ASSERT_TRUE(d.click(factor::kFreeInput).ok());
            ASSERT_TRUE(d.click(factor::kFreeInput).ok());
            ASSERT_TRUE(d.click(1).ok());
        });
    EXPECT_FALSE(showPage(5, drive, 0, nextPage, 40));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Bitte \xfc"
                                                         "berpr\xfc"
                                                         "fen Sie Ihre Eingaben !"});
    EXPECT_EQ(drive.c0, 1.65);
    EXPECT_EQ(nextPage, 1);
}

TEST_F(PageTest, CentreDistancePageChecksOnNextAndFinishOnly) {
    const struct {
        const char* typed; // nullptr: the "no value" box stays ticked
        int button;
        int next; // 0: refused
        double a; // stored
        const char* message;
    } cases[] = {
        {"20", kNext, 7, 20, nullptr},
        {"2000", 1, 1, 2000, nullptr},
        {"19.99", kNext, 0, 0, "20 mm < a < 2000 mm !"},
        {"2000.5", 1, 0, 0, "20 mm < a < 2000 mm !"},
        {"abc", kNext, 0, 0, "Please input the proper values !"},
        {"5", kBack, 5, 5, nullptr}, // Back stores without the check
        {nullptr, kNext, 7, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "box");
        drive.a = 0;
        nextPage = 0;
        messages.clear();
        show(
            6,
            [&](DialogDriver& d) {
                EXPECT_EQ(*d.dialog().text(centre::kCentreDistance), "*****");
                if (c.typed) {
                    ASSERT_TRUE(d.click(centre::kNoCentreDistance).ok());
                    ASSERT_TRUE(d.setText(centre::kCentreDistance, c.typed).ok());
                }
                ASSERT_TRUE(d.click(c.button).ok());
                if (c.next == 0) {
                    ASSERT_TRUE(d.click(platform::ui::IDCANCEL).ok());
                }
            },
            1);
        EXPECT_EQ(nextPage, c.next);
        EXPECT_EQ(drive.a, c.a);
        EXPECT_EQ(messages.texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// A page revisited shows what was stored; a shaft given with 0 is refused.
TEST_F(PageTest, ShaftDiameterPageKeepsModesAndRefusesAGivenZero) {
    drive.w1tab = 2;
    drive.w1val = 30;
    show(7, [&](DialogDriver& d) {
        EXPECT_TRUE(*d.dialog().isChecked(shaft_ids::kShaft1Modes + 3));
        EXPECT_EQ(text(d, shaft_ids::kShaft1), "30.00");
        EXPECT_EQ(text(d, shaft_ids::kShaft2), "******");
        EXPECT_FALSE(enabled(d, kNext));
        ASSERT_TRUE(d.click(shaft_ids::kShaft2Modes + 1).ok()); // driven shaft exact
        ASSERT_TRUE(d.setText(shaft_ids::kShaft2, "0").ok());
        ASSERT_TRUE(d.click(1).ok());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Bitte \xfc"
                                                             "berpr\xfc"
                                                             "fen Sie Ihre Eingaben !"});
        ASSERT_TRUE(d.click(shaft_ids::kShaft2Modes).ok()); // no data after all
        ASSERT_TRUE(d.click(1).ok());
    });
    EXPECT_EQ(nextPage, 1);
    EXPECT_EQ(drive.w1tab, 2);
    EXPECT_EQ(drive.w1val, 30);
    EXPECT_EQ(drive.w2tab, 0);
    EXPECT_EQ(drive.w2val, 0);
}

} // namespace
} // namespace tbassist
