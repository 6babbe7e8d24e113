// The placing tools' dialogs and measures over the main window.
#include "host/shell/tools/placing_services.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/text_objects.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/variables/placement_dialogs.h"
#include "host/shell/dialogs/elements/text_dialog.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

namespace host {

std::optional<std::string> ShellPlacingServices::askText(platform::canvas::Point at, const std::string& text) {
    CTextDialog dialog(at.x, at.y, text, session_.feedback);
    if (dialog.DoModal(owner_) != 1)
        return std::nullopt;
    return dialog.GetText();
}

int ShellPlacingServices::askNextPlacement() { return runPlaceVariableDialog(owner_); }

int ShellPlacingServices::editVariable(VariableEditRecord& fields) { return runEditVariableDialog(owner_, fields); }

int ShellPlacingServices::editPlacementFlags(const std::string& name) {
    return runPlacementOptionsDialog(owner_, name);
}

int ShellPlacingServices::chooseFont() { return SchriftWaehlen(owner_); }

platform::canvas::TextMetrics ShellPlacingServices::symbolFontMetrics() {
    platform::canvas::Canvas& canvas = windowCanvas();
    canvas.saveDc();
    canvas.selectFont(symbolFont());
    const platform::canvas::TextMetrics metrics = canvas.textMetrics();
    canvas.restoreDc();
    return metrics;
}

platform::canvas::Size ShellPlacingServices::captionExtent(std::string_view caption) {
    platform::canvas::Canvas& canvas = windowCanvas();
    canvas.saveDc();
    canvas.selectFont(buttonCaptionFont());
    const platform::canvas::Size size = canvas.textExtent(caption);
    canvas.restoreDc();
    return size;
}

void ShellPlacingServices::repaint() {
    if (repaintView)
        repaintView();
}

} // namespace host
