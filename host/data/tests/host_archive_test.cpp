// The program's archive over the host's data sources: a server that restarts under an open host, a data source
// that is not registered, and the page images each archive keeps apart from another's.
#include "host/data/host_archive.h"

#include "common/testing/recording_messages.h"
#include "host/data/tests/archive_database.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <stdexcept>

namespace host::testing {
namespace {

using common::testing::RecordingMessages;

// The host's data sources installed for the test.
// The driver manager keeps what it read for a data source name for 20 seconds, found or not: the tests that
// register an archive of their own reach it under a name of its own, so that no test sees another's archive.
constexpr const char* kServerArchiveSource = "KALDOR-BERECHNUNG-SERVER";
constexpr const char* kCorruptArchiveSource = "KALDOR-BERECHNUNG-CORRUPT";
constexpr const char* kFullArchiveSource = "KALDOR-BERECHNUNG-FULL";
constexpr const char* kUnclosedArchiveSource = "KALDOR-BERECHNUNG-UNCLOSED";

struct InstalledConnections {
    platform::testing::TempDir programDirectory;
    HostConnections connections{programDirectory.path()};
    InstalledConnections() { setHostConnections(&connections); }
    ~InstalledConnections() {
        connections.closeAll();
        setHostConnections(nullptr);
    }
};

TEST(HostArchiveTest, AServerThatRestartsIsConnectedAgainAndOneThatStaysDownIsReported) {
    if (!platform::testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    const platform::testing::TemporaryHome home;
    auto started = platform::testing::PostgresServer::start(kServerArchiveSource);
    ASSERT_TRUE(started) << started.error();
    platform::testing::PostgresServer& server = *started.value();
    {
        auto environment = platform::odbc::Environment::create().value();
        auto connection = platform::odbc::Connection::open(environment, kServerArchiveSource);
        ASSERT_TRUE(connection) << connection.error();
        loadArchiveSchema(connection.value());
    }
    InstalledConnections host;
    host.connections.renameSource(HostSource::Archive, kServerArchiveSource);
    ASSERT_EQ(host.connections.open(HostSource::Archive), 1);
    HostArchive archive;
    RecordingMessages messages;
    ASSERT_TRUE(archive.store());
    ASSERT_TRUE(archive.store()->write(recordOf(7, "ab"), {{"P", "", 4.0, 0, 0}}, ArchiveSave::New));

    ASSERT_TRUE(server.restart());
    // Every operation that the restart cut off works on the first try after it, without a word.
    auto header = archive.store()->header(7);
    ASSERT_TRUE(header) << header.error();
    ASSERT_TRUE(*header);
    EXPECT_EQ((*header)->produkt, "V-belt drive");
    ASSERT_TRUE(server.restart());
    EXPECT_TRUE(archive.store()->write(recordOf(8, "ab"), {}, ArchiveSave::New));
    ASSERT_TRUE(server.restart());
    auto highest = archive.store()->highestId();
    ASSERT_TRUE(highest) << highest.error();
    EXPECT_EQ(*highest, 8);
    EXPECT_TRUE(messages.shown.empty());

    // A server that stays down: one more try, then the box says the connection was lost.
    ASSERT_TRUE(server.stop());
    auto lost = archive.store()->exists(7);
    ASSERT_FALSE(lost);
    archive.ShowArchiveError(lost.error());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.starts_with(
        "The connection to the calculation archive \"KALDOR-BERECHNUNG\" was lost and could not be made again:\n"))
        << messages.shown[0].text;
}

TEST(HostArchiveTest, AnArchiveWithoutItsDataSourceSaysHowToRegisterItAtEveryUse) {
    InstalledConnections host;
    RecordingMessages messages;
    EXPECT_EQ(host.connections.open(HostSource::Archive), 0);
    EXPECT_TRUE(messages.shown.empty()) << "the start stays quiet";
    HostArchive archive;
    long number = 0;
    EXPECT_EQ(archive.NextArchiveId(number), 0);
    EXPECT_TRUE(messages.shown.empty()) << "a form open stays quiet";
    for (int use = 0; use < 2; ++use)
        EXPECT_EQ(archive.store(), nullptr);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, messages.shown[0].text);
    EXPECT_EQ(messages.shown[0].text, unregisteredArchiveText(kArchiveDataSource));
    EXPECT_NE(messages.shown[0].text.find("register_calculation_archive"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(platform::odbc::userOdbcIniFile().string()), std::string::npos);
}

// An installation moved away from the archive's file: its entry still names the file, which has gone.
TEST(HostArchiveTest, AnArchiveWhoseFileHasGoneNamesTheFile) {
    platform::testing::SqliteDataSource source(kArchiveDataSource);
    std::filesystem::remove(source.databaseFile());
    InstalledConnections host;
    RecordingMessages messages;
    HostArchive archive;
    EXPECT_EQ(archive.store(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    const std::string gone = " (data source \"KALDOR-BERECHNUNG\") does not exist: it was moved or removed.";
    EXPECT_NE(messages.shown[0].text.find(source.databaseFile().string() + gone), std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].text.find("is not registered"), std::string::npos);
}

TEST(HostArchiveTest, ACorruptArchiveNamesItselfAndClosesWithoutAWord) {
    platform::testing::SqliteDataSource source(kCorruptArchiveSource);
    {
        std::ofstream out(source.databaseFile(), std::ios::binary | std::ios::trunc);
        out << std::string(4096, '\x5a');
    }
    InstalledConnections host;
    host.connections.renameSource(HostSource::Archive, kCorruptArchiveSource);
    RecordingMessages messages;
    ASSERT_EQ(host.connections.open(HostSource::Archive), 1);
    HostArchive archive;
    ASSERT_TRUE(archive.store());
    auto exists = archive.store()->exists(1);
    ASSERT_FALSE(exists);
    archive.ShowArchiveError(exists.error());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.starts_with("The calculation archive \"KALDOR-BERECHNUNG\" reports an error:\n"))
        << messages.shown[0].text;
    // The driver's message without the names of driver manager and driver, its SQLSTATE after it, the
    // program's caption above.
    EXPECT_EQ(messages.shown[0].text.find('['), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find("\n(SQLSTATE "), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    EXPECT_EQ(host.connections.close(HostSource::Archive), 1);
    EXPECT_EQ(messages.shown.size(), 1u) << messages.shown.back().text;
}

// The archive of a test, made from the schema script and opened through the host's data sources.
struct OpenArchive {
    platform::testing::SqliteDataSource source;
    InstalledConnections host;
    explicit OpenArchive(const char* name) : source(name) {
        auto environment = platform::odbc::Environment::create().value();
        auto connection = source.connect(environment);
        if (!connection)
            throw std::runtime_error(connection.error());
        loadArchiveSchema(connection.value());
        host.connections.renameSource(HostSource::Archive, name);
    }
};

// Stores on a full archive disk fail and store nothing, the second as the first: the next store keeps the number,
// and the archive closes without a word.
TEST(HostArchiveTest, StoresOnAFullDiskUseNoNumber) {
    OpenArchive opened(kFullArchiveSource);
    ASSERT_EQ(opened.host.connections.open(HostSource::Archive), 1);
    HostArchive archive;
    RecordingMessages messages;
    ASSERT_TRUE(archive.store()->write(recordOf(1, "ab"), {{"P", "", 4.0, 0, 0}}, ArchiveSave::New));
    std::vector<ArchiveValue> values;
    for (int k = 0; k < 2000; ++k)
        values.push_back({"V" + std::to_string(k), std::string(40, 'v'), k * 1.5, 0, 0});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        {
            const platform::testing::FileSizeLimit fullDisk(std::filesystem::file_size(opened.source.databaseFile()));
            EXPECT_FALSE(archive.store()->write(recordOf(2, "ab"), values, ArchiveSave::New));
        }
        auto highest = archive.store()->highestId();
        ASSERT_TRUE(highest) << highest.error();
        EXPECT_EQ(*highest, 1) << "a failed store uses up no number";
    }
    ASSERT_TRUE(archive.store()->write(recordOf(2, "ab"), values, ArchiveSave::New));
    EXPECT_EQ(opened.host.connections.close(HostSource::Archive), 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

// A close that fails names the data source, the step and the driver's reason under the program's caption.
TEST(HostArchiveTest, AFailedCloseSaysWhatFailedAndWhy) {
    OpenArchive opened(kUnclosedArchiveSource);
    ASSERT_EQ(opened.host.connections.open(HostSource::Archive), 1);
    // A transaction left open: the driver will not disconnect.
    SQLHDBC connection = opened.host.connections.source(HostSource::Archive)->connection.handle();
    ASSERT_TRUE(platform::odbc::succeeded(SQLSetConnectAttr(
        connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER)));
    ASSERT_TRUE(opened.host.connections.source(HostSource::Archive)
                    ->statement.execute("DELETE FROM \"BerechnungInfo\" WHERE \"bi_IDNr\" = 7"));
    RecordingMessages messages;
    EXPECT_EQ(opened.host.connections.close(HostSource::Archive), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    EXPECT_EQ(messages.shown[0].icon, common::MessageIcon::Error);
    EXPECT_EQ(messages.shown[0].text, "Error with Closing of Database\nThe data source \"" +
                                          std::string(kUnclosedArchiveSource) +
                                          "\" cannot be disconnected:\nincomplete transaction\n(SQLSTATE 25000)");
}

TEST(HostArchiveTest, EachArchiveFindsOnlyItsOwnPageImages) {
    SqliteArchive first, second;
    HostArchive one(&first.connection()), other(&second.connection());
    const auto folder = one.pageFolder(), otherFolder = other.pageFolder();
    ASSERT_TRUE(folder && otherFolder);
    EXPECT_NE(folder->name, otherFolder->name);
    EXPECT_TRUE(folder->localFile);
    EXPECT_EQ(one.pageFolder()->name, folder->name) << "the same archive keeps its folder";
    EXPECT_TRUE(HostArchive::isPageFolderName(folder->name)) << folder->name;
    for (const char* name : {"BILDHTML", "SQLite-0123456789abcde", "SQLite_0123456789abcdef", "-0123456789abcdef"})
        EXPECT_FALSE(HostArchive::isPageFolderName(name)) << name;

    platform::testing::TempDir pictures;
    const auto own = pictures.write(folder->name + "/00000001.DMF", "one");
    EXPECT_EQ(archivedPageFile(one, "00000001.DMF", pictures.path()), own);
    EXPECT_EQ(archivedPageFile(one, "C:\\bild\\00000001.DMF", pictures.path()), own);
    EXPECT_FALSE(archivedPageFile(other, "00000001.DMF", pictures.path())) << "another archive's page";
    EXPECT_FALSE(archivedPageFile(one, "00000002.DMF", pictures.path()));

    // Pages that earlier versions kept in the picture directory itself belong to a local database file.
    const auto earlier = pictures.write("00000002.DMF", "earlier");
    EXPECT_EQ(archivedPageFile(other, "00000002.DMF", pictures.path()), earlier);
    EXPECT_EQ(archivedPageFile(one, "00000001.DMF", pictures.path()), own) << "the archive's own folder first";
    EXPECT_FALSE(archivedPageFile(one, "..", pictures.path()));
}

TEST(HostArchiveTest, AServerArchiveNeverTakesAPageOfThePictureDirectoryItself) {
    if (!platform::testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    auto server = makeArchive(ArchiveBackend::Postgres);
    ASSERT_TRUE(server);
    SqliteArchive local;
    HostArchive onServer(&server->connection()), onFile(&local.connection());
    ASSERT_TRUE(onServer.pageFolder());
    EXPECT_FALSE(onServer.pageFolder()->localFile);
    EXPECT_NE(onServer.pageFolder()->name, onFile.pageFolder()->name);
    EXPECT_TRUE(HostArchive::isPageFolderName(onServer.pageFolder()->name)) << onServer.pageFolder()->name;
    platform::testing::TempDir pictures;
    pictures.write("00000001.DMF", "the local archive's");
    EXPECT_FALSE(archivedPageFile(onServer, "00000001.DMF", pictures.path()));
    EXPECT_EQ(pagesNotHereText(1),
              "The pages of calculation 000001 are not on this computer: they were saved on another one, or removed.");
}

// Two servers on one host, each with an archive in its database "postgres": their pages never meet, and two
// connections to one archive (two users of it) find the same pages.
TEST(HostArchiveTest, ArchivesOfOneNameOnTwoPortsKeepTheirPagesApart) {
    if (!platform::testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    const platform::testing::TemporaryHome home;
    auto first = platform::testing::PostgresServer::start("KALDOR-BERECHNUNG-PORT-1");
    ASSERT_TRUE(first) << first.error();
    auto second = platform::testing::PostgresServer::start("KALDOR-BERECHNUNG-PORT-2");
    ASSERT_TRUE(second) << second.error();
    ASSERT_NE(first.value()->port(), second.value()->port());
    auto environment = platform::odbc::Environment::create().value();
    auto connect = [&](const std::string& source) {
        auto connection = platform::odbc::Connection::open(environment, source);
        if (!connection)
            throw std::runtime_error(connection.error());
        return std::move(connection).value();
    };
    auto onFirst = connect(first.value()->dataSource());
    auto onSecond = connect(second.value()->dataSource());
    loadArchiveSchema(onFirst);
    loadArchiveSchema(onSecond);
    auto alsoOnFirst = connect(first.value()->dataSource());
    HostArchive one(&onFirst), other(&onSecond), oneAgain(&alsoOnFirst);
    const auto folder = one.pageFolder(), otherFolder = other.pageFolder();
    ASSERT_TRUE(folder && otherFolder);
    EXPECT_NE(folder->name, otherFolder->name);
    ASSERT_TRUE(oneAgain.pageFolder());
    EXPECT_EQ(oneAgain.pageFolder()->name, folder->name);

    platform::testing::TempDir pictures;
    const auto own = pictures.write(folder->name + "/00000001.DMF", "first server's");
    EXPECT_EQ(archivedPageFile(one, "00000001.DMF", pictures.path()), own);
    EXPECT_EQ(archivedPageFile(oneAgain, "00000001.DMF", pictures.path()), own);
    EXPECT_FALSE(archivedPageFile(other, "00000001.DMF", pictures.path())) << "the other server's archive";
}

} // namespace
} // namespace host::testing
