// The calculation archive over an open ODBC connection: one stored calculation (`ArchiveRecord` and its value
// rows) written in one transaction, read back, listed, searched and erased. Every value is a bound parameter.
#pragma once

#include "platform/base/result.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "common/installable.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

using platform::Error;
using platform::Result;
using platform::Status;

// One stored calculation's header row (`BerechnungInfo`).
struct ArchiveRecord {
    long archiveId = 0;                 // bi_IDNr
    long formId = 0;                    // bi_FormularID
    std::string formVersion;            // bi_FormularVersion, at most 7 bytes
    std::string formName;               // bi_FormularName
    std::string metalFilename;          // bi_MetalFilename, "%08ld.DMF" of the id
    std::string bearbeiter;             // bi_Bearbeiter
    std::string produkt;                // bi_Produkt, the form title
    std::string ursprungDatum;          // bi_UrsprungDatum
    std::string aktuellDatum;           // bi_AktuellDatum, "%d.%m.%Y"
    int gedruckt = 0;                   // bi_Gedruckt, 1 printed
    std::array<std::string, 6> texts{}; // bi_Text_1 .. bi_Text_6
    unsigned linkedTexts = 0;           // bit k: text k+1 came from a linked variable (not stored)
};

// One value row (`Variable`) of a stored calculation.
struct ArchiveValue {
    std::string kurz;  // v_KurzName
    std::string text;  // v_WertText
    double wert = 0.0; // v_Wert
    long index = 0;    // v_Index
    int status = 0;    // v_Status
};

// One line of the archive list.
struct ArchiveListRow {
    long archiveId = 0;
    std::string bearbeiter;
    std::string produkt;
    std::array<std::string, 3> texts{};
    int gedruckt = 0;
};

// A statement with its bound values, as the search builds it.
struct ArchiveQuery {
    std::string sql;
    std::vector<platform::odbc::Parameter> parameters;
};

// "%08ld.DMF" of the archive id.
std::string archivePageFileName(long archiveId);
// Whether `name` (a plain file name) is one archivePageFileName() gives, in any letter case.
bool isArchivePageFileName(std::string_view name);
// The date "d.m.yyyy" as yyyymmdd, for the sortable date column; 0 when it is no such date.
long archiveDayNumber(const std::string& date);

// What an archive operation does while another program holds the archive's lock (the data source's busy timeout
// has run out): the program installs a wait that the user can cancel; by default the operation fails at once.
class ArchiveBusyWait {
public:
    enum class Answer {
        TryAgain,  // the wait paused; try the operation again
        Cancelled, // the user gave up
        Unable,    // no wait can be shown: the operation fails as busy
    };
    virtual ~ArchiveBusyWait() = default;
    // Called after each attempt that found the archive busy.
    virtual Answer waitAgain() = 0;
    // Called once when an operation that waited has ended, either way.
    virtual void finished() = 0;
};

// The error of an operation whose wait for a busy archive the user cancelled.
inline constexpr const char* kArchiveBusyCancelled =
    "The archive is in use by another program. The operation was cancelled.";
// The error of an operation that found the archive busy and could not wait for it.
inline constexpr const char* kArchiveBusyNow =
    "The archive is in use by another program. Nothing was changed; please try again later.";

// Whether a failed archive operation met the lock of another program (a locked file, a serialisation failure).
bool archiveBusy(const std::string& error);

// Whether a save keeps the number it was given or replaces the calculation stored under it.
enum class ArchiveSave { New, Replace };

class ArchiveStore {
public:
    // The connection must be open and outlive the store.
    explicit ArchiveStore(platform::odbc::Connection& connection);

    // Connects again after the connection was lost (a server that restarted) and gives the new connection, or
    // null. An operation that fails with the connection lost calls it once and then runs once more.
    using Reconnect = std::function<platform::odbc::Connection*()>;
    void setReconnect(Reconnect reconnect) { reconnect_ = std::move(reconnect); }
    // Whether a failure came from a lost connection: an SQLSTATE of the connection class (08) or of a server
    // shut down (57P01 .. 57P03), or a connection the driver reports dead.
    bool connectionLost(const std::string& error) const;

    // Stores the record and its values in one transaction; the number actually used. Replace: the stored rows of
    // the record's id give way to the new ones, which happens only when every row is written, so a failure leaves
    // the previous calculation whole. New: when the id is taken by then (another host saved first), the next free
    // number is taken. A value that is not finite is refused before anything is written; the error names it.
    Result<long> write(ArchiveRecord record, const std::vector<ArchiveValue>& values, ArchiveSave mode);
    // `ArchiveIdExists`: whether a calculation of that number is stored.
    Result<bool> exists(long archiveId);
    // `NextArchiveId`'s query: the highest stored number, 0 for an empty archive.
    Result<long> highestId();
    // `DeleteArchiveRecord`: removes both tables' rows of the number, in one transaction.
    Status erase(long archiveId);
    // Sets the printed mark (bi_Gedruckt) of the stored calculation `archiveId`.
    Status markPrinted(long archiveId, int printed);

    // The list lines a query selects (the query names the list's seven columns).
    Result<std::vector<ArchiveListRow>> list(const ArchiveQuery& query);
    // The header of one stored calculation; nullopt when there is none of that number.
    Result<std::optional<ArchiveRecord>> header(long archiveId);
    // The value rows of one stored calculation, in stored order.
    Result<std::vector<ArchiveValue>> values(long archiveId);

private:
    template <class Operation>
    auto retried(Operation operation);
    Result<long> writeOnce(const ArchiveRecord& record, const std::vector<ArchiveValue>& values, ArchiveSave mode);
    Result<bool> existsOnce(long archiveId);
    Status eraseOnce(long archiveId);
    Status markPrintedOnce(long archiveId, int printed);
    Result<std::vector<ArchiveListRow>> listOnce(const ArchiveQuery& query);
    Result<std::optional<ArchiveRecord>> headerOnce(long archiveId);
    Result<std::vector<ArchiveValue>> valuesOnce(long archiveId);
    Status insertHeader(platform::odbc::Statement& statement, const ArchiveRecord& record);
    Status removeRows(platform::odbc::Statement& statement, long archiveId);
    Result<long> highestId(platform::odbc::Statement& statement);
    Result<platform::odbc::Statement> statement();

    platform::odbc::Connection* connection_;
    Reconnect reconnect_;
};

// The text of a failed archive operation split as the archive error box shows it: the first SQLSTATE as the
// caption, the driver's message as the text.
struct ArchiveErrorText {
    std::string state;
    std::string message;
};
ArchiveErrorText archiveErrorText(const std::string& error);

} // namespace host

template <>
host::ArchiveBusyWait& common::defaultImplementation<host::ArchiveBusyWait>();
