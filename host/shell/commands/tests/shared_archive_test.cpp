// The calculation archive of a team: a suite in a folder that a group shares (setgid, group-writable), used by two
// real users with the mask 022, each storing through the save and print commands over a connection of their own
// to the shared SQLite archive, and saving forms beside it.
#include "host/shell/commands/archive_commands.h"
#include "host/shell/commands/form_commands.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/ARCHIV_DATENSATZ.h"
#include "host/data/archive_config.h"
#include "host/data/archive_form.h"
#include "host/data/host_archive.h"
#include "host/data/host_connections.h"
#include "host/data/tests/archive_database.h"
#include "host/model/form_builder.h"
#include "host/shell/commands/tests/archive_drive_form.h"
#include "host/shell/commands/print_commands.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/file_chooser.h"
#include "host/shell/program/host_document.h"
#include "platform/odbc/data_source.h"
#include "platform/testing/other_user.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace host::testing {
namespace {

namespace fs = std::filesystem;
namespace record_ids = dialog_ids::archiv_datensatz;
using platform::testing::giveTo;
using platform::testing::kTeamGroup;
using platform::testing::OtherUser;
using platform::ui::DialogDriver;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;

// A file system for SQLite put in front of the default one of a process, that has colleague B act once at a moment
// of an open of the archive: when SQLite takes the archive's full name as a connection begins (the host checked the
// archive's way just before), or when a store opens the journal (the host checked the journals before it asked for
// the record). What B does then comes between what the host checked and what SQLite opens, without a race.
class ColleagueBetweenCheckAndOpen {
public:
    enum class Moment { ArchiveNamed, JournalOpened };

    static void install(Moment moment, const fs::path& archive, platform::testing::ColleagueAtHand& colleague) {
        moment_ = moment;
        archive_ = archive.lexically_normal();
        colleague_ = &colleague;
        lower_ = sqlite3_vfs_find(nullptr);
        vfs_ = *lower_;
        vfs_.zName = "colleague-between-check-and-open";
        vfs_.xFullPathname = fullPathname;
        vfs_.xOpen = open;
        sqlite3_vfs_register(&vfs_, 1);
    }

private:
    static void actAt(Moment now) {
        if (colleague_ && now == moment_) {
            EXPECT_EQ(std::exchange(colleague_, nullptr)->call(), "");
        }
    }
    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
        if (fs::absolute(name).lexically_normal() == archive_)
            actAt(Moment::ArchiveNamed);
        return lower_->xFullPathname(lower_, name, size, out);
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        if (flags & SQLITE_OPEN_MAIN_JOURNAL)
            actAt(Moment::JournalOpened);
        return lower_->xOpen(lower_, name, file, flags, outFlags);
    }

    static inline Moment moment_ = Moment::ArchiveNamed;
    static inline fs::path archive_;
    static inline platform::testing::ColleagueAtHand* colleague_ = nullptr;
    static inline sqlite3_vfs* lower_ = nullptr;
    static inline sqlite3_vfs vfs_{};
};

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

