// Texts measured on the form window, and the size of a button from them.
#include "host/draw/text_measures.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/text_objects.h"

namespace host {

// Saving and restoring the device context around the font selection keeps the symbol font from
// staying selected on the shared window canvas after the measurement.
platform::canvas::TextMetrics WindowTextMeasures::symbolFontMetrics() {
    platform::canvas::Canvas& canvas = windowCanvas();
    canvas.saveDc();
    canvas.selectFont(symbolFont());
    const platform::canvas::TextMetrics metrics = canvas.textMetrics();
    canvas.restoreDc();
    return metrics;
}

platform::canvas::Size WindowTextMeasures::captionExtent(std::string_view caption) {
    platform::canvas::Canvas& canvas = windowCanvas();
    canvas.saveDc();
    canvas.selectFont(buttonCaptionFont());
    const platform::canvas::Size size = canvas.textExtent(caption);
    canvas.restoreDc();
    return size;
}

platform::canvas::Size buttonSize(char typ, const std::string& caption, TextMeasures& measures) {
    // A help button without a caption gets a fixed size, and the canvas is not measured at all.
    if (typ == 'H' && caption.empty())
        return {17, 17};
    const platform::canvas::Size extent = measures.captionExtent(caption);
    // The 2 * average character width pads the caption by one character width on each side; for
    // example, a caption 40 x 13 with an average width of 7 gives a button 54 x 15.
    return {extent.cx + 2 * measures.symbolFontMetrics().averageCharWidth, extent.cy + 2};
}

} // namespace host
