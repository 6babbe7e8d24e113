// The user's ODBC settings: entries read and replaced line by line, one atomic write that a full disk cannot cut,
// "exists" as a complete entry, and a data source used in the process that registered it.
#include "platform/odbc/connection.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/sqlite_data_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace platform::odbc {
namespace {

namespace fs = std::filesystem;
using platform::testing::SqliteDataSource;

// Binary mode, so \r\n line ends reach the comparisons unchanged.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each case writes section "KV" and reads it back as "kv", so the lookup ignores case. The cut-off
// "[kv]" is replaced where it stood, and a blank line is put before "[B]", whose \r\n ends stay.
// "[ KV ]" counts as the same name and is removed. A last line with no line end gets one before
// the blank separator.
TEST(OdbcIniText, AnEntryIsReplacedInItsPlaceAndEveryOtherLineStays) {
    const OdbcIniKeys keys{{"Driver", "SQLite3"}, {"Database", "/suite/a.db"}};
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"an empty file", "", "[KV]\nDriver=SQLite3\nDatabase=/suite/a.db\n"},
        {"appended after the others", "; mine\n[Other]\nDriver=x\n",
         "; mine\n[Other]\nDriver=x\n\n[KV]\nDriver=SQLite3\nDatabase=/suite/a.db\n"},
        {"a cut-off entry in the middle, named in another case",
         "[A]\nDriver=a\n\n[kv]\nDriver=SQLi\n[B]\r\nDatabase=b\r\n",
         "[A]\nDriver=a\n\n[KV]\nDriver=SQLite3\nDatabase=/suite/a.db\n\n[B]\r\nDatabase=b\r\n"},
        {"two entries of the name become one", "[KV]\nDriver=old\n[A]\nDriver=a\n[ KV ]\nDatabase=old\n",
         "[KV]\nDriver=SQLite3\nDatabase=/suite/a.db\n\n[A]\nDriver=a\n"},
        {"a last line without its line end", "[A]\nDriver=a",
         "[A]\nDriver=a\n\n[KV]\nDriver=SQLite3\nDatabase=/suite/a.db\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = withOdbcIniEntry(c.text, "KV", keys);
        EXPECT_EQ(written, c.expected);
        const auto entry = odbcIniEntry(written, "kv");
        ASSERT_TRUE(entry);
        EXPECT_EQ(*entry, keys);
    }
}

// Only the first "[KV]" counts; the later "[kv]" is ignored. Key lookup ignores case. Spaces
// around keys and values and the \r are trimmed, but the space inside "/a b.db" stays. The ";"
// line is skipped. A missing key gives "", and a missing section or empty text gives no entry.
TEST(OdbcIniText, TheFirstEntryOfANameIsReadWithTrimmedKeysAndValues) {
    const std::string text = "# comment\n[Other]\nDatabase=no\n[KV]\r\n  Driver = SQLite3 \r\n;Database=commented\n"
                             "Database=/a b.db\n[kv]\nDatabase=second\n";
    const auto entry = odbcIniEntry(text, "KV");
    ASSERT_TRUE(entry);
    EXPECT_EQ(odbcIniValue(*entry, "driver"), "SQLite3");
    EXPECT_EQ(odbcIniValue(*entry, "DATABASE"), "/a b.db");
    EXPECT_EQ(odbcIniValue(*entry, "NoCreat"), "");
    EXPECT_FALSE(odbcIniEntry(text, "Missing"));
    EXPECT_FALSE(odbcIniEntry("", "KV"));
}

// A source named in ODBCINI of the fixture's directory; the SQLite driver is known to the driver manager.
class UserDataSources : public ::testing::Test {
protected:
    // The file that registration writes, as userOdbcIniFile resolves it in the fixture's
    // environment.
    fs::path userIni() const { return userOdbcIniFile(); }

    SqliteDataSource source{"SUITE_FIXTURE"};
    // Declared after source, so the reference binds to a directory that already exists; the two
    // must stay in this order.
    const platform::testing::TempDir& dir = source.directory();
};

