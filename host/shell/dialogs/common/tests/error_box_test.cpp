// The error box, the help-text editor and the user-message sink of the host.
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/error_box.h"
#include "host/shell/dialogs/common/help_text_editor.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/common/shell_user_messages.h"

#include "dialog_ids/D_FEHLER.h"
#include "dialog_ids/D_HILFTEXT_EDIT.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace host {
namespace {

namespace error_ids = dialog_ids::d_fehler;
namespace help_ids = dialog_ids::d_hilftext_edit;
using namespace platform::ui;

// Loads the shared templates for each test, and resets the global GreekMode before and after.
class ShellDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        GreekMode = 0;
    }
    void TearDown() override { GreekMode = 0; }
};

TEST_F(ShellDialogTest, ErrorBoxHeightCaptionAndEveryWayToCloseIt) {
    struct Case {
        const char* text;
        const char* caption;
        std::function<void(DialogDriver&)> close;
        int height;
        const char* shownCaption;
    };
    // Heights are 120 plus 20 per line feed: 0, 1 and 3 line feeds give 120, 140 and 180. A null
    // caption shows "ZERVOLAN", but an empty one stays empty. OK, Escape, the close box and Enter
    // each end the box with 1 and one beep.
    const Case cases[] = {
        {"No line feed", nullptr, [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); }, 120, "ZERVOLAN"},
        {"one\ntwo\nthree\nfour", "Vorx 1 VarWrite", [](DialogDriver& d) { d.escape(); }, 180, "Vorx 1 VarWrite"},
        {"a\nb", "", [](DialogDriver& d) { d.closeBox(); }, 140, ""},
        {"enter", nullptr, [](DialogDriver& d) { d.enter(); }, 120, "ZERVOLAN"},
    };
    for (const Case& c : cases) {
        ScriptedDriver driver;
        int height = 0;
        std::string caption, text;
        driver.onDialog("D_FEHLER", [&](DialogDriver& d) {
            height = d.dialog().clientRect().height();
            caption = d.dialog().caption();
            text = *d.dialog().text(error_ids::kErrorText);
            c.close(d);
        });
        EXPECT_EQ(ShowError(nullptr, c.text, c.caption), 1) << c.text;
        EXPECT_EQ(height, c.height) << c.text;
        EXPECT_EQ(height, errorBoxHeight(static_cast<int>(std::count(c.text, c.text + std::strlen(c.text), '\n'))));
        EXPECT_EQ(caption, c.shownCaption);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(driver.beeps(), 1);
    }
}

