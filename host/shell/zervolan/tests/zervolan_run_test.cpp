// ZERVOLAN run as a process without a display: started with a form it shows the form's pages and ends
// cleanly when its window is closed; a form that cannot be loaded is reported and ends the start.
#include "common/testing/recording_messages.h"
#include "dialog_ids/D_EINGABE.h"
#include "dialog_ids/LUMO_DRUCK_SETUP_WD_DLG.h"
#include "host/draw/form_records.h"
#include "host/draw/page_geometry.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/tests/host_run_fixture.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QImage>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace print_ids = dialog_ids::lumo_druck_setup_wd_dlg;
namespace value_ids = dialog_ids::d_eingabe;
using platform::ui::testing::scriptLine;

class ZervolanRun : public testing::HostRunTest {
protected:
    void SetUp() override { prepareHost({}); }

    void makeForm(const std::string& name) {
        writeForm(name, "Demo drive", [](FormBuilder& form) {
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            const ObjNr m = form.variable({.Name = "Torque", .Kurz = "M", .Einheit = "Nm", .Formel = "P*9550/1450"});
            form.text({.Inhalt = "Belt drive", .x = 40, .y = 20, .font = {.Height = -20, .Weight = 700}});
            form.element({.Typ = 'R', .x1 = 20, .y1 = 10, .x2 = 400, .y2 = 140, .PenDich = 2});
            form.place(p, {.x = 40, .y = 60});
            form.place(m, {.x = 40, .y = 90});
        });
    }

    // A form of three labelled pages: power and speed give the torque, a program button answers "vx", which
    // gives "y"; a note on page 3.
    void makeDriveForm(const std::string& name) {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages messages;
        FormBuilder form;
        form.header(1, "Be1.0");
        form.formular({.Titel = "Belt drive", .Grosse = "EL.-A4"});
        form.text({.Inhalt = "Belt drive design", .x = 40, .y = 16, .font = {.Height = -20, .Weight = 700}});
        form.element({.Typ = 'R', .x1 = 20, .y1 = 46, .x2 = 620, .y2 = 250, .PenDich = 2});
        const ObjNr p = form.variable({.Name = "Power",
                                       .Kurz = "P",
                                       .Einheit = "kW",
                                       .Typ = 18,
                                       .Minimal = "0",
                                       .Maximal = "500",
                                       .wert = 7.5,
                                       .hilfe = "Transmitted power"});
        const ObjNr n = form.variable({.Name = "Speed", .Kurz = "n", .Einheit = "1/min", .wert = 1450});
        const ObjNr m = form.variable({.Name = "Torque", .Kurz = "M", .Einheit = "Nm", .Formel = "P*9550/n"});
        const ObjNr vx = form.variable({.Name = "Program value", .Kurz = "vx", .wert = 1});
        const ObjNr y = form.variable({.Name = "Triple", .Kurz = "y", .Formel = "vx*3"});
        int row = 60;
        for (ObjNr v : {p, n, m, vx, y}) {
            form.place(v, {.x = 40, .y = row, .labelWidth = 100});
            row += 30;
        }
        const int button = form.regionCount();
        form.element({.Typ = 'S', .x1 = 400, .y1 = 150, .x2 = 520, .y2 = 175});
        TextRecord command;
        command.Inhalt = "varxch_player.exe play";
        command.RgnNr = button;
        appendText(command);
        form.text({.Inhalt = "Page two: belt data", .x = 40, .y = 1290});
        form.text({.Inhalt = "Page three: notes", .x = 40, .y = 2560});
        ASSERT_EQ(SeitenBeschriftungVorgeben(), 1);
        PageLabels rows;
        ASSERT_TRUE(readPageLabels(rows));
        rows.used = {true, true, true};
        rows.labels[0] = "Drive";
        rows.labels[1] = "Belt";
        rows.labels[2] = "Notes";
        ASSERT_TRUE(writePageLabels(rows));
        ASSERT_EQ(form.save((dir / "FORMULAR" / name).string()), 1);
        fs::copy_file(fs::path(SUITE_TEST_BIN_DIR) / "varxch_player", dir / "varxch_player",
                      fs::copy_options::overwrite_existing);
    }