class SharedArchiveTest : public ::testing::Test, protected platform::testing::TeamOfTwo {
protected:
    void SetUp() override {
        if (!platform::testing::canActAsOtherUsers())
            GTEST_SKIP() << "two users of a team need root to be made";
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerArchiveDialogs(SUITE_BUILD_DIR));
        // The installed suite of the team: its folders the group's, setgid and group-writable, and the archive
        // file writable by the group.
        for (const fs::path& folder : {suite, suite / "FORMULAR", suite / "bild", suite / "WSTDBS"}) {
            fs::create_directories(folder);
            giveTo(folder, 0, kTeamGroup, 02775);
        }
        std::ofstream(archiveFile()).close();
        {
            auto environment = platform::odbc::Environment::create();
            ASSERT_TRUE(environment);
            auto connection = connectTo(*environment);
            ASSERT_TRUE(connection) << connection.error();
            loadArchiveSchema(*connection);
            pageFolder = HostArchive(&connection.value()).pageFolder().value().name;
        }
        giveTo(archiveFile(), 0, kTeamGroup, 0664);
        ASSERT_TRUE(program.start({}, suite));
        auto& settings = program.document.document().settings;
        settings.ProgrammVerzeichnis = suite.string();
        settings.FormularOrdner = (suite / "FORMULAR").string();
        settings.BildOrdner = (suite / "bild").string();
        program.session.BenutzerName = "team";
        program.session.BenutzerModus = 0;
        DatabaseConfig config;
        config[0] = {"KUNDE", "Customer"};
        config[1] = {"", "Order"};
        ASSERT_TRUE(writeDatabaseConfig(suite, config));
        FormBuilder form;
        buildArchiveDriveForm(form, "Team drive", "Mill");
        ASSERT_EQ(form.save((suite / "FORMULAR" / "Team.dlp").string()), 1);
        ASSERT_EQ(program.document.OnOpenDocument((suite / "FORMULAR" / "Team.dlp").string()), 1);
    }
    void TearDown() override {
        if (platform::testing::canActAsOtherUsers())
            program.shutDown();
    }

    static constexpr const char* kConnectedSource = "KALDOR-BERECHNUNG-TEAM";

    fs::path archiveFile() const { return suite / "WSTDBS" / "KaldorBerechnung.mdb"; }
    fs::path pages() const { return suite / "bild" / pageFolder; }

    // A connection to the archive file `file`, the team's archive in the suite when empty.
    platform::Result<platform::odbc::Connection> connectTo(const platform::odbc::Environment& environment,
                                                           const fs::path& file = {}) const {
        auto text =
            platform::odbc::sqliteConnectionString(file.empty() ? archiveFile() : file, SUITE_SQLITE_ODBC_DRIVER);
        if (!text)
            return platform::Error{text.error()};
        return platform::odbc::Connection::openConnectionString(environment, *text);
    }

    // Runs `work` as `user` in a child of its own, with the team's archive over the user's own connection installed
    // as the program's archive and the boxes recorded; what `work` gives back.
    std::string asUser(const OtherUser& user,
                       const std::function<std::string(HostArchive&, common::testing::RecordingMessages&)>& work) {
        return platform::testing::runAsChecked(user, [&]() -> std::string {
            auto environment = platform::odbc::Environment::create();
            if (!environment)
                return environment.error();
            auto connection = connectTo(*environment);
            if (!connection)
                return connection.error();
            HostArchive archive{&connection.value()};
            common::ScopedInstall<CalculationArchive> installed{archive};
            common::testing::RecordingMessages messages;
            return work(archive, messages);
        });
    }

    // Runs `work` as `user` in a child of its own, the archive reached as the program reaches it: through the host's
    // data source, registered for the user for `databaseFile` (the team's archive file when empty), connected at the
    // first use; what `work` gives back. The program's start looked the archive's name up already, and the driver
    // manager keeps its answer: the connection is made under a name of its own for the same file.
    std::string asUserOverDataSource(const OtherUser& user,
                                     const std::function<std::string(common::testing::RecordingMessages&)>& work,
                                     const fs::path& databaseFile = {}) {
        return platform::testing::runAsChecked(user, [&]() -> std::string {
            const fs::path file = databaseFile.empty() ? archiveFile() : databaseFile;
            for (const char* name : {kArchiveDataSource, kConnectedSource})
                if (const auto registered =
                        platform::odbc::registerSqliteDataSource(name, file, SUITE_SQLITE_ODBC_DRIVER);
                    !registered)
                    return registered.error();
            HostConnections connections{suite};
            connections.renameSource(HostSource::Archive, kConnectedSource);
            setHostConnections(&connections);
            HostArchive archive;
            common::ScopedInstall<CalculationArchive> installed{archive};
            common::testing::RecordingMessages messages;
            std::string out = work(messages);
            connections.closeAll();
            setHostConnections(nullptr);
            return out;
        });
    }

    // Colleague B moves the suite's `folder` away, makes one of his own at its name that everyone may write, and
    // puts in it `link` to `target`.
    void replaceFolderAsColleague(const std::string& folder, const fs::path& target, const fs::path& link) {
        asUser(userB, [&](HostArchive&, auto&) -> std::string {
            fs::rename(suite / folder, suite / (folder + "-moved"));
            fs::create_directory(suite / folder);
            fs::permissions(suite / folder, fs::perms::all);
            fs::create_symlink(target, link);
            return {};
        });
    }

    // Saves through the Edit Record dialog with `order` as its second text, answering `answer` to "replace?": the
    // save's result, then each box but that question on a line of its own.
    static std::string save(common::testing::RecordingMessages& messages, HostProgram& program, const std::string& order,
                            common::MessageAnswer answer = common::MessageAnswer::No) {
        messages.clear();
        messages.answer = answer;
        // A store refused before it asks for its record's texts never opens the record dialog.
        ScriptedDriver driver;
        driver.allowUnused();
        driver.onDialog("ARCHIV_DATENSATZ", [&](DialogDriver& d) {
            EXPECT_TRUE(d.setText(record_ids::kText2, order));
            EXPECT_TRUE(d.click(record_ids::kRecordOk));
        });
        std::string out = std::to_string(archiveSaveCommand(program, nullptr));
        EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
        for (const std::string& text : messages.texts())
            if (text.find("already exists") == std::string::npos)
                out += "\n" + text;
        return out;
    }

    // The stored calculation's second text in the archive file `file` (the suite's when empty), "none" when it is
    // not stored.
    std::string storedOrder(long archiveId, const fs::path& file = {}) {
        auto environment = platform::odbc::Environment::create();
        auto connection = connectTo(*environment, file);
        if (!connection)
            return connection.error();
        auto header = ArchiveStore(connection.value()).header(archiveId);
        return !header ? header.error() : *header ? (*header)->texts[1] : "none";
    }

    const fs::path suite = dir / "suite";
    std::string pageFolder;
    common::testing::RecordingMessages messages;
    HostProgram program;
};

