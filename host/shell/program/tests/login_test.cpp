// The login rules without windows: what each password gives, the mode's menu table, the user in BEARB and the
// password file.
#include "host/shell/program/command_ids.h"
#include "host/shell/program/login.h"
#include "host/shell/program/mode_menus.h"
#include "host/shell/program/password_store.h"
#include "host/shell/testing/view_fixture.h"

#include "platform/base/text_file.h"

#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

// Cheap limits for passwords the tests set: they check what matches, not how slow it is.
constexpr platform::HashLimits kQuick{1, 8u << 10};

// The state of `id` in `menus`; Unchanged for a command the table does not name.
ItemState stateOf(const ModeMenus& menus, int id) {
    auto found = std::find_if(menus.items.begin(), menus.items.end(),
                              [id](const ModeMenus::Item& item) { return item.id == id; });
    return found == menus.items.end() ? ItemState::Unchanged : found->state;
}

// The cases show that matching is exact and case-sensitive: a changed letter, an appended digit or
// a trailing space is refused. A refused password still yields mode 1 with neither level, and so
// does the empty password, although it is not refused. For example, the level-1 password gives
// mode 1 with only accessLevel1 set.
TEST(LoginPassword, EachPasswordGivesItsModeAndLevelExactly) {
    // A default-constructed store reads no file, so only the delivered passwords can match.
    const PasswordStore delivered;
    struct Case {
        const char* password;
        bool refused;
        int mode;
        bool level1;
        bool level2;
    };
    const Case cases[] = {
        {"Kobalt", false, 0, false, false}, {"kobalt", true, 1, false, false}, {"tewb", false, 1, true, false},
        {"Tewb", true, 1, false, false},    {"kir38", false, 1, false, true},  {"", false, 1, false, false},
        {"Kobalt2", true, 1, false, false}, {"tewb ", true, 1, false, false},
    };
    for (const Case& c : cases) {
        const LoginOutcome outcome = checkLoginPassword(delivered, c.password);
        // Streaming the password names the failing row, since the same four checks run for every
        // case.
        EXPECT_EQ(outcome.refused, c.refused) << c.password;
        EXPECT_EQ(outcome.BenutzerModus, c.mode) << c.password;
        EXPECT_EQ(outcome.accessLevel1, c.level1) << c.password;
        EXPECT_EQ(outcome.accessLevel2, c.level2) << c.password;
    }
}

// applyLogin overwrites every field of the session, so rights from an earlier login never carry
// over into a later one.
TEST(LoginPassword, EveryLoginSetsNameModeAndLevelsAfresh) {
    HostSession session;
    applyLogin(session, "Maier", {.BenutzerModus = 0, .accessLevel1 = true});
    EXPECT_EQ(session.BenutzerModus, 0);
    EXPECT_TRUE(session.accessLevel1);
    // An empty outcome drops the session back to mode 1 with neither level, even right after a
    // master login.
    applyLogin(session, std::string(31, 'x'), {});
    EXPECT_EQ(session.BenutzerModus, 1);
    EXPECT_FALSE(session.accessLevel1);
    EXPECT_FALSE(session.accessLevel2);
    // The 31-character name is cut to its first 30 characters when it is stored.
    EXPECT_EQ(session.BenutzerName, std::string(30, 'x'));
}

