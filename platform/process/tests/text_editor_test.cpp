// The editor the settings name: the desktop's for the Windows default, a bare name found on PATH.
#include "platform/base/text_file.h"
#include "platform/process/program_lookup.h"
#include "platform/process/text_editor.h"
#include "platform/testing/scoped_environment.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using platform::testing::ScopedEnvironmentVariable;

namespace {

// Each case sets VISUAL and EDITOR itself, but only a desktop setting reads them. In the second
// case "NOTEPAD.EXE" still matches and VISUAL is empty, so EDITOR's "nano" is used. In the third
// the blank VISUAL and the empty EDITOR give no words, so xdg-open is left.
TEST(TextEditor, TheWindowsDefaultOpensTheUsersEditorTheDesktopWay) {
    struct Case {
        const char* setting;
        const char* visual;
        const char* editor;
        std::vector<std::string> command;
    };
    const Case cases[] = {
        {"notepad.exe", "code --wait", "vi", {"code", "--wait", "/t/a.txt"}},
        {"NOTEPAD.EXE", "", "nano", {"nano", "/t/a.txt"}},
        {"", " ", "", {"xdg-open", "/t/a.txt"}},
        {"notepad", "", "", {"xdg-open", "/t/a.txt"}},
        {"gedit", "code", "vi", {"gedit", "/t/a.txt"}},
        {"/opt/my editor/ed", "", "", {"/opt/my editor/ed", "/t/a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ScopedEnvironmentVariable visual("VISUAL", c.visual);
        ScopedEnvironmentVariable editor("EDITOR", c.editor);
        EXPECT_EQ(platform::textEditorCommand(c.setting, "/t/a.txt"), c.command);
    }
}

// PATH begins with a relative entry and lists the temporary folder before the system ones.
// "myeditor.exe" is expected to resolve to the file "myeditor" there, while a name with a
// backslash folder part, or a name that is absent, gives an error.
TEST(TextEditor, ABareNameIsFoundOnPathButANameWithAFolderIsNot) {
    platform::testing::TempDir bin;
    // The script writes its first argument, without a newline, to a file named after its own path
    // plus ".arg", so the test can see which file the editor was given.
    const fs::path editor = bin.write("myeditor", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n");
    fs::permissions(editor, fs::perms::owner_all);
    const fs::path text = bin.write("notes.txt", "a");
    ScopedEnvironmentVariable path("PATH", "relative:" + bin.path().string() + ":/usr/bin:/bin");

    auto found = platform::resolveProgram("myeditor.exe");
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(found.value(), editor);
    EXPECT_FALSE(platform::resolveProgram("sub\\myeditor"));
    EXPECT_FALSE(platform::resolveProgram("nothere"));

    ASSERT_TRUE(platform::startTextEditor("myeditor", text));
    const fs::path argument = bin.path() / "myeditor.arg";
    // The editor runs apart from the test, so the file is polled up to 200 times at 25 ms, at most
    // five seconds.
    for (int k = 0; k < 200 && !fs::exists(argument); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    auto written = platform::readFileBytes(argument);
    ASSERT_TRUE(written);
    EXPECT_EQ(written.value(), text.string());
}

} // namespace
