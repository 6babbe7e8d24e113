// Compile-time lookup of the section lists in the data tables ("SK_SPZ, SK_3V, ...").
#pragma once

#include "engines/common/vbeltdata/vbelt_sections.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace engines::vbelt_detail {

// For each section, the row of a table that lists it, or -1.
using SectionRows = std::array<int, kVBeltSectionCount>;

// A misspelt code or a section listed twice stops the build: a throw is not a constant expression.
// The helpers are constexpr, not consteval: clang rejects a consteval call inside a consteval template;
// they only run inside rowsBySection, which is consteval.
constexpr int sectionByCode(std::string_view code) {
    const std::optional<int> number = findVBeltSection(code);
    if (!number)
        throw "unknown section code in a table";
    return *number;
}

constexpr std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Rows need a member `sections`: codes separated by commas.
template <class Row, std::size_t N>
consteval SectionRows rowsBySection(const Row (&rows)[N]) {
    SectionRows result{};
    result.fill(-1);
    for (std::size_t row = 0; row < N; ++row) {
        std::string_view list = rows[row].sections;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const int section = sectionByCode(trimmed(list.substr(0, comma)));
            if (result[section] != -1)
                throw "section listed twice in a table";
            result[section] = static_cast<int>(row);
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        }
    }
    return result;
}

consteval bool listsEverySection(const SectionRows& rows) {
    for (int row : rows)
        if (row < 0)
            return false;
    return true;
}

// The row of a section, or -1 when the number is outside the table or the table does not list it.
constexpr int rowOf(const SectionRows& rows, int section) {
    if (section < 0 || section >= kVBeltSectionCount)
        return -1;
    return rows[section];
}

// A value shared by the listed sections.
struct SectionValue {
    double value;
    std::string_view sections;
};

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// `compute` applied to the table row of a section: `unlisted` when the table does not list the section, NaN
// when the number is outside 0..78.
template <class Row, std::size_t N, class Compute>
constexpr double lookUp(const Row (&table)[N], const SectionRows& rows, int section, double unlisted, Compute compute) {
    if (section < 0 || section >= kVBeltSectionCount)
        return kNoValue;
    const int row = rows[section];
    return row < 0 ? unlisted : compute(table[row]);
}

template <std::size_t N>
constexpr double valueOf(const SectionValue (&values)[N], const SectionRows& rows, int section, double unlisted) {
    return lookUp(values, rows, section, unlisted, [](const SectionValue& entry) { return entry.value; });
}

} // namespace engines::vbelt_detail
