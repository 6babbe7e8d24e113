// The suite's project forms driven end to end as real processes in a copy of the suite directory: ZERVOLAN
// opens the form as the start panel starts it, a button starts the form's program chain (scripted), and what
// comes back shows in the form, on paper and in the drawing.
#include "dialog_ids/CUSTOMERDB_FORM.h"
#include "dialog_ids/IDD_RIPPASSI_00.h"
#include "dialog_ids/TB_POWER.h"
#include "host/data/tests/address_database_seed.h"
#include "host/data/tests/form_road_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/result_text_files.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/form_languages.h"
#include "host/model/form_translation.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/base/encoding.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/pdf_word_boxes.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::kVBeltDesign;
using testing::ProjectFormRoad;
using testing::SavedForm;
using testing::today;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::testing::scriptLine;
namespace customer = dialog_ids::customerdb_form;
namespace ribbed_power = dialog_ids::idd_rippassi_00;

// The V-belt form saved as `form` holds no designed drive: its status says not designed, the drive's figures
// are not given, the belt's order text is blank, and neither of its two result files (the list of solutions and
// the tensioning advice) is shown as the list and advice of its own design.
void expectNoDesignedDrive(const fs::path& form) {
    const SavedForm saved = testing::readSavedForm(form);
    ASSERT_FALSE(saved.values.empty()) << form;
    EXPECT_DOUBLE_EQ(saved.values.at("STATU").Wert, 0);
    EXPECT_EQ(saved.values.at("dw1").Status, 0);
    EXPECT_EQ(saved.texts.at("rtext").find_first_not_of(' '), std::string::npos) << saved.texts.at("rtext");
    EXPECT_EQ(saved.resultFileStamps, (std::vector<int>{kNoOwnResult, kNoOwnResult}));
}

// The V-belt form: the Assistant button runs the assistant's pages, the engine designs, the results table
// takes the first line, and the chosen drive with its order texts and prices is in the form and on paper.
TEST_F(ProjectFormRoad, VBeltFromTheAssistantToThePrintedSheet) {
    const fs::path pdf = dir / "vbelt.pdf";
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    const fs::path results = dir / "results.png";
    const fs::path notes = dir / "notes.png";
    const std::string script = std::string(kVBeltDesign) +
                               // the print of every page
                               testing::printEveryPage() + "printdialog print\npdf " + pdf.string() +
                               "\n"
                               "window main\nresize 900 1000\ncapture " +
                               before.string() +
                               "\n"
                               "viewclick 59648 130 620\n"
                               "capture " +
                               after.string() + "\ntab 1006 1\ncapture " + results.string() + "\ntab 1006 2\ncapture " +
                               notes.string() + "\n" + scriptLine("menu", command::kSave) +
                               scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog IDD_EN_KEILASSI_02"), std::string::npos) << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    // The assistant's data and the engine's finished status.
    EXPECT_DOUBLE_EQ(form.values.at("P").Wert, 10);
    EXPECT_DOUBLE_EQ(form.values.at("n1").Wert, 1450);
    EXPECT_EQ(form.values.at("STATU").Status, 2);
    // The chosen drive: pulleys of the ratio asked for, its belt and the centre distance in the range.
    const double dw1 = form.values.at("dw1").Wert;
    const double dw2 = form.values.at("dw2").Wert;
    EXPECT_EQ(form.values.at("dw1").Status, 2) << log;
    ASSERT_GT(dw1, 0.0) << log;
    EXPECT_NEAR(dw2 / dw1, 2.0, 0.06);
    EXPECT_GE(form.values.at("anom").Wert, 500 - 1e-6);
    EXPECT_LE(form.values.at("anom").Wert, 600 + 1e-6);
    EXPECT_GT(form.values.at("lwst").Wert, 2 * dw2);
    EXPECT_EQ(form.values.at("zgew").Wert, 0.0);
    // Order texts and prices as the results table wrote them: "- 9 pce(s) narrow V-belts SPZ 1400 Ld ...".
    const std::string belt = form.texts.at("rtext");
    std::size_t section = belt.find("SPZ ");
    if (section == std::string::npos)
        section = belt.find("SPA ");
    ASSERT_NE(section, std::string::npos) << belt;
    const std::string designation = belt.substr(section, belt.find(' ', section + 4) - section);
    EXPECT_GT(designation.size(), 4u) << belt;
    EXPECT_NE(belt.find(std::to_string(static_cast<int>(std::lround(form.values.at("lwst").Wert)))), std::string::npos)
        << belt;
    EXPECT_FALSE(form.texts.at("s1tex").empty());
    EXPECT_FALSE(form.texts.at("s2tex").empty());
    EXPECT_FALSE(form.texts.at("pgb").empty());

    // The printed sheet holds the belt's designation.
    const std::vector<platform::testing::PdfPage> pages = platform::testing::pdfPages(file("vbelt.pdf"));
    ASSERT_FALSE(pages.empty()) << log;
    std::string printed;
    for (const auto& page : pages)
        printed += page.text + "\n";
    EXPECT_NE(printed.find(designation), std::string::npos) << designation << "\n---\n" << printed;
    keep(before, "us_keil2-before.png");
    keep(after, "us_keil2-after.png");
    keep(results, "us_keil2-results.png");
    keep(notes, "us_keil2-notes.png");
}

