// The suite's project forms printed in each of their languages, as they are opened: every word of every sheet
// lies on the paper.
#include "common/testing/recording_messages.h"
#include "host/draw/form_printing.h"
#include "host/draw/page_geometry.h"
#include "host/draw/tests/pdf_print.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/host_program.h"
#include "platform/testing/pdf_word_boxes.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

const struct {
    int sprachNummer;
    const char* name;
} kLanguages[] = {{30, "English"}, {40, "German"}, {36, "French"}, {109, "Spanish"}, {112, "Swedish"}};

TEST(ProjectFormSheets, EveryWordLiesOnThePaperInEveryLanguage) {
    platform::ui::testing::testApplication();
    ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    platform::testing::TempDir dir;
    // The language switches work on a copy: the build's forms and language files stay as they are.
    fs::copy(fs::path(SUITE_BUILD_DIR) / "FORMULAR", dir / "FORMULAR", fs::copy_options::recursive);
    common::testing::RecordingMessages messages;
    platform::ui::ScriptedDriver driver;
    HostProgram program;
    ASSERT_TRUE(program.start({}, dir.path()));
    auto& settings = program.document.document().settings;
    settings.FormularOrdner = (dir / "FORMULAR").string();
    settings.BildOrdner = (fs::path(SUITE_BUILD_DIR) / "bild").string();
    for (const char* form : {"us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"}) {
        SCOPED_TRACE(form);
        ASSERT_EQ(program.document.OnOpenDocument((dir / "FORMULAR" / form).string()), 1);
        for (const auto& language : kLanguages) {
            SCOPED_TRACE(language.name);
            ASSERT_EQ(languageSwitchCommand(program, nullptr, language.sprachNummer), 1);
            // The user's print: every page, the default left margin.
            PrintSettings print;
            print.SeitenAuswahl.fill(true);
            print.DruckBis = SeitenAnzahlBerechnen();
            const fs::path pdf = dir / (std::string(form) + "-" + language.name + ".pdf");
            auto printed = testing::printIntoPdf(pdf, print);
            ASSERT_TRUE(printed) << printed.error();
            const auto sheets = platform::testing::pdfWordBoxes(pdf);
            ASSERT_TRUE(sheets) << sheets.error();
            EXPECT_EQ(platform::testing::wordsOffThePaper(*sheets), std::vector<std::string>{});
            std::size_t words = 0;
            for (const auto& sheet : *sheets)
                words += sheet.words.size();
            EXPECT_GT(words, 0u);
        }
    }
    program.shutDown();
}

} // namespace
} // namespace host
