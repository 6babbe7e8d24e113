// The table of the 79 V-belt sections: code, group, flag slot and the preselection limits.
#pragma once

#include "engines/common/vbeltdata/vbelt_section_count.h"

#include <array>
#include <optional>
#include <string_view>

namespace engines {

struct VBeltSection {
    int number;                          // 0..78, also the index of the section's flag
    std::string_view code;               // written into the protocol and into each solution
    int group;                           // 0..11
    int flagRun;                         // the flag comes from slot RTG<flagRun> ...
    int flagOffset;                      // ... or the slot that many places after it
    std::optional<double> powerLimitW;   // design power limit; none: no limit
    std::optional<double> speedLimitRpm; // limit of speed 1; none: no limit
};

// `VBeltSectionTable`, in section order.
inline constexpr std::array<VBeltSection, kVBeltSectionCount> kVBeltSections = {{
    {0, "SK_SPZ", 0, 1, 0, 50000, 9000},
    {1, "SK_SPA", 0, 1, 1, 90000, 8000},
    {2, "SK_SPB", 0, 1, 2, 300000, 6000},
    {3, "SK_SPC", 0, 1, 3, 800000, 4000},
    {4, "SK_3V", 1, 2, 0, 50000, 9000},
    {5, "SK_5V", 1, 2, 1, 300000, 6000},
    {6, "SK_8V", 1, 2, 2, std::nullopt, 3000},
    {7, "VB_5", 2, 3, 0, 25000, 6000},
    {8, "VB_6", 2, 3, 1, 25000, 6000},
    {9, "VB_8", 2, 3, 2, 25000, 8000},
    {10, "VB_10", 2, 3, 3, 25000, 9000},
    {11, "VB_13", 2, 3, 4, 45000, 7000},
    {12, "VB_17", 2, 3, 5, 150000, 6000},
    {13, "VB_20", 2, 3, 6, std::nullopt, std::nullopt},
    {14, "VB_22", 2, 3, 7, 400000, 3250},
    {15, "VB_25", 2, 3, 8, 50000, 2500},
    {16, "VB_32", 2, 3, 9, 600000, 2000},
    {17, "VB_40", 2, 3, 10, 800000, 1500},
    {18, "UNV_XPZ", 3, 4, 0, 50000, 9000},
    {19, "UNV_XPA", 3, 4, 1, 90000, 8000},
    {20, "UNV_XPB", 3, 4, 2, 300000, 6000},
    {21, "UNV_XPC", 3, 4, 3, 800000, 4000},
    {22, "UNV_3V", 3, 4, 4, 50000, 9000},
    {23, "UNV_5V", 3, 4, 5, 300000, 6000},
    {24, "UNV_10", 3, 4, 6, 25000, 9000},
    {25, "UNV_13", 3, 4, 7, 45000, 8000},
    {26, "UNV_17", 3, 4, 8, 150000, 6000},
    {27, "UNV_22", 3, 4, 9, 400000, 4000},
    {28, "DW_SPZ", 6, 5, 0, 50000, 9000},
    {29, "DW_SPA", 6, 5, 1, 90000, 8000},
    {30, "DW_SPB", 6, 5, 2, 300000, 6000},
    {31, "DW_SPC", 6, 5, 3, 800000, 4000},
    {32, "DW_3V", 6, 5, 4, 50000, 9000},
    {33, "DW_5V", 6, 5, 5, 300000, 6000},
    {34, "DW_8V", 6, 5, 6, std::nullopt, 3000},
    {35, "AKR_SPZ", 4, 6, 0, 50000, 9000},
    {36, "AKR_SPA", 4, 6, 1, 90000, 8000},
    {37, "AKR_SPB", 4, 6, 2, 300000, 6000},
    {38, "AKR_SPC", 4, 6, 3, 800000, 4000},
    {39, "AKR_3V", 4, 6, 4, 50000, 9000},
    {40, "AKR_5V", 4, 6, 5, 300000, 6000},
    {41, "AKR_8V", 4, 6, 6, std::nullopt, 3000},
    {42, "KB_SPZ", 7, 7, 0, 50000, 9000},
    {43, "KB_SPA", 7, 7, 1, 90000, 8000},
    {44, "KB_SPB", 7, 7, 2, 300000, 6000},
    {45, "KB_SPC", 7, 7, 3, 800000, 4000},
    {46, "KB_3V", 7, 7, 4, 50000, 9000},
    {47, "KB_5V", 7, 7, 5, 300000, 6000},
    {48, "KB_8V", 7, 7, 6, std::nullopt, 3000},
    {49, "KB_A", 7, 7, 7, 45000, 7000},
    {50, "KB_B", 7, 7, 8, 150000, 6000},
    {51, "KB_C", 7, 7, 9, 400000, 3250},
    {52, "KB_D", 7, 7, 10, 600000, 2000},
    {53, "KBX_XPB", 8, 8, 0, 300000, 6000},
    {54, "KBX_3V", 8, 8, 1, 50000, 9000},
    {55, "KBX_5V", 8, 8, 2, 300000, 6000},
    {56, "KBX_AX", 8, 8, 3, 45000, 8000},
    {57, "KBX_BX", 8, 8, 4, 150000, 6000},
    {58, "DWK_SPZ", 9, 9, 0, 50000, 9000},
    {59, "DWK_SPA", 9, 9, 1, 90000, 8000},
    {60, "DWK_SPB", 9, 9, 2, std::nullopt, std::nullopt},
    {61, "DWK_SPC", 9, 9, 3, std::nullopt, std::nullopt},
    {62, "DWK_3V", 9, 9, 4, std::nullopt, std::nullopt},
    {63, "DWK_5V", 9, 9, 5, std::nullopt, std::nullopt},
    {64, "DWK_8V", 9, 9, 6, std::nullopt, std::nullopt},
    {65, "AKB_SPB", 5, 10, 0, 300000, 6000},
    {66, "AKB_SPC", 5, 10, 1, 800000, 4000},
    {67, "AKB_3V", 5, 10, 2, 50000, 9000},
    {68, "AKB_5V", 5, 10, 3, 300000, 6000},
    {69, "AKB_8V", 5, 10, 4, std::nullopt, 3000},
    {70, "HQVZ", 10, 11, 0, 50000, 9000},
    {71, "HQVA", 10, 11, 1, 90000, 8000},
    {72, "HQVB", 10, 11, 2, 300000, 6000},
    {73, "HQVC", 10, 11, 3, 800000, 4000},
    {74, "3VX", 10, 11, 4, 50000, 9000},
    {75, "5VX", 10, 11, 5, 300000, 6000},
    {76, "HKBXV_B", 11, 12, 0, 300000, 6000},
    {77, "HKBXV_3", 11, 12, 1, 50000, 9000},
    {78, "HKBXV_5", 11, 12, 2, 300000, 6000},
}};

// The section with this number, or nullptr when the number is outside 0..78.
constexpr const VBeltSection* vbeltSection(int number) {
    if (number < 0 || number >= kVBeltSectionCount)
        return nullptr;
    return &kVBeltSections[number];
}

// The number of the section with this code (exact, case-sensitive), or none.
constexpr std::optional<int> findVBeltSection(std::string_view code) {
    for (const VBeltSection& section : kVBeltSections)
        if (section.code == code)
            return section.number;
    return std::nullopt;
}

// Results of the preselection.
inline constexpr int kTypeAdmissible = 400;
inline constexpr int kTypePowerAboveLimit = 401;
inline constexpr int kTypeSpeedAboveLimit = 403;

// `CheckTypeLimits`: 401 when the design power (W) is strictly above the section's power limit, else 403
// when speed 1 (1/min) is strictly above its speed limit, else 400. A number outside the table gives 400.
int CheckTypeLimits(int section, double designPowerW, double speed1Rpm);

} // namespace engines
