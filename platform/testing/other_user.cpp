// Work run as another user in a forked child.
#include "platform/testing/other_user.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace fs = std::filesystem;

namespace platform::testing {
namespace {

// Seconds a forked child may run before SIGALRM, whose default action ends it; runAs then reports
// the signal as an abnormal end.
constexpr unsigned kChildSeconds = 120;

// Retries writes cut by a signal and continues after partial writes. On any other error, or a zero
// write, it stops with the rest unsent, which the reader sees as a short answer.
void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// A field is its length as four bytes in this machine's order, then its bytes: "ab" becomes the
// length 2 followed by "ab", six bytes in all. Both ends are forks of one process, so the byte
// order matches.
void appendField(std::string& out, const std::string& field) {
    const auto size = static_cast<std::uint32_t>(field.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += field;
}

// Returns false when fewer than four bytes remain or the stated length runs past the end. The
// check subtracts rather than adds, so a huge length cannot wrap around. In the example, starting
// at 0 it reads 2, takes "ab" and leaves `at` at 6.
bool takeField(const std::string& in, std::size_t& at, std::string& field) {
    std::uint32_t size = 0;
    if (at + sizeof size > in.size())
        return false;
    std::memcpy(&size, in.data() + at, sizeof size);
    at += sizeof size;
    if (size > in.size() - at)
        return false;
    field = in.substr(at, size);
    at += size;
    return true;
}

// In the child: becomes the user, or ends the child.
void become(const OtherUser& user) {
    // The user's own group joins the further groups. Groups are set first and the user id last,
    // because a process that has given up root can no longer change them; the ids are then read
    // back. Exit code 3 or 4 reaches runAs as "the child exited with 3" or "4".
    std::vector<gid_t> groups = user.groups;
    groups.push_back(user.gid);
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0 ||
        ::getuid() != user.uid || ::geteuid() != user.uid)
        ::_exit(3);
    ::umask(022);
    // Every variable below points into the home, so the work's configuration, data, cache and
    // temporary files land there.
    const std::string home = user.home.string();
    const std::pair<const char*, std::string> variables[] = {
        {"HOME", home}, {"TMPDIR", home}, {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_DATA_HOME", home + "/.local/share"}, {"XDG_CACHE_HOME", home + "/.cache"}};
    for (const auto& [name, value] : variables)
        ::setenv(name, value.c_str(), 1);
    ::setenv("ODBCINI", (home + "/odbc.ini").c_str(), 1);
    ::setenv("ODBCSYSINI", home.c_str(), 1);
    if (::chdir(home.c_str()) != 0)
        ::_exit(4);
}

} // namespace

OtherUser teamMember(uid_t uid, const fs::path& home) {
    return OtherUser{uid, static_cast<gid_t>(uid), {kTeamGroup}, home};
}

bool canActAsOtherUsers() { return ::geteuid() == 0; }

void giveTo(const fs::path& path, uid_t uid, gid_t gid, unsigned mode) {
    EXPECT_EQ(::lchown(path.c_str(), uid, gid), 0) << path << ": " << std::strerror(errno);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path << ": " << std::strerror(errno);
}

void makeHome(const OtherUser& user) {
    fs::create_directories(user.home);
    // Walks from the home's parent up to the root, adding group and other search permission (0011)
    // where either bit is missing and keeping the other mode bits. "/" is its own parent, which
    // ends the loop.
    for (fs::path above = user.home.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status {};
        if (::stat(above.c_str(), &status) == 0 && (status.st_mode & 0011) != 0011)
            ::chmod(above.c_str(), (status.st_mode & 07777) | 0011);
        if (above == above.parent_path())
            break;
    }
    std::FILE* ini = std::fopen((user.home / "odbc.ini").c_str(), "w");
    if (ini)
        std::fclose(ini);
    giveTo(user.home / "odbc.ini", user.uid, user.gid, 0600);
    giveTo(user.home, user.uid, user.gid, 0700);
}

ChildOutcome runAs(const OtherUser& user, const std::function<std::string()>& work) {
    ChildOutcome outcome;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        outcome.abnormalEnd = std::string("pipe: ") + std::strerror(errno);
        return outcome;
    }
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.abnormalEnd = std::string("fork: ") + std::strerror(errno);
        ::close(pipe[0]);
        ::close(pipe[1]);
        return outcome;
    }
    if (child == 0) {
        ::close(pipe[0]);
        // A child that hangs (on a FIFO, a lock) ends and fails the test instead of stopping the run.
        ::alarm(kChildSeconds);
        become(user);
        std::string answer;
        {
            ::testing::TestPartResultArray results;
            std::string text;
            {
                ::testing::ScopedFakeTestPartResultReporter reporter(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
                // Failures recorded during the work are caught here instead of going to the
                // child's copy of gtest, whose results the parent never sees.
                text = work();
            }
            // The answer is the work's text, followed by one field for each failed check, prefixed
            // with its file and line.
            appendField(answer, text);
            for (int i = 0; i < results.size(); ++i) {
                const ::testing::TestPartResult& result = results.GetTestPartResult(i);
                if (result.failed())
                    appendField(answer, std::string(result.file_name() ? result.file_name() : "?") + ":" +
                                            std::to_string(result.line_number()) + ": " + result.message());
            }
        }
        writeAll(pipe[1], answer);
        ::close(pipe[1]);
        // _exit does not flush stdio and skips the destructors of the copied test program, so the
        // flush is done by hand.
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(pipe[1]);
    // The parent closed its write end first, so this loop ends when the child closes its end or
    // exits, instead of blocking.
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.abnormalEnd = WIFSIGNALED(status) ? "the child was killed by signal " + std::to_string(WTERMSIG(status))
                                                  : "the child exited with " + std::to_string(WEXITSTATUS(status));
    std::size_t at = 0;
    // A missing answer counts as abnormal only when the exit looked normal, so a signal's message
    // is kept. Fields sent before a failed exit are still parsed.
    if (!takeField(answer, at, outcome.text) && outcome.abnormalEnd.empty())
        outcome.abnormalEnd = "the child gave no answer";
    for (std::string failure; takeField(answer, at, failure);)
        outcome.failures.push_back(failure);
    return outcome;
}

std::string runAsChecked(const OtherUser& user, const std::function<std::string()>& work) {
    const ChildOutcome outcome = runAs(user, work);
    for (const std::string& failure : outcome.failures)
        ADD_FAILURE() << "as user " << user.uid << ": " << failure;
    EXPECT_TRUE(outcome.abnormalEnd.empty()) << "as user " << user.uid << ": " << outcome.abnormalEnd;
    return outcome.text;
}

// When pipe or fork fails, the descriptors stay at -1 and call reports that the colleague could
// not be started.
ColleagueAtHand::ColleagueAtHand(const OtherUser& user, std::function<std::string()> work) {
    int request[2];
    int answer[2];
    if (::pipe2(request, O_CLOEXEC) != 0)
        return;
    if (::pipe2(answer, O_CLOEXEC) != 0) {
        ::close(request[0]);
        ::close(request[1]);
        return;
    }
    std::fflush(nullptr);
    process_ = ::fork();
    if (process_ == 0) {
        ::close(request[1]);
        ::close(answer[0]);
        ::alarm(kChildSeconds);
        become(user);
        // Each byte read is one request. The loop ends when the test side closes its request end
        // and the read returns zero.
        for (char asked = 0; ::read(request[0], &asked, 1) == 1;) {
            std::string reply;
            // An exception becomes the reply text instead of ending the child, so each call still
            // gets one field.
            try {
                appendField(reply, work());
            } catch (const std::exception& thrown) {
                appendField(reply, thrown.what());
            }
            writeAll(answer[1], reply);
        }
        ::_exit(0);
    }
    ::close(request[0]);
    ::close(answer[1]);
    if (process_ < 0) {
        ::close(request[1]);
        ::close(answer[0]);
        return;
    }
    request_ = request[1];
    answer_ = answer[0];
}

// Closing the request end first ends the child's read loop so that it exits; waiting before
// closing would hang until the alarm.
ColleagueAtHand::~ColleagueAtHand() {
    if (request_ >= 0)
        ::close(request_);
    if (answer_ >= 0)
        ::close(answer_);
    if (process_ > 0)
        while (::waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
        }
}

std::string ColleagueAtHand::call() {
    if (request_ < 0)
        return "the colleague could not be started";
    const char asked = 1;
    if (::write(request_, &asked, 1) != 1)
        return std::string("the colleague cannot be called: ") + std::strerror(errno);
    std::string reply;
    std::string done;
    // Reads are appended until one whole field parses from the start; `at` is reset so each
    // attempt begins at the first byte.
    for (std::size_t at = 0; !takeField(reply, at, done); at = 0) {
        char buffer[4096];
        const ssize_t n = ::read(answer_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return "the colleague ended without an answer";
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    return done;
}

// Homes are made only when ids can be changed, since chown to these ids needs root.
TeamOfTwo::TeamOfTwo() : userA(teamMember(40001, dir / "home-a")), userB(teamMember(40002, dir / "home-b")) {
    if (canActAsOtherUsers()) {
        makeHome(userA);
        makeHome(userB);
    }
}

// RENAME_EXCHANGE swaps the two existing entries in one step. The lambda owns its paths, so it can
// outlive the caller's.
std::function<std::string()> exchangeOf(std::filesystem::path one, std::filesystem::path other) {
    return [one = std::move(one), other = std::move(other)]() -> std::string {
        if (::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0)
            return std::string("exchange: ") + std::strerror(errno);
        return {};
    };
}

} // namespace platform::testing