TEST(ModeMenus, TheTableByModeAndOpenForm) {
    using S = ItemState;
    // Short names keep each row of the table readable on one line.
    constexpr S E = S::Enabled, D = S::Disabled, U = S::Unchanged;
    struct Case {
        int mode;
        bool form;
        // Several commands share one column: pageTitle also covers grid, library-call,
        // status-switch, header and align-left, and print also covers the new-id-keep-values
        // command.
        S newFile, toolbox, pageTitle, password, save, saveAs, print, appMenu, variables, toolboxBar;
    };
    // Traced by row: in mode 1 with a form, only Save As and Print are enabled and the app-menu
    // toggle is left as it is. In mode 0 without a form, New and Change Password are enabled and
    // the toolbox bar is left unchanged.
    const Case cases[] = {
        {1, false, D, D, D, D, D, D, D, D, D, D},
        {1, true, D, D, D, D, D, E, E, U, D, D},
        {0, false, E, D, D, E, D, D, D, D, D, U},
        {0, true, E, E, E, E, E, E, E, U, E, E},
    };
    for (const Case& c : cases) {
        // The trace labels a failure with its row, for example "0 form".
        SCOPED_TRACE(std::to_string(c.mode) + (c.form ? " form" : " no form"));
        const ModeMenus menus = UpdateMenusForMode(c.mode, c.form);
        EXPECT_EQ(stateOf(menus, command::kNew), c.newFile);
        EXPECT_EQ(stateOf(menus, command::kToolbox), c.toolbox);
        EXPECT_EQ(stateOf(menus, command::kPageLabels), c.pageTitle);
        EXPECT_EQ(stateOf(menus, command::kGridModify), c.pageTitle);
        // The buttons that call a user library and switch the status of variables are placed by the master.
        EXPECT_EQ(stateOf(menus, command::kDllCallBuilder), c.pageTitle);
        EXPECT_EQ(stateOf(menus, command::kStatusSwitchTool), c.pageTitle);
        // The form's header and its marked elements are edited in master mode only.
        EXPECT_EQ(stateOf(menus, command::kHeader), c.pageTitle);
        EXPECT_EQ(stateOf(menus, command::kAlignLeft), c.pageTitle);
        EXPECT_EQ(stateOf(menus, command::kChangePassword), c.password);
        EXPECT_EQ(stateOf(menus, command::kSave), c.save);
        EXPECT_EQ(stateOf(menus, command::kSaveAs), c.saveAs);
        EXPECT_EQ(stateOf(menus, command::kPrint), c.print);
        EXPECT_EQ(stateOf(menus, command::kNewIdKeepValues), c.print);
        EXPECT_EQ(stateOf(menus, command::kUserMenuToggle), c.appMenu);
        // The variables menu and the toolbox bar are separate fields rather than items, so they
        // are compared directly instead of looked up.
        EXPECT_EQ(menus.variablesMenu, c.variables);
        EXPECT_EQ(menus.formulaToolboxBar, c.toolboxBar);
        // Commands the table does not name are left to their handlers; each named one appears once.
        EXPECT_EQ(stateOf(menus, command::kOpen), U);
        // insert returns false for an id seen before, so a duplicate is reported with its id.
        std::set<int> ids;
        for (const ModeMenus::Item& item : menus.items)
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        // Every mode and form combination yields the same 31 items.
        EXPECT_EQ(ids.size(), 31u);
    }
}

// The fixture supplies load, makeForm, valueOf and placementOf, all working on the program's
// current form.
class BearbTest : public testing::ViewTest {
protected:
    // The view's form with the text variable BEARB placed (or not) below the others.
    void loadFormWithBearb(bool placed) {
        // BEARB is always declared as a text variable, but it gets a placement only when `placed`
        // is true. The tests below tell those two cases apart.
        load(makeForm("BEARB.DLP", {.more = [placed](FormBuilder& form) {
                          const ObjNr bearb = form.variable({.Name = "Person in charge", .Kurz = "BEARB", .VarTyp = 5});
                          if (placed)
                              form.place(bearb, {.x = 40, .y = 220});
                      }}));
    }
};

TEST_F(BearbTest, TheLevelGoesIntoBearbsStatusAndTheNameIntoItsPlacement) {
    loadFormWithBearb(true);
    struct Case {
        bool level1;
        bool level2;
        int status;
    };
    // Each level maps to its own status: neither level gives 0, level 1 gives 1 and level 2 gives
    // 2. The name is written the same way in every row.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}}) {
        program.session.accessLevel1 = c.level1;
        program.session.accessLevel2 = c.level2;
        program.session.BenutzerName = "Maier";
        // A single call writes both the status of BEARB's value and the name into its placement.
        updateUserInForm(program.session);
        EXPECT_EQ(valueOf("BEARB").Status, c.status);
        EXPECT_EQ(placementOf("BEARB").Inhalt, "Maier");
    }
    // StoreUserInForm returns 1 here because BEARB is placed; the next test shows 0 when it is not
    // placed.
    EXPECT_EQ(StoreUserInForm(program.session), 1);
}

TEST_F(BearbTest, AFormLoadPutsTheUserInAndAFormWithoutPlacementTakesOnlyTheLevel) {
    // The session is set before the form loads, so whatever the form ends up holding must come
    // from the load itself.
    program.session = {.BenutzerModus = 1, .BenutzerName = "Schulz", .accessLevel2 = true};
    std::vector<std::string> steps;
    // Each step the document reports while loading is recorded, which lets the test check that a
    // "user" step ran.
    program.document.onLoadStep = [&](std::string_view step) { steps.emplace_back(step); };
    loadFormWithBearb(true);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "user"), steps.end());
    EXPECT_EQ(placementOf("BEARB").Inhalt, "Schulz");
    // The session has level 2, so the load gave BEARB status 2.
    EXPECT_EQ(valueOf("BEARB").Status, 2);

    loadFormWithBearb(false);
    program.session.accessLevel2 = false;
    program.session.accessLevel1 = true;
    // Without a placement no name is stored, yet BearbStatusSetzen still sets the status: level 1
    // gives 1.
    EXPECT_EQ(StoreUserInForm(program.session), 0);
    BearbStatusSetzen(program.session);
    EXPECT_EQ(valueOf("BEARB").Status, 1);

    load(makeForm("PLAIN.DLP"));
    // A form with no BEARB variable at all also reports 0.
    EXPECT_EQ(StoreUserInForm(program.session), 0);
}

