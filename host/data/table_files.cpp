// Readers of the table files of list variables.
#include "host/data/table_files.h"

#include "platform/base/numbers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host {
namespace {

// The six ASCII white-space characters, tested directly so the result depends neither on the
// locale nor on the sign of char.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Splits off the next white-space separated word; empty at the end.
std::string_view nextWord(std::string_view& text) {
    // Blanks include line ends, so words run across lines; only the word is consumed and the blank
    // after it is left for the next call. Example: "  ab cd" gives "ab" and leaves " cd".
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    std::size_t end = at;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    const auto word = text.substr(at, end - at);
    text.remove_prefix(end);
    return word;
}

std::optional<double> nextNumber(std::string_view& text) {
    // The word is consumed even when it does not parse.
    const auto word = nextWord(text);
    if (word.empty())
        return std::nullopt;
    return platform::parseNumber(word);
}

constexpr std::array<std::pair<unsigned char, unsigned char>, 6> kUmlauts{{
    {142, 196}, {132, 228}, {153, 214}, {148, 246}, {154, 220}, {129, 252}}};

std::string replaceBytes(std::string text, bool oemToAnsi) {
    // Each byte is compared with the source side of every pair; the break stops at the first match
    // so a byte is replaced at most once, and the flag picks which side of the one table is the
    // source.
    for (char& c : text)
        for (const auto& [oem, ansi] : kUmlauts) {
            const unsigned char from = oemToAnsi ? oem : ansi;
            if (static_cast<unsigned char>(c) == from) {
                c = static_cast<char>(oemToAnsi ? ansi : oem);
                break;
            }
        }
    return text;
}

} // namespace

// An empty text gives no lines and a final line end adds no empty last line, but blank lines in
// between stay as empty entries. Example: "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> tableLines(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line.substr(0, limit));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::size_t> NumericTable::column(std::string_view name) const {
    const auto it = std::find(columns.begin(), columns.end(), name);
    if (it == columns.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - columns.begin());
}

NumericTable readNumericTable(std::string_view text) {
    NumericTable table;
    const auto firstLineEnd = text.find('\n');
    std::string_view rest = firstLineEnd == std::string_view::npos ? std::string_view() : text.substr(firstLineEnd + 1);
    const auto count = nextNumber(rest);
    // The count must be a whole number from 1 to 10, so 0, 11 or 2.5 all give ColumnCount; the
    // range tests come first, so the cast never sees a value outside int. A text with no second
    // line leaves rest empty and fails here too.
    if (!count || *count < 1 || *count > 10 || *count != static_cast<int>(*count)) {
        table.error = TableError::ColumnCount;
        return table;
    }
    const int n = static_cast<int>(*count);
    for (int i = 0; i < n; ++i) {
        const auto name = nextWord(rest);
        // Fewer names than the count returns the names read so far, with no rows and no error.
        if (name.empty())
            return table;
        table.columns.emplace_back(name);
    }
    // Rows are not tied to lines: the next n numbers form a row wherever the line breaks fall, and
    // a row cut short by the end or by a non-number is dropped.
    for (;;) {
        std::vector<double> row;
        for (int i = 0; i < n; ++i) {
            const auto value = nextNumber(rest);
            if (!value)
                return table;
            row.push_back(*value);
        }
        table.rows.push_back(std::move(row));
    }
}

std::optional<std::size_t> TextTable::rowWithNumber(double number) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].number == number)
            return i;
    return std::nullopt;
}

TextTable readTextTable(std::string_view text) {
    TextTable table;
    const auto lines = tableLines(text, kTextTableLineLength);
    if (lines.size() > 1 && lines[1].size() > 2 && lines[1].substr(2).starts_with("[option]IO=free"))
        table.freeInput = true;
    // Rows begin on the fourth line; a line whose second word is missing or not a number ends the
    // rows, and words after the number are ignored.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        std::string_view rest = lines[i];
        const auto word = nextWord(rest);
        if (word.empty() && rest.empty())
            continue; // a blank line
        const auto number = nextNumber(rest);
        if (word.empty() || !number)
            break;
        table.rows.push_back({std::string(word), *number});
    }
    return table;
}

std::optional<std::size_t> VellumTable::column(std::string_view kurz) const {
    // Only the first five characters of each name are compared, so column "ABCDEFG" matches
    // "ABCDE" while column "ABC" matches only "ABC", never "AB"; the first match wins.
    if (kurz.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (std::string_view(columns[i]).substr(0, 5) == kurz)
            return i;
    return std::nullopt;
}

VellumTable readVellumTable(std::string_view text) {
    VellumTable table;
    const auto end = text.find('\n');
    std::string_view names = text.substr(0, std::min(end, kVellumLineLength));
    for (auto name = nextWord(names); !name.empty() && table.columns.size() < kMaxVellumColumns; name = nextWord(names))
        table.columns.emplace_back(name);
    // With no names, or no line after the names, no rows are read.
    if (table.columns.empty() || end == std::string_view::npos)
        return table;
    const std::size_t numbers = table.columns.size() - 1;
    for (const auto line : tableLines(text.substr(end + 1), std::string_view::npos)) {
        std::size_t start = 0;
        while (start < line.size() && isBlank(line[start]))
            ++start;
        if (start == line.size())
            continue;
        const auto tab = line.find('\t', start);
        VellumRow row;
        // The cell runs from the first non-blank to the tab, so it may hold blanks; without a tab
        // the whole rest is the cell and, when numbers are expected, the row is short. Example
        // with three names: "  Oak\t1.5 2" gives cell "Oak" and numbers 1.5 and 2.
        row.cell = std::string(line.substr(start, tab == std::string_view::npos ? line.size() - start : tab - start));
        std::string_view rest = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        for (std::size_t i = 0; i < numbers; ++i) {
            const auto value = nextNumber(rest);
            // A short row ends reading for the whole table, not only that row.
            if (!value)
                return table;
            row.numbers.push_back(*value);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string OemToAnsiUmlauts(std::string text) { return replaceBytes(std::move(text), true); }
std::string AnsiToOemUmlauts(std::string text) { return replaceBytes(std::move(text), false); }

std::string UnderscoresToBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::string BlanksToUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

} // namespace host
