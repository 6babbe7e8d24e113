// The dynamic drawing's and the text file's choosers through the scripted driver, the editor a real process.
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/elements/element_dialogs.h"

#include "host/shell/testing/editor_dialog_fixture.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_INTERAKTIV_GRAFIK.h"
#include "dialog_ids/TEXT_DATEI.h"
#include "platform/base/string_table.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace host {
namespace {

namespace drawing_ids = dialog_ids::d_interaktiv_grafik;
namespace text_file_ids = dialog_ids::text_datei;
namespace fs = std::filesystem;
using namespace platform::ui;

// Opens the file in binary mode so the "\r\n" endings reach the disk as written. The temporary
// stream is flushed and closed at the end of the statement, before any dialog reads the file.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each test gets its own temporary directory, so the choosers list only the files that test
// writes. The recorded messages, parameter() and keepCapture come from the fixture.
class FileChoosersTest : public host::testing::EditorDialogFixture {
protected:
    void SetUp() override {
        EditorDialogFixture::SetUp();
        // Both folders point at the same temporary directory, so bare file names like "old.cad"
        // resolve there and the lists come from it.
        parameter().BildOrdner = dir.path().string();
        parameter().FormularOrdner = dir.path().string();
    }

    // A fresh empty directory for each test, removed with the fixture.
    platform::testing::TempDir dir;
};

// Selecting a 5.11 script fills the window fields from its WD line and locks them. A 5.0 script
// leaves them editable even though it carries the same WD line. OK is then refused twice before it
// is taken: once for a zero border and once for a missing file.
TEST_F(FileChoosersTest, AScriptWithItsOwnWindowLocksTheWindowValues) {
    // The test expects this script's WD line to put 400 into kWidth and 20 into kRefY, and to
    // disable kHeight.
    writeFile(dir.path() / "new.cad", "KALDOR 5.11-Grafik # CAD-Script\r\nWD      400 300 10 20 1 1\r\n");
    writeFile(dir.path() / "old.cad", "KALDOR 5.0-Grafik # CAD-Script\r\nWD      400 300 10 20 1 1\r\n");
    // Starts at old.cad with width 100 and oy 5. The final check expects oy still to be 5, because
    // old.cad's window is never taken.
    DynamicDrawing drawing{"old.cad", 100, 80, 0, 5};
    ScriptedDriver driver;
    driver.onDialog("D_INTERAKTIV_GRAFIK", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        // The name carries no directory, so the "without directory" box starts checked.
        EXPECT_TRUE(*dialog.isChecked(drawing_ids::kWithoutDirectory));
        EXPECT_EQ(*dialog.text(drawing_ids::kGraphicFileName), "old.cad");
        EXPECT_EQ(*dialog.text(drawing_ids::kWidth), "100");
        EXPECT_TRUE(*dialog.isEnabled(drawing_ids::kWidth)) << "an older script brings no window";
        EXPECT_TRUE(d.selectText(drawing_ids::kFiles, "new.cad"));
        EXPECT_EQ(*dialog.text(drawing_ids::kGraphicFileName), "new.cad");
        EXPECT_EQ(*dialog.text(drawing_ids::kWidth), "400");
        EXPECT_EQ(*dialog.text(drawing_ids::kRefY), "20");
        EXPECT_FALSE(*dialog.isEnabled(drawing_ids::kHeight));
        keepCapture(d, "D_INTERAKTIV_GRAFIK.png");
        EXPECT_TRUE(d.selectText(drawing_ids::kFiles, "old.cad"));
        EXPECT_TRUE(*dialog.isEnabled(drawing_ids::kHeight));
        // A width of 0 is refused: OK shows "Invalid border value" and puts the focus back on the
        // width.
        EXPECT_TRUE(d.setText(drawing_ids::kWidth, "0"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(dialog.focusedControl(), drawing_ids::kWidth);
        EXPECT_TRUE(d.setText(drawing_ids::kWidth, "120"));
        // A name that cannot be loaded is refused next, with the focus moved to the file name.
        EXPECT_TRUE(d.setText(drawing_ids::kGraphicFileName, "missing.cad"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_EQ(dialog.focusedControl(), drawing_ids::kGraphicFileName);
        EXPECT_TRUE(d.setText(drawing_ids::kGraphicFileName, "old.cad"));
        // With the box cleared, the stored name gains the directory, as the check on drawing.name
        // below shows.
        EXPECT_TRUE(d.check(drawing_ids::kWithoutDirectory, false));
        EXPECT_TRUE(d.click(IDOK));
    });
    // 1 only because the last OK was accepted. The two refused OKs kept the dialog open.
    EXPECT_EQ(runDynamicDrawingDialog(nullptr, drawing), 1);
    // Both refusals are recorded, in the order the OKs were clicked.
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"Invalid border value", "File cannot be loaded!"}));
    // The directory and the name are joined with a backslash, whatever the platform's separator.
    EXPECT_EQ(drawing.name, dir.path().string() + "\\old.cad");
    EXPECT_EQ(drawing.w, 120);
    EXPECT_EQ(drawing.oy, 5);
}

// The window's width and height are taken up to the CAD units a drawing reaches; more is refused as 0 is.
TEST_F(FileChoosersTest, TheTypedWindowSizeIsKeptToTheDrawingsReach) {
    // A 5.0 script, so width and height stay editable.
    writeFile(dir.path() / "old.cad", "KALDOR 5.0-Grafik # CAD-Script\r\n");
    const struct {
        const char* width;
        const char* height;
        bool taken;
    } cases[] = {
        {"32000", "1", true},
        {"1", "32000", true},
        {"32001", "100", false},
        {"100", "32001", false},
        {"2000000000", "100", false},
        {"100", "2147483647", false},
        {"99999999999", "100", false},
    };
    for (const auto& c : cases) {
        // Names the failing case by its typed size, e.g. "32001 x 100".
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // Cleared so each case sees only its own errors.
        messages.shown.clear();
        DynamicDrawing drawing{"old.cad", 100, 80, 0, 5};
        // A new driver per case, so each run of the dialog uses this case's handler.
        ScriptedDriver driver;
        driver.onDialog("D_INTERAKTIV_GRAFIK", [&](DialogDriver& d) {
            EXPECT_TRUE(d.setText(drawing_ids::kWidth, c.width));
            EXPECT_TRUE(d.setText(drawing_ids::kHeight, c.height));
            EXPECT_TRUE(d.click(IDOK));
            // A refused OK leaves the dialog open, so Cancel must end it and the run returns 0.
            if (!c.taken) {
                EXPECT_TRUE(d.click(IDCANCEL));
            }
        });
        EXPECT_EQ(runDynamicDrawingDialog(nullptr, drawing), c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_TRUE(messages.errors().empty());
            // Round-tripping through to_string shows the number was taken exactly, with no
            // clamping.
            EXPECT_EQ(std::to_string(drawing.w), c.width);
            EXPECT_EQ(std::to_string(drawing.h), c.height);
        } else {
            EXPECT_EQ(messages.errors(), std::vector<std::string>{"Invalid border value"});
            // After Cancel the drawing keeps its width of 100.
            EXPECT_EQ(drawing.w, 100);
        }
    }
}

// "*.TXT" lists both files despite the case difference. A typed pattern then narrows the list, and
// View starts the editor as a separate process with the chosen file's full path.
TEST_F(FileChoosersTest, TheWholeTypedPatternListsAndViewStartsTheEditorWithTheFile) {
    writeFile(dir.path() / "notes.txt", "a");
    writeFile(dir.path() / "notebook.txt", "b");
    const fs::path editor = dir.path() / "editor.sh";
    // The script writes its first argument into "<script>.arg", so the test can read back the path
    // it was started with.
    writeFile(editor, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.arg\"\n");
    // Makes the script executable for its owner.
    fs::permissions(editor, fs::perms::owner_all);
    parameter().EditorProgramm = editor.string();
    // Goes in as the pattern and comes back as the chosen file.
    std::string datei = "*.TXT";
    ScriptedDriver driver;
    driver.onDialog("TEXT_DATEI", [](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.count(text_file_ids::kFiles), 2);
        EXPECT_TRUE(d.setText(text_file_ids::kFileName, "noteb*.txt"));
        d.enter();
        // "noteb*.txt" matches notebook.txt only. Matching on a prefix such as "note" would also
        // have listed notes.txt.
        EXPECT_EQ(*dialog.count(text_file_ids::kFiles), 1) << "the pattern is taken whole";
        EXPECT_TRUE(d.select(text_file_ids::kFiles, 0));
        EXPECT_EQ(*dialog.text(text_file_ids::kFileName), "notebook.txt");
        EXPECT_TRUE(d.click(text_file_ids::kView));
        EXPECT_TRUE(d.check(text_file_ids::kWithoutDirectory, false));
        EXPECT_TRUE(d.click(text_file_ids::kOk));
    });
    EXPECT_EQ(runTextFileDialog(nullptr, datei), 1);
    EXPECT_EQ(datei, dir.path().string() + "\\notebook.txt");
    const fs::path argument = dir.path() / "editor.sh.arg";
    // The editor runs on its own, so this waits up to 200 × 25 ms = 5 s for its output file.
    for (int k = 0; k < 200 && !fs::exists(argument); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(argument);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The editor gets the path built with the platform separator, unlike the backslash-joined
    // result.
    EXPECT_EQ(written, (dir.path() / "notebook.txt").string());
    EXPECT_TRUE(messages.shown.empty());
}

// An empty name on View, a missing file on OK and a missing editor each produce one message, in
// that order. Cancel then leaves the pattern unchanged.
TEST_F(FileChoosersTest, AnEditorThatWillNotStartAndAMissingFileAreReported) {
    writeFile(dir.path() / "notes.txt", "a");
    // The path names nothing, so starting the editor fails.
    parameter().EditorProgramm = (dir.path() / "no-editor").string();
    std::string datei = "*.TXT";
    ScriptedDriver driver;
    driver.onDialog("TEXT_DATEI", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(text_file_ids::kFileName, ""));
        EXPECT_TRUE(d.click(text_file_ids::kView));
        EXPECT_TRUE(d.setText(text_file_ids::kFileName, "gone.txt"));
        EXPECT_TRUE(d.click(text_file_ids::kOk));
        // The refused OK keeps the dialog open and moves the focus to the file name.
        EXPECT_EQ(d.dialog().focusedControl(), text_file_ids::kFileName);
        EXPECT_TRUE(d.setText(text_file_ids::kFileName, "notes.txt"));
        EXPECT_TRUE(d.click(text_file_ids::kView));
        EXPECT_TRUE(d.click(text_file_ids::kCancel));
    });
    EXPECT_EQ(runTextFileDialog(nullptr, datei), 0);
    EXPECT_EQ(datei, "*.TXT");
    // ASSERT ends the test before the indexing below if there are not exactly three messages.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, "Input is not complete!");
    EXPECT_EQ(messages.shown[1].text, "File cannot be loaded!");
    // The failed editor start is reported by the editor's own path, with an error icon.
    EXPECT_EQ(messages.shown[2].text, (dir.path() / "no-editor").string());
    EXPECT_EQ(messages.shown[2].icon, common::MessageIcon::Error);
}

TEST_F(FileChoosersTest, APictureThatCannotBeDescribedIsReported) {
    // A file that does not exist is refused with one error that starts with the file's name.
    showPictureDialog(nullptr, "nothing.bmp", "");
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_EQ(messages.errors()[0], "nothing.bmp : File is not available or has wrong format!");
}

} // namespace
} // namespace host