    // The first value of each short name in a saved form.
    std::map<std::string, double> savedValues(const std::string& name) {
        std::map<std::string, double> values;
        for (const auto& [kurz, value] : testing::readSavedForm(dir / "FORMULAR" / name).values)
            values[kurz] = value.Wert;
        return values;
    }

    // Runs the program with the arguments and the script, logged in as `login` says; its exit code.
    int run(const QStringList& arguments, const std::string& script,
            testing::StartLogin login = testing::StartLogin::AsTester) {
        return testing::runZervolan(dir.path(), arguments, script, 60000, login);
    }

    // The colours of a picture, every second pixel.
    static std::size_t coloursOf(const fs::path& png) {
        const QImage image(QString::fromStdString(png.string()));
        EXPECT_FALSE(image.isNull()) << png;
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }
};

TEST_F(ZervolanRun, ShowsTheFormOfTheCommandLineAndEndsWhenClosed) {
    makeForm("DEMO.DLP");
    const fs::path png = dir / "main.png";
    const fs::path wait = dir / "wait.png";
    EXPECT_EQ(run({"DEMO.DLP"},
                  "dialog WARTE_DIALOG\ncapture " + wait.string() + "\nwindow main\ncapture " + png.string() +
                      "\nclose\n"),
              0);
    EXPECT_TRUE(fs::exists(dir / "RURUVER.SYS"));
    const std::string log = read("ui.log");
    // The form loads under its wait box, then the window opens filling the screen.
    const std::size_t waitBox = log.find("dialog WARTE_DIALOG");
    ASSERT_NE(waitBox, std::string::npos) << log;
    EXPECT_LT(waitBox, log.find("window main maximized")) << log;
    EXPECT_FALSE(QImage(QString::fromStdString(wait.string())).isNull());
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
        for (const fs::path& picture : {wait, png})
            fs::copy_file(picture, fs::path(keep) / ("start-" + picture.filename().string()),
                          fs::copy_options::overwrite_existing);
    // The form's frame, texts and values are drawn: the picture is more than its background.
    EXPECT_GT(coloursOf(png), 3u);
}

