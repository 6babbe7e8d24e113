// The print commands through the scripted driver: the options, the print dialog answered by script, PDF
// files, two pages to a sheet, refusals and failures, the preview, and printer configuration files.
#include "host/shell/commands/print_commands.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/DLG_DRUCKEN.h"
#include "dialog_ids/LUMO_DRUCK_SETUP_WD_DLG.h"
#include "host/draw/form_elements.h"
#include "host/draw/page_geometry.h"
#include "host/model/form_builder.h"
#include "host/shell/dialogs/common/print_abort_dialog.h"
#include "host/shell/dialogs/common/print_setup_dialog.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "platform/base/text_file.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace host {
namespace {

namespace abort_ids = dialog_ids::dlg_drucken;
namespace print_ids = dialog_ids::lumo_druck_setup_wd_dlg;

using common::testing::RecordingMessages;
using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::PageOrientation;
using platform::ui::ScriptedDriver;
using Answer = ScriptedDriver::PrintDialogAnswer;

// Name of the print options dialog that each print shows before the print dialog; tests answer it
// through the scripted driver.
constexpr const char* kOptions = "LUMO_DRUCK_SETUP_WD_DLG";

// True when any text holds `part` as a substring; an empty list gives false.
bool contains(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos)
            return true;
    return false;
}

// The order matters: the program is started in the temporary directory before the three-page form
// is created in it. Messages are cleared last, so form creation leaves none behind.
class PrintCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        // The program is given the temporary directory, so every file it writes stays inside
        // `dir`.
        ASSERT_TRUE(program.start({}, dir.path()));
        printSettings() = PrintSettings{};
        makeForm(3);
        messages.clear();
    }
    // The print settings last for the program's run: the next test meets them as a new run would.
    void TearDown() override {
        program.shutDown();
        printSettings() = PrintSettings{};
    }

    // A new form with the text "Seite n" near the top of each of its `pageCount` pages.
    void makeForm(int pageCount) {
        ASSERT_EQ(program.document.NeuesFormularAnlegen(
                      {.directory = dir.path().string(), .fileName = "Print.dlp", .title = "Druck", .size = "EL.-A4"}),
                  1);
        // Page p's text goes to y = (p − 1) · 890 + 100: 100, 990 and 1880 for three pages. The
        // page count check that follows confirms that each text starts its own page.
        for (int p = 1; p <= pageCount; ++p) {
            std::string text = "Seite " + std::to_string(p);
            ASSERT_EQ(TextElementAnlegen(text, 60, (p - 1) * 890 + 100), 1);
        }
        ASSERT_EQ(SeitenAnzahlBerechnen(), pageCount);
    }

    // The text of each sheet of the PDF file.
    std::vector<std::string> sheetsOf(const std::filesystem::path& pdf, const std::string& boxStart = "0 0 595") {
        std::vector<std::string> texts;
        auto bytes = platform::readFileBytes(pdf);
        if (!bytes.ok()) {
            ADD_FAILURE() << "no PDF file " << pdf;
            return texts;
        }
        for (const auto& page : platform::testing::pdfPages(*bytes)) {
            // rfind with position 0 only matches at the start, so this is a prefix test.
            EXPECT_EQ(page.mediaBox.rfind(boxStart, 0), 0u) << page.mediaBox;
            texts.push_back(page.text);
        }
        return texts;
    }

    static void pressOk(DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); }

    // Members are destroyed in reverse order, so `program` goes before `messages` and `dir` is
    // removed last.
    platform::testing::TempDir dir;
    RecordingMessages messages;
    HostProgram program;
};

// Each sheet's text holds exactly the pages named.
void expectSheets(const std::vector<std::string>& sheets, const std::vector<std::vector<int>>& pages) {
    // `pages[s]` lists the pages sheet s must hold; each of pages 1 to 4 must appear exactly when
    // listed. For example, {{1, 2}, {3}} requires "Seite 1" and "Seite 2" on sheet 0, and only
    // "Seite 3" on sheet 1.
    ASSERT_EQ(sheets.size(), pages.size()) << ::testing::PrintToString(sheets);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        for (int p = 1; p <= 4; ++p) {
            const bool wanted = std::find(pages[s].begin(), pages[s].end(), p) != pages[s].end();
            EXPECT_EQ(sheets[s].find("Seite " + std::to_string(p)) != std::string::npos, wanted)
                << "sheet " << s << " page " << p << ": " << sheets[s];
        }
    }
}

