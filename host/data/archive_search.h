// Search statements of the calculation archive, built from what the search dialogs hold: the three fixed groups
// (user, modification date range, number range) or a chain of free criteria. Every value is bound; a typed '%' or
// '_' is taken literally and only '*' stands for any characters; text equality ignores case on every database;
// dates compare as yyyymmdd numbers on the sortable date column.
#pragma once

#include "host/data/archive_store.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// `CheckSearchDate`: 1 when `text` (at most 10 characters) is a date "d.m.y", or a year "19yy"/"20yy", which is
// rewritten in place as "1.1.yyyy"; else 0.
int CheckSearchDate(std::string& text);
// `ParseSearchDate`: the date "d.m.y" as year * 10000 + month * 100 + day (two-digit years below 50 in 2000 and
// later, from 50 in the 1900s), or 0 when it is empty or malformed.
long ParseSearchDate(const std::string& text);

// The list of a user's own calculations (the archive dialog's first list).
ArchiveQuery userArchiveQuery(const std::string& user);

// What the fixed groups of the search dialog hold; an unchecked group is nullopt.
struct ArchiveSearchGroups {
    std::optional<std::string> user;
    std::optional<std::string> dateFrom;
    std::string dateTo;
    std::optional<std::string> numberFrom;
    std::string numberTo;
};

// The entries of the search groups, to name the one a search cannot be built from.
enum class ArchiveSearchEntry { User, DateFrom, DateTo, NumberFrom };

// Why a search cannot be built: the entry that takes the focus and the message (0 for none, else a program
// text number).
struct ArchiveSearchProblem {
    ArchiveSearchEntry entry = ArchiveSearchEntry::User;
    int message = 0;
};

// The statement of the checked groups (user, date, number, joined by AND); nullopt when none is checked. The date
// texts are rewritten as `CheckSearchDate` does.
std::variant<std::optional<ArchiveQuery>, ArchiveSearchProblem> groupSearchQuery(ArchiveSearchGroups groups);

// The fields of a free criterion: ID number, modification date, user, then texts 1 to 6.
enum class ArchiveField { IdNr, AktuellDatum, Bearbeiter, Text1, Text2, Text3, Text4, Text5, Text6 };
// The operators in list order: is equal, greater, less, greater or equal, less or equal, not equal.
enum class ArchiveOperator { Equal, Greater, Less, GreaterEqual, LessEqual, NotEqual };

struct ArchiveCriterion {
    ArchiveField field = ArchiveField::Bearbeiter;
    ArchiveOperator op = ArchiveOperator::Equal;
    std::string value; // an integer for IdNr, a date checked by CheckSearchDate for AktuellDatum
    bool orJoin = false; // joins a later criterion by OR instead of AND
};

// `DB_KRITERIUM`'s check of a value: nullopt when it is fine (the date rewritten), else the message (200 or 211).
std::optional<int> checkCriterionValue(ArchiveField field, std::string& value);

// The statement of a chain of free criteria (at least one).
ArchiveQuery freeSearchQuery(const std::vector<ArchiveCriterion>& criteria);

} // namespace host