// The user's own lines must survive byte for byte. The new entry holds exactly these three keys in
// this order, and mode 0600 stays. No name with ".tmp" may remain from the replacing write.
TEST_F(UserDataSources, RegisteringWritesOneCompleteEntryAndKeepsTheOthers) {
    std::ofstream(userIni(), std::ios::app) << "# the user's own\n[Elsewhere]\nDriver=PostgreSQL Unicode\n";
    ASSERT_EQ(::chmod(userIni().c_str(), 0600), 0);
    const auto database = dir.write("address.sqlite", "");
    ASSERT_TRUE(registerSqliteDataSource("KV_AbsAn", database));

    const std::string text = readText(userIni());
    EXPECT_NE(text.find("[SUITE_FIXTURE]"), std::string::npos) << text;
    EXPECT_NE(text.find("# the user's own\n[Elsewhere]\nDriver=PostgreSQL Unicode\n"), std::string::npos) << text;
    const auto entry = odbcIniEntry(text, "KV_AbsAn");
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, (OdbcIniKeys{{"Driver", kSqliteDriver}, {"Database", database.string()}, {"NoCreat", "1"}}));
    struct stat status {};
    ASSERT_EQ(::stat(userIni().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the file keeps its permissions";
    for (const auto& file : fs::directory_iterator(dir.path()))
        EXPECT_EQ(file.path().string().find(".tmp"), std::string::npos) << "left behind: " << file.path();
}

// After registering, the ini name must still be a link, meaning the write went to its target.
// dataSourceExists must also find the entry through the link.
TEST_F(UserDataSources, ALinkedFileIsReplacedBehindItsLink) {
    const auto real = dir / "settings" / "odbc.ini";
    fs::create_directories(real.parent_path());
    fs::copy_file(userIni(), real);
    fs::remove(userIni());
    fs::create_symlink(real, userIni());
    ASSERT_TRUE(registerSqliteDataSource("LINKED", source.databaseFile()));
    EXPECT_TRUE(fs::is_symlink(userIni()));
    EXPECT_TRUE(odbcIniEntry(readText(real), "LINKED"));
    EXPECT_TRUE(dataSourceExists("LINKED"));
}

TEST_F(UserDataSources, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
    const std::string before = readText(userIni());
    ASSERT_FALSE(before.empty());
    // A disk that fills up: no file may grow beyond a few bytes while the write runs.
    const auto status = [&] {
        // The limit lives only inside the lambda, so the reads and checks that follow run without
        // it.
        const platform::testing::FileSizeLimit full(40);
        return registerSqliteDataSource("ZERVOLAN_ZAHNRIEMEN32", source.databaseFile());
    }();

    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find("Cannot register data source \"ZERVOLAN_ZAHNRIEMEN32\""), std::string::npos)
        << status.error();
    EXPECT_NE(status.error().find(userIni().string()), std::string::npos) << status.error();
    // The failed write must leave the old file byte-equal, with no entry and no ".tmp" file.
    EXPECT_EQ(readText(userIni()), before);
    EXPECT_FALSE(dataSourceExists("ZERVOLAN_ZAHNRIEMEN32"));
    for (const auto& file : fs::directory_iterator(dir.path()))
        EXPECT_EQ(file.path().string().find(".tmp"), std::string::npos) << "left behind: " << file.path();

    // A file that cannot be written at all (its folder is a file) is reported too.
    const platform::testing::ScopedEnvironmentVariable nowhere("ODBCINI",
                                                               (source.databaseFile() / "odbc.ini").string());
    // The folder of ODBCINI is the database file, a regular file, so no settings file can be made
    // there.
    EXPECT_FALSE(registerSqliteDataSource("ZERVOLAN_ZAHNRIEMEN32", source.databaseFile()));
}