TEST_F(PrintCommandTest, PrintsTheFormIntoThePdfFileChosenInThePrintDialog) {
    const auto pdf = dir / "druck.pdf";
    ScriptedDriver driver;
    bool lockedDuringDialogs = false;
    driver.onDialog(kOptions, [&](DialogDriver& d) {
        // While the options dialog is up, a print job counts as running and creating a new form is
        // refused (returns 0).
        lockedDuringDialogs = printJobRunning() && program.document.NeuesFormularAnlegen({}) == 0;
        pressOk(d);
    });
    driver.answerPrintDialog({.pdfFile = pdf});
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 1);
    EXPECT_EQ(driver.printDialogs().size(), 1u);
    EXPECT_TRUE(lockedDuringDialogs) << "the form cannot change while a print runs";
    EXPECT_FALSE(printJobRunning());
    expectSheets(sheetsOf(pdf), {{1}, {2}, {3}});
    // A finished print leaves only the PDF itself, with no ".part" file beside it.
    EXPECT_FALSE(std::filesystem::exists(dir / "druck.pdf.part"));
    EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(PrintCommandTest, CancelInTheAbortDialogStopsThePrint) {
    const auto pdf = dir / "abbruch.pdf";
    ScriptedDriver driver;
    driver.onDialog(kOptions, pressOk);
    std::string titel;
    // Cancel in the abort dialog; its title field must hold the form title "Druck". A screenshot
    // is written only when SUITE_CAPTURE_DIR is set.
    driver.onDialog("DLG_DRUCKEN", [&](DialogDriver& d) {
        titel = *d.dialog().text(abort_ids::kTitle);
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "DLG_DRUCKEN.png"));
        }
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    driver.answerPrintDialog({.pdfFile = pdf});
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
    EXPECT_EQ(titel, "Druck") << "the dialog names the form";
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "a cancelled job leaves no file";
    EXPECT_FALSE(std::filesystem::exists(dir / "abbruch.pdf.part"));
    EXPECT_TRUE(messages.shown.empty()) << "a cancel is no printer fault: " << ::testing::PrintToString(messages.texts());
    EXPECT_FALSE(printJobRunning());

    // The next print runs to its end with the dialog left alone.
    ScriptedDriver again;
    // This driver has no handler for DLG_DRUCKEN, yet that dialog is still shown once and the
    // print runs to its end.
    again.onDialog(kOptions, pressOk);
    again.answerPrintDialog({.pdfFile = pdf});
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 1);
    EXPECT_EQ(std::count(again.shownDialogs().begin(), again.shownDialogs().end(), "DLG_DRUCKEN"), 1);
    expectSheets(sheetsOf(pdf), {{1}, {2}, {3}});
}

