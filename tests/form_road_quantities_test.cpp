// The four roads of the project forms driven as real processes, looked at for what the figures mean: every value a
// results table (or the belt-length program) hands back is shown under its quantity and with the unit the program
// gave it, in the drive's unit system, and printed so; the solution shown is the row the user chose; and a form's
// notes page shows its own list of solutions, or none, never another design's.
#include "host/data/design_results.h"
#include "host/data/tests/form_road_pages.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "platform/base/numbers.h"
#include "platform/testing/sqlite_data_source.h"
#include "tests/built_form.h"
#include "tests/exchange_name_lists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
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
                                   printAllPagesTo("vbelt.pdf") + "window main\nviewclick 59648 130 620\n" +
                                   scriptLine("menu", host::command::kSave) +
                                   scriptLine("menu", host::command::kPrint) + "close\n";
        EXPECT_EQ(runHost("us_keil2.dlp", script, kSaves), 0);
        const std::string log = file("ui.log");
        EXPECT_EQ(log.find("failure"), std::string::npos) << log;
        const auto records = tests::formRecords(dir / "FORMULAR" / "us_keil2.dlp");
        ASSERT_FALSE(records.empty()) << log;
        ASSERT_EQ(records.at("STATU").status, 2) << log;
        EXPECT_EQ(records.at("einhe").placements.front().shown, drive.einhe);
        const std::string sheet = printed("vbelt.pdf");
        EXPECT_EQ(sheet.find("********"), std::string::npos) << sheet;
        EXPECT_GT(expectShownAsTheProgramGaveThem("us_keil2.dlp", vbtable::kVbtableQuantities, drive.system, sheet),
                  10);
        expectShownAsTheProgramGaveThem("us_keil2.dlp", engines::kVBeltInputQuantities, drive.system, sheet);
        // The 10 hp the assistant was given, in hp.
        EXPECT_EQ(records.at("P").placements.front().shown, "10.00 hp");
        expectSolutionNumber("us_keil2.dlp", 2);
        fs::remove(dir / "ui.log");
    }
}

