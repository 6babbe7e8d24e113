// The pages to mail: the choice and the mail program's argument as tables, and the dialog through the scripted
// driver with a stand-in mail program that records its arguments and answers, or stays silent.
#include "host/shell/dialogs/form/email_pages_dialog.h"
#include "host/shell/commands/mail_commands.h"

#include "host/draw/page_geometry.h"
#include "host/shell/dialogs/common/mail_texts.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "platform/base/text_file.h"
#include "platform/process/command_line.h"
#include "platform/canvas/emf_player.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/scripted_driver.h"

#include "dialog_ids/EMAIL_SEITEN_DIALOG.h"
#include "host/shell/testing/view_fixture.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace dialog_ids::email_seiten_dialog;
using namespace platform::ui;
using namespace std::chrono_literals;

TEST(EmailPages, TheMailProgramGetsTheConvertedDocumentAsOneArgument) {
    // The command line is split back into its arguments, so paths with spaces must reach the
    // program whole.
    const auto argv = platform::splitCommandLine(
        mailProgramCommand("/opt/belt suite/EMAIL.EXE", "/home/a b/.mail/vkoemail.doc"));
    const std::vector<std::string> expected{"/opt/belt suite/EMAIL.EXE", std::string("-e:") + kSupportMailAddress,
                                            std::string("-ae:") + kSupportMailName,
                                            "-d:/home/a b/.mail/vkoemail.doc", "-ad:VKO.DOC"};
    EXPECT_EQ(argv, expected);
}

TEST(EmailPages, ThePagesAndTheArgumentList) {
    // Builds the ten boxes from 1-based page numbers.
    auto ticked = [](std::initializer_list<int> pages) {
        std::array<bool, 10> boxes{};
        for (int k : pages)
            boxes[static_cast<std::size_t>(k - 1)] = true;
        return boxes;
    };
    // With all set, the boxes are ignored and pages 1 to pageCount are taken; boxes past pageCount
    // are dropped, and no pages give an empty list rather than the bare folder.
    const struct {
        const char* name;
        bool all;
        int pageCount;
        std::array<bool, 10> boxes;
        std::string folder;
        std::string list;
    } cases[] = {
        {"all pages", true, 3, ticked({2}), "mail", "mail/[E1][E2][E3]"},
        {"pages 2 and 4", false, 5, ticked({2, 4}), "mail", "mail/[E2][E4]"},
        {"a folder that ends with its separator", false, 5, ticked({2, 4}), "mail/", "mail/[E2][E4]"},
        {"a box past the last page is left out", false, 3, ticked({1, 7}), "mail", "mail/[E1]"},
        {"nothing ticked", false, 5, ticked({}), "mail", ""},
        {"ten pages", true, 10, ticked({}), "T", "T/[E1][E2][E3][E4][E5][E6][E7][E8][E9][E10]"},
    };
    for (const auto& c : cases) {
        const std::vector<int> pages = chooseEmailPages(c.all, c.pageCount, c.boxes);
        EXPECT_EQ(makeEmailArgumentList(c.folder, pages), c.list) << c.name;
    }
    // A folder that already ends with a backslash gets no second separator.
    EXPECT_EQ(joinEmailPath("C:\\TEMP\\", "vkoemail.doc"), "C:\\TEMP\\vkoemail.doc");
}

class EmailDialogTest : public host::testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_TRUE(registerWindowDialogs(SUITE_BUILD_DIR));
        // A form whose last element lies on page 5.
        load(makeForm("PAGES.DLP", {.grosse = "EL.-A4", .more = [](FormBuilder& form) {
                                        form.element(
                                            {.Typ = 'R', .x1 = 30, .y1 = 4 * 890 + 100, .x2 = 90, .y2 = 4 * 890 + 160});
                                    }}));
        // Guards the page count that the dialog checks below depend on.
        ASSERT_GE(SeitenAnzahlBerechnen(), 5);
        fs::create_directories(dir / "programs");
        fs::create_directories(dir / "mail");
        request.programDirectory = dir / "programs";
        request.folder = dir / "mail";
    }

    // The stand-in: its arguments one a line in "arguments"; with `answers` it writes the answer file into the
    // folder its first argument names.
    void wordmail(bool answers) {
        const fs::path arguments = dir / "arguments";
        // The arguments go to a .part file that is then renamed, so "arguments" only appears once
        // it is complete.
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + arguments.string() +
                             ".part\"\nmv \"" + arguments.string() + ".part\" \"" + arguments.string() + "\"\n";
        // The folder is the first argument cut at its first "/[", and the answer written there is
        // an empty vkoemail.doc.
        if (answers)
            script += "folder=\"${1%%/\\[*}\"\n: > \"$folder/vkoemail.doc\"\n";
        const fs::path program = dir.write("programs/Wordmail", script);
        // owner_all makes the script executable.
        fs::permissions(program, fs::perms::owner_all);
    }
    std::string recordedArguments() {
        auto text = platform::readFileBytes(dir / "arguments");
        return text ? *text : std::string();
    }

    EmailPagesRequest request;
};

