// The drivers' logs kept off: the driver list's log keys, and a PostgreSQL connection under a list that turns the
// communication log on.
#include "platform/odbc/driver_logs.h"

#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/testing/logged_failures.h"
#include "platform/testing/own_process.h"
#include "platform/testing/postgres_server.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::odbc {
namespace {

namespace fs = std::filesystem;

TEST(DriverLogs, LogKeysThatAreOnAreTurnedOffAndNothingElseChanges) {
    const struct {
        const char* text;
        std::optional<std::string> quiet;
    } cases[] = {
        {"[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=1\nUsageCount=1\n",
         "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=0\nUsageCount=1\n"},
        {"[A]\r\n  commlog = 2\r\nDEBUG=1\r\n# CommLog=1\r\n; Debug=1", "[A]\r\n  commlog =0\r\nDEBUG=0\r\n# CommLog=1\r\n; Debug=1"},
        {"[SQLite3]\nDriver=libsqlite3odbc.so\nDebug=0\nCommLog=0\n", std::nullopt},
        {"[A]\nDescription=CommLog=1\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDriverLogsOff(c.text), c.quiet) << c.text;
}

// The system's driver list turns the PostgreSQL driver's communication log on, as Debian's does: the program
// connects and disconnects, and no psqlodbc_*.log of it lands in /tmp; the system's data sources stay known.
// The driver list is taken at the driver manager's first call: the test runs in a process of its own.
TEST(DriverLogs, APostgresConnectionWritesNoLogWhenTheSystemsListTurnsItOn) {
    if (!testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    if (testing::ranInOwnProcess())
        return;
    testing::TempDir system;
    system.write("odbcinst.ini", "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nDebug=0\nCommLog=1\n");
    system.write("odbc.ini", "[COLLEAGUES_ARCHIVE]\nDriver=PostgreSQL Unicode\n");
    const testing::ScopedEnvironmentVariable systemIni("ODBCSYSINI", system.path().string());
    const testing::TemporaryHome home;
    auto started = testing::PostgresServer::start("SUITE_PG_LOGS");
    ASSERT_TRUE(started) << started.error();

    {
        auto environment = Environment::create().value();
        auto connection = Connection::open(environment, "SUITE_PG_LOGS");
        ASSERT_TRUE(connection) << connection.error();
        ASSERT_TRUE(connection.value().close());
    }

    const std::string ending = std::to_string(::getpid()) + ".log";
    for (const auto& entry : fs::directory_iterator("/tmp")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("psqlodbc_") && name.ends_with(ending)) {
            ADD_FAILURE() << "the driver wrote " << entry.path();
            fs::remove(entry.path());
        }
    }
    const fs::path own = userConfigDirectory() / "odbc";
    EXPECT_EQ(fs::path(std::getenv("ODBCSYSINI")), own);
    EXPECT_NE(readFileBytes(system / "odbcinst.ini").value().find("CommLog=1"), std::string::npos)
        << "the system's list is left as it is";
    const auto dataSources = readFileBytes(own / "odbc.ini");
    ASSERT_TRUE(dataSources) << dataSources.error();
    EXPECT_TRUE(odbcIniEntry(*dataSources, "COLLEAGUES_ARCHIVE"));
}

// Without a home the settings folder is "zervolan-<uid>" in the temporary folder, where anyone may put something
// first. `plant` puts it there (`theirs` is another user's folder); the program says why it is not used
// (`reason`), writes no settings and no driver list there or into `theirs`, and does not point the driver manager
// there: it keeps them in a new folder of its own, the same for the whole run.
void expectTheSettingsFolderIsNotUsed(const std::function<void(const fs::path& at, const fs::path& theirs)>& plant,
                                      const std::string& reason) {
    testing::TempDir dir;
    dir.write("system/odbcinst.ini", "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\nCommLog=1\n");
    dir.write("system/odbc.ini", "[COLLEAGUES_ARCHIVE]\nDriver=PostgreSQL Unicode\n");
    fs::create_directories(dir / "tmp");
    fs::create_directories(dir / "theirs");
    const testing::ScopedEnvironmentVariable systemIni("ODBCSYSINI", (dir / "system").string());
    const testing::ScopedEnvironmentVariable tmp("TMPDIR", (dir / "tmp").string());
    const testing::ScopedEnvironmentVariable home("HOME", "");
    const testing::ScopedEnvironmentVariable config("XDG_CONFIG_HOME", "");
    const fs::path planted = dir / "tmp" / ("zervolan-" + std::to_string(::getuid()));
    plant(planted, dir / "theirs");

    fs::path settings;
    const auto told = testing::failuresOf([&] {
        settings = userConfigDirectory();
        EXPECT_TRUE(keepDriverLogsOff(settings / "odbc"));
        EXPECT_EQ(userConfigDirectory(), settings);
    });
    EXPECT_EQ(told.size(), 1u);
    const std::string message = told.empty() ? std::string() : told[0];
    EXPECT_NE(message.find(planted.string() + " is not used: " + reason), std::string::npos) << message;
    EXPECT_NE(message.find(settings.string()), std::string::npos) << message;

    EXPECT_TRUE(fs::is_empty(dir / "theirs"));
    if (fs::is_directory(fs::symlink_status(planted))) {
        EXPECT_TRUE(fs::is_empty(planted));
    }
    ASSERT_FALSE(settings.empty());
    EXPECT_NE(settings, planted);
    struct stat own {};
    ASSERT_EQ(::lstat(settings.c_str(), &own), 0);
    EXPECT_TRUE(S_ISDIR(own.st_mode));
    EXPECT_EQ(own.st_uid, ::geteuid());
    EXPECT_EQ(own.st_mode & 07777, 0700u);
    EXPECT_EQ(fs::path(std::getenv("ODBCSYSINI")), settings / "odbc");
    EXPECT_TRUE(fs::exists(settings / "odbc" / "odbcinst.ini"));
}

TEST(DriverLogs, WithoutAHomeALinkAtTheSettingsFoldersNameIsNotFollowed) {
    expectTheSettingsFolderIsNotUsed([](const fs::path& at, const fs::path& theirs) { fs::create_symlink(theirs, at); },
                                     "a link stands at its name");
}

TEST(DriverLogs, WithoutAHomeASettingsFolderOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user takes root";
    expectTheSettingsFolderIsNotUsed(
        [](const fs::path& at, const fs::path&) {
            fs::create_directory(at);
            ASSERT_EQ(::chown(at.c_str(), 40001, 40001), 0);
        },
        "it belongs to another user");
}

TEST(DriverLogs, WithoutAHomeASettingsFolderOthersMayWriteIsNotUsed) {
    expectTheSettingsFolderIsNotUsed(
        [](const fs::path& at, const fs::path&) {
            fs::create_directory(at);
            fs::permissions(at, fs::perms::all);
        },
        "other users may write in it");
}

// Without a home a missing settings folder is made for this user alone and used; one of this user's that no one
// else may write is used again without a word.
TEST(DriverLogs, WithoutAHomeTheUsersOwnSettingsFolderIsUsed) {
    testing::TempDir dir;
    fs::create_directories(dir / "tmp");
    const testing::ScopedEnvironmentVariable tmp("TMPDIR", (dir / "tmp").string());
    const testing::ScopedEnvironmentVariable home("HOME", "");
    const testing::ScopedEnvironmentVariable config("XDG_CONFIG_HOME", "");
    const fs::path own = dir / "tmp" / ("zervolan-" + std::to_string(::getuid()));
    EXPECT_EQ(userConfigDirectory(), own);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(userConfigDirectory(), own);
}

} // namespace
} // namespace platform::odbc
