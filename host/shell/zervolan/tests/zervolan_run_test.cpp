// ZERVOLAN run as a process without a display: started with a form it shows the form's pages and ends
// cleanly when its window is closed; a form that cannot be loaded is reported and ends the start.
#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <fstream>
#include <iterator>
#include <set>

namespace host {
namespace {

namespace fs = std::filesystem;

class ZervolanRun : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "ZERVOLAN", dir / "ZERVOLAN");
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zervolan.dlg", dir / "zervolan.dlg");
        fs::create_directories(dir / "FORMULAR");
    }

    void makeForm(const std::string& name) {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages messages;
        FormBuilder form;
        form.header(1, "Be1.0");
        form.formular({.Titel = "Demo drive"});
        const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
        const ObjNr m = form.variable({.Name = "Torque", .Kurz = "M", .Einheit = "Nm", .Formel = "P*9550/1450"});
        form.text({.Inhalt = "Belt drive", .x = 40, .y = 20, .font = {.Height = -20, .Weight = 700}});
        form.element({.Typ = 'R', .x1 = 20, .y1 = 10, .x2 = 400, .y2 = 140, .PenDich = 2});
        form.place(p, {.x = 40, .y = 60});
        form.place(m, {.x = 40, .y = 90});
        ASSERT_EQ(form.save((dir / "FORMULAR" / name).string()), 1);
    }

    // Runs the program with the arguments and the script; its exit code.
    int run(const QStringList& arguments, const std::string& script) {
        dir.write("script.txt", script);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LD_LIBRARY_PATH", SUITE_BUILD_DIR);
        env.insert("HOME", QString::fromStdString(dir.path().string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "data").string()));
        env.insert("SUITE_UI_SCRIPT", QString::fromStdString((dir / "script.txt").string()));
        env.insert("SUITE_UI_LOG", QString::fromStdString((dir / "ui.log").string()));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(dir.path().string()));
        process.start(QString::fromStdString((dir / "ZERVOLAN").string()), arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "ZERVOLAN did not end";
            return -1;
        }
        return process.exitCode();
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    platform::testing::TempDir dir;
};

TEST_F(ZervolanRun, ShowsTheFormOfTheCommandLineAndEndsWhenClosed) {
    makeForm("DEMO.DLP");
    const fs::path png = dir / "main.png";
    EXPECT_EQ(run({"DEMO.DLP"}, "window main\ncapture " + png.string() + "\nclose\n"), 0);
    EXPECT_TRUE(fs::exists(dir / "RURUVER.SYS"));
    EXPECT_EQ(file("ui.log").find("failure"), std::string::npos) << file("ui.log");
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // The form's frame, texts and values are drawn: the picture is more than its background.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);
}

TEST_F(ZervolanRun, StartsWithoutAFormAndEndsWhenClosed) {
    EXPECT_EQ(run({}, "window main\nclose\n"), 0);
    EXPECT_EQ(file("ui.log").find("failure"), std::string::npos) << file("ui.log");
}

TEST_F(ZervolanRun, AFormThatCannotBeLoadedIsReportedAndEndsTheStart) {
    dir.write("FORMULAR/BROKEN.DLP", "no form");
    EXPECT_EQ(run({"BROKEN.DLP"}, "messagebox ok\n"), 1);
    EXPECT_NE(file("ui.log").find("messagebox"), std::string::npos) << file("ui.log");
}

} // namespace
} // namespace host
