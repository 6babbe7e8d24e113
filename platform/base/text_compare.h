// Comparing names without regard to case (ASCII letters), as file, section, face and dialog names are compared.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

inline bool equalsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

inline bool endsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && equalsNoCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace platform