class PasswordFileTest : public ::testing::Test {
protected:
    fs::path file() const { return dir / kPasswordFileName; }
    std::string text() const {
        // A file that cannot be read gives an empty string, so a missing file and an empty one
        // look alike here.
        auto bytes = platform::readFileBytes(file());
        return bytes ? *bytes : std::string();
    }
    platform::testing::TempDir dir;
};

// With no file, load reports nothing and each kind falls back to its delivered password, while an
// empty password still matches none.
TEST_F(PasswordFileTest, WithoutAFileTheDeliveredPasswordsHold) {
    PasswordStore store(file());
    EXPECT_EQ(store.load(), "");
    EXPECT_TRUE(store.matches(PasswordKind::Master, "Kobalt"));
    EXPECT_TRUE(store.matches(PasswordKind::Level1, "tewb"));
    EXPECT_TRUE(store.matches(PasswordKind::Level2, "kir38"));
    EXPECT_FALSE(store.matches(PasswordKind::Master, ""));
}

TEST_F(PasswordFileTest, ANewMasterPasswordHoldsAtOnceAndAfterEveryStartAndIsStoredHashed) {
    // An entry written by hand stays as it is.
    const auto other = platform::hashPassword("Zinn", kQuick);
    ASSERT_TRUE(other);
    // A hand-written file with one hashed Level1 entry; setMaster has to add Master without
    // touching that entry.
    dir.write(kPasswordFileName, "[Passwords]\r\nLevel1=" + *other + "\r\n");
    PasswordStore store(file());
    ASSERT_EQ(store.load(), "");
    // kQuick keeps hashing cheap. The new password holds at once in this store and, from the file,
    // in a fresh one.
    const platform::Status set = store.setMaster("Neu#1", kQuick);
    ASSERT_TRUE(set) << set.error();
    EXPECT_TRUE(store.matches(PasswordKind::Master, "Neu#1"));
    EXPECT_FALSE(store.matches(PasswordKind::Master, "Kobalt"));

    PasswordStore next(file());
    EXPECT_EQ(next.load(), "");
    EXPECT_TRUE(next.matches(PasswordKind::Master, "Neu#1"));
    EXPECT_FALSE(next.matches(PasswordKind::Master, "Kobalt"));
    EXPECT_TRUE(next.matches(PasswordKind::Level1, "Zinn"));
    // Level2 has no entry in the file, so its delivered password still applies: the fallback is
    // decided for each kind separately.
    EXPECT_TRUE(next.matches(PasswordKind::Level2, "kir38"));

    const std::string stored = text();
    // The hand-written hash comes back verbatim, and none of the four passwords appears anywhere
    // in clear text.
    EXPECT_NE(stored.find("Level1=" + *other), std::string::npos) << stored;
    for (const char* clear : {"Neu#1", "Zinn", "Kobalt", "kir38"})
        EXPECT_EQ(stored.find(clear), std::string::npos) << clear;
    // The permission bits must be exactly 0600, readable and writable by the owner only.
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Only the password file remains, so nothing written along the way is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST_F(PasswordFileTest, ADamagedEntryIsReportedAndMatchesNothing) {
    // The Master entry is not a hash and the Level2 hash is malformed; the message names both, in
    // that order.
    dir.write(kPasswordFileName, "[Passwords]\r\nMaster=Kobalt\r\nLevel2=$argon2id$v=19$m=8,t=1,p=1$broken\r\n");
    PasswordStore store(file());
    const std::string message = store.load();
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find("Master, Level2"), std::string::npos) << message;
    EXPECT_NE(message.find("Removing the file restores"), std::string::npos) << message;
    // A damaged entry blocks even its delivered password, while the intact Level1 kind keeps the
    // delivered one.
    EXPECT_FALSE(store.matches(PasswordKind::Master, "Kobalt"));
    EXPECT_FALSE(store.matches(PasswordKind::Level2, "kir38"));
    EXPECT_TRUE(store.matches(PasswordKind::Level1, "tewb"));
}

