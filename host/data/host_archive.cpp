// The program's calculation archive.
#include "host/data/host_archive.h"

#include "common/installable.h"
#include "common/message_sink.h"
#include "host/data/archive_files.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/regular_file.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/odbc_ini.h"
#include "platform/odbc/sqlite_judged_files.h"
#include "platform/odbc/statement.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace host {

HostArchive::HostArchive() : source_(kArchiveDataSource) {}

HostArchive::HostArchive(platform::odbc::Connection* connection, std::string source)
    : own_(true), connection_(connection), source_(std::move(source)) {}

platform::odbc::Connection* HostArchive::connection() const {
    if (own_)
        return connection_;
    OpenSource* open = archiveConnection();
    return open ? &open->connection : nullptr;
}

bool HostArchive::connected() const {
    const platform::odbc::Connection* current = connection();
    return current && current->connected();
}

ArchiveStore* HostArchive::connectedStore() {
    platform::odbc::Connection* current = connection();
    if (!current || !current->connected()) {
        store_.reset();
        storeConnection_ = nullptr;
        return nullptr;
    }
    if (!store_ || storeConnection_ != current) {
        store_.emplace(*current);
        storeConnection_ = current;
        if (!own_)
            store_->setReconnect([this]() -> platform::odbc::Connection* {
                HostConnections* connections = hostConnections();
                if (!connections || !connections->open(HostSource::Archive, true)) {
                    reconnectFailed_ = true;
                    storeConnection_ = nullptr; // the store's connection is gone; the next use makes a new store
                    return nullptr;
                }
                storeConnection_ = &connections->source(HostSource::Archive)->connection;
                return storeConnection_;
            });
    }
    return &*store_;
}

ArchiveStore* HostArchive::store() {
    reconnectFailed_ = false;
    if (ArchiveStore* connected = connectedStore())
        return withJournalsChecked(connected);
    HostConnections* connections = own_ ? nullptr : hostConnections();
    if (connections && !platform::odbc::dataSourceExists(source_)) {
        // An entry whose database file has gone (a moved installation) is there, but its file is not; or something
        // else stands at the file's name.
        const std::string file = platform::odbc::dataSourceDatabase(source_);
        const bool named = !file.empty() && std::filesystem::path(file).is_absolute();
        const auto kind = named ? platform::notRegularFileKind(file) : std::nullopt;
        std::error_code ec;
        const bool gone = named && !kind && !std::filesystem::exists(file, ec);
        common::showMessage(kind   ? archiveFileNotADatabaseText(source_, file, *kind)
                            : gone ? archiveFileGoneText(source_, file)
                                   : unregisteredArchiveText(source_),
                            std::string(kModelCaption), common::MessageIcon::Warning);
        return nullptr;
    }
    // Set up since the start, or its server back: connected now, else the driver's message is shown.
    if (connections && connections->open(HostSource::Archive))
        if (ArchiveStore* connected = connectedStore())
            return withJournalsChecked(connected);
    if (!connections)
        common::showMessage("The calculation archive \"" + source_ + "\" is not connected.", std::string("ZERVOLAN"),
                            common::MessageIcon::Warning);
    return nullptr;
}

int HostArchive::NextArchiveId(long& number) {
    number = 0;
    // Every form open asks: an archive that is not set up stays quiet until the user turns to it.
    ArchiveStore* connected = connectedStore();
    if (!connected)
        return 0;
    auto highest = connected->highestId();
    if (!highest) {
        ShowArchiveError(highest.error());
        return 0;
    }
    number = *highest;
    return 1;
}

void HostArchive::ShowArchiveError(const std::string& error) const {
    // A busy archive is no fault of the archive: said as it is, under the program's caption.
    if (error == kArchiveBusyCancelled || error == kArchiveBusyNow) {
        common::showMessage(error, std::string("ZERVOLAN"), common::MessageIcon::Warning);
        return;
    }
    // A journal that SQLite was refused to open says why in the words of the check before the store.
    if (const auto refused = platform::odbc::takeSqliteRefusal()) {
        showUnusable(*refused);
        return;
    }
    const ArchiveErrorText split = archiveErrorText(error);
    const std::string what = reconnectFailed_ ? "The connection to the calculation archive \"" + source_ +
                                                    "\" was lost and could not be made again:\n"
                                              : "The calculation archive \"" + source_ + "\" reports an error:\n";
    common::showMessage(what + driverReport(split.state, split.message), std::string(kModelCaption));
}