TEST_F(PrintCommandTest, TwoPagesToASheetInsistOnLandscape) {
    const auto pdf = dir / "zwei.pdf";
    ScriptedDriver driver;
    driver.onDialog(kOptions, [](DialogDriver& d) {
        EXPECT_TRUE(d.click(print_ids::kTwoPages));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The user turns the sheets back to portrait: message 247 and the dialog again.
    driver.answerPrintDialog({.pdfFile = pdf, .orientation = PageOrientation::Portrait});
    driver.answerPrintDialog({.pdfFile = pdf, .orientation = PageOrientation::Landscape});
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 1);
    EXPECT_EQ(driver.printDialogs().size(), 2u);
    EXPECT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(contains(messages.texts(), "2 pages in one"));
    // Landscape sheets (842 wide) carry two pages each: pages 1 and 2, then page 3 alone.
    expectSheets(sheetsOf(pdf, "0 0 842"), {{1, 2}, {3}});
}

TEST_F(PrintCommandTest, ChosenPagesAndAListing) {
    const auto pages = dir / "seiten.pdf";
    const auto listing = dir / "liste.pdf";
    ScriptedDriver driver;
    // The driver's answers are used in the order they are set: this options handler and the first
    // PDF belong to the page print, with page 1 unchecked and pages 2 and 3 checked.
    driver.onDialog(kOptions, [](DialogDriver& d) {
        EXPECT_TRUE(d.click(print_ids::kPages));
        EXPECT_TRUE(d.check(print_ids::kPage1, false));
        EXPECT_TRUE(d.check(print_ids::kPage2, true));
        EXPECT_TRUE(d.check(print_ids::kPage3, true));
        EXPECT_TRUE(d.click(IDOK));
    });
    driver.answerPrintDialog({.pdfFile = pages});
    driver.onDialog(kOptions, [](DialogDriver& d) {
        // The second options handler serves the variable listing, whose two-pages option must be
        // disabled.
        EXPECT_FALSE(*d.dialog().isEnabled(print_ids::kTwoPages)) << "a listing has no page options";
        EXPECT_TRUE(d.click(IDOK));
    });
    driver.answerPrintDialog({.pdfFile = listing});
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 1);
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Variables), 1);
    expectSheets(sheetsOf(pages), {{2}, {3}});
    const auto listed = sheetsOf(listing);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].find("Druck"), std::string::npos) << "the form's title heads the listing: " << listed[0];
}

