// The measures of texts on the form window that element sizes depend on, and the size of a button from them.
#pragma once

#include "platform/canvas/types.h"

#include <string>
#include <string_view>

namespace host {

// What a size is measured with: the window's canvas (WindowTextMeasures), or a fake in tests.
class TextMeasures {
public:
    virtual ~TextMeasures() = default;

    // The metrics of the symbol font on the view.
    virtual platform::canvas::TextMetrics symbolFontMetrics() = 0;
    // The extent of a button caption on the view.
    virtual platform::canvas::Size captionExtent(std::string_view caption) = 0;
};

// The measures on the window's canvas (windowCanvas()).
class WindowTextMeasures final : public TextMeasures {
public:
    platform::canvas::TextMetrics symbolFontMetrics() override;
    platform::canvas::Size captionExtent(std::string_view caption) override;
};

// The size of a button with `caption`: the caption's extent widened by twice the symbol font's average
// character width and heightened by 2; 17 x 17 for a help button without a caption.
platform::canvas::Size buttonSize(char typ, const std::string& caption, TextMeasures& measures);

} // namespace host
