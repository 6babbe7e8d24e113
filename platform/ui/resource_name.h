// Keys of resource names (templates, bitmaps): names are compared without regard to case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace platform::ui {

inline std::string resourceKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace platform::ui
