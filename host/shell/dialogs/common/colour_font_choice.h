// `FarbeWaehlen` and `SchriftWaehlen`: the editor's drawing colour and text font, chosen in the desktop's
// colour and font dialogs (reached through DesktopChoosers, which tests replace).
#pragma once

#include "common/installable.h"
#include "platform/canvas/types.h"
#include "platform/ui/dialog.h"

#include <array>
#include <optional>

namespace host {

class DesktopChoosers {
public:
    virtual ~DesktopChoosers() = default;
    // The colour dialog at `initial` with the sixteen custom colours; nothing on Cancel.
    virtual std::optional<platform::canvas::Rgb> colour(const platform::ui::Window* owner,
                                                        platform::canvas::Rgb initial,
                                                        std::array<platform::canvas::Rgb, 16>& custom) = 0;
    // The font dialog at `initial`; nothing on Cancel.
    virtual std::optional<platform::canvas::LogFont> font(const platform::ui::Window* owner,
                                                          const platform::canvas::LogFont& initial) = 0;
};

// `FarbeWaehlen`: the chosen colour becomes the current drawing colour; the custom colours are kept for the
// run (all white at first). 1 chosen, 0 cancelled.
int FarbeWaehlen(const platform::ui::Window* owner);

// The size of new text elements: the character height and average width of the current text font.
struct TextFontMeasures {
    int height = 0;
    int averageWidth = 0;
};
TextFontMeasures& textFontMeasures();

// `SchriftWaehlen`: the chosen font becomes the current text font and its height and average width are
// measured. A text in the symbol face "Ruruver" keeps that face unless another family is chosen (the dialog
// shows the installed face that stands in for it). The text colour stays: the desktop's font dialog has no
// colour. 1 chosen, 0 cancelled.
int SchriftWaehlen(const platform::ui::Window* owner);

} // namespace host

template <>
host::DesktopChoosers& common::defaultImplementation<host::DesktopChoosers>();
