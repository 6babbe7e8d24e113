// The host's passwords: the master password, which opens the master mode, and the passwords of the two access
// levels. They are settings of the installation, kept as salted hash strings in the file "zervolan_passwords.ini"
// beside the program; a missing file or entry gives the delivered password. No password is kept in the clear.
#pragma once

#include "platform/base/result.h"
#include "platform/passwords/password_hash.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class PasswordKind { Master, Level1, Level2 };

// The file's name in the program directory.
inline constexpr const char* kPasswordFileName = "zervolan_passwords.ini";

class PasswordStore {
public:
    // The delivered passwords until load() reads `file`.
    explicit PasswordStore(std::filesystem::path file = {});

    // Reads the file. A missing file gives the delivered passwords and an empty message. An entry that is no
    // hash string, or every entry of a file that cannot be read or is no password file, matches no password; the
    // message (for the user) names the file and says that removing it restores the delivered passwords. A
    // password file is text only: lines that are blank, comments (";", "#"), section headings or key=value entries
    // of a section, the section [Passwords] among them; any other file at its name (a form saved there) is none.
    std::string load();

    // Whether `password` (Windows-1252 bytes, compared exactly) is the password of `kind`. An empty password
    // matches nothing.
    bool matches(PasswordKind kind, std::string_view password) const;

    // The new master password, valid at once: the file is written anew beside the old one, flushed, readable by
    // its owner alone (in a folder that a group shares, by the group as well, so that a team keeps one master
    // password) and renamed over it, with its other entries as they were. On failure (the file cannot be
    // read or written) nothing changes, the old file and the running password stay, and the error names the file
    // and the system's reason. A file at its name that is no password file is not written either.
    platform::Status setMaster(std::string_view password, platform::HashLimits limits = platform::kLoginHashLimits);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    // The hash string of each kind; none when the entry is damaged (it matches nothing then).
    std::array<std::optional<std::string>, 3> hashes_;
};

} // namespace host
