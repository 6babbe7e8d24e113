// The file dialog answered by the scripted driver: chosen files, Cancel, unscripted dialogs, the added
// extension of a save dialog and the filter texts.
#include "platform/ui/file_dialog.h"

#include "platform/base/text_file.h"
#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace platform::ui {
namespace {

namespace fs = std::filesystem;

// Keeps only the path of a choice, so the cases can compare results directly; a cancelled or
// unanswered dialog gives nullopt.
std::optional<fs::path> chosenPath(const std::optional<FileDialogChoice>& choice) {
    return choice ? std::optional<fs::path>(choice->path) : std::nullopt;
}

// Each test gets a fresh temporary directory that holds FORMS/PUMP.DLP, so opening that file can
// succeed while other names in FORMS are missing.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::testApplication();
        dir.write("FORMS/PUMP.DLP", "form");
    }

    // Every request starts in FORMS, proposes PUMP.DLP and has the default suffix DLP. The caption
    // "Choose" is the name the driver records and logs, so the checks on fileDialogs() and the log
    // depend on it.
    FileDialogRequest request(FileDialogRequest::Mode mode) const {
        FileDialogRequest r;
        r.mode = mode;
        r.caption = "Choose";
        r.directory = dir / "FORMS";
        r.proposedName = "PUMP.DLP";
        r.filters = {{"Formular", "*.dlp"}, {"Alle Dateien", "*.*"}};
        r.defaultSuffix = "DLP";
        return r;
    }

    platform::testing::TempDir dir;
};