TEST_F(PasswordFileTest, AnUnreadableFileOpensNothingAndIsNotOverwritten) {
    // A directory at the file's name cannot be read as a file. Every kind then matches nothing,
    // setMaster fails and the directory stays in place.
    fs::create_directory(file());
    PasswordStore store(file());
    const std::string message = store.load();
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find("Removing the file restores"), std::string::npos) << message;
    for (auto [kind, password] : {std::pair{PasswordKind::Master, "Kobalt"}, std::pair{PasswordKind::Level1, "tewb"},
                                  std::pair{PasswordKind::Level2, "kir38"}})
        EXPECT_FALSE(store.matches(kind, password)) << password;
    EXPECT_FALSE(store.setMaster("Neu1", kQuick));
    EXPECT_TRUE(fs::is_directory(file()));
}

// Only a text file of sections and entries with the passwords' section is a password file; any other file at its
// name gives no password, not even one its lines name among other bytes.
TEST_F(PasswordFileTest, OnlyAPasswordFileGivesPasswords) {
    const auto zinn = platform::hashPassword("Zinn", kQuick);
    ASSERT_TRUE(zinn);
    const std::string master = "Master=" + *zinn;
    const struct {
        std::string text;
        bool passwordFile;
    } cases[] = {
        {"[Passwords]\r\n" + master + "\r\n", true},
        {"; by hand\n# kept\n\n  [ passwords ]  \n  " + master + "\n", true},
        {"[Other]\r\nKey=1\r\n\r\n[Passwords]\r\n" + master, true},
        {master + "\r\n[Passwords]\r\n" + master + "\r\n", false},
        {"Drive\r\n[Passwords]\r\n" + master + "\r\n", false},
        {"[Passwords]\r\n" + master + "\r\n\x01\x02", false},
        {std::string("\0\0\0\x07", 4) + "\r\n[Passwords]\r\n" + master + "\r\n", false},
        {"[Other]\r\n" + master + "\r\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dir.write(kPasswordFileName, c.text);
        PasswordStore store(file());
        const std::string message = store.load();
        // The delivered master never matches here, because either the file's own master applies or
        // nothing does. Level 1's delivered password matches only when the file is accepted, so a
        // refused file blocks every kind.
        EXPECT_EQ(store.matches(PasswordKind::Master, "Zinn"), c.passwordFile);
        EXPECT_FALSE(store.matches(PasswordKind::Master, "Kobalt"));
        EXPECT_EQ(store.matches(PasswordKind::Level1, "tewb"), c.passwordFile);
        if (c.passwordFile) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find("The file " + file().string() + " is not a password file: "), std::string::npos)
            << message;
        EXPECT_NE(message.find("Removing the file restores"), std::string::npos) << message;
    }
}

// A form saved at the password file's name with a password file's lines among its texts sets no password, and a
// new master password is not written into it.
TEST_F(PasswordFileTest, AFormAtItsNameSetsNoPassword) {
    const auto planted = platform::hashPassword("Planted1", kQuick);
    ASSERT_TRUE(planted);
    const std::string lines = "\r\n[Passwords]\r\nMaster=" + *planted + "\r\n";
    {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages messages;
        FormBuilder form;
        form.header(1, "Be1.0");
        form.formular({.Titel = "Drive"});
        form.text({.Inhalt = lines});
        // save returns 1 once the form is written at the password file's path.
        ASSERT_EQ(form.save(file().string()), 1);
    }
    const std::string saved = text();
    ASSERT_NE(saved.find(lines), std::string::npos) << "the lines stand in the form's file";
    PasswordStore store(file());
    const std::string message = store.load();
    EXPECT_NE(message.find(file().string() + " is not a password file"), std::string::npos) << message;
    for (auto [kind, password] : {std::pair{PasswordKind::Master, "Planted1"},
                                  std::pair{PasswordKind::Master, "Kobalt"}, std::pair{PasswordKind::Level1, "tewb"}})
        EXPECT_FALSE(store.matches(kind, password)) << password;
    // setMaster refuses to write and names the file in its error, and the form's bytes stay as
    // they were.
    const platform::Status set = store.setMaster("Neu1", kQuick);
    EXPECT_FALSE(set);
    EXPECT_NE(set.error().find(file().string() + " is not a password file"), std::string::npos) << set.error();
    EXPECT_EQ(text(), saved);
}

