// The message-box sink: buttons, icons, captions and answers through the window layer.
#include "common/window/message_box_sink.h"

#include "platform/base/string_table.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using platform::ui::ScriptedDriver;

TEST(MessageBoxSink, ShowsEachBoxAndReturnsTheButtonPressed) {
    // The test application comes first so that the window layer exists before any box is shown.
    platform::ui::testing::testApplication();
    MessageBoxSink sink;
    const ScopedInstall<MessageSink> installed(sink);
    ScriptedDriver driver;
    // Scripted answers are used in order, one per box: No for the question, Cancel for "Go on?",
    // and OK for the plain message and the error box.
    driver.answerMessageBox(platform::ui::IDNO)
        .answerMessageBox(platform::ui::IDCANCEL)
        .answerMessageBox(platform::ui::IDOK)
        .answerMessageBox(platform::ui::IDOK);

    EXPECT_EQ(messageSink().ask("Save?", std::string("ZERVOLAN"), MessageButtons::YesNo, MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(messageSink().ask("Go on?", std::string(), MessageButtons::OkCancel, MessageIcon::None),
              MessageAnswer::Cancel);
    showMessage("Plain");
    // MessageBoxSink does not override showError. The base version sends it through ask with OK
    // and the error icon, so it becomes the fourth box recorded.
    messageSink().showError("Broken", std::string("Fehler"));

    // The driver records every box shown, with its caption, buttons, icon and text.
    const auto& boxes = driver.messageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].caption, "ZERVOLAN");
    EXPECT_EQ(boxes[0].buttons, platform::ui::MessageButtons::YesNo);
    EXPECT_EQ(boxes[0].icon, platform::ui::MessageIcon::Question);
    EXPECT_EQ(boxes[1].caption, "") << "an empty caption stays empty";
    // showMessage passes no caption, so the box must carry the window layer's default caption for
    // the current language.
    EXPECT_EQ(boxes[2].caption, platform::ui::defaultMessageCaption(platform::programStrings().currentLanguage()))
        << "no caption: the system's word for \"Error\" in the program's language";
    EXPECT_EQ(boxes[3].text, "Broken") << "without an error box of its own the program shows a message box";
    EXPECT_EQ(boxes[3].icon, platform::ui::MessageIcon::Error);
}

} // namespace
} // namespace common
