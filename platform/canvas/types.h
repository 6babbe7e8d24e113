// Value types of the drawing layer: points, rectangles, colours, pens, brushes, logical fonts and device data.
#pragma once

#include "platform/canvas/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform::canvas {

// A wide or fractional value brought into the range of int: the nearest int, NaN as 0.
inline int saturatedInt(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int saturatedInt(double v) {
    if (std::isnan(v))
        return 0;
    return int(std::clamp<double>(std::round(v), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its edges, as the drawing calls take it (right and bottom are exclusive for filled areas).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Edges far apart give the largest int rather than a wrapped-around value.
    int width() const { return saturatedInt(std::int64_t(right) - left); }
    int height() const { return saturatedInt(std::int64_t(bottom) - top); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An RGB colour.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // From the packed value red + 256 * green + 65536 * blue that the stored records use.
    static Rgb fromPacked(std::uint32_t value) {
        return {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF), std::uint8_t((value >> 16) & 0xFF)};
    }
    std::uint32_t packed() const { return red | (green << 8) | (std::uint32_t(blue) << 16); }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame };

// Width is in logical units; 0 and 1 both give the thinnest line. Styles other than solid and inside-frame
// only apply to pens of width 1 or less; wider pens draw solid.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;
    Rgb color;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null, Pattern };

// A pattern brush tiles its 8 x 8 bitmap from the device origin.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Rgb color{255, 255, 255};
    Bitmap pattern;
    static Brush solid(Rgb c) { return {BrushStyle::Solid, c, {}}; }
    static Brush null() { return {BrushStyle::Null, {}, {}}; }
    static Brush fromPattern(Bitmap bitmap) { return {BrushStyle::Pattern, {}, std::move(bitmap)}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Character sets and pitch-and-family bits of a logical font.
inline constexpr std::uint8_t kAnsiCharset = 0;
inline constexpr std::uint8_t kSymbolCharset = 2;
inline constexpr std::uint8_t kFixedPitch = 0x01;
inline constexpr std::uint8_t kVariablePitch = 0x02;
inline constexpr std::uint8_t kFamilyRoman = 0x10;
inline constexpr std::uint8_t kFamilySwiss = 0x20;
inline constexpr std::uint8_t kFamilyModern = 0x30;

// A full logical-font description. Height < 0: character height (em size) in logical units; height > 0: cell
// height (ascent + descent); 0: a default height. Width 0: the face's own proportions, else the average character
// width. Escapement in tenths of a degree, counter-clockwise. The face name is in Windows-1252 bytes.
struct LogFont {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = kAnsiCharset;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

enum class BkMode { Transparent, Opaque };

enum class MapMode { Text, Isotropic, Anisotropic };

// How a bitmap combines with what is already drawn: copied, or ANDed bit by bit (white leaves the background).
enum class RasterOp { Copy, And };

// Metrics of the selected font, in logical units.
struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

// What a device reports about itself.
struct DeviceCaps {
    int horzRes = 0;     // printable width in device units
    int vertRes = 0;     // printable height in device units
    int logPixelsX = 96; // device units per inch
    int logPixelsY = 96;
    int horzSizeMm = 0; // printable width in millimetres
    int vertSizeMm = 0;
    int numColors = -1; // -1: more than a palette can hold; 2: black and white
    // A device of `width` x `height` units at `dpi` units per inch.
    static DeviceCaps forSize(int width, int height, int dpi = 96, int colors = -1);
};

} // namespace platform::canvas
