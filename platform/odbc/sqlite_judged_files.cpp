// A file system for SQLite over the default one that names a judged database's files inside the folder its walk held
// open.
#include "platform/odbc/sqlite_judged_files.h"

#include "platform/base/planted_links.h"
#include "platform/base/regular_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace fs = std::filesystem;

namespace platform::odbc {
namespace {

// A judged file is named by the descriptor of its folder: whatever opens the name opens it in that very folder.
constexpr std::string_view kHeldFolders = "/proc/self/fd/";
// Folders walked to for a connection that never opened its database (an open that failed) are let go beyond these.
constexpr std::size_t kMostUnopened = 8;

struct HeldFolder {
    JudgedFolder folder;
    int opens = 0; // database files open in it
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, fs::path> judged;          // database → the folder its walk starts from
    std::map<int, std::unique_ptr<HeldFolder>> held; // by descriptor
    std::deque<int> unopened;                        // walked to, its database not opened yet; oldest first
};

// Never destroyed: SQLite may close a database while the process ends.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

sqlite3_vfs* lower = nullptr;
sqlite3_vfs judgedVfs{};
thread_local std::optional<std::string> refusal;

std::string databaseKey(const char* name) {
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    return error ? std::string() : absolute.lexically_normal().string();
}

// The folder's descriptor and the name in it of a file named as a held folder's; nothing for other names.
std::optional<std::pair<int, std::string>> heldPlace(const char* sqliteName) {
    if (!sqliteName)
        return std::nullopt;
    const std::string_view name(sqliteName);
    if (!name.starts_with(kHeldFolders))
        return std::nullopt;
    const std::string_view rest = name.substr(kHeldFolders.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), fd);
    if (error != std::errc() || end == rest.data() + rest.size() || *end != '/')
        return std::nullopt;
    const std::string_view file(end + 1, rest.data() + rest.size() - end - 1);
    if (file.empty() || file.find('/') != std::string_view::npos)
        return std::nullopt;
    return std::pair{fd, std::string(file)};
}

// Lets the folder go when no database is open in it any more. Under the registry's lock.
void letGoIfUnused(Registry& r, int fd) {
    const auto found = r.held.find(fd);
    if (found == r.held.end() || found->second->opens > 0)
        return;
    std::erase(r.unopened, fd);
    r.held.erase(found);
}

// Why `name` in the held folder may not be opened: a link that another user made, or no regular file. Under the
// registry's lock.
std::optional<std::string> refusalAt(const HeldFolder& held, const std::string& name) {
    struct stat status {};
    if (::fstatat(held.folder.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    const std::string file = (held.folder.path() / name).string();
    if (S_ISLNK(status.st_mode)) {
        if (held.folder.followsLinksOf(status.st_uid))
            return std::nullopt;
        return "Cannot write " + file + ": " + plantedLinkReason(file);
    }
    if (const auto kind = notRegularKind(status.st_mode))
        return "Cannot write " + file + ": " + notRegularReason(*kind);
    return std::nullopt;
}

// The database file of a judged database: the lower file behind it, and the folder it holds open.
struct JudgedDatabase {
    sqlite3_file base;
    int folder;
    sqlite3_file* lowerFile() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* lowerFile(sqlite3_file* file) { return reinterpret_cast<JudgedDatabase*>(file)->lowerFile(); }

int judgedClose(sqlite3_file* file) {
    auto* database = reinterpret_cast<JudgedDatabase*>(file);
    sqlite3_file* below = database->lowerFile();
    const int closed = below->pMethods ? below->pMethods->xClose(below) : SQLITE_OK;
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    if (const auto found = r.held.find(database->folder); found != r.held.end())
        --found->second->opens;
    letGoIfUnused(r, database->folder);
    return closed;
}

// A method of the database file that the lower file behind it answers.
template <auto Method>
struct ToLowerFile;
template <typename R, typename... Arguments, R (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct ToLowerFile<Method> {
    static R call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* below = lowerFile(file);
        return (below->pMethods->*Method)(below, arguments...);
    }
};

// The methods of a database file, for a lower file of methods of the version `version` (SQLite asks for no method
// that a lower version lacks).
sqlite3_io_methods judgedDatabaseMethods(int version) {
    return sqlite3_io_methods{version,
                              judgedClose,
                              ToLowerFile<&sqlite3_io_methods::xRead>::call,
                              ToLowerFile<&sqlite3_io_methods::xWrite>::call,
                              ToLowerFile<&sqlite3_io_methods::xTruncate>::call,
                              ToLowerFile<&sqlite3_io_methods::xSync>::call,
                              ToLowerFile<&sqlite3_io_methods::xFileSize>::call,
                              ToLowerFile<&sqlite3_io_methods::xLock>::call,
                              ToLowerFile<&sqlite3_io_methods::xUnlock>::call,
                              ToLowerFile<&sqlite3_io_methods::xCheckReservedLock>::call,
                              ToLowerFile<&sqlite3_io_methods::xFileControl>::call,
                              ToLowerFile<&sqlite3_io_methods::xSectorSize>::call,
                              ToLowerFile<&sqlite3_io_methods::xDeviceCharacteristics>::call,
                              ToLowerFile<&sqlite3_io_methods::xShmMap>::call,
                              ToLowerFile<&sqlite3_io_methods::xShmLock>::call,
                              ToLowerFile<&sqlite3_io_methods::xShmBarrier>::call,
                              ToLowerFile<&sqlite3_io_methods::xShmUnmap>::call,
                              ToLowerFile<&sqlite3_io_methods::xFetch>::call,
                              ToLowerFile<&sqlite3_io_methods::xUnfetch>::call};
}

// The database file's methods by the version of the lower file's: 1 to 3.
const sqlite3_io_methods* methodsFor(const sqlite3_io_methods* below) {
    static const sqlite3_io_methods versions[] = {judgedDatabaseMethods(1), judgedDatabaseMethods(2),
                                                  judgedDatabaseMethods(3)};
    return &versions[std::clamp(below->iVersion, 1, 3) - 1];
}

// A judged name is opened only where nothing that must not be written through stands at it; the database file itself
// keeps its folder held while it is open.
int judgedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    const auto place = heldPlace(name);
    if (!place)
        return lower->xOpen(lower, name, file, flags, outFlags);
    const auto& [fd, inFolder] = *place;
    Registry& r = registry();
    {
        const std::lock_guard lock(r.mutex);
        const auto found = r.held.find(fd);
        if (found == r.held.end())
            return SQLITE_CANTOPEN; // a name of a folder no longer held: it may stand for any file now
        if (auto refused = refusalAt(*found->second, inFolder)) {
            refusal = std::move(refused);
            letGoIfUnused(r, fd);
            return SQLITE_CANTOPEN;
        }
    }
    if ((flags & SQLITE_OPEN_MAIN_DB) == 0)
        return lower->xOpen(lower, name, file, flags, outFlags);
    auto* database = reinterpret_cast<JudgedDatabase*>(file);
    database->folder = fd;
    sqlite3_file* below = database->lowerFile();
    below->pMethods = nullptr;
    const int opened = lower->xOpen(lower, name, below, flags, outFlags);
    const std::lock_guard lock(r.mutex);
    const auto found = r.held.find(fd);
    if (below->pMethods && found == r.held.end()) {
        // Let go meanwhile (more connections began than opened): the name may stand for any file now.
        below->pMethods->xClose(below);
        return SQLITE_CANTOPEN;
    }
    if (below->pMethods) {
        // What the lower file system opened is closed through this file, which holds the folder until then.
        file->pMethods = methodsFor(below->pMethods);
        ++found->second->opens;
        std::erase(r.unopened, fd);
    }
    letGoIfUnused(r, fd);
    return opened;
}

// A judged database is walked to, its folder held open and named by its descriptor; any other name is the lower
// file system's.
int judgedFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    const std::string key = databaseKey(name);
    Registry& r = registry();
    fs::path from;
    {
        const std::lock_guard lock(r.mutex);
        const auto found = r.judged.find(key);
        if (found == r.judged.end())
            return lower->xFullPathname(lower, name, size, out);
        from = found->second;
    }
    auto way = judgeWayWithoutPlantedLinks(key, from, LastPart::Followed);
    if (!way) {
        refusal = way.error();
        return SQLITE_CANTOPEN;
    }
    if (const int notAtAName = way->notAtAName()) {
        refusal = "Cannot write " + way->path().string() + ": " + std::strerror(notAtAName);
        return SQLITE_CANTOPEN;
    }
    JudgedWay judged = std::move(way).value();
    const int fd = judged.folder.descriptor();
    const std::string held = std::string(kHeldFolders) + std::to_string(fd) + "/" + judged.rest.front().string();
    if (held.size() >= static_cast<std::size_t>(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, held.c_str(), held.size() + 1);
    const std::lock_guard lock(r.mutex);
    r.held[fd] = std::make_unique<HeldFolder>(HeldFolder{std::move(judged.folder), 0});
    r.unopened.push_back(fd);
    while (r.unopened.size() > kMostUnopened) {
        const int oldest = r.unopened.front();
        r.unopened.pop_front();
        r.held.erase(oldest);
    }
    return SQLITE_OK;
}

// A method of the file system that the lower one answers.
template <auto Method>
struct ToLowerSystem;
template <typename R, typename... Arguments, R (*sqlite3_vfs::*Method)(sqlite3_vfs*, Arguments...)>
struct ToLowerSystem<Method> {
    static R call(sqlite3_vfs*, Arguments... arguments) { return (lower->*Method)(lower, arguments...); }
};

} // namespace

void installJudgedSqliteFiles() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (sqlite3_initialize() != SQLITE_OK || !(lower = sqlite3_vfs_find(nullptr)))
            return;
        judgedVfs.iVersion = std::min(lower->iVersion, 3);
        judgedVfs.szOsFile = static_cast<int>(sizeof(JudgedDatabase)) + lower->szOsFile;
        judgedVfs.mxPathname = lower->mxPathname;
        judgedVfs.zName = "suite-judged";
        judgedVfs.xOpen = judgedOpen;
        judgedVfs.xDelete = ToLowerSystem<&sqlite3_vfs::xDelete>::call;
        judgedVfs.xAccess = ToLowerSystem<&sqlite3_vfs::xAccess>::call;
        judgedVfs.xFullPathname = judgedFullPathname;
        judgedVfs.xDlOpen = ToLowerSystem<&sqlite3_vfs::xDlOpen>::call;
        judgedVfs.xDlError = ToLowerSystem<&sqlite3_vfs::xDlError>::call;
        judgedVfs.xDlSym = ToLowerSystem<&sqlite3_vfs::xDlSym>::call;
        judgedVfs.xDlClose = ToLowerSystem<&sqlite3_vfs::xDlClose>::call;
        judgedVfs.xRandomness = ToLowerSystem<&sqlite3_vfs::xRandomness>::call;
        judgedVfs.xSleep = ToLowerSystem<&sqlite3_vfs::xSleep>::call;
        judgedVfs.xCurrentTime = ToLowerSystem<&sqlite3_vfs::xCurrentTime>::call;
        judgedVfs.xGetLastError = ToLowerSystem<&sqlite3_vfs::xGetLastError>::call;
        if (judgedVfs.iVersion >= 2)
            judgedVfs.xCurrentTimeInt64 = ToLowerSystem<&sqlite3_vfs::xCurrentTimeInt64>::call;
        if (judgedVfs.iVersion >= 3) {
            judgedVfs.xSetSystemCall = ToLowerSystem<&sqlite3_vfs::xSetSystemCall>::call;
            judgedVfs.xGetSystemCall = ToLowerSystem<&sqlite3_vfs::xGetSystemCall>::call;
            judgedVfs.xNextSystemCall = ToLowerSystem<&sqlite3_vfs::xNextSystemCall>::call;
        }
        sqlite3_vfs_register(&judgedVfs, 1);
    });
}

void judgeSqliteDatabase(const fs::path& database, const fs::path& from) {
    installJudgedSqliteFiles();
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    std::error_code error;
    r.judged[databaseKey(database.c_str())] = fs::absolute(from, error).lexically_normal();
}

std::optional<fs::path> judgedSqliteFile(const std::string& sqliteName) {
    const auto place = heldPlace(sqliteName.c_str());
    if (!place)
        return std::nullopt;
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    const auto found = r.held.find(place->first);
    if (found == r.held.end())
        return std::nullopt;
    return found->second->folder.path() / place->second;
}

std::optional<std::string> takeSqliteRefusal() { return std::exchange(refusal, std::nullopt); }

} // namespace platform::odbc
