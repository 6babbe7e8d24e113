// A form made with the form builder whose program button runs the real V-belt engine: the engine designs,
// hands the exchange to the real results table, whose first line is chosen by script, and the chosen drive
// comes back into the form.
#include "host/data/program_calls.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::ObjNr;

// An environment variable set for the life of the object (the started programs inherit it).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedEnv() { ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value and status of a single-value variable.
std::pair<double, std::int32_t> valueOf(host::FormDocument& document, ObjNr variable) {
    const ObjNr record = document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", host::FieldValue(variable));
    double wert = 0;
    std::int32_t status = 0;
    document.store.getDouble(document.tables.VarWert, record, "Wert", wert);
    document.store.getInt(document.tables.VarWert, record, "Status", status);
    return {wert, status};
}

TEST(VBeltFormRun, ButtonRunsTheEngineAndTheChosenDriveComesBackIntoTheForm) {
    static int argc = 1;
    static char name[] = "host_data_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    platform::testing::TempDir dir;
    for (const auto& entry : fs::directory_iterator(fs::path(SUITE_SOURCE_DIR) / "data"))
        if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
            fs::copy_file(entry.path(), dir / entry.path().filename());
    fs::copy(fs::path(SUITE_SOURCE_DIR) / "data/PREIS", dir / "PREIS", fs::copy_options::recursive);
    fs::create_directories(dir / "RESULTAT");
    fs::create_directories(dir / "FORMULAR");
    // The programs with the suite's libraries, which they look for beside themselves only.
    for (const char* program : {"vbeltcalc", "vbtable", "libvarxch32.so", "libdblink32.so"})
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / program, dir / program);
    const ScopedEnv script("SUITE_UI_SCRIPT",
                           dir.write("script.txt", "dialog USA_ANZEIG_MELDUNG\nselect 1000 0\nclick 1\n").string());
    const ScopedEnv log("SUITE_UI_LOG", (dir / "ui.log").string());

    host::FormDocument document;
    document.createFormKlassen();
    host::CurrentFormDocument current(document);
    document.settings.ProgrammVerzeichnis = dir.path().string();
    host::FormBuilder form(document.store, document.tables);
    form.header(104000, "V1");
    std::vector<std::pair<std::string, double>> drive{{"P", 4},         {"n1", 1450}, {"i", 2},     {"c2", 1.4},
                                                      {"laufz", 25000}, {"c2min", 1}, {"c2max", 3}, {"n2max", 760},
                                                      {"n2min", 690},   {"stdSc", 1}, {"StdLa", 1}, {"RTG1", 1},
                                                      {"SK1", 1},       {"SK2", 1},   {"SK3", 1}};
    for (const auto& [kurz, wert] : drive)
        form.variable({.Name = kurz, .Kurz = kurz, .wert = wert});
    std::vector<ObjNr> chosen;
    for (const char* kurz : {"dw1", "dw2", "lwst"})
        chosen.push_back(form.variable({.Name = kurz, .Kurz = kurz}));
    const ObjNr statu = form.variable({.Name = "Status", .Kurz = "STATU"});
    const int buttonRegion = form.regionCount();
    form.element({.Typ = 'S', .x1 = 10, .y1 = 10, .x2 = 110, .y2 = 30});
    // The program button's call: a Text record with the button's region and the command.
    const ObjNr buttonText = document.store.AppendObjekt(document.tables.Text);
    document.store.setText(document.tables.Text, buttonText, "Inhalt", "vbeltcalc.exe");
    document.store.setInt(document.tables.Text, buttonText, "RgnNr", buttonRegion);
    document.store.setText(document.tables.Text, buttonText, "FaceName", "V-belt design");
    common::testing::RecordingMessages messages;

    std::string command;
    document.store.getText(document.tables.Text,
                           document.store.FindObjekt(document.tables.Text, 0, "RgnNr", host::FieldValue(buttonRegion)),
                           "Inhalt", command);
    ASSERT_EQ(host::StartCalculationProgram(command), 1)
        << (messages.shown.empty() ? std::string() : messages.shown.front().text) << fileText(dir / "ui.log");

    // The results table marked the form designed with the drive it transferred.
    EXPECT_EQ(valueOf(document, statu), std::make_pair(1.0, 2)) << fileText(dir / "riemen.log");
    EXPECT_EQ(fileText(dir / "ui.log"), "dialog EN_WARTEN\ndialog USA_ANZEIG_MELDUNG\n");
    EXPECT_FALSE(fileText(dir / "RESULTAT/RESKEIL.DAT").empty());
    // The chosen drive: pulleys of the ratio asked for (i = 2, within the engine's 3 %), and its belt length.
    const auto [dw1, dw1Status] = valueOf(document, chosen[0]);
    const auto [dw2, dw2Status] = valueOf(document, chosen[1]);
    const auto [lwst, lwstStatus] = valueOf(document, chosen[2]);
    EXPECT_EQ(dw1Status, 2);
    EXPECT_EQ(dw2Status, 2);
    EXPECT_EQ(lwstStatus, 2);
    ASSERT_GT(dw1, 0.0);
    EXPECT_NEAR(dw2 / dw1, 2.0, 0.06);
    EXPECT_GT(lwst, 2 * dw2);
    EXPECT_TRUE(messages.shown.empty());
    KALDOR_DLL6_Done();
    KALDOR_DLL6_Intern_DelVar();
}

} // namespace
