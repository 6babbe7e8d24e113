// The ODBC settings files, read and replaced line by line so that the user's other entries and comments stay.
#include "platform/odbc/odbc_ini.h"

#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform::odbc {
namespace {

std::string_view trim(std::string_view text) {
    // '\r' counts as a blank so that lines of a file with CRLF ends, split on '\n' only, trim and
    // compare like the others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The entry name of a line "[name]", or nullopt for any other line.
std::optional<std::string_view> entryName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    // A '[' without a ']' takes the rest of the line as the name.
    return trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

bool isComment(std::string_view line) {
    line = trim(line);
    return !line.empty() && (line.front() == '#' || line.front() == ';');
}

// Calls `each(line)` for every line of `text` without its line end.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    // A text ending in '\n' gives no empty last line; blank lines inside it give empty ones.
    while (!text.empty()) {
        const auto end = text.find('\n');
        each(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

std::string entryText(std::string_view dataSource, const OdbcIniKeys& keys) {
    std::string text = "[" + std::string(dataSource) + "]\n";
    for (const auto& [key, value] : keys)
        text += key + "=" + value + "\n";
    return text;
}

} // namespace

fs::path userOdbcIniFile() {
    if (const char* named = std::getenv("ODBCINI"); named && *named)
        return named;
    const passwd* account = ::getpwuid(::getuid());
    // "/home" is used when the account has no entry.
    const char* home = account && account->pw_dir ? account->pw_dir : "/home";
    return fs::path(home) / ".odbc.ini";
}

fs::path systemOdbcIniFile() {
    if (const char* folder = std::getenv("ODBCSYSINI"); folder && *folder)
        return fs::path(folder) / "odbc.ini";
    return "/etc/odbc.ini"; // the driver manager's built-in folder on Debian
}

std::optional<OdbcIniKeys> odbcIniEntry(std::string_view text, std::string_view dataSource) {
    std::optional<OdbcIniKeys> keys;
    bool inside = false;
    forEachLine(text, [&](std::string_view line) {
        if (const auto name = entryName(line)) {
            // Any later entry of the same name, like every other entry, sets inside to false, so
            // its lines are skipped.
            inside = !keys && equalsNoCase(*name, dataSource); // the first entry of a name is the one that counts
            if (inside)
                keys.emplace();
            return;
        }
        // The first '=' splits key from value, so a value may hold '=': "Database = /d/a=b.db"
        // gives Database and /d/a=b.db. Lines outside the entry, comments and lines without '='
        // are skipped.
        const auto equals = line.find('=');
        if (!inside || isComment(line) || equals == std::string_view::npos)
            return;
        keys->emplace_back(trim(line.substr(0, equals)), trim(line.substr(equals + 1)));
    });
    return keys;
}

std::string odbcIniValue(const OdbcIniKeys& keys, std::string_view key) {
    // With duplicate keys the first one wins.
    for (const auto& [name, value] : keys)
        if (equalsNoCase(name, key))
            return value;
    return {};
}

std::string withOdbcIniEntry(std::string_view text, std::string_view dataSource, const OdbcIniKeys& keys) {
    std::string result;
    bool inside = false;
    bool placed = false;
    forEachLine(text, [&](std::string_view line) {
        if (const auto name = entryName(line)) {
            // Each header starts an entry that is either dropped (its name matches) or kept line
            // by line; lines before the first header are always kept.
            inside = equalsNoCase(*name, dataSource);
            if (inside && !placed) {
                // The new entry takes the place of the first matching one, followed by a blank
                // line; later matching entries are dropped entirely.
                result += entryText(dataSource, keys) + "\n";
                placed = true;
            }
        }
        if (inside)
            return;
        result += line;
        result += '\n';
    });
    if (!placed) {
        // When the entry is appended, a blank line sets it off unless the text is empty or already
        // ends with one: "[A]\nx=1\n" gets one more '\n' before the new header.
        if (!result.empty() && !result.ends_with("\n\n"))
            result += '\n';
        result += entryText(dataSource, keys);
    }
    return result;
}

std::optional<std::string> withDriverLogsOff(std::string_view odbcinstText) {
    std::string result;
    bool changed = false;
    forEachLine(odbcinstText, [&](std::string_view line) {
        const auto equals = line.find('=');
        if (!isComment(line) && equals != std::string_view::npos) {
            const std::string_view key = trim(line.substr(0, equals));
            const std::string_view value = trim(line.substr(equals + 1));
            if ((equalsNoCase(key, "CommLog") || equalsNoCase(key, "Debug")) && !value.empty() && value != "0") {
                // Everything up to and including '=' stays, the value becomes 0, and a CR before
                // the line end is kept: "Debug = 1\r" becomes "Debug =0\r\n".
                result += std::string(line.substr(0, equals + 1)) + "0" + (line.ends_with('\r') ? "\r" : "") + "\n";
                changed = true;
                return;
            }
        }
        result += line;
        result += '\n';
    });
    if (!changed)
        return std::nullopt;
    // Every line was given a '\n', so one is taken back when the original had none at its end; an
    // empty text never gets here, as nothing changed.
    if (!odbcinstText.ends_with('\n'))
        result.pop_back();
    return result;
}

Status writeOdbcIniEntry(const fs::path& file, std::string_view dataSource, const OdbcIniKeys& keys) {
    // The replacement follows the user's own link to the file and keeps its permissions.
    FileReplacement replacement(file);
    std::string old;
    // The old text is read from the target the replacement resolved, because the new text is built
    // from it; a missing file (ENOENT) starts from empty, and any other stat failure is reported
    // with errno's text.
    if (struct stat status{}; ::stat(replacement.target().c_str(), &status) == 0) {
        auto bytes = readFileBytes(replacement.target());
        if (!bytes)
            return Error{bytes.error()};
        old = std::move(bytes).value();
    } else if (errno != ENOENT) {
        return Error{"Cannot read " + file.string() + ": " + std::strerror(errno)};
    }
    // commit runs only after the whole new text was written.
    if (auto written = replacement.write(withOdbcIniEntry(old, dataSource, keys)); !written)
        return written;
    return replacement.commit();
}

} // namespace platform::odbc
