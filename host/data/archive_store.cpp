// The calculation archive over an open ODBC connection.
#include "host/data/archive_store.h"

#include "platform/base/numbers.h"
#include "platform/base/text_compare.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/transaction.h"

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

namespace host {

namespace {

using platform::odbc::Parameter;
using platform::odbc::Statement;

// Seventeen markers: insertHeader must supply the values in exactly this column order, with the
// six texts last.
constexpr const char* kInsertHeader =
    "INSERT INTO \"BerechnungInfo\" (\"bi_IDNr\",\"bi_FormularID\",\"bi_FormularVersion\",\"bi_FormularName\","
    "\"bi_MetalFilename\",\"bi_Bearbeiter\",\"bi_Produkt\",\"bi_UrsprungDatum\",\"bi_AktuellDatum\",\"bi_AktuellTag\","
    "\"bi_Gedruckt\",\"bi_Text_1\",\"bi_Text_2\",\"bi_Text_3\",\"bi_Text_4\",\"bi_Text_5\",\"bi_Text_6\") "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// One row per value of a calculation, tied to its header by v_BerechnungIDNr.
constexpr const char* kInsertValue = "INSERT INTO \"Variable\" (\"v_BerechnungIDNr\",\"v_KurzName\",\"v_WertText\","
                                     "\"v_Wert\",\"v_Index\",\"v_Status\") VALUES (?,?,?,?,?,?)";
constexpr const char* kHeaderColumns =
    "SELECT \"bi_IDNr\",\"bi_FormularID\",\"bi_FormularVersion\",\"bi_FormularName\",\"bi_MetalFilename\","
    "\"bi_Bearbeiter\",\"bi_Produkt\",\"bi_UrsprungDatum\",\"bi_AktuellDatum\",\"bi_Gedruckt\",\"bi_Text_1\","
    "\"bi_Text_2\",\"bi_Text_3\",\"bi_Text_4\",\"bi_Text_5\",\"bi_Text_6\" FROM \"BerechnungInfo\" WHERE \"bi_IDNr\" = ?";

// This update matches no row, so it changes nothing, but it makes the save write first, and a file
// database takes its write lock at that point.
constexpr const char* kTakeWriteLock = "UPDATE \"BerechnungInfo\" SET \"bi_IDNr\" = \"bi_IDNr\" WHERE 1 = 0";

// Attempts of a save that meets another host's save (a taken number, a locked database file).
constexpr int kSaveAttempts = 40;
// This limit and kSaveAttempts bound the quick retries of writeOnce. The first attempt always
// runs; later attempts run only while fewer than 40 have run and 5 seconds have not passed since
// the loop began.
constexpr std::chrono::seconds kSaveRetryTime{5};

// Used for the short retries inside writeOnce. It is the same test that whileBusy applies, so an
// error that outlasts those retries reaches the busy wait.
bool transient(const std::string& error) { return archiveBusy(error); }

// Waits nowhere: without an installed wait, a busy archive fails the operation.
class NoBusyWait final : public ArchiveBusyWait {
public:
    // Answering Unable makes whileBusy stop at once and return kArchiveBusyNow.
    Answer waitAgain() override { return Answer::Unable; }
    void finished() override {}
};

// The operation, tried again while the archive is busy and the installed wait goes on.
template <typename Attempt>
auto whileBusy(Attempt attempt) -> decltype(attempt()) {
    // A first success, or a failure that is not a busy archive, returns without touching the wait,
    // so finished() is only called after waitAgain() has been called.
    auto result = attempt();
    if (result || !archiveBusy(result.error()))
        return result;
    ArchiveBusyWait& wait = common::installed<ArchiveBusyWait>();
    ArchiveBusyWait::Answer answer = ArchiveBusyWait::Answer::TryAgain;
    bool asked = false;
    // After each busy failure the wait is asked, and only TryAgain runs the attempt again. The
    // loop also ends when a retry succeeds or fails for another reason; that result is returned as
    // it is.
    while (!result && archiveBusy(result.error())) {
        answer = wait.waitAgain();
        asked = true;
        if (answer != ArchiveBusyWait::Answer::TryAgain)
            break;
        result = attempt();
    }
    if (asked)
        wait.finished();
    // Cancelled and Unable replace the last busy error with the fixed texts of the header.
    if (answer == ArchiveBusyWait::Answer::Cancelled)
        return Error{kArchiveBusyCancelled};
    if (answer == ArchiveBusyWait::Answer::Unable)
        return Error{kArchiveBusyNow};
    return result;
}

// A random pause that grows with the attempt, so hosts retrying together spread out: attempt 1
// sleeps 2..11 ms, and attempt 10 and later sleep 2..56 ms.
void pauseBeforeRetry(int attempt) {
    // One generator per thread, seeded once.
    static thread_local std::minstd_rand random(std::random_device{}());
    const int spread = 5 + 5 * std::min(attempt, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + static_cast<int>(random() % spread)));
}

// A NULL column reads as an empty text. The caller must already have checked that the read
// succeeded.
std::string textOr(const Result<std::optional<std::string>>& value) { return value->value_or(std::string()); }

// Every row of the statement's result, each read by `readRow`; the first failure ends it.
template <typename Row, typename ReadRow>
Result<std::vector<Row>> fetchAll(Statement& statement, ReadRow readRow) {
    std::vector<Row> rows;
    for (;;) {
        // fetch gives false after the last row. A failure on any row discards the rows read before
        // it.
        auto more = statement.fetch();
        if (!more)
            return Error{more.error()};
        if (!*more)
            return rows;
        auto row = readRow();
        if (!row)
            return Error{row.error()};
        rows.push_back(std::move(row).value());
    }
}

// A page-image file name: the archive id in at least 8 digits and the extension.
constexpr std::string_view kPageFileExtension = ".DMF";
// archivePageFileName pads to this width, and isArchivePageFileName requires at least this many
// characters before the extension.
constexpr std::size_t kPageFileDigits = 8;

} // namespace

