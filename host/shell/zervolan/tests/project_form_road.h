// The suite's project forms driven end to end as real processes in a copy of the suite directory: the fixture
// that copies the suite, starts ZERVOLAN with a form and a dialog script as the start panel starts it, and reads
// what it saved and printed.
#pragma once

#include "common/testing/recording_messages.h"
#include "dialog_ids/D_EINGABE.h"
#include "dialog_ids/LUMO_DRUCK_SETUP_WD_DLG.h"
#include "host/data/tests/form_road_pages.h"
#include "host/draw/form_records.h"
#include "host/model/form_document.h"
#include "host/model/form_file.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace host::testing {

namespace fs = std::filesystem;

// Script lines that answer the value input D_EINGABE with `value`.
inline std::string enterValue(const std::string& value) {
    return "dialog D_EINGABE\n" + platform::ui::testing::scriptLine("text", dialog_ids::d_eingabe::kValueText, value) +
           "click 1\n";
}

// Script lines that choose every page in the print options.
inline std::string printEveryPage() {
    return "dialog LUMO_DRUCK_SETUP_WD_DLG\n" +
           platform::ui::testing::scriptLine("check", dialog_ids::lumo_druck_setup_wd_dlg::kAll, "1") + "click 1\n";
}

// Today as the host writes it into DATUM when a form is loaded.
inline std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// The V-belt form's design, once the Assistant button (view point 130, 620) is clicked: the assistant's pages,
// then the results table takes its first line.
inline const std::string kVBeltDesign =
    kVBeltAssistantPages + "dialog USA_ANZEIG_MELDUNG\n" + chooseSolution(0);

// A form's saved state: the first value of each short name, the shown text of each placed one, and the stamp of
// each result file it shows (`kNoOwnResult` where the form has no list of its own there).
struct SavedForm {
    std::map<std::string, ValueRecord> values;
    std::map<std::string, std::string> texts;
    std::vector<int> resultFileStamps;
};

// What `file` holds once loaded; empty when it does not load.
inline SavedForm readSavedForm(const fs::path& file) {
    FormDocument document;
    document.createFormKlassen();
    CurrentFormDocument current(document);
    common::testing::RecordingMessages messages;
    SavedForm out;
    if (FormularLaden(file.string()) != 1)
        return out;
    RecordStore& store = recordStore();
    for (ObjNr w = store.NextObjekt(formTables().VarWert, 0); w != 0;
         w = store.NextObjekt(formTables().VarWert, w)) {
        ValueRecord value;
        VariableView variable;
        if (readValue(w, value) && readVariable(value.VarObj, variable) && !out.values.count(variable.Kurz))
            out.values[variable.Kurz] = value;
    }
    for (ObjNr p = store.NextObjekt(formTables().Plazierung, 0); p != 0;
         p = store.NextObjekt(formTables().Plazierung, p)) {
        Placement placement;
        VariableView variable;
        if (readPlacement(p, placement) && readVariable(placement.VarObj, variable))
            out.texts[variable.Kurz] = placement.Inhalt;
    }
    for (ObjNr e = store.NextObjekt(formTables().FonElement, 0); e != 0;
         e = store.NextObjekt(formTables().FonElement, e)) {
        Element element;
        if (readElement(e, element) && element.Typ == 't' && element.iRes1 != 0)
            out.resultFileStamps.push_back(element.iRes1);
    }
    return out;
}

class ProjectFormRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The suite as installed: programs, their templates and message files, the forms and data folders.
        fs::copy(fs::path(SUITE_BUILD_DIR), dir.path(), fs::copy_options::recursive);
        // What earlier runs from the build's suite directory left there is not part of the installation.
        for (const char* left :
             {"RURUVER.SYS", "riemen.log", "RESULTAT", "FORMULAR/ERGEBNIS.TXT", "FORMULAR/vorspann.txt"})
            fs::remove_all(dir / left);
        fs::create_directories(dir / "RESULTAT");
    }

    // ZERVOLAN started with the form, as the start panel starts it, logged in as `login` says; its exit code.
    int runHost(const std::string& form, const std::string& script,
                host::testing::StartLogin login = host::testing::StartLogin::AsTester) {
        return host::testing::runZervolan(dir.path(), {QString::fromStdString(form)}, script, 120000, login);
    }

    SavedForm saved(const std::string& form) { return readSavedForm(dir / "FORMULAR" / form); }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The text of every page of the printed PDF `name`, the pages one after the other.
    std::string printed(const std::string& name) const {
        std::string text;
        for (const auto& page : platform::testing::pdfPages(file(name)))
            text += page.text + "\n";
        return text;
    }

    // Script lines that print every page of the form into the PDF `name` when the print command comes.
    std::string printAllPagesTo(const std::string& name) const {
        return printEveryPage() + "printdialog print\npdf " + (dir / name).string() + "\n";
    }

    // Keeps a picture for looking at, when asked for.
    void keep(const fs::path& png, const std::string& name) const {
        if (const char* to = std::getenv("SUITE_CAPTURE_DIR"))
            fs::copy_file(png, fs::path(to) / name, fs::copy_options::overwrite_existing);
    }

    platform::testing::TempDir dir;
    // The user data sources the host registers at its first start.
    platform::testing::TemporaryOdbcFiles odbcFiles;
};

} // namespace host::testing
