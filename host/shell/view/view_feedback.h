// The editing tools' feedback on a scrolled view's overlay: what the tools draw lies over the page until it
// is cleared.
#pragma once

#include "host/shell/program/editing_state.h"
#include "platform/ui/scroll_view.h"

namespace host {

class ViewFeedback final : public EditFeedback {
public:
    explicit ViewFeedback(platform::ui::ScrollView& view) : view_(view) {}

    void clear() override { view_.clearOverlay(); }
    void focusRect(const platform::canvas::Rect& rect) override;
    void line(platform::canvas::Point from, platform::canvas::Point to) override;
    void ellipse(const platform::canvas::Rect& box) override;
    void arc(const platform::canvas::Rect& box, platform::canvas::Point from, platform::canvas::Point to) override;
    void text(platform::canvas::Point at, std::string_view text, const platform::canvas::LogFont& font,
              platform::canvas::Rgb colour) override;
    void caret(const platform::canvas::Rect& rect) override;

private:
    platform::ui::ScrollView& view_;
};

} // namespace host
