/*
 * Tests DriveData's exchange with a form's variable table, its mode words and profile codes, and
 * the pulley queries and pulley table loading from the catalogue. Form keeps its variables in a
 * vector with SD_01 always last and hands FormData a span that ends just before SD_01. This shows
 * whether a read or write stays inside the form. The catalogue tests register a SQLite data source
 * under the catalogue's name, or point ODBCINI at a data source with a missing driver, and check
 * the recorded messages.
 */
#include "dialogs/framework/common/timing/drive_data.h"

#include "common/testing/recording_messages.h"
#include "platform/odbc/data_source.h"
#include "platform/testing/own_process.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tbassist {
namespace {

using dialogs::framework::FormData;

// A form's table in memory: the variables and SD_01 after them.
class Form {
public:
    // New slots go in before SD_01, so SD_01 stays last; the returned index is that of the slot
    // just added. The zeroed slot and the size - 1 limits keep both strings terminated. The status
    // defaults to 2.
    int add(const char* name, double value, char status = 2, const char* text = "") {
        DLL6Variable slot{};
        std::strncpy(slot.Kurz, name, sizeof slot.Kurz - 1);
        slot.Wert = value;
        slot.Status = status;
        std::strncpy(slot.Text, text, sizeof slot.Text - 1);
        vars_.insert(vars_.end() - 1, slot);
        return static_cast<int>(vars_.size()) - 2;
    }
    // Adds riemt followed by kProfileSlots - 1 unnamed slots, one value per profile slot. A listed
    // slot number k sets the k-th value of that run to 1.
    void addRiemt(const std::vector<int>& set) {
        add("riemt", 0);
        for (int k = 1; k < kProfileSlots; ++k)
            add("", 0);
        const int first = count() - kProfileSlots;
        for (int slot : set)
            vars_[static_cast<size_t>(first + slot)].Wert = 1;
    }
    // SD_01 is not counted, so count() is the size of the form as FormData sees it.
    int count() const { return static_cast<int>(vars_.size()) - 1; }
    // Returns the first slot with this name, SD_01 included. An unknown name throws rather than
    // adding a slot.
    DLL6Variable& operator[](const char* name) {
        for (auto& v : vars_)
            if (std::strcmp(v.Kurz, name) == 0)
                return v;
        throw std::out_of_range(name);
    }
    DLL6Variable& at(int index) { return vars_[static_cast<size_t>(index)]; }
    // Each call replaces the writer that the returned FormData refers to, so a FormData is used
    // only until the next call. The span covers count() slots and so leaves SD_01 outside the
    // form.
    FormData data(int language = 0) {
        writer_.emplace(std::span<DLL6Variable>(vars_.data(), static_cast<size_t>(count())));
        return FormData(std::span<DLL6Variable>(vars_.data(), static_cast<size_t>(count())), language, *writer_);
    }

private:
    // The table starts with SD_01 alone; add() keeps it at the end.
    std::vector<DLL6Variable> vars_{[] {
        DLL6Variable sd{};
        std::strcpy(sd.Kurz, "SD_01");
        return sd;
    }()};
    std::optional<common::InPlaceWriter> writer_;
};

// Checks that a taper of 1.9 is read as 1 and that an imin of -1.5 is read as 1.5. BEARB with
// status 1 shows showHL. P is not read from the form, and only profile slots 12 and 27 are ticked.
TEST(DriveDataReadTest, ReadsTheProfilesTaperTolerancesTextsAndBearb) {
    Form form;
    form.add("taper", 1.9);
    form.add("iplus", 3.0);
    form.add("imin", -1.5);
    form.add("TypRN", 0, 2, "HTD 8M");
    form.add("TypR1", 0, 2, "x");
    form.add("BEARB", 0, 1);
    form.add("P", 99.0); // not taken from the form
    form.addRiemt({12, 27});
    DriveData drive;
    auto data = form.data();
    ASSERT_EQ(drive.WerteAusFormularLesen(data), 1);
    EXPECT_EQ(drive.taper, 1);
    EXPECT_EQ(drive.iplusIn, 3.0);
    EXPECT_EQ(drive.iminIn, 1.5);
    EXPECT_EQ(drive.TypRN, "HTD 8M");
    EXPECT_EQ(drive.TypR1, "x");
    EXPECT_TRUE(drive.showHL);
    EXPECT_EQ(drive.P, 0.0);
    for (int slot = 0; slot < kProfileSlots; ++slot)
        EXPECT_EQ(drive.riemtFlags[static_cast<size_t>(slot)], slot == 12 || slot == 27 ? 1 : 0) << slot;

    // The same form with BEARB at status 2 no longer sets showHL.
    form["BEARB"].Status = 2;
    DriveData again;
    auto data2 = form.data();
    again.WerteAusFormularLesen(data2);
    EXPECT_FALSE(again.showHL);
}

// An empty form reads as a failure. SetDefaults then ticks slot 12 alone and sets both tolerances
// to 2.
TEST(DriveDataReadTest, AnEmptyFormFailsAndDefaultsChooseVelta5M) {
    std::vector<DLL6Variable> none;
    common::InPlaceWriter writer(none);
    FormData empty({}, 0, writer);
    DriveData drive;
    EXPECT_EQ(drive.WerteAusFormularLesen(empty), 0);
    drive.SetDefaults();
    EXPECT_EQ(drive.riemtFlags[12], 1);
    EXPECT_EQ(std::count(drive.riemtFlags.begin(), drive.riemtFlags.end(), 1), 1);
    EXPECT_EQ(drive.iplusIn, 2.0);
    EXPECT_EQ(drive.iminIn, 2.0);
}

// A riemt run that the form cuts short (riemt among the last variables) reads and writes only up to the last
// variable: SD_01 keeps the language.
TEST(DriveDataReadTest, AShortRiemtRunStopsAtTheLastVariable) {
    Form form;
    form.add("riemt", 1);
    form.add("x", 1);
    form["SD_01"].Wert = 30;
    DriveData drive;
    auto data = form.data();
    drive.WerteAusFormularLesen(data);
    EXPECT_EQ(drive.riemtFlags[0], 1);
    EXPECT_EQ(drive.riemtFlags[1], 1);
    EXPECT_EQ(drive.riemtFlags[2], 0);
    drive.riemtFlags.fill(0);
    drive.WerteInFormularSchreiben(data, 0, 0);
    EXPECT_EQ(form["x"].Wert, 0.0);
    EXPECT_EQ(form["SD_01"].Wert, 30.0);
}

// Every later result gets value 0 and status 0, while c0 gets 1.4 with status 2.
TEST(DriveDataWriteTest, ResetLaterResultsSetsC0AndClearsTheLaterResults) {
    Form form;
    for (const char* name : {"c0", "a", "w1val", "w2val", "w1tab", "w2tab"})
        form.add(name, 7.0, 2);
    DriveData drive;
    auto data = form.data();
    drive.ResetLaterResults(data);
    EXPECT_EQ(form["c0"].Wert, 1.4);
    EXPECT_EQ(form["c0"].Status, 2);
    for (const char* name : {"a", "w1val", "w2val", "w1tab", "w2tab"}) {
        EXPECT_EQ(form[name].Wert, 0.0) << name;
        EXPECT_EQ(form[name].Status, 0) << name;
    }
}

// Every variable starts at 0 with status 0. iplus starts with status 1 and imin with status 0 so
// that the write can be seen to keep them. The drive holds 7.5 kW at 1450 to 725 rpm with i 2, the
// first pulley exact with 36 teeth and 90 mm, and tolerances of 3 and 4.
class WriteGroupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"P",     "M",     "antri", "arbei", "TypRN", "TypR1", "i",     "n1",    "n2",    "dw1e", "dw2e",
              "dw1gm", "dw2gm", "z1fix", "z2fix", "c0",    "a",     "w1val", "w2val", "w1tab", "w2tab", "n2min", "n2max"})
            form.add(name, 0.0, 0);
        form.add("iplus", 9.0, 1);
        form.add("imin", 9.0, 0);
        form.addRiemt({});
        drive.P = 7.5;
        drive.n1 = 1450;
        drive.n2 = 725;
        drive.i = 2;
        drive.antriName = "Elektromotor";
        drive.antriClass = 3;
        drive.arbeiName = "********";
        drive.arbeiClass = 5;
        drive.riemtFlags[27] = 1;
        drive.TypRNOut = "HTD";
        drive.TypR1Out = "8M";
        drive.mode1 = 3;
        drive.d1 = 90;
        drive.z1 = 36;
        drive.iplusOut = 3;
        drive.iminOut = 4;
        drive.c0 = 1.8;
        drive.a = 500;
        drive.w1val = 30;
        drive.w1tab = 2;
    }
    Form form;
    DriveData drive;
};

