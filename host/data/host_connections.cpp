// The host's ODBC data sources.
#include "host/data/host_connections.h"

#include "common/suite_folders.h"
#include "host/data/archive_files.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/odbc/catalogue.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/sqlite_judged_files.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace host {
namespace {

struct SourceSettings {
    const char* name;
    bool readOnly;
    // Registered from WSTDBS when the connect fails; nullptr: set up by others (the installation registers the
    // archive, a team may point it at a shared server), and left unconnected while it is not set up.
    const char* file;
    bool showFailures;
};

const SourceSettings& settingsOf(HostSource source) {
    static const SourceSettings allSettings[] = {
        {kArchiveSource, false, nullptr, true},
        {kExcelSource, true, nullptr, false},
        {kBeltSource, true, "zahnriem32.mdb", true},
    };
    return allSettings[static_cast<int>(source)];
}

HostConnections*& installedConnections() {
    static HostConnections* connections = nullptr;
    return connections;
}

// The error box of the open steps: the data source and why it cannot be opened, under the program's caption.
void showOpenFailure(const SourceSettings& settings, const std::string& reason) {
    if (settings.showFailures)
        common::showMessage("The data source \"" + std::string(settings.name) + "\" cannot be opened:\n" + reason,
                            std::string(kModelCaption), common::MessageIcon::Error);
}

// showOpenFailure with the driver's message made readable and its SQLSTATE.
void showOdbcFailure(const SourceSettings& settings, SQLHENV environment, SQLHDBC connection, const std::string& fallback) {
    if (!settings.showFailures)
        return;
    const auto diagnostic = platform::odbc::firstDiagnostic(environment, connection, nullptr);
    showOpenFailure(settings, diagnostic ? driverReport(diagnostic->state, diagnostic->message) : fallback);
}

// The error box of a close step that failed: text 281, then the data source, the step and the driver's reason
// ("STATE: message; ..." as the handles report it), under the program's caption.
void showCloseFailure(const SourceSettings& settings, const char* step, const std::string& error) {
    std::string state;
    std::string message = error.substr(0, error.find("; "));
    if (message.size() > 7 && message.compare(5, 2, ": ") == 0) {
        state = message.substr(0, 5);
        message.erase(0, 7);
    }
    common::showMessage(programText(281, "Error with Closing of Database") + "\nThe data source \"" +
                            settings.name + "\" " + step + ":\n" + driverReport(state, message),
                        std::string(kModelCaption), common::MessageIcon::Error);
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads column `column` of every row of the statement's catalogue result.
std::optional<std::vector<std::string>> catalogueColumn(platform::odbc::Statement& statement, int column) {
    std::vector<std::string> names;
    for (;;) {
        const auto row = statement.fetch();
        if (!row)
            return std::nullopt;
        if (!row.value())
            break;
        const auto name = statement.text(column);
        if (!name)
            return std::nullopt;
        if (name.value())
            names.push_back(*name.value());
    }
    statement.reset();
    return names;
}

// The database file of a source: in the folder WSTDBS of the program directory, else in the directory itself.
std::optional<std::filesystem::path> databaseFile(const std::filesystem::path& programDirectory, const char* name) {
    if (const auto folder = platform::resolveExisting(common::kDatabaseFolder, programDirectory))
        if (const auto file = platform::resolveExisting(name, folder.value()))
            return file.value();
    if (const auto file = platform::resolveExisting(name, programDirectory))
        return file.value();
    return std::nullopt;
}

// The database file a data source of the SQLite driver names, as written in its registration; empty for other
// drivers, which name no file.
std::string sqliteDatabaseFile(const std::string& source) {
    std::string driver = platform::odbc::dataSourceDriver(source);
    std::transform(driver.begin(), driver.end(), driver.begin(), [](unsigned char c) { return std::tolower(c); });
    return driver.find("sqlite") == std::string::npos ? std::string() : platform::odbc::dataSourceDatabase(source);
}

// The database file of a data source of the SQLite driver and the journals beside it are written through: no link
// that another user planted on their way from the suite folder is followed, and each must be a regular file. Its
// files are judged so at every open SQLite makes of them from now on.
platform::Status checkDatabaseFile(const std::string& source, const std::filesystem::path& programDirectory) {
    const std::string file = sqliteDatabaseFile(source);
    if (file.empty())
        return platform::Status::success();
    platform::odbc::judgeSqliteDatabase(file, programDirectory);
    const auto way = checkWrittenFile(file, programDirectory);
    if (!way)
        return way.failure();
    // SQLite keeps its journals beside the database its links lead to.
    return checkJournalFiles(*way, programDirectory);
}

} // namespace

std::vector<std::filesystem::path> sourceDatabaseFiles(const std::filesystem::path& programDirectory) {
    std::vector<std::filesystem::path> files;
    for (const HostSource source : {HostSource::Archive, HostSource::Belt}) {
        const SourceSettings& settings = settingsOf(source);
        if (const std::string file = sqliteDatabaseFile(settings.name); !file.empty())
            files.push_back(platform::resolveForWrite(file, programDirectory));
        else if (settings.file)
            if (const auto found = databaseFile(programDirectory, settings.file))
                files.push_back(*found);
    }
    return files;
}

std::string driverReport(const std::string& state, const std::string& message) {
    std::string text = platform::odbc::readableDriverMessage(message).substr(0, 511);
    if (!state.empty())
        text += "\n(SQLSTATE " + state + ")";
    return text;
}

std::optional<std::string> matchingName(const std::vector<std::string>& names, const std::string& wanted) {
    if (wanted.empty())
        return std::nullopt;
    for (const auto& name : names)
        if (sameName(name, wanted))
            return name;
    return std::nullopt;
}

HostConnections* hostConnections() { return installedConnections(); }
void setHostConnections(HostConnections* connections) { installedConnections() = connections; }

OpenSource* archiveConnection() {
    HostConnections* connections = hostConnections();
    return connections ? connections->source(HostSource::Archive) : nullptr;
}

HostConnections::HostConnections(std::filesystem::path programDirectory)
    : programDirectory_(std::move(programDirectory)) {
    platform::odbc::installJudgedSqliteFiles();
}

HostConnections::~HostConnections() {
    for (auto& source : open_)
        source.reset();
}

int HostConnections::open(HostSource which, bool quiet) {
    SourceSettings settings = settingsOf(which);
    settings.showFailures = settings.showFailures && !quiet;
    if (const std::string& name = names_[static_cast<int>(which)]; !name.empty())
        settings.name = name.c_str();
    auto& slot = open_[static_cast<int>(which)];
    slot.reset();
    auto environment = platform::odbc::Environment::create();
    if (!environment) {
        showOdbcFailure(settings, nullptr, nullptr, environment.error());
        return 0;
    }
    auto connection = platform::odbc::Connection::allocate(environment.value());
    if (!connection) {
        showOdbcFailure(settings, environment->handle(), nullptr, connection.error());
        return 0;
    }
    const SQLULEN mode = settings.readOnly ? SQL_MODE_READ_ONLY : SQL_MODE_READ_WRITE;
    if (!platform::odbc::succeeded(SQLSetConnectAttr(connection.value().handle(), SQL_ATTR_ACCESS_MODE,
                                                     reinterpret_cast<SQLPOINTER>(mode), 0))) {
        showOdbcFailure(settings, environment->handle(), connection.value().handle(), "Cannot set the access mode");
        return 0;
    }
    if (which == HostSource::Archive)
        if (const platform::Status file = checkDatabaseFile(settings.name, programDirectory_); !file) {
            showOpenFailure(settings, file.error());
            return 0;
        }
    platform::odbc::takeSqliteRefusal();
    SQLRETURN rc = connection.value().connect(settings.name);
    if (!platform::odbc::succeeded(rc)) {
        if (const auto refused = platform::odbc::takeSqliteRefusal()) {
            // The archive's way changed since it was checked: said as the check says it.
            showOpenFailure(settings, *refused);
            return 0;
        }
        if (!settings.file) {
            if (platform::odbc::dataSourceExists(settings.name))
                showOdbcFailure(settings, environment->handle(), connection.value().handle(), "Cannot connect");
            return 0;
        }
        // A first start: the source is registered for its database file (in WSTDBS, else beside the
        // programs). A missing file is reported instead of becoming an empty database; until the file is
        // there the source stays unconnected, and the start goes on without a box.
        const auto file = databaseFile(programDirectory_, settings.file);
        if (!file) {
            std::fprintf(stderr, "%s: the database file %s is missing\n", settings.name,
                         (programDirectory_ / common::kDatabaseFolder / settings.file).c_str());
            return 0;
        }
        if (platform::odbc::dataSourceExists(settings.name)) {
            showOdbcFailure(settings, environment->handle(), connection.value().handle(), "Cannot connect");
            return 0;
        }
        if (const auto status = platform::odbc::registerSqliteDataSource(settings.name, *file); !status) {
            common::showMessage(status.error(), std::string(kModelCaption), common::MessageIcon::Error);
            return 0;
        }
        // The driver manager may still answer from what it read before the registration.
        const auto connectionString = platform::odbc::sqliteConnectionString(*file);
        auto second = connectionString
                          ? platform::odbc::Connection::openConnectionString(environment.value(), connectionString.value())
                          : platform::Result<platform::odbc::Connection>(platform::Error{connectionString.error()});
        if (!second) {
            common::showMessage(second.error(), std::string(kModelCaption), common::MessageIcon::Error);
            return 0;
        }
        if (settings.readOnly)
            SQLSetConnectAttr(second.value().handle(), SQL_ATTR_ACCESS_MODE,
                              reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_MODE_READ_ONLY)), 0);
        connection = std::move(second);
    }
    auto statement = platform::odbc::Statement::allocate(connection.value());
    if (!statement) {
        showOdbcFailure(settings, environment->handle(), connection.value().handle(), statement.error());
        return 0;
    }
    slot = std::make_unique<OpenSource>(
        OpenSource{std::move(environment).value(), std::move(connection).value(), std::move(statement).value()});
    return 1;
}