TEST_F(FileDialogTest, TheScriptChoosesOrCancels) {
    using Mode = FileDialogRequest::Mode;
    struct Case {
        const char* name;
        Mode mode;
        std::string answer;          // the script's word after "filedialog"
        std::optional<fs::path> got; // the chosen file
        bool failure;
    };
    const fs::path forms = dir / "FORMS";
    // A relative answer is taken from the request's directory: "PUMP.DLP" gives FORMS/PUMP.DLP. An
    // absolute answer is used as it is. "cancel" and "Cancel" both cancel. In Save mode, a name
    // without an extension gets the default suffix ("NEW" gives FORMS/NEW.DLP), while x.txt keeps
    // its own. In Open mode, a missing file gives no path and one failure.
    const Case cases[] = {
        {"open an existing file", Mode::Open, (forms / "PUMP.DLP").string(), forms / "PUMP.DLP", false},
        {"a name is taken from the dialog's directory", Mode::Open, "PUMP.DLP", forms / "PUMP.DLP", false},
        {"open refuses a missing file", Mode::Open, "GONE.DLP", std::nullopt, true},
        {"open cancelled", Mode::Open, "cancel", std::nullopt, false},
        {"save a new file gets the extension", Mode::Save, "NEW", forms / "NEW.DLP", false},
        {"save keeps a given extension", Mode::Save, (dir / "x.txt").string(), dir / "x.txt", false},
        {"save cancelled", Mode::Save, "Cancel", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own driver from a one-line script, so each dialog is served by
        // exactly one file answer.
        auto driver = ScriptedDriver::fromScript("filedialog " + c.answer + "\n");
        ASSERT_TRUE(driver) << driver.error();
        (*driver)->setLogFile(dir / "ui.log");
        std::optional<fs::path> got;
        // failuresOf collects the test failures raised inside the call, so the expected failure of
        // the missing-file case is counted here instead of failing this test.
        const auto failures =
            platform::testing::failuresOf([&] { got = chosenPath(chooseFile(nullptr, request(c.mode))); });
        EXPECT_EQ(got, c.got);
        EXPECT_EQ(failures.size(), c.failure ? 1u : 0u) << "a failure fails the test";
        EXPECT_EQ((*driver)->failures().size(), c.failure ? 1u : 0u);
        // The answer is used up even when Open refuses it, so nothing is left pending in any case.
        EXPECT_EQ((*driver)->pendingFileAnswers(), 0);
        ASSERT_EQ((*driver)->fileDialogs().size(), 1u);
        EXPECT_EQ((*driver)->fileDialogs().front(), "Choose");
    }
    const std::string log = *readFileBytes(dir / "ui.log");
    // A log line reads "filedialog <caption> -> <result>". An accepted answer is logged as its
    // full path, and a cancel is logged as lowercase "cancel", whichever case the script used.
    EXPECT_NE(log.find("filedialog Choose -> " + (forms / "PUMP.DLP").string() + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("filedialog Choose -> cancel\n"), std::string::npos) << log;
}

// With no "check" line, the box keeps the state the request gave it. "check 0" or "check 1" sets
// the state. A "check" line for a request without a box is one failure, but the chosen file still
// comes back and its state stays false.
TEST_F(FileDialogTest, TheCheckBoxKeepsItsStateOrTakesTheScripts) {
    struct Case {
        const char* script;
        bool box;        // the request shows a check box
        bool checked;    // its state when the dialog opens
        bool result;     // the state given back
        size_t failures; // ticking a box that is not there fails
    };
    const Case cases[] = {
        {"filedialog PUMP.DLP\n", true, true, true, 0},
        {"filedialog PUMP.DLP\ncheck 0\n", true, true, false, 0},
        {"filedialog PUMP.DLP\ncheck 1\n", true, false, true, 0},
        {"filedialog PUMP.DLP\ncheck 1\n", false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto driver = ScriptedDriver::fromScript(c.script);
        ASSERT_TRUE(driver) << driver.error();
        auto r = request(FileDialogRequest::Mode::Open);
        // An empty check-box text means the dialog shows no box.
        r.checkBox = c.box ? "ignoriere Verzeichnis" : "";
        r.checked = c.checked;
        std::optional<FileDialogChoice> choice;
        const auto failures = platform::testing::failuresOf([&] { choice = chooseFile(nullptr, r); });
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->checked, c.result);
        EXPECT_EQ(failures.size(), c.failures);
        EXPECT_EQ((*driver)->failures().size(), c.failures);
    }
}

// The driver is built directly and holds only a message-box answer. The file dialog cannot take
// that answer, so it reports one failure that names its caption in quotes and returns cancel.
// allowUnused marks the leftover answer as one that may stay unserved, and the last check expects
// it to stay pending.
TEST_F(FileDialogTest, AnUnscriptedDialogIsAFailureAndCancelled) {
    ScriptedDriver driver;
    driver.answerMessageBox(IDOK).allowUnused(); // an answer of another kind does not serve a file dialog
    // The path starts out non-empty, so the nullopt seen afterwards can only come from the call.
    std::optional<fs::path> got = dir.path();
    const auto failures = platform::testing::failuresOf(
        [&] { got = chosenPath(chooseFile(nullptr, request(FileDialogRequest::Mode::Open))); });
    EXPECT_EQ(got, std::nullopt);
    ASSERT_EQ(failures.size(), 1u) << "it fails the test";
    EXPECT_NE(failures.front().find("unexpected file dialog \"Choose\""), std::string::npos);
    ASSERT_EQ(driver.failures().size(), 1u);
    EXPECT_NE(driver.failures().front().find("unexpected file dialog \"Choose\""), std::string::npos);
    EXPECT_EQ(driver.pendingAnswers(), 1);
}

// Answers are served in script order: the Open dialog takes PUMP.DLP, its ticked box and its
// capture. The message-box answer is skipped because it is of another kind, so the Save dialog
// takes OUT.DLP and the second capture.
TEST_F(FileDialogTest, AnswersServeTheDialogsInTurnAndCapture) {
    const fs::path first = dir / "open.png";
    const fs::path second = dir / "save.png";
    auto driver = ScriptedDriver::fromScript("filedialog PUMP.DLP\ncheck 1\ncapture " + first.string() +
                                             "\nmessagebox yes\nfiledialog OUT.DLP\ncapture " + second.string() + "\n");
    ASSERT_TRUE(driver) << driver.error();
    auto open = request(FileDialogRequest::Mode::Open);
    open.checkBox = "ignoriere Verzeichnis";
    const auto opened = chooseFile(nullptr, open);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->path, dir / "FORMS" / "PUMP.DLP");
    EXPECT_TRUE(opened->checked) << "the script ticked the box";
    auto save = request(FileDialogRequest::Mode::Save);
    save.caption = "Save As";
    // The caption is now "Save As" and the dialog is still served, so file answers here are not
    // matched by caption.
    EXPECT_EQ(chosenPath(chooseFile(nullptr, save)), dir / "FORMS" / "OUT.DLP");
    EXPECT_EQ((*driver)->pendingAnswers(), 1) << "the message box answer waits for its box";
    (*driver)->allowUnused();
    for (const fs::path& png : {first, second}) {
        const QImage image(QString::fromStdString(png.string()));
        ASSERT_FALSE(image.isNull()) << png;
        // The width check rejects an empty or tiny capture.
        EXPECT_GT(image.width(), 200);
        // When SUITE_CAPTURE_DIR is set, the captures are copied there to be looked at; they keep
        // a "file-dialog-" prefix and overwrite older copies.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / ("file-dialog-" + png.filename().string()),
                          fs::copy_options::overwrite_existing);
    }
}

