// The table files of list variables, read from their text: the numeric and the text form of `TabellenDatei`
// and the `VELLUM` table; and the conversions of table texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Why a table could not be read, as the number of the text shown.
enum class TableError {
    None = 0,
    ColumnCount = 270, // "ANZ < 1 U. > 10"
};

// Numeric form: a title line, then the column count (1 to 10), the column names and rows of numbers,
// separated by white space. Reading ends at a short or non-numeric row.
struct NumericTable {
    std::vector<std::string> columns;
    std::vector<std::vector<double>> rows; // each of columns.size() numbers
    TableError error = TableError::None;

    // The index of the column named exactly `name`, or nothing.
    std::optional<std::size_t> column(std::string_view name) const;
};
NumericTable readNumericTable(std::string_view text);

// Text form: three header lines, then "text number" per line. The text is one word as stored (OEM umlauts,
// "_" for blanks); a line that does not start with a word and a number ends the rows.
struct TextRow {
    std::string text;
    double number = 0.0;
};
struct TextTable {
    bool freeInput = false; // the count line carries "[option]IO=free" from its third character on
    std::vector<TextRow> rows;

    // The first row whose number equals `number` exactly, or nothing.
    std::optional<std::size_t> rowWithNumber(double number) const;
};
TextTable readTextTable(std::string_view text);

// `VELLUM`: a line of up to 20 column names, then rows whose first cell is a text up to a tab and whose other
// cells are numbers (one fewer than the names). Reading ends at a short row.
struct VellumRow {
    std::string cell;
    std::vector<double> numbers; // the columns after the first
};
struct VellumTable {
    std::vector<std::string> columns;
    std::vector<VellumRow> rows;

    // The column whose name's first five characters are `kurz`: a short name of more than five characters
    // never matches.
    std::optional<std::size_t> column(std::string_view kurz) const;
};
VellumTable readVellumTable(std::string_view text);

// Longest line of the text tables; the rest of a longer line is dropped.
inline constexpr std::size_t kTextTableLineLength = 98;
// Longest name line of a `VELLUM` table and of a series table.
inline constexpr std::size_t kVellumLineLength = 199;
inline constexpr std::size_t kMaxVellumColumns = 20;

// The lines of a text, either line end, each cut at `limit` bytes.
std::vector<std::string_view> tableLines(std::string_view text, std::size_t limit);

// `OemToAnsiUmlauts`: the OEM codes of the six umlauts become their Windows-1252 codes.
std::string OemToAnsiUmlauts(std::string text);
// The reverse, for rows written back to a table.
std::string AnsiToOemUmlauts(std::string text);
// `UnderscoresToBlanks` and `BlanksToUnderscores`.
std::string UnderscoresToBlanks(std::string text);
std::string BlanksToUnderscores(std::string text);

// A table text as shown: umlauts mapped, "_" as blanks.
inline std::string shownTableText(std::string text) { return UnderscoresToBlanks(OemToAnsiUmlauts(std::move(text))); }

} // namespace host