// Writes up to page 4 in language 30. The torque 49.3929 Nm follows from 7.5 kW at 1450 rpm. The
// first pulley, which has a mode, gets status 2, while the second stays at status 0 with an empty
// text.
TEST_F(WriteGroupsTest, FinishOnThePageOfSpeedsWritesGroupsUpToIt) {
    auto data = form.data(30);
    drive.WerteInFormularSchreiben(data, 4, 1);
    EXPECT_DOUBLE_EQ(form["M"].Wert, 49.3929);
    EXPECT_EQ(form["M"].Status, 2);
    EXPECT_EQ(form["P"].Wert, 7.5);
    EXPECT_EQ(form["antri"].Wert, 3);
    EXPECT_STREQ(form["antri"].Text, "Elektromotor");
    EXPECT_EQ(form["arbei"].Wert, -1.0);
    EXPECT_EQ(form["arbei"].Status, 0);
    EXPECT_EQ(form["riemt"].Wert, 0);
    EXPECT_EQ(form["riemt"].Status, 2);
    EXPECT_STREQ(form["TypRN"].Text, "HTD");
    EXPECT_EQ(form["n1"].Wert, 1450);
    EXPECT_EQ(form["dw1e"].Status, 2);
    EXPECT_EQ(form["dw1e"].Wert, 90);
    EXPECT_EQ(form["dw2e"].Status, 0);
    EXPECT_STREQ(form["dw1gm"].Text, "as required");
    EXPECT_STREQ(form["dw2gm"].Text, "");
    EXPECT_EQ(form["z1fix"].Wert, 36);
    EXPECT_EQ(form["iplus"].Wert, 3);
    EXPECT_EQ(form["iplus"].Status, 1); // keeps its status
    EXPECT_EQ(form["imin"].Status, 0);
    // The driven speed's range the page showed: 1450 / (2 x 1.03) to 1450 / (2 x 0.96).
    EXPECT_NEAR(form["n2min"].Wert, 703.8835, 1e-9);
    EXPECT_NEAR(form["n2max"].Wert, 755.2083, 1e-9);
    EXPECT_EQ(form["n2min"].Status, 2);
    EXPECT_EQ(form["n2max"].Status, 2);
    // c0 and a belong to later pages and are still 0.
    EXPECT_EQ(form["c0"].Wert, 0); // not reached
    EXPECT_EQ(form["a"].Wert, 0);
}