int HostConnections::close(HostSource which) {
    SourceSettings settings = settingsOf(which);
    if (const std::string& name = names_[static_cast<int>(which)]; !name.empty())
        settings.name = name.c_str();
    auto& slot = open_[static_cast<int>(which)];
    if (!slot)
        return 0;
    auto fail = [&](const char* step, const platform::Status& failed) {
        if (settings.showFailures)
            showCloseFailure(settings, step, failed.error());
        slot.release(); // handles that would not free are left to the process's end
        return 0;
    };
    if (const auto closed = slot->statement.close(); !closed)
        return fail("cannot free its statement", closed);
    if (const auto closed = slot->connection.close(); !closed)
        return fail(slot->connection.connected() ? "cannot be disconnected" : "cannot free its connection", closed);
    if (const auto closed = slot->environment.close(); !closed)
        return fail("cannot free its environment", closed);
    slot.reset();
    return 1;
}

void HostConnections::openAll() {
    open(HostSource::Belt);
    open(HostSource::Excel);
    open(HostSource::Archive);
}

void HostConnections::closeAll() {
    close(HostSource::Belt);
    close(HostSource::Excel);
    close(HostSource::Archive);
}

OpenSource* HostConnections::source(HostSource which) { return open_[static_cast<int>(which)].get(); }

