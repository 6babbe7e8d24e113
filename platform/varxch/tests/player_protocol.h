// What the test host writes into the exchange table and what the test player answers, shared by both.
#pragma once

#include "platform/varxch/varxch.h"

#include <cstring>
#include <string>
#include <string_view>

namespace varxch_test {

// Slots the player fills with what it sees of its own start, after the numbered variables.
inline constexpr const char* kLanguageSlot = "lang"; // the value of SD_01
inline constexpr const char* kDirectorySlot = "cwd"; // its working directory
inline constexpr const char* kArgsSlot = "args";     // its arguments after the program, joined by '|'
inline constexpr int kExtraSlots = 3;

inline std::string variableName(int i) { return "v" + std::to_string(i); }
inline double hostValue(int hostId, int i) { return hostId * 1000.0 + i; }
inline std::string hostText(int hostId, int i) { return "h" + std::to_string(hostId) + "-" + std::to_string(i); }

// The player's answer for a numbered variable: even slots through KALDOR_DLL6_SetVar, odd ones in place.
struct Answer {
    char status;
    double value;
    std::string text;
};
inline Answer answerFor(int i, double value, std::string_view text) {
    if (i % 2 == 0)
        return {2, value * 2 + 1, "set:" + std::string(text)};
    return {2, value + 100, "inplace"};
}

// Fills the host's table as the host does before a start: `variables` numbered slots, the extra slots,
// the count, the used flag reset and SD_01 when there is room. Returns the count.
inline int fillHostTable(int hostId, int variables, int language) {
    int count = 0;
    KALDOR_Set_FormularVersion("V1.0");
    KALDOR_Init_DLL6(&count);
    int index = 0;
    for (; index < variables; ++index)
        KALDOR_DLL6_Intern_SetVar(index, variableName(index).c_str(), static_cast<char>(index % 3),
                                  hostValue(hostId, index), hostText(hostId, index).c_str());
    for (const char* extra : {kLanguageSlot, kDirectorySlot, kArgsSlot})
        KALDOR_DLL6_Intern_SetVar(index++, extra, 0, 0.0, nullptr);
    KALDOR_Set_DLL6_MaxAnzVar(index);
    KALDOR_Set_DLL6_Benutzt(0);
    if (index < 499)
        KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, language, nullptr);
    return index;
}

// The first slot that does not hold the player's answer to fillHostTable, as a text; empty when all do.
inline std::string firstWrongAnswer(const DLL6Variable* table, int hostId, int variables) {
    for (int i = 0; i < variables; ++i) {
        const Answer want = answerFor(i, hostValue(hostId, i), hostText(hostId, i));
        const DLL6Variable& slot = table[i];
        if (slot.Status != want.status || slot.Wert != want.value || want.text != slot.Text)
            return "slot " + std::to_string(i) + ": " + std::to_string(slot.Wert) + " '" + slot.Text + "'";
    }
    return {};
}

} // namespace varxch_test