// Page 5 adds c0 but not a. Page 7 then adds a and both shafts' values and table entries.
TEST_F(WriteGroupsTest, EachLaterPageAddsItsGroup) {
    auto data = form.data();
    drive.WerteInFormularSchreiben(data, 5, 0);
    EXPECT_EQ(form["c0"].Wert, 1.8);
    EXPECT_EQ(form["a"].Status, 0);
    drive.WerteInFormularSchreiben(data, 7, 3);
    EXPECT_EQ(form["a"].Wert, 500);
    EXPECT_EQ(form["a"].Status, 2);
    EXPECT_EQ(form["w1val"].Wert, 30);
    EXPECT_EQ(form["w1tab"].Wert, 2);
    EXPECT_STREQ(form["w1tab"].Text, "maximu");
    EXPECT_EQ(form["w2tab"].Status, 2);
}

// The engine starts on the open exchange before the form computes its c2 and M1 from c0 and M: the
// assistant's writes at Finish reach those slots too; the start's reset, which stays after a Cancel, does not.
TEST_F(WriteGroupsTest, TheEngineSlotsTakeTheLoadFactorAndTorqueAsTheyAreWritten) {
    form.add("c2", 2.5, 2);
    form.add("M1", 80.0, 2);
    auto data = form.data();
    drive.ResetLaterResults(data);
    EXPECT_EQ(form["c0"].Wert, 1.4);
    EXPECT_EQ(form["c2"].Wert, 2.5);
    EXPECT_EQ(form["M1"].Wert, 80.0);

    drive.WerteInFormularSchreiben(data, 4, 0); // the load factor's page not reached
    EXPECT_EQ(form["c2"].Wert, 1.4);
    EXPECT_DOUBLE_EQ(form["M1"].Wert, 49.3929);
    EXPECT_EQ(form["M1"].Status, 2);
    EXPECT_EQ(form["M1"].Wert, form["M"].Wert);

    drive.WerteInFormularSchreiben(data, 5, 0);
    EXPECT_EQ(form["c2"].Wert, 1.8);
    EXPECT_EQ(form["c2"].Status, 2);

    // With P at 0 the torque is cleared, and M1 still equals M.
    drive.P = 0; // no torque: both slots cleared alike
    drive.WerteInFormularSchreiben(data, 5, 0);
    EXPECT_EQ(form["M1"].Status, 0);
    EXPECT_EQ(form["M1"].Wert, form["M"].Wert);
}

