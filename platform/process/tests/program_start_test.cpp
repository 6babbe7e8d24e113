// Resolving program names and starting programs in their working directory, waited for through the chain.
#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"
#include "platform/process/chain_signal.h"
#include "platform/process/exchange_wait.h"
#include "platform/process/program_lookup.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A suite directory of small programs: each writes its working directory and arguments to seen.txt in
// its working directory.
class ProgramStart : public ::testing::Test {
protected:
    // "X/Prog" lies in a subfolder, "tools.bat" keeps its ending in the file name, and readme is a
    // regular file without execute permission. Setting the program directory makes resolveProgram
    // search this temporary folder; TearDown clears it so later tests are not affected.
    void SetUp() override {
        addProgram("Vbeltcalc");
        addProgram("X/Prog");
        addProgram("tools.bat");
        dir.write("readme", "not a program");
        platform::setProgramDirectory(dir.path());
    }
    void TearDown() override { platform::setProgramDirectory({}); }

    void addProgram(const fs::path& rel) {
        const fs::path file =
            dir.write(rel, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > seen.txt\n");
        // owner_all gives the owner read, write and execute permission, which resolveProgram's
        // access check needs.
        fs::permissions(file, fs::perms::owner_all);
    }

    // Starts the command and waits until the program has ended; returns what it saw.
    std::string runAndRead(const std::string& command, const fs::path& seenIn, platform::StartOptions options = {}) {
        auto watch = platform::startChain(command, options);
        EXPECT_TRUE(watch) << watch.error();
        if (!watch)
            return {};
        // Because exchangeOpen always answers true, the wait can end only when the chain dies,
        // which the chainDied expectation checks.
        EXPECT_EQ(platform::waitForRelease(watch.value(), [] { return true; }), platform::ChainEnd::chainDied);
        auto bytes = platform::readFileBytes(seenIn / "seen.txt");
        return bytes ? bytes.value() : "";
    }

    platform::testing::TempDir dir;
};

bool processGone(pid_t pid) {
    // The loop polls for up to 2 seconds (400 times 5 ms). A zombie still answers kill with 0, so
    // only a reaped process counts as gone.
    for (int i = 0; i < 400; ++i) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST_F(ProgramStart, ResolvesNamesWithoutRegardToCaseOrWindowsEnding) {
    platform::testing::TempDir work;
    work.write("local", "x");
    fs::permissions(work / "local", fs::perms::owner_all);
    struct Case {
        const char* name;
        fs::path expected;
    };
    // "x\\prog.EXE" and "C:\\X\\PROG.exe" both reach X/Prog below the program directory.
    // "local.com" exists only in the working directory, so it checks that second base.
    for (const Case& c : {Case{"vbeltcalc.exe", dir / "Vbeltcalc"}, Case{"VBELTCALC", dir / "Vbeltcalc"},
                          Case{"x\\prog.EXE", dir / "X/Prog"}, Case{"C:\\X\\PROG.exe", dir / "X/Prog"},
                          Case{"tools.bat", dir / "tools.bat"}, Case{"local.com", work / "local"}}) {
        SCOPED_TRACE(c.name);
        auto found = platform::resolveProgram(c.name, work.path());
        ASSERT_TRUE(found) << found.error();
        EXPECT_EQ(found.value(), c.expected);
    }
}

TEST_F(ProgramStart, MissingOrNotExecutableProgramFailsWithTheCommandAsWritten) {
    // The cases cover: no such file, a file that is not executable, a directory, and a command
    // with no program. Each error must quote the command text as given.
    for (const char* command : {"nothere.exe 1", "readme.exe x", "X", "   "}) {
        SCOPED_TRACE(command);
        auto started = platform::startProgram(command);
        ASSERT_FALSE(started);
        EXPECT_NE(started.error().find(command), std::string::npos) << started.error();
    }
}

TEST_F(ProgramStart, ProgramWithADirectoryRunsThereWithItsArguments) {
    EXPECT_EQ(runAndRead("C:\\X\\prog.exe 1", dir / "X"), fs::canonical(dir / "X").string() + "\n[1]\n");
}

TEST_F(ProgramStart, ArgumentsArriveAsAVectorWithoutAShell) {
    // $HOME, the semicolon and the backquotes arrive literally, and "" gives an empty argument; no
    // shell interprets them.
    EXPECT_EQ(runAndRead("vbeltcalc.exe \"a b\" $HOME;ls `x` \"\"", dir.path()),
              fs::canonical(dir.path()).string() + "\n[a b]\n[$HOME;ls]\n[`x`]\n[]\n");
}

TEST_F(ProgramStart, GivenWorkingDirectoryIsUsed) {
    platform::testing::TempDir work;
    platform::StartOptions options;
    options.workingDirectory = work.path();
    EXPECT_EQ(runAndRead("vbeltcalc.exe Update", work.path(), options),
              fs::canonical(work.path()).string() + "\n[Update]\n");
}

TEST_F(ProgramStart, EndedProgramIsReaped) {
    auto watch = platform::startChain("vbeltcalc.exe");
    ASSERT_TRUE(watch) << watch.error();
    platform::waitForRelease(watch.value(), [] { return true; });
    EXPECT_TRUE(processGone(watch.value().pid())) << "left as a zombie";
}

TEST_F(ProgramStart, ProgramLeavingTheChainGetsNeitherItsPipeNorItsName) {
    const fs::path probe =
        dir.write("probe", "#!/bin/sh\n{ printenv SUITE_EXCHANGE_CHAIN; [ -e /proc/self/fd/$1 ] && echo "
                           "holds; } > seen.txt\n");
    fs::permissions(probe, fs::perms::owner_all);
    int fds[2];
    // The pipe's write end stands in for an inherited chain pipe. The variable carries its number
    // and inode as a chain program would see them.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    struct stat st {};
    ::fstat(fds[1], &st);
    const std::string chain = platform::chainEnvValue(fds[1], st.st_ino);
    ::setenv(platform::kChainEnvVar, chain.c_str(), 1);
    ::fcntl(fds[1], F_SETFD, 0); // as a program of a chain inherits it

    struct Case {
        platform::ChainMembership membership;
        std::string seen;
    };
    // A program that inherits the chain prints the variable and still has the descriptor open
    // under /proc/self/fd. A program that leaves gets neither, so it writes nothing.
    for (const Case& c :
         {Case{platform::ChainMembership::inherit, chain + "\nholds\n"}, Case{platform::ChainMembership::leave, ""}}) {
        fs::remove(dir / "seen.txt");
        platform::StartOptions options;
        options.chain = c.membership;
        auto pid = platform::startProgram("probe " + std::to_string(fds[1]), options);
        ASSERT_TRUE(pid) << pid.error();
        // The program must have ended before seen.txt is read, or the file could be incomplete.
        ASSERT_TRUE(processGone(pid.value()));
        auto bytes = platform::readFileBytes(dir / "seen.txt");
        EXPECT_EQ(bytes ? bytes.value() : "", c.seen);
    }
    ::unsetenv(platform::kChainEnvVar);
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