// A plain substring test on the error text, with each word matched in the letter case written
// here.
bool archiveBusy(const std::string& error) {
    for (const char* word : {"locked", "busy", "Busy", "LOCKED", "could not serialize", "deadlock", "lock timeout"})
        if (error.find(word) != std::string::npos)
            return true;
    return false;
}

std::string archivePageFileName(long archiveId) {
    // The number is zero-padded to 8 digits and never cut short: 42 gives "00000042.DMF" and
    // 123456789 gives "123456789.DMF".
    return platform::formatC("%0*ld", static_cast<int>(kPageFileDigits), archiveId) + std::string(kPageFileExtension);
}

bool isArchivePageFileName(std::string_view name) {
    // Names shorter than 8 digits plus the extension are refused, so "42.DMF" is not a page file.
    // "00000042.dmf" is one, since the extension compares without case, and longer runs of digits
    // also pass.
    if (name.size() < kPageFileDigits + kPageFileExtension.size())
        return false;
    const std::string_view digits = name.substr(0, name.size() - kPageFileExtension.size());
    return platform::equalsNoCase(name.substr(digits.size()), kPageFileExtension) &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
}

long archiveDayNumber(const std::string& date) {
    int day = 0, month = 0, year = 0;
    char end = 0;
    // sscanf returns 3 only when nothing follows the year. So "5.3.2024" gives 20240305, while
    // "5.3.2024x" (four fields) and "5.3" give 0.
    if (std::sscanf(date.c_str(), "%d.%d.%d%c", &day, &month, &year, &end) != 3)
        return 0;
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return 0;
    return year * 10000L + month * 100L + day;
}

ArchiveErrorText archiveErrorText(const std::string& error) {
    // "<what failed>: STATE: message; ..." as the statement layer reports it.
    for (std::size_t at = error.find(": "); at != std::string::npos; at = error.find(": ", at + 2)) {
        const std::size_t start = at + 2;
        if (start + 7 <= error.size() && error.compare(start + 5, 2, ": ") == 0)
            return {error.substr(start, 5), error.substr(start + 7)};
    }
    return {"", error};
}

ArchiveStore::ArchiveStore(platform::odbc::Connection& connection) : connection_(&connection) {}