OpenSource* HostConnections::sourceOfKind(int tableKind) {
    if (tableKind == 2)
        return source(HostSource::Belt);
    if (tableKind == 3)
        return source(HostSource::Excel);
    return nullptr;
}

std::optional<std::vector<std::string>> sourceTables(OpenSource& source) {
    source.statement.reset();
    static SQLCHAR type[] = "TABLE";
    if (!platform::odbc::succeeded(
            SQLTables(source.statement.handle(), nullptr, 0, nullptr, 0, nullptr, 0, type, SQL_NTS)))
        return std::nullopt;
    return catalogueColumn(source.statement, 3);
}

std::optional<std::vector<std::string>> sourceColumns(OpenSource& source, const std::string& table) {
    const auto tables = sourceTables(source);
    if (!tables)
        return std::nullopt;
    const auto name = matchingName(*tables, table);
    if (!name)
        return std::nullopt;
    auto columns = platform::odbc::tableColumns(source.connection, source.statement, *name);
    if (!columns)
        return std::nullopt;
    return std::move(columns).value();
}

std::optional<std::string> checkedTable(OpenSource& source, const std::string& table) {
    const auto tables = sourceTables(source);
    return tables ? matchingName(*tables, table) : std::nullopt;
}

std::optional<std::vector<std::string>> HostConnections::ListDbTables(int tableKind) {
    OpenSource* open = sourceOfKind(tableKind);
    if (!open)
        return std::nullopt;
    return sourceTables(*open);
}

std::optional<std::vector<std::string>> HostConnections::ListDbColumns(int tableKind, const std::string& table) {
    OpenSource* open = sourceOfKind(tableKind);
    if (!open)
        return std::nullopt;
    auto columns = sourceColumns(*open, table);
    if (!columns) {
        common::showMessage(platform::formatC(programText(282, "No table name '%s' in DBS").c_str(), table.c_str()),
                            std::string());
        return std::nullopt;
    }
    return columns;
}

} // namespace host
