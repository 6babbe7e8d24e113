// The built project forms on the main road: a form loaded from FORMULAR into the current document, its buttons
// pressed as the host presses them, with the real programs copied into a temporary suite directory and their
// dialogs answered by a script.
#pragma once

#include "host/data/tests/form_road_suite.h"

#include "common/testing/recording_messages.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace host::testing {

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
        layOutRoadSuite(dir.path(), programs);
        ASSERT_EQ(openRoadForm(document, dir.path(), form), "");
    }

    void TearDown() override {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Intern_DelVar();
    }

    // Presses the button whose command is `command` (as the form holds it), with `script` for the dialogs.
    ::testing::AssertionResult press(const std::string& command, const std::string& script) {
        const std::string failure = pressFormButton(document, dir.path(), command, script, messages);
        if (!failure.empty())
            return ::testing::AssertionFailure() << failure;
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

    std::string file(const std::string& name) const { return roadFileText(dir / name); }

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
    RoadEnvironment environment{dir.path()};
    FormDocument document;
    CurrentFormDocument current{document};
    common::testing::RecordingMessages messages;
};

} // namespace host::testing