// The V-belt form designed by the assistant at 10 hp and 1750 1/min shows the torque of that drive, 30.0 lbf ft;
// a power of 15 hp typed afterwards takes the torque along to 45.0 lbf ft, on the page before the new design and
// after it, and on paper: the torque never stands for the power before.
TEST_F(FormRoadQuantities, TheTorqueFollowsATypedPower) {
    namespace speeds = dialog_ids::idd_keilassi_01;
    std::string pages = host::testing::kVBeltAssistantPages;
    for (const auto& [before, after] :
         {std::pair{scriptLine("text", speeds::kEditN1, "1450"), scriptLine("text", speeds::kEditN1, "1750")},
          std::pair{scriptLine("text", speeds::kEditN2, "725"), scriptLine("text", speeds::kEditN2, "875")}}) {
        ASSERT_NE(pages.find(before), std::string::npos) << before;
        pages.replace(pages.find(before), before.size(), after);
    }
    // The results table reads its script from the start each time it runs: one answer serves both designs.
    const std::string design = "dialog USA_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(0);
    const std::string script =
        pages + design + "filedialog designed.dlp\n" + host::testing::enterValue("15") + "filedialog typed.dlp\n" +
        printAllPagesTo("redesigned.pdf") + "filedialog redesigned.dlp\n" +
        "window main\nresize 900 1000\nviewclick 59648 130 620\n" + scriptLine("menu", host::command::kSaveAs) +
        // the power, save as; then Design, print, save as
        "viewclick 59648 300 117\n" + scriptLine("menu", host::command::kSaveAs) + "viewclick 59648 530 665\n" +
        scriptLine("menu", host::command::kPrint) + scriptLine("menu", host::command::kSaveAs) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    const struct {
        const char* form;
        const char* power;
        const char* torque;
    } saves[] = {{"designed.dlp", "10.00 hp", "30.0 lbf ft"},
                 {"typed.dlp", "15.00 hp", "45.0 lbf ft"},
                 {"redesigned.dlp", "15.00 hp", "45.0 lbf ft"}};
    for (const auto& saved : saves) {
        SCOPED_TRACE(saved.form);
        const auto records = tests::formRecords(dir / "FORMULAR" / saved.form);
        ASSERT_FALSE(records.empty()) << log;
        EXPECT_EQ(records.at("P").placements.front().shown, saved.power);
        EXPECT_EQ(records.at("M1").status, 2);
        EXPECT_EQ(records.at("M1").placements.front().shown, saved.torque);
    }
    const std::string sheet = printed("redesigned.pdf");
    EXPECT_NE(sheet.find("45.0 lbf ft"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("30.0 lbf ft"), std::string::npos) << sheet;
}

// A 5V design whose sections are switched to SPB by the section chooser: the chooser converts the form's inch
// lengths into mm, and the design made for 5V is no longer the form's calculation: it is marked not designed
// (printing is refused), and no figure of it is left on the pages: its numbers are not given, its texts (the
// "5V" belt, the pulleys, the prices) blank; the inputs stay.
TEST_F(FormRoadQuantities, SectionsSwitchedAfterADesignLeaveTheFormNotDesigned) {
    namespace sections = host::testing::vbelt_sections;
    // The 5V design, saved; loaded again, its sections are switched with the Sections button, then it is printed
    // and saved.
    const std::string design = inchVBeltPages() + "dialog USA_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(0) +
                               "window main\nviewclick 59648 130 620\n" + scriptLine("menu", host::command::kSave) +
                               "close\n";
    ASSERT_EQ(runHost("us_keil2.dlp", design, kSaves), 0) << file("ui.log");
    ASSERT_EQ(tests::formRecords(dir / "FORMULAR" / "us_keil2.dlp").at("STATU").wert, 1) << file("ui.log");
    fs::remove(dir / "ui.log");
    const std::string script =
        "dialog EN_KEILRIEMEN_EINGABE\n" + scriptLine("check", host::testing::k3VBox, "0") +
        scriptLine("check", host::testing::k5VBox, "0") + scriptLine("check", sections::kGroup1Heading + 6, "1") +
        scriptLine("click", sections::kOk) + "messagebox ok\n" + "window main\nviewclick 59648 330 620\n" +
        scriptLine("menu", host::command::kPrint) + scriptLine("menu", host::command::kSave) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, kSaves), 0);
    const std::string log = file("ui.log");
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
    const auto records = tests::formRecords(dir / "FORMULAR" / "us_keil2.dlp");
    ASSERT_FALSE(records.empty()) << log;
    EXPECT_EQ(records.at("einhe").placements.front().shown, "mm");
    EXPECT_NEAR(records.at("amin").wert, 20 * 25.4, 1e-9);
    EXPECT_NEAR(records.at("amax").wert, 24 * 25.4, 1e-9);
    EXPECT_EQ(records.at("STATU").wert, 0);
    EXPECT_NE(log.find("You have changed the drive details since the last drive calculation"), std::string::npos)
        << log;
    const host::DesignFamily& vbelt = host::designFamilies().front();
    ASSERT_EQ(vbelt.engine, "vbeltcalc");
    int looked = 0;
    for (const auto& [name, variable] : records) {
        if (!vbelt.writes(name))
            continue;
        ++looked;
        EXPECT_EQ(variable.status, 0) << name;
    }
    EXPECT_GT(looked, 40);
    for (const char* kurz : {"rtext", "r2txt", "s1tex", "s2tex", "ptext", "pgb"})
        for (const auto& placement : records.at(kurz).placements)
            EXPECT_EQ(words(placement.shown), "") << kurz << ": " << placement.shown;
    for (const char* kurz : {"P", "n1", "n2", "c2"})
        EXPECT_EQ(records.at(kurz).status, 2) << kurz;
}

