// The status dialogs of a variable: D_VARSTATUS chooses it, D_S_INFO shows and D_S_EDIT changes its status
// (input or output), single or list form, field width and decimals; D_AUSGABEFORMAT sets the field width and
// decimals of one or all variables.
#pragma once

#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/ui/dialog.h"

namespace host {

// `LastListCount` and `ValueFormatSetting`: kept for the whole run.
extern int LastListCount;
struct ValueFormat {
    int Feldweite = 10;
    int Nachkomma = 2;
};
extern ValueFormat ValueFormatSetting;

// D_VARSTATUS: "Ändern.." opens D_S_EDIT for the chosen variable. 0.
int runVariableStatusDialog(const platform::ui::Window* owner, VariableChanges& changes);
// D_S_INFO for the variable at `CurrentVariableIndex`. 1.
int showStatusInfo(const platform::ui::Window* owner);
// D_S_EDIT for the variable at `CurrentVariableIndex`: 1 when it was changed, 0 after Cancel.
int runStatusEditDialog(const platform::ui::Window* owner);
// D_AUSGABEFORMAT: 1 after "Antippen" (the caller applies `ValueFormatSetting` to the values clicked next);
// "Alle" gives every variable the format and ends with 0 (`changes.values` set).
int runOutputFormatDialog(const platform::ui::Window* owner, VariableChanges& changes);

} // namespace host
