// The program's own reader of 16-colour PCX pictures: header, run-length decoding, planes to packed pixels.
#pragma once

#include "platform/base/result.h"
#include "platform/canvas/bitmap.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::canvas {

struct PcxHeader {
    int version = 0;
    int encoding = 0;     // 1: run-length coded; any other value: raw bytes
    int bitsPerPixel = 0; // per plane
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::array<std::array<std::uint8_t, 3>, 16> palette{}; // red, green, blue
    int planes = 0;
    int bytesPerLine = 0; // per plane

    int width() const { return xMax - xMin + 1; }
    int height() const { return yMax - yMin + 1; }
    int depth() const { return planes * bitsPerPixel; }
};

inline constexpr size_t kPcxHeaderSize = 128;

// Reads the 128-byte header. Fails when the bytes are fewer.
Result<PcxHeader> readPcxHeader(std::string_view bytes);

// A 4-bit device-independent bitmap: rows bottom-up, two pixels per byte (left one in the high nibble).
struct Dib4 {
    int width = 0;
    int height = 0;
    int stride = 0; // bytes per row: planes x bytes per line, rounded up to a multiple of 4
    std::vector<std::array<std::uint8_t, 3>> colors; // colour table, red, green, blue
    std::vector<std::uint8_t> rows;                  // stride x height bytes, bottom row first

    // Colour index of pixel (x, y), y counted from the top.
    int pixel(int x, int y) const;
    Bitmap toBitmap() const;
};

// The palette that version-3 files (which carry none) use.
const std::array<std::array<std::uint8_t, 3>, 16>& defaultPcxPalette();

// Decodes a 16-colour PCX of four 1-bit planes. Fails on a short header, another colour depth or layout,
// or a size that is not sensible; data that ends early leaves the remaining rows at colour 0.
Result<Dib4> decodePcx16(std::string_view bytes);

} // namespace platform::canvas
