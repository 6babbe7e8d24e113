// A throw-away PostgreSQL server for tests, driven through initdb and pg_ctl.
#include "platform/testing/postgres_server.h"

#include "platform/odbc/odbc_ini.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

// Passed to posix_spawnp so each tool inherits this process's environment as it is at that moment,
// including any HOME or ODBCINI a ScopedHome has set.
extern char** environ;

namespace fs = std::filesystem;

namespace platform::testing {
namespace {

// The database superuser initdb creates; the same name goes into the .pgpass line and the data
// source's Username key.
constexpr const char* kUser = "suite";
// The account the server runs under when this process is root, since initdb refuses root.
constexpr const char* kServerAccount = "postgres";

#ifdef SUITE_POSTGRES_ODBC_DRIVER
// The value written as the data source's Driver key; a build definition can replace the default
// name.
constexpr const char* kOdbcDriver = SUITE_POSTGRES_ODBC_DRIVER;
#else
constexpr const char* kOdbcDriver = "PostgreSQL Unicode";
#endif

// Both tools must be regular files. The error_code overloads make a missing or unreadable folder
// count as false instead of throwing.
bool hasTools(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "initdb", ec) && fs::is_regular_file(folder / "pg_ctl", ec);
}

// A port on 127.0.0.1 that nothing listens on right now.
int freePort() {
    // Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. The
    // socket is closed before the server binds, so the port may be taken in between; launch
    // retries for that reason. Any failure returns 0, which launch skips.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Four random_device values written in hex without padding. For example, 0x1a2b gives "1a2b", so
// the length varies by run.
std::string randomPassword() {
    std::random_device device;
    std::ostringstream text;
    for (int i = 0; i < 4; ++i)
        text << std::hex << device();
    return text.str();
}

// A file that cannot be opened yields an empty string, not an error.
std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates by default, or appends with std::ios::app. Returns false when the open or the write
// failed.
bool writeWhole(const fs::path& file, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
    std::ofstream out(file, std::ios::binary | mode);
    out << text;
    return static_cast<bool>(out);
}

// Looks up both uid and gid by account name and fails when the account does not exist.
Status chownToAccount(const fs::path& path, const std::string& account) {
    const passwd* entry = ::getpwnam(account.c_str());
    if (!entry)
        return Error{"no account " + account};
    if (::chown(path.c_str(), entry->pw_uid, entry->pw_gid) != 0)
        return Error{"cannot hand " + path.string() + " to " + account};
    return {};
}

} // namespace

// PATH entries are tried in order, skipping empty ones. Otherwise, of the version folders found,
// the one greatest in path sort order wins.
std::optional<fs::path> postgresBinDirectory() {
    if (const char* path = std::getenv("PATH")) {
        std::istringstream folders(path);
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty() && hasTools(folder))
                return fs::path(folder);
    }
    std::error_code ec;
    std::vector<fs::path> versions;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec))
        if (hasTools(entry.path() / "bin"))
            versions.push_back(entry.path() / "bin");
    if (versions.empty())
        return std::nullopt;
    std::sort(versions.begin(), versions.end());
    return versions.back();
}

// The steps must run in this order: launch needs the cluster from initialise, and
// registerDataSource needs port_ and password_. On a failed step the unique_ptr is dropped, and
// its destructor stops only a server marked running.
Result<std::unique_ptr<PostgresServer>> PostgresServer::start(const std::string& dataSource) {
    const auto bin = postgresBinDirectory();
    if (!bin)
        return Error{"PostgreSQL is not installed (no initdb)"};
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    // An empty path means TempDir could not create the directory.
    if (server->dir_.path().empty())
        return Error{"cannot make a temporary directory"};
    server->binDirectory_ = *bin;
    server->dataSource_ = dataSource;
    server->dataDirectory_ = server->dir_ / "cluster";
    if (::geteuid() == 0)
        server->runAs_ = kServerAccount;
    if (auto status = server->initialise(); !status)
        return Error{status.error()};
    if (auto status = server->launch(); !status)
        return Error{status.error()};
    if (auto status = server->registerDataSource(); !status)
        return Error{status.error()};
    return server;
}

// Modes are put back in the reverse of the order they were changed, after the server has stopped.
PostgresServer::~PostgresServer() {
    stop();
    for (auto it = reopened_.rbegin(); it != reopened_.rend(); ++it)
        ::chmod(it->first.c_str(), it->second);
}

// Lets the server's account reach its directory through folders that only we may search.
void PostgresServer::openAncestorsToServerAccount() {
    // Walks from the temporary directory's parent up to the root. Only folders that this effective
    // user owns and that lack other-execute are changed. The old permission bits are recorded only
    // when chmod succeeds, so only changed folders are restored. For example, a folder with mode
    // 0700 becomes 0701 and is recorded as 0700.
    for (fs::path folder = dir_.path().parent_path(); !folder.empty(); folder = folder.parent_path()) {
        struct stat info{};
        if (::stat(folder.c_str(), &info) == 0 && info.st_uid == ::geteuid() && !(info.st_mode & S_IXOTH)) {
            const unsigned mode = info.st_mode & 07777;
            if (::chmod(folder.c_str(), mode | S_IXOTH) == 0)
                reopened_.emplace_back(folder, mode);
        }
        // The root's parent_path is the root itself, so without this break the loop would never
        // end.
        if (folder == folder.root_path())
            break;
    }
}

