// Taking an exchange value as an int: truncated toward zero, refused where no int can hold it.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace common {

// The value truncated toward zero; nothing for NaN, infinities and values beyond the range of int (a plain
// cast of those is undefined).
inline std::optional<int> toInt(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double truncated = std::trunc(value);
    if (truncated < static_cast<double>(std::numeric_limits<int>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(truncated);
}

} // namespace common
