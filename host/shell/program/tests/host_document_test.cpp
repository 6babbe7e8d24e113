// The host's form document and start-up: open, save and save-as round trips, bad form files, the load
// pipeline's order, a new form, and what the command line starts.
#include "host/shell/program/host_program.h"

#include "common/testing/recording_messages.h"
#include "host/draw/form_records.h"
#include "host/model/calculation_archive.h"
#include "host/model/form_builder.h"
#include "host/model/form_file_header.h"
#include "host/model/parameter_file.h"
#include "host/model/shaft_file_link.h"
#include "host/shell/program/file_chooser.h"
#include "platform/base/program_dir.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

namespace host {
namespace {

using common::testing::RecordingMessages;

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps line ends as stored; a file that cannot be opened gives an empty string,
    // since the stream iterator starts at its end.
    return {std::istreambuf_iterator<char>(in), {}};
}

class HostDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(program.start({}, dir.path()));
        // Whatever start() showed is dropped, so tests that expect no messages see only their own.
        messages.shown.clear();
    }

    // Builds a form in a scratch document and saves it as `name` in the temporary directory.
    std::filesystem::path makeForm(const std::string& name, const std::string& title, double power,
                                   const std::string& version = "1.0") {
        FormDocument scratch;
        scratch.createFormKlassen();
        scratch.settings = program.document.document().settings;
        // The form is built in a separate document carrying the program's settings, apart from the
        // form the program has open.
        CurrentFormDocument current(scratch);
        FormBuilder form;
        form.header(7, version);
        form.formular({.Titel = title});
        const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = power});
        // M's formula doubles P, so M equals twice the power only after a calculation has run;
        // tests use it to tell whether loading calculated.
        const ObjNr m = form.variable({.Name = "Double", .Kurz = "M", .Formel = "P*2"});
        form.place(p, {.x = 40, .y = 60});
        form.place(m, {.x = 40, .y = 90});
        const auto path = dir / name;
        // FormBuilder::save returns 1 on success.
        EXPECT_EQ(form.save(path.string()), 1);
        return path;
    }

    // The first value of the variable with short name `kurz` in the open form; -1 when missing.
    double value(const std::string& kurz) {
        RecordStore& store = recordStore();
        // The walk starts with 0 and ends when NextObjekt returns 0; for each variable with the
        // short name, every value record is scanned for one pointing back to it.
        for (ObjNr v = store.NextObjekt(formTables().Variable, 0); v != 0;
             v = store.NextObjekt(formTables().Variable, v)) {
            VariableView variable;
            if (!readVariable(v, variable) || variable.Kurz != kurz)
                continue;
            for (ObjNr w = store.NextObjekt(formTables().VarWert, 0); w != 0;
                 w = store.NextObjekt(formTables().VarWert, w)) {
                ValueRecord record;
                if (readValue(w, record) && record.VarObj == v)
                    return record.Wert;
            }
        }
        // Reached when no variable has that short name or it has no value record.
        return -1;
    }

    platform::testing::TempDir dir;
    RecordingMessages messages;
    HostProgram program;
};

