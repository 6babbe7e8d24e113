// The project forms' main roads in a copy of the suite directory, for the road tests and the benchmarks: the
// programs and data a road needs laid out, the built form opened as the host opens it, a form button pressed as
// the host presses it with the programs' dialogs answered by a script.
#pragma once

#include "host/data/program_calls.h"
#include "host/data/tests/form_road_pages.h"

#include "common/testing/recording_messages.h"
#include "host/model/dependencies.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/model/recalculation.h"
#include "platform/testing/sqlite_data_source.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace host::testing {

// Lays out `dir` as a suite directory for a road: the build's message files and templates, its FORMULAR,
// RESULTAT and PREIS folders, and the executables `programs` (the libraries stay in the build's directory).
inline void layOutRoadSuite(const std::filesystem::path& dir, std::initializer_list<const char*> programs) {
    namespace fs = std::filesystem;
    const fs::path suite(SUITE_BUILD_DIR);
    for (const auto& entry : fs::directory_iterator(suite))
        if (entry.path().extension() == ".txt" || entry.path().extension() == ".dlg")
            fs::copy_file(entry.path(), dir / entry.path().filename());
    for (const char* sub : {"FORMULAR", "RESULTAT", "PREIS"})
        fs::copy(suite / sub, dir / sub, fs::copy_options::recursive);
    for (const char* program : programs)
        fs::copy_file(suite / program, dir / program);
}

// What the programs started on a road inherit, for the life of the object: their dialog script
// "script.txt" and log "ui.log" in `dir`, and the build's libraries.
class RoadEnvironment {
public:
    explicit RoadEnvironment(const std::filesystem::path& dir)
        : script_("SUITE_UI_SCRIPT", (dir / "script.txt").string()), log_("SUITE_UI_LOG", (dir / "ui.log").string()),
          libraries_("LD_LIBRARY_PATH", SUITE_BUILD_DIR) {}

private:
    platform::testing::ScopedEnvironmentVariable script_;
    platform::testing::ScopedEnvironmentVariable log_;
    platform::testing::ScopedEnvironmentVariable libraries_;
};

inline std::string roadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opens the built form `form` of the suite directory `dir` into `document` (the current document) as the host
// opens a project form: loaded in English, its formulas compiled, calculated. Empty, or what failed.
inline std::string openRoadForm(FormDocument& document, const std::filesystem::path& dir, const std::string& form) {
    document.createFormKlassen();
    document.settings.ProgrammVerzeichnis = dir.string();
    document.AktuelleSprache = 30;
    if (FormularLaden((dir / "FORMULAR" / form).string()) != 1)
        return "the form " + form + " did not load";
    if (BuildZuordnung(document.calculation) == 0)
        return "the formulas of " + form + " did not compile";
    FormularBerechnen(document.calculation);
    return {};
}

// Presses the button of the current document whose command is `command` (as the form holds it), with `script`
// for the dialogs of the programs it starts (they run in `dir`, under a RoadEnvironment of `dir`). Empty, or
// what failed: the message shown (`messages` records them) and the programs' log.
inline std::string pressFormButton(FormDocument& document, const std::filesystem::path& dir, const std::string& command,
                                   const std::string& script, const common::testing::RecordingMessages& messages) {
    namespace fs = std::filesystem;
    const ObjNr text = document.store.FindObjekt(document.tables.Text, 0, "Inhalt", FieldValue(command));
    if (text == 0)
        return "no button " + command;
    std::string inhalt;
    document.store.getText(document.tables.Text, text, "Inhalt", inhalt);
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    fs::remove(dir / "ui.log");
    if (StartCalculationProgram(inhalt) != 1)
        return command + ": " + (messages.shown.empty() ? std::string() : messages.shown.front().text) +
               roadFileText(dir / "ui.log");
    const std::string log = roadFileText(dir / "ui.log");
    if (log.find("failure") != std::string::npos)
        return log;
    return {};
}

} // namespace host::testing