// The assistant on a metric road: the shafts are typed in mm, as the page labels them, and the design is made
// for that shaft. A driving shaft of 20 mm fits the bored SPZ and SPA pulleys of 200 to 355 mm only.
TEST_F(ProjectFormRoad, VBeltShaftTypedInMmIsDesignedAsThatShaft) {
    namespace centre = dialog_ids::idd_keilassi_02;
    std::string pages = testing::kVBeltAssistantPages;
    const std::string finish = scriptLine("click", IDOK);
    pages.insert(pages.rfind(finish), scriptLine("text", centre::kEditD1, "20"));
    const std::string script = pages + "dialog USA_ANZEIG_MELDUNG\n" + testing::chooseSolution(0) +
                               "window main\nviewclick 59648 130 620\n" + scriptLine("menu", command::kSave) +
                               "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_EQ(form.texts.at("einhe"), "mm");
    // The form keeps the shaft in inch, the unit the engine and the results table read it in.
    EXPECT_NEAR(form.values.at("w1val").Wert, 20 / 25.4, 1e-9);
    EXPECT_DOUBLE_EQ(form.values.at("w1tab").Wert, 3);
    EXPECT_DOUBLE_EQ(form.values.at("STATU").Wert, 1) << log;
    const double dw1 = form.values.at("dw1").Wert;
    EXPECT_EQ(form.values.at("dw1").Status, 2) << log;
    EXPECT_GE(dw1, 200 - 1e-9);
    EXPECT_LE(dw1, 355 + 1e-9);
    EXPECT_NE(form.texts.at("rtext").find_first_not_of(' '), std::string::npos);
}

// Update mode: after a design, a changed power is recalculated with the same solution, which is transferred
// again without the results table's choice.
// A FIFO planted at the V-belt form's result file (nobody writes into it) neither stops the host that opens the
// form nor its close: the result text shows nothing, as for a missing file.
TEST_F(ProjectFormRoad, AFifoAtTheResultFileNeverStopsTheHost) {
    ASSERT_EQ(::mkfifo((dir / "FORMULAR" / "ERGEBNIS.TXT").c_str(), 0600), 0);
    EXPECT_EQ(runHost("us_keil2.dlp", "window main\nclose\n"), 0);
    EXPECT_TRUE(fs::is_fifo(dir / "FORMULAR" / "ERGEBNIS.TXT"));
}

TEST_F(ProjectFormRoad, VBeltRecalculationKeepsTheChosenSolution) {
    const std::string script = std::string(kVBeltDesign) + testing::enterValue("12") +
                               "window main\nresize 900 1000\n"
                               "viewclick 59648 130 620\n"
                               // the power field, then Recalculate
                               "viewclick 59648 300 117\n"
                               "viewclick 59648 530 710\n" +
                               scriptLine("menu", command::kSave) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    const std::size_t table = log.find("dialog USA_ANZEIG_MELDUNG");
    ASSERT_NE(table, std::string::npos) << log;
    EXPECT_EQ(log.find("dialog USA_ANZEIG_MELDUNG", table + 1), std::string::npos) << log;
    // The power was entered after the design, and the engine ran a second time.
    EXPECT_GT(log.find("dialog D_EINGABE"), table) << log;
    EXPECT_NE(log.find("dialog EN_WARTEN", log.find("dialog D_EINGABE")), std::string::npos) << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_DOUBLE_EQ(form.values.at("P").Wert, 12);
    // The first solution again (SPZ 63/125 at 10 kW needs 8.34 belts): the same pulleys, 1.2 times the belts.
    EXPECT_EQ(form.values.at("zgew").Wert, 0.0);
    EXPECT_DOUBLE_EQ(form.values.at("dw1").Wert, 63);
    EXPECT_DOUBLE_EQ(form.values.at("dw2").Wert, 125);
    EXPECT_NEAR(form.values.at("nr").Wert, 8.34 * 1.2, 0.05);
}

