// Finding a table row for a dependency value: exactly, by rounding to the nearer neighbour, or by linear
// interpolation between neighbours. The rows are given as their dependency values in table order.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace host {

// The first row whose value equals `x` exactly.
std::optional<std::size_t> exactRow(std::span<const double> dependency, double x);

// Rounding: the first row r whose next row's value is not below `x`; row r+1 when `x` lies at least half-way
// from row r to row r+1, else row r. Values below the first row take the first row; values above the last row
// find nothing. A single row is taken for any value up to its own.
std::optional<std::size_t> roundedRow(std::span<const double> dependency, double x);

// Interpolation between the same pair of rows as roundedRow (extrapolating below the first row); nothing
// above the last row. A single row, or a pair whose dependency values are equal, gives row r's own value.
std::optional<double> interpolatedValue(std::span<const double> dependency, std::span<const double> own, double x);

} // namespace host
