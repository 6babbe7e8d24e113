// The host's passwords as hash strings in a settings file of the installation.
#include "host/shell/program/password_store.h"

#include "platform/base/profile_file.h"

#include <system_error>

namespace host {
namespace {

constexpr const char* kSection = "Passwords";
constexpr std::array<const char*, 3> kKeys{"Master", "Level1", "Level2"};

// The delivered passwords, hashed once with the login's limits; their clear text is nowhere in the program.
constexpr std::array<const char*, 3> kDelivered{
    "$argon2id$v=19$m=19456,t=2,p=1$Z3dOD68B2UaqNsM9PZoeLQ$xV8l+mh4cL4ODD1L1ZrxIhNua8QLjfwgWK4iNiepvUQ",
    "$argon2id$v=19$m=19456,t=2,p=1$aQ0Cli1tOkgnh1GSo179wg$atRpPfEVepsGHxceVfYHawETZfhCdljx8lfHol8x4n8",
    "$argon2id$v=19$m=19456,t=2,p=1$y7MOUD4qaxwMS5Uf/ti0gw$7r/zk8WkNMAfoAF8tRPmgYhz5cEe+hOZ9l3CliQs+eo",
};

std::size_t slot(PasswordKind kind) { return static_cast<std::size_t>(kind); }

} // namespace

PasswordStore::PasswordStore(std::filesystem::path file) : file_(std::move(file)) {
    for (std::size_t k = 0; k < kDelivered.size(); ++k)
        hashes_[k] = kDelivered[k];
}

std::string PasswordStore::load() {
    for (std::size_t k = 0; k < kDelivered.size(); ++k)
        hashes_[k] = kDelivered[k];
    const std::string restore = "Removing the file restores the delivered passwords.";
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !error)
        return {};
    auto profile = platform::ProfileFile::read(file_);
    if (!profile) {
        hashes_.fill(std::nullopt);
        return "The password file cannot be read: " + profile.error() +
               "\nNo password opens the master mode or an access level. " + restore;
    }
    std::string damaged;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        if (!profile->hasKey(kSection, kKeys[k]))
            continue;
        const std::string hash = profile->getString(kSection, kKeys[k]);
        if (platform::isPasswordHash(hash)) {
            hashes_[k] = hash;
            continue;
        }
        hashes_[k].reset();
        damaged += damaged.empty() ? kKeys[k] : std::string(", ") + kKeys[k];
    }
    if (damaged.empty())
        return {};
    return "The password file " + file_.string() + " has a damaged entry (" + damaged + "): it matches no password. " +
           restore;
}

bool PasswordStore::matches(PasswordKind kind, std::string_view password) const {
    const std::optional<std::string>& hash = hashes_[slot(kind)];
    return !password.empty() && hash && platform::verifyPassword(*hash, password);
}

platform::Status PasswordStore::setMaster(std::string_view password, platform::HashLimits limits) {
    // The file as it is now: entries written by hand or by another run stay as they are.
    auto profile = platform::ProfileFile::read(file_);
    if (!profile)
        return platform::Error{profile.error()};
    auto hash = platform::hashPassword(password, limits);
    if (!hash)
        return platform::Error{hash.error()};
    platform::ProfileFile& edited = profile.value();
    edited.setString(kSection, kKeys[slot(PasswordKind::Master)], *hash);
    if (platform::Status saved = edited.save(platform::FileAccess::OwnerOnly); !saved)
        return saved;
    hashes_[slot(PasswordKind::Master)] = *hash;
    return {};
}

} // namespace host