// A recalculation whose solutions no longer hold the drive chosen before: the last of the fifteen drives of
// 10 hp is chosen, the power becomes 5 hp (six drives). The results table says that the drive is gone and asks
// for a new design, and the form is not designed: printing is refused and the saved form says so.
TEST_F(ProjectFormRoad, ARecalculationWithoutTheChosenDriveLeavesTheFormNotDesigned) {
    const std::string script = testing::kVBeltAssistantPages + "dialog USA_ANZEIG_MELDUNG\n" +
                               testing::chooseSolution(14) + testing::enterValue("5") +
                               // the results table's box and the refused print's, each program answering from
                               // the script's start
                               "messagebox ok\n" +
                               "window main\nresize 900 1000\nviewclick 59648 130 620\n"
                               // the power, Recalculate, print, save
                               "viewclick 59648 300 117\nviewclick 59648 530 710\n" +
                               scriptLine("menu", command::kPrint) + scriptLine("menu", command::kSave) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    const std::size_t gone = log.find("messagebox ZERVOLAN | The chosen solution is not among the solutions found "
                                      "now.\nNot designed for these inputs. Please design again. -> ok");
    ASSERT_NE(gone, std::string::npos) << log;
    EXPECT_GT(gone, log.find("dialog D_EINGABE")) << log;
    EXPECT_NE(log.find("You have changed the drive details since the last drive calculation", gone), std::string::npos)
        << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_DOUBLE_EQ(form.values.at("P").Wert, 5);
    EXPECT_DOUBLE_EQ(form.values.at("zgew").Wert, 14);
    // Nor is the list of the recalculation the list of a design of the form.
    expectNoDesignedDrive(dir / "FORMULAR" / "us_keil2.dlp");
}

// The V-belt form in the languages of its translation tables: the language menu offers English and each table's
// language by its name in sprachen.tab, German shows on the page and on paper, and English comes back. The
// switches work on the copy of the suite: the build's language files stay as they were.
TEST_F(ProjectFormRoad, VBeltFormSwitchesToGermanAndBack) {
    const fs::path tables = fs::path(SUITE_SOURCE_DIR) / "data/forms/translations";
    if (!fs::exists(tables / "de.txt"))
        GTEST_SKIP() << "the German translation table data/forms/translations/de.txt is not there yet";
    const fs::path buildForms = fs::path(SUITE_BUILD_DIR) / "FORMULAR";
    std::map<fs::path, std::string> buildFiles;
    std::vector<int> numbers{30};
    for (const TranslationTable& table : readTranslationTables(tables))
        numbers.push_back(table.sprachNummer);
    std::vector<FormLanguage> expected;
    for (int number : numbers) {
        const std::string name = languageFileName("us_keil2.dlp", number);
        std::ifstream in(buildForms / name, std::ios::binary);
        ASSERT_TRUE(in) << name << " was not built";
        buildFiles[buildForms / name] = std::string(std::istreambuf_iterator<char>(in), {});
        std::string shown;
        ASSERT_EQ(SprachNameLesen(number, dir / "sprachen.tab", shown), 1) << number;
        expected.push_back({number, shown});
    }
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.nummer < b.nummer; });
    EXPECT_EQ(formLanguages(dir / "FORMULAR", "us_keil2.dlp", dir / "sprachen.tab"), expected);
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](auto& l) { return l.name == "Deutsch"; }));

    std::ifstream in(tables / "de.txt", std::ios::binary);
    const TranslationTable german = readTranslationTable("de.txt", std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(german.faults.empty()) << german.faults.front();
    auto inGerman = [&](const std::string& english) { return platform::cp1252ToUtf8(german.entries.at(english)); };

    const fs::path germanPdf = dir / "german.pdf";
    const fs::path englishPdf = dir / "english.pdf";
    const fs::path germanPng = dir / "german.png";
    const std::string print = testing::printEveryPage();
    // Every language item is chosen once (a missing one is a failure in the log), German last.
    std::string choose;
    for (const FormLanguage& language : expected)
        if (language.nummer != 40)
            choose += "menu " + std::to_string(language.nummer) + "\n";
    // A designed drive prints; the design's values stay through the switches. Closing, the design is not saved.
    const std::string script = kVBeltDesign + print + "printdialog print\npdf " + germanPdf.string() + "\n" + print +
                               "printdialog print\npdf " + englishPdf.string() + "\n" +
                               "messagebox no\nwindow main\nresize 900 1000\nviewclick 59648 130 620\n" + choose +
                               "menu 40\ncapture " + germanPng.string() + "\n" + scriptLine("menu", command::kPrint) +
                               "menu 30\n" + scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");

    auto printed = [this](const std::string& name) {
        std::string text;
        for (const auto& page : platform::testing::pdfPages(file(name)))
            text += page.text + "\n";
        return text;
    };
    const std::string onPaperGerman = printed("german.pdf");
    const std::string onPaperEnglish = printed("english.pdf");
    ASSERT_FALSE(onPaperGerman.empty()) << log;
    // Headings, page texts and the form's own field labels, which keep their wording through the switches.
    // Labels made from a variable's name carry its translated name and its short name.
    EXPECT_NE(onPaperGerman.find(inGerman("Power") + " (P):"), std::string::npos) << onPaperGerman;
    for (const std::string english : {"Drive data", "Service factor c2:", "Tensioning advice", "Driven speed from:"}) {
        EXPECT_NE(onPaperGerman.find(inGerman(english)), std::string::npos) << inGerman(english) << "\n"
                                                                            << onPaperGerman;
        EXPECT_EQ(onPaperGerman.find(english), std::string::npos) << english << "\n" << onPaperGerman;
        EXPECT_NE(onPaperEnglish.find(english), std::string::npos) << english << "\n" << onPaperEnglish;
    }
    for (const auto& [path, bytes] : buildFiles) {
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes) << path;
    }
    keep(germanPng, "us_keil2-de.png");
}

