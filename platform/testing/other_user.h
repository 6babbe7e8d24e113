// Colleagues for tests: work run in a forked child under a user and group id that no account has, with the usual
// file mode mask 022 and a home of its own, as a second person of a team would run it.
#pragma once

#include "platform/testing/temp_dir.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

// The group that a team shares and two of its members; no account of the machine has these ids.
inline constexpr gid_t kTeamGroup = 40000;

struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;               // the user's own group
    std::vector<gid_t> groups;   // the further groups the user belongs to
    std::filesystem::path home;  // HOME, XDG folders, TMPDIR and the ODBC files of the user lie here
};

// Members of the team group: 40001 and 40002, each with a group of the same number. `home` is made by the caller
// (makeHome).
OtherUser teamMember(uid_t uid, const std::filesystem::path& home);

// Whether this process can take other users' ids (it runs as root); tests that need colleagues skip otherwise.
bool canActAsOtherUsers();

// Makes `user.home` (the user's, 0700, with an empty odbc.ini) and lets everyone pass through the folders above it
// (search permission added where it lacks, as a test's temporary folders do).
void makeHome(const OtherUser& user);

// Gives `path` to the owner and group with the mode (chown and chmod, not through a link).
void giveTo(const std::filesystem::path& path, uid_t uid, gid_t gid, unsigned mode);

// What a child's work gave back: its text, the failures its checks recorded (gtest's EXPECT and ASSERT in the
// child), and a description of an abnormal end (a signal, an exit without answer).
struct ChildOutcome {
    std::string text;
    std::vector<std::string> failures;
    std::string abnormalEnd;
};

// Users A (40001) and B (40002) of the team with their homes in a test folder of their own, made where this process
// can act as other users (canActAsOtherUsers); a test that needs them skips otherwise.
struct TeamOfTwo {
    TeamOfTwo();

    TempDir dir;
    const OtherUser userA;
    const OtherUser userB;
};

// Runs `work` in a forked child that has become `user` (setgroups, setgid, setuid) with the mask 022, its working
// directory in its home and HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, TMPDIR, ODBCINI and ODBCSYSINI
// pointing there. The child ends with _exit after sending back what `work` returned; the caller waits for it. A
// child still at work after two minutes is ended by SIGALRM (an abnormal end).
ChildOutcome runAs(const OtherUser& user, const std::function<std::string()>& work);

// runAs that fails the running test for each failure of the child and for an abnormal end; the child's text.
std::string runAsChecked(const OtherUser& user, const std::function<std::string()>& work);

// Work for a colleague at hand: exchanges what stands at `one` and at `other` in one step (a folder and his link to
// somewhere else, say); what went wrong, empty when it was done.
std::function<std::string()> exchangeOf(std::filesystem::path one, std::filesystem::path other);

// A colleague at hand: a process of `user`'s, started at once, that does `work` each time the test calls him and
// answers when it is done. A child forked after he started (runAs) may call him too: for what another user does at
// one moment in the middle of a test's own work, with no sleep and no race. He ends with this object.
class ColleagueAtHand {
public:
    // `work` gives back what went wrong, empty when it was done.
    ColleagueAtHand(const OtherUser& user, std::function<std::string()> work);
    ~ColleagueAtHand();
    ColleagueAtHand(const ColleagueAtHand&) = delete;
    ColleagueAtHand& operator=(const ColleagueAtHand&) = delete;

    // Has him do the work and waits for it; what went wrong, empty when it was done.
    std::string call();

private:
    pid_t process_ = -1;
    int request_ = -1; // written to call him
    int answer_ = -1;  // what he answers
};

} // namespace platform::testing
