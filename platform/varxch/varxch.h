// The variable-exchange library: one table of variables shared by the host and the programs it starts.
#pragma once

#include <cstddef>

extern "C" {

// One slot of the exchange table, read and written in place.
struct DLL6Variable {
    char Kurz[16];       // short name, zero-terminated, at most 15 characters
    char Status;         // 0 no value, 2 value set; other values passed through
    char unused[7];
    double Wert;         // value
    char Text[256];      // text, zero-terminated
};

#define VARXCH_API __attribute__((visibility("default")))

// Opens the table of the host that started this program (or of this process when it is the host).
// *count receives the number of variables, 0 when no host filled the table.
VARXCH_API DLL6Variable* KALDOR_Init_DLL6(int* count);
VARXCH_API int KALDOR_DLL6_Intern_SetVar(int index, const char* kurz, char status, double value, const char* text);
VARXCH_API void KALDOR_Set_DLL6_MaxAnzVar(int count);
VARXCH_API void KALDOR_Set_DLL6_Benutzt(int flag);
VARXCH_API bool KALDOR_Get_DLL6_Benutzt();
VARXCH_API bool KALDOR_DLL6_Working();
VARXCH_API void KALDOR_Set_FormularVersion(const char* text);
VARXCH_API const char* KALDOR_Get_FormularVersion();
VARXCH_API void KALDOR_DLL6_Intern_DelVar();
VARXCH_API void KALDOR_DLL6_Done();
VARXCH_API int KALDOR_DLL6_SetVar(int index, char status, double value, const char* text);
VARXCH_API int KALDOR_DLL6_GetVar(int index, char* status, double* value, char* text);

} // extern "C"

static_assert(sizeof(DLL6Variable) == 288);
static_assert(offsetof(DLL6Variable, Kurz) == 0);
static_assert(offsetof(DLL6Variable, Status) == 16);
static_assert(offsetof(DLL6Variable, Wert) == 24);
static_assert(offsetof(DLL6Variable, Text) == 32);

// Slots in the table: at most 500 variables and the slot after the last one (SD_01, the language).
inline constexpr int kVarxchMaxVariables = 500;
inline constexpr int kVarxchSlots = kVarxchMaxVariables + 1;