// A drive designed in German: the form switched to German before the assistant is started, so that the
// assistant, the engine and the results table run in German and the order text on paper is German.
TEST_F(ProjectFormRoad, VBeltDesignedInGerman) {
    // The assistant's and the results table's German templates: the English ones without their "EN_".
    std::string pages = testing::kVBeltAssistantPages;
    for (const std::string from : {"dialog IDD_EN_", "dialog EN_"}) {
        const std::string to = from == "dialog EN_" ? "dialog " : "dialog IDD_";
        for (std::size_t at = pages.find(from); at != std::string::npos; at = pages.find(from, at + to.size()))
            pages.replace(at, from.size(), to);
    }
    const std::string script = pages + "dialog ANZEIG_MELDUNG\n" + testing::chooseSolution(0) +
                               printAllPagesTo("german.pdf") +
                               "window main\nresize 900 1000\nmenu 40\nviewclick 59648 130 620\n" +
                               scriptLine("menu", command::kSave) + scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog IDD_KEILASSI_02"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog ANZEIG_MELDUNG"), std::string::npos) << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_EQ(form.values.at("STATU").Status, 2);
    const std::string belt = form.texts.at("rtext");
    EXPECT_NE(belt.find("Schmalkeilriemen SPZ"), std::string::npos) << belt;
    std::string printed;
    for (const auto& page : platform::testing::pdfPages(file("german.pdf")))
        printed += page.text + "\n";
    for (const char* text : {"Schmalkeilriemen SPZ", "Leistung (P):", "Seite 1 von 4"})
        EXPECT_NE(printed.find(text), std::string::npos) << text << "\n---\n" << printed;
    // The longer German texts of the design, its advice among them, stay on the paper.
    const auto sheets = platform::testing::pdfWordBoxes(dir / "german.pdf");
    ASSERT_TRUE(sheets) << sheets.error();
    EXPECT_EQ(platform::testing::wordsOffThePaper(*sheets), std::vector<std::string>{});
}

// The belt-length form: its button runs Lumo's pages, the belt length comes back into the form, and the
// drawing Lumo leaves is the one the form's graphic window shows.
TEST_F(ProjectFormRoad, BeltLengthFromLumoWithItsDrawing) {
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    const fs::path printedPage = dir / "printed.png";
    fs::remove(dir / "bild" / "riemen.cad");
    const std::string script = std::string(testing::kBeltLengthPages) + printAllPagesTo("crestil.pdf") +
                               "preview close\ncapture " + printedPage.string() + "\nwindow main\ncapture " +
                               before.string() +
                               "\n"
                               "viewclick 59648 530 125\n"
                               "capture " +
                               after.string() + "\n" + scriptLine("menu", command::kSave) +
                               scriptLine("menu", command::kPreview) + scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("Crestil.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog ResultatDlg"), std::string::npos) << log;

    // Two pulleys of 6 and 8 at 20 apart: the belt length, and the status Lumo sets.
    const SavedForm form = saved("Crestil.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_NEAR(form.values.at("l").Wert, 62.0411590029, 1e-6);
    EXPECT_EQ(form.values.at("l").Status, 2);
    EXPECT_DOUBLE_EQ(form.values.at("a").Wert, 20);
    EXPECT_EQ(form.values.at("STATU").Wert, 1.0);
    EXPECT_EQ(form.values.at("dS").Status, 0); // two pulleys: no idler
    // On paper: the belt length as the form shows it, under the form's head.
    const std::string sheet = printed("crestil.pdf");
    for (const std::string& text : {std::string("62.041"), std::string("Page 1 of 1"), today()})
        EXPECT_NE(sheet.find(text), std::string::npos) << text << "\n---\n" << sheet;

    // The drawing file the graphic window reads, and the window showing it: its area changed from the
    // frame of a missing file to the drawing.
    EXPECT_EQ(file("bild/riemen.cad"),
              file((fs::path(SUITE_SOURCE_DIR) / "dialogs/framework/Lumo/tests/two_pulleys.cad").string()));
    const QImage shown(QString::fromStdString(after.string()));
    const QImage empty(QString::fromStdString(before.string()));
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), empty.size());
    int changed = 0;
    for (int y = shown.height() / 2; y < shown.height() - 40; y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            changed += shown.pixel(x, y) != empty.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 100);
    keep(before, "Crestil-before.png");
    keep(after, "Crestil-after.png");
    keep(printedPage, "Crestil-printed.png");
}

