// Starting programs with posix_spawn and reaping them.
#include "platform/process/program_start.h"

#include "platform/process/chain_signal.h"
#include "platform/process/command_line.h"
#include "platform/process/program_lookup.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own environment, copied into each started program's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace platform {
namespace {

Error startError(std::string_view commandText, const std::string& reason) {
    return Error{"Cannot start '" + std::string(commandText) + "': " + reason};
}

// Reaps the program when it ends. A waiting thread per program keeps this away from SIGCHLD, which the
// toolkit may use for its own children, and costs nothing while it waits.
void reapWhenEnded(pid_t pid) {
    // The detached thread owns nothing but the pid. Retrying on EINTR makes sure the program is
    // reaped rather than left as a zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool startsWith(const char* entry, std::string_view prefix) {
    return std::strncmp(entry, prefix.data(), prefix.size()) == 0;
}

std::vector<std::string> childEnvironment(const StartOptions& options) {
    const std::string chainPrefix = std::string(kChainEnvVar) + "=";
    std::vector<std::string> env;
    // Entries are copied as strings, so the child's environment does not depend on later changes
    // to environ. Leaving the chain drops the chain variable by its "NAME=" prefix.
    for (char** entry = environ; *entry; ++entry) {
        if (options.chain == ChainMembership::leave && startsWith(*entry, chainPrefix))
            continue;
        env.emplace_back(*entry);
    }
    // Extra entries are appended after the inherited ones, not merged with them.
    env.insert(env.end(), options.environment.begin(), options.environment.end());
    return env;
}

// The pointers point into `texts`, which must outlive them and must not be resized. The trailing
// null is the terminator that posix_spawn expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

// RAII holders of the spawn descriptions.
struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

struct SpawnAttributes {
    posix_spawnattr_t attr;
    SpawnAttributes() {
        posix_spawnattr_init(&attr);
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        // The child starts with no blocked signals and every signal at its default action,
        // whatever this process blocks or ignores. SETSID puts it in its own session.
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
};

} // namespace

Result<pid_t> startProgram(std::string_view commandText, const StartOptions& options) {
    std::vector<std::string> args = splitCommandLine(commandText);
    if (args.empty())
        return startError(commandText, "no program named");
    auto resolved = resolveProgram(args.front(), options.workingDirectory);
    if (!resolved)
        return startError(commandText, resolved.error());
    std::error_code ec;
    // The path is made absolute because the child changes into workDir before exec; a relative
    // program path would then be looked up from the wrong folder.
    const fs::path program = fs::absolute(resolved.value(), ec);
    const fs::path workDir = options.workingDirectory.empty() ? program.parent_path() : options.workingDirectory;
    if (!fs::is_directory(workDir, ec))
        return startError(commandText, "no working directory " + workDir.string());

    SpawnActions actions;
    // The directory change happens in the child only, so this process's working directory is
    // untouched.
    posix_spawn_file_actions_addchdir_np(&actions.actions, workDir.c_str());
    if (options.inheritedFd >= 0) {
        // The same number on both sides clears close-on-exec for the started program only.
        posix_spawn_file_actions_adddup2(&actions.actions, options.inheritedFd, options.inheritedFd);
    }
    if (options.chain == ChainMembership::leave) {
        // Closing the inherited write end of the chain pipe in the child keeps a leaving program
        // from holding the chain open.
        if (const int chainFd = inheritedChainFd(); chainFd >= 0)
            posix_spawn_file_actions_addclose(&actions.actions, chainFd);
    }
    SpawnAttributes attributes;

    // argv[0] becomes the resolved absolute path, not the name as written.
    args.front() = program.string();
    std::vector<char*> argv = pointers(args);
    std::vector<std::string> env = childEnvironment(options);
    std::vector<char*> envp = pointers(env);

    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions.actions, &attributes.attr, argv.data(), envp.data());
    // posix_spawn returns the error number instead of setting errno.
    if (rc != 0)
        return startError(commandText, std::strerror(rc));
    reapWhenEnded(pid);
    return pid;
}

} // namespace platform
