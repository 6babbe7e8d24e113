// Archived pages: a five-page page-image file played onto the recording canvas, shown in the page display with its
// page menu and scrolling, and printed into a PDF file.
#include "host/shell/dialogs/archive/archive_pages.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/ARCHIV_LISTE.h"
#include "host/data/host_archive.h"
#include "host/data/tests/archive_database.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/archive/archive_list_dialog.h"
#include "platform/base/text_file.h"
#include "platform/canvas/emf_canvas.h"
#include "platform/canvas/printer_canvas.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QWidget>

namespace host::testing {
namespace {

namespace list_ids = dialog_ids::archiv_liste;
using platform::ui::Orientation;
using platform::ui::ScrollAction;

// Five pages of 660 x 890 form units, page n framed and saying "Seite n".
SeitenBildDatei fivePages() {
    // Makes sure the application exists before canvases are made, whichever test calls the helper.
    platform::ui::testing::testApplication();
    SeitenBildDatei file;
    for (int n = 1; n <= 5; ++n) {
        platform::canvas::EmfCanvas page({.frame = platform::canvas::Rect{0, 0, 17463, 23548}});
        page.rectangle({10, 10, 650, 880});
        page.textOut(60, 100, "Seite " + std::to_string(n));
        auto bytes = page.finish();
        EXPECT_TRUE(bytes) << bytes.error();
        // A page that fails to finish is kept as an empty entry, so the file still holds five
        // pages while the EXPECT above reports why.
        file.pages.push_back(bytes ? *bytes : std::string());
    }
    return file;
}

// True when any recorded line contains the part, such as "Seite 3" inside a text call.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(ArchivedPages, MenuMarksTheCurrentPageAndScrollingStopsAtItsLimits) {
    platform::ui::testing::testApplication();
    ArchivedPageState state(fivePages());
    ASSERT_EQ(state.pageCount(), 5);
    // Each entry is "&n. page" behind a one-character mark: "\xBB" for the current page, a space
    // for the others; page 1 is current at the start.
    EXPECT_EQ(state.menuText(1), "\xBB&1. page");
    EXPECT_EQ(state.menuText(2), " &2. page");
    // Page commands run on from kFirstPageCommand, so offset 2 chooses page 3.
    EXPECT_TRUE(state.choose(kFirstPageCommand + 2));
    EXPECT_EQ(state.currentPage(), 3);
    EXPECT_EQ(state.menuText(1), " &1. page");
    EXPECT_EQ(state.menuText(3), "\xBB&3. page");
    // choose reports false, and changes nothing, for the current page and for a page past the
    // fifth.
    EXPECT_FALSE(state.choose(kFirstPageCommand + 2)); // already current
    EXPECT_FALSE(state.choose(kFirstPageCommand + 7)); // no such page

    // Fifty-one line steps to the right stop at 50, the horizontal limit.
    for (int k = 0; k < 51; ++k)
        state.scroll(Orientation::Horizontal, ScrollAction::LineDown);
    EXPECT_EQ(state.horizontal(), 50);
    // Tracking to 150 leaves the vertical position at its limit of 100, and the call is expected
    // to report false; a page step down from there reports false as well.
    EXPECT_FALSE(state.scroll(Orientation::Vertical, ScrollAction::Track, 150));
    EXPECT_EQ(state.vertical(), 100);
    EXPECT_FALSE(state.scroll(Orientation::Vertical, ScrollAction::PageDown));
    EXPECT_TRUE(state.scroll(Orientation::Vertical, ScrollAction::LineUp));
    EXPECT_EQ(state.vertical(), 99);
    // One page step left from 50 reaches 0.
    EXPECT_TRUE(state.scroll(Orientation::Horizontal, ScrollAction::PageUp));
    EXPECT_EQ(state.horizontal(), 0);