// The first store of one colleague makes the archive's page folder; the other colleague then stores a calculation
// of his own beside it and replaces the first one's pages.
TEST_F(SharedArchiveTest, EveryColleagueOfTheGroupStoresItsPages) {
    EXPECT_EQ(asUser(userA, [&](HostArchive&, auto& shown) { return save(shown, program, "by A"); }), "1");
    ASSERT_TRUE(fs::exists(pages() / "00000001.DMF"));
    EXPECT_EQ(statusOf(pages()).st_mode & 07777, 02775u) << "the group's write and setgid, whatever the mask";
    EXPECT_EQ(statusOf(pages()).st_gid, kTeamGroup);
    EXPECT_EQ(statusOf(pages() / "00000001.DMF").st_mode & 07777, 0664u);

    const std::string b = asUser(userB, [&](HostArchive&, auto& shown) {
        // The number 1 proposed at the open is taken: B's calculation becomes 2; then B replaces number 1.
        std::string out = save(shown, program, "by B");
        program.document.AktuelleBerechnungsNr = 1;
        return out + "/" + save(shown, program, "replaced by B", common::MessageAnswer::Yes);
    });
    EXPECT_EQ(b, "1/1");
    EXPECT_TRUE(fs::exists(pages() / "00000002.DMF"));
    EXPECT_EQ(statusOf(pages() / "00000002.DMF").st_uid, userB.uid);
    EXPECT_EQ(statusOf(pages() / "00000001.DMF").st_uid, userB.uid) << "B's pages replaced A's";
    EXPECT_EQ(storedOrder(1), "replaced by B");
    EXPECT_EQ(storedOrder(2), "by B");
}

