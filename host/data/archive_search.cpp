// Search statements of the calculation archive.
#include "host/data/archive_search.h"


#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace host {

namespace {

using platform::odbc::Parameter;

// The seven columns, in the order ArchiveStore::listOnce reads them: id, user, product, texts 1 to
// 3, printed. The text ends in WHERE, so every caller appends a condition before kOrder.
constexpr const char* kListColumns =
    "SELECT \"bi_IDNr\",\"bi_Bearbeiter\",\"bi_Produkt\",\"bi_Text_1\",\"bi_Text_2\",\"bi_Text_3\",\"bi_Gedruckt\" "
    "FROM \"BerechnungInfo\" WHERE ";
// Sorting by number gives every list the same order whatever the database returns.
constexpr const char* kOrder = " ORDER BY \"bi_IDNr\"";

// An empty text is not all digits here, so an empty part of a date fails the check.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A typed text as a LIKE pattern: the escape character, '%' and '_' literal, '*' any characters.
std::string likePattern(const std::string& typed) {
    std::string pattern;
    // Each backslash, '%' and '_' gets a backslash before it, to match the ESCAPE clause of
    // likeCondition, and '*' becomes '%'. Example: "50%*a_b" becomes "50\%%a\_b", so only the star
    // matches any characters.
    for (char c : typed) {
        if (c == '\\' || c == '%' || c == '_')
            pattern += '\\';
        pattern += c == '*' ? '%' : c;
    }
    return pattern;
}

// Both sides go through LOWER, so the match ignores letter case, and a pattern without '*' acts as
// a case-insensitive equality. The C++ "\\" puts a single backslash into the SQL ESCAPE clause.
std::string likeCondition(const char* column) {
    return std::string("LOWER(\"") + column + "\") LIKE LOWER(?) ESCAPE '\\'";
}

// The array is indexed by the enum value, so it must keep ArchiveField's order. The date field
// maps to bi_AktuellTag, the yyyymmdd number rather than the date text, so date criteria compare
// numerically.
const char* columnOf(ArchiveField field) {
    static const char* const columns[] = {"bi_IDNr",   "bi_AktuellTag", "bi_Bearbeiter", "bi_Text_1", "bi_Text_2",
                                          "bi_Text_3", "bi_Text_4",     "bi_Text_5",     "bi_Text_6"};
    return columns[static_cast<int>(field)];
}

// Indexed by ArchiveOperator's value, so the strings must stay in the enum's order.
const char* sqlOperator(ArchiveOperator op) {
    static const char* const operators[] = {"=", ">", "<", ">=", "<=", "<>"};
    return operators[static_cast<int>(op)];
}

// The leading decimal integer of a text, as the number edits are read.
long leadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

int CheckSearchDate(std::string& text) {
    // Empty texts and texts over 10 characters, which is longer than dd.mm.yyyy, are refused
    // before any parsing.
    if (text.empty() || text.size() > 10)
        return 0;
    // A four-character text is only taken as a bare year starting with 19 or 20: "2019" becomes
    // "1.1.2019". Any other four-character text, even one with dots, gives 0.
    if (text.size() == 4) {
        const bool century = text.starts_with("19") || text.starts_with("20");
        if (!century || !(std::isdigit(static_cast<unsigned char>(text[2])) ||
                          std::isdigit(static_cast<unsigned char>(text[3]))))
            return 0;
        text = "1.1." + text;
        return 1;
    }
    // The text is split at its first two dots. Without a second dot the year is empty and the
    // check fails, so "5.3" gives 0.
    const std::size_t first = text.find('.');
    if (first == std::string::npos)
        return 0;
    const std::size_t second = text.find('.', first + 1);
    const std::string day = text.substr(0, first);
    const std::string month =
        second == std::string::npos ? text.substr(first + 1) : text.substr(first + 1, second - first - 1);
    const std::string year = second == std::string::npos ? std::string() : text.substr(second + 1);
    if (day.empty() || month.empty() || year.empty())
        return 0;
    // Only the ranges are checked here: day 1..31, month 1..12, year at least 1. ParseSearchDate
    // adds the digits-only and length checks.
    const int d = std::atoi(day.c_str()), m = std::atoi(month.c_str()), y = std::atoi(year.c_str());
    return d >= 1 && d <= 31 && m >= 1 && m <= 12 && y >= 1 ? 1 : 0;
}

long ParseSearchDate(const std::string& text) {
    if (text.empty())
        return 0;
    // The day may have 1 to 3 characters, because the first dot must be at index 1..3. The month
    // may have 1 or 2.
    const std::size_t first = text.find('.');
    if (first == std::string::npos || first == 0 || first > 3)
        return 0;
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string::npos || second - first - 1 > 2 || second == first + 1)
        return 0;
    const std::string year = text.substr(second + 1);
    if (year.empty() || year.size() > 4)
        return 0;
    const std::string day = text.substr(0, first), month = text.substr(first + 1, second - first - 1);
    if (!allDigits(day) || !allDigits(month) || !allDigits(year))
        return 0;
    // Two-digit years are widened: "5.3.24" gives 2024 and so 20240305, and "7.8.75" gives 1975
    // and so 19750807. Three- and four-digit years stay as typed.
    long y = std::atol(year.c_str());
    if (y < 50)
        y += 2000;
    else if (y < 100)
        y += 1900;
    return y * 10000 + std::atol(month.c_str()) * 100 + std::atol(day.c_str());
}

// The user text becomes a LIKE pattern, so a '*' in it lists the calculations of several users.
ArchiveQuery userArchiveQuery(const std::string& user) {
    return {std::string(kListColumns) + likeCondition("bi_Bearbeiter") + kOrder, {likePattern(user)}};
}

