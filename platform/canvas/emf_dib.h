// Device-independent bitmaps inside metafile records: from and to Qt images.
#pragma once

#include "platform/base/result.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::canvas {

// A 32-bit bottom-up DIB: the 40-byte information header and the pixel rows.
struct Dib {
    std::string info;
    std::string bits;
};
Dib toDib32(const QImage& image);

// Decodes an uncompressed DIB of 1, 4, 8, 24 or 32 bits per pixel; fails on anything else, on sizes that
// do not fit the given bytes, and on pictures of more than 16 M pixels.
Result<QImage> fromDib(std::string_view info, std::string_view bits);

} // namespace platform::canvas