// The rating of one PH rib (kW) by hand: the nominal power of a rib at n (1/min) on a pulley of d (mm), the ratio
// i at least 1.57 and the service life in hours.
double handRatedPhRibKw(double n, double d, double serviceLifeH) {
    const double m = 0.0139845, h = 0.0188822, l = 6.694e-10, g = 1.1373;
    const double a = n / 1000;
    const double first = m / (std::pow(a * d, 0.09) * std::log10(serviceLifeH));
    return a * (d * (first - h / d - l * (a * d) * (a * d)) + h * (1 - 1 / g));
}

// The ribbed form from its own defaults (the service life it ships with): 3 kW at 3000 -> 1500 1/min in PH. Each
// solution's rib is rated for 25000 h (a 45 mm pulley gives 0.225 kW a rib, four times less than for 16 h), and
// the ribs it needs follow from that rating.
TEST_F(FormRoadQuantities, RibbedDriveIsRatedForTheFormsServiceLife) {
    ASSERT_NEAR(handRatedPhRibKw(3000, 45, 25000), 0.2246, 0.0001);
    namespace power = dialog_ids::idd_rippassi_00;
    namespace speeds = dialog_ids::idd_rippassi_01;
    namespace sections = dialog_ids::rippenband_eingabe;
    namespace centre = dialog_ids::idd_rippassi_02;
    // The English page takes the power in hp: 4.0231 hp are 3.000 kW.
    std::string script = "dialog IDD_EN_RIPPASSI_00\n" + scriptLine("click", power::kRadioKw + 2) +
                         scriptLine("text", power::kEditHp, "4.0231") + scriptLine("click", power::kNext) +
                         "dialog IDD_EN_RIPPASSI_01\n" + scriptLine("text", speeds::kEditN1, "3000") +
                         scriptLine("text", speeds::kEditN2, "1500") + scriptLine("click", speeds::kNext) +
                         "dialog EN_RIPPENBAND_EINGABE\n";
    for (int k = 0; k < 5; ++k)
        script += scriptLine("check", sections::kFirstSection + k, k == 0 ? "1" : "0");
    script += scriptLine("click", sections::kNext) + "dialog EN_C2_EINGABE\n" +
              scriptLine("click", dialog_ids::c2_eingabe::kWizardFreeInput) +
              scriptLine("click", dialog_ids::c2_eingabe::kWizardFirstFactor + 7) + "dialog EN_FREI_EINGABE\n" +
              scriptLine("click", platform::ui::IDCANCEL) + "dialog IDD_EN_RIPPASSI_02\n" +
              scriptLine("text", centre::kEditAmin, "300") + scriptLine("text", centre::kEditAmax, "400") +
              scriptLine("click", platform::ui::IDOK) + "dialog EN_ANZEIG_MELDUNG\n" +
              host::testing::chooseSolution(0) + "window main\nviewclick 59648 130 770\n" +
              scriptLine("menu", host::command::kSave) + "close\n";
    EXPECT_EQ(runHost("Luripp2.dlp", script, kSaves), 0);
    const std::string log = file("ui.log");
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
    const auto records = tests::formRecords(dir / "FORMULAR" / "Luripp2.dlp");
    ASSERT_FALSE(records.empty()) << log;
    ASSERT_EQ(records.at("STATU").wert, 1) << log;
    EXPECT_EQ(records.at("laufz").wert, 25000);
    const std::string belt = records.at("rtext").placements.front().shown;
    EXPECT_NE(belt.find("PH"), std::string::npos) << belt;
    const double rib = handRatedPhRibKw(records.at("n1a").wert, records.at("dw1").wert, 25000);
    EXPECT_NEAR(records.at("PN").wert, rib, rib * 0.002) << "dw1 " << records.at("dw1").wert;
    // The ribs computed carry the design power on ribs of that rating.
    EXPECT_GT(records.at("nr").wert * rib, 3 * 0.5);
    EXPECT_LT(records.at("nr").wert * rib, 3 * 3.0);
}

