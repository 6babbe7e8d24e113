// The small form the archive command tests store: the archive's header variables and one power.
#pragma once

#include "host/model/form_builder.h"

#include <string>

namespace host::testing {

// Adds to `form` the title `titel`, the text variables DBSID, DATUM, BEARB and KUNDE (showing `kunde`) and the power
// KW of 7.5 kW, one a row from y 20 on; returns the row of the power.
inline int buildArchiveDriveForm(FormBuilder& form, const std::string& titel, const std::string& kunde) {
    form.header(104200, "2.0");
    form.formular({.Titel = titel});
    int y = 20;
    for (const char* kurz : {"DBSID", "DATUM", "BEARB", "KUNDE"}) {
        const ObjNr v = form.variable({.Name = kurz, .Kurz = kurz, .VarTyp = 5});
        form.place(v, {.x = 20, .y = y, .inhalt = std::string(kurz) == "KUNDE" ? kunde : ""});
        y += 20;
    }
    form.place(form.variable({.Name = "Power", .Kurz = "KW", .Einheit = "kW", .wert = 7.5}), {.x = 20, .y = y});
    return y;
}

} // namespace host::testing
