// A user library for the tests: computes from the form's values through the exchange table.
#include "platform/varxch/user_library.h"

#include <cstring>

namespace {

int slotCount() {
    int count = 0;
    KALDOR_Init_DLL6(&count);
    return count;
}

} // namespace

// "x" becomes 2x + 1; "param" receives the parameter text.
ZERVOLAN_USER_FUNCTION(Run) {
    DLL6Variable* table = KALDOR_Init_DLL6(nullptr);
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(table[i].Kurz, "x") == 0)
            KALDOR_DLL6_SetVar(i, 2, 2 * table[i].Wert + 1, nullptr);
        if (std::strcmp(table[i].Kurz, "param") == 0)
            KALDOR_DLL6_SetVar(i, 2, 0, parameter);
    }
}

// Every value one more.
ZERVOLAN_USER_FUNCTION(AddOne) {
    (void)parameter;
    DLL6Variable* table = KALDOR_Init_DLL6(nullptr);
    const int count = slotCount();
    for (int i = 0; i < count; ++i)
        table[i].Wert += 1;
}
