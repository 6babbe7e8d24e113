// The Insert key of the text tool: insert or overwrite mode, and the caret that shows which.
#pragma once

#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/program/editing_state.h"
#include "platform/canvas/types.h"

namespace host {

// The caret at window point `at`: 2 pixels wide in insert mode, the average character width of the current
// text font in overwrite mode, as high as that font's text.
platform::canvas::Rect textCaret(bool einfuegeModus, platform::canvas::Point at, const TextFontMeasures& measures);

// `EinfuegeModus` is inverted; while the text tool is current the caret is made again at `at` on the session's
// feedback, with the current text font's measures.
void invertInsertMode(EditingSession& session, platform::canvas::Point at);

// The measures of the current text font: those `SchriftWaehlen` stored, measured on the view while it has stored
// none.
TextFontMeasures currentTextFontMeasures();

} // namespace host