TEST_F(HostDocumentTest, OpenSaveAndSaveAsRoundTrip) {
    const auto path = makeForm("PUMP.DLP", "Pump", 7.5);
    HostDocument& doc = program.document;
    ASSERT_EQ(doc.LoadFormIntoView(path.string()), 1);
    EXPECT_EQ(doc.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(doc.FormularVerzeichnis, dir.path().string());
    // The title is the form's title followed by " - ".
    EXPECT_EQ(doc.title(), "Pump - ");
    EXPECT_DOUBLE_EQ(value("P"), 7.5);

    // The changed flag is set so the save has values to write; a successful save clears it.
    doc.WerteGeaendert = 1;
    ASSERT_EQ(doc.save(), 1);
    EXPECT_EQ(doc.WerteGeaendert, 0);

    const auto copy = dir / "my forms" / "Pump copy.dlp";
    std::filesystem::create_directories(copy.parent_path());
    doc.WerteGeaendert = 1;
    ASSERT_EQ(doc.saveAs(copy.string()), 1);
    EXPECT_EQ(doc.FormularDateiName, "Pump copy.dlp");
    EXPECT_EQ(doc.WerteGeaendert, 0) << "the values are saved: leaving asks no more";
    // The copy holds the same bytes as the original, since no value changed between the two saves.
    EXPECT_EQ(readBytes(copy), readBytes(path));

    ASSERT_EQ(doc.LoadFormIntoView(copy.string()), 1);
    EXPECT_EQ(doc.title(), "Pump - ");
    EXPECT_DOUBLE_EQ(value("P"), 7.5);
    // No message may appear anywhere in the whole round trip.
    EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(HostDocumentTest, LoadFindsTheFormsLanguages) {
    const auto path = makeForm("PUMP.DLP", "Pump", 1);
    dir.write("sprachen.tab", "Sprache Nummer\r\nDeutsch 40\r\nEnglish 30\r\n");
    dir.write("PUMP.de_", "");
    const std::filesystem::path previous = platform::programDirectory();
    // The language table is read from the program directory, so it is pointed at the temporary one
    // and put back afterwards for later tests.
    platform::setProgramDirectory(dir.path());
    EXPECT_EQ(program.document.LoadFormIntoView(path.string()), 1);
    platform::setProgramDirectory(previous);
    // Only the language whose file lies beside the form is listed, although the table names two.
    EXPECT_EQ(program.document.sprachen, (std::vector<FormLanguage>{{40, "Deutsch"}}));
}

TEST_F(HostDocumentTest, BadFormFileLeavesTheOpenFormAsItWas) {
    const auto good = makeForm("GOOD.DLP", "Good", 3);
    const std::string bytes = readBytes(good);
    std::string otherVersion = bytes;
    otherVersion[14] = 'Z'; // the file version text
    struct Case {
        std::string name;
        std::filesystem::path path;
    };
    // Each bad file must make the load return 0 with a message, leaving the previously loaded
    // form's name, title, value and region count as they were.
    const Case cases[] = {
        {"not a form", dir.write("TEXT.DLP", "this is no form at all\r\n")},
        {"other version", dir.write("OTHER.DLP", otherVersion)},
        {"truncated", dir.write("HALF.DLP", bytes.substr(0, bytes.size() / 2))},
        {"empty", dir.write("EMPTY.DLP", "")},
        {"missing file", dir / "NONE.DLP"},
        {"missing directory", dir / "nowhere" / "NONE.DLP"},
    };
    HostDocument& doc = program.document;
    ASSERT_EQ(doc.LoadFormIntoView(good.string()), 1);
    // The region count after the good load is the reference each failed load is checked against.
    const int regions = program.pages.regions.anzahl();
    for (const Case& c : cases) {
        // Cleared per case, so each failure must show a message of its own.
        messages.shown.clear();
        EXPECT_EQ(doc.LoadFormIntoView(c.path.string()), 0) << c.name;
        EXPECT_FALSE(messages.shown.empty()) << c.name;
        EXPECT_EQ(doc.FormularDateiName, "GOOD.DLP") << c.name;
        EXPECT_EQ(doc.title(), "Good - ") << c.name;
        EXPECT_DOUBLE_EQ(value("P"), 3) << c.name;
        EXPECT_EQ(program.pages.regions.anzahl(), regions) << c.name;
    }
}

// The wait box stands while the whole load runs, a failed one too, and names the file.
TEST_F(HostDocumentTest, TheWaitBoxStandsWhileAFormLoads) {
    const auto good = makeForm("GOOD.DLP", "Good", 3);
    HostDocument& doc = program.document;
    std::vector<std::string> shown;
    std::vector<std::string> stepsWhileShown;
    std::weak_ptr<void> box;
    // The fake wait box hands out a shared handle and keeps only a weak_ptr, so box.expired()
    // tells whether the document still holds the box.
    doc.showWait = [&](const std::string& text) {
        shown.push_back(text);
        auto handle = std::make_shared<int>(0);
        box = handle;
        return std::shared_ptr<void>(handle);
    };
    doc.onLoadStep = [&](std::string_view step) {
        if (!box.expired())
            stepsWhileShown.emplace_back(step);
    };
    ASSERT_EQ(doc.LoadFormIntoView(good.string()), 1);
    // One box per load, named "Load File: " plus the file name without its directory.
    EXPECT_EQ(shown, std::vector<std::string>{"Load File: GOOD.DLP"});
    EXPECT_TRUE(box.expired()) << "gone after the load";
    ASSERT_FALSE(stepsWhileShown.empty());
    EXPECT_EQ(stepsWhileShown.front(), "read");
    // With "read" first and "status" last both inside the box, it stands for the whole load.
    EXPECT_EQ(stepsWhileShown.back(), "status");

    // A missing file still puts up the box and takes it down again.
    EXPECT_EQ(doc.LoadFormIntoView((dir / "NONE.DLP").string()), 0);
    EXPECT_EQ(shown.back(), "Load File: NONE.DLP");
    EXPECT_TRUE(box.expired()) << "gone after a failed load";
    // The hooks capture this test's locals, so they are cleared before those go out of scope.
    doc.showWait = nullptr;
    doc.onLoadStep = nullptr;
}

TEST_F(HostDocumentTest, LoadRunsItsStepsInOrder) {
    struct Case {
        std::string version;
        int autoBerechnung;
        std::vector<std::string> steps;
    };
    // A "Be1.0" version adds "calculate" after "compile"; AutoBerechnung 0 adds "output status"
    // there instead; version "1.0" with AutoBerechnung 1 has neither.
    const Case cases[] = {
        {"1.0",
         1,
         {"read", "languages", "regions", "graphic windows", "page ends", "date", "input order", "compile", "pages",
          "list values", "repaint", "status"}},
        {"Be1.0",
         1,
         {"read", "languages", "regions", "graphic windows", "page ends", "date", "input order", "compile", "calculate",
          "pages", "list values", "repaint", "status"}},
        {"1.0",
         0,
         {"read", "languages", "regions", "graphic windows", "page ends", "date", "input order", "compile",
          "output status", "pages", "list values", "repaint", "status"}},
    };
    for (const Case& c : cases) {
        // The form is written anew per case with that case's version in its header.
        const auto path = makeForm("STEPS.DLP", "Steps", 4, c.version);
        program.document.document().settings.AutoBerechnung = c.autoBerechnung;
        std::vector<std::string> steps;
        program.document.onLoadStep = [&](std::string_view step) { steps.emplace_back(step); };
        ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
        EXPECT_EQ(steps, c.steps) << c.version << " " << c.autoBerechnung;
        // M is 8, twice the power 4, only when the load calculated, which only the "Be1.0" case
        // does.
        EXPECT_EQ(value("M") == 8, c.version == "Be1.0") << c.version;
    }
}

TEST_F(HostDocumentTest, LinkedValuesAreTakenAndCalculatedAtLoad) {
    // Writing a file into "my forms" gives the source form a folder to be saved in.
    dir.write("my forms/.keep", "");
    makeForm("my forms/SOURCE.DLP", "Source", 5);
    const auto path = dir / "LINKED.DLP";
    {
        FormDocument scratch;
        scratch.createFormKlassen();
        scratch.settings = program.document.document().settings;
        CurrentFormDocument current(scratch);
        FormBuilder form;
        form.header(7, "1.0");
        form.formular({.Titel = "Linked"});
        // P's formula links it to P of the source form; the stored value 1 is replaced at load by
        // the source's 5.
        const ObjNr p = form.variable({.Name = "Power",
                                       .Kurz = "P",
                                       .Formel = "$" + (dir / "my forms").string() + "/SOURCE.DLP P 0 1.0",
                                       .wert = 1});
        const ObjNr m = form.variable({.Name = "Double", .Kurz = "M", .Formel = "P*2"});
        form.place(p, {.x = 40, .y = 60});
        form.place(m, {.x = 40, .y = 90});
        ASSERT_EQ(form.save(path.string()), 1);
    }
    std::vector<std::string> steps;
    program.document.onLoadStep = [&](std::string_view step) { steps.emplace_back(step); };
    ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
    // Linked values add a "links" step after "compile", followed by "calculate" even though the
    // version is "1.0".
    EXPECT_EQ(steps, (std::vector<std::string>{"read", "languages", "regions", "graphic windows", "page ends", "date",
                                               "input order", "compile", "links", "calculate", "pages", "list values",
                                               "repaint", "status"}));
    EXPECT_EQ(value("P"), 5);
    // M is 10, twice the linked 5, so the calculation ran after the links were taken.
    EXPECT_EQ(value("M"), 10) << "a form with linked values is calculated at once";
    EXPECT_TRUE(messages.texts().empty());
}

// The fake archive reports `highest` as the highest number when it answers and 0 when not,
// returning `answers` as the result; the test expects the document's number to be one more, 42.
class FakeArchive final : public CalculationArchive {
public:
    int NextArchiveId(long& number) override {
        number = answers ? highest : 0;
        return answers;
    }
    int answers = 1;
    long highest = 41;
};

// Each run is recorded as "directory|file name" and reports success.
class FakeShaftProgram final : public ShaftFileLink {
public:
    int FetchShaftFile(std::string_view) override { return 1; }
    int RunShaftProgram(std::string_view directory, std::string_view fileName) override {
        runs.emplace_back(std::string(directory) + "|" + std::string(fileName));
        return 1;
    }
    std::vector<std::string> runs;
};

TEST_F(HostDocumentTest, LoadGivesACalculationNumberAndRunsTheShaftProgram) {
    const auto path = dir / "SHAFT.DLP";
    {
        FormDocument scratch;
        scratch.createFormKlassen();
        scratch.settings = program.document.document().settings;
        CurrentFormDocument current(scratch);
        FormBuilder form;
        form.formular({.Titel = "Shaft"});
        // DBSID with formula "?" is the variable the calculation number is written into; its
        // placement's text is set to "old" so the test can see whether a load replaced it.
        const ObjNr id = form.variable({.Name = "Calculation", .Kurz = "DBSID", .Formel = "?", .wert = 0});
        const Placed placed = form.place(id, {.x = 40, .y = 60});
        recordStore().setText(formTables().Plazierung, placed.plazierung, "Inhalt", "old");
        ASSERT_EQ(form.save(path.string()), 1);
    }
    // A SHAFT.asc file lies beside the form; after the load the header reports a shaft file.
    dir.write("SHAFT.asc", "shaft data");
    FakeArchive archive;
    FakeShaftProgram shaft;
    common::ScopedInstall<CalculationArchive> installedArchive(archive);
    // The fakes stay installed while these objects live, until the end of the test.
    common::ScopedInstall<ShaftFileLink> installedShaft(shaft);
    // The form has a single placement, so the first one is DBSID's.
    const auto dbsid = [] {
        std::string inhalt;
        recordStore().getText(formTables().Plazierung, recordStore().NextObjekt(formTables().Plazierung, 0), "Inhalt",
                              inhalt);
        return inhalt;
    };

    std::vector<std::string> steps;
    program.document.onLoadStep = [&](std::string_view step) { steps.emplace_back(step); };
    ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
    EXPECT_EQ(program.document.AktuelleBerechnungsNr, 42);
    // The number is written into the placement as six digits with leading zeros.
    EXPECT_EQ(dbsid(), "000042");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "calculation number"), steps.end());
    // The shaft program runs once, with the form's directory and its file name.
    EXPECT_EQ(shaft.runs, std::vector<std::string>{dir.path().string() + "|SHAFT.DLP"});
    EXPECT_TRUE(program.document.document().header.hasShaftFile);

    // An archive that does not answer leaves the number 0 and DBSID as it was.
    archive.answers = 0;
    ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
    EXPECT_EQ(program.document.AktuelleBerechnungsNr, 0);
    EXPECT_EQ(dbsid(), "old");
}

