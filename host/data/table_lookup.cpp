// Row search of the table lookups.
#include "host/data/table_lookup.h"

namespace host {
namespace {

// The first row r whose next row's value is not below x; nothing when x lies above the last row.
std::optional<std::size_t> pairStart(std::span<const double> dependency, double x) {
    // A single row has no next row to compare with, so it is taken for any x up to its own value.
    if (dependency.size() == 1)
        return x <= dependency[0] ? std::optional<std::size_t>(0) : std::nullopt;
    // For rows {10, 20, 30} and x = 25, r = 0 fails (20 < 25) and r = 1 succeeds (30 ≥ 25).
    for (std::size_t r = 0; r + 1 < dependency.size(); ++r)
        if (dependency[r + 1] >= x)
            return r;
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> exactRow(std::span<const double> dependency, double x) {
    for (std::size_t r = 0; r < dependency.size(); ++r)
        if (dependency[r] == x)
            return r;
    return std::nullopt;
}

std::optional<std::size_t> roundedRow(std::span<const double> dependency, double x) {
    const auto r = pairStart(dependency, x);
    if (!r || *r + 1 >= dependency.size())
        return r;
    const double low = dependency[*r];
    const double high = dependency[*r + 1];
    if (x < low || high == low)
        return r;
    // With low 20, high 30 and x = 25, the half-step 5 is at least 30 − 25 = 5, so row r+1 is
    // taken; at x = 24 it stays row r.
    return (high - low) / 2.0 >= high - x ? *r + 1 : *r;
}

std::optional<double> interpolatedValue(std::span<const double> dependency, std::span<const double> own, double x) {
    // Trimming keeps own[*r + 1] in range when the own column is shorter.
    if (own.size() < dependency.size())
        dependency = dependency.first(own.size());
    const auto r = pairStart(dependency, x);
    if (!r)
        return std::nullopt;
    if (*r + 1 >= dependency.size() || dependency[*r + 1] == dependency[*r])
        return own[*r];
    // For rows {10, 20} with own values {100, 200}, x = 15 gives 150, and x = 5 extrapolates to
    // 50.
    return own[*r] + (own[*r + 1] - own[*r]) / (dependency[*r + 1] - dependency[*r]) * (x - dependency[*r]);
}

} // namespace host