std::string plainPageFileName(const std::string& stored) {
    std::string name = stored;
    if (const std::size_t cut = name.find_last_of("/\\:"); cut != std::string::npos)
        name.erase(0, cut + 1);
    return name == "." || name == ".." ? std::string() : name;
}

std::optional<std::filesystem::path> archivedPageFile(const HostArchive& archive, const std::string& stored,
                                                      const std::filesystem::path& pictureDirectory) {
    const std::string name = plainPageFileName(stored);
    const auto folder = archive.pageFolder();
    if (name.empty() || !folder)
        return std::nullopt;
    if (const auto own = platform::resolveExisting(folder->name, pictureDirectory))
        if (auto file = platform::resolveExisting(name, *own); file && std::filesystem::is_regular_file(*file))
            return *file;
    if (folder->localFile)
        if (auto file = platform::resolveExisting(name, pictureDirectory); file && std::filesystem::is_regular_file(*file))
            return *file;
    return std::nullopt;
}

std::string pagesNotHereText(long archiveId) {
    return platform::formatC("The pages of calculation %06ld are not on this computer: they were saved on another "
                             "one, or removed.",
                             archiveId);
}

std::string noPageFolderText() {
    return "The calculation was not stored: the calculation archive did not say which database it is, so its pages "
           "have no folder of their own. Please try again; if this happens again, check the connection to the "
           "archive's server.";
}

std::string unregisteredArchiveText(const std::string& source) {
    return "The calculation archive's data source \"" + source +
           "\" is not registered.\nRegister it with the program register_calculation_archive in the suite folder "
           "(./run.sh does so when it installs the suite), or add an entry [" +
           source + "] to " + platform::odbc::userOdbcIniFile().string() + ", then start ZERVOLAN again.";
}

std::string archiveFileNotADatabaseText(const std::string& source, const std::string& file, const std::string& kind) {
    return "The calculation archive's database file " + file + " (data source \"" + source + "\") is " + kind +
           ", not a database file.\nPut the archive's database file in its place.";
}

std::string archiveFileGoneText(const std::string& source, const std::string& file) {
    return "The calculation archive's database file " + file + " (data source \"" + source +
           "\") does not exist: it was moved or removed.\nPut it back, or register the archive again with the "
           "program register_calculation_archive in the suite folder (./run.sh does so when it installs the "
           "suite), then start ZERVOLAN again.";
}

