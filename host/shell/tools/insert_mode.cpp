// Insert and overwrite mode of the text tool.
#include "host/shell/tools/insert_mode.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/shell/program/command_ids.h"

namespace host {

// For example, overwrite mode, averageWidth 7, height 16, at (100,50) gives {100,50,107,66}.
// Insert mode gives {100,50,102,66}.
platform::canvas::Rect textCaret(bool einfuegeModus, platform::canvas::Point at, const TextFontMeasures& measures) {
    const int width = einfuegeModus ? 2 : measures.averageWidth;
    return {at.x, at.y, at.x + width, at.y + measures.height};
}

TextFontMeasures currentTextFontMeasures() {
    // A stored height above 0 means `SchriftWaehlen` has stored measures. Otherwise the font is
    // measured on the window canvas.
    const TextFontMeasures stored = textFontMeasures();
    if (stored.height > 0)
        return stored;
    platform::canvas::Canvas& canvas = windowCanvas();
    // The save and restore put back whatever font the window canvas had selected before the
    // measurement.
    canvas.saveDc();
    canvas.selectFont(formPages().currentTextFont);
    const platform::canvas::TextMetrics metrics = canvas.textMetrics();
    canvas.restoreDc();
    return {metrics.height, metrics.averageCharWidth};
}

void invertInsertMode(EditingSession& session, platform::canvas::Point at) {
    // The mode flips even when no caret is redrawn, for example with another tool current or no
    // feedback.
    session.EinfuegeModus = !session.EinfuegeModus;
    if (session.tools.Werkzeug != command::kText || session.feedback == nullptr)
        return;
    session.feedback->caret(textCaret(session.EinfuegeModus, at, currentTextFontMeasures()));
}

} // namespace host
