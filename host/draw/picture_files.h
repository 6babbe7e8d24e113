// Picture files of form pages: names, kinds, drawing BMP and 16-colour PCX pictures, their size and depth,
// and the placeholder a picture that cannot be drawn leaves.
#pragma once

#include "platform/canvas/canvas.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The picture-directory form of a picture or drawing name: a name holding ':' or '\' as it stands, any other
// in `BildOrdner` of the settings.
std::string bildDateiPfad(std::string_view name);

// `DateiEndungGross`: the last four characters in upper case; empty for a name shorter than four.
std::string DateiEndungGross(std::string_view name);

// Why a picture was not drawn.
enum class PictureFailure { None, Missing, Unreadable, NotSixteenColours, UnknownKind };

// `BildDateiZeichnen`: draws the picture file stretched into `rect`, copied or ANDed. 1 when drawn; 0 when
// not, with the reason shown once per file name for the open form (the caller draws a placeholder).
int BildDateiZeichnen(platform::canvas::Canvas& canvas, std::string_view name, const platform::canvas::Rect& rect,
                      platform::canvas::RasterOp op = platform::canvas::RasterOp::Copy,
                      PictureFailure* failure = nullptr);

// A picture that cannot be drawn: a grey crossed frame with the name inside, clipped to the rectangle.
void drawPicturePlaceholder(platform::canvas::Canvas& canvas, const platform::canvas::Rect& rect,
                            std::string_view name);

// `BildDateiInfo`: width, height and the colour text ("2", "16", "256", "24 Bits", else the bit count)
// of a .PCX or .BMP file; nothing for other endings and unreadable files.
struct PictureFileInfo {
    std::string width;
    std::string height;
    std::string colours;
};
std::optional<PictureFileInfo> BildDateiInfo(std::string_view name);

// Shows a drawing's message once for the open form per `key`; true when it was shown now.
bool reportOnce(std::string_view key, std::string_view text, std::string_view caption);

} // namespace host
