// Lines of a driver script (platform/ui/scripted_driver.h) that act on a control, built from the control's id
// constant so that a script names no bare number: scriptLine("text", value::kValueText, "20") is "text 1101 20\n".
#pragma once

#include <string>
#include <string_view>

namespace platform::ui::testing {

inline std::string scriptLine(std::string_view command, int id, std::string_view argument = {}) {
    std::string line(command);
    line += ' ';
    line += std::to_string(id);
    if (!argument.empty()) {
        line += ' ';
        line += argument;
    }
    line += '\n';
    return line;
}

} // namespace platform::ui::testing
