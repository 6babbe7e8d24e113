// The dialog text font of the form view.
#include "host/shell/dialogs/common/dialog_text_font.h"

namespace host {

// Empty and both measures zero until createDialogTextFont; deleteDialogTextFont returns all three
// to that state.
std::optional<platform::ui::FontSpec> DialogTextFont;
int TextFontCharWidth = 0;
int TextFontLineHeight = 0;

void createDialogTextFont() {
    DialogTextFont = platform::ui::FontSpec{platform::ui::kSymbolFace, -15, 400};
    // Measured from the spec just set, so the width and line height describe that font.
    const platform::ui::FontMetrics metrics = platform::ui::measureFont(*DialogTextFont);
    TextFontCharWidth = metrics.averageCharWidth;
    TextFontLineHeight = metrics.lineHeight;
}

void deleteDialogTextFont() {
    DialogTextFont.reset();
    TextFontCharWidth = 0;
    TextFontLineHeight = 0;
}

} // namespace host