// A page folder that a colleague cannot write (made by an earlier version with the mask's rights): his store says
// which file and why, keeps no calculation without its pages, gives a replaced calculation back as it was, and a
// print that waits for the store prints nothing.
TEST_F(SharedArchiveTest, AStoreWhosePagesCannotBeWrittenIsNotKept) {
    fs::create_directory(pages());
    giveTo(pages(), userA.uid, kTeamGroup, 02755);
    EXPECT_EQ(asUser(userA, [&](HostArchive&, auto& shown) { return save(shown, program, "by A"); }), "1");

    asUser(userB, [&](HostArchive& archive, common::testing::RecordingMessages& shown) -> std::string {
        const std::string refused = save(shown, program, "by B");
        EXPECT_EQ(refused.substr(0, 1), "0") << refused;
        EXPECT_NE(refused.find((pages() / "00000002.DMF").string()), std::string::npos) << refused;
        EXPECT_NE(refused.find("Permission denied"), std::string::npos) << refused;
        EXPECT_FALSE(*archive.store()->exists(2)) << "no calculation without its pages";

        program.document.AktuelleBerechnungsNr = 1;
        const std::string replaced = save(shown, program, "replaced by B", common::MessageAnswer::Yes);
        EXPECT_EQ(replaced.substr(0, 1), "0") << replaced;
        EXPECT_EQ((**archive.store()->header(1)).texts[1], "by A") << "the replaced calculation is back";
        EXPECT_TRUE(*archive.store()->exists(1));

        const fs::path pdf = userB.home / "sheet.pdf";
        shown.answer = common::MessageAnswer::No;
        ScriptedDriver driver;
        driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
        driver.answerPrintDialog({.pdfFile = pdf});
        driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(record_ids::kRecordOk)); });
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        EXPECT_FALSE(fs::exists(pdf)) << "a print whose store failed prints nothing";
        EXPECT_FALSE(*archive.store()->exists(2));
        return {};
    });
    EXPECT_FALSE(fs::exists(pages() / "00000002.DMF"));
    EXPECT_EQ(storedOrder(1), "by A");
    EXPECT_EQ(storedOrder(2), "none");
}

// A colleague moves the picture folder away and links its name to A's private folder: A's store follows no such
// link and says which; a link A made himself (the pictures on another disk) is followed.
TEST_F(SharedArchiveTest, ALinkAColleaguePlantedOnTheWayIsRefused) {
    const fs::path privateFolder = userA.home / "private";
    const fs::path otherDisk = userA.home / "disk";
    for (const fs::path& folder : {privateFolder, otherDisk}) {
        fs::create_directory(folder);
        giveTo(folder, userA.uid, userA.gid, 0700);
    }
    asUser(userB, [&](HostArchive&, auto&) -> std::string {
        fs::rename(suite / "bild", suite / "bild-moved");
        fs::create_symlink(privateFolder, suite / "bild");
        return {};
    });
    const std::string refused = asUser(userA, [&](HostArchive&, auto& shown) { return save(shown, program, "by A"); });
    EXPECT_EQ(refused.substr(0, 1), "0") << refused;
    EXPECT_NE(refused.find((suite / "bild").string() + " is a link that another user made"), std::string::npos)
        << refused;
    EXPECT_TRUE(fs::is_empty(privateFolder)) << "nothing written behind the planted link";
    EXPECT_EQ(storedOrder(1), "none");

    fs::remove(suite / "bild");
    const std::string stored = asUser(userA, [&](HostArchive&, auto& shown) {
        fs::create_symlink(otherDisk, suite / "bild");
        return save(shown, program, "by A");
    });
    EXPECT_EQ(stored, "1");
    EXPECT_TRUE(fs::exists(otherDisk / pageFolder / "00000001.DMF"));
}

// A colleague moves the picture folder away, makes one of his own at its name and puts in it a link named like the
// archive's page folder to A's private folder: A's store follows no link that neither A nor the suite's owner made.
TEST_F(SharedArchiveTest, ALinkInAPictureFolderAColleagueMadeIsRefused) {
    const fs::path privateFolder = userA.home / "private";
    fs::create_directory(privateFolder);
    giveTo(privateFolder, userA.uid, userA.gid, 0700);
    replaceFolderAsColleague("bild", privateFolder, pages());
    const std::string refused = asUser(userA, [&](HostArchive&, auto& shown) { return save(shown, program, "by A"); });
    EXPECT_EQ(refused.substr(0, 1), "0") << refused;
    EXPECT_NE(refused.find(pages().string() + " is a link that another user made"), std::string::npos) << refused;
    EXPECT_TRUE(fs::is_empty(privateFolder)) << "nothing written behind the planted link";
    EXPECT_EQ(storedOrder(1), "none");
}