TEST_F(ShellDialogTest, ErrorBoxTakesItsTextFromMessageBufferItselfAndCutsLongTexts) {
    ScriptedDriver driver;
    std::string shown;
    driver.onDialog("D_FEHLER", [&](DialogDriver& d) {
        shown = *d.dialog().text(error_ids::kErrorText);
        EXPECT_TRUE(d.click(IDOK));
    });
    // MessageBuffer is passed as its own source, so copying into it must leave the text intact.
    std::strcpy(MessageBuffer, "from the buffer");
    EXPECT_EQ(ShowError(nullptr, MessageBuffer, nullptr), 1);
    EXPECT_EQ(shown, "from the buffer");

    driver.onDialog("D_FEHLER", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
    // The 500-character text is cut to kMessageLimit in MessageBuffer, and the 100-character
    // caption to kCaptionLimit in ErrorCaption.
    const std::string longText(500, 'x');
    ShowError(nullptr, longText.c_str(), std::string(100, 'c').c_str());
    EXPECT_EQ(std::strlen(MessageBuffer), static_cast<size_t>(kMessageLimit));
    EXPECT_EQ(std::strlen(ErrorCaption), static_cast<size_t>(kCaptionLimit));
}

TEST_F(ShellDialogTest, ErrorBoxGrowsWithTheWrappedLinesOfALongText) {
    // 300 bytes of words without a line feed: wrapped into several lines, all of them inside the box.
    std::string longText;
    // Appends "Fehlermeldung " (14 characters) while the length plus 12 is at most 300. That gives
    // 21 copies, 294 characters with no line feed.
    while (longText.size() + 12 <= 300)
        longText += "Fehlermeldung ";
    struct Case {
        std::string text;
        bool wraps;
    };
    // The third case joins two 60-character pieces with a line feed, and each piece still wraps.
    for (const Case& c : {Case{longText, true}, Case{"kurz", false},
                          Case{longText.substr(0, 60) + "\n" + longText.substr(0, 60), true}}) {
        ScriptedDriver driver;
        int height = 0, lines = 0, labelBottom = 0, lineSpacing = 0, labelTop = 0;
        driver.onDialog("D_FEHLER", [&](DialogDriver& d) {
            height = d.dialog().clientRect().height();
            lines = *d.dialog().textLineCount(error_ids::kErrorText);
            const auto label = *d.dialog().controlRect(error_ids::kErrorText);
            labelTop = label.top;
            labelBottom = label.bottom;
            lineSpacing = QFontMetrics(d.dialog().qtWidget()->font()).lineSpacing();
            if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"); keep && c.wraps) {
                EXPECT_TRUE(
                    d.capture(std::filesystem::path(keep) / ("d_fehler_" + std::to_string(c.text.size()) + ".png")));
            }
            EXPECT_TRUE(d.click(IDOK));
        });
        EXPECT_EQ(ShowError(nullptr, c.text.c_str(), nullptr), 1);
        EXPECT_EQ(lines > 1 + static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n')), c.wraps) << c.text;
        // The height follows the wrapped line count, not only the line feeds, and the last line
        // must end inside the label.
        EXPECT_EQ(height, errorBoxHeight(lines - 1)) << c.text;
        EXPECT_LE(labelTop + lines * lineSpacing, labelBottom) << "the last line is cut: " << c.text;
    }
}

// The first editor is cancelled: the buffer keeps "old text", the call returns 0, and the F1
// pressed there leaves GreekMode at 1. The second editor therefore opens offering "normal letter".
// F1 then switches Greek off, so the typed "!" stays Latin, and OK stores the text with its CR LF,
// returning 1.
TEST_F(ShellDialogTest, HelpTextEditorKeepsTheBufferOnCancelAndTakesItOnOk) {
    std::strcpy(HelpTextBuffer, "old text");
    ScriptedDriver driver;
    std::string label;
    driver.onDialog("D_HILFTEXT_EDIT", [&](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(help_ids::kHelpText), "old text");
        EXPECT_TRUE(d.setText(help_ids::kHelpText, "edited"));
        EXPECT_TRUE(d.pressKey(help_ids::kHelpText, 112)); // Greek mode stays on for the next editor
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    driver.onDialog("D_HILFTEXT_EDIT", [&](DialogDriver& d) {
        label = *d.dialog().text(help_ids::kGreekLabel);
        EXPECT_TRUE(d.pressKey(help_ids::kHelpText, 112));
        EXPECT_TRUE(d.setText(help_ids::kHelpText, "line 1\r\nline 2"));
        EXPECT_TRUE(d.type(help_ids::kHelpText, "!"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(editHelpText(nullptr), 0);
    EXPECT_STREQ(HelpTextBuffer, "old text");
    EXPECT_EQ(GreekMode, 1);
    EXPECT_EQ(editHelpText(nullptr), 1);
    EXPECT_EQ(label, "<F1> : normal letter");
    EXPECT_STREQ(HelpTextBuffer, "line 1\r\nline 2!");
}

// ShowError without a caption shows "ZERVOLAN". The queued answers No and Cancel are given to the
// two message boxes in order, and an empty caption reaches the box unchanged.
TEST_F(ShellDialogTest, ModelMessagesGoThroughTheErrorBoxAndMessageBoxes) {
    ShellUserMessages sink;
    const common::ScopedInstall<common::MessageSink> installed(sink);
    ScriptedDriver driver;
    std::string caption;
    driver.onDialog("D_FEHLER", [&](DialogDriver& d) {
        caption = d.dialog().caption();
        EXPECT_TRUE(d.click(IDOK));
    });
    host::ShowError("model error");
    EXPECT_EQ(caption, "ZERVOLAN");
    driver.answerMessageBox(IDNO).answerMessageBox(IDCANCEL);
    EXPECT_EQ(askUser("Save?", "ZERVOLAN", common::MessageButtons::YesNo), common::MessageAnswer::No);
    EXPECT_EQ(askUser("Go on?", "", common::MessageButtons::OkCancel), common::MessageAnswer::Cancel);
    ASSERT_EQ(driver.messageBoxes().size(), 2u);
    EXPECT_EQ(driver.messageBoxes()[1].caption, "");
}

} // namespace
} // namespace host