TEST_F(HostDocumentTest, SaveAsOntoItsOwnFileInUserMode) {
    const auto path = makeForm("OWN.DLP", "Own", 1);
    HostDocument& doc = program.document;
    ASSERT_EQ(doc.LoadFormIntoView(path.string()), 1);
    // With GleicherNameSpeichern 0 a save onto the form's own file is refused; "own.dlp" differs
    // from "OWN.DLP" only in case and still counts as that file.
    doc.document().settings.GleicherNameSpeichern = 0;
    // The file's time is set to the clock's epoch, marking that the refused save wrote nothing
    // and, below, standing for a change made behind the host's back.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type{});
    EXPECT_EQ(doc.saveAs((dir / "own.dlp").string()), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"You have no access permission to this file"});
    EXPECT_EQ(std::filesystem::last_write_time(path), std::filesystem::file_time_type{});

    // The file's time was changed behind the host's back: it asks before writing over it.
    doc.document().settings.GleicherNameSpeichern = 1;
    // Yes answers the question the changed time raises, so the file is written.
    messages.answer = common::MessageAnswer::Yes;
    EXPECT_EQ(doc.saveAs(path.string()), 1);
    EXPECT_NE(std::filesystem::last_write_time(path), std::filesystem::file_time_type{});
}

// Two hosts on one form: the later save would silently replace the other's calculation, so a host asks before
// it writes over a file that changed since it read or wrote it: overwrite, save under another name, or not save.
TEST_F(HostDocumentTest, SavingOverAFormThatAnotherHostSavedAsks) {
    const auto path = makeForm("SHARED.DLP", "Shared", 1);
    // This is the exact text of the question; every case expects it and no other message.
    const std::string question = "The file " + path.string() +
                                 " was changed by someone else after you opened it.\n\n"
                                 "Yes: overwrite it with this calculation\n"
                                 "No: save this calculation under another name\n"
                                 "Cancel: do not save";
    struct Case {
        common::MessageAnswer answer;
        const char* chosenName; // the file dialog's answer to "No"
        int saved;
        const char* fileHolds; // whose values the shared file holds after the save
    };
    const Case cases[] = {{common::MessageAnswer::Yes, nullptr, 1, "this host's"},
                          {common::MessageAnswer::No, "MINE.DLP", 1, "the other host's"},
                          {common::MessageAnswer::Cancel, nullptr, 0, "the other host's"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileHolds);
        // Each case starts from a fresh shared file with power 1, loaded before the other host
        // writes.
        makeForm("SHARED.DLP", "Shared", 1);
        HostDocument& doc = program.document;
        ASSERT_EQ(doc.LoadFormIntoView(path.string()), 1);
        // The other host saves the form with its own values meanwhile.
        makeForm("SHARED.DLP", "Shared", 40);
        const std::string otherHostsFile = readBytes(path);
        std::optional<std::string> chosenDirectory;
        // The file chooser records the directory it was opened in and answers with the case's name
        // or no choice; the previous chooser is restored after the save.
        const FileChooser previous = setFileChooser([&](const platform::ui::Window*, const FileRequest& request) {
            chosenDirectory = request.directory;
            return c.chosenName ? std::optional<FileChoice>(FileChoice{(dir / c.chosenName).string()}) : std::nullopt;
        });
        messages.clear();
        messages.answer = c.answer;
        doc.WerteGeaendert = 1;

        // Yes and No with a chosen name save, returning 1; Cancel saves nothing and returns 0.
        EXPECT_EQ(doc.save(), c.saved);

        setFileChooser(previous);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{question});
        if (c.answer == common::MessageAnswer::Yes)
            EXPECT_NE(readBytes(path), otherHostsFile);
        else
            EXPECT_EQ(readBytes(path), otherHostsFile);
        if (c.chosenName) {
            // The chooser for "No" opens in the form's directory, and the file saved there becomes
            // the open form.
            EXPECT_EQ(chosenDirectory, dir.path().string());
            EXPECT_TRUE(std::filesystem::exists(dir / c.chosenName));
            EXPECT_EQ(doc.FormularDateiName, c.chosenName);
        }
        // The changed flag stays set only when nothing was saved.
        EXPECT_EQ(doc.WerteGeaendert, c.saved ? 0 : 1);
        // What this host wrote itself is no reason to ask again.
        messages.clear();
        if (c.saved) {
            // Once this host has saved, the file's state is its own, so a second save asks no
            // question.
            EXPECT_EQ(doc.save(), 1);
            EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.texts());
        }
    }
}

