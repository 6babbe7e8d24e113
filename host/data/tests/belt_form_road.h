// The built project forms on the main road: a form loaded from FORMULAR into the current document, its buttons
// pressed as the host presses them, with the real programs copied into a temporary suite directory and their
// dialogs answered by a script.
#pragma once

#include "host/data/program_calls.h"

#include "common/testing/recording_messages.h"
#include "host/model/dependencies.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/recalculation.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

namespace host::testing {

// An environment variable set for the life of the object (the started programs inherit it).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

class BeltFormRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "host_data_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Lays out the suite directory with `programs` and loads the built form `form` into the document.
    void open(const char* form, std::initializer_list<const char*> programs) {
        namespace fs = std::filesystem;
        const fs::path suite(SUITE_BUILD_DIR);
        for (const auto& entry : fs::directory_iterator(suite))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
                fs::copy_file(entry.path(), dir / entry.path().filename());
        for (const char* sub : {"FORMULAR", "RESULTAT", "PREIS"})
            fs::copy(suite / sub, dir / sub, fs::copy_options::recursive);
        for (const char* program : programs)
            fs::copy_file(suite / program, dir / program);
        document.createFormKlassen();
        document.settings.ProgrammVerzeichnis = dir.path().string();
        document.AktuelleSprache = 30;
        ASSERT_EQ(FormularLaden((dir / "FORMULAR" / form).string()), 1);
        // The host compiles the formulas and calculates a project form when it is loaded.
        ASSERT_NE(BuildZuordnung(document.calculation), 0);
        FormularBerechnen(document.calculation);
    }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Presses the button whose command is `command` (as the form holds it), with `script` for the dialogs.
    ::testing::AssertionResult press(const std::string& command, const std::string& script) {
        const ObjNr text = document.store.FindObjekt(document.tables.Text, 0, "Inhalt", FieldValue(command));
        if (text == 0)
            return ::testing::AssertionFailure() << "no button " << command;
        std::string inhalt;
        document.store.getText(document.tables.Text, text, "Inhalt", inhalt);
        dir.write("script.txt", script);
        std::filesystem::remove(dir / "ui.log");
        if (StartCalculationProgram(inhalt) != 1)
            return ::testing::AssertionFailure()
                   << command << ": " << (messages.shown.empty() ? std::string() : messages.shown.front().text)
                   << file("ui.log");
        if (file("ui.log").find("failure") != std::string::npos)
            return ::testing::AssertionFailure() << file("ui.log");
        return ::testing::AssertionSuccess();
    }

    // The first value record of the variable `kurz`.
    ObjNr valueRecord(const std::string& kurz) {
        const ObjNr variable = document.store.FindObjekt(document.tables.Variable, 0, "Kurz", FieldValue(kurz));
        EXPECT_NE(variable, 0) << kurz;
        return document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", FieldValue(variable));
    }
    double value(const std::string& kurz) {
        double wert = 0;
        document.store.getDouble(document.tables.VarWert, valueRecord(kurz), "Wert", wert);
        return wert;
    }
    int status(const std::string& kurz) {
        std::int32_t s = 0;
        document.store.getInt(document.tables.VarWert, valueRecord(kurz), "Status", s);
        return s;
    }
    // A text variable's text: that of its first placement.
    std::string text(const std::string& kurz) {
        const ObjNr placement =
            document.store.FindObjekt(document.tables.Plazierung, 0, "WertObj", FieldValue(valueRecord(kurz)));
        EXPECT_NE(placement, 0) << kurz;
        std::string inhalt;
        document.store.getText(document.tables.Plazierung, placement, "Inhalt", inhalt);
        return inhalt;
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // A script line that saves a picture of the dialog in the test's directory, or in SUITE_CAPTURE_DIR when
    // that is set, for looking at.
    std::string capture(const std::string& name) const {
        const char* to = std::getenv("SUITE_CAPTURE_DIR");
        const std::filesystem::path folder = to ? std::filesystem::path(to) : dir.path();
        return "capture " + (folder / (name + ".png")).string() + "\n";
    }

    // Update after a change of the power: the results table's update run (`updateCommand`) takes the same
    // solution again without its window; the drive's belt text, pulley and length come back as they were.
    void expectUpdateKeepsTheDrive(const std::string& updateCommand, double power) {
        const std::string rtext = text("rtext");
        const double dw1 = value("dw1");
        const double lwst = value("lwst");
        document.store.setDouble(document.tables.VarWert, valueRecord("P"), "Wert", power);
        document.store.setInt(document.tables.VarWert, valueRecord("P"), "Status", 1);
        document.store.setDouble(document.tables.VarWert, valueRecord("dw1"), "Wert", 0);
        document.store.setText(
            document.tables.Plazierung,
            document.store.FindObjekt(document.tables.Plazierung, 0, "WertObj", FieldValue(valueRecord("rtext"))),
            "Inhalt", "");
        FormularBerechnen(document.calculation);
        ASSERT_TRUE(press(updateCommand, ""));
        EXPECT_EQ(file("ui.log").find("ANZEIG_MELDUNG"), std::string::npos) << file("ui.log");
        EXPECT_EQ(value("P"), power);
        EXPECT_EQ(text("rtext"), rtext);
        EXPECT_EQ(value("dw1"), dw1);
        EXPECT_EQ(value("lwst"), lwst);
    }

    platform::testing::TempDir dir;
    ScopedEnv script{"SUITE_UI_SCRIPT", (dir / "script.txt").string()};
    ScopedEnv log{"SUITE_UI_LOG", (dir / "ui.log").string()};
    ScopedEnv libraries{"LD_LIBRARY_PATH", SUITE_BUILD_DIR};
    FormDocument document;
    CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
};

} // namespace host::testing
