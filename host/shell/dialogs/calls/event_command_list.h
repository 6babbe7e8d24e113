// The list of the form's event commands and user-library calls (`DLL_ANZEIGEN`): editing and deleting them.
#pragma once

#include "host/model/record_store.h"
#include "host/shell/program/host_document.h"
#include "platform/ui/dialog.h"

#include <string>

namespace host {

// The label of an event (1 "Vor Berechnung" .. 6 "Nach Berechnung-Laden"), with " und bei Sprache-Wechseln"
// for a call that also runs at a language change; empty for another number.
std::string eventLabel(int event, bool onLanguageChange);

// One line of the list: "%-20.20s %-45.45s %-30.30s %-8ld" of the command, its event label, its label and
// its object number.
std::string eventCommandLine(const std::string& inhalt, const std::string& label, const std::string& faceName,
                             ObjNr nr);

// `DLL_ANZEIGEN`: one line per event command, then per user-library call, in store order. "Editieren .."
// opens the program-interface dialog for an event command (a user-library call is refused with "VozaDize-Dll
// kann nicht editieren"); "Löschen" deletes after text 308. Changes mark the form and its texts changed.
// Returns 1 when the list became empty or "Ende" was pressed.
int runEventCommandListDialog(const platform::ui::Window* owner, HostDocument& document);

} // namespace host