// The same with the database folder: a colleague's WSTDBS with a link at the archive file's name to A's private
// database. A's store opens no such file, names the link, and writes nothing into the private database.
TEST_F(SharedArchiveTest, AnArchiveFileLinkInADatabaseFolderAColleagueMadeIsRefused) {
    const fs::path privateDatabase = userA.home / "private.mdb";
    fs::copy_file(archiveFile(), privateDatabase);
    giveTo(privateDatabase, userA.uid, userA.gid, 0600);
    replaceFolderAsColleague("WSTDBS", privateDatabase, archiveFile());
    const std::string refused = asUserOverDataSource(userA, [&](auto& shown) { return save(shown, program, "by A"); });
    EXPECT_EQ(refused.substr(0, 1), "0") << refused;
    EXPECT_NE(refused.find(archiveFile().string() + " is a link that another user made"), std::string::npos) << refused;
    auto environment = platform::odbc::Environment::create();
    auto text = platform::odbc::sqliteConnectionString(privateDatabase, SUITE_SQLITE_ODBC_DRIVER);
    ASSERT_TRUE(text) << text.error();
    auto connection = platform::odbc::Connection::openConnectionString(*environment, *text);
    ASSERT_TRUE(connection) << connection.error();
    EXPECT_FALSE(*ArchiveStore(connection.value()).exists(1)) << "nothing stored in the private database";
}

// A team's archive outside the suite folder, two folders down in one the group shares: a colleague moves the
// archive's folder, or the one above it, away, makes folders of his own at their names and puts in the lower one a
// link named like the archive to A's private database. A's store is refused with the link named and writes nothing
// into the private database; with the folders put back the team's archive takes A's store again, and so it does
// through a link A made himself.
TEST_F(SharedArchiveTest, AnArchiveLinkInFoldersAColleagueMadeOutsideTheSuiteIsRefused) {
    const fs::path proj = dir / "proj";
    const fs::path arch = proj / "team" / "arch";
    const fs::path teamArchive = arch / "KaldorBerechnung.mdb";
    fs::create_directories(arch);
    for (const fs::path& folder : {proj, proj / "team", arch})
        giveTo(folder, 0, kTeamGroup, 02775);
    fs::copy_file(archiveFile(), teamArchive);
    giveTo(teamArchive, 0, kTeamGroup, 0664);
    const fs::path privateDatabase = userA.home / "private.mdb";
    fs::copy_file(archiveFile(), privateDatabase);
    giveTo(privateDatabase, userA.uid, userA.gid, 0600);

    for (const fs::path& moved : {arch, proj / "team"}) {
        SCOPED_TRACE("the colleague's from " + moved.string());
        fs::path aside = moved;
        aside += "-moved";
        asUser(userB, [&](HostArchive&, auto&) -> std::string {
            fs::rename(moved, aside);
            fs::create_directories(arch);
            fs::create_symlink(privateDatabase, teamArchive);
            return {};
        });
        const std::string refused =
            asUserOverDataSource(userA, [&](auto& shown) { return save(shown, program, "by A"); }, teamArchive);
        EXPECT_EQ(refused.substr(0, 1), "0") << refused;
        EXPECT_NE(refused.find("Cannot write " + teamArchive.string() + ": " + teamArchive.string() +
                               " is a link that another user made"),
                  std::string::npos)
            << refused;
        EXPECT_EQ(storedOrder(1, privateDatabase), "none") << "nothing stored in the private database";
        asUser(userB, [&](HostArchive&, auto&) -> std::string {
            fs::remove_all(moved);
            fs::rename(aside, moved);
            return {};
        });
    }
    EXPECT_EQ(asUserOverDataSource(userA, [&](auto& shown) { return save(shown, program, "by A"); }, teamArchive),
              "1");
    EXPECT_EQ(storedOrder(1, teamArchive), "by A");

    const fs::path ownLink = userA.home / "team.mdb";
    asUser(userA, [&](HostArchive&, auto&) -> std::string {
        fs::create_symlink(teamArchive, ownLink);
        return {};
    });
    EXPECT_EQ(asUserOverDataSource(userA, [&](auto& shown) { return save(shown, program, "by A again"); }, ownLink),
              "1");
    EXPECT_EQ(storedOrder(2, teamArchive), "by A again");
    EXPECT_EQ(storedOrder(1), "none") << "the suite's archive untouched";
}

