// The address database: senders (`Absender`) and customers (`Kunden`) of one row layout, reached through the
// user data source KV_AbsAn over the SQLite file WSTDBS/AbsendKunde.mdb of the suite directory.
//
// Every value is a bound parameter. Texts are compared exactly, letter case included: "=" on VARCHAR compares
// case-sensitively on SQLite and on PostgreSQL alike, so one rule holds on both. A NULL text compares as the
// empty text.
#pragma once

#include "common/suite_folders.h"
#include "platform/base/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace addressbook {

inline constexpr const char* kAddressDataSource = "KV_AbsAn";
inline constexpr const char* kAddressFolder = common::kDatabaseFolder;
inline constexpr const char* kAddressFile = "AbsendKunde.mdb";

// The longest text a column holds, in bytes of system text.
inline constexpr std::size_t kAddressTextBytes = 255;

enum class AddressTable { Absender, Kunden };

// One row of either table as the programs use it (NULL texts read as empty texts). `Web_1` and the default
// flag `Reserve_l1` belong to senders only.
struct AdressSatz {
    long ID = 0;
    std::string Firma;
    std::string Strasse;
    std::string Ort;
    std::string Bearbeiter;
    std::string Abteilung;
    std::string Telefon;
    std::string Telefax;
    std::string Email_1;
    std::string Web_1;
    std::optional<long> Reserve_l1; // nullopt for NULL
};

// One line of the load list.
struct AddressListRow {
    long ID = 0;
    std::string Firma;
    std::string Bearbeiter;
};

// The database file of a suite directory.
std::filesystem::path addressDatabaseFile(const std::filesystem::path& suiteDirectory);

// Makes sure `dataSource` connects: when it has no complete entry (never registered, cut off, or its file is gone
// because the suite directory moved) or does not connect, registers it again for `databaseFile` and connects to
// that file. Connects with NoCreat=1, so a missing file is an error, never a new empty database. Holds no
// connection afterwards. After a registration the entry is usable by name in this process too: its name was not
// looked up before the write unless an older entry was there.
platform::Status ConnectAddressDsn(const std::string& dataSource, const std::filesystem::path& databaseFile);

// Whether a save of a sender makes it the default sender.
enum class DefaultChoice { Keep, MakeDefault };

// The operations on the tables; each opens its own connection and closes it before it returns.
class AddressBook {
public:
    explicit AddressBook(std::string dataSource = kAddressDataSource) : dataSource_(std::move(dataSource)) {}

    // ID, Firma and Bearbeiter of every row, in the database's order.
    platform::Result<std::vector<AddressListRow>> listAll(AddressTable table) const;

    // The row of `id`; nullopt when there is none.
    platform::Result<std::optional<AdressSatz>> LoadAddressById(AddressTable table, long id) const;

    // The default flag of the sender identified by company, town and person; nullopt when there is no such
    // sender or its flag is NULL.
    platform::Result<std::optional<long>> LookupDefaultFlag(const std::string& firma, const std::string& ort,
                                                            const std::string& bearbeiter) const;

    // Saves `address`, identified by Firma, Ort and Bearbeiter: the matching row is updated, else a row is added.
    // For senders the flag is set from `choice`; MakeDefault first clears every other sender's flag, all in one
    // transaction. Texts longer than kAddressTextBytes are cut. Returns the row's ID.
    platform::Result<long> SaveAddress(AddressTable table, const AdressSatz& address,
                                       DefaultChoice choice = DefaultChoice::Keep) const;

    // Deletes the row of `id`; false when there was none.
    platform::Result<bool> DeleteAddressById(AddressTable table, long id) const;

    // The first sender flagged as default (lowest ID); nullopt when none is.
    platform::Result<std::optional<AdressSatz>> LoadDefaultSender() const;

private:
    std::string dataSource_;
};

} // namespace addressbook