// The sender and customer blocks of the V-belt form filled from its buttons: "Default sender" brings the stored
// default sender, "Customer..." the customer typed in the customer program; the date of the day and both
// companies are on paper, and BEARB keeps the access level the design programs read from its status.
TEST_F(ProjectFormRoad, AddressBlocksFromTheAddressProgramsOnThePrintedSheet) {
    // The suite's empty address database, registered for the address programs, with a default sender.
    platform::testing::SqliteDataSource addresses{"KV_AbsAn"};
    const platform::Status seeded = testing::seedDefaultSender(addresses, SUITE_BUILD_DIR);
    ASSERT_TRUE(seeded) << seeded.error();
    const fs::path page1 = dir / "page1.png";
    const fs::path page2 = dir / "page2.png";
    const fs::path preview = dir / "preview.png";
    // The design first: a form is printed only after its drive was calculated.
    const std::string script =
        std::string(testing::kVBeltAssistantPages) + "dialog USA_ANZEIG_MELDUNG\n" + testing::chooseSolution(0) +
        "dialog CUSTOMERDB_130\n" + scriptLine("text", customer::kCompany, "Pulley Works Ltd") +
        scriptLine("text", customer::kStreet, "Mill Lane 4") + scriptLine("text", customer::kPlace, "LS1 4AB Leeds") +
        scriptLine("text", customer::kClerk, "J. Smith") + scriptLine("text", customer::kMail, "smith@example.org") +
        scriptLine("click", IDOK) + printAllPagesTo("addresses.pdf") + "preview close\ncapture " + preview.string() +
        "\n"
        "window main\nresize 900 1000\n"
        "viewclick 59648 130 620\nviewclick 59648 450 315\n"
        "capture " +
        page1.string() +
        "\n"
        "tab 1006 1\nviewclick 59648 450 301\ncapture " +
        page2.string() + "\n" + scriptLine("menu", command::kSave) + scriptLine("menu", command::kPreview) +
        scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog CUSTOMERDB_130"), std::string::npos) << log;

    const SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.texts.empty()) << log;
    std::map<std::string, std::string> expected = {{"_D_3", "Pulley Works Ltd"},
                                                   {"_D_4", "Mill Lane 4"},
                                                   {"_D_5", "LS1 4AB Leeds"},
                                                   {"_D_6", "J. Smith"},
                                                   {"_D_7", ""},
                                                   {"mail1", "smith@example.org"},
                                                   {"DATUM", today()},
                                                   {"DBSID", ""}}; // no calculation archive: no number
    expected.insert(testing::kTestSender.begin(), testing::kTestSender.end());
    for (const auto& [kurz, text] : expected)
        EXPECT_EQ(form.texts.at(kurz), text) << kurz;
    EXPECT_EQ(form.values.at("BEARB").Status, 0);

    const std::string sheet = printed("addresses.pdf");
    for (const std::string& text : {std::string("Riemenbau Nord GmbH"), std::string("Pulley Works Ltd"), today(),
                                    std::string("Page 1 of 4"), std::string("Page 4 of 4")})
        EXPECT_NE(sheet.find(text), std::string::npos) << text << "\n---\n" << sheet;
    keep(page1, "us_keil2-page1-addresses.png");
    keep(page2, "us_keil2-page2-addresses.png");
    keep(preview, "us_keil2-printed-page1.png");
}

// The timing and ribbed forms from their Assistant button to the printed sheet: the second line of the results
// table is taken, and the belt of the order text is on paper with the form's head.
TEST_F(ProjectFormRoad, TimingAndRibbedBeltsFromTheAssistantToThePrintedSheet) {
    platform::testing::SqliteDataSource catalogue{"ZERVOLAN_ZAHNRIEMEN32"};
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue.databaseFile(),
                  fs::copy_options::overwrite_existing);
    const struct {
        const char* form;
        std::string assistant;
        int assistantY;       // the Assistant button's middle
        const char* beltKind; // the words of the order text before the belt's designation
    } roads[] = {{"Lumzahn.dlp", testing::kTimingAssistantPages, 640, "Timing belt "},
                 {"Luripp2.dlp", testing::kRibbedAssistantPages, 770, "Ribbed belt "}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.form);
        const std::string stem = fs::path(road.form).stem().string();
        const fs::path page1 = dir / (stem + "-page1.png");
        const fs::path page2 = dir / (stem + "-page2.png");
        const std::string script = road.assistant + "dialog EN_ANZEIG_MELDUNG\n" + testing::chooseSolution(1) +
                                   printAllPagesTo(stem + ".pdf") +
                                   "window main\nresize 900 1000\nviewclick 59648 130 " +
                                   std::to_string(road.assistantY) + "\ncapture " + page1.string() +
                                   "\ntab 1006 1\ncapture " + page2.string() + "\n" +
                                   scriptLine("menu", command::kSave) + scriptLine("menu", command::kPrint) + "close\n";
        EXPECT_EQ(runHost(road.form, script, testing::StartLogin::AsTestMaster), 0);
        const std::string log = file("ui.log");

        const SavedForm form = saved(road.form);
        ASSERT_FALSE(form.values.empty()) << log;
        EXPECT_EQ(form.values.at("zgew").Wert, 1.0) << log;
        // The belt's designation follows its kind in the order text ("Timing belt 1152-8M-30 30",
        // "Ribbed belt 8 PJ 1422") and holds its length.
        const std::string belt = form.texts.at("rtext");
        const std::size_t kind = belt.find(road.beltKind);
        ASSERT_NE(kind, std::string::npos) << belt;
        std::string designation = belt.substr(kind + std::string_view(road.beltKind).size());
        designation.erase(designation.find_last_not_of(' ') + 1);
        EXPECT_NE(designation.find(std::to_string(std::lround(form.values.at("lwst").Wert))), std::string::npos)
            << belt;

        const std::string sheet = printed(stem + ".pdf");
        EXPECT_NE(sheet.find(designation), std::string::npos) << designation << "\n---\n" << sheet;
        EXPECT_NE(sheet.find("Page 3 of 3"), std::string::npos) << sheet;
        // The results table's list is on the notes page: its first solution, blanks aside.
        auto words = [](std::string_view text) {
            std::string joined;
            std::istringstream in{std::string(text)};
            for (std::string word; in >> word;)
                joined += word + " ";
            return joined;
        };
        std::istringstream list(file("FORMULAR/ERGEBNIS.TXT"));
        std::string firstLine;
        for (std::string line; firstLine.empty() && std::getline(list, line);)
            if (const std::string joined = words(line);
                !joined.empty() && std::isdigit(static_cast<unsigned char>(joined.front())))
                firstLine = joined;
        ASSERT_FALSE(firstLine.empty()) << list.str();
        EXPECT_NE(words(sheet).find(firstLine), std::string::npos) << firstLine << "\n---\n" << sheet;
        EXPECT_NE(sheet.find(today()), std::string::npos) << sheet;
        keep(page1, stem + "-page1.png");
        keep(page2, stem + "-page2.png");
        fs::remove(dir / "ui.log");
    }
}

