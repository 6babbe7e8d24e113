// The host's side of a real exchange table in tests of programs run as processes: the table filled as a form
// fills it before it starts a program, and its slots read back.
#pragma once

#include "platform/varxch/varxch.h"

#include <cstring>
#include <string>
#include <vector>

namespace platform::testing {

// A variable of the form: its short name, value, status and text.
struct TableVar {
    std::string name;
    double value = 0;
    char status = 2;
    std::string text;
};

// Fills the host's table as a form does before it starts a program: the variables, then SD_01.
inline void fillTable(const std::vector<TableVar>& vars, double language) {
    KALDOR_Init_DLL6(nullptr);
    int index = 0;
    for (const TableVar& v : vars)
        KALDOR_DLL6_Intern_SetVar(index++, v.name.c_str(), v.status, v.value, v.text.empty() ? nullptr : v.text.c_str());
    KALDOR_Set_DLL6_MaxAnzVar(index);
    KALDOR_Set_DLL6_Benutzt(0);
    KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, language, nullptr);
}

// The nth slot of a name in the host's table (counted from 0), or nullptr when there is none.
inline const DLL6Variable* findSlot(const std::string& name, int nth = 0) {
    int count = 0;
    const DLL6Variable* table = KALDOR_Init_DLL6(&count);
    for (int i = 0; table && i < count; ++i)
        if (name == table[i].Kurz && nth-- == 0)
            return &table[i];
    return nullptr;
}

// The nth slot of a name in the host's table (an empty slot when there is none).
inline const DLL6Variable& slot(const std::string& name, int nth = 0) {
    static const DLL6Variable missing{};
    const DLL6Variable* found = findSlot(name, nth);
    return found ? *found : missing;
}

// The text of the nth slot of a name (empty when there is none).
inline std::string slotText(const std::string& name, int nth = 0) {
    const DLL6Variable& s = slot(name, nth);
    return std::string(s.Text, strnlen(s.Text, sizeof s.Text));
}

} // namespace platform::testing
