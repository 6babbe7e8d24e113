// B_OPEN and BITMAP_INFO through the scripted driver: the lists and controls of each mode, the choice kept between
// openings, and what "Laden" and "Info.." refuse.
#include "host/shell/dialogs/elements/graphic_import_dialog.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/BITMAP_INFO.h"
#include "dialog_ids/B_OPEN.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/list_items.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using platform::ui::testing::listItems;

using namespace dialog_ids::b_open;
using namespace dialog_ids::bitmap_info;
using platform::ui::DialogDriver;
using platform::ui::ScriptedDriver;

// A PCX header of 8 x 2 pixels with `planes` planes of `bits` bits.
std::string pcx(int planes, int bits) {
    // 128 header bytes followed by 16 bytes of 0x01 pixel data. pcx(4, 1) yields the 16 colours
    // that BITMAP_INFO shows for zwei.pcx. pcx(1, 8) yields 256, which "Laden" refuses.
    std::string h(128, '\0');
    h[0] = 10, h[1] = 5, h[2] = 1, h[3] = static_cast<char>(bits), h[8] = 7, h[10] = 1;
    h[65] = static_cast<char>(planes), h[66] = 1;
    return h + std::string(16, '\x01');
}


// Unwraps the enabled state with value() instead of dereferencing it.
bool enabled(const platform::ui::Dialog& dialog, int id) { return dialog.isEnabled(id).value(); }

class GraphicImportDialogTest : public ::testing::Test {
protected:
    // Loads the templates once for all tests and creates the form classes the dialog needs. It
    // then fills the picture directory: a real 40 × 30 BMP, a too-short one, a 16-colour and a
    // 256-colour PCX, a CAD script, and a subdirectory "other".
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(loadTemplatesOnce(graphicDialogs(), SUITE_BUILD_DIR));
        document.createFormKlassen();
        parameter().BildOrdner = dir.path().string();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(QString::fromStdString((dir / "riemen.bmp").string()), "BMP"));
        // Starts like a BMP but is too short to describe, so "Laden" reports the wrong format.
        dir.write("kaputt.bmp", "BM\x10\x00");
        dir.write("zwei.pcx", pcx(4, 1));
        dir.write("bunt.pcx", pcx(1, 8));
        dir.write("drive.cad", "KALDOR 5.11-Grafik\r\n");
        // Creates the "other" directory that the directory list shows. Its file appears only after
        // changing into it.
        dir.write("other/more.bmp", "");
        // The choice is kept between openings, so it is reset here to keep one test's choice out
        // of the next.
        graphicChoice() = GraphicChoice{};
    }

    testing::TestDocument document;
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