// The timing assistant's pages with another power.
std::string timingPagesWithPower(const std::string& power) {
    std::string pages = testing::kTimingAssistantPages;
    const std::string given = scriptLine("text", dialog_ids::tb_power::kPower, "4");
    pages.replace(pages.find(given), given.size(), scriptLine("text", dialog_ids::tb_power::kPower, power));
    return pages;
}

// User mode never writes over a project form: leaving with unsaved values proposes a new file and refuses the
// form's own, and after a Save As leaving asks nothing.
TEST_F(ProjectFormRoad, UserModeNeverWritesOverTheProjectForm) {
    const std::string shipped = file("FORMULAR/us_keil2.dlp");
    ASSERT_FALSE(shipped.empty());
    const std::string typePower = "window main\nresize 900 1000\nviewclick 59648 300 117\n";
    // Yes, the form's own file (refused), then Yes and the proposed file.
    EXPECT_EQ(runHost("us_keil2.dlp", testing::enterValue("12") +
                                          "messagebox yes\nfiledialog us_keil2.dlp\nmessagebox ok\n"
                                          "messagebox yes\nfiledialog 1_us_keil2.dlp\n" +
                                          typePower + "close\nclose\n"),
              0);
    std::string log = file("ui.log");
    EXPECT_NE(log.find("You have no access permission to this file"), std::string::npos) << log;
    EXPECT_EQ(file("FORMULAR/us_keil2.dlp"), shipped);
    ASSERT_TRUE(fs::exists(dir / "FORMULAR" / "1_us_keil2.dlp")) << log;
    EXPECT_DOUBLE_EQ(saved("1_us_keil2.dlp").values.at("P").Wert, 12);

    // Save As, then leave: the values are in the file, nothing is asked.
    fs::remove(dir / "ui.log");
    EXPECT_EQ(runHost("us_keil2.dlp", testing::enterValue("14") + "filedialog mine.dlp\n" + typePower +
                                          scriptLine("menu", command::kSaveAs) + "close\n"),
              0);
    log = file("ui.log");
    EXPECT_EQ(log.find("Do you want to save the calculation?"), std::string::npos) << log;
    EXPECT_EQ(file("FORMULAR/us_keil2.dlp"), shipped);
    EXPECT_DOUBLE_EQ(saved("mine.dlp").values.at("P").Wert, 14);
}

