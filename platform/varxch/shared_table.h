// The exchange table as it lies in shared memory, and how a process creates or attaches to one.
#pragma once

#include "platform/varxch/varxch.h"

#include <atomic>
#include <cstdint>

namespace platform::varxch {

// Everything the processes of one chain share. Flags are lock-free atomics, valid across processes.
struct SharedTable {
    std::uint32_t magic;
    std::uint32_t size;
    std::atomic<std::int32_t> count;
    std::atomic<std::int32_t> working;
    std::atomic<std::int32_t> used;
    std::atomic<std::uint32_t> generation; // raised each time the host opens an exchange
    char version[8];
    DLL6Variable slots[kVarxchSlots];
};

static_assert(std::atomic<std::int32_t>::is_always_lock_free);
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

inline constexpr std::uint32_t kTableMagic = 0x48435856; // "VXCH"

// The environment variable that names the host's segment for the programs it starts.
inline constexpr const char* kTableEnvVar = "SUITE_VARXCH_SHM";

// Creates this process's own segment, zeroed, names it in the environment for the programs this process
// starts, and removes it again when the process ends. Segments left by ended processes of this user are
// removed on the way. Falls back to memory private to the process when shared memory is unavailable.
SharedTable* createOwnTable();

// The segment named in the environment, or null when there is none, or it is not a valid table of this
// user.
SharedTable* attachInheritedTable();

} // namespace platform::varxch