TEST_F(HostDocumentTest, NewFormHasOnePageAndItsTitle) {
    HostDocument& doc = program.document;
    ASSERT_EQ(
        doc.NeuesFormularAnlegen({.directory = dir.path().string() + "/", .fileName = "NEW.DLP", .title = "Fresh"}), 1);
    EXPECT_EQ(doc.title(), "Fresh - ");
    EXPECT_EQ(doc.FormularVerzeichnis, dir.path().string());
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(program.pages.regions.anzahl(), 10); // the ten page ends
    ASSERT_EQ(doc.save(), 1);
    // Saving and reloading the new form keeps its title.
    ASSERT_EQ(doc.LoadFormIntoView((dir / "NEW.DLP").string()), 1);
    EXPECT_EQ(doc.title(), "Fresh - ");
}

TEST_F(HostDocumentTest, CloseForgetsTheForm) {
    const auto path = makeForm("C.DLP", "C", 1);
    ASSERT_EQ(program.document.LoadFormIntoView(path.string()), 1);
    program.document.FormularSchliessen();
    EXPECT_EQ(program.document.title(), "");
    EXPECT_EQ(program.document.FormularDateiName, "");
    EXPECT_EQ(program.pages.regions.anzahl(), 0);
    // No Variable record is left: NextObjekt from 0 returns 0.
    EXPECT_EQ(recordStore().NextObjekt(formTables().Variable, 0), 0);
}