// The timing and ribbed forms (metric), each with a line of its results table other than the first, and the
// belt-length form (inch).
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
        int row; // the row of the results table taken, counted from 1
    } roads[] = {{"Lumzahn.dlp", host::testing::kTimingAssistantPages, 640, tbtable::kTbtableQuantities,
                  engines::kTimingInputQuantities, 3},
                 {"Luripp2.dlp", host::testing::kRibbedAssistantPages, 770, ribbedresults::kRibbedresultsQuantities,
                  engines::kRibbedInputQuantities, 2}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.form);
        const std::string script =
            road.pages + "dialog EN_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(road.row - 1) +
            printAllPagesTo("sheet.pdf") + "window main\nviewclick 59648 130 " + std::to_string(road.assistantY) +
            "\n" + scriptLine("menu", host::command::kSave) + scriptLine("menu", host::command::kPrint) + "close\n";
        EXPECT_EQ(runHost(road.form, script, kSaves), 0);
        const std::string log = file("ui.log");
        EXPECT_EQ(log.find("failure"), std::string::npos) << log;
        const std::string sheet = printed("sheet.pdf");
        EXPECT_EQ(sheet.find("********"), std::string::npos) << sheet;
        EXPECT_GT(expectShownAsTheProgramGaveThem(road.form, road.results, UnitSystem::Metric, sheet), 10) << log;
        expectShownAsTheProgramGaveThem(road.form, road.inputs, UnitSystem::Metric, sheet);
        expectSolutionNumber(road.form, road.row);
        fs::remove(dir / "ui.log");
    }

    const std::string script = std::string(host::testing::kBeltLengthPages) + printAllPagesTo("crestil.pdf") +
                               "window main\nviewclick 59648 530 125\n" + scriptLine("menu", host::command::kSave) +
                               scriptLine("menu", host::command::kPrint) + "close\n";
    EXPECT_EQ(runHost("Crestil.dlp", script, kSaves), 0);
    const std::string sheet = printed("crestil.pdf");
    EXPECT_GT(expectShownAsTheProgramGaveThem("Crestil.dlp", lumo::kLumoQuantities, UnitSystem::Inch, sheet), 3)
        << file("ui.log");
    // A two-pulley drive: the idler's values do not apply and print blank.
    EXPECT_EQ(sheet.find("********"), std::string::npos) << sheet;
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
    const std::string run =
        "window main\nviewclick 59648 130 620\n" + scriptLine("menu", host::command::kSave) + "close\n";

    ASSERT_EQ(runHost("X.dlp", std::string(host::testing::kVBeltAssistantPages) + design + run, kSaves), 0);
    const std::string listOfX = firstListLine(file("FORMULAR/ERGEBNIS.TXT"));
    ASSERT_EQ(runHost("Y.dlp", power40 + design + run, kSaves), 0) << file("ui.log");
    const std::string listOfY = firstListLine(file("FORMULAR/ERGEBNIS.TXT"));
    ASSERT_FALSE(listOfY.empty());
    ASSERT_NE(listOfX, listOfY);

    // Recalculate, print, save.
    const std::string recalculated =
        printAllPagesTo("reopened.pdf") + "window main\nresize 900 1000\nviewclick 59648 530 710\n" +
        scriptLine("menu", host::command::kPrint) + scriptLine("menu", host::command::kSave) + "close\n";
    ASSERT_EQ(runHost("X.dlp", recalculated, kSaves), 0) << file("ui.log");
    const std::string sheetOfX = words(printed("reopened.pdf"));
    EXPECT_NE(sheetOfX.find(listOfX), std::string::npos) << file("ui.log") << sheetOfX;
    EXPECT_EQ(sheetOfX.find(listOfY), std::string::npos) << sheetOfX;
}

} // namespace
