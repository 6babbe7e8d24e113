// The table link of a variable: the formula "#path kind dependency format[ column]" made from its fields, read
// back, and told in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Table formats.
inline constexpr int kAsciiTable = 0, kVellumTable = 1, kDatabaseTable = 2, kExcelTable = 3;
// Whether a table of `format` is read through a data source (its formula names a column).
inline bool isDatabaseFormat(int format) { return format == kDatabaseTable || format == kExcelTable; }

// Kinds of a table link: 1 to 3 the search option (exact value, blend, linear interpolation), 0 none; the
// negative kinds that the calculation treats specially are named here.
namespace reference_kind {
inline constexpr int kWholeTable = -1;   // dependency "Eing.": the user picks a row
inline constexpr int kAssignable = -2;   // output as string without a dependency
inline constexpr int kSeriesResult = -6; // dependency "Loop_": the results of a series
} // namespace reference_kind

// The fields of a table formula as written: words separated by white space after the mark character. A missing
// word stays empty; a kind or format that is missing or does not begin with a whole number stays nothing (a
// number is read from the front of its word, as "%d" reads it).
struct TableLinkFields {
    std::string path;
    std::optional<int> kind;
    std::string dependency;
    std::optional<int> format;
    std::string column;
};

// The fields of `formel` read after its first character, whatever that is (the caller knows the formula for a
// table formula); nothing for an empty text.
std::optional<TableLinkFields> readTableLinkFields(std::string_view formel);

// The reference kind of a table formula: nothing when `formel` does not begin with '#' or holds no path and
// whole number after it.
std::optional<int> tableReferenceKind(std::string_view formel);

// A table link as the link dialog keeps it between openings, so that the next link starts where the last one
// was chosen.
struct TableLinkState {
    std::string path;                 // directory, '\' and name, or the name alone, or a database table
    int kind = 0;                     // as in the formula: 1 to 3, 0, or -1 to -7
    std::string dependency = "Keine"; // "Keine", "Eing.", "Loop_" or a short name
    int format = kAsciiTable;
    std::string column;             // database formats: the column whose value is fetched
    std::string fileName = "*.DTA"; // as typed, shown again next time
};

// The formula "#path kind dependency format[ column]"; nothing after a message when the path or column holds
// a blank (the fields are read back at blanks) or the formula would be longer than 255 bytes.
std::optional<std::string> tableLinkFormula(const TableLinkState& link);

// Reads a table formula back; a missing dependency is "Keine", a missing kind or format 0, a missing column
// `defaultColumn`. Nothing when the text is no table formula.
std::optional<TableLinkState> parseTableLink(std::string_view formel, std::string_view defaultColumn);

// The name of search option `kind` (1 to 3) in the program's language: "Exact value", "Blend" or
// "Interpolation (Linear)"; empty for any other kind.
std::string tableLinkOptionName(int kind);

// What a table link depends on and how it reads, as the listings show it: "Dependent on P Option Blend",
// "Dependent on P Output as string" (kinds -2 to -4), or "Dependent on P " for the other kinds.
std::string tableLinkDescription(const TableLinkFields& link);

} // namespace host