// Each refusal returns 0; a cancelled options dialog means the print dialog is never opened.
TEST_F(PrintCommandTest, NothingPrintsWhenRefusedOrCancelled) {
    const auto pdf = dir / "nie.pdf";
    {
        SCOPED_TRACE("options cancelled");
        ScriptedDriver driver;
        driver.onDialog(kOptions, [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        EXPECT_TRUE(driver.printDialogs().empty());
    }
    {
        SCOPED_TRACE("print dialog cancelled");
        ScriptedDriver driver;
        driver.onDialog(kOptions, pressOk);
        driver.answerPrintDialog({.print = false, .pdfFile = pdf});
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
    }
    EXPECT_TRUE(messages.shown.empty());
    {
        SCOPED_TRACE("not calculated");
        // Adding the variable Status with value 0.0 makes printCommand refuse before any dialog,
        // with a message containing "prevents you printing".
        FormBuilder form;
        form.variable({.Name = "Status", .Kurz = "STATU", .wert = 0.0});
        ScriptedDriver driver;
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        EXPECT_TRUE(driver.shownDialogs().empty());
        EXPECT_TRUE(contains(messages.texts(), "prevents you printing"));
    }
    {
        SCOPED_TRACE("no form");
        // With the form closed, both print and preview return 0 without showing a dialog.
        program.document.FormularSchliessen();
        ScriptedDriver driver;
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        EXPECT_EQ(previewCommand(program, nullptr), 0);
        EXPECT_TRUE(driver.shownDialogs().empty());
    }
    // Across all four refusals, nie.pdf is never created.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A PDF file that cannot be written is named with the reason.
TEST_F(PrintCommandTest, FailedJobsLeaveNoFileBehind) {
    struct Case {
        const char* name;
        // With no PDF path the job goes to the desktop printer, and the expected message says no
        // printer is installed.
        std::optional<std::filesystem::path> pdf; // none: the desktop's printer, which does not exist here
        std::string message;
        bool fullDisk = false;
    };
    const std::filesystem::path missing = dir / "fehlt" / "druck.pdf";
    const std::filesystem::path full = dir / "voll.pdf";
    const Case cases[] = {
        {"a PDF file in a missing folder", missing,
         "File cannot be written!\n" + missing.string() + ":\nNo such file or directory"},
        {"a PDF file on a full disk", full, "File cannot be written!\n" + full.string() + ":\nthe file is incomplete",
         true},
        {"no printer", std::nullopt, "No printer has been installed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog(kOptions, pressOk);
        driver.answerPrintDialog({.pdfFile = c.pdf});
        {
            // The size limit lives only inside this block, so it covers the print call but not the
            // checks that follow.
            std::optional<platform::testing::FileSizeLimit> limit;
            if (c.fullDisk)
                limit.emplace(300);
            EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        }
        EXPECT_TRUE(contains(messages.texts(), c.message)) << ::testing::PrintToString(messages.texts());
        EXPECT_FALSE(printJobRunning());
    }
    // A failed job creates no missing folder and removes its partial PDF.
    EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
    EXPECT_FALSE(std::filesystem::exists(full));
}

// As user A of a team, a print into a PDF file in a folder of A's in a folder the group shares: colleague B exchanges
// A's folder with his link to A's private folder while the pages are printed. The PDF file lands in the folder the
// walk to it judged (now under B's name), and nothing in A's private folder.
TEST_F(PrintCommandTest, APdfFileWhoseFolderAColleagueExchangesDuringThePrintLandsWhereItsWalkLed) {
    // Making the two users of a team requires acting as other users; without that the test is
    // skipped.
    if (!platform::testing::canActAsOtherUsers())
        GTEST_SKIP() << "two users of a team need root to be made";
    namespace fs = std::filesystem;
    using platform::testing::giveTo;
    const platform::testing::TeamOfTwo team;
    const platform::testing::OtherUser& userA = team.userA;
    const platform::testing::OtherUser& userB = team.userB;
    const fs::path share = team.dir / "share";
    const fs::path vproj = share / "vproj";
    const fs::path privateFolder = userA.home / "private";
    fs::create_directories(vproj);
    fs::create_directories(privateFolder);
    // The share belongs to root and the team group with mode 02775, so both users can add entries
    // to it. vproj belongs to A (02755), and A's private folder is open to A alone (0700).
    giveTo(share, 0, platform::testing::kTeamGroup, 02775);
    giveTo(vproj, userA.uid, platform::testing::kTeamGroup, 02755);
    giveTo(privateFolder, userA.uid, userA.gid, 0700);
    // B places a link named "evil" in the share, pointing to A's private folder.
    platform::testing::runAsChecked(userB, [&] {
        fs::create_directory_symlink(privateFolder, share / "evil");
        return std::string();
    });
    // `colleague.call()` swaps vproj with the link; it returns an empty string when the swap
    // succeeds. It is called once while the abort dialog is up, mid-print, and once afterwards to
    // swap back.
    platform::testing::ColleagueAtHand colleague(userB, platform::testing::exchangeOf(vproj, share / "evil"));

    const fs::path pdf = vproj / "x.pdf";
    // Runs the print as A and returns the command's result followed by any messages, so "1" means
    // success with no message.
    const std::string seen = platform::testing::runAsChecked(userA, [&] {
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog(kOptions, pressOk);
        driver.answerPrintDialog({.pdfFile = pdf});
        driver.onDialog("DLG_DRUCKEN", [&](DialogDriver&) { EXPECT_EQ(colleague.call(), ""); });
        std::string out = std::to_string(printCommand(program, nullptr, DruckArt::Pages));
        for (const std::string& text : messages.texts())
            out += "\n" + text;
        return out;
    });
    EXPECT_EQ(seen, "1");
    EXPECT_TRUE(fs::is_empty(privateFolder));
    EXPECT_EQ(colleague.call(), "") << "A's folder back at its name";
    // After the swap back, vproj is A's folder at its old name, and it holds the three-page PDF.
    expectSheets(sheetsOf(pdf), {{1}, {2}, {3}});
}

TEST_F(PrintCommandTest, PreviewShowsThePagesAndItsPrintButtonPrints) {
    const char* keep = std::getenv("SUITE_CAPTURE_DIR");
    // Screenshots go to SUITE_CAPTURE_DIR when it is set, and otherwise into the temporary
    // directory.
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir.path();
    const auto pdf = dir / "vorschau.pdf";
    ScriptedDriver driver;
    driver.answerPreview({.print = false, .captures = {pictures / "print_preview.png"}});
    // The first preview closes without printing (0); the second presses its print button, which
    // runs the options and print dialogs (1). Both previews show three pages.
    driver.answerPreview({.print = true});
    driver.onDialog(kOptions, [&](DialogDriver& d) {
        EXPECT_TRUE(d.capture(pictures / "print_options.png"));
        pressOk(d);
    });
    driver.answerPrintDialog({.pdfFile = pdf, .captures = {pictures / "print_dialog.png"}});
    EXPECT_EQ(previewCommand(program, nullptr), 0);
    EXPECT_EQ(previewCommand(program, nullptr), 1);
    EXPECT_EQ(driver.previewPages(), (std::vector<int>{3, 3}));
    EXPECT_TRUE(std::filesystem::exists(pictures / "print_preview.png"));
    EXPECT_TRUE(std::filesystem::exists(pictures / "print_dialog.png"));
    expectSheets(sheetsOf(pdf), {{1}, {2}, {3}});
}

TEST_F(PrintCommandTest, PrinterConfigurationFiles) {
    // Replaces the three-page form with a four-page one, since the cases refer to page 4.
    makeForm(4);
    struct Case {
        const char* name;
        std::string text; // the file's lines; none: no file
        bool dialog;      // the print dialog shows
        bool print;       // and the user prints
        int result;
        const char* message;                     // shown when not empty
        std::vector<std::vector<int>> portrait;  // the sheets of the PDF file
        std::vector<std::vector<int>> landscape; // of the second file, or of the only one without portrait
    };
    const Case cases[] = {
        {"both kinds with copies",
         "Seiten\n[Hoch]\n1 3\n[Quer]\n2 4\n[Count]\n2\n",
         true,
         true,
         1,
         "",
         {{1}, {3}, {1}, {3}},
         {{2, 4}, {2, 4}}},
        {"landscape only; line 1 is never a section", "[Hoch]\n1\n[Quer]\n2 4\n", true, true, 1, "", {}, {{2, 4}}},
        {"a list that starts with 0", "x\n[Quer]\n0 2 3\n", true, true, 1, "", {}, {{2, 3}}},
        {"a page number 11", "x\n[Hoch]\n1 11\n", false, false, 0, "larger than 10", {}, {}},
        {"a section without its line", "x\n[Quer]\n", false, false, 0, "Error file open!", {}, {}},
        {"no such file", "", false, false, 0, "Error file open!", {}, {}},
        {"cancelled", "x\n[Hoch]\n1\n", true, false, 0, "", {}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Each case gets its own numbered file; an empty text writes no file at all, for the "no
        // such file" case.
        const auto file = dir / ("konfig" + std::to_string(++n) + ".txt");
        if (!c.text.empty())
            std::ofstream(file, std::ios::binary) << c.text;
        const auto pdf = dir / ("konfig" + std::to_string(n) + ".pdf");
        ScriptedDriver driver;
        if (c.dialog)
            driver.answerPrintDialog({.print = c.print, .pdfFile = pdf});
        EXPECT_EQ(DruckenNachKonfigDatei(program, nullptr, file), c.result);
        // Portrait and landscape share a single print dialog; the second pass writes to a "-2.pdf"
        // file beside the first.
        EXPECT_EQ(driver.printDialogs().size(), c.dialog ? 1u : 0u) << "one dialog for both passes";
        if (*c.message)
            EXPECT_TRUE(contains(messages.texts(), c.message)) << ::testing::PrintToString(messages.texts());
        else
            EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.texts());
        const auto second = dir / ("konfig" + std::to_string(n) + "-2.pdf");
        if (!c.portrait.empty())
            expectSheets(sheetsOf(pdf), c.portrait);
        if (!c.landscape.empty())
            expectSheets(sheetsOf(c.portrait.empty() ? pdf : second, "0 0 842"), c.landscape);
        // Any failing or cancelled case leaves no PDF.
        if (c.result == 0) {
            EXPECT_FALSE(std::filesystem::exists(pdf));
        }
    }
}

} // namespace
} // namespace host