// With PowerGiven 0, P is derived back from the torque: 49.3929 Nm at 1450 rpm gives 7.5 kW.
// Writing only up to page 3 leaves n1 untouched.
TEST_F(WriteGroupsTest, TorqueGivenDerivesThePower) {
    drive.PowerGiven = 0;
    drive.M = 49.3929;
    drive.P = 0;
    auto data = form.data();
    drive.WerteInFormularSchreiben(data, 3, 0);
    EXPECT_DOUBLE_EQ(form["P"].Wert, 7.5);
    EXPECT_EQ(form["n1"].Status, 0); // group 4 not reached
}

// Mode 0 gives an empty word in every language; modes outside 0 to 3 give "Fehler".
TEST(ModeWordTest, WordsPerLanguageAndFaults) {
    EXPECT_EQ(modeWord(0, 0), "");
    EXPECT_EQ(modeWord(3, 0), "genau");
    EXPECT_EQ(modeWord(3, 2), "exact");
    EXPECT_EQ(modeWord(1, 4), "minimo");
    EXPECT_EQ(modeWord(4, 0), "Fehler");
    EXPECT_EQ(modeWord(-1, 1), "Fehler");
}

// Codes come in slot order (slot 0 gives 10, slot 27 gives 42), whatever order the flags were set
// in. The pitch is that of the last profile, 8.
TEST(ProfileNamesTest, CodesInSlotOrderAndThePitchOfTheLast) {
    DriveData drive;
    drive.riemtFlags[27] = 1;
    drive.riemtFlags[0] = 1;
    common::testing::RecordingMessages messages;
    EXPECT_EQ(drive.ProfileNames(), 1);
    EXPECT_EQ(drive.profileCodes, (std::vector<int>{10, 42}));
    EXPECT_EQ(drive.pitch, 8);
    EXPECT_TRUE(messages.texts().empty());
}

// ProfileNames stops at slot 31 with its message and returns 0. Slot 34 is never reached, and only
// the codes before slot 31 are kept.
TEST(ProfileNamesTest, AnStdProfileStopsWithItsMessage) {
    DriveData drive;
    drive.riemtFlags[0] = 1;
    drive.riemtFlags[31] = 1;
    drive.riemtFlags[34] = 1;
    common::testing::RecordingMessages messages;
    EXPECT_EQ(drive.ProfileNames(), 0);
    EXPECT_EQ(drive.profileCodes, (std::vector<int>{10}));
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Profil STD 5M zur Zeit nicht implementiert"}));
}

