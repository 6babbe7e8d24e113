// The four roads of the project forms driven as real processes, looked at for what the figures mean: every value a
// results table (or the belt-length program) hands back is shown under its quantity and with the unit the program
// gave it, in the drive's unit system, and printed so; the solution shown is the row the user chose; and a form's
// notes page shows its own list of solutions, or none, never another design's.
#include "host/data/tests/form_road_pages.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "platform/base/numbers.h"
#include "platform/testing/sqlite_data_source.h"
#include "tests/built_form.h"
#include "tests/exchange_name_lists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::testing::ProjectFormRoad;
using platform::ui::testing::scriptLine;

enum class UnitSystem { Metric, Inch };

// The V-belt assistant with the inch sections 3V and 5V instead of the metric ones, 20 to 24 inch apart.
std::string inchVBeltPages() {
    std::string pages = host::testing::kVBeltAssistantPages;
    namespace centre = dialog_ids::idd_keilassi_02;
    const std::string metric = scriptLine("check", host::testing::kSpzBox, "1") + scriptLine("check", host::testing::kSpaBox, "1");
    pages.replace(pages.find(metric), metric.size(),
                  scriptLine("click", host::testing::kMetricGroupMinus) + scriptLine("check", host::testing::k3VBox, "1") +
                      scriptLine("check", host::testing::k5VBox, "1"));
    const std::string range = scriptLine("text", centre::kEditAmin, "500") + scriptLine("text", centre::kEditAmax, "600");
    pages.replace(pages.find(range), range.size(),
                  scriptLine("text", centre::kEditAmin, "20") + scriptLine("text", centre::kEditAmax, "24"));
    return pages;
}

// The words of a text, one blank between each.
std::string words(std::string_view text) {
    std::string joined;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        joined += word + " ";
    return joined;
}

// The first solution line of a results list (the lines after the headings start with their number).
std::string firstListLine(const std::string& list) {
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);)
        if (const std::string joined = words(line);
            !joined.empty() && std::isdigit(static_cast<unsigned char>(joined.front())))
            return joined;
    return {};
}

class FormRoadQuantities : public ProjectFormRoad {
protected:
    // Every value of `quantities` that the saved form `form` places is shown, and printed, as its number with the
    // variable's decimals followed by the unit the program gave it in `system`, under the label made from its
    // name; returns how many were looked at.
    int expectShownAsTheProgramGaveThem(const std::string& form, common::ExchangeQuantities quantities,
                                        UnitSystem system, const std::string& sheet) {
        const auto records = tests::formRecords(dir / "FORMULAR" / form);
        int looked = 0;
        for (const common::ExchangeQuantity& quantity : quantities) {
            const auto found = records.find(quantity.name);
            if (found == records.end() || found->second.placements.empty() || found->second.status == 0)
                continue;
            SCOPED_TRACE(quantity.name);
            ++looked;
            const tests::FormVariableRecords& variable = found->second;
            const std::string unit = system == UnitSystem::Inch ? quantity.unitInInch() : quantity.unit;
            const std::string shown = platform::formatC("%.*f", variable.nachkomma, variable.wert) +
                                      (unit.empty() ? std::string() : " " + unit);
            EXPECT_TRUE(variable.name.starts_with(quantity.quantity)) << variable.name;
            for (const auto& placed : variable.placements) {
                EXPECT_EQ(placed.shown, shown);
                if (!placed.freeLabel) {
                    EXPECT_EQ(placed.label, variable.name + " (" + quantity.name + "):");
                    EXPECT_NE(sheet.find(placed.label), std::string::npos) << placed.label;
                }
            }
            EXPECT_NE(sheet.find(shown), std::string::npos) << shown << "\n---\n" << sheet;
        }
        return looked;
    }

    // The row the user chose is the solution the form shows, while zgew keeps its index.
    void expectSolutionNumber(const std::string& form, int row) {
        const auto records = tests::formRecords(dir / "FORMULAR" / form);
        ASSERT_TRUE(records.contains("zgNr"));
        EXPECT_EQ(records.at("zgew").wert, row - 1);
        ASSERT_FALSE(records.at("zgNr").placements.empty());
        EXPECT_EQ(records.at("zgNr").placements.front().shown, std::to_string(row));
    }
};

// The roads save the form (the master's command) to read back what it shows.
constexpr auto kSaves = host::testing::StartLogin::AsTestMaster;

// The V-belt form in both unit systems: metric sections give mm, inch sections inch, while forces, powers and
// speeds are the US units the engine works in. The second line of the results table is taken.
TEST_F(FormRoadQuantities, VBeltInBothUnitSystems) {
    const struct {
        UnitSystem system;
        std::string pages;
        const char* einhe;
    } drives[] = {{UnitSystem::Metric, host::testing::kVBeltAssistantPages, "mm"},
                  {UnitSystem::Inch, inchVBeltPages(), "inch"}};
    for (const auto& drive : drives) {
        SCOPED_TRACE(drive.einhe);
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / "us_keil2.dlp", dir / "FORMULAR" / "us_keil2.dlp",
                      fs::copy_options::overwrite_existing);
        const std::string script = drive.pages + "dialog USA_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(1) +
                                   printAllPagesTo("vbelt.pdf") +
                                   "window main\nviewclick 59648 130 620\nmenu 57603\nmenu 57607\nclose\n";
        EXPECT_EQ(runHost("us_keil2.dlp", script, kSaves), 0);
        const std::string log = file("ui.log");
        EXPECT_EQ(log.find("failure"), std::string::npos) << log;
        const auto records = tests::formRecords(dir / "FORMULAR" / "us_keil2.dlp");
        ASSERT_FALSE(records.empty()) << log;
        ASSERT_EQ(records.at("STATU").status, 2) << log;
        EXPECT_EQ(records.at("einhe").placements.front().shown, drive.einhe);
        const std::string sheet = printed("vbelt.pdf");
        EXPECT_GT(expectShownAsTheProgramGaveThem("us_keil2.dlp", vbtable::kVbtableQuantities, drive.system, sheet),
                  10);
        expectShownAsTheProgramGaveThem("us_keil2.dlp", engines::kVBeltInputQuantities, drive.system, sheet);
        // The 10 hp the assistant was given, in hp.
        EXPECT_EQ(records.at("P").placements.front().shown, "10.00 hp");
        expectSolutionNumber("us_keil2.dlp", 2);
        fs::remove(dir / "ui.log");
    }
}

