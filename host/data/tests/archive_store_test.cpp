// The calculation archive over a real SQLite database through ODBC: saving, replacing, reading back, ids, and
// a failed save that leaves the stored calculation whole.
#include "host/data/archive_store.h"
#include "host/data/tests/archive_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host::testing {
namespace {

ArchiveRecord recordOf(long id, const std::string& user, const std::string& text1 = "Customer") {
    ArchiveRecord record;
    record.archiveId = id;
    record.formId = 104100;
    record.formVersion = "2.1";
    record.formName = "us_keil2.dlp";
    record.bearbeiter = user;
    record.produkt = "V-belt drive";
    record.ursprungDatum = "3.2.2024";
    record.aktuellDatum = "13.12.2026";
    record.gedruckt = 1;
    record.texts = {text1, "two", "three", "four", "five", "six"};
    return record;
}

class ArchiveStoreTest : public ::testing::Test {
protected:
    SqliteArchive database;
    ArchiveStore store{database.connection()};
};

struct RoundTrip {
    const char* name;
    std::string text;
    double wert;
};

TEST_F(ArchiveStoreTest, RoundTripsKeepEveryTextAndFullPrecision) {
    const RoundTrip cases[] = {
        {"plain", "Pulley Works", 1.0},
        {"quote", "O'Brien's \"drive\"", 2.5},
        {"injection", "x'); DROP TABLE \"Variable\"; --", -3.0},
        {"percent", "100% _done_ \\", 0.0},
        {"small", "tiny", 1.5e-7},
        {"huge", "huge", 1e300},
        {"umlaut", "Gr\xF6\xDF" "e \xE4", -1e-300},
    };
    long id = 0;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveRecord record = recordOf(0, c.text, c.text);
        const std::vector<ArchiveValue> values = {{"KW", c.text, c.wert, 0, 2}, {"LIST", "second", c.wert, 3, 0}};
        auto saved = store.write(record, values, ArchiveSave::New);
        ASSERT_TRUE(saved) << saved.error();
        EXPECT_EQ(*saved, ++id); // the first save into an empty archive gets 1
        auto header = store.header(*saved);
        ASSERT_TRUE(header && header->has_value()) << header.error();
        const ArchiveRecord& back = **header;
        EXPECT_EQ(back.bearbeiter, c.text);
        EXPECT_EQ(back.texts[0], c.text);
        EXPECT_EQ(back.metalFilename, archivePageFileName(*saved));
        EXPECT_EQ(back.formId, 104100);
        EXPECT_EQ(back.gedruckt, 1);
        auto rows = store.values(*saved);
        ASSERT_TRUE(rows) << rows.error();
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ((*rows)[0].text, c.text);
        EXPECT_EQ((*rows)[0].wert, c.wert);
        EXPECT_EQ((*rows)[0].status, 2);
        EXPECT_EQ((*rows)[1].index, 3);
    }
    auto highest = store.highestId();
    ASSERT_TRUE(highest);
    EXPECT_EQ(*highest, id);
}

TEST_F(ArchiveStoreTest, ExistsAnswersAndReplaceSwapsTheRows) {
    auto none = store.highestId();
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, 0);
    auto missing = store.exists(7);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
    ASSERT_TRUE(store.write(recordOf(7, "mi"), {{"A", "old", 1, 0, 2}, {"B", "old", 2, 0, 2}}, ArchiveSave::New));
    auto there = store.exists(7);
    ASSERT_TRUE(there && *there);
    auto replaced = store.write(recordOf(7, "mi", "new"), {{"A", "new", 5, 0, 2}}, ArchiveSave::Replace);
    ASSERT_TRUE(replaced) << replaced.error();
    EXPECT_EQ(*replaced, 7);
    auto rows = store.values(7);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].text, "new");
    EXPECT_EQ((**store.header(7)).texts[0], "new");
    // A new save onto a taken number takes the next one.
    auto fresh = store.write(recordOf(7, "mi"), {}, ArchiveSave::New);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, 8);
    ASSERT_TRUE(store.erase(7));
    EXPECT_FALSE(*store.exists(7));
    EXPECT_TRUE(store.values(7)->empty());
}

TEST_F(ArchiveStoreTest, NotFiniteValuesAreRefusedAndNothingIsStored) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto saved = store.write(recordOf(3, "mi"), {{"OK", "", 1, 0, 2}, {"KW", "", bad, 0, 2}}, ArchiveSave::New);
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().find("KW"), std::string::npos) << saved.error();
        EXPECT_FALSE(*store.exists(3));
    }
}

TEST_F(ArchiveStoreTest, AReplaceThatFailsOnItsThreeHundredthRowKeepsThePreviousCalculation) {
    std::vector<ArchiveValue> before, after;
    for (int k = 0; k < 400; ++k) {
        before.push_back({"V" + std::to_string(k), "old", double(k), 0, 2});
        after.push_back({k == 299 ? "BOOM" : "V" + std::to_string(k), "new", double(-k), 0, 2});
    }
    ASSERT_TRUE(store.write(recordOf(5, "mi", "old"), before, ArchiveSave::New));
    auto statement = platform::odbc::Statement::allocate(database.connection());
    ASSERT_TRUE(statement);
    ASSERT_TRUE(statement.value().execute("CREATE TRIGGER \"fault\" BEFORE INSERT ON \"Variable\" WHEN "
                                          "NEW.\"v_KurzName\" = 'BOOM' BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    auto replaced = store.write(recordOf(5, "mi", "new"), after, ArchiveSave::Replace);
    ASSERT_FALSE(replaced);
    EXPECT_NE(replaced.error().find("injected"), std::string::npos) << replaced.error();
    EXPECT_EQ((**store.header(5)).texts[0], "old");
    auto rows = store.values(5);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 400u);
    EXPECT_EQ((*rows)[399].text, "old");
}

TEST_F(ArchiveStoreTest, ErrorsAreSplitIntoStateAndMessage) {
    auto statement = platform::odbc::Statement::allocate(database.connection());
    ASSERT_TRUE(statement);
    auto done = statement.value().execute("SELECT * FROM \"NoSuchTable\"");
    ASSERT_FALSE(done);
    const ArchiveErrorText split = archiveErrorText(done.error());
    EXPECT_EQ(split.state.size(), 5u) << done.error();
    EXPECT_NE(split.message.find("NoSuchTable"), std::string::npos) << split.message;
    EXPECT_EQ(archiveErrorText("plain").message, "plain");
}

TEST(ArchiveNames, PageFileAndDayNumber) {
    EXPECT_EQ(archivePageFileName(42), "00000042.DMF");
    EXPECT_EQ(archiveDayNumber("13.12.2026"), 20261213);
    EXPECT_EQ(archiveDayNumber("1.2.1999"), 19990201);
    EXPECT_EQ(archiveDayNumber("32.1.2000"), 0);
    EXPECT_EQ(archiveDayNumber("today"), 0);
}

} // namespace
} // namespace host::testing
