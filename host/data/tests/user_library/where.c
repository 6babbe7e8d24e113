/* A user function written in C: "param" receives the current directory the host runs the library in. */
#include "platform/varxch/user_library.h"

#include <string.h>
#include <unistd.h>

ZERVOLAN_USER_FUNCTION(Where) {
    int count = 0;
    DLL6Variable* table = KALDOR_Init_DLL6(&count);
    char here[256] = "";
    (void)parameter;
    if (!getcwd(here, sizeof here))
        here[0] = '\0';
    for (int i = 0; i < count; ++i)
        if (strcmp(table[i].Kurz, "param") == 0)
            KALDOR_DLL6_SetVar(i, 2, 0, here);
}
