// The program's file dialog rules over a fake file dialog: the filters, the proposed name, the two kinds and the
// kept state of "ignoriere Verzeichnis".
#include "host/shell/dialogs/common/file_dialog.h"

#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Every DateiDialog call in these tests goes through a recording chooser. The tests can then
// inspect the FileRequest it built and decide what the user answers.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setFileChooser hands back the chooser it replaces, which TearDown puts back. The lambda
        // stores each request in call order and returns whatever answer holds at that moment, so a
        // test sets answer before calling DateiDialog.
        previous = setFileChooser([this](const platform::ui::Window*, const FileRequest& request) {
            requests.push_back(request);
            return answer;
        });
        // VerzeichnisIgnorieren() is a reference to state that survives between calls. Resetting
        // it to 0 stops a box ticked in one test from showing up ticked in the next.
        VerzeichnisIgnorieren() = 0;
    }
    void TearDown() override { setFileChooser(previous); }

    std::vector<FileRequest> requests;
    // An empty optional makes the chooser report a cancel.
    std::optional<FileChoice> answer;
    FileChooser previous;
};

TEST_F(FileDialogTest, SaveOfferedWithTwoFiltersAndTheProposedName) {
    answer = FileChoice{"/home/me/out/DRIVE.EXE"};
    std::string path = "C:\\KALDOR\\PROG\\DRIVE.EXE";
    // Kind 1 asks for a save. The result 1 means a file was chosen, and path is overwritten with
    // the chooser's answer.
    EXPECT_EQ(DateiDialog(nullptr, path, 1, "Programme", "*.EXE", "Save program", "/home/me"), 1);
    EXPECT_EQ(path, "/home/me/out/DRIVE.EXE");
    ASSERT_EQ(requests.size(), 1u);
    const FileRequest& r = requests[0];
    EXPECT_EQ(r.kind, FileRequest::Kind::Save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_FALSE(r.ignoreDirectoryBox);
    // Only the file name of the incoming path is proposed. The directory comes from the last
    // argument instead.
    EXPECT_EQ(r.proposedName, "DRIVE.EXE");
    EXPECT_EQ(r.directory, "/home/me");
    EXPECT_EQ(r.title, "Save program");
    ASSERT_EQ(r.filters.size(), 2u);
    // Filter labels and patterns are padded with blanks to 30 characters: 9 characters plus 21
    // blanks, 12 plus 18, and 3 plus 27.
    EXPECT_EQ(r.filters[0].first, "Programme" + std::string(21, ' '));
    EXPECT_EQ(r.filters[1].first, "Alle Dateien" + std::string(18, ' '));
    EXPECT_EQ(r.filters[1].second, "*.*" + std::string(27, ' '));
    const std::string longName(40, 'n');
    // A 40-character label is cut to the same 30-character width that the padding fills.
    DateiDialog(nullptr, path, 1, longName, "*.X", "", "");
    EXPECT_EQ(requests[1].filters[0].first, std::string(30, 'n'));
}

TEST_F(FileDialogTest, OpenKeepsTheIgnoreDirectoryBox) {
    // The second member of FileChoice is how the user left the "ignoriere Verzeichnis" box.
    answer = FileChoice{"/forms/A.DLP", true};
    std::string path;
    EXPECT_EQ(DateiDialog(nullptr, path, 2, "Formular", "*.DLP", "Open", "/forms"), 1);
    // Only the open kind (2) shows the box; the save request in the previous test had it hidden.
    EXPECT_TRUE(requests[0].ignoreDirectoryBox);
    // The box is offered unticked because SetUp left the kept state at 0, and the ticked answer
    // then stores 1.
    EXPECT_FALSE(requests[0].ignoreDirectory);
    EXPECT_EQ(VerzeichnisIgnorieren(), 1);
    answer = FileChoice{"/forms/B.DLP", false};
    EXPECT_EQ(DateiDialog(nullptr, path, 2, "Formular", "*.DLP", "Open", "/forms"), 1);
    // The second request starts ticked, taken from the state the first call stored, and the
    // unticked answer writes 0 back.
    EXPECT_TRUE(requests[1].ignoreDirectory) << "the state of the last call";
    EXPECT_EQ(VerzeichnisIgnorieren(), 0);
}

TEST_F(FileDialogTest, CancelAndOtherKindsGiveNothing) {
    std::string path = "kept";
    answer = std::nullopt;
    // A cancel gives 0 and leaves path as it was.
    EXPECT_EQ(DateiDialog(nullptr, path, 1, "F", "*.*", "", ""), 0);
    // Kind 3 is neither open nor save, so it returns 0 without asking the chooser; only one
    // request gets recorded.
    EXPECT_EQ(DateiDialog(nullptr, path, 3, "F", "*.*", "", ""), 0);
    EXPECT_EQ(path, "kept");
    EXPECT_EQ(requests.size(), 1u) << "kind 3 asks nothing";
    // With no chooser installed, DateiDialog gives 0 even though an answer is waiting. TearDown
    // restores the saved chooser afterwards.
    setFileChooser(nullptr);
    answer = FileChoice{"/x"};
    EXPECT_EQ(DateiDialog(nullptr, path, 2, "F", "*.*", "", ""), 0) << "without a file dialog";
}

TEST(PlatformFileChooser, ShowsTheRequestInThePlatformsDialog) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    dir.write("forms/PUMP.DLP", "form");
    const FileChooser previous = setFileChooser(platformFileChooser());
    // Each "filedialog" line answers one dialog, either with a file name or with cancel, and
    // "check 1" ticks the box. Four dialogs are therefore expected.
    auto driver = platform::ui::ScriptedDriver::fromScript("filedialog PUMP.DLP\ncheck 1\nfiledialog GONE.DLP\n"
                                                           "filedialog NEW.DLP\nfiledialog cancel\n");
    ASSERT_TRUE(driver) << driver.error();
    const std::string forms = (dir / "forms").string();
    // A name is taken from the start directory; an open dialog takes only a file that exists.
    std::string path = "PUMP.DLP";
    EXPECT_EQ(DateiDialog(nullptr, path, 2, "Formular", "*.dlp", "Open", forms), 1);
    EXPECT_EQ(path, (dir / "forms" / "PUMP.DLP").string());
    EXPECT_EQ(VerzeichnisIgnorieren(), 1) << "the box \"ignoriere Verzeichnis\" was ticked";
    // gone starts at -1, so the check below proves the call really returned 0.
    int gone = -1;
    const auto failures =
        platform::testing::failuresOf([&] { gone = DateiDialog(nullptr, path, 2, "Formular", "*.dlp", "Open", forms); });
    EXPECT_EQ(gone, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no file"), std::string::npos) << failures[0];
    // A save dialog accepts a name that does not exist yet, and the result is joined onto the
    // start directory.
    EXPECT_EQ(DateiDialog(nullptr, path, 1, "Formular", "*.dlp", "Save As", forms), 1);
    EXPECT_EQ(path, (dir / "forms" / "NEW.DLP").string());
    // The scripted cancel ends this save with 0.
    EXPECT_EQ(DateiDialog(nullptr, path, 1, "Formular", "*.dlp", "Save As", forms), 0);
    // The refused open shows up as exactly one dialog, so the titles come out as two opens
    // followed by two saves.
    EXPECT_EQ((*driver)->fileDialogs(), (std::vector<std::string>{"Open", "Open", "Save As", "Save As"}));
    // This test has no fixture, so it restores the chooser and clears the kept box state itself.
    setFileChooser(previous);
    VerzeichnisIgnorieren() = 0;
}

} // namespace
} // namespace host
