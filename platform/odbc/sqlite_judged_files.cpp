// A file system for SQLite over the default one that names a judged database's files inside the folder its walk held
// open.
#include "platform/odbc/sqlite_judged_files.h"

#include "platform/base/planted_links.h"
#include "platform/base/regular_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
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
sqlite3_io_methods judgedDatabaseMethods{};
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
        return "Cannot write " + file + ": " + file + " is a link that another user made";
    }
    if (const auto kind = notRegularKind(status.st_mode))
        return "Cannot write " + file + ": it is " + *kind + ", not a regular file";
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

int judgedRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xRead(below, buffer, amount, offset);
}

int judgedWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xWrite(below, buffer, amount, offset);
}

int judgedTruncate(sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xTruncate(below, size);
}

int judgedSync(sqlite3_file* f, int flags) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xSync(below, flags);
}

int judgedFileSize(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xFileSize(below, size);
}

int judgedLock(sqlite3_file* f, int level) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xLock(below, level);
}

int judgedUnlock(sqlite3_file* f, int level) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xUnlock(below, level);
}

int judgedCheckReservedLock(sqlite3_file* f, int* reserved) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xCheckReservedLock(below, reserved);
}

int judgedFileControl(sqlite3_file* f, int operation, void* argument) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xFileControl(below, operation, argument);
}

int judgedSectorSize(sqlite3_file* f) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xSectorSize(below);
}

int judgedDeviceCharacteristics(sqlite3_file* f) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->xDeviceCharacteristics(below);
}

int judgedShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** mapped) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmMap(below, region, size, extend, mapped)
                                          : SQLITE_IOERR_SHMMAP;
}

int judgedShmLock(sqlite3_file* f, int offset, int count, int flags) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmLock(below, offset, count, flags)
                                          : SQLITE_IOERR_SHMLOCK;
}

void judgedShmBarrier(sqlite3_file* f) {
    sqlite3_file* below = lowerFile(f);
    if (below->pMethods->iVersion >= 2)
        below->pMethods->xShmBarrier(below);
}

int judgedShmUnmap(sqlite3_file* f, int deleteFlag) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->iVersion >= 2 ? below->pMethods->xShmUnmap(below, deleteFlag) : SQLITE_OK;
}

int judgedFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** pages) {
    sqlite3_file* below = lowerFile(f);
    if (below->pMethods->iVersion < 3) {
        *pages = nullptr;
        return SQLITE_OK;
    }
    return below->pMethods->xFetch(below, offset, amount, pages);
}

int judgedUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* pages) {
    sqlite3_file* below = lowerFile(f);
    return below->pMethods->iVersion >= 3 ? below->pMethods->xUnfetch(below, offset, pages) : SQLITE_OK;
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
    if (below->pMethods) {
        // What the lower file system opened is closed through this file, which holds the folder until then.
        file->pMethods = &judgedDatabaseMethods;
        ++r.held.at(fd)->opens;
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
    if (way->rest.size() != 1) {
        // A missing folder on the way, or a folder at the database's name.
        refusal = "Cannot write " + way->path().string() + ": " + std::strerror(way->rest.empty() ? EISDIR : ENOENT);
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

int judgedDelete(sqlite3_vfs*, const char* name, int syncFolder) { return lower->xDelete(lower, name, syncFolder); }

int judgedAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    return lower->xAccess(lower, name, flags, result);
}

void* judgedDlOpen(sqlite3_vfs*, const char* file) { return lower->xDlOpen(lower, file); }

void judgedDlError(sqlite3_vfs*, int size, char* message) { lower->xDlError(lower, size, message); }

void (*judgedDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return lower->xDlSym(lower, library, symbol);
}

void judgedDlClose(sqlite3_vfs*, void* library) { lower->xDlClose(lower, library); }

int judgedRandomness(sqlite3_vfs*, int size, char* out) { return lower->xRandomness(lower, size, out); }

int judgedSleep(sqlite3_vfs*, int microseconds) { return lower->xSleep(lower, microseconds); }

int judgedCurrentTime(sqlite3_vfs*, double* now) { return lower->xCurrentTime(lower, now); }

int judgedGetLastError(sqlite3_vfs*, int size, char* message) { return lower->xGetLastError(lower, size, message); }

int judgedCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return lower->xCurrentTimeInt64(lower, now); }

int judgedSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return lower->xSetSystemCall(lower, name, call);
}

sqlite3_syscall_ptr judgedGetSystemCall(sqlite3_vfs*, const char* name) { return lower->xGetSystemCall(lower, name); }

const char* judgedNextSystemCall(sqlite3_vfs*, const char* name) { return lower->xNextSystemCall(lower, name); }

} // namespace

void installJudgedSqliteFiles() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        if (sqlite3_initialize() != SQLITE_OK || !(lower = sqlite3_vfs_find(nullptr)))
            return;
        judgedDatabaseMethods = sqlite3_io_methods{3,
                                                   judgedClose,
                                                   judgedRead,
                                                   judgedWrite,
                                                   judgedTruncate,
                                                   judgedSync,
                                                   judgedFileSize,
                                                   judgedLock,
                                                   judgedUnlock,
                                                   judgedCheckReservedLock,
                                                   judgedFileControl,
                                                   judgedSectorSize,
                                                   judgedDeviceCharacteristics,
                                                   judgedShmMap,
                                                   judgedShmLock,
                                                   judgedShmBarrier,
                                                   judgedShmUnmap,
                                                   judgedFetch,
                                                   judgedUnfetch};
        judgedVfs.iVersion = std::min(lower->iVersion, 3);
        judgedVfs.szOsFile = static_cast<int>(sizeof(JudgedDatabase)) + lower->szOsFile;
        judgedVfs.mxPathname = lower->mxPathname;
        judgedVfs.zName = "suite-judged";
        judgedVfs.xOpen = judgedOpen;
        judgedVfs.xDelete = judgedDelete;
        judgedVfs.xAccess = judgedAccess;
        judgedVfs.xFullPathname = judgedFullPathname;
        judgedVfs.xDlOpen = judgedDlOpen;
        judgedVfs.xDlError = judgedDlError;
        judgedVfs.xDlSym = judgedDlSym;
        judgedVfs.xDlClose = judgedDlClose;
        judgedVfs.xRandomness = judgedRandomness;
        judgedVfs.xSleep = judgedSleep;
        judgedVfs.xCurrentTime = judgedCurrentTime;
        judgedVfs.xGetLastError = judgedGetLastError;
        judgedVfs.xCurrentTimeInt64 = judgedVfs.iVersion >= 2 ? judgedCurrentTimeInt64 : nullptr;
        judgedVfs.xSetSystemCall = judgedVfs.iVersion >= 3 ? judgedSetSystemCall : nullptr;
        judgedVfs.xGetSystemCall = judgedVfs.iVersion >= 3 ? judgedGetSystemCall : nullptr;
        judgedVfs.xNextSystemCall = judgedVfs.iVersion >= 3 ? judgedNextSystemCall : nullptr;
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
