// Creating and attaching the shared-memory segment of the exchange table.
#include "platform/varxch/shared_table.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::varxch {
namespace {

// Each segment is named by the user's effective id and the creator's pid, so euid 1000 and pid
// 4242 give "/suite-varxch-1000-4242"; the euid keeps one user's scan and attach checks away from
// another user's segments.
std::string segmentPrefix() { return "suite-varxch-" + std::to_string(::geteuid()) + "-"; }

// Unlinks the segment this process created when the process ends.
struct OwnSegment {
    // Stays empty unless createOwnTable mapped a real segment, so the private fallback table
    // leaves nothing to unlink.
    std::string name;
    ~OwnSegment() {
        if (!name.empty())
            ::shm_unlink(name.c_str());
    }
};
// A static object, so its destructor runs only on a normal process exit; segments of crashed
// processes are left for removeAbandonedSegments.
OwnSegment ownSegment;

// Segments of this user whose creating process no longer runs (a host that crashed).
void removeAbandonedSegments() {
    const std::string prefix = segmentPrefix();
    std::error_code ec;
    // Linux shows POSIX shared-memory segments as files in /dev/shm; an error opening or advancing
    // the listing just ends the scan.
    for (std::filesystem::directory_iterator it("/dev/shm", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry.rfind(prefix, 0) != 0)
            continue;
        // A name whose suffix is not a number gives 0 and is skipped. Signal 0 only probes: ESRCH
        // means no such process, while any other failure keeps the segment.
        const long pid = std::strtol(entry.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::shm_unlink(("/" + entry).c_str());
    }
}

SharedTable* mapSegment(int fd) {
    void* memory = ::mmap(nullptr, sizeof(SharedTable), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return memory == MAP_FAILED ? nullptr : static_cast<SharedTable*>(memory);
}

SharedTable* privateTable() {
    // An anonymous mapping starts zeroed like a new segment; if even that fails, a static
    // zero-initialised table is used, so this never returns null.
    void* memory = ::mmap(nullptr, sizeof(SharedTable), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        static SharedTable fallback{};
        memory = &fallback;
    }
    return static_cast<SharedTable*>(memory);
}

// Only the header is written; the rest is already zero. attachInheritedTable refuses a table whose
// magic or size differ.
void initialise(SharedTable* table) {
    table->size = sizeof(SharedTable);
    table->magic = kTableMagic;
}

} // namespace

SharedTable* createOwnTable() {
    removeAbandonedSegments();
    const std::string name = "/" + segmentPrefix() + std::to_string(::getpid());
    // O_EXCL makes sure the segment is new, so ftruncate leaves it all zero; mode 0600 keeps other
    // users out.
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // Left by an earlier process with the same id.
        ::shm_unlink(name.c_str());
        fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    SharedTable* table = nullptr;
    if (fd >= 0) {
        if (::ftruncate(fd, sizeof(SharedTable)) == 0)
            table = mapSegment(fd);
        ::close(fd);
        // A segment that could not be sized or mapped is removed so it does not linger.
        if (!table)
            ::shm_unlink(name.c_str());
    }
    if (!table) {
        std::fprintf(stderr,
                     "varxch32: no shared memory for the exchange table (%s); started programs will not "
                     "see this table\n",
                     std::strerror(errno));
        table = privateTable();
        initialise(table);
        return table;
    }
    ownSegment.name = name;
    initialise(table);
    ::setenv(kTableEnvVar, name.c_str(), 1);
    return table;
}

SharedTable* attachInheritedTable() {
    const char* name = std::getenv(kTableEnvVar);
    // Compares "/" plus the prefix (its length plus one characters), so only this user's segment
    // names are opened.
    if (!name || std::strncmp(name, ("/" + segmentPrefix()).c_str(), segmentPrefix().size() + 1) != 0)
        return nullptr;
    const int fd = ::shm_open(name, O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    SharedTable* table = nullptr;
    // Maps only a segment owned by this user and large enough for a whole table.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && static_cast<size_t>(st.st_size) >= sizeof(SharedTable))
        table = mapSegment(fd);
    ::close(fd);
    if (table && (table->magic != kTableMagic || table->size != sizeof(SharedTable))) {
        ::munmap(table, sizeof(SharedTable));
        return nullptr;
    }
    return table;
}

} // namespace platform::varxch