    platform::canvas::RecordingCanvas canvas;
    // Only the current page, page 3, is painted, shifted by the scroll: vertical position 99
    // becomes a viewport origin of -1980, 20 units per step, while horizontal 0 leaves x at 0.
    ASSERT_TRUE(state.paint(canvas));
    const auto lines = canvas.lines();
    EXPECT_TRUE(contains(lines, "Seite 3")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(contains(lines, "Seite 1"));
    EXPECT_TRUE(contains(lines, "SetViewportOrg(0,-1980)")) << ::testing::PrintToString(lines);
}

TEST(ArchivedPages, PrintedPagesFillThePrintableAreaOneSheetEach) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    const auto pdf = dir / "pages.pdf";
    platform::ui::PrinterChoice choice;
    choice.choosePdfFile(pdf);
    {
        auto canvas = choice.beginJob();
        ASSERT_TRUE(canvas->startDoc("KALDOR DBS-Nr.00000042"));
        // The callback closes the sheet just printed and opens the next, returning the first
        // failing status; the last sheet stays open for the endPage after this call.
        ASSERT_TRUE(printArchivedPageFile(fivePages(), *canvas, [&] {
            if (platform::Status ended = canvas->endPage(); !ended)
                return ended;
            return canvas->startPage();
        }));
        ASSERT_TRUE(canvas->endPage());
        ASSERT_TRUE(canvas->endDoc());
    }
    ASSERT_TRUE(choice.endJob(true));
    auto bytes = platform::readFileBytes(pdf);
    ASSERT_TRUE(bytes);
    // Five sheets, sheet k showing "Seite k": one sheet per page, in page order.
    const auto pages = platform::testing::pdfPages(*bytes);
    ASSERT_EQ(pages.size(), 5u);
    for (std::size_t k = 0; k < pages.size(); ++k)
        EXPECT_NE(pages[k].text.find("Seite " + std::to_string(k + 1)), std::string::npos) << pages[k].text;
}

class ArchivedPageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ArchiveRecord record;
        record.archiveId = 42;
        record.bearbeiter = "mi";
        // The calculation is stored without a page file; each test writes 00000042.DMF, the id
        // eight digits wide, when it needs pages.
        ASSERT_TRUE(archive.store()->write(record, {}, ArchiveSave::New));
    }
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    SqliteArchive database;
    HostArchive archive{&database.connection()};
    common::ScopedInstall<CalculationArchive> installed{archive};
};

TEST_F(ArchivedPageFiles, AMissingOrDamagedFileGivesTheMessageOfTheAction) {
    // A stored calculation whose pages are not on this machine says so, for the display and the print alike.
    EXPECT_FALSE(readArchivedPages(42, dir.path(), 387));
    // With the file missing, both numbers passed give the same not-here message.
    EXPECT_EQ(messages.texts().back(), pagesNotHereText(42));
    EXPECT_FALSE(readArchivedPages(42, dir.path(), 197));
    EXPECT_EQ(messages.texts().back(), pagesNotHereText(42));
    dir.write("00000042.DMF", "not a page file");
    EXPECT_FALSE(readArchivedPages(42, dir.path(), 197));
    // A file that exists but cannot be read as pages gives "File cannot be loaded!" instead.
    EXPECT_EQ(messages.texts().back(), "File cannot be loaded!");
    // seitenBildBytes writes the pages in the form readArchivedPages reads back, all five of them.
    dir.write("00000042.DMF", seitenBildBytes(fivePages()));
    auto pages = readArchivedPages(42, dir.path(), 387);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pages.size(), 5u);
}

// View Calculation of the archive dialog: the display is owned by that dialog and takes the input over it.
TEST_F(ArchivedPageFiles, TheDisplayOffersEveryPageAndEnds) {
    // This test runs the archive dialog itself, so it registers the dialog set.
    ASSERT_TRUE(registerArchiveDialogs(SUITE_BUILD_DIR));
    dir.write("00000042.DMF", seitenBildBytes(fivePages()));
    const platform::testing::CaptureFolder captures;
    platform::ui::ScriptedDriver driver;
    std::vector<std::string> entries;
    QWidget* archiveWindow = nullptr;
    // View starts the display, whose handler runs inside that click; Cancel then closes the list.
    driver.onDialog("ARCHIV_LISTE", [&](platform::ui::DialogDriver& d) {
        archiveWindow = d.dialog().qtWidget();
        // Row 0 is calculation 42, the only one stored.
        EXPECT_TRUE(d.select(list_ids::kList, 0));
        EXPECT_TRUE(d.click(list_ids::kView));
        EXPECT_TRUE(d.click(platform::ui::IDCANCEL));
    });
    driver.onWindow("DLG_METAFILE_ANZEIG", [&](platform::ui::WindowDriver& w) {
        // The display is modal and a child of the archive dialog, so the list takes no input while
        // it is open.
        EXPECT_EQ(QApplication::activeModalWidget(), w.frame()->qtWidget());
        EXPECT_EQ(w.frame()->qtWidget()->parentWidget(), archiveWindow);
        // Choosing page 3 moves the mark read from the menu below.
        EXPECT_TRUE(w.chooseMenu(kFirstPageCommand + 2));
        for (int k = 0; k < 5; ++k) {
            auto text = w.frame()->menuBar().itemText(kFirstPageCommand + k);
            entries.push_back(text ? *text : "<missing>");
        }
        EXPECT_TRUE(w.scroll(421, Orientation::Horizontal, ScrollAction::LineDown));
        EXPECT_TRUE(w.capture(captures / "archive_pages.png"));
        // End closes the display and returns control to the list handler.
        EXPECT_TRUE(w.chooseMenu(kEndCommand));
    });
    ArchiveListSetup setup{.user = "mi", .programDirectory = dir.path(), .pictureDirectory = dir.path()};
    // The list passes the chosen id and itself as owner, which makes the archive dialog the
    // display's parent.
    setup.view = [&](long archiveId, const platform::ui::Window* owner) {
        ViewArchivedPages(archiveId, dir.path(), owner);
    };
    EXPECT_EQ(runArchiveListDialog(nullptr, setup), 0);
    // No window is still waiting for its handler, so the display was opened and driven.
    EXPECT_EQ(driver.pendingWindows(), 0);
    EXPECT_EQ(entries, (std::vector<std::string>{" &1. page", " &2. page", "\xBB&3. page", " &4. page", " &5. page"}));
}