// Opens in import mode on the picture directory with "*.BMP", files listed sorted. "Original size"
// is enabled only once "Show" is checked, and "Laden" stores the choice.
TEST_F(GraphicImportDialogTest, ImportAPictureFromThePictureDirectory) {
    ScriptedDriver driver;
    driver.onDialog("B_OPEN", [&](DialogDriver& d) {
        const platform::ui::Dialog& dialog = d.dialog();
        EXPECT_EQ(*dialog.text(kDirectory), dir.path().string());
        EXPECT_EQ(*dialog.text(kFileName), "*.BMP");
        // more.bmp in "other" is not listed. Only files of the current directory are.
        EXPECT_EQ(listItems(dialog, kFiles), (std::vector<std::string>{"kaputt.bmp", "riemen.bmp"}));
        EXPECT_EQ(listItems(dialog, kDirectories), (std::vector<std::string>{"..", "other"}));
        EXPECT_EQ(listItems(dialog, kFormat), (std::vector<std::string>{"BMP", "PCX"}));
        EXPECT_TRUE(*dialog.isChecked(kImport));
        EXPECT_TRUE(*dialog.isChecked(kIgnore));
        EXPECT_FALSE(enabled(dialog, kOriginalSize)) << "only with Anzeigen";
        EXPECT_TRUE(d.check(kShow, true));
        EXPECT_TRUE(enabled(dialog, kOriginalSize));
        EXPECT_TRUE(d.check(kOriginalSize, true));
        // Index 1 in the sorted list is riemen.bmp, which is copied into the file name.
        EXPECT_TRUE(d.select(kFiles, 1));
        EXPECT_EQ(*dialog.text(kFileName), "riemen.bmp");
        EXPECT_TRUE(d.setText(kTitle, "Drive photo"));
        // A screenshot is kept only when SUITE_CAPTURE_DIR is set.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "B_OPEN-import.png"));
        }
        EXPECT_TRUE(d.click(kLoad));
    });
    EXPECT_EQ(runGraphicImportExportDialog(nullptr), 1);
    const GraphicChoice& chosen = graphicChoice();
    EXPECT_EQ(chosen.mode, GraphicChoice::Mode::Import);
    EXPECT_EQ(chosen.format, GraphicChoice::kBmp);
    EXPECT_TRUE(chosen.showOnForm);
    EXPECT_TRUE(chosen.originalSize);
    // With "ignore directory" checked the directory is stored empty.
    EXPECT_EQ(chosen.verzeichnis, "") << "ignoriere Verzeichnis: the picture directory";
    EXPECT_EQ(chosen.fileName, "riemen.bmp");
    EXPECT_EQ(chosen.titel, "Drive photo");
    EXPECT_TRUE(messages.shown.empty());
}

// Switching to export changes the formats and the pattern, clears "Show", and disables the
// controls that apply only to pictures. The second opening starts from the kept choice.
TEST_F(GraphicImportDialogTest, ExportADrawingAndTheChoiceIsKept) {
    ScriptedDriver driver;
    driver.onDialog("B_OPEN", [&](DialogDriver& d) {
        const platform::ui::Dialog& dialog = d.dialog();
        EXPECT_TRUE(d.check(kShow, true));
        EXPECT_TRUE(d.click(kExport));
        // The DXF item's trailing spaces are part of its text.
        EXPECT_EQ(listItems(dialog, kFormat), (std::vector<std::string>{"MEGACAD", "DXF    "}));
        EXPECT_EQ(*dialog.text(kFileName), "*.CAD");
        EXPECT_EQ(listItems(dialog, kFiles), std::vector<std::string>{"drive.cad"});
        EXPECT_FALSE(*dialog.isChecked(kShow));
        for (int id : {kShow, kInfo, kOriginalSize})
            EXPECT_FALSE(enabled(dialog, id)) << id;
        // Index 1 is DXF, stored as kDxf.
        EXPECT_TRUE(d.select(kFormat, 1));
        // With "ignore directory" cleared the chosen directory is stored in full.
        EXPECT_TRUE(d.check(kIgnore, false));
        // A double click on a file acts as "Laden" and ends the dialog with 1.
        EXPECT_TRUE(d.doubleClick(kFiles, 0)) << "a double click loads";
    });
    EXPECT_EQ(runGraphicImportExportDialog(nullptr), 1);
    EXPECT_EQ(graphicChoice().format, GraphicChoice::kDxf);
    EXPECT_EQ(graphicChoice().verzeichnis, dir.path().string());
    EXPECT_EQ(graphicChoice().fileName, "drive.cad");

    // The next opening shows the export of a DXF file again; Cancel keeps the choice.
    driver.onDialog("B_OPEN", [&](DialogDriver& d) {
        // The kept export mode and format come back on the next opening.
        EXPECT_TRUE(*d.dialog().isChecked(kExport));
        EXPECT_EQ(*d.dialog().currentSelection(kFormat), 1);
        EXPECT_FALSE(enabled(d.dialog(), kInfo));
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "B_OPEN-export.png"));
        }
        // Cancel returns 0 and leaves the stored choice as it was.
        EXPECT_TRUE(d.click(kCancel));
    });
    EXPECT_EQ(runGraphicImportExportDialog(nullptr), 0);
    EXPECT_EQ(graphicChoice().fileName, "drive.cad");
}

