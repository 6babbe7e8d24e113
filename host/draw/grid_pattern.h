// The grid pattern of the form window: the pictures "Raster8" to "Raster32" and the pattern brush the painter
// fills the window's background with while the grid is on.
#pragma once

#include "platform/canvas/bitmap.h"

#include <string_view>

namespace host {

inline constexpr int kMinRasterAbstand = 8;
inline constexpr int kMaxRasterAbstand = 32;

// The picture named "Raster%d" ("Raster8" .. "Raster32", any case): a square of that edge length, white with
// one black pixel in its top-left corner. A null bitmap for any other name.
platform::canvas::Bitmap gridBitmap(std::string_view name);

// Builds the painter's grid pattern brush anew from the picture "Raster%d" of `abstand`. When there is no
// such picture the painter has no pattern and fills the background plainly. True when the pattern was made.
bool makeGridPattern(int abstand);

// The painter's grid pattern ("Raster8" until makeGridPattern is called); null when none could be made.
const platform::canvas::Bitmap& gridPattern();

} // namespace host
