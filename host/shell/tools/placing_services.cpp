// The placing tools' dialogs and measures over the main window.
#include "host/shell/tools/placing_services.h"

#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/variables/placement_dialogs.h"
#include "host/shell/dialogs/elements/text_dialog.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

namespace host {

// Runs the text dialog modally at the window point, with its preview on the session's feedback;
// only a result of exactly 1 counts as OK.
std::optional<std::string> ShellPlacingServices::askText(platform::canvas::Point at, const std::string& text) {
    CTextDialog dialog(at.x, at.y, text, session_.feedback);
    // Any other result, whether Cancel or a failed dialog, gives no text, so the caller can tell
    // it from an empty text that was confirmed.
    if (dialog.DoModal(owner_) != 1)
        return std::nullopt;
    return dialog.GetText();
}

// The dialog's result is passed on unchanged; any non-zero value means a new
// `CurrentVariableIndex` was chosen.
int ShellPlacingServices::askNextPlacement() { return runPlaceVariableDialog(owner_); }

int ShellPlacingServices::editVariable(VariableEditRecord& fields) { return runEditVariableDialog(owner_, fields); }

int ShellPlacingServices::editPlacementFlags(const std::string& name) {
    return runPlacementOptionsDialog(owner_, name);
}

int ShellPlacingServices::chooseFont() { return SchriftWaehlen(owner_); }

// `repaintView` stays empty until the window sets it, and until then a repaint does nothing.
void ShellPlacingServices::repaint() {
    if (repaintView)
        repaintView();
}

} // namespace host
