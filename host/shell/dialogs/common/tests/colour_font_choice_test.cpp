// The drawing colour and text font through a replaced desktop chooser.
#include "host/shell/dialogs/common/colour_font_choice.h"

#include "host/draw/form_pages.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using platform::canvas::LogFont;
using platform::canvas::Rgb;

// Records the initial values it is shown and returns preset answers, where an empty optional
// stands for Cancel. Writing custom[3] on every call lets the next call show whether the custom
// colours were kept.
class FakeChoosers final : public DesktopChoosers {
public:
    std::optional<Rgb> colour(const platform::ui::Window*, Rgb initial, std::array<Rgb, 16>& custom) override {
        shownColour = initial;
        customSeen = custom;
        custom[3] = {1, 2, 3};
        return colourAnswer;
    }
    std::optional<LogFont> font(const platform::ui::Window*, const LogFont& initial) override {
        shownFont = initial;
        return fontAnswer;
    }

    std::optional<Rgb> colourAnswer;
    std::optional<LogFont> fontAnswer;
    Rgb shownColour{};
    std::array<Rgb, 16> customSeen{};
    LogFont shownFont;
};

// The install replaces the desktop choosers with the fake for each test's lifetime, and current
// makes pages the current form pages.
class ColourFontChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::testing::testApplication(); }

    FormPages pages;
    CurrentFormPages current{pages};
    FakeChoosers choosers;
    common::ScopedInstall<DesktopChoosers> install{choosers};
};

TEST_F(ColourFontChoiceTest, TheColourIsTakenOnOkAndTheCustomColoursAreKeptForTheRun) {
    pages.currentColour = {10, 20, 30};
    // With no answer set, the call returns 0 and the colour stays unchanged.
    EXPECT_EQ(FarbeWaehlen(nullptr), 0);
    EXPECT_EQ(choosers.shownColour, (Rgb{10, 20, 30}));
    EXPECT_EQ(pages.currentColour, (Rgb{10, 20, 30}));
    choosers.colourAnswer = Rgb{0, 128, 0};
    EXPECT_EQ(FarbeWaehlen(nullptr), 1);
    EXPECT_EQ(pages.currentColour, (Rgb{0, 128, 0}));
    // customSeen is taken at the start of the second call, so {1, 2, 3} proves the array written
    // by the first call was kept.
    EXPECT_EQ(choosers.customSeen[3], (Rgb{1, 2, 3})) << "the custom colours of the last dialog";
}

TEST_F(ColourFontChoiceTest, TheChosenFontIsCurrentAndMeasured) {
    pages.currentTextFont.faceName = "Ruruver";
    EXPECT_EQ(SchriftWaehlen(nullptr), 0);
    EXPECT_EQ(choosers.shownFont.faceName, "Ruruver");
    LogFont chosen{.height = -20, .weight = 700, .faceName = "Ruruver"};
    choosers.fontAnswer = chosen;
    EXPECT_EQ(SchriftWaehlen(nullptr), 1);
    EXPECT_EQ(pages.currentTextFont, chosen);
    // Positive measures show that the chosen font was measured after it was taken.
    EXPECT_GT(textFontMeasures().height, 0);
    EXPECT_GT(textFontMeasures().averageWidth, 0);
}

} // namespace
} // namespace host
