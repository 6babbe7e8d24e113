// Queries of the timing catalogue through the link library, with the counts a benchmark reports.
#pragma once

#include "dblink/dblink.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    // The position of the column named `name` (compared without regard to case, as SQL names are), 0 when the
    // row has none.
    int position(std::string_view name) const;

private:
    const RowValue* valueAt(int position) const;
    const RowValue* values_;
    int count_;
};

// Runs `sql` and hands every row to `onRow`, reading the query to its end. False when the query cannot be run.
// While a CatalogueQueryMemo is alive, a query it holds is answered from memory.
bool ForEachCatalogueRow(const std::string& sql, const std::function<void(const CatalogueRow&)>& onRow);

// Every row of `table` with all its columns, in the table's order (TableQuery). While a CatalogueQueryMemo is
// alive the table is read once; the readers pick their rows from it.
bool ForEachTableRow(const std::string& table, const std::function<void(const CatalogueRow&)>& onRow);
// "SELECT * FROM" the quoted table name.
std::string TableQuery(const std::string& table);

// The column names of a table (Get_ODBC_Spalten, then Free_ODBC_Spalten); false when the library cannot
// describe it. While a CatalogueQueryMemo is alive, a table it holds is answered from memory.
bool CatalogueColumnNames(const std::string& table, std::vector<std::string>& names);

// The answers of the catalogue during one design pass: each query, and each table's columns, asked of the
// link library once and then given from memory (the catalogue does not change while a pass runs). It is
// in use from its construction to its end; the link library has one connection per process, and so has
// this memory. A memo made while another is in use answers from both and keeps what it reads itself (the
// queries read ahead of a pass, then the pass). A query that fails is not kept, so that it fails (and says
// so) each time, as without it; nor is one with a column the library does not bind.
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

    // The rows of `sql`, or the columns of `table`, held by this memo or one it was made in; nullptr when none
    // holds them.
    const std::vector<StoredRow>* heldRows(const std::string& sql) const;
    const std::vector<std::string>* heldColumns(const std::string& table) const;

private:
    CatalogueQueryMemo* previous_ = nullptr;
};

// Queries issued and rows fetched since the last reset (for benchmarks and tests).
struct CatalogueQueryCounts {
    long queries = 0;
    long rows = 0;
};
CatalogueQueryCounts& catalogueQueryCounts();

// The widths of the catalogue that match a belt width `width`: within the rounding of catalogue widths
// (0.01 mm), or at least the width less that rounding, so that inch widths stored as 25.4 * n / 8 match the
// two-decimal widths. The bounds are taken at six decimals.
struct WidthMatch {
    explicit WidthMatch(double width);
    bool equals(double catalogueWidth) const { return catalogueWidth >= low && catalogueWidth <= high; }
    bool atLeast(double catalogueWidth) const { return catalogueWidth >= low; }
    double low, high;
};

// The same conditions as SQL text, for the debug boxes that show what is asked of the catalogue.
std::string WidthEquals(const char* column, double width);
std::string WidthAtLeast(const char* column, double width);

} // namespace engines