TEST_F(EmailDialogTest, PagesTwoAndFourGoAsMetafilesWithTheirArgumentList) {
    wordmail(true);
    // An earlier answer with content, so the empty file found afterwards shows it was replaced.
    dir.write("mail/vkoemail.doc", "an answer of an earlier mail");
    // A 1280 x 1024 screen with a form window of 1000 x 700 pixels.
    request.window = FormAnsichtGroesse{1280, 1024, {0, 0, 1000, 700}};
    platform::testing::CaptureFolder captures;
    ScriptedDriver driver;
    driver.onDialog("EMAIL_SEITEN_DIALOG", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(dialog.caption(), "Zervolan - E-Mail");
        EXPECT_TRUE(*dialog.isChecked(kAll));
        // A box for each of the form's pages and none beyond, none ticked while "All" stands.
        const int count = SeitenAnzahlBerechnen();
        // Fewer pages than boxes, so some boxes must stay hidden.
        ASSERT_LT(count, kEmailPageBoxes);
        for (int k = 0; k < kEmailPageBoxes; ++k) {
            EXPECT_FALSE(*dialog.isEnabled(kPage1 + k)) << k + 1;
            EXPECT_FALSE(*dialog.isChecked(kPage1 + k)) << k + 1;
            EXPECT_EQ(*dialog.isShown(kPage1 + k), k < count) << "page " << k + 1;
        }
        // Pages enables just the boxes of existing pages; All below disables them again.
        EXPECT_TRUE(d.click(kPages));
        for (int k = 0; k < kEmailPageBoxes; ++k)
            EXPECT_EQ(*dialog.isEnabled(kPage1 + k), k < count) << "page " << k + 1;
        EXPECT_TRUE(d.click(kAll));
        EXPECT_FALSE(*dialog.isEnabled(kPage1));
        EXPECT_TRUE(d.click(kPages));
        EXPECT_TRUE(d.check(kPage2, true));
        EXPECT_TRUE(d.check(kPage4, true));
        EXPECT_TRUE(d.capture(captures.path() / "EMAIL_SEITEN_DIALOG.png"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(EmailSeitenDialog(nullptr, request), 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
    // Only the ticked pages 2 and 4 reach the program, as one argument on one line.
    EXPECT_EQ(recordedArguments(), (dir / "mail").string() + "/[E2][E4]\n");
    for (const char* page : {"E2.EMF", "E4.EMF"}) {
        auto bytes = platform::readFileBytes(dir / "mail" / page);
        ASSERT_TRUE(bytes.ok()) << page;
        auto header = platform::canvas::readEmfHeader(*bytes);
        ASSERT_TRUE(header.ok()) << page;
        EXPECT_EQ(header->frame, (platform::canvas::Rect{0, 0, 15625, 19277})) << "framed by the window";
    }
    // Page 3 was not ticked, so it gets no metafile.
    EXPECT_FALSE(fs::exists(dir / "mail" / "E3.EMF"));
    EXPECT_EQ(fs::file_size(dir / "mail" / "vkoemail.doc"), 0u) << "the earlier answer was removed first";
}

// A mail program that is not there is named as not installed; one that is there and does not start shows the
// command line. Both under the suite's caption, and the dialog stays open.
TEST_F(EmailDialogTest, AMailProgramThatIsMissingOrDoesNotStartLeavesTheDialogOpen) {
    // No box is touched, so All stands and the list holds all five pages.
    const std::string list = (dir / "mail").string() + "/[E1][E2][E3][E4][E5]";
    const std::string program = (dir / "programs" / "Wordmail.exe").string();
    // The first case writes no script, so the program is missing; the second writes one whose
    // interpreter does not exist, so starting it fails.
    const struct {
        const char* script; // the stand-in's text; none: not installed
        std::string message;
    } cases[] = {
        {nullptr, programNotInstalledText(platform::language::kEnglish, "Wordmail.exe", (dir / "programs").string())},
        {"#!/nonexistent/interpreter\n", "Fehler bei Starten:" + program + " " + list},
    };
    for (const auto& c : cases) {
        // Files stay between passes, so the script written for the second case is not there during
        // the first.
        if (c.script)
            fs::permissions(dir.write("programs/Wordmail", c.script), fs::perms::owner_all);
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog("EMAIL_SEITEN_DIALOG", [&](DialogDriver& d) {
            // The failed start is reported, yet the dialog stays open with OK enabled again, and
            // Cancel then returns 0.
            EXPECT_TRUE(d.click(IDOK));
            EXPECT_TRUE(d.dialog().isOpen());
            EXPECT_TRUE(*d.dialog().isEnabled(IDOK));
            EXPECT_TRUE(d.click(IDCANCEL));
        });
        EXPECT_EQ(EmailSeitenDialog(nullptr, request), 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front().caption, std::optional<std::string>("ZERVOLAN"));
    }
}

TEST_F(EmailDialogTest, ASilentMailProgramEndsTheWaitWithAMessageOrByCancel) {
    // The script writes no answer file, so the wait can only end at the limit or by Cancel.
    wordmail(false);
    request.limit = 300ms;
    request.formLanguage = platform::language::kGerman;
    ScriptedDriver driver;
    driver.onDialog("EMAIL_SEITEN_DIALOG", [&](DialogDriver& d) {
        // With a 300 ms limit the wait ends by itself, with one message, and the dialog stays
        // open.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "the wait ended at the limit";
        EXPECT_TRUE(*d.dialog().isEnabled(IDOK));
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Wordmail.exe hat die Seiten nicht \xFC"
                                                             "bernommen."});
        // Waiting again, the user gives up: Cancel is there while the dialog waits.
        request.limit = 60s;
        bool cancelEnabled = false, okEnabled = true;
        // The timer fires while the second wait runs and d.click(IDOK) has not returned; it
        // records the buttons' states during the wait, then clicks Cancel through its own driver.
        QTimer::singleShot(300, [&] {
            DialogDriver during(d.dialog());
            cancelEnabled = *d.dialog().isEnabled(IDCANCEL);
            okEnabled = *d.dialog().isEnabled(IDOK);
            EXPECT_TRUE(during.click(IDCANCEL));
        });
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(cancelEnabled);
        EXPECT_FALSE(okEnabled);
    });
    // Cancel ends the run with 0 and adds no second message.
    EXPECT_EQ(EmailSeitenDialog(nullptr, request), 0);
    EXPECT_EQ(messages.texts().size(), 1u);
}

} // namespace
} // namespace host