TEST(FileDialogScript, FileDialogLines) {
    struct Case {
        const char* script;
        int answers;
        const char* error; // empty: valid
    };
    const Case cases[] = {
        {"filedialog cancel\ncapture a.png\nfiledialog /forms/x.dlp\n", 2, ""},
        {"filedialog\n", 0, "line 1"},
        {"filedialog x\ncheck yes\n", 0, "line 2"},
        {"filedialog x\ndialog D_X\ncheck 10 1\n", 1, ""},
        // a capture after a file dialog belongs to it, not to the dialog section before it
        {"dialog D_X\nclick 1\nfiledialog cancel\ncapture a.png\n", 1, ""},
    };
    for (const Case& c : cases) {
        auto driver = ScriptedDriver::fromScript(c.script);
        // An empty expected error marks a script that must parse.
        if (*c.error == '\0') {
            ASSERT_TRUE(driver) << c.script << driver.error();
            EXPECT_EQ((*driver)->pendingFileAnswers(), c.answers) << c.script;
            (*driver)->allowUnused(); // read, not served
        } else {
            ASSERT_FALSE(driver) << c.script;
            EXPECT_NE(driver.error().find(c.error), std::string::npos) << driver.error();
        }
    }
}

TEST(FileDialogFilters, ShowEachPatternInBothCasesOnce) {
    struct Case {
        FileDialogRequest::Filter filter;
        std::string shown;
    };
    // Each pattern is shown as written, then in lower case and in upper case, with no repeats:
    // "*.Bmp" gives "*.Bmp *.bmp *.BMP", and "*.gif" gives only two forms. A name that already
    // ends in its pattern list is not given a second one. "*.*" stays as it is, an empty pattern
    // becomes "*", and runs of spaces collapse.
    const Case cases[] = {
        {{"Formular", "*.dlp"}, "Formular (*.dlp *.DLP)"},
        {{"Formular (*.dlp)", "*.dlp"}, "Formular (*.dlp *.DLP)"},
        {{"Alle Dateien", "*.*"}, "Alle Dateien (*.*)"},
        {{"Bilder", "*.Bmp  *.gif"}, "Bilder (*.Bmp *.bmp *.BMP *.gif *.GIF)"},
        {{"Alles", ""}, "Alles (*)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileDialogFilters({c.filter}), std::vector<std::string>{c.shown}) << c.filter.name;
}

} // namespace
} // namespace platform::ui