namespace {

std::string connectionInfo(platform::odbc::Connection& connection, SQLUSMALLINT item) {
    char text[512] = {};
    SQLSMALLINT length = 0;
    if (!platform::odbc::succeeded(SQLGetInfo(connection.handle(), item, text, sizeof text, &length)))
        return {};
    return text;
}

// What tells a server's database apart from another of the same name on the same host: the port the server
// listens on and the schema that holds the archive's tables (users with schemas of their own keep their own
// archives; users of one schema share it). Empty for other kinds; nothing when the server cannot be asked, since a
// guess would put the pages into another archive's folder.
std::optional<std::string> serverIdentity(platform::odbc::Connection& connection, const std::string& kind) {
    if (!kind.starts_with("PostgreSQL"))
        return std::string();
    auto statement = platform::odbc::Statement::allocate(connection);
    if (!statement)
        return std::nullopt;
    platform::odbc::Statement& st = statement.value();
    if (!st.execute("SELECT current_setting('port'), COALESCE((SELECT n.nspname FROM pg_class c JOIN pg_namespace n "
                    "ON n.oid = c.relnamespace WHERE c.oid = to_regclass('\"BerechnungInfo\"')), '')"))
        return std::nullopt;
    auto row = st.fetch();
    if (!row || !*row)
        return std::nullopt;
    auto port = st.text(1);
    auto schema = st.text(2);
    if (!port || !schema)
        return std::nullopt;
    std::string identity = "\nport " + port->value_or("") + "\nschema " + schema->value_or("");
    st.close().logIfFailed();
    return identity;
}

// The file of an SQLite database as SQLite names it (its links resolved), beside which it keeps its journals, by
// the path its walk reached where the suite judges it; nothing for a server's database, or when SQLite does not
// say.
std::optional<std::filesystem::path> sqliteDatabaseFile(platform::odbc::Connection& connection) {
    if (!connectionInfo(connection, SQL_DBMS_NAME).starts_with("SQLite"))
        return std::nullopt;
    auto statement = platform::odbc::Statement::allocate(connection);
    if (!statement)
        return std::nullopt;
    platform::odbc::Statement& st = statement.value();
    std::optional<std::filesystem::path> file;
    if (st.execute("PRAGMA database_list"))
        for (auto row = st.fetch(); row && *row && !file; row = st.fetch()) {
            const auto name = st.text(2);
            const auto path = st.driverText(3);
            if (name && name->value_or("") == "main" && path && path->value_or("") != "")
                file = std::filesystem::path(**path);
        }
    st.close().logIfFailed();
    if (file)
        if (auto judged = platform::odbc::judgedSqliteFile(file->string()))
            return judged;
    return file;
}

// A page folder's name: the database's kind (its letters and digits, at most 20 of them) or "archive", a dash
// and the 16 hex digits of its key.
constexpr std::size_t kKindLength = 20;
constexpr std::size_t kKeyDigits = 16;

} // namespace

ArchiveStore* HostArchive::withJournalsChecked(ArchiveStore* connected) {
    // Walked from the folder the database file was checked from when the host's data source was opened.
    HostConnections* connections = own_ ? nullptr : hostConnections();
    const auto file = connections ? sqliteDatabaseFile(*connection()) : std::nullopt;
    if (!file)
        return connected;
    platform::odbc::takeSqliteRefusal();
    const platform::Status checked = checkJournalFiles(*file, connections->programDirectory());
    if (checked)
        return connected;
    showUnusable(checked.error());
    return nullptr;
}

void HostArchive::showUnusable(const std::string& reason) const {
    common::showMessage("The calculation archive \"" + source_ + "\" cannot be used:\n" + reason,
                        std::string(kModelCaption), common::MessageIcon::Error);
}

bool HostArchive::isPageFolderName(std::string_view name) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || dash == 0 || dash > kKindLength || name.size() - dash - 1 != kKeyDigits)
        return false;
    return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dash),
                       [](unsigned char c) { return std::isalnum(c) != 0; }) &&
           name.find_first_not_of("0123456789abcdefABCDEF", dash + 1) == std::string_view::npos;
}

std::optional<HostArchive::PageFolder> HostArchive::pageFolder() const {
    platform::odbc::Connection* current = connection();
    if (!current || !current->connected())
        return std::nullopt;
    std::string kind = connectionInfo(*current, SQL_DBMS_NAME);
    const std::optional<std::string> server = serverIdentity(*current, kind);
    if (!server)
        return std::nullopt;
    // An archive file's key stays as it was, so its folder keeps the pages stored before.
    const std::string identity = kind + '\n' + connectionInfo(*current, SQL_SERVER_NAME) + '\n' +
                                 connectionInfo(*current, SQL_DATABASE_NAME) + *server;
    std::uint64_t key = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : identity)
        key = (key ^ c) * 1099511628211ull;
    std::erase_if(kind, [](unsigned char c) { return !std::isalnum(c); });
    const bool localFile = kind.starts_with("SQLite");
    return PageFolder{platform::formatC("%s-%0*llx", kind.empty() ? "archive" : kind.substr(0, kKindLength).c_str(),
                                        static_cast<int>(kKeyDigits), static_cast<unsigned long long>(key)),
                      localFile};
}

HostArchive* hostArchive() { return dynamic_cast<HostArchive*>(&common::installed<CalculationArchive>()); }

} // namespace host