// The team's archive in A's folder two folders down in one the group shares, A's private database of the same name in
// a private folder, and colleague B's link to that folder beside A's. B exchanges A's folder and his link after A's
// host checked the archive's way and before SQLite opens a file of it: as the connection begins, or in the middle of
// a store. A is told that the way leads through B's link, or the store goes into the team's archive in the folder
// the connection walked to; A's private database stays byte for byte as it was, and no journal comes beside it.
TEST_F(SharedArchiveTest, AColleaguesExchangeBetweenTheCheckAndTheOpenLeavesThePrivateDatabaseAlone) {
    const fs::path proj = dir / "proj";
    const fs::path arch = proj / "team" / "arch";
    const fs::path evil = proj / "team" / "evil";
    const fs::path teamArchive = arch / "KaldorBerechnung.mdb";
    fs::create_directories(arch);
    for (const fs::path& folder : {proj, proj / "team"})
        giveTo(folder, 0, kTeamGroup, 02775);
    giveTo(arch, userA.uid, kTeamGroup, 02775);
    fs::copy_file(archiveFile(), teamArchive);
    giveTo(teamArchive, userA.uid, kTeamGroup, 0664);
    const fs::path privateFolder = userA.home / "private";
    fs::create_directory(privateFolder);
    giveTo(privateFolder, userA.uid, userA.gid, 0700);
    const fs::path privateDatabase = privateFolder / "KaldorBerechnung.mdb";
    fs::copy_file(archiveFile(), privateDatabase);
    giveTo(privateDatabase, userA.uid, userA.gid, 0600);
    const auto bytesOf = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string privateBytes = bytesOf(privateDatabase);
    asUser(userB, [&](HostArchive&, auto&) -> std::string {
        fs::create_directory_symlink(privateFolder, evil);
        return {};
    });
    // Each call exchanges A's folder and B's link.
    platform::testing::ColleagueAtHand colleague(userB, platform::testing::exchangeOf(arch, evil));

    using Moment = ColleagueBetweenCheckAndOpen::Moment;
    const struct {
        const char* name;
        Moment moment;
        std::string shown;
        const char* stored; // in the team's archive
    } cases[] = {
        {"as the connection begins", Moment::ArchiveNamed,
         "0\nThe data source \"KALDOR-BERECHNUNG-TEAM\" cannot be opened:\nCannot write " + teamArchive.string() +
             ": " + arch.string() + " is a link that another user made",
         "none"},
        {"as a store opens its journal", Moment::JournalOpened, "1", "by A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown = asUserOverDataSource(
            userA,
            [&](auto& messages) {
                ColleagueBetweenCheckAndOpen::install(c.moment, teamArchive, colleague);
                std::string out = save(messages, program, "by A");
                EXPECT_TRUE(fs::is_symlink(arch)) << "B exchanged the folders";
                EXPECT_EQ(colleague.call(), "");
                return out;
            },
            teamArchive);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(fs::is_symlink(arch));
        EXPECT_EQ(storedOrder(1, teamArchive), c.stored);
        EXPECT_TRUE(bytesOf(privateDatabase) == privateBytes) << "the private database as it was";
        EXPECT_EQ(std::distance(fs::directory_iterator(privateFolder), {}), 1) << "nothing beside it";
    }
}