TEST_F(UserDataSources, OnlyACompleteEntryWithItsFileExists) {
    const auto database = source.databaseFile().string();
    const struct {
        const char* name;
        std::string entry;
        bool exists;
    } cases[] = {
        {"complete", "Driver=SQLite3\nDatabase=" + database + "\n", true},
        {"cut off after the driver", "Driver=SQLi", false},
        {"without a driver", "Database=" + database + "\n", false},
        {"its file gone", "Driver=SQLite3\nDatabase=" + (dir / "gone.sqlite").string() + "\n", false},
        {"a server's database name", "Driver=PostgreSQL Unicode\nDatabase=suite\nServername=db\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the whole ini with one [CASE] entry. A cut-off driver value with no
        // Database, a Database with no Driver, and a Database naming a missing file each fail. The
        // PostgreSQL entry, whose Database is a name and not a file, still counts as complete.
        std::ofstream(userIni(), std::ios::trunc) << "[CASE]\n" << c.entry;
        EXPECT_EQ(dataSourceExists("CASE"), c.exists);
    }

    // The user's entry hides the system's of the same name; the system's counts when the user has none.
    const platform::testing::ScopedEnvironmentVariable systemFolder("ODBCSYSINI", (dir / "system").string());
    dir.write("system/odbc.ini", "[CASE]\nDriver=SQLite3\nDatabase=" + database +
                                     "\n[SYSTEM]\nDriver=SQLite3\nDatabase=" + database + "\n");
    // The user's cut-off CASE hides the system's complete CASE, while SYSTEM, which exists only in
    // the system file, is found.
    std::ofstream(userIni(), std::ios::trunc) << "[CASE]\nDriver=SQLi";
    EXPECT_FALSE(dataSourceExists("CASE"));
    EXPECT_TRUE(dataSourceExists("SYSTEM"));
}

TEST_F(UserDataSources, EnsureWritesACutOffEntryAgainAndKeepsACompleteOne) {
    std::ofstream(userIni(), std::ios::app) << "[ZERVOLAN_ZAHNRIEMEN32]\nDriver=SQLi";
    // The cut-off entry already in the file is rewritten, so the name exists afterwards.
    ASSERT_TRUE(ensureSqliteDataSource("ZERVOLAN_ZAHNRIEMEN32", source.databaseFile()));
    EXPECT_TRUE(dataSourceExists("ZERVOLAN_ZAHNRIEMEN32"));
    const std::string repaired = readText(userIni());

    const auto other = dir.write("other.sqlite", "");
    // With the entry complete, a different database leaves the file byte-equal, so the entry keeps
    // the first database.
    ASSERT_TRUE(ensureSqliteDataSource("ZERVOLAN_ZAHNRIEMEN32", other));
    EXPECT_EQ(readText(userIni()), repaired) << "a complete entry stays as it is";

    auto environment = Environment::create().value();
    EXPECT_TRUE(Connection::open(environment, "ZERVOLAN_ZAHNRIEMEN32"));
}

TEST_F(UserDataSources, ANameLookedUpBeforeItsRegistrationIsReachedThroughTheDriver) {
    auto environment = Environment::create().value();
    // The driver manager keeps what it found for a name (here: nothing) after the file changed.
    EXPECT_FALSE(Connection::open(environment, "LATE_SOURCE"));
    ASSERT_TRUE(registerSqliteDataSource("LATE_SOURCE", source.databaseFile()));
    const auto connectionString = sqliteConnectionString(source.databaseFile());
    ASSERT_TRUE(connectionString) << connectionString.error();
    auto connection = Connection::openConnectionString(environment, connectionString.value());
    EXPECT_TRUE(connection) << connection.error();

    // A name the process never looked up connects by name at once.
    ASSERT_TRUE(registerSqliteDataSource("FRESH_SOURCE", source.databaseFile()));
    auto fresh = Connection::open(environment, "FRESH_SOURCE");
    EXPECT_TRUE(fresh) << fresh.error();
}

TEST_F(UserDataSources, TheConnectionStringRefusesWhatItCannotHoldAndACreatedFile) {
    // A ";" or braces in the file name cannot be held in the connection string, so no string is
    // produced.
    for (const char* name : {"a;b.sqlite", "a{b}.sqlite"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(sqliteConnectionString(dir / name));
    }
    auto environment = Environment::create().value();
    const auto missing = dir / "missing.sqlite";
    // The string is built for a missing file, but opening it must fail and create nothing.
    EXPECT_FALSE(Connection::openConnectionString(environment, sqliteConnectionString(missing).value()));
    EXPECT_FALSE(fs::exists(missing)) << "a missing database must not be created";
}

} // namespace
} // namespace platform::odbc
