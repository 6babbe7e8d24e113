// The desktop's colour and font dialogs.
#pragma once

#include "platform/canvas/types.h"
#include "platform/ui/dialog.h"

#include <array>
#include <optional>

namespace platform::ui {

// The colour dialog, fully opened at `initial`, with `custom` as its sixteen custom colours (given back as the
// user left them). The chosen colour; nothing on Cancel.
std::optional<canvas::Rgb> chooseColour(const Window* owner, canvas::Rgb initial, std::array<canvas::Rgb, 16>& custom);

// The font dialog at `initial` (face, pixel height, weight, italic, underline, strike-out). The chosen font
// with the other fields of `initial`; nothing on Cancel. A face that is not installed opens on the family that
// stands in for it and is kept unless the user picks another family.
std::optional<canvas::LogFont> chooseFont(const Window* owner, const canvas::LogFont& initial);

} // namespace platform::ui
