// The grid pattern of the form window.
#include "host/draw/grid_pattern.h"

#include "platform/base/numbers.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace host {
namespace {

// Built on first use from "Raster8", so gridPattern returns an 8-pixel pattern even before
// makeGridPattern runs; makeGridPattern assigns into this same object.
platform::canvas::Bitmap& pattern() {
    static platform::canvas::Bitmap current = gridBitmap("Raster8");
    return current;
}

} // namespace

// The first six characters must match "raster" in any case, and the rest must be a decimal number
// that parses completely and lies in 8..32. For example "RASTER16" gives a 16×16 square, while
// "Raster", "Raster8x", "Raster-8" and "Raster40" all give a null bitmap.
platform::canvas::Bitmap gridBitmap(std::string_view name) {
    constexpr std::string_view prefix = "raster";
    if (name.size() <= prefix.size())
        return {};
    std::string lower(name.substr(0, prefix.size()));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != prefix)
        return {};
    const std::string_view digits = name.substr(prefix.size());
    int edge = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), edge);
    if (error != std::errc() || end != digits.data() + digits.size() || edge < kMinRasterAbstand ||
        edge > kMaxRasterAbstand)
        return {};
    QImage image(edge, edge, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    image.setPixel(0, 0, qRgb(0, 0, 0));
    return platform::canvas::Bitmap(std::move(image));
}

// The old pattern is replaced even by a null bitmap, so an out-of-range `abstand` leaves no
// pattern rather than the previous one.
bool makeGridPattern(int abstand) {
    pattern() = gridBitmap(platform::formatC("Raster%d", abstand));
    return !pattern().isNull();
}

const platform::canvas::Bitmap& gridPattern() { return pattern(); }

} // namespace host
