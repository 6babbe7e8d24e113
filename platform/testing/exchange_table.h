// The host's side of a real exchange table in tests of programs run as processes: the table filled as a form
// fills it before it starts a program, and its slots read back.
#pragma once

#include "platform/varxch/varxch.h"

#include <string>
#include <vector>

namespace platform::testing {

// A variable of the form: its short name, value and status.
struct TableVar {
    std::string name;
    double value = 0;
    char status = 2;
};

// Fills the host's table as a form does before it starts a program: the variables, then SD_01.
inline void fillTable(const std::vector<TableVar>& vars, int language) {
    KALDOR_Init_DLL6(nullptr);
    int index = 0;
    for (const TableVar& v : vars)
        KALDOR_DLL6_Intern_SetVar(index++, v.name.c_str(), v.status, v.value, nullptr);
    KALDOR_Set_DLL6_MaxAnzVar(index);
    KALDOR_Set_DLL6_Benutzt(0);
    KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, language, nullptr);
}

// The first slot of a name in the host's table (an empty slot when there is none).
inline const DLL6Variable& slot(const std::string& name) {
    int count = 0;
    const DLL6Variable* table = KALDOR_Init_DLL6(&count);
    for (int i = 0; i < count; ++i)
        if (name == table[i].Kurz)
            return table[i];
    static DLL6Variable missing{};
    return missing;
}

} // namespace platform::testing