// Profile 42 gets a _TB table only when the taper is set. 30 and 75 get the plain table even with
// a taper. Codes 12, 0 and 99 give no query.
TEST(PulleyQueryTest, TaperBushTablesOnlyWhereTheCatalogueHasThem) {
    const struct {
        int code;
        bool taper;
        const char* query;
    } cases[] = {
        {42, true, "SELECT * FROM Scheibe_8M_TB"},  {42, false, "SELECT * FROM Scheibe_8M"},
        {30, true, "SELECT * FROM Scheibe_MXL"},    {75, true, "SELECT * FROM Scheibe_3M"}, // no taper-bush table of 3M
        {80, true, "SELECT * FROM Scheibe_14M_TB"}, {1, false, "SELECT * FROM Scheibe_T25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pulleyQuery(c.code, c.taper).value_or("none"), c.query) << c.code;
    EXPECT_FALSE(pulleyQuery(12, false)); // AT-20: no table
    EXPECT_FALSE(pulleyQuery(0, false));
    EXPECT_FALSE(pulleyQuery(99, false));
}

// Every table the assistant may ask for exists in the suite's catalogue, and its pulleys come back with
// teeth strictly ascending.
TEST(LoadPulleyTableTest, ReadsEveryProfileOfTheSuiteCatalogue) {
    // Every profile with a table suffix is loaded in both taper variants. Each table must be
    // non-empty, at most kMaxPulleys long, of equal lengths and with strictly ascending teeth. No
    // messages may be recorded.
    platform::testing::SqliteDataSource source(kCatalogueDataSource);
    ASSERT_TRUE(platform::odbc::registerSqliteDataSource(source.name(),
                                                         std::filesystem::path(SUITE_BUILD_DIR) / "zahnriem32.mdb"));
    common::testing::RecordingMessages messages;
    for (const ProfileSlot& profile : profileTable()) {
        if (!profile.suffix)
            continue;
        for (int taper : {0, 1}) {
            const auto table = LoadPulleyTable(profile.code, taper, 30);
            ASSERT_TRUE(table) << profile.label << " " << taper;
            EXPECT_FALSE(table->teeth.empty()) << profile.label;
            EXPECT_LE(table->teeth.size(), static_cast<size_t>(kMaxPulleys));
            EXPECT_EQ(table->teeth.size(), table->diameters.size());
            for (size_t k = 1; k < table->teeth.size(); ++k)
                EXPECT_GT(table->teeth[k], table->teeth[k - 1]);
        }
    }
    EXPECT_TRUE(messages.texts().empty());
    // The smallest HTD 8M pulley has 22 teeth; 22 x 8 / 3.14159265 gives the 56.0225 mm pitch
    // diameter expected here.
    const auto htd8 = LoadPulleyTable(42, 0, 30);
    ASSERT_TRUE(htd8);
    EXPECT_EQ(htd8->teeth.front(), 22);
    EXPECT_NEAR(htd8->diameters.front(), 56.0225, 1e-9);
}

TEST(LoadPulleyTableTest, AMissingCatalogueGivesAMessageAndNoTable) {
    // The driver manager keeps the driver it found for the catalogue's name: a process of its own.
    if (platform::testing::ranInOwnProcess())
        return;
    // The data source names a driver that is not there.
    platform::testing::TempDir dir;
    // The data source names a driver path that does not exist, so opening the catalogue fails. The
    // last recorded message must be "Open_Abfangen".
    dir.write("odbc.ini", std::string("[") + kCatalogueDataSource + "]\nDriver=/nonexistent/driver.so\n");
    platform::testing::ScopedEnvironmentVariable ini("ODBCINI", (dir.path() / "odbc.ini").string());
    common::testing::RecordingMessages messages;
    EXPECT_FALSE(LoadPulleyTable(42, 0, 30));
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.texts().back(), "Open_Abfangen");
}

// The catalogue opens but the profile's table is missing or empty: a message and no table.
TEST(LoadPulleyTableTest, AMissingOrEmptyTableGivesAMessageAndNoTable) {
    platform::testing::SqliteDataSource source(kCatalogueDataSource);
    // The 8M table exists but has no rows, and there is no 5M table at all. Each case gives one
    // "Keine Scheibenwerte" message and no table.
    ASSERT_TRUE(source.execute({"CREATE TABLE \"Scheibe_8M\" (a INTEGER, b TEXT, c DOUBLE, "
                                "\"Zahnanzahl\" INTEGER, e TEXT, f TEXT, dw DOUBLE)"}));
    common::testing::RecordingMessages messages;
    EXPECT_FALSE(LoadPulleyTable(42, 0, 30)); // empty table
    EXPECT_FALSE(LoadPulleyTable(41, 0, 30)); // no table of 5M
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"Keine Scheibenwerte f\xfcr Profil", "Keine Scheibenwerte f\xfcr Profil"}));
}

// A damaged catalogue is named as one, in the assistant's language, instead of "Keine Scheibenwerte" for a
// profile that the catalogue does hold.
TEST(LoadPulleyTableTest, ADamagedCatalogueIsNamedInTheProgramsLanguage) {
    platform::testing::SqliteDataSource source(kCatalogueDataSource);
    const std::string noise = platform::testing::noiseBytes(64 * 1024);
    // The database file is overwritten with 64 KiB of noise. The single message must begin with
    // the data source and file name in the language asked for (30 or 40).
    std::ofstream(source.databaseFile(), std::ios::binary | std::ios::trunc) << noise;
    const std::string named = std::string(kCatalogueDataSource) + " (" + source.databaseFile().string() + ")";
    const std::pair<int, std::string> cases[] = {{30, "The catalogue " + named + " cannot be read: "},
                                                 {40, "Der Katalog " + named + " kann nicht gelesen werden: "}};
    for (const auto& [language, opening] : cases) {
        common::testing::RecordingMessages messages;
        EXPECT_FALSE(LoadPulleyTable(42, 0, language));
        ASSERT_EQ(messages.texts().size(), 1u) << ::testing::PrintToString(messages.texts());
        EXPECT_EQ(messages.texts().front().rfind(opening, 0), 0u) << messages.texts().front();
        EXPECT_EQ(messages.shown.front().caption, "ZERVOLAN");
    }
}

} // namespace
} // namespace tbassist