TEST_F(PasswordFileTest, AFailedWriteKeepsTheOldFileAndTheRunningPassword) {
    PasswordStore store(file());
    // This first set creates the file, giving a known content to compare against once the second
    // write fails.
    ASSERT_TRUE(store.setMaster("Alt1", kQuick));
    const std::string before = text();
    // A disk that fills up while the new file is written (as root too, whom permissions do not stop).
    const platform::Status set = [&] {
        // The size limit lasts only until `full` is destroyed at the end of the lambda, so the
        // reads below are not limited.
        const platform::testing::FileSizeLimit full(16);
        return store.setMaster("Neu1", kQuick);
    }();
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find(file().string()), std::string::npos) << set.error();
    // After the path, the error carries the system's reason behind ": ".
    EXPECT_NE(set.error().find(": "), std::string::npos) << "the system's reason: " << set.error();
    EXPECT_EQ(text(), before);
    // The master password in force stays the old one; the new one holds neither in memory nor in
    // the file.
    EXPECT_TRUE(store.matches(PasswordKind::Master, "Alt1"));
    EXPECT_FALSE(store.matches(PasswordKind::Master, "Neu1"));
}

TEST_F(PasswordFileTest, AReadOnlySuiteDirectoryKeepsThePassword) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    PasswordStore store(file());
    // Read and execute without write prevent any file from being created in the directory.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const platform::Status set = store.setMaster("Neu1", kQuick);
    // Write access is given back before any assertion, so the directory can still be removed even
    // when a check fails.
    fs::permissions(dir.path(), fs::perms::owner_all);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find("Permission denied"), std::string::npos) << set.error();
    EXPECT_TRUE(store.matches(PasswordKind::Master, "Kobalt"));
    // The delivered master still holds and no file was created.
    EXPECT_FALSE(fs::exists(file()));
}

// In a team's suite folder (the group's, setgid and group-writable) the master password one colleague sets, with
// the usual mask 022, opens the master mode for the other, who may set it again in turn: the store is the group's.
TEST_F(PasswordFileTest, ATeamsFolderKeepsOneMasterPasswordForEveryColleague) {
    if (!platform::testing::canActAsOtherUsers())
        GTEST_SKIP() << "two users of a team need root to be made";
    using platform::testing::kTeamGroup;
    const platform::testing::OtherUser userA = platform::testing::teamMember(40001, dir / "home-a");
    const platform::testing::OtherUser userB = platform::testing::teamMember(40002, dir / "home-b");
    platform::testing::makeHome(userA);
    platform::testing::makeHome(userB);
    const fs::path suite = dir / "suite";
    fs::create_directories(suite);
    // Owned by root and the team group, with setgid and group write (02775), so files created
    // inside take the team group.
    platform::testing::giveTo(suite, 0, kTeamGroup, 02775);
    const fs::path file = suite / kPasswordFileName;
    // The load's message (empty when the file was read) and the mode `password` opens, then, when `newPassword`
    // is given, the outcome of setting it.
    const auto asUser = [&](const platform::testing::OtherUser& user, const char* password,
                            const char* newPassword = nullptr) {
        // The store is built and loaded as that user, so each step sees only what that user's
        // rights allow.
        return platform::testing::runAsChecked(user, [&]() -> std::string {
            PasswordStore store(file);
            std::string outcome = store.load();
            // Only the mode is recorded; for example, a refused password adds "mode 1".
            outcome += "mode " + std::to_string(checkLoginPassword(store, password).BenutzerModus);
            if (newPassword) {
                const platform::Status set = store.setMaster(newPassword, kQuick);
                // The error text is appended on failure, so a mismatch in the comparison shows the
                // system's reason.
                outcome += set ? ", set" : ", " + set.error();
            }
            return outcome;
        });
    };
    const auto expectTheGroups = [&](uid_t owner) {
        struct stat status {};
        ASSERT_EQ(::lstat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, kTeamGroup);
        // 0660 gives the group read and write access despite the 022 mask. The owner is whoever
        // wrote the file last.
        EXPECT_EQ(status.st_mode & 07777, 0660u);
    };

    // A enters with the delivered master and sets Team#1. From then on the file overrides the
    // delivered one, so B gets mode 1 with it.
    EXPECT_EQ(asUser(userA, "Kobalt", "Team#1"), "mode 0, set");
    expectTheGroups(userA.uid);
    EXPECT_EQ(asUser(userB, "Kobalt"), "mode 1");
    // B can replace A's file, and the file then belongs to B.
    EXPECT_EQ(asUser(userB, "Team#1", "Team#2"), "mode 0, set");
    expectTheGroups(userB.uid);
    // Only the newest password opens master mode; the one it replaced gives mode 1.
    EXPECT_EQ(asUser(userA, "Team#1"), "mode 1");
    EXPECT_EQ(asUser(userA, "Team#2"), "mode 0");
    // Neither user's write left a temporary file in the suite folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(suite), {}), 1) << "no temporary file left";
}

} // namespace
} // namespace host
