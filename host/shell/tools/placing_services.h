// What the placing and in-place editing tools of the form view use of the window around them: their dialogs,
// the measures of texts on the view and the repaint of the whole view. The main window gives the real ones
// (ShellPlacingServices); tests give fakes.
#pragma once

#include "host/draw/text_measures.h"
#include "host/shell/program/editing_state.h"
#include "host/shell/dialogs/variables/variable_fields.h"
#include "platform/canvas/types.h"
#include "platform/ui/dialog.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

class PlacingServices : public TextMeasures {
public:
    // `CTextDialog` at window point `at` with `text`, previewed on the session's feedback: the text after OK,
    // nothing after Cancel.
    virtual std::optional<std::string> askText(platform::canvas::Point at, const std::string& text) = 0;
    // D_VARPLATZ: non-zero when the user chose another variable to place (`CurrentVariableIndex`).
    virtual int askNextPlacement() = 0;
    // D_VEDIT for the variable at `CurrentVariableIndex`: 1 after OK with `fields` edited.
    virtual int editVariable(VariableEditRecord& fields) = 0;
    // D_OPTION_VARPLATZ for the placement named `name`, on the placement flags of the drawing state: 1 after OK.
    virtual int editPlacementFlags(const std::string& name) = 0;
    // `SchriftWaehlen`: 1 when a new current text font was chosen.
    virtual int chooseFont() = 0;

    // The measures of texts on the view (TextMeasures).

    // Repaints the whole view.
    virtual void repaint() = 0;
};

// The real services over the main window `owner`, with the text dialog's preview on `session.feedback`.
class ShellPlacingServices final : public PlacingServices {
public:
    ShellPlacingServices(EditingSession& session, const platform::ui::Window* owner)
        : session_(session), owner_(owner) {}

    std::optional<std::string> askText(platform::canvas::Point at, const std::string& text) override;
    int askNextPlacement() override;
    int editVariable(VariableEditRecord& fields) override;
    int editPlacementFlags(const std::string& name) override;
    int chooseFont() override;
    platform::canvas::TextMetrics symbolFontMetrics() override { return window_.symbolFontMetrics(); }
    platform::canvas::Size captionExtent(std::string_view caption) override { return window_.captionExtent(caption); }
    void repaint() override;

    // The repaint of the whole view; set by the window.
    std::function<void()> repaintView;

private:
    EditingSession& session_;
    const platform::ui::Window* owner_;
    WindowTextMeasures window_;
};

} // namespace host