// Under root the tool runs through runuser as runAs_. posix_spawnp finds runuser on PATH, while
// the tool itself is given as a full path.
Status PostgresServer::runTool(const std::string& tool, const std::vector<std::string>& arguments) const {
    std::vector<std::string> words;
    if (!runAs_.empty())
        words = {"runuser", "-u", runAs_, "--"};
    words.push_back((binDirectory_ / tool).string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Standard output and standard error share one file per tool, truncated on each call, so an
    // error carries only this run's output.
    const fs::path output = dir_ / (tool + ".out");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return Error{"cannot start " + words.front()};
    int status = 0;
    // Retries only when waitpid is interrupted by a signal. Death by a signal or a nonzero exit
    // becomes an error.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    return Error{tool + " failed:\n" + readWhole(output)};
}

// initdb reads the password from a file. Under root the directory and that file must belong to the
// server account before initdb runs as it. The file is removed afterwards, and the password is
// kept only in password_.
Status PostgresServer::initialise() {
    const std::string password = randomPassword();
    const fs::path passwordFile = dir_ / "password";
    if (!writeWhole(passwordFile, password + "\n"))
        return Error{"cannot write " + passwordFile.string()};
    if (!runAs_.empty()) {
        openAncestorsToServerAccount();
        if (auto status = chownToAccount(dir_.path(), runAs_); !status)
            return status;
        if (auto status = chownToAccount(passwordFile, runAs_); !status)
            return status;
    }
    if (auto status = runTool("initdb", {"-D", dataDirectory_.string(), "-U", kUser, "--pwfile=" + passwordFile.string(),
                                         "--auth-local=trust", "--auth-host=scram-sha-256", "--locale=C",
                                         "--encoding=UTF8", "--no-sync"});
        !status)
        return status;
    fs::remove(passwordFile);
    password_ = password;
    return {};
}

// libpq finds the password here; the data source never holds it.
Status PostgresServer::writePassFile(const fs::path& passFile) const {
    // The .pgpass format is host:port:database:user:password, where "*" matches any database. The
    // file is appended to, keeping existing lines, and set to 0600 because libpq ignores a .pgpass
    // with wider permissions.
    const std::string line = "127.0.0.1:" + std::to_string(port_) + ":*:" + kUser + ":" + password_ + "\n";
    if (!writeWhole(passFile, line, std::ios::app))
        return Error{"cannot write " + passFile.string()};
    ::chmod(passFile.c_str(), 0600);
    return {};
}

Status PostgresServer::launch() {
    // The socket stays inside the directory; a path too long for a socket address leaves TCP alone.
    const fs::path socketFile = dataDirectory_ / ".s.PGSQL.65535";
    const std::string socketFolder =
        socketFile.string().size() < sizeof(sockaddr_un::sun_path) ? dataDirectory_.string() : std::string();
    std::string lastError = "no free port";
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freePort();
        if (port_ == 0)
            continue;
        // Rewritten on each attempt, so the configuration names only the port being tried.
        const std::string settings = "listen_addresses = '127.0.0.1'\nport = " + std::to_string(port_) +
                                     "\nunix_socket_directories = '" + socketFolder +
                                     "'\nfsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
        if (!writeWhole(dataDirectory_ / "postgresql.auto.conf", settings))
            return Error{"cannot write the server's settings"};
        const auto status = runTool("pg_ctl", {"-D", dataDirectory_.string(), "-l", (dir_ / "server.log").string(),
                                               "-w", "-t", "60", "start"});
        if (status) {
            running_ = true;
            return {};
        }
        // Before the next port is tried, an immediate stop clears any half-started server; its own
        // result is ignored.
        lastError = status.error() + "\n" + readWhole(dir_ / "server.log");
        runTool("pg_ctl", {"-D", dataDirectory_.string(), "-m", "immediate", "stop"}).ok();
    }
    return Error{lastError};
}

// Needs HOME because the password goes to HOME's .pgpass. The data source is written to the user
// ODBC ini file without a password key.
Status PostgresServer::registerDataSource() {
    const char* home = std::getenv("HOME");
    if (!home)
        return Error{"HOME is not set"};
    if (auto status = writePassFile(fs::path(home) / ".pgpass"); !status)
        return status;
    const platform::odbc::OdbcIniKeys keys = {
        {"Driver", kOdbcDriver},  {"Servername", "127.0.0.1"}, {"Port", std::to_string(port_)},
        {"Database", "postgres"}, {"Username", kUser},         {"SSLmode", "disable"},
    };
    return platform::odbc::writeOdbcIniEntry(platform::odbc::userOdbcIniFile(), dataSource_, keys);
}

Status PostgresServer::restart() {
    const Status status = runTool("pg_ctl", {"-D", dataDirectory_.string(), "-l", (dir_ / "server.log").string(),
                                             "-m", "fast", "-w", "-t", "60", "restart"});
    // A failed restart leaves running_ false, so the destructor does not try to stop the server.
    running_ = status.ok();
    return status;
}

bool PostgresServer::stop() {
    if (!running_)
        return true;
    // running_ stays true when pg_ctl stop fails, so a later stop or the destructor tries again.
    running_ = !runTool("pg_ctl", {"-D", dataDirectory_.string(), "-m", "fast", "-w", "stop"}).ok();
    return !running_;
}

} // namespace platform::testing
