// The host's three ODBC data sources, open for the whole run: the calculation archive (read and write), the
// spreadsheet source and the timing-belt catalogue (both read only). They fill the table dialog's lists.
#pragma once

#include "host/data/database_tables.h"
#include "host/draw/xml_export.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr const char* kArchiveSource = "KALDOR-BERECHNUNG";
inline constexpr const char* kExcelSource = "KALDOR32-EXCEL";
inline constexpr const char* kBeltSource = "ZERVOLAN_ZAHNRIEMEN32";

enum class HostSource { Archive, Excel, Belt };

// One open source: its environment, connection and the one statement every operation on it uses.
struct OpenSource {
    platform::odbc::Environment environment;
    platform::odbc::Connection connection;
    platform::odbc::Statement statement;
};

class HostConnections final : public DatabaseTables, public XmlDataSources {
public:
    // `programDirectory` holds the folder WSTDBS with the database files that are registered when missing. The
    // suite's file system for SQLite is installed from here on: the archive's files are opened only inside the
    // folder that the walk from the program directory judged.
    explicit HostConnections(std::filesystem::path programDirectory);
    ~HostConnections() override;

    // `OpenBeltDb`, `OpenExcelDb`, `OpenArchiveDb`: 1 connected, 0 not. The catalogue is registered (SQLite,
    // NoCreat=1) when the first connect fails, no entry of that name exists and its file is there (in WSTDBS,
    // else in the program directory); a missing file is written to standard error. The archive stays
    // unconnected while nobody set it up. A failure shows one box (the ODBC message, captioned with the
    // SQLSTATE); the spreadsheet source fails silently, and so does every source when `quiet` is set.
    int open(HostSource source, bool quiet = false);
    // `CloseBeltDb` and its twins: 1 closed, 0 not connected or a step failed (text 281 with the data source, the
    // step and the driver's reason, under the program's caption; silent for the spreadsheet source).
    int close(HostSource source);

    // Reaches `source` under the data source name `dataSource` instead of its own. Tests give a server of theirs
    // a name of its own: the driver manager keeps the driver it read for a name for 20 seconds.
    void renameSource(HostSource source, std::string dataSource) {
        names_[static_cast<int>(source)] = std::move(dataSource);
    }

    // The folder the database files of the sources are reached from.
    const std::filesystem::path& programDirectory() const { return programDirectory_; }

    // Start-up and shut-down order of the host.
    void openAll();
    void closeAll();

    // The open source, or nullptr.
    OpenSource* source(HostSource source);
    // The source of a list variable's table kind (2 catalogue, 3 spreadsheet), or nullptr.
    OpenSource* sourceOfKind(int tableKind);

    std::optional<std::vector<std::string>> ListDbTables(int tableKind) override;
    std::optional<std::vector<std::string>> ListDbColumns(int tableKind, const std::string& table) override;
    // The XML export's rows from the list variables' sources.
    platform::odbc::Connection* connection(int tableKind) override {
        OpenSource* open = sourceOfKind(tableKind);
        return open ? &open->connection : nullptr;
    }

private:
    std::filesystem::path programDirectory_;
    std::array<std::unique_ptr<OpenSource>, 3> open_;
    std::array<std::string, 3> names_; // empty: the source's own name
};

// The database files of this machine that the archive and the timing-belt catalogue are kept in: the file a
// source of the SQLite driver is registered for (relative names from `programDirectory`), else the file the
// catalogue would be registered for where it is there. A source of another driver names none.
std::vector<std::filesystem::path> sourceDatabaseFiles(const std::filesystem::path& programDirectory);

// The host's connections while the host runs (installed at start-up), else nullptr.
HostConnections* hostConnections();
void setHostConnections(HostConnections* connections);

// The open archive connection (`KALDOR-BERECHNUNG`), or nullptr when it is not connected.
OpenSource* archiveConnection();

// The names of a source's tables, and of a table's columns (its spelling in the source).
std::optional<std::vector<std::string>> sourceTables(OpenSource& source);
std::optional<std::vector<std::string>> sourceColumns(OpenSource& source, const std::string& table);

// The name among `names` that is `wanted` without regard to case, in its own spelling; nothing for an empty one.
std::optional<std::string> matchingName(const std::vector<std::string>& names, const std::string& wanted);

// A driver's report as the data sources' boxes show it: the message made readable, then its SQLSTATE, if any.
std::string driverReport(const std::string& state, const std::string& message);

// A table name from a form, matched without regard to case against what the source has: the source's own
// spelling, or nothing. Never paste an unchecked name into a statement.
std::optional<std::string> checkedTable(OpenSource& source, const std::string& table);

} // namespace host