bool ArchiveStore::connectionLost(const std::string& error) const {
    // SQLSTATE class 08 (such as 08S01) and the three 57P states count as lost without asking the
    // driver.
    const std::string state = archiveErrorText(error).state;
    if (state.starts_with("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return true;
    // Otherwise the driver is asked whether the connection is dead. A connection already marked
    // unconnected, or a failing attribute query, counts as not lost.
    SQLUINTEGER dead = SQL_CD_FALSE;
    return connection_->connected() &&
           platform::odbc::succeeded(
               SQLGetConnectAttr(connection_->handle(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

template <class Operation>
auto ArchiveStore::retried(Operation operation) {
    // Only one reconnect per call. The store keeps the new connection for later calls, and the
    // result of the second run is returned whatever it is.
    auto result = operation();
    if (!result && reconnect_ && connectionLost(result.error()))
        if (platform::odbc::Connection* again = reconnect_()) {
            connection_ = again;
            result = operation();
        }
    return result;
}

Result<Statement> ArchiveStore::statement() {
    // Checked first, so an unconnected store gives a readable error instead of a driver failure.
    if (!connection_->connected())
        return Error{"The archive is not connected."};
    return Statement::allocate(*connection_);
}

Status ArchiveStore::insertHeader(Statement& statement, const ArchiveRecord& r) {
    // The day number is derived from aktuellDatum, so bi_AktuellTag is 0 when that text is not
    // d.m.yyyy; the search compares dates on this column.
    std::vector<Parameter> values{static_cast<long long>(r.archiveId),
                                  static_cast<long long>(r.formId),
                                  r.formVersion,
                                  r.formName,
                                  r.metalFilename,
                                  r.bearbeiter,
                                  r.produkt,
                                  r.ursprungDatum,
                                  r.aktuellDatum,
                                  static_cast<long long>(archiveDayNumber(r.aktuellDatum)),
                                  static_cast<long long>(r.gedruckt)};
    for (const std::string& text : r.texts)
        values.emplace_back(text);
    return statement.execute(kInsertHeader, values);
}

Status ArchiveStore::removeRows(Statement& statement, long archiveId) {
    const std::vector<Parameter> id{static_cast<long long>(archiveId)};
    // The header row is deleted first. A failure there returns as it is, before the value rows are
    // touched.
    if (auto done = statement.execute("DELETE FROM \"BerechnungInfo\" WHERE \"bi_IDNr\" = ?", id); !done)
        return done;
    return statement.execute("DELETE FROM \"Variable\" WHERE \"v_BerechnungIDNr\" = ?", id);
}

Result<long> ArchiveStore::highestId(Statement& statement) {
    if (auto done = statement.execute("SELECT MAX(\"bi_IDNr\") FROM \"BerechnungInfo\""); !done)
        return Error{done.error()};
    auto row = statement.fetch();
    if (!row)
        return Error{row.error()};
    // No row reads as 0. MAX over an empty table gives NULL, which value_or also turns into 0, so
    // an empty archive starts at number 1 in writeOnce.
    if (!*row)
        return 0L;
    auto value = statement.integer(1);
    if (!value)
        return Error{value.error()};
    // Reset before returning, because writeOnce runs its inserts on the same statement.
    statement.reset();
    return static_cast<long>(value->value_or(0));
}

Result<long> ArchiveStore::write(ArchiveRecord record, const std::vector<ArchiveValue>& values, ArchiveSave mode) {
    // whileBusy is the outer layer, so each attempt it makes includes the one-time reconnect of
    // retried.
    return whileBusy([&] { return retried([&] { return writeOnce(record, values, mode); }); });
}

Result<long> ArchiveStore::writeOnce(const ArchiveRecord& given, const std::vector<ArchiveValue>& values,
                                     ArchiveSave mode) {
    // A copy, so a number changed on one attempt carries over to the next while the caller's
    // record stays untouched.
    ArchiveRecord record = given;
    // Checked before any statement or transaction exists, so a NaN or infinite value leads to
    // nothing being written.
    for (const ArchiveValue& value : values)
        if (!std::isfinite(value.wert))
            return Error{"The value of " + value.kurz + " is not a number and cannot be stored."};
    auto made = statement();
    if (!made)
        return Error{made.error()};
    Statement& st = made.value();
    std::string lastError;
    // Other saves hold the lock for moments; a lock held longer goes to the busy wait of write().
    const auto giveUp = std::chrono::steady_clock::now() + kSaveRetryTime;
    // Each attempt begins a new transaction. A transient failure continues to the next attempt,
    // and any other failure returns at once.
    for (int attempt = 0; attempt < kSaveAttempts && (attempt == 0 || std::chrono::steady_clock::now() < giveUp);
         ++attempt) {
        if (attempt > 0)
            pauseBeforeRetry(attempt);
        auto transaction = platform::odbc::Transaction::begin(*connection_);
        if (!transaction)
            return Error{transaction.error()};
        // A write first: a file database then gives this save its write lock before it reads the highest number,
        // so two hosts saving at once queue instead of both reading and then waiting for each other.
        if (auto locked = st.execute(kTakeWriteLock); !locked) {
            lastError = locked.error();
            if (transient(lastError))
                continue;
            return Error{lastError};
        }
        // Replace deletes the old rows inside this transaction, so they are removed together with
        // the new rows' commit below.
        if (mode == ArchiveSave::Replace) {
            if (auto done = removeRows(st, record.archiveId); !done) {
                lastError = done.error();
                if (transient(lastError))
                    continue;
                return Error{lastError};
            }
        } else if (attempt > 0 || record.archiveId <= 0) {
            // The number was taken meanwhile, or none was given: the next free one.
            auto highest = highestId(st);
            if (!highest) {
                lastError = highest.error();
                if (transient(lastError))
                    continue;
                return Error{lastError};
            }
            // In New mode the first attempt keeps a given positive number unchecked. Otherwise the
            // number is kept only when it is above the highest stored one: given 0 with highest 57
            // gives 58, while given 100 stays 100.
            if (record.archiveId <= *highest)
                record.archiveId = *highest + 1;
        }
        // The page file name is recomputed from the number finally used, so it always matches the
        // stored id.
        record.metalFilename = archivePageFileName(record.archiveId);
        if (auto done = insertHeader(st, record); !done) {
            lastError = done.error();
            // Another host may have taken the number (or hold the file's lock): try again with a fresh look.
            if (mode == ArchiveSave::New || transient(lastError))
                continue;
            return Error{lastError};
        }
        // The first failing value row ends the loop, and the check below decides whether to retry.
        Status rows;
        for (const ArchiveValue& value : values) {
            rows = st.execute(kInsertValue, {static_cast<long long>(record.archiveId), value.kurz, value.text,
                                             value.wert, static_cast<long long>(value.index),
                                             static_cast<long long>(value.status)});
            if (!rows)
                break;
        }
        if (!rows) {
            lastError = rows.error();
            if (transient(lastError))
                continue;
            return Error{lastError};
        }
        if (auto committed = transaction.value().commit(); !committed) {
            lastError = committed.error();
            if (transient(lastError))
                continue;
            return Error{lastError};
        }
        return record.archiveId;
    }
    // Reached only when the attempts or the time ran out. The last transient error is returned,
    // which lets the busy wait of write() take over.
    return Error{lastError};
}

Result<bool> ArchiveStore::exists(long archiveId) {
    return whileBusy([&] { return retried([&] { return existsOnce(archiveId); }); });
}

Result<bool> ArchiveStore::existsOnce(long archiveId) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    Statement& st = made.value();
    if (auto done = st.execute("SELECT \"bi_IDNr\" FROM \"BerechnungInfo\" WHERE \"bi_IDNr\" = ?",
                               {static_cast<long long>(archiveId)});
        !done)
        return Error{done.error()};
    auto row = st.fetch();
    if (!row)
        return Error{row.error()};
    // True when the query gave a row, that is, when the number is stored.
    return *row;
}

Result<long> ArchiveStore::highestId() {
    return whileBusy([&] {
        return retried([&]() -> Result<long> {
            auto made = statement();
            if (!made)
                return Error{made.error()};
            return highestId(made.value());
        });
    });
}

Status ArchiveStore::erase(long archiveId) {
    return whileBusy([&] { return retried([&] { return eraseOnce(archiveId); }); });
}

Status ArchiveStore::eraseOnce(long archiveId) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    // The deletes of both tables share one transaction, and a failing delete returns before the
    // commit.
    auto transaction = platform::odbc::Transaction::begin(*connection_);
    if (!transaction)
        return Error{transaction.error()};
    if (auto done = removeRows(made.value(), archiveId); !done)
        return done;
    return transaction.value().commit();
}

Status ArchiveStore::markPrinted(long archiveId, int printed) {
    return whileBusy([&] { return retried([&] { return markPrintedOnce(archiveId, printed); }); });
}

Status ArchiveStore::markPrintedOnce(long archiveId, int printed) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    return made.value().execute(R"(UPDATE "BerechnungInfo" SET "bi_Gedruckt" = ? WHERE "bi_IDNr" = ?)",
                                {static_cast<long long>(printed), static_cast<long long>(archiveId)});
}

Result<std::vector<ArchiveListRow>> ArchiveStore::list(const ArchiveQuery& query) {
    return whileBusy([&] { return retried([&] { return listOnce(query); }); });
}

Result<std::vector<ArchiveListRow>> ArchiveStore::listOnce(const ArchiveQuery& query) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    Statement& st = made.value();
    if (auto done = st.execute(query.sql, query.parameters); !done)
        return Error{done.error()};
    // Columns 1..7 follow kListColumns of the search: id, user, product, texts 1..3, printed. NULL
    // numbers and texts read as 0 and as empty.
    return fetchAll<ArchiveListRow>(st, [&st]() -> Result<ArchiveListRow> {
        ArchiveListRow row;
        auto id = st.integer(1);
        if (!id)
            return Error{id.error()};
        row.archiveId = static_cast<long>(id->value_or(0));
        std::string* texts[] = {&row.bearbeiter, &row.produkt, &row.texts[0], &row.texts[1], &row.texts[2]};
        for (int k = 0; k < 5; ++k) {
            auto text = st.text(2 + k);
            if (!text)
                return Error{text.error()};
            *texts[k] = textOr(text);
        }
        auto printed = st.integer(7);
        if (!printed)
            return Error{printed.error()};
        row.gedruckt = static_cast<int>(printed->value_or(0));
        return row;
    });
}

Result<std::optional<ArchiveRecord>> ArchiveStore::header(long archiveId) {
    return whileBusy([&] { return retried([&] { return headerOnce(archiveId); }); });
}

Result<std::optional<ArchiveRecord>> ArchiveStore::headerOnce(long archiveId) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    Statement& st = made.value();
    if (auto done = st.execute(kHeaderColumns, {static_cast<long long>(archiveId)}); !done)
        return Error{done.error()};
    auto row = st.fetch();
    if (!row)
        return Error{row.error()};
    // No row means no calculation of that number, which gives an empty optional rather than an
    // error.
    if (!*row)
        return std::optional<ArchiveRecord>{};
    ArchiveRecord record;
    // Pointers in the order of columns 3..9, so the loop below fills them by index.
    std::string* texts[] = {&record.formVersion, &record.formName,      &record.metalFilename, &record.bearbeiter,
                            &record.produkt,     &record.ursprungDatum, &record.aktuellDatum};
    auto id = st.integer(1);
    auto form = st.integer(2);
    // When both reads fail, the id's error is reported.
    if (!id || !form)
        return Error{!id ? id.error() : form.error()};
    record.archiveId = static_cast<long>(id->value_or(0));
    record.formId = static_cast<long>(form->value_or(0));
    for (int k = 0; k < 7; ++k) {
        auto text = st.text(3 + k);
        if (!text)
            return Error{text.error()};
        *texts[k] = textOr(text);
    }
    auto printed = st.integer(10);
    if (!printed)
        return Error{printed.error()};
    record.gedruckt = static_cast<int>(printed->value_or(0));
    for (int k = 0; k < 6; ++k) {
        auto text = st.text(11 + k);
        if (!text)
            return Error{text.error()};
        record.texts[static_cast<std::size_t>(k)] = textOr(text);
    }
    return std::optional<ArchiveRecord>{std::move(record)};
}

Result<std::vector<ArchiveValue>> ArchiveStore::values(long archiveId) {
    return whileBusy([&] { return retried([&] { return valuesOnce(archiveId); }); });
}

Result<std::vector<ArchiveValue>> ArchiveStore::valuesOnce(long archiveId) {
    auto made = statement();
    if (!made)
        return Error{made.error()};
    Statement& st = made.value();
    if (auto done = st.execute("SELECT \"v_KurzName\",\"v_WertText\",\"v_Wert\",\"v_Index\",\"v_Status\" FROM "
                               "\"Variable\" WHERE \"v_BerechnungIDNr\" = ?",
                               {static_cast<long long>(archiveId)});
        !done)
        return Error{done.error()};
    return fetchAll<ArchiveValue>(st, [&st]() -> Result<ArchiveValue> {
        auto kurz = st.text(1);
        auto text = st.text(2);
        auto wert = st.number(3);
        auto index = st.integer(4);
        auto status = st.integer(5);
        // The error of the first failing column is returned.
        if (!kurz || !text || !wert || !index || !status)
            return Error{!kurz ? kurz.error() : !text ? text.error() : !wert ? wert.error() : !index ? index.error()
                                                                                                     : status.error()};
        // Only the low 8 bits of the status are kept, so 257 reads as 1.
        return ArchiveValue{textOr(kurz), textOr(text), wert->value_or(0.0), static_cast<long>(index->value_or(0)),
                            static_cast<int>(status->value_or(0) & 0xFF)};
    });
}

} // namespace host

// With no wait installed, common::installed gives this one, so a busy archive fails at once with
// kArchiveBusyNow.
template <>
host::ArchiveBusyWait& common::defaultImplementation<host::ArchiveBusyWait>() {
    // One static instance serves the whole program.
    static host::NoBusyWait none;
    return none;
}
