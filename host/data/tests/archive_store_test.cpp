// The calculation archive over a real SQLite database through ODBC: saving, replacing, reading back, ids, and
// a failed save that leaves the stored calculation whole.
#include "host/data/archive_store.h"
#include "host/data/tests/archive_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include <sys/wait.h>
#include <unistd.h>
#include <limits>

namespace host::testing {
namespace {

// The store is built on the archive's connection. It is declared after the archive, so it is
// destroyed first while that connection is still open.
class ArchiveStoreTest : public ::testing::TestWithParam<ArchiveBackend> {
protected:
    void SetUp() override {
        ARCHIVE_OR_SKIP(database, GetParam());
        archive.emplace(database->connection());
    }
    ArchiveStore& store() { return *archive; }

    std::unique_ptr<ArchiveDatabase> database;
    std::optional<ArchiveStore> archive;
};

struct RoundTrip {
    const char* name;
    std::string text;
    double wert;
};

TEST_P(ArchiveStoreTest, RoundTripsKeepEveryTextAndFullPrecision) {
    // The cases cover quotes, SQL text, LIKE characters with a backslash, extreme and tiny
    // doubles, and Latin-1 bytes. Each must come back byte for byte and bit for bit, since the
    // doubles are compared exactly.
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
        // Record id 0 saved as New takes the next number: 1, 2 and so on through this loop.
        ArchiveRecord record = recordOf(0, c.text, c.text);
        const std::vector<ArchiveValue> values = {{"KW", c.text, c.wert, 0, 2}, {"LIST", "second", c.wert, 3, 0}};
        auto saved = store().write(record, values, ArchiveSave::New);
        ASSERT_TRUE(saved) << saved.error();
        EXPECT_EQ(*saved, ++id); // the first save into an empty archive gets 1
        auto header = store().header(*saved);
        ASSERT_TRUE(header && header->has_value()) << header.error();
        const ArchiveRecord& back = **header;
        EXPECT_EQ(back.bearbeiter, c.text);
        EXPECT_EQ(back.texts[0], c.text);
        // The header read back carries a page file name derived from its id.
        EXPECT_EQ(back.metalFilename, archivePageFileName(*saved));
        EXPECT_EQ(back.formId, 104100);
        EXPECT_EQ(back.gedruckt, 1);
        auto rows = store().values(*saved);
        ASSERT_TRUE(rows) << rows.error();
        ASSERT_EQ(rows->size(), 2u);
        EXPECT_EQ((*rows)[0].text, c.text);
        EXPECT_EQ((*rows)[0].wert, c.wert);
        EXPECT_EQ((*rows)[0].status, 2);
        EXPECT_EQ((*rows)[1].index, 3);
    }
    // After seven saves the highest id is 7.
    auto highest = store().highestId();
    ASSERT_TRUE(highest);
    EXPECT_EQ(*highest, id);
}

TEST_P(ArchiveStoreTest, ExistsAnswersAndReplaceSwapsTheRows) {
    auto none = store().highestId();
    ASSERT_TRUE(none);
    // An empty archive reports highest id 0, and exists answers a successful false for an unknown
    // id.
    EXPECT_EQ(*none, 0);
    auto missing = store().exists(7);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing);
    ASSERT_TRUE(store().write(recordOf(7, "mi"), {{"A", "old", 1, 0, 2}, {"B", "old", 2, 0, 2}}, ArchiveSave::New));
    auto there = store().exists(7);
    ASSERT_TRUE(there && *there);
    // Replace keeps id 7 and swaps both the header and the value rows: the two old rows become one
    // new one.
    auto replaced = store().write(recordOf(7, "mi", "new"), {{"A", "new", 5, 0, 2}}, ArchiveSave::Replace);
    ASSERT_TRUE(replaced) << replaced.error();
    EXPECT_EQ(*replaced, 7);
    auto rows = store().values(7);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].text, "new");
    EXPECT_EQ((**store().header(7)).texts[0], "new");
    // A new save onto a taken number takes the next one.
    auto fresh = store().write(recordOf(7, "mi"), {}, ArchiveSave::New);
    ASSERT_TRUE(fresh);
    // A New save onto the taken 7 gets 8 here.
    EXPECT_EQ(*fresh, 8);
    // After erase, exists is false and values succeeds with an empty list.
    ASSERT_TRUE(store().erase(7));
    EXPECT_FALSE(*store().exists(7));
    EXPECT_TRUE(store().values(7)->empty());
}

TEST_P(ArchiveStoreTest, NotFiniteValuesAreRefusedAndNothingIsStored) {
    // A NaN or an infinity refuses the whole save, and the error names the variable KW. The valid
    // OK row before it is not kept either, since id 3 never exists.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto saved = store().write(recordOf(3, "mi"), {{"OK", "", 1, 0, 2}, {"KW", "", bad, 0, 2}}, ArchiveSave::New);
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().find("KW"), std::string::npos) << saved.error();
        EXPECT_FALSE(*store().exists(3));
    }
}

