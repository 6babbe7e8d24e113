// The main window's placing tools: registered with the editing session while the window lives, and the Insert
// key that switches insert and overwrite mode with the text tool's caret.
#include "common/testing/recording_messages.h"
#include "host/shell/colour_font_choice.h"
#include "host/shell/tests/placing_fixture.h"
#include "host/shell/zervolan/host_main_window.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(PlacingToolsWindow, TheWindowBringsTheToolsAndTheInsertKeyAndTakesThemAlong) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    ASSERT_TRUE(program.start({}, dir.path()));
    const TextSchriftMasse kept = textSchriftMasse();
    textSchriftMasse() = {20, 10};
    testing::PlacingFeedbackLog feedback;
    {
        HostMainWindow window(program);
        for (int tool : {tool_id::kText, tool_id::kPlaceVariable, tool_id::kGraphicWindow, tool_id::kEditText})
            EXPECT_NE(program.editing.handlerFor(tool), nullptr) << tool;
        EXPECT_TRUE(window.hasCommand(32790));
        program.editing.feedback = &feedback;
        program.editing.tools.Werkzeug = tool_id::kText;
        program.editing.EinfuegeModus = true;
        constexpr int kInsertKey = 45;
        EXPECT_TRUE(window.frame().translateAccelerator(kInsertKey, 0));
        EXPECT_FALSE(program.editing.EinfuegeModus);
        ASSERT_EQ(feedback.calls.size(), 1u);
        EXPECT_EQ(feedback.calls[0].substr(0, 6), "caret ");
        EXPECT_NE(feedback.calls[0].find(",20"), std::string::npos) << feedback.calls[0];
        program.editing.feedback = nullptr;
    }
    EXPECT_EQ(program.editing.handlerFor(tool_id::kText), nullptr);
    textSchriftMasse() = kept;
}

} // namespace
} // namespace host
