// The text dialog through the scripted driver: its live preview, the refused empty OK, Cancel and the font.
#include "host/shell/dialogs/elements/text_dialog.h"

#include "dialog_ids/150.h"
#include "host/draw/form_pages.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/testing/placing_fixture.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;
using testing::PlacingFeedbackLog;
using namespace dialog_ids::dialog_150;

// Replaces the desktop choosers: the colour chooser always reports a cancel, and the font chooser
// returns `chosen`.
class FontAnswer final : public DesktopChoosers {
public:
    std::optional<platform::canvas::Rgb> colour(const platform::ui::Window*, platform::canvas::Rgb,
                                                std::array<platform::canvas::Rgb, 16>&) override {
        return std::nullopt;
    }
    std::optional<platform::canvas::LogFont> font(const platform::ui::Window*,
                                                  const platform::canvas::LogFont&) override {
        // Empty unless a test sets it, which reports the font chooser as cancelled.
        return chosen;
    }
    std::optional<platform::canvas::LogFont> chosen;
};

// `current` makes `pages` the pages the dialog reads its font and colour from, as the font and
// capture tests check through `pages`. `feedback` records each preview call as a string.
class TextDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(loadTemplatesOnce(textDialogs(), SUITE_BUILD_DIR));
    }

    // Runs without an owner window.
    int run(CTextDialog& dialog) { return dialog.DoModal(nullptr); }

    FormPages pages;
    CurrentFormPages current{pages};
    PlacingFeedbackLog feedback;
    ScriptedDriver driver;
};

// Starting with "", the initial text notifies a change and gives a lone "clear". Each later text
// then gives "clear" and its "text" call. OK adds no final "clear", so the last preview stays on
// the page.
TEST_F(TextDialogTest, EachChangeErasesTheWholeEarlierPreviewBeforeDrawingTheText) {
    driver.onDialog("150", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kText, "Belt drive"));
        EXPECT_TRUE(d.setText(kText, "Belt"));
        EXPECT_TRUE(d.click(IDOK));
    });
    CTextDialog dialog(40, 60, "", &feedback);
    ASSERT_EQ(run(dialog), 1);
    EXPECT_EQ(dialog.GetText(), "Belt");
    EXPECT_EQ(feedback.calls,
              (std::vector<std::string>{"clear", "clear", "text 40,60 Belt drive", "clear", "text 40,60 Belt"}))
        << "the preview stays after OK until the element replaces it";
}

// The first two calls come from the initial text "Riemen". Setting "" clears it, OK with no text
// does nothing, and Cancel clears once more.
TEST_F(TextDialogTest, OkWithAnEmptyTextKeepsTheDialogOpenAndCancelErasesThePreview) {
    driver.onDialog("150", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kText, ""));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    CTextDialog dialog(5, 6, "Riemen", &feedback);
    EXPECT_EQ(run(dialog), 0) << "OK did nothing, Cancel ended it";
    ASSERT_FALSE(feedback.calls.empty());
    EXPECT_EQ(feedback.calls.front(), "clear");
    EXPECT_EQ(feedback.calls[1], "text 5,6 Riemen") << "the text being edited shows at once";
    EXPECT_EQ(feedback.calls.back(), "clear");
}

// Calls: "clear" for the empty start, then "clear" and "text" for "Gear", then "clear" and "text"
// again after the font button: five in all. The chosen font lands in pages.currentTextFont, and
// the focus returns to the edit.
TEST_F(TextDialogTest, TheFontButtonRedrawsThePreviewInTheChosenFont) {
    FontAnswer choosers;
    // Installs the replacement choosers for this test's scope only.
    common::ScopedInstall<DesktopChoosers> install{choosers};
    choosers.chosen = platform::canvas::LogFont{.height = -24, .weight = 700, .faceName = "Arial"};
    driver.onDialog("150", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kText, "Gear"));
        EXPECT_TRUE(d.click(kFont));
        EXPECT_EQ(d.dialog().focusedControl(), kText);
        EXPECT_TRUE(d.click(IDOK));
    });
    CTextDialog dialog(10, 20, "", &feedback);
    ASSERT_EQ(run(dialog), 1);
    EXPECT_EQ(pages.currentTextFont.height, -24);
    EXPECT_EQ(feedback.calls.size(), 5u);
    EXPECT_EQ(feedback.calls.back(), "text 10,20 Gear");
}

// The preview drawn into a picture of the page, as the overlay shows it.
class PicturePreview final : public EditFeedback {
public:
    // Draws straight onto the caller's image.
    explicit PicturePreview(QImage& image) : canvas_(image) {}
    // Whitens the full 400 × 80 page the capture test uses, so each redraw starts from blank.
    void clear() override { canvas_.fillRect({0, 0, 400, 80}, platform::canvas::Brush::solid({255, 255, 255})); }
    // The text dialog draws only text, so the other shapes draw nothing here.
    void focusRect(const platform::canvas::Rect&) override {}
    void line(platform::canvas::Point, platform::canvas::Point) override {}
    void ellipse(const platform::canvas::Rect&) override {}
    void arc(const platform::canvas::Rect&, platform::canvas::Point, platform::canvas::Point) override {}
    void text(platform::canvas::Point at, std::string_view text, const platform::canvas::LogFont& font,
              platform::canvas::Rgb colour) override {
        canvas_.selectFont(font);
        canvas_.setTextColor(colour);
        // A transparent background, so only the glyphs change pixels on the page.
        canvas_.setBkMode(platform::canvas::BkMode::Transparent);
        canvas_.textOut(at.x, at.y, text);
    }
    void caret(const platform::canvas::Rect&) override {}

private:
    platform::canvas::ImageCanvas canvas_;
};

// The preview is drawn into a white 400 × 80 picture in dark blue 16-pixel Arial. The test then
// checks that ink lies where the text was placed.
TEST_F(TextDialogTest, CaptureOfTheDialogAndItsPreview) {
    QImage page(400, 80, QImage::Format_RGB32);
    page.fill(Qt::white);
    pages.currentTextFont = {.height = -16, .weight = 400, .faceName = "Arial"};
    pages.textColour = {0, 0, 160};
    const char* keep = std::getenv("SUITE_CAPTURE_DIR");
    driver.onDialog("150", [keep](DialogDriver& d) {
        // type() enters the text as typed characters rather than setting it in one step.
        EXPECT_TRUE(d.type(kText, "Keilriemen SPZ"));
        if (keep) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "text_dialog.png"));
        }
        EXPECT_TRUE(d.click(IDOK));
    });
    {
        // The inner block ends the preview's canvas on `page` before the pixels are counted below.
        PicturePreview preview(page);
        CTextDialog dialog(20, 30, "", &preview);
        ASSERT_EQ(run(dialog), 1);
        EXPECT_EQ(dialog.GetText(), "Keilriemen SPZ");
    }
    int inked = 0;
    // Counts non-white pixels in the band from (20, 30) to (199, 49), just right of and below the
    // text's anchor.
    for (int y = 30; y < 50; ++y)
        for (int x = 20; x < 200; ++x)
            inked += page.pixel(x, y) != qRgb(255, 255, 255);
    // More than 50 inked pixels means the text was drawn at its place.
    EXPECT_GT(inked, 50) << "the text stands on the page at its place";
    if (keep) {
        EXPECT_TRUE(page.save(QString::fromStdString((std::filesystem::path(keep) / "text_preview.png").string())));
    }
}

} // namespace
} // namespace host