TEST(HostStartTest, CommandLineOpensSelectsOrReports) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    std::filesystem::create_directories(dir / "FORMULAR");
    std::filesystem::create_directories(dir / "BILD");
    {
        // A form in the form directory, saved by a first run.
        RecordingMessages messages;
        HostProgram first;
        ASSERT_TRUE(first.start({}, dir.path()));
        // The form directory is written to the settings file so later runs in the same directory
        // look up bare names there; the first program ends with its scope before the cases start.
        first.document.document().settings.FormularOrdner = (dir / "FORMULAR").string();
        ASSERT_EQ(ParameterSchreiben(), 1);
        ASSERT_EQ(first.document.NeuesFormularAnlegen(
                      {.directory = (dir / "FORMULAR").string(), .fileName = "Demo.dlp", .title = "Demo"}),
                  1);
        ASSERT_EQ(first.document.save(), 1);
    }
    struct Case {
        std::vector<std::string> arguments;
        bool started;
        std::string title;
        int auswahl;
        size_t messageCount;
    };
    // No argument starts with no form; a bare name is found in the form directory; a .SEL file
    // sets AuswahlStart with no form; another extension starts with one message; a missing form
    // makes start fail with one message.
    const Case cases[] = {
        {{}, true, "", 0, 0},
        {{"Demo.dlp"}, true, "Demo - ", 0, 0},
        {{(dir / "FORMULAR" / "Demo.dlp").string()}, true, "Demo - ", 0, 0},
        {{"Project.SEL"}, true, "", 1, 0},
        {{"notes.txt"}, true, "", 0, 1},
        {{"Missing.dlp"}, false, "", 0, 1},
    };
    for (const Case& c : cases) {
        RecordingMessages messages;
        HostProgram program;
        // The first argument only labels failures.
        const std::string first = c.arguments.empty() ? "" : c.arguments.front();
        EXPECT_EQ(program.start(c.arguments, dir.path()), c.started) << first;
        EXPECT_EQ(program.document.title(), c.title) << first;
        EXPECT_EQ(program.AuswahlStart, c.auswahl) << first;
        EXPECT_EQ(messages.shown.size(), c.messageCount) << first << ::testing::PrintToString(messages.texts());
        // Every start ends in user mode, whatever the argument.
        EXPECT_EQ(program.session.BenutzerModus, 1) << first;
        program.shutDown();
        // The second shutDown call checks that a repeated shutdown still goes through.
        program.shutDown();
    }
}

} // namespace
} // namespace host