// The host's failures and the parts of its script it never met fail the test, also when the test ends the host
// without waiting for it.
TEST_F(ZervolanRun, ItsFailuresFailTheTestAlsoWhenItIsEndedWithoutWaiting) {
    const fs::path acted = dir / "acted";
    const std::string script = "dialog D_NEVER_SHOWN\nwindow main\n" + scriptLine("menu", 65000) + "touch " +
                               acted.string() + "\n";
    const auto failures = platform::testing::failuresOf([&] {
        testing::ZervolanProcess host(dir.path(), {}, script);
        for (int waited = 0; waited < 600 && !fs::exists(acted); ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    ASSERT_TRUE(fs::exists(acted)) << log();
    ASSERT_EQ(failures.size(), 2u) << log();
    EXPECT_NE(failures[0].find("the child logged: failure"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("never met at line 4: dialog D_NEVER_SHOWN"), std::string::npos) << failures[1];
}

TEST_F(ZervolanRun, TheNextStartOffersTheFormsOpenedInTheFileMenu) {
    makeForm("DEMO.DLP");
    makeForm("OTHER.DLP");
    const std::string demo = (dir / "FORMULAR" / "DEMO.DLP").string();
    const std::string other = (dir / "FORMULAR" / "OTHER.DLP").string();
    EXPECT_EQ(run({"DEMO.DLP"}, "window main\nclose\n"), 0);
    EXPECT_NE(read("config/zervolan/zervolan.ini").find("File1=" + demo + "\r\n"), std::string::npos)
        << read("config/zervolan/zervolan.ini");

    // Started with another form, the second entry opens the first one again and moves it to the top.
    const fs::path menu = dir / "menu.png";
    EXPECT_EQ(run({"OTHER.DLP"}, "window main\nmenucapture 0 " + menu.string() + "\n" +
                                     scriptLine("menu", command::kFirstRecentFile + 1) + "close\n"),
              0);
    const std::string settings = read("config/zervolan/zervolan.ini");
    EXPECT_NE(settings.find("File1=" + demo + "\r\nFile2=" + other + "\r\n"), std::string::npos) << settings;
    EXPECT_FALSE(QImage(QString::fromStdString(menu.string())).isNull());

    // Started without a form, the first entry opens it.
    const fs::path empty = dir / "empty.png";
    const fs::path opened = dir / "opened.png";
    EXPECT_EQ(run({}, "window main\ncapture " + empty.string() + "\n" + scriptLine("menu", command::kFirstRecentFile) +
                          "capture " + opened.string() + "\nclose\n"),
              0);
    EXPECT_GT(coloursOf(opened), coloursOf(empty));
}

TEST_F(ZervolanRun, AFormDroppedOnTheWindowOpens) {
    makeForm("DEMO.DLP");
    const std::string demo = (dir / "FORMULAR" / "DEMO.DLP").string();
    const fs::path empty = dir / "empty.png";
    const fs::path dropped = dir / "dropped.png";
    EXPECT_EQ(run({}, "window main\ncapture " + empty.string() + "\ndrop " + demo + "\ncapture " + dropped.string() +
                          "\nclose\n"),
              0);
    EXPECT_GT(coloursOf(dropped), coloursOf(empty));
    EXPECT_NE(read("config/zervolan/zervolan.ini").find("File1=" + demo + "\r\n"), std::string::npos);
}

TEST_F(ZervolanRun, StartsWithoutAFormAndEndsWhenClosed) {
    EXPECT_EQ(run({}, "window main\nclose\n"), 0);
}

TEST_F(ZervolanRun, AFormThatCannotBeLoadedIsReportedAndEndsTheStart) {
    dir.write("FORMULAR/BROKEN.DLP", "no form");
    // The start ends before its login.
    EXPECT_EQ(run({"BROKEN.DLP"}, "messagebox ok\n", testing::StartLogin::InTheScript), 1);
    EXPECT_NE(read("ui.log").find("messagebox"), std::string::npos) << read("ui.log");
}

// Counts the pages of a PDF file.
int pdfPages(const std::string& bytes) {
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

TEST_F(ZervolanRun, EntersValuesRunsAProgramPrintsAndSaves) {
    makeDriveForm("DRIVE.DLP");
    const fs::path before = dir / "before.png";
    const fs::path after = dir / "after.png";
    // The value field of the n-th placed variable (labels 100 wide at x 40, rows 30 apart from 60).
    auto field = [](int row) { return "viewclick 59648 190 " + std::to_string(67 + 30 * row) + "\n"; };
    const fs::path entry = dir / "entry.png";
    const fs::path entered = dir / "entered.png";
    const std::string script = "dialog D_EINGABE\n"
                               "capture " +
                               entry.string() + "\n" + scriptLine("text", value_ids::kValueText, "abc") + "click 1\n" +
                               scriptLine("text", value_ids::kValueText, "900") + "click 1\n" +
                               scriptLine("text", value_ids::kValueText, "15") +
                               "click 1\n"
                               "dialog D_EINGABE\n"
                               "enter\n"
                               "dialog LUMO_DRUCK_SETUP_WD_DLG\n" +
                               scriptLine("check", print_ids::kAll, "1") +
                               "click 1\n"
                               "printdialog print\n"
                               "pdf " +
                               (dir / "FORMULAR" / "DRIVE.pdf").string() +
                               "\n"
                               "dialog D_FEHLER\n"
                               "click 1\n"
                               "dialog D_FEHLER\n"
                               "click 1\n"
                               "window main\n"
                               "capture " +
                               before.string() + "\n" + field(0) +
                               // the focus moved on to n: a typed digit starts its entry
                               "type 3\n"
                               // the program button
                               "viewclick 59648 450 160\n"
                               "capture " +
                               entered.string() + "\n" + scriptLine("menu", command::kPrint) +
                               scriptLine("menu", command::kSave) +
                               "key 34 2\n"
                               "capture " +
                               after.string() + "\nclose\n";
    EXPECT_EQ(run({"DRIVE.DLP"}, script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = read("ui.log");
    // "abc" and 900 are refused, each with its error box; 15 is taken.
    const std::size_t firstError = log.find("dialog D_FEHLER");
    ASSERT_NE(firstError, std::string::npos) << log;
    EXPECT_NE(log.find("dialog D_FEHLER", firstError + 1), std::string::npos) << log;

    const std::map<std::string, double> saved = savedValues("DRIVE.DLP");
    ASSERT_FALSE(saved.empty());
    EXPECT_DOUBLE_EQ(saved.at("P"), 15);
    EXPECT_DOUBLE_EQ(saved.at("n"), 3);
    EXPECT_DOUBLE_EQ(saved.at("M"), 15 * 9550 / 3.0);
    EXPECT_NE(saved.at("vx"), 1);
    EXPECT_DOUBLE_EQ(saved.at("y"), 3 * saved.at("vx"));
    EXPECT_EQ(pdfPages(read("FORMULAR/DRIVE.pdf")), 3);
    for (const fs::path& png : {before, entered, after, entry}) {
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
        // Pictures for looking at, when asked for.
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / ("main-window-" + png.filename().string()),
                          fs::copy_options::overwrite_existing);
    }
}

TEST_F(ZervolanRun, ClosingWithUnsavedValuesAsks) {
    makeDriveForm("DRIVE.DLP");
    const std::string enter = "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") + "click 1\n";
    // Cancel keeps the window open; No closes without saving.
    EXPECT_EQ(run({"DRIVE.DLP"}, enter + "messagebox cancel\nmessagebox no\nwindow main\nviewclick 59648 190 67\n"
                                         "close\nclose\n"),
              0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("Do you want to save the calculation?"), std::string::npos) << log;
    EXPECT_DOUBLE_EQ(savedValues("DRIVE.DLP").at("P"), 7.5);
}

// Saving a form keeps the file what it was: a symbolic link stays a link and its target takes the values, a
// private form stays private; a form without write permission is refused with the message for a file that cannot
// be written, and keeps its values.
TEST_F(ZervolanRun, SavingKeepsLinksAndPermissionsAndRefusesAReadOnlyForm) {
    makeDriveForm("REAL.DLP");
    fs::create_directories(dir / "shared");
    fs::rename(dir / "FORMULAR" / "REAL.DLP", dir / "shared" / "REAL.DLP");
    fs::create_symlink("../shared/REAL.DLP", dir / "FORMULAR" / "LINKED.DLP");
    fs::permissions(dir / "shared" / "REAL.DLP", fs::perms::owner_read | fs::perms::owner_write);
    const std::string enterAndSave = "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") +
                                     "click 1\n"
                                     "window main\nviewclick 59648 190 67\n" +
                                     scriptLine("menu", command::kSave) + "close\n";
    // Save is the master's: the user mode saves only under a new name.
    EXPECT_EQ(run({"LINKED.DLP"}, enterAndSave, testing::StartLogin::AsTestMaster), 0);
    EXPECT_TRUE(fs::is_symlink(dir / "FORMULAR" / "LINKED.DLP"));
    EXPECT_DOUBLE_EQ(savedValues("LINKED.DLP").at("P"), 20);
    EXPECT_EQ(fs::status(dir / "shared" / "REAL.DLP").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), {}), 1);

    makeDriveForm("READONLY.DLP");
    fs::permissions(dir / "FORMULAR" / "READONLY.DLP", fs::perms::owner_read | fs::perms::group_read);
    const std::string before = read("FORMULAR/READONLY.DLP");
    fs::remove(dir / "ui.log");
    // The save fails with its error box; closing then asks about the unsaved values (No).
    EXPECT_EQ(run({"READONLY.DLP"},
                  "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") +
                      "click 1\ndialog D_FEHLER\nclick 1\n"
                      "messagebox no\nwindow main\nviewclick 59648 190 67\n" +
                      scriptLine("menu", command::kSave) + "close\n",
                  testing::StartLogin::AsTestMaster),
              0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("dialog D_FEHLER"), std::string::npos) << log;
    EXPECT_EQ(read("FORMULAR/READONLY.DLP"), before);
}

TEST_F(ZervolanRun, OpensAndSavesUnderAnotherNameThroughTheFileDialog) {
    makeDriveForm("DRIVE.DLP");
    const fs::path openPng = dir / "open.png";
    const fs::path savePng = dir / "save-as.png";
    const fs::path mainPng = dir / "reopened.png";
    // Open DRIVE.DLP, enter 20 as the power, save it as COPY (the dialog adds .DLP), open COPY.DLP again (the save
    // put the values in the file: no question), cancel an Open, and save what is open as CHECK.DLP.
    const std::string script = "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") +
                               "click 1\n"
                               "filedialog " +
                               (dir / "FORMULAR" / "DRIVE.DLP").string() + "\ncapture " + openPng.string() +
                               "\n"
                               "filedialog COPY\ncapture " +
                               savePng.string() +
                               "\n"
                               "filedialog COPY.DLP\n"
                               "filedialog cancel\n"
                               "filedialog CHECK.DLP\n"
                               "window main\n" +
                               scriptLine("menu", command::kOpen) + "viewclick 59648 190 67\n" +
                               scriptLine("menu", command::kSaveAs) + scriptLine("menu", command::kOpen) +
                               scriptLine("menu", command::kOpen) + scriptLine("menu", command::kSaveAs) + "capture " +
                               mainPng.string() + "\nclose\n";
    EXPECT_EQ(run({}, script), 0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("filedialog Save As -> " + (dir / "FORMULAR" / "COPY").string() + "\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("filedialog Open -> cancel"), std::string::npos) << log;
    EXPECT_DOUBLE_EQ(savedValues("DRIVE.DLP").at("P"), 7.5) << "the opened file stays as it was";
    EXPECT_DOUBLE_EQ(savedValues("COPY.DLP").at("P"), 20);
    // CHECK.DLP was saved from COPY.DLP opened again: the new value came back from the file.
    EXPECT_DOUBLE_EQ(savedValues("CHECK.DLP").at("P"), 20);
    EXPECT_DOUBLE_EQ(savedValues("CHECK.DLP").at("M"), 20 * 9550 / 1450.0);
    for (const fs::path& png : {openPng, savePng, mainPng}) {
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(keep) / ("zervolan-" + png.filename().string()),
                          fs::copy_options::overwrite_existing);
    }
}

TEST_F(ZervolanRun, F1OpensTheHelp) {
    makeDriveForm("DRIVE.DLP");
    EXPECT_EQ(run({"DRIVE.DLP"}, "window main\nkey 112\nclose\n"), 0);
    const std::string log = read("ui.log");
    EXPECT_NE(log.find("window help"), std::string::npos) << log;
}

// Two hosts open one form; the second saves it meanwhile. When the first then saves, it asks before writing over
// the other's calculation: Yes overwrites, No saves under another name, Cancel saves nothing.
TEST_F(ZervolanRun, TwoHostsSavingOneFormTheLaterAsks) {
    struct Case {
        const char* answers; // of the first host, after its Save
        double sharedP;      // the shared form's power at the end
        const char* otherFile;
    };
    const platform::testing::CaptureFolder pictures;
    const std::string yes =
        "messagebox yes\ncapture " + (pictures.path() / "zervolan-changed-elsewhere.png").string() + "\n";
    const Case cases[] = {{yes.c_str(), 20, nullptr},
                          {"messagebox cancel\nmessagebox no\n", 40, nullptr},
                          {"messagebox no\nfiledialog MINE.DLP\n", 40, "MINE.DLP"}};
    const fs::path opened = dir / "first-opened";
    const fs::path saved = dir / "second-saved";
    auto enterPower = [](int kw) {
        return "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, std::to_string(kw)) + "click 1\n";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        makeDriveForm("SHARED.DLP");
        for (const fs::path& old : {opened, saved, dir / "ui-first.log", dir / "ui-second.log"})
            fs::remove(old);
        testing::ZervolanProcess first(dir.path(), {"SHARED.DLP"},
                                       enterPower(20) + c.answers + "window main\ntouch " + opened.string() +
                                           "\nwaitfile " + saved.string() + "\nviewclick 59648 190 67\n" +
                                           scriptLine("menu", command::kSave) + "close\n",
                                       testing::StartLogin::AsTestMaster, "first");
        for (int i = 0; i < 600 && !fs::exists(opened); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(fs::exists(opened)) << first.log();
        testing::ZervolanProcess second(dir.path(), {"SHARED.DLP"},
                                        enterPower(40) + "window main\nviewclick 59648 190 67\n" +
                                            scriptLine("menu", command::kSave) + "touch " + saved.string() +
                                            "\nclose\n",
                                        testing::StartLogin::AsTestMaster, "second");
        EXPECT_EQ(second.wait(60000), 0);
        EXPECT_EQ(first.wait(60000), 0);

        const std::string firstLog = first.log();
        const std::string secondLog = second.log();
        EXPECT_NE(firstLog.find("was changed by someone else after you opened it"), std::string::npos) << firstLog;
        EXPECT_EQ(secondLog.find("was changed by someone else"), std::string::npos) << secondLog;
        EXPECT_DOUBLE_EQ(savedValues("SHARED.DLP").at("P"), c.sharedP);
        if (c.otherFile) {
            EXPECT_DOUBLE_EQ(savedValues(c.otherFile).at("P"), 20);
        }
    }
}

// Two hosts saving one form at the same moment: one writes, the other sees the change and asks (here: do not
// save); the file holds the values of the one that wrote.
TEST_F(ZervolanRun, TwoHostsSavingAtOnceTheSecondAsks) {
    makeDriveForm("SHARED.DLP");
    const fs::path go = dir / "go";
    const auto host = [&](const std::string& name, int kw) {
        return std::make_unique<testing::ZervolanProcess>(
            dir.path(), QStringList{"SHARED.DLP"},
            // Only the host that saves second is asked.
            "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, std::to_string(kw)) +
                "click 1\nmessagebox cancel\noptional\nmessagebox no\noptional\nwindow main\ntouch " +
                (dir / name).string() +
                "\nwaitfile " + go.string() + "\nviewclick 59648 190 67\n" + scriptLine("menu", command::kSave) +
                "close\n",
            testing::StartLogin::AsTestMaster, name);
    };
    auto first = host("first", 20);
    auto second = host("second", 40);
    for (int i = 0; i < 600 && !(fs::exists(dir / "first") && fs::exists(dir / "second")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(dir / "first") && fs::exists(dir / "second")) << first->log() << second->log();
    std::ofstream(go) << "";
    EXPECT_EQ(first->wait(60000), 0);
    EXPECT_EQ(second->wait(60000), 0);

    const std::string logs[] = {first->log(), second->log()};
    const bool firstAsked = logs[0].find("was changed by someone else") != std::string::npos;
    const bool secondAsked = logs[1].find("was changed by someone else") != std::string::npos;
    EXPECT_NE(firstAsked, secondAsked) << logs[0] << logs[1];
    EXPECT_DOUBLE_EQ(savedValues("SHARED.DLP").at("P"), firstAsked ? 40 : 20);
}

// Another program reads the form and holds its shared lock while the host saves: the save waits in a box naming
// the file. Cancelled, nothing is written and the user is told; when the reader lets go during the wait, the save
// goes through without a word.
TEST_F(ZervolanRun, AReadersLockDuringASaveShowsAWaitTheUserCanCancel) {
    makeDriveForm("SHARED.DLP");
    const fs::path form = dir / "FORMULAR" / "SHARED.DLP";
    const platform::testing::CaptureFolder captures;
    fs::path waiting = captures / "file-busy.png";
    const std::string save = "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") + "click 1\n";
    // Close-on-exec: a lock that a started host inherited would stay with it.
    const int reader = ::open(form.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);

    EXPECT_EQ(run({"SHARED.DLP"},
                  save + "dialog FILE_BUSY\ncapture " + waiting.string() +
                      "\nclick 2\nmessagebox ok\nmessagebox no\nwindow main\nviewclick 59648 190 67\n" +
                      scriptLine("menu", command::kSave) + "close\n",
                  testing::StartLogin::AsTestMaster),
              0);
    std::string shown = log();
    EXPECT_NE(shown.find("dialog FILE_BUSY"), std::string::npos) << shown;
    EXPECT_NE(shown.find("SHARED.DLP is in use by another program and was not saved."), std::string::npos) << shown;
    EXPECT_FALSE(QImage(QString::fromStdString(waiting.string())).isNull());
    EXPECT_DOUBLE_EQ(savedValues("SHARED.DLP").at("P"), 7.5);

    waiting = captures / "file-busy-until-released.png";
    fs::remove(waiting);
    fs::remove(dir / "ui.log");
    testing::ZervolanProcess host(dir.path(), {"SHARED.DLP"},
                                  save + "dialog FILE_BUSY\ncapture " + waiting.string() +
                                      "\nwindow main\nviewclick 59648 190 67\n" + scriptLine("menu", command::kSave) +
                                      "close\n",
                                  testing::StartLogin::AsTestMaster);
    for (int i = 0; i < 600 && !fs::exists(waiting); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fs::exists(waiting)) << host.log();
    ::close(reader);
    EXPECT_EQ(host.wait(60000), 0);
    shown = host.log();
    EXPECT_EQ(shown.find("was not saved"), std::string::npos) << shown;
    EXPECT_DOUBLE_EQ(savedValues("SHARED.DLP").at("P"), 20);
}

// A copy of an installation whose original is gone: its settings file still names the original's folders. The
// copy starts with its own forms and pictures; a folder missing in the copy is named with what to do.
TEST_F(ZervolanRun, ACopiedInstallationStartsWithTheOriginalRemoved) {
    makeForm("DEMO.DLP");
    const std::string original = (dir / "original-removed").string();
    std::ofstream(dir / "RURUVER.SYS", std::ios::binary)
        << original + "\n" + original + "/FORMULAR\n" + original + "/BILD\n1\n255 0 0\n0 0 255\n128 0 128\n"
                                                         "128 0 0\n192 192 192\n1 notepad.exe\n0\n1\n0\n0\n0\nHTML\n"
                                                         "BildHTML\n" +
               original + "/DLL\n";
    EXPECT_EQ(run({"DEMO.DLP"}, "window main\nclose\n"), 0);
    const std::string log = read("ui.log");
    EXPECT_EQ(log.find("Invalid directory"), std::string::npos) << log;
    EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;

    fs::rename(dir / "FORMULAR", dir / "FORMS-AWAY");
    fs::remove(dir / "ui.log");
    EXPECT_NE(run({}, "messagebox ok\nmessagebox ok\n", testing::StartLogin::InTheScript), 0);
    const std::string refused = read("ui.log");
    EXPECT_NE(refused.find("Invalid directory: " + (dir / "FORMULAR").string()), std::string::npos) << refused;
    EXPECT_NE(refused.find("Create this folder, or correct it in " + (dir / "RURUVER.SYS").string()),
              std::string::npos)
        << refused;
}

// A save in a shared form folder: links planted at the names the next hosts would once have written first lead
// nowhere (the form is written, stays a plain file, the linked file keeps its bytes and mode), and what killed
// saves left behind is removed.
TEST_F(ZervolanRun, ASaveNeitherFollowsPlantedLinksNorKeepsLeftovers) {
    makeDriveForm("SHARED.DLP");
    const fs::path victim = dir / "outside" / "victim.txt";
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << "victim";
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    long lastPid = 0;
    std::ifstream("/proc/sys/kernel/ns_last_pid") >> lastPid;
    for (long pid = lastPid + 1; pid <= lastPid + 400; ++pid)
        fs::create_symlink(victim, dir / "FORMULAR" / ("SHARED.DLP.tmp" + std::to_string(pid)));
    // Left by saves killed in their time.
    std::ofstream(dir / "FORMULAR" / "SHARED.DLP.tmp~6b1773d0c4a5e9f2") << "half";
    std::ofstream(dir / "FORMULAR" / "OTHER.DLP.tmp~0f0e0d0c0b0a0908") << "half";

    EXPECT_EQ(run({"SHARED.DLP"},
                  "dialog D_EINGABE\n" + scriptLine("text", value_ids::kValueText, "20") +
                      "click 1\nwindow main\nviewclick 59648 190 67\n" + scriptLine("menu", command::kSave) + "close\n",
                  testing::StartLogin::AsTestMaster),
              0);
    EXPECT_FALSE(fs::is_symlink(dir / "FORMULAR" / "SHARED.DLP"));
    EXPECT_DOUBLE_EQ(savedValues("SHARED.DLP").at("P"), 20);
    EXPECT_EQ(read("outside/victim.txt"), "victim");
    EXPECT_EQ(fs::status(victim).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    for (const char* left : {"SHARED.DLP.tmp~6b1773d0c4a5e9f2", "OTHER.DLP.tmp~0f0e0d0c0b0a0908"})
        EXPECT_FALSE(fs::exists(dir / "FORMULAR" / left)) << left;
}

// A plain start in a shared suite folder removes only what its own user's killed saves left: files of a
// colleague whose names merely look like leftovers stay, and so does a colleague's own leftover.
TEST_F(ZervolanRun, AStartLeavesColleaguesFilesThatLookLikeLeftovers) {
    const bool asRoot = ::geteuid() == 0;
    const std::vector<fs::path> kept = {
        dir / "FORMULAR" / "Bericht.tmp-backup", dir / "FORMULAR" / "Angebot.tmp-Mai-24",
        dir / "FORMULAR" / "Kunde.tmp2024",      dir / "FORMULAR" / "us_keil2.dlp.tmp-before",
        dir / "Kunde.tmp2024",                   dir / "FORMULAR" / "THEIRS.DLP.tmp~0123456789abcdef",
    };
    for (const fs::path& file : kept) {
        std::ofstream(file) << "a colleague's";
        if (asRoot) {
            ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0) << file;
        }
    }
    const fs::path mine = dir / "FORMULAR" / "MINE.DLP.tmp~fedcba9876543210";
    std::ofstream(mine) << "half";

    EXPECT_EQ(run({}, "window main\nclose\n"), 0);
    for (const fs::path& file : kept) {
        if (!asRoot && file.filename() == "THEIRS.DLP.tmp~0123456789abcdef")
            continue; // without root it is this user's own
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    EXPECT_FALSE(fs::exists(mine));
}

// A PDF printed into a shared folder never goes through a link planted beside it (the name Qt once wrote
// first): the linked file keeps its bytes, and the PDF is a plain file under its own name.
TEST_F(ZervolanRun, APrintedPdfNeverGoesThroughAPlantedLink) {
    makeDriveForm("DRIVE.DLP");
    const fs::path victim = dir / "outside" / "victim.txt";
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << "victim";
    const fs::path pdf = dir / "FORMULAR" / "DRIVE.pdf";
    fs::create_symlink(victim, dir / "FORMULAR" / "DRIVE.pdf.part");

    EXPECT_EQ(run({"DRIVE.DLP"},
                  "dialog LUMO_DRUCK_SETUP_WD_DLG\n" + scriptLine("check", print_ids::kAll, "1") +
                      "click 1\nprintdialog print\npdf " + pdf.string() + "\nwindow main\n" +
                      scriptLine("menu", command::kPrint) + "close\n",
                  testing::StartLogin::AsTestMaster),
              0);
    EXPECT_EQ(read("outside/victim.txt"), "victim");
    EXPECT_FALSE(fs::is_symlink(pdf));
    EXPECT_EQ(pdfPages(read("FORMULAR/DRIVE.pdf")), 3);
}

} // namespace
} // namespace host
