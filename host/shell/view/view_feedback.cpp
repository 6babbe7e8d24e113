// The tools' feedback as overlay marks of the view.
#include "host/shell/view/view_feedback.h"

#include <algorithm>

namespace host {

using platform::ui::OverlayMark;
using Kind = platform::ui::OverlayMark::Kind;

// Each mark is appended to the view's overlay and stays there until clear() or caret() rebuilds
// the list, so two calls to focusRect leave two focus rectangles in the overlay.
void ViewFeedback::focusRect(const platform::canvas::Rect& rect) {
    view_.addOverlay({.kind = Kind::FocusRect, .box = rect});
}

void ViewFeedback::line(platform::canvas::Point from, platform::canvas::Point to) {
    view_.addOverlay({.kind = Kind::Line, .from = from, .to = to});
}

void ViewFeedback::ellipse(const platform::canvas::Rect& box) { view_.addOverlay({.kind = Kind::Ellipse, .box = box}); }

void ViewFeedback::arc(const platform::canvas::Rect& box, platform::canvas::Point from, platform::canvas::Point to) {
    view_.addOverlay({.kind = Kind::Arc, .box = box, .from = from, .to = to});
}

void ViewFeedback::text(platform::canvas::Point at, std::string_view text, const platform::canvas::LogFont& font,
                        platform::canvas::Rgb colour) {
    // The text is copied into the mark as a std::string, so the caller's string_view may end as
    // soon as this returns.
    view_.addOverlay({.kind = Kind::Text, .from = at, .text = std::string(text), .font = font, .colour = colour});
}

void ViewFeedback::caret(const platform::canvas::Rect& rect) {
    // One caret at a time: the old one goes.
    std::vector<OverlayMark> kept;
    // The non-caret marks are gathered in their order before the overlay is cleared, so the
    // rebuilt overlay keeps every other mark in its old sequence.
    for (const OverlayMark& mark : view_.overlay())
        if (mark.kind != Kind::Caret)
            kept.push_back(mark);
    view_.clearOverlay();
    for (OverlayMark& mark : kept)
        view_.addOverlay(std::move(mark));
    // A rect with zero width or height, such as {5, 5, 5, 20}, only removes the old caret and adds
    // no new one.
    if (rect.right != rect.left && rect.bottom != rect.top)
        view_.addOverlay({.kind = Kind::Caret, .box = rect});
}

} // namespace host
