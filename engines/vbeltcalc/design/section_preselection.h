// The section table as the design search walks it. Kept apart from the section table's header, whose
// array name clashes with the section count of the input records.
#pragma once

#include <string_view>

namespace engines {

struct SectionToDesign {
    int number;
    std::string_view code;
    int group;
};

// Section `number` (0..78) of the table.
SectionToDesign SectionInOrder(int number);

// `CheckTypeLimits` of the section table: 400, 401 or 403.
int PreselectSection(int section, double designPowerW, double speed1Rpm);

inline constexpr int kPreselectAdmissible = 400;
inline constexpr int kPreselectPowerAboveLimit = 401;

} // namespace engines
