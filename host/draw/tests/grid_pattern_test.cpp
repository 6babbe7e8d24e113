// The grid pictures "Raster8" .. "Raster32" and the pattern the form window's background takes from them.
#include "host/draw/grid_pattern.h"

#include "host/draw/form_pages.h"
#include "host/draw/page_painter.h"

#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <QColor>

#include <string>

namespace host {
namespace {

TEST(GridPattern, ThePicturesAreWhiteSquaresWithOneBlackPixel) {
    for (const char* name : {"Raster8", "RASTER16", "raster32"}) {
        // gridBitmap matches the name without regard to case, so "RASTER16" and "raster32" work as
        // well as "Raster8".
        const platform::canvas::Bitmap bitmap = gridBitmap(name);
        ASSERT_FALSE(bitmap.isNull()) << name;
        // Skipping the six letters of "Raster" leaves the edge length, e.g. 16 for "RASTER16".
        const int edge = std::stoi(std::string(name).substr(6));
        EXPECT_EQ(bitmap.width(), edge) << name;
        EXPECT_EQ(bitmap.height(), edge) << name;
        int black = 0;
        for (int y = 0; y < edge; ++y)
            for (int x = 0; x < edge; ++x) {
                const QColor c = bitmap.image().pixelColor(x, y);
                if (c == QColor(0, 0, 0))
                    ++black;
                else
                    EXPECT_EQ(c, QColor(255, 255, 255)) << name << " " << x << "," << y;
            }
        // Exactly one pixel is black, and it is the top-left one at (0, 0).
        EXPECT_EQ(black, 1) << name;
        EXPECT_EQ(bitmap.image().pixelColor(0, 0), QColor(0, 0, 0)) << name;
    }
    // A name with a number other than those above, no number, trailing text, a sign, another
    // prefix or no text at all gives a null bitmap.
    for (const char* name : {"Raster7", "Raster33", "Raster", "Raster8x", "Raster-8", "Gitter8", ""})
        EXPECT_TRUE(gridBitmap(name).isNull()) << name;
}

class GridBackground : public testing::DrawTest {};

// A spacing of 1 gives a solid brush. A spacing of 16 with its pattern made gives a pattern brush
// holding the same bitmap as "Raster16".
TEST_F(GridBackground, FollowsThePatternAndFallsBackToPlain) {
    pages.RasterWeite = 1;
    EXPECT_EQ(formBackgroundBrush().style, platform::canvas::BrushStyle::Solid) << "no grid";

    pages.RasterWeite = 16;
    ASSERT_TRUE(makeGridPattern(16));
    platform::canvas::Brush brush = formBackgroundBrush();
    EXPECT_EQ(brush.style, platform::canvas::BrushStyle::Pattern);
    EXPECT_EQ(brush.pattern, gridBitmap("Raster16"));

    // A spacing without a picture leaves no pattern: the background is plain, the grid step stays.
    EXPECT_FALSE(makeGridPattern(40));
    EXPECT_TRUE(gridPattern().isNull());
    EXPECT_EQ(formBackgroundBrush().style, platform::canvas::BrushStyle::Solid);

    // A failed call does not stop a later spacing with a picture from making its pattern.
    ASSERT_TRUE(makeGridPattern(8));
}

} // namespace
} // namespace host