// A's Save As, in user mode, of a form onto a name outside the suite folder where colleague B put a link to A's
// private form: in folders of B's own in place of A's two folders down in a folder the group shares, and in a drop
// folder of B's in a sticky folder. The private form stays as it was: B's folder, which A may not write, refuses
// the save with the reason, and B's link in the drop folder is replaced by A's form.
TEST_F(SharedArchiveTest, ASaveAsOntoAColleaguesLinkOutsideTheSuiteLeavesThePrivateFormAlone) {
    const fs::path share = dir / "share";
    const fs::path sticky = dir / "sticky";
    fs::create_directories(share / "vproj" / "forms");
    giveTo(share, 0, kTeamGroup, 02775);
    for (const fs::path& folder : {share / "vproj", share / "vproj" / "forms"})
        giveTo(folder, userA.uid, kTeamGroup, 02755);
    fs::create_directory(sticky);
    giveTo(sticky, 0, 0, 01777);
    const fs::path privateForm = userA.home / "private.dlp";
    std::ofstream(privateForm) << "private";
    giveTo(privateForm, userA.uid, userA.gid, 0600);
    const fs::path plantedForm = share / "vproj" / "forms" / "x.dlp";
    const fs::path dropped = sticky / "drop" / "report.dlp";
    asUser(userB, [&](HostArchive&, auto&) -> std::string {
        fs::rename(share / "vproj", share / "vproj-moved");
        fs::create_directories(plantedForm.parent_path());
        fs::create_symlink(privateForm, plantedForm);
        fs::create_directory(dropped.parent_path());
        fs::permissions(dropped.parent_path(), fs::perms::all);
        fs::create_symlink(privateForm, dropped);
        return {};
    });
    program.session.BenutzerModus = 1;

    const std::string seen = asUser(userA, [&](HostArchive&, common::testing::RecordingMessages& shown) {
        std::string out;
        for (const fs::path& chosen : {plantedForm, dropped}) {
            shown.clear();
            setFileChooser([&](const platform::ui::Window*, const FileRequest&) -> std::optional<FileChoice> {
                return FileChoice{chosen.string()};
            });
            out += std::to_string(saveAsFormCommand(program, nullptr));
            for (const std::string& text : shown.texts())
                out += " " + text;
            out += "\n";
        }
        setFileChooser(nullptr);
        return out;
    });
    EXPECT_EQ(seen, "0 File cannot be written!\n" + plantedForm.string() + ":\nPermission denied\n1\n");
    EXPECT_TRUE(fs::is_symlink(plantedForm));
    EXPECT_FALSE(fs::is_symlink(dropped));
    EXPECT_EQ(statusOf(dropped).st_uid, userA.uid);
    std::ifstream in(privateForm);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "private");
}

