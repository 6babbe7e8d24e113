// The folder of a test program's run, made as cmake/hermetic_test.sh makes it.
#include "platform/testing/test_environment.h"

#include "platform/base/text_file.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/varxch/shared_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace platform::testing {
namespace {

// The process that made the folder: a child forked from it removes nothing.
pid_t owner = 0;
std::string folderText;
// "rm -rf <folder>", made before the signal handlers are installed.
char* removal[4] = {};

[[noreturn]] void giveUp(const std::string& reason) {
    std::fprintf(stderr, "The test program cannot make its folder: %s\n", reason.c_str());
    std::exit(1);
}

void removeFolder() {
    if (::getpid() != owner)
        return;
    std::error_code ec;
    fs::remove_all(folderText, ec);
}

// Only calls that are safe in a signal handler: the folder goes through a child process.
extern "C" void removeFolderAndEnd(int signal) {
    if (::getpid() == owner) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::execv(removal[0], removal);
            ::_exit(127);
        }
        int status = 0;
        while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void removeFolderOnExit() {
    static char rm[] = "/bin/rm";
    static char force[] = "-rf";
    removal[0] = rm;
    removal[1] = force;
    removal[2] = folderText.data();
    removal[3] = nullptr;
    std::atexit(removeFolder);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        // A signal the program was told to ignore stays ignored.
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
            ::signal(signal, removeFolderAndEnd);
    }
}

// The system's driver list (as the driver manager finds it) with the drivers' logs off: Debian's entry of the
// PostgreSQL driver turns its communication log on, which writes psqlodbc_*.log files into /tmp.
std::string quietDriverList() {
    const fs::path folder = platform::odbc::systemOdbcIniFile().parent_path();
    const char* named = std::getenv("ODBCINSTINI");
    const auto list = readFileBytes(folder / (named && *named ? named : "odbcinst.ini"));
    if (!list)
        return {};
    auto quiet = platform::odbc::withDriverLogsOff(*list);
    return quiet ? std::move(*quiet) : *list;
}

void write(const fs::path& file, const std::string& bytes) {
    if (Status written = writeFileAtomically(file, bytes); !written)
        giveUp(written.error());
}

void point(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

// What a test leaves for the next: the environment ("NAME=value", sorted) and the ODBC ini files it names with
// their bytes (nullopt: no file). The variable that names the process's exchange table is not counted: the table
// is made once for the life of the process, by whichever test uses it first.
struct Surroundings {
    std::vector<std::string> environment;
    std::vector<std::pair<fs::path, std::optional<std::string>>> files;

    static Surroundings now() {
        Surroundings taken; // the environment first: it names the files
        for (char** entry = environ; entry && *entry; ++entry)
            if (!std::string_view(*entry).starts_with(platform::varxch::kTableEnvVar + std::string("=")))
                taken.environment.emplace_back(*entry);
        std::sort(taken.environment.begin(), taken.environment.end());
        const fs::path systemFolder = platform::odbc::systemOdbcIniFile().parent_path();
        for (const fs::path& file :
             {platform::odbc::userOdbcIniFile(), platform::odbc::systemOdbcIniFile(), systemFolder / "odbcinst.ini"}) {
            taken.files.emplace_back(file, bytesOf(file));
        }
        return taken;
    }

    static std::optional<std::string> bytesOf(const fs::path& file) {
        auto bytes = readFileBytes(file);
        return bytes ? std::optional<std::string>(std::move(bytes).value()) : std::nullopt;
    }
};

// The lines of `from` that `to` lacks (both sorted).
std::vector<std::string> missingFrom(const std::vector<std::string>& from, const std::vector<std::string>& to) {
    std::vector<std::string> missing;
    std::set_difference(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(missing));
    return missing;
}

std::string shown(const std::optional<std::string>& bytes) { return bytes ? "\"" + *bytes + "\"" : "(no file)"; }

class SurroundingsKeeper : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = Surroundings::now(); }

    // A failure added here counts for the test that ends.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const Surroundings after = Surroundings::now();
        const auto gone = missingFrom(before_.environment, after.environment);
        const auto added = missingFrom(after.environment, before_.environment);
        if (!gone.empty() || !added.empty()) {
            std::string change;
            for (const std::string& entry : gone)
                change += "\n  - " + entry;
            for (const std::string& entry : added)
                change += "\n  + " + entry;
            ADD_FAILURE() << "the test left the environment changed:" << change;
        }
        for (const auto& [file, bytes] : before_.files)
            if (const auto later = Surroundings::bytesOf(file); later != bytes)
                ADD_FAILURE() << "the test left " << file << " changed: " << shown(bytes) << " became " << shown(later);
    }

private:
    Surroundings before_;
};

// The variables that name the folders of a run.
const char* const kFolderVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                        "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "ODBCINI",       "ODBCSYSINI",
                                        "TMPDIR"};

// Whether the environment already points every folder of a run into `folder`.
bool runsIn(const char* folder) {
    if (!folder || !*folder || !fs::is_directory(folder))
        return false;
    const std::string inside = std::string(folder) + "/";
    for (const char* name : kFolderVariables)
        if (const char* value = std::getenv(name); !value || !std::string(value).starts_with(inside))
            return false;
    return true;
}

} // namespace

fs::path enterTestFolder() {
    if (const char* given = std::getenv(kTestFolderVariable); runsIn(given))
        return given;
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/suite-test.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        giveUp(pattern + ": " + std::strerror(errno));
    const fs::path folder = pattern;
    owner = ::getpid();
    folderText = folder.string();
    removeFolderOnExit();

    for (const char* name : {"home", "config", "data", "cache", "state", "runtime", "odbc", "tmp"})
        if (std::error_code ec; !fs::create_directory(folder / name, ec))
            giveUp((folder / name).string() + ": " + ec.message());
    std::error_code ec;
    fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace, ec);
    write(folder / "odbc" / "odbcinst.ini", quietDriverList()); // read before ODBCSYSINI points here
    write(folder / "odbc" / "odbc.ini", "");
    write(folder / "home" / ".odbc.ini", "");

    point("HOME", folder / "home");
    point("XDG_CONFIG_HOME", folder / "config");
    point("XDG_DATA_HOME", folder / "data");
    point("XDG_CACHE_HOME", folder / "cache");
    point("XDG_STATE_HOME", folder / "state");
    point("XDG_RUNTIME_DIR", folder / "runtime");
    point("ODBCINI", folder / "home" / ".odbc.ini");
    point("ODBCSYSINI", folder / "odbc");
    ::unsetenv("ODBCINSTINI"); // the copy is odbcinst.ini
    point("TMPDIR", folder / "tmp");
    point(kTestFolderVariable, folder);
    return folder;
}

void keepEnvironmentPerTest() {
    // After the printer of the results: the end of a test reaches the listeners in reverse order, so a test this
    // one fails is printed as failed.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SurroundingsKeeper);
}

} // namespace platform::testing