// The replacement's 300th row (index 299) is named BOOM, which the injected trigger rejects. The
// old header and all 400 old rows must survive, so removing the old rows and inserting the new
// ones are undone together.
TEST_P(ArchiveStoreTest, AReplaceThatFailsOnItsThreeHundredthRowKeepsThePreviousCalculation) {
    std::vector<ArchiveValue> before, after;
    for (int k = 0; k < 400; ++k) {
        before.push_back({"V" + std::to_string(k), "old", double(k), 0, 2});
        after.push_back({k == 299 ? "BOOM" : "V" + std::to_string(k), "new", double(-k), 0, 2});
    }
    ASSERT_TRUE(store().write(recordOf(5, "mi", "old"), before, ArchiveSave::New));
    database->failRowsNamed("BOOM");
    auto replaced = store().write(recordOf(5, "mi", "new"), after, ArchiveSave::Replace);
    ASSERT_FALSE(replaced);
    EXPECT_NE(replaced.error().find("injected"), std::string::npos) << replaced.error();
    EXPECT_EQ((**store().header(5)).texts[0], "old");
    auto rows = store().values(5);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 400u);
    EXPECT_EQ((*rows)[399].text, "old");
}

// The state is the five-character SQLSTATE split from the driver's text. A text with no state
// stays whole as the message.
TEST_P(ArchiveStoreTest, ErrorsAreSplitIntoStateAndMessage) {
    auto statement = platform::odbc::Statement::allocate(database->connection());
    ASSERT_TRUE(statement);
    auto done = statement.value().execute("SELECT * FROM \"NoSuchTable\"");
    ASSERT_FALSE(done);
    const ArchiveErrorText split = archiveErrorText(done.error());
    EXPECT_EQ(split.state.size(), 5u) << done.error();
    EXPECT_NE(split.message.find("NoSuchTable"), std::string::npos) << split.message;
    EXPECT_EQ(archiveErrorText("plain").message, "plain");
}

// Two forked children each save 50 records with id 0, each through its own environment and
// connection. Afterwards 100 rows with 100 distinct ids and a highest id of 100 show that the
// numbers were given out with neither collision nor gap.
TEST_P(ArchiveStoreTest, TwoProcessesSavingAtOnceGetDistinctNumbers) {
    constexpr int kEach = 50;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child saves through its own environment and connection; its exit code is how many failed.
            int failed = 0;
            try {
                auto environment = platform::odbc::Environment::create();
                platform::odbc::Connection connection = database->connect(environment.value());
                ArchiveStore own(connection);
                for (int k = 0; k < kEach; ++k) {
                    ArchiveRecord record = recordOf(0, "host" + std::to_string(child));
                    if (!own.write(record, {{"KW", "", double(k), 0, 2}}, ArchiveSave::New))
                        ++failed;
                }
            } catch (...) {
                failed = kEach;
            }
            // _Exit ends the child without atexit handlers or static destructors, so the exit code
            // carries only the failure count.
            std::_Exit(failed);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in one process";
    }
    // The raw statement takes no parameters and lists every header in the archive.
    auto all = store().list({"SELECT \"bi_IDNr\",\"bi_Bearbeiter\",\"bi_Produkt\",\"bi_Text_1\",\"bi_Text_2\","
                             "\"bi_Text_3\",\"bi_Gedruckt\" FROM \"BerechnungInfo\"",
                             {}});
    ASSERT_TRUE(all) << all.error();
    std::set<long> ids;
    for (const ArchiveListRow& row : *all)
        ids.insert(row.archiveId);
    EXPECT_EQ(all->size(), 2u * kEach);
    EXPECT_EQ(ids.size(), 2u * kEach);
    EXPECT_EQ(*store().highestId(), 2 * kEach);
}

INSTANTIATE_TEST_SUITE_P(Backends, ArchiveStoreTest,
                         ::testing::Values(ArchiveBackend::Sqlite, ArchiveBackend::Postgres), backendName);

TEST(ArchiveNames, PageFileAndDayNumber) {
    // The page name is the id zero-padded to eight digits plus ".DMF".
    EXPECT_EQ(archivePageFileName(42), "00000042.DMF");
    // Every name the archive gives a page is known as one, in any case; names of other files are not.
    for (long id : {1L, 42L, 99999999L, 123456789L}) {
        std::string name = archivePageFileName(id);
        EXPECT_TRUE(isArchivePageFileName(name)) << name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(isArchivePageFileName(name)) << name;
    }
    // The rejected names have seven digits, a hex letter, an extra suffix, another extension, no
    // digits, or another name.
    for (const char* other : {"0000042.DMF", "0000004a.DMF", "00000042.DMF.bak", "00000042.EMF", ".DMF", "riemen.cad"})
        EXPECT_FALSE(isArchivePageFileName(other)) << other;
    // Day numbers pack like ParseSearchDate: 13.12.2026 gives 20261213. Day 32 or text that is not
    // a date gives 0.
    EXPECT_EQ(archiveDayNumber("13.12.2026"), 20261213);
    EXPECT_EQ(archiveDayNumber("1.2.1999"), 19990201);
    EXPECT_EQ(archiveDayNumber("32.1.2000"), 0);
    EXPECT_EQ(archiveDayNumber("today"), 0);
}

} // namespace
} // namespace host::testing