// A colleague's link at the name of the journal SQLite writes beside the archive, to A's private file: A's store,
// whether its host connected before the link came or connects after, says that the journal is such a link, and
// nothing is written through it.
TEST_F(SharedArchiveTest, AJournalLinkAColleaguePlantedIsNamed) {
    const fs::path privateFile = userA.home / "notes.txt";
    std::ofstream(privateFile) << "mine";
    giveTo(privateFile, userA.uid, userA.gid, 0600);
    fs::path journal = archiveFile();
    journal += "-journal";
    const fs::path staged = suite / "WSTDBS" / "staged";
    asUser(userB, [&](HostArchive&, auto&) -> std::string {
        fs::create_symlink(privateFile, staged);
        return {};
    });
    const std::string named = journal.string() + " is a link that another user made";
    const std::string connected = asUserOverDataSource(userA, [&](auto& shown) {
        std::string out = save(shown, program, "by A");
        // B's link comes to the journal's name while A's host is connected (a rename keeps its maker).
        fs::rename(staged, journal);
        return out + "/" + save(shown, program, "by A again");
    });
    EXPECT_TRUE(connected.starts_with("1/0\n")) << connected;
    EXPECT_NE(connected.find(named), std::string::npos) << connected;
    const std::string started = asUserOverDataSource(userA, [&](auto& shown) { return save(shown, program, "by A"); });
    EXPECT_TRUE(started.starts_with("0\n")) << started;
    EXPECT_NE(started.find(named), std::string::npos) << started;
    EXPECT_TRUE(fs::is_symlink(journal));
    std::ifstream in(privateFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
    fs::remove(journal);
    EXPECT_EQ(storedOrder(1), "by A");
    EXPECT_EQ(storedOrder(2), "none");
}

// What stands at the archive file's name instead of a database is named, with the file; registering the archive
// again, which the box of a missing data source advises, would not help.
TEST_F(SharedArchiveTest, AStoreNamesWhatStandsAtTheArchiveFilesNameInstead) {
    const fs::path wstdbs = suite / "WSTDBS";
    ASSERT_EQ(::mkfifo((wstdbs / "fifo.mdb").c_str(), 0666), 0);
    fs::create_directory(wstdbs / "folder.mdb");
    fs::create_symlink("/dev/null", wstdbs / "device.mdb");
    const struct {
        fs::path file;
        const char* kind;
    } cases[] = {
        {wstdbs / "fifo.mdb", "a FIFO"}, {wstdbs / "folder.mdb", "a folder"}, {wstdbs / "device.mdb", "a device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string shown =
            asUserOverDataSource(userA, [&](auto& messages) { return save(messages, program, "by A"); }, c.file);
        EXPECT_EQ(shown, "0\nThe calculation archive's database file " + c.file.string() +
                             " (data source \"KALDOR-BERECHNUNG\") is " + c.kind +
                             ", not a database file.\nPut the archive's database file in its place.");
    }
}

// The archive's database file: a link a colleague planted at its name to a copy of his own is refused with its
// name, as is a file that is no regular file; a link the user made himself is followed.
TEST_F(SharedArchiveTest, TheArchiveFileIsReachedThroughNoLinkOfAColleague) {
    const fs::path wstdbs = suite / "WSTDBS";
    ASSERT_EQ(::mkfifo((wstdbs / "fifo.mdb").c_str(), 0666), 0);
    asUser(userB, [&](HostArchive&, auto&) -> std::string {
        fs::copy_file(archiveFile(), wstdbs / "copy-of-B.mdb");
        fs::permissions(wstdbs / "copy-of-B.mdb", fs::perms(0666));
        fs::rename(archiveFile(), wstdbs / "KaldorBerechnung.old");
        fs::create_symlink("copy-of-B.mdb", archiveFile());
        return {};
    });
    const std::string opened = asUser(userA, [&](HostArchive&, common::testing::RecordingMessages& shown) {
        fs::create_symlink("KaldorBerechnung.old", wstdbs / "mine.mdb");
        std::string out;
        const struct {
            const char* source;
            fs::path file;
        } cases[] = {{"TEAM-PLANTED", archiveFile()}, {"TEAM-FIFO", wstdbs / "fifo.mdb"}, {"TEAM-OWN", wstdbs / "mine.mdb"}};
        for (const auto& c : cases) {
            EXPECT_TRUE(platform::odbc::registerSqliteDataSource(c.source, c.file, SUITE_SQLITE_ODBC_DRIVER));
            HostConnections connections{suite};
            connections.renameSource(HostSource::Archive, c.source);
            shown.clear();
            out += std::string(c.source) + " " + std::to_string(connections.open(HostSource::Archive));
            for (const std::string& text : shown.texts())
                out += "\n" + text;
            out += "\n";
            connections.closeAll();
        }
        return out;
    });
    EXPECT_EQ(opened, "TEAM-PLANTED 0\nThe data source \"TEAM-PLANTED\" cannot be opened:\nCannot write " +
                          archiveFile().string() + ": " + archiveFile().string() +
                          " is a link that another user made\n"
                          "TEAM-FIFO 0\nThe data source \"TEAM-FIFO\" cannot be opened:\nCannot write " +
                          (wstdbs / "fifo.mdb").string() + ": it is a FIFO, not a regular file\n"
                          "TEAM-OWN 1\n");
}

} // namespace
} // namespace host::testing