// The timing and ribbed forms (metric), each with the third line of its results table, and the belt-length form
// (inch).
TEST_F(FormRoadQuantities, TimingRibbedAndBeltLength) {
    platform::testing::SqliteDataSource catalogue{"ZERVOLAN_ZAHNRIEMEN32"};
    fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue.databaseFile(),
                  fs::copy_options::overwrite_existing);
    const struct {
        const char* form;
        std::string pages;
        int assistantY;
        common::ExchangeQuantities results;
        common::ExchangeQuantities inputs;
    } roads[] = {{"Lumzahn.dlp", host::testing::kTimingAssistantPages, 640, tbtable::kTbtableQuantities,
                  engines::kTimingInputQuantities},
                 {"Luripp2.dlp", host::testing::kRibbedAssistantPages, 770, ribbedresults::kRibbedresultsQuantities,
                  engines::kRibbedInputQuantities}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.form);
        const std::string script = road.pages + "dialog EN_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(2) +
                                   printAllPagesTo("sheet.pdf") + "window main\nviewclick 59648 130 " +
                                   std::to_string(road.assistantY) + "\nmenu 57603\nmenu 57607\nclose\n";
        EXPECT_EQ(runHost(road.form, script, kSaves), 0);
        const std::string log = file("ui.log");
        EXPECT_EQ(log.find("failure"), std::string::npos) << log;
        const std::string sheet = printed("sheet.pdf");
        EXPECT_GT(expectShownAsTheProgramGaveThem(road.form, road.results, UnitSystem::Metric, sheet), 10) << log;
        expectShownAsTheProgramGaveThem(road.form, road.inputs, UnitSystem::Metric, sheet);
        expectSolutionNumber(road.form, 3);
        fs::remove(dir / "ui.log");
    }

    const std::string script = std::string(host::testing::kBeltLengthPages) + printAllPagesTo("crestil.pdf") +
                               "window main\nviewclick 59648 530 125\nmenu 57603\nmenu 57607\nclose\n";
    EXPECT_EQ(runHost("Crestil.dlp", script, kSaves), 0);
    EXPECT_GT(expectShownAsTheProgramGaveThem("Crestil.dlp", lumo::kLumoQuantities, UnitSystem::Inch,
                                              printed("crestil.pdf")),
              3)
        << file("ui.log");
}

// Two designs on two forms of the V-belt drive, X at 10 hp and then Y at 40 hp, share the results file. X opened
// again and recalculated prints its own list and not Y's (that X shows none before, while the file holds Y's
// list, the drawing's own test shows).
TEST_F(FormRoadQuantities, TheNotesPageShowsTheFormsOwnList) {
    for (const char* form : {"X.dlp", "Y.dlp"})
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "FORMULAR" / "us_keil2.dlp", dir / "FORMULAR" / form);
    std::string power40 = host::testing::kVBeltAssistantPages;
    const std::string power10 = scriptLine("text", dialog_ids::idd_keilassi_00::kEditHp, "10");
    power40.replace(power40.find(power10), power10.size(), scriptLine("text", dialog_ids::idd_keilassi_00::kEditHp, "40"));
    const std::string design = "dialog USA_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(0);
    const std::string run = "window main\nviewclick 59648 130 620\nmenu 57603\nclose\n";

    ASSERT_EQ(runHost("X.dlp", std::string(host::testing::kVBeltAssistantPages) + design + run, kSaves), 0);
    const std::string listOfX = firstListLine(file("FORMULAR/ERGEBNIS.TXT"));
    ASSERT_EQ(runHost("Y.dlp", power40 + design + run, kSaves), 0) << file("ui.log");
    const std::string listOfY = firstListLine(file("FORMULAR/ERGEBNIS.TXT"));
    ASSERT_FALSE(listOfY.empty());
    ASSERT_NE(listOfX, listOfY);

    // Recalculate, print, save.
    const std::string recalculated = printAllPagesTo("reopened.pdf") +
                                     "window main\nresize 900 1000\nviewclick 59648 530 710\nmenu 57607\n"
                                     "menu 57603\nclose\n";
    ASSERT_EQ(runHost("X.dlp", recalculated, kSaves), 0) << file("ui.log");
    const std::string sheetOfX = words(printed("reopened.pdf"));
    EXPECT_NE(sheetOfX.find(listOfX), std::string::npos) << file("ui.log") << sheetOfX;
    EXPECT_EQ(sheetOfX.find(listOfY), std::string::npos) << sheetOfX;
}

} // namespace
