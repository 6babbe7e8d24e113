// The host's passwords as hash strings in a settings file of the installation.
#include "host/shell/program/password_store.h"

#include "platform/base/profile_file.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"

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

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// Why `text` is not a password file; empty when it is one. A password file holds text lines only, each blank, a
// comment, a section heading or a key=value entry of a section, and has the passwords' section. Any other file
// under its name (a form saved there) is none, whatever lines it may hold among its other bytes.
std::string notAPasswordFile(std::string_view text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return "it holds bytes that are not text";
    bool inSection = false;
    bool passwords = false;
    std::size_t number = 0;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            inSection = true;
            passwords = passwords || platform::equalsNoCase(trimmed(line.substr(1, line.size() - 2)), kSection);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty())
            return "line " + std::to_string(number + 1) + " is no section heading, entry or comment";
    }
    if (!passwords)
        return std::string("it has no [") + kSection + "] section";
    return {};
}

std::string notAPasswordFileText(const std::filesystem::path& file, const std::string& why) {
    return "The file " + file.string() + " is not a password file: " + why + ".";
}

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
    const auto refused = [&](const std::string& why) {
        hashes_.fill(std::nullopt);
        return why + "\nNo password opens the master mode or an access level. " + restore;
    };
    const auto text = platform::readFileBytes(file_);
    if (!text)
        return refused("The password file cannot be read: " + text.error());
    if (const std::string why = notAPasswordFile(*text); !why.empty())
        return refused(notAPasswordFileText(file_, why));
    auto profile = platform::ProfileFile::read(file_);
    if (!profile)
        return refused("The password file cannot be read: " + profile.error());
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
    // The file as it is now: entries written by hand or by another run stay as they are; a file of another kind
    // under its name is not taken for one.
    if (std::error_code error; std::filesystem::exists(file_, error)) {
        const auto text = platform::readFileBytes(file_);
        if (!text)
            return platform::Error{text.error()};
        if (const std::string why = notAPasswordFile(*text); !why.empty())
            return platform::Error{notAPasswordFileText(file_, why)};
    }
    auto profile = platform::ProfileFile::read(file_);
    if (!profile)
        return platform::Error{profile.error()};
    auto hash = platform::hashPassword(password, limits);
    if (!hash)
        return platform::Error{hash.error()};
    platform::ProfileFile& edited = profile.value();
    edited.setString(kSection, kKeys[slot(PasswordKind::Master)], *hash);
    if (platform::Status saved = edited.save(platform::FileAccess::OwnerOrTeam); !saved)
        return saved;
    hashes_[slot(PasswordKind::Master)] = *hash;
    return {};
}

} // namespace host