std::variant<std::optional<ArchiveQuery>, ArchiveSearchProblem> groupSearchQuery(ArchiveSearchGroups groups) {
    std::string where;
    std::vector<Parameter> parameters;
    // Each condition is appended together with its parameters, so the '?' markers and the
    // parameters stay in the same order.
    auto join = [&](const std::string& condition) { where += (where.empty() ? "" : " AND ") + condition; };
    if (groups.user) {
        // A checked but empty entry gives a problem with message 0: the focus moves there and no
        // message is shown.
        if (groups.user->empty())
            return ArchiveSearchProblem{ArchiveSearchEntry::User, 0};
        join(likeCondition("bi_Bearbeiter"));
        parameters.emplace_back(likePattern(*groups.user));
    }
    if (groups.dateFrom) {
        std::string& from = *groups.dateFrom;
        // Both checks are needed. CheckSearchDate rewrites a bare year and checks the ranges;
        // ParseSearchDate rejects non-digits and overlong parts.
        if (!CheckSearchDate(from) || ParseSearchDate(from) == 0)
            return ArchiveSearchProblem{ArchiveSearchEntry::DateFrom, 211};
        long low = ParseSearchDate(from);
        // Without an upper date, only that one day matches.
        if (groups.dateTo.empty()) {
            join("\"bi_AktuellTag\" = ?");
            parameters.emplace_back(static_cast<long long>(low));
        } else {
            if (!CheckSearchDate(groups.dateTo) || ParseSearchDate(groups.dateTo) == 0)
                return ArchiveSearchProblem{ArchiveSearchEntry::DateTo, 211};
            long high = ParseSearchDate(groups.dateTo);
            // Reversed bounds are swapped. From "2020" (read as 1.1.2020) to "1.1.2019" searches
            // 20190101 to 20200101.
            if (high < low)
                std::swap(low, high);
            join("\"bi_AktuellTag\" >= ? AND \"bi_AktuellTag\" <= ?");
            parameters.emplace_back(static_cast<long long>(low));
            parameters.emplace_back(static_cast<long long>(high));
        }
    }
    if (groups.numberFrom) {
        if (groups.numberFrom->empty())
            return ArchiveSearchProblem{ArchiveSearchEntry::NumberFrom, 0};
        // Number texts are read as number edits read them: "12abc" gives 12, and a text without
        // leading digits gives 0 with no message.
        long low = leadingNumber(*groups.numberFrom);
        if (groups.numberTo.empty()) {
            join("\"bi_IDNr\" = ?");
            parameters.emplace_back(static_cast<long long>(low));
        } else {
            long high = leadingNumber(groups.numberTo);
            if (high < low)
                std::swap(low, high);
            join("\"bi_IDNr\" >= ? AND \"bi_IDNr\" <= ?");
            parameters.emplace_back(static_cast<long long>(low));
            parameters.emplace_back(static_cast<long long>(high));
        }
    }
    // When no group is checked, no statement is built, rather than one that lists everything.
    if (where.empty())
        return std::optional<ArchiveQuery>{};
    return std::optional<ArchiveQuery>{ArchiveQuery{std::string(kListColumns) + where + kOrder, parameters}};
}

std::optional<int> checkCriterionValue(ArchiveField field, std::string& value) {
    if (field == ArchiveField::IdNr) {
        // The value must be an optional sign and then digits only, at most 10 characters in all
        // including the sign; anything else gives message 200.
        const bool sign = !value.empty() && (value[0] == '-' || value[0] == '+');
        if (!allDigits(sign ? value.substr(1) : value) || value.size() > 10)
            return 200;
        const long number = std::strtol(value.c_str(), nullptr, 10);
        if (number == -1)
            return 200;
        // The value is written back in plain form, so "+007" becomes "7", which freeSearchQuery
        // then reads with strtol.
        value = std::to_string(number);
    } else if (field == ArchiveField::AktuellDatum) {
        // The date is rewritten in place as CheckSearchDate does, so "2019" comes back as
        // "1.1.2019".
        if (!CheckSearchDate(value) || ParseSearchDate(value) == 0)
            return 211;
    }
    return std::nullopt;
}

ArchiveQuery freeSearchQuery(const std::vector<ArchiveCriterion>& criteria) {
    ArchiveQuery query{kListColumns, {}};
    bool first = true;
    for (const ArchiveCriterion& criterion : criteria) {
        // The joiner placed before a criterion comes from that criterion's own orJoin, so the
        // first criterion's flag is unused. Nothing is put in parentheses, so SQL precedence
        // applies: A OR B AND C means A OR (B AND C).
        if (!first)
            query.sql += criterion.orJoin ? " OR " : " AND ";
        first = false;
        const char* column = columnOf(criterion.field);
        if (criterion.field == ArchiveField::IdNr || criterion.field == ArchiveField::AktuellDatum) {
            // Number and date criteria bind an integer, so every operator compares numerically.
            // ParseSearchDate gives 0 for a malformed date, so date values should already have
            // passed checkCriterionValue.
            const long number = criterion.field == ArchiveField::IdNr ? std::strtol(criterion.value.c_str(), nullptr, 10)
                                                                      : ParseSearchDate(criterion.value);
            query.sql += std::string("\"") + column + "\" " + sqlOperator(criterion.op) + " ?";
            query.parameters.emplace_back(static_cast<long long>(number));
        } else if (criterion.op == ArchiveOperator::Equal) {
            query.sql += likeCondition(column);
            query.parameters.emplace_back(likePattern(criterion.value));
        } else {
            // The other text operators compare the typed value as it stands, with no pattern and
            // no case folding.
            query.sql += std::string("\"") + column + "\" " + sqlOperator(criterion.op) + " ?";
            query.parameters.emplace_back(criterion.value);
        }
    }
    query.sql += kOrder;
    return query;
}

} // namespace host