// Print.. offers pages 1 to 5 with all of them and one copy preset; the range chosen there is what is printed,
// as often as the copies chosen.
TEST_F(ArchivedPageFiles, PrintOffersEveryPageAndPrintsTheRangeChosen) {
    dir.write("00000042.DMF", seitenBildBytes(fivePages()));
    // Pages and copies left nullopt keep the dialog's preset; a range past the last page prints
    // only up to page 5, and two copies of one page give two sheets.
    const struct {
        const char* name;
        std::optional<platform::ui::PageRange> pages;
        std::optional<int> copies;
        std::vector<int> printed;
    } cases[] = {
        {"as preset", std::nullopt, std::nullopt, {1, 2, 3, 4, 5}},
        {"pages 2 to 4", platform::ui::PageRange{2, 4}, std::nullopt, {2, 3, 4}},
        {"a range beyond the last page", platform::ui::PageRange{4, 9}, std::nullopt, {4, 5}},
        {"two copies of page 5", platform::ui::PageRange{5, 5}, 2, {5, 5}},
    };
    const platform::testing::CaptureFolder captures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same PDF path, each print replacing the one before.
        const auto pdf = dir / "printed.pdf";
        platform::ui::ScriptedDriver driver;
        driver.answerPrintDialog({.pdfFile = pdf,
                                  .captures = {captures / "archive_print_dialog.png"},
                                  .pages = c.pages,
                                  .copies = c.copies});
        PrintArchivedPages(42, dir.path(), nullptr);
        ASSERT_EQ(driver.shownPrintDialogs().size(), 1u);
        const auto& shown = driver.shownPrintDialogs()[0];
        // The dialog offers and presets pages 1 to 5, exactly the pages in the file, with one
        // copy.
        EXPECT_EQ(shown.offered, (platform::ui::PageRange{1, 5}));
        EXPECT_EQ(shown.preset, (platform::ui::PageRange{1, 5}));
        EXPECT_EQ(shown.copies, 1);
        auto bytes = platform::readFileBytes(pdf);
        ASSERT_TRUE(bytes);
        std::vector<int> printed;
        // Each sheet is searched for "Seite 1" to "Seite 5"; the numbers found, in sheet order,
        // must equal the pages expected.
        for (const auto& page : platform::testing::pdfPages(*bytes))
            for (int n = 1; n <= 5; ++n)
                if (page.text.find("Seite " + std::to_string(n)) != std::string::npos)
                    printed.push_back(n);
        EXPECT_EQ(printed, c.printed);
        // A good print shows no message.
        EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
    }
}

// A PDF file that cannot be written says so, naming the file and why, and leaves nothing behind.
TEST_F(ArchivedPageFiles, APrintThatCannotWriteItsFileSaysWhichAndWhy) {
    dir.write("00000042.DMF", seitenBildBytes(fivePages()));
    const auto full = dir / "full.pdf";
    const auto missing = dir / "missing" / "printed.pdf";
    const struct {
        const char* name;
        std::filesystem::path pdf;
        std::string reason;
        bool fullDisk;
    } cases[] = {
        {"a full disk", full, "the file is incomplete", true},
        {"a missing folder", missing, "No such file or directory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        platform::ui::ScriptedDriver driver;
        driver.answerPrintDialog({.pdfFile = c.pdf});
        {
            // The size limit is set only in the full-disk case and ends with the block, right
            // after the print.
            std::optional<platform::testing::FileSizeLimit> limit;
            if (c.fullDisk)
                limit.emplace(300);
            PrintArchivedPages(42, dir.path(), nullptr);
        }
        // The print dialog is answered without failure; the error comes from writing the file.
        EXPECT_TRUE(driver.failures().empty()) << ::testing::PrintToString(driver.failures());
        // Exactly one message: "File cannot be written!", then the path and the reason, each on
        // its own line.
        ASSERT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.texts());
        EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
        EXPECT_EQ(messages.shown[0].text, "File cannot be written!\n" + c.pdf.string() + ":\n" + c.reason);
        // No partial file remains, whether it was cut short or could never be created.
        EXPECT_FALSE(std::filesystem::exists(c.pdf));
    }
}

} // namespace
} // namespace host::testing