// A driven speed typed on the V-belt form after a design: the ratio and the ranges follow it, and Design
// proposes drives at that speed.
TEST_F(ProjectFormRoad, TypedDrivenSpeedReachesTheDesign) {
    // Both designs take the first line of the results table.
    const std::string script = kVBeltDesign + testing::enterValue("500") + "filedialog typed.dlp\n" +
                               "window main\nresize 900 1000\nviewclick 59648 130 620\n"
                               // the driven speed, then Design
                               "viewclick 59648 300 161\nviewclick 59648 530 665\n" +
                               scriptLine("menu", command::kSaveAs) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    const SavedForm form = saved("typed.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_DOUBLE_EQ(form.values.at("n2").Wert, 500);
    const double i = 1450.0 / 500;
    const struct {
        const char* name;
        double value;
    } derived[] = {{"i", i}, {"n2min", 500 * 0.97}, {"n2max", 500 * 1.03}, {"iemin", i * 0.97}, {"iemax", i * 1.03}};
    for (const auto& d : derived) {
        EXPECT_NEAR(form.values.at(d.name).Wert, d.value, 1e-9) << d.name;
        EXPECT_NE(form.values.at(d.name).Status, 0) << d.name;
    }
    // The chosen drive of the second design runs at the typed speed.
    EXPECT_GE(form.values.at("n2a").Wert, 485 - 1e-6) << log;
    EXPECT_LE(form.values.at("n2a").Wert, 515 + 1e-6) << log;
    EXPECT_NEAR(form.values.at("ieff").Wert, i, i * 0.03 + 1e-9);
}

// A centre distance range typed on the V-belt form after a design that no longer holds the form's centre distance:
// Design starts from the middle of the new range, and the form, its saved values and the paper show that one.
TEST_F(ProjectFormRoad, ACentreDistanceOutsideATypedRangeShowsTheOneDesignedFrom) {
    // The results table of the new design takes its first line through the design's own section.
    const std::string script = kVBeltDesign + testing::enterValue("700") + testing::enterValue("900") +
                               printAllPagesTo("range.pdf") + "filedialog range.dlp\n" +
                               "window main\nresize 900 1000\nviewclick 59648 130 620\n"
                               // the shortest and the longest centre distance, then Design, print, save as
                               "viewclick 59648 300 425\nviewclick 59648 300 447\nviewclick 59648 530 665\n" +
                               scriptLine("menu", command::kPrint) + scriptLine("menu", command::kSaveAs) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    const SavedForm form = saved("range.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    EXPECT_DOUBLE_EQ(form.values.at("amin").Wert, 700);
    EXPECT_DOUBLE_EQ(form.values.at("amax").Wert, 900);
    EXPECT_DOUBLE_EQ(form.values.at("a").Wert, 800) << log;
    EXPECT_EQ(form.values.at("a").Status, 2);
    EXPECT_EQ(form.texts.at("a"), "800.00 mm");
    EXPECT_DOUBLE_EQ(form.values.at("STATU").Wert, 1) << log;
    EXPECT_GE(form.values.at("anom").Wert, 700 - 1e-6);
    EXPECT_LE(form.values.at("anom").Wert, 900 + 1e-6);
    const std::string sheet = printed("range.pdf");
    EXPECT_NE(sheet.find("800.00 mm"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("550.00 mm"), std::string::npos) << sheet;
}

// A power typed on the V-belt form after a design: the drive is no longer the calculation of its inputs, so
// printing is refused, the Notes page drops the list of solutions and the drive's figures are no longer shown;
// Design again makes the drive of the new power the form's own, and it prints.
TEST_F(ProjectFormRoad, ADriveOfOlderInputsIsNotShownAsCurrent) {
    const fs::path staleResults = dir / "stale-results.png";
    const fs::path staleNotes = dir / "stale-notes.png";
    // The results table reads its script from the start each time it runs: the design's answer serves Design too.
    const std::string script = kVBeltDesign + testing::enterValue("40") + "messagebox ok\n" +
                               "filedialog stale.dlp\n" + printAllPagesTo("designed.pdf") + "filedialog designed.dlp\n" +
                               "window main\nresize 900 1000\nviewclick 59648 130 620\n"
                               // the power, then print, save as, look at the Results page
                               "viewclick 59648 300 117\n" +
                               scriptLine("menu", command::kPrint) + scriptLine("menu", command::kSaveAs) +
                               "tab 1006 1\ncapture " + staleResults.string() + "\ntab 1006 2\ncapture " +
                               staleNotes.string() +
                               "\ntab 1006 0\n"
                               // Design, print, save as
                               "viewclick 59648 530 665\n" +
                               scriptLine("menu", command::kPrint) + scriptLine("menu", command::kSaveAs) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    // The print after the typed power was refused with the request for a new calculation.
    const std::size_t refused = log.find("You have changed the drive details since the last drive calculation");
    EXPECT_NE(refused, std::string::npos) << log;
    EXPECT_GT(refused, log.find("dialog D_EINGABE")) << log;

    const SavedForm stale = saved("stale.dlp");
    const SavedForm designed = saved("designed.dlp");
    ASSERT_FALSE(stale.values.empty()) << log;
    ASSERT_FALSE(designed.values.empty()) << log;
    // The typed power is kept; the older drive is not given any more (its numbers kept for a recalculation), its
    // order text is blank, and its list of solutions and its tensioning advice are no longer the form's own.
    EXPECT_DOUBLE_EQ(stale.values.at("P").Wert, 40);
    EXPECT_EQ(stale.values.at("P").Status, 2);
    EXPECT_GT(stale.values.at("dw1").Wert, 0);
    expectNoDesignedDrive(dir / "FORMULAR" / "stale.dlp");
    // Designed again: the drive of 40 hp needs more belts than the one of 10 hp, and it is printed.
    EXPECT_DOUBLE_EQ(designed.values.at("P").Wert, 40);
    EXPECT_DOUBLE_EQ(designed.values.at("STATU").Wert, 1);
    EXPECT_NE(designed.texts.at("rtext"), stale.texts.at("rtext"));
    const std::string sheet = printed("designed.pdf");
    EXPECT_NE(sheet.find("40.00 hp"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(designed.texts.at("rtext").substr(0, 20)), std::string::npos) << sheet;
    keep(staleResults, "us_keil2-stale-results.png");
    keep(staleNotes, "us_keil2-stale-notes.png");
    keep(dir / "designed.pdf", "us_keil2-designed-again.pdf");
}

// A run that ends without a design leaves the form as it was: the ribbed assistant cancelled on its speeds
// page keeps the torque, and the timing assistant whose power the engine refuses keeps the power and the drive
// designed before.
TEST_F(ProjectFormRoad, CancelledAndRefusedRunsLeaveTheFormsValues) {
    platform::testing::SqliteDataSource catalogue{"ZERVOLAN_ZAHNRIEMEN32"};
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue.databaseFile(),
                  fs::copy_options::overwrite_existing);
    const struct {
        const char* form;
        std::string design;
        std::string failedRun;
        int assistantY;
        const char* viewer; // the log line of the text viewer that shows the engine's refusal; none: no refusal
    } roads[] = {
        {"Luripp2.dlp", testing::kRibbedAssistantPages,
         "dialog IDD_EN_RIPPASSI_00\n" + scriptLine("select", ribbed_power::kDrivingMachine, "1") +
             scriptLine("select", ribbed_power::kDrivenMachine, "2") + scriptLine("click", ribbed_power::kRadioKw + 2) +
             scriptLine("text", ribbed_power::kEditHp, "20") + scriptLine("click", ribbed_power::kNext) +
             "dialog IDD_EN_RIPPASSI_01\n" + scriptLine("click", IDCANCEL),
         770, nullptr},
        {"Lumzahn.dlp", testing::kTimingAssistantPages, timingPagesWithPower("-5") + "dialog EN_ANZEIG\nclick 1\n",
         640, "dialog EN_ANZEIG\n"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.form);
        // Each session a script of its own: every program of a session reads its script from the start.
        const std::string assistant = "window main\nresize 900 1000\nviewclick 59648 130 " +
                                      std::to_string(road.assistantY) + "\n" + scriptLine("menu", command::kSaveAs) +
                                      "close\n";
        EXPECT_EQ(runHost(road.form, road.design + "dialog EN_ANZEIG_MELDUNG\n" + testing::chooseSolution(1) +
                                         "filedialog designed.dlp\n" + assistant),
                  0);
        std::string log = file("ui.log");
        fs::remove(dir / "ui.log");
        {
            testing::ZervolanProcess host(dir.path(), {"designed.dlp"},
                                          road.failedRun + "filedialog after.dlp\n" + assistant);
            // The engine starts the viewer outside the chain, so the host may end before it shows: the run's script
            // is checked once it has.
            for (int waited = 0; road.viewer && waited < 600 && host.log().find(road.viewer) == std::string::npos;
                 ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(host.wait(120000), 0);
        }
        log = file("ui.log");
        const SavedForm designed = saved("designed.dlp");
        const SavedForm after = saved("after.dlp");
        ASSERT_FALSE(designed.values.empty()) << log;
        ASSERT_FALSE(after.values.empty()) << log;
        EXPECT_GT(designed.values.at("lwst").Wert, 0) << log;
        for (const char* name : {"P", "M1", "n1", "a", "lwst", "zgew"}) {
            EXPECT_EQ(after.values.at(name).Wert, designed.values.at(name).Wert) << name;
            EXPECT_EQ(after.values.at(name).Status, designed.values.at(name).Status) << name;
        }
        EXPECT_EQ(after.texts.at("rtext"), designed.texts.at("rtext"));
        fs::remove(dir / "ui.log");
    }
}

// F1 opens the help in the form's language: German pages once the form shows German, English ones again after.
TEST_F(ProjectFormRoad, HelpSpeaksTheFormsLanguage) {
    if (!fs::exists(fs::path(SUITE_SOURCE_DIR) / "data/forms/translations/de.txt"))
        GTEST_SKIP() << "the German translation table is not there yet";
    EXPECT_EQ(runHost("us_keil2.dlp", "window main\nkey 112\nmenu 40\nkey 112\nmenu 30\nkey 112\nclose\n"), 0);
    const std::string log = file("ui.log");
    const std::size_t english = log.find("window help en/zervolan.html");
    const std::size_t german = log.find("window help de/zervolan.html");
    ASSERT_NE(english, std::string::npos) << log;
    ASSERT_NE(german, std::string::npos) << log;
    EXPECT_LT(english, german);
    EXPECT_NE(log.find("window help en/zervolan.html", german), std::string::npos) << log;
}

} // namespace
} // namespace host
