// Real runs of a chain of programs on a real shared table: hand-over, read-back, dead chains, two hosts.
#include "platform/process/exchange_wait.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/tests/player_protocol.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The player is also started directly through QProcess, bypassing the chain, so it needs its full
// path.
const std::string kPlayerPath = std::string(SUITE_TEST_BIN_DIR) + "/varxch_player";

// Passed to each wait as the test of whether the exchange is still open.
bool exchangeOpen() { return KALDOR_DLL6_Working(); }

class ExchangeRun : public ::testing::Test {
protected:
    // argc and argv are static because QCoreApplication keeps using them for as long as it exists;
    // one application object serves the whole suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "platform_varxch_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Closes the exchange and deletes the variables after every test, so the next fillHostTable
    // starts from an empty table.
    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    static platform::ChainRun run(const std::string& command) { return platform::runChain(command, {}, exchangeOpen); }

    // Finds a slot by its short name; an absent name yields a static all-zero slot, so the checks
    // fail on its values instead of reading out of range.
    static const DLL6Variable& slotNamed(const char* name) {
        int count = 0;
        const DLL6Variable* table = KALDOR_Init_DLL6(&count);
        for (int i = 0; i < count; ++i) {
            if (std::string_view(table[i].Kurz) == name)
                return table[i];
        }
        static DLL6Variable missing{};
        return missing;
    }
};

TEST_F(ExchangeRun, ProgramReadsTheTableAnswersBothWaysAndReleases) {
    constexpr int variables = 10;
    // Host id 1, ten variables, and 36, which the player copies back into the language slot
    // (checked below as 36.0).
    varxch_test::fillHostTable(1, variables, 36);

    const platform::ChainRun result = run("varxch_player.exe play");

    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_FALSE(KALDOR_DLL6_Working());
    // Released means the exchange is no longer working, while the used flag stays set because the
    // program opened the table.
    EXPECT_TRUE(KALDOR_Get_DLL6_Benutzt());
    // An empty string means every variable got its expected answer.
    EXPECT_EQ(varxch_test::firstWrongAnswer(KALDOR_Init_DLL6(nullptr), 1, variables), "");
    EXPECT_EQ(slotNamed(varxch_test::kLanguageSlot).Wert, 36.0);
    EXPECT_STREQ(slotNamed(varxch_test::kArgsSlot).Text, "play");
    // The player reports its current directory, so the chain must run in the test binary
    // directory.
    EXPECT_EQ(std::filesystem::path(slotNamed(varxch_test::kDirectorySlot).Text),
              std::filesystem::canonical(SUITE_TEST_BIN_DIR));
    EXPECT_STREQ(KALDOR_Get_FormularVersion(), "V1.0");
}

TEST_F(ExchangeRun, EngineHandsTheOpenExchangeToTheProgramItStarts) {
    constexpr int variables = 6;
    varxch_test::fillHostTable(2, variables, 30);

    // The started player opens the table and starts "play", then ends without releasing; the
    // release must come from the grandchild.
    const platform::ChainRun result = run("varxch_player.exe handover");

    ASSERT_EQ(result.end, platform::ChainEnd::released) << result.error;
    EXPECT_EQ(varxch_test::firstWrongAnswer(KALDOR_Init_DLL6(nullptr), 2, variables), "");
}

TEST_F(ExchangeRun, ChainThatEndsWithoutReleasingIsReportedAsDead) {
    struct Case {
        const char* mode;
        bool used;
    };
    // "die" opens the table and answers but never releases, so it counts as used; "noinit" ends
    // before opening, so it does not.
    for (const Case c : {Case{"die", true}, Case{"noinit", false}}) {
        SCOPED_TRACE(c.mode);
        varxch_test::fillHostTable(3, 4, 30);

        const platform::ChainRun result = run(std::string("varxch_player.exe ") + c.mode);

        EXPECT_EQ(result.end, platform::ChainEnd::chainDied);
        EXPECT_TRUE(KALDOR_DLL6_Working());
        EXPECT_EQ(KALDOR_Get_DLL6_Benutzt(), c.used);
        // The exchange is still open after a dead chain, so it is closed here before the next case
        // refills the table.
        KALDOR_DLL6_Done();
    }
}