// An empty name, a missing file, a broken BMP and a 256-colour PCX are each refused while the
// dialog stays open. Then a 16-colour PCX is shown by "Info.." and loaded.
TEST_F(GraphicImportDialogTest, WhatLadenAndInfoRefuse) {
    struct Case {
        const char* name;
        const char* message; // "" when only the focus moves
    };
    const Case cases[] = {
        {"", "Input is not complete!"},
        {"missing.bmp", ""},
        {"kaputt.bmp", "kaputt.bmp : File is not available or has wrong format!"},
        {"bunt.pcx", "PCX format can only import 16 colours"},
    };
    ScriptedDriver driver;
    driver.onDialog("B_OPEN", [&](DialogDriver& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Cleared so each case's check sees only its own message.
            messages.clear();
            EXPECT_TRUE(d.setText(kFileName, c.name));
            EXPECT_TRUE(d.click(kLoad));
            // An empty expected message means the refusal only moves the focus to the file name.
            if (*c.message == '\0') {
                EXPECT_TRUE(messages.shown.empty());
                EXPECT_EQ(d.dialog().focusedControl(), kFileName);
            } else {
                // A failed ASSERT returns from this handler and skips the remaining cases.
                ASSERT_EQ(messages.errors().size(), 1u);
                // ends_with, because the shown error may carry a prefix before the expected text.
                EXPECT_TRUE(messages.errors()[0].ends_with(c.message)) << messages.errors()[0];
            }
        }
        // A 16-colour PCX is taken; its information first.
        EXPECT_TRUE(d.setText(kFileName, "zwei.pcx"));
        // Opens BITMAP_INFO, handled below. Its OK returns to B_OPEN, where "Laden" then ends the
        // run with 1.
        EXPECT_TRUE(d.click(kInfo));
        EXPECT_TRUE(d.click(kLoad));
    });
    driver.onDialog("BITMAP_INFO", [&](DialogDriver& d) {
        // 8 × 2 pixels with 16 colours, as pcx(4, 1) writes them.
        EXPECT_EQ(*d.dialog().text(kWidth), "8");
        EXPECT_EQ(*d.dialog().text(kHeight), "2");
        EXPECT_EQ(*d.dialog().text(kColours), "16");
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / "BITMAP_INFO.png"));
        }
        EXPECT_TRUE(d.click(platform::ui::IDOK));
    });
    EXPECT_EQ(runGraphicImportExportDialog(nullptr), 1);
    EXPECT_EQ(graphicChoice().fileName, "zwei.pcx");
}

// Enter on a typed pattern relists the files. A directory in front of the pattern changes into it,
// and ".." in the directory list goes back up.
TEST_F(GraphicImportDialogTest, EnterTakesAPatternAndADirectory) {
    ScriptedDriver driver;
    driver.onDialog("B_OPEN", [&](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kFileName, "*.pcx"));
        d.enter();
        EXPECT_EQ(listItems(d.dialog(), kFiles), (std::vector<std::string>{"bunt.pcx", "zwei.pcx"}));
        // The backslash separates the directory part from the pattern.
        EXPECT_TRUE(d.setText(kFileName, "other\\*.bmp"));
        d.enter();
        EXPECT_EQ(*d.dialog().text(kDirectory), (dir / "other").string());
        EXPECT_EQ(listItems(d.dialog(), kFiles), std::vector<std::string>{"more.bmp"});
        // Index 0 of the directory list is "..".
        EXPECT_TRUE(d.doubleClick(kDirectories, 0)) << "..";
        EXPECT_EQ(*d.dialog().text(kDirectory), dir.path().string());
        EXPECT_TRUE(d.click(kCancel));
    });
    EXPECT_EQ(runGraphicImportExportDialog(nullptr), 0);
}

} // namespace
} // namespace host
