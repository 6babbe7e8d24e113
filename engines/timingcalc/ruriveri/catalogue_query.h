// Queries of the timing catalogue through the link library, with the counts a benchmark reports.
#pragma once

#include "dblink/dblink.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engines {

// One row of a query as the link library delivers it; columns counted from 1.
class CatalogueRow {
public:
    CatalogueRow(const RowValue* values, int count) : values_(values), count_(count) {}
    int columnCount() const { return count_; }
    // Name of column `position` (empty beyond the row).
    std::string name(int position) const;
    // A number column as a double (integer, small integer or floating point); nullopt for NULL, text
    // or a position beyond the row.
    std::optional<double> number(int position) const;
    // A whole-number column; a floating-point value is truncated.
    std::optional<int> integer(int position) const;
    // A text column (Windows-1252); empty for NULL or a position beyond the row.
    std::string text(int position) const;

private:
    const RowValue* valueAt(int position) const;
    const RowValue* values_;
    int count_;
};

// Runs `sql` and hands every row to `onRow`, reading the query to its end. False when the query cannot be run.
// While a CatalogueQueryMemo is alive, a query it holds is answered from memory.
bool ForEachCatalogueRow(const std::string& sql, const std::function<void(const CatalogueRow&)>& onRow);

// The column names of a table (Get_ODBC_Spalten, then Free_ODBC_Spalten); false when the library cannot
// describe it. While a CatalogueQueryMemo is alive, a table it holds is answered from memory.
bool CatalogueColumnNames(const std::string& table, std::vector<std::string>& names);

// The answers of the catalogue during one design pass: each query, and each table's columns, asked of the
// link library once and then given from memory (the catalogue does not change while a pass runs). It is
// in use from its construction to its end; the link library has one connection per process, and so has
// this memory. A query that fails is not kept, so that it fails (and says so) each time, as without it;
// nor is one with a column the library does not bind.
class CatalogueQueryMemo {
public:
    CatalogueQueryMemo();
    ~CatalogueQueryMemo();
    CatalogueQueryMemo(const CatalogueQueryMemo&) = delete;
    CatalogueQueryMemo& operator=(const CatalogueQueryMemo&) = delete;

    // The memo in use, or nullptr.
    static CatalogueQueryMemo* current();

    struct StoredRow {
        std::vector<std::string> bytes; // each column's value: the text with its terminator, or the number
        std::vector<RowValue> values;   // as the library gave them, values pointing into `bytes`
    };
    std::map<std::string, std::vector<StoredRow>, std::less<>> queries;
    std::map<std::string, std::vector<std::string>, std::less<>> columns;

private:
    CatalogueQueryMemo* previous_ = nullptr;
};

// Queries issued and rows fetched since the last reset (for benchmarks and tests).
struct CatalogueQueryCounts {
    long queries = 0;
    long rows = 0;
};
CatalogueQueryCounts& catalogueQueryCounts();

// A number as SQL text ("%.6f"), for the numbers of the engine that go into a query.
std::string SqlNumber(double value);

// Condition that `column` holds `width` within the rounding of catalogue widths (0.01 mm), and that it
// holds at least `width`, so that inch widths stored as 25.4 * n / 8 match the two-decimal widths.
std::string WidthEquals(const char* column, double width);
std::string WidthAtLeast(const char* column, double width);

} // namespace engines
