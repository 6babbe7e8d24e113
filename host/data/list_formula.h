// The formula of a list variable: "#file code dependency kind [column]".
#pragma once

#include "host/model/table_link_formula.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The value of an entry for which a text was typed that no table row carries.
inline constexpr double kFreeTextMark = -1234567890.1234567;

// The dependency words that name no variable.
inline constexpr std::string_view kNoDependency = "Keine";
inline constexpr std::string_view kInputDependency = "Eing.";
inline constexpr std::string_view kSeriesDependency = "Loop_";

struct ListFormula {
    std::string file;       // table file, or the table of a database kind
    int code = 0;           // column code, 3 to -7
    std::string dependency; // "Keine", "Eing.", "Loop_" or a variable's Kurz
    int kind = 0;           // kAsciiTable .. kExcelTable
    std::string column;     // database kinds: the column whose value is fetched; else empty
};

// Reads the formula as the list variables write it: a mark character, then words separated by white space.
// Nothing when the mark, the file, the code, the dependency or the kind is missing or a number is not one.
std::optional<ListFormula> parseListFormula(std::string_view formel);

} // namespace host
