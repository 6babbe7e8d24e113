/* For writers of user libraries, in C or C++: the shape of a function that a form calls. Build the library as a
   shared object (.so) in the host's library directory and link it with libvarxch32.so; the host runs it with the
   library's folder as the current directory. The function receives the parameter text of the call; it opens the
   form's values with KALDOR_Init_DLL6, reads and writes them with KALDOR_DLL6_GetVar and KALDOR_DLL6_SetVar (or
   the slots in place) and returns. The host reads the values back when the function has returned and closes the
   exchange itself. */
#pragma once

#include "platform/varxch/varxch.h"

#ifdef __cplusplus
#define ZERVOLAN_USER_LINKAGE extern "C"
#else
#define ZERVOLAN_USER_LINKAGE
#endif

/* A user function: `parameter` is the zero-terminated parameter text of the call (at most 255 bytes). */
typedef void (*KaldorUserFunction)(char* parameter);

/* Marks a user function for export: ZERVOLAN_USER_FUNCTION(Run) { ... } */
#define ZERVOLAN_USER_FUNCTION(name) \
    ZERVOLAN_USER_LINKAGE __attribute__((visibility("default"))) void name(char* parameter)
