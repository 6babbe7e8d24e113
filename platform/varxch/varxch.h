// The variable-exchange library: one table of variables shared by the host and the programs it starts. The
// declarations are C as well as C++, so that a user library written in C includes them too.
#pragma once

#ifdef __cplusplus
#include <cstddef>
extern "C" {
#else
#include <stdbool.h>
#include <stddef.h>
#endif

// One slot of the exchange table, read and written in place.
typedef struct DLL6Variable {
    char Kurz[16]; // short name, zero-terminated, at most 15 characters
    char Status;   // 0 no value, 2 value set; other values passed through
    char unused[7];
    double Wert;    // value
    char Text[256]; // text, zero-terminated
} DLL6Variable;

#define VARXCH_API __attribute__((visibility("default")))

// Every process that calls the host's operations (the ones marked "host" below) owns a table of its own,
// shared through memory with every program it starts and their descendants. Other programs use the table
// of the host that started them, or a table of their own (count 0) when no host started them.
// Slot indexes run from 0 to 500; an index outside that range is refused (result 0) and nothing is
// touched. Texts are cut to 255 bytes, short names to 15.

// Opens the table of the host that started this program (or of this process when it is the host) and
// returns its first slot; the same table on every call. *count (when not null) receives the number of
// variables, 0 when no host filled the table. In the host, it also marks the exchange working.
// Every call marks the table as used (see KALDOR_Get_DLL6_Benutzt).
VARXCH_API DLL6Variable* KALDOR_Init_DLL6(int* count);

// Host: fills slot `index` afresh with short name, status, value and text (null: empty). 1, or 0 refused.
VARXCH_API int KALDOR_DLL6_Intern_SetVar(int index, const char* kurz, char status, double value, const char* text);

// Host: the number of variables that programs see, clamped to 0..500. Clears slot [count], the slot after
// the last variable, so that a program never reads a stale language there; write SD_01 after this call.
VARXCH_API void KALDOR_Set_DLL6_MaxAnzVar(int count);

// Host: sets or resets the "used" flag; a program's KALDOR_Init_DLL6 sets it again.
VARXCH_API void KALDOR_Set_DLL6_Benutzt(int flag);
VARXCH_API bool KALDOR_Get_DLL6_Benutzt();

// Host: true from the host's KALDOR_Init_DLL6 until a program of the chain (or the host) calls
// KALDOR_DLL6_Done.
VARXCH_API bool KALDOR_DLL6_Working();

// Host: keeps the form's version text (at most 7 characters); returns it after the run. The returned text
// stays valid until the next call of KALDOR_Get_FormularVersion.
VARXCH_API void KALDOR_Set_FormularVersion(const char* text);
VARXCH_API const char* KALDOR_Get_FormularVersion();

// Host: drops the variables after the read-back (count 0, every slot cleared).
VARXCH_API void KALDOR_DLL6_Intern_DelVar();

// Ends the exchange: the host's wait ends and it reads the table back. Safe without KALDOR_Init_DLL6 and
// when called twice; a program's second call, or a call by a program of an exchange the host has since
// closed, changes nothing.
VARXCH_API void KALDOR_DLL6_Done();

// Programs: sets status and value of a slot and, when `text` is not null, its text. 1, or 0 refused.
VARXCH_API int KALDOR_DLL6_SetVar(int index, char status, double value, const char* text);

// Programs: copies status, value and text (into a buffer of 256 bytes) of a slot; null outputs are
// skipped. 1, or 0 refused.
VARXCH_API int KALDOR_DLL6_GetVar(int index, char* status, double* value, char* text);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(DLL6Variable) == 288);
static_assert(offsetof(DLL6Variable, Kurz) == 0);
static_assert(offsetof(DLL6Variable, Status) == 16);
static_assert(offsetof(DLL6Variable, Wert) == 24);
static_assert(offsetof(DLL6Variable, Text) == 32);

// Slots in the table: at most 500 variables and the slot after the last one (SD_01, the language).
inline constexpr int kVarxchMaxVariables = 500;
inline constexpr int kVarxchSlots = kVarxchMaxVariables + 1;
#endif
