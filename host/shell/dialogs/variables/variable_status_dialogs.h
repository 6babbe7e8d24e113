// The status dialogs of a variable: D_VARSTATUS chooses it, D_S_INFO shows and D_S_EDIT changes its status
// (input or output), single or list form, field width and decimals; D_AUSGABEFORMAT sets the field width and
// decimals of one or all variables.
#pragma once

#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/ui/dialog.h"

namespace host {

namespace status_control {
inline constexpr int kChange = 210, kShow = 211, kName = 212, kList = 213;
// D_S_INFO
inline constexpr int kInfoName = 225, kInfoWidth = 222, kInfoDecimals = 224, kInfoCount = 220;
inline constexpr int kInfoSingle = 221, kInfoList = 223, kInfoVertical = 227, kInfoHorizontal = 228, kInfoOk = 226;
inline constexpr int kInfoGroup = 258, kInfoCountLabel = 259, kInfoStatusFirst = 231;
// D_S_EDIT
inline constexpr int kEditName = 240, kEditWidth = 241, kEditDecimals = 242, kEditCount = 247;
inline constexpr int kEditSingle = 243, kEditList = 244, kEditVertical = 245, kEditHorizontal = 246, kEditOk = 248;
inline constexpr int kEditGroup = 258, kEditCountLabel = 259, kEditStatusFirst = 251;
// D_AUSGABEFORMAT
inline constexpr int kFormatWidth = 270, kFormatDecimals = 271, kFormatTap = 272, kFormatAll = 273;
} // namespace status_control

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