TEST_F(ExchangeRun, ReleaseBeforeOpeningTheTableEndsTheWait) {
    varxch_test::fillHostTable(4, 4, 30);

    // The player releases twice without opening the table: the wait still ends as released, and
    // the table stays unused.
    const platform::ChainRun result = run("varxch_player.exe release");

    EXPECT_EQ(result.end, platform::ChainEnd::released);
    EXPECT_FALSE(KALDOR_Get_DLL6_Benutzt());
}

TEST_F(ExchangeRun, LateReleaseFromAnEarlierRunDoesNotEndTheNextExchange) {
    platform::testing::TempDir dir;
    const std::filesystem::path go = dir / "go";
    varxch_test::fillHostTable(5, 4, 30);

    // The lingering program joins the first exchange, whose release comes from the program it starts.
    auto first = platform::startChain("varxch_player.exe linger " + go.string());
    ASSERT_TRUE(first) << first.error();
    // The first exchange ends through the "play" child, while the lingering program keeps waiting
    // for the go file.
    ASSERT_EQ(platform::waitForRelease(first.value(), exchangeOpen), platform::ChainEnd::released);

    KALDOR_DLL6_Intern_DelVar();
    varxch_test::fillHostTable(5, 4, 30);
    std::ofstream(go).put('1');
    // The check always answers open, so only the chain's end can finish this wait; chainDied, with
    // the exchange still working, shows that the lingering program's late release did not close
    // the new exchange.
    EXPECT_EQ(platform::waitForRelease(first.value(), [] { return true; }), platform::ChainEnd::chainDied);
    EXPECT_TRUE(KALDOR_DLL6_Working());
}

TEST_F(ExchangeRun, TwoHostsSideBySideKeepTheirOwnTables) {
    platform::testing::TempDir dir;
    const std::filesystem::path go = dir / "go";
    constexpr int variables = 8;
    varxch_test::fillHostTable(6, variables, 30);
    // "play wait" keeps this host's exchange open until the go file exists.
    auto mine = platform::startChain("varxch_player.exe play wait " + go.string());
    ASSERT_TRUE(mine) << mine.error();

    // The other host runs its whole exchange while this one is still open.
    QProcess other;
    // A second host with id 7 runs a whole chain of its own; exit code 0 means its answers were
    // right, and its output explains any failure.
    other.start(QString::fromStdString(kPlayerPath), {"host", "7"});
    ASSERT_TRUE(other.waitForFinished(20000));
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardOutput().toStdString();

    std::ofstream(go).put('1');
    ASSERT_EQ(platform::waitForRelease(mine.value(), exchangeOpen), platform::ChainEnd::released);
    // This host's answers still match id 6, so the other host's table stayed separate.
    EXPECT_EQ(varxch_test::firstWrongAnswer(KALDOR_Init_DLL6(nullptr), 6, variables), "");
}

TEST_F(ExchangeRun, HostThatQuitsWhileWaitingIsNotToldTheExchangeWasReleased) {
    platform::testing::TempDir dir;
    QProcess host;
    host.start(QString::fromStdString(kPlayerPath), {"host-quit", QString::fromStdString((dir / "go").string())});
    ASSERT_TRUE(host.waitForFinished(20000));
    // The player's host exits its event loop while it waits and must report the wait as
    // interrupted, not as released.
    EXPECT_EQ(host.readAllStandardOutput().trimmed().toStdString(), "interrupted");
}

TEST_F(ExchangeRun, ProgramStartedOutsideAHostSeesNoVariables) {
    varxch_test::fillHostTable(8, 4, 30);
    // No variable at all, a name that is not this user's segment, and a file outside shared
    // memory: each must leave the program with zero variables.
    for (const char* inherited : {"", "/suite-varxch-no-such-segment", "/etc/passwd"}) {
        SCOPED_TRACE(inherited);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test process's own variable would otherwise reach the program.
        env.remove("SUITE_VARXCH_SHM");
        if (*inherited)
            env.insert("SUITE_VARXCH_SHM", inherited);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QString::fromStdString(kPlayerPath), {"report"});
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.readAllStandardOutput().trimmed().toStdString(), "count=0");
    }
}

TEST_F(ExchangeRun, MissingProgramIsAStartFailureNamingTheCommand) {
    varxch_test::fillHostTable(9, 4, 30);

    const platform::ChainRun result = run("no_such_program.exe 1");

    // A program that cannot be started ends as a start failure, and the error names the whole
    // command line.
    EXPECT_EQ(result.end, platform::ChainEnd::startFailed);
    EXPECT_NE(result.error.find("no_such_program.exe 1"), std::string::npos) << result.error;
}

} // namespace
