// Forms written as text: what each statement makes, the refusals with their line numbers, and the suite's own
// project forms built and read back.
#include "host/model/form_file.h"
#include "host/model/form_languages.h"
#include "host/model/form_source.h"
#include "host/model/form_translation.h"
#include "host/model/language_files.h"
#include "host/model/tests/form_file_fixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

using testing::FormFileTest;

TEST_F(FormFileTest, ASourceMakesTheFormItsStatementsName) {
    FormBuilder form;
    const auto built = buildFormFromSource(R"(# a comment line
form title="Belt drive" size=EL.-A4 id=104100 version=V2
pages "Drive data" "Results"
var P name="Power" unit=kW min=0.01 max=Pmax value=4 decimals=2   # comment after a statement
var Pmax name="Largest power" value=500
var M name="Torque" formula="P*9550/1450"
var rtext name="Belt" kind=text
var RTG1 name="Sections" values="1 0 1"
place P x=40 y=100 label="Power \"P\":" label-width=120
text x=40 y=20 height=-20 weight=700 "Title = here"
button x1=40 y1=600 x2=200 y2=630 caption="Design" command="vbeltcalc.exe 1" enabled-by=P
textfile x=40 y=950 file="ERGEBNIS.TXT"
rect x1=300 y1=300 x2=30 y2=30 width=2
graphic x1=620 y1=700 x2=40 y2=300 file="bild\\riemen.cad" window=0
graphic x1=40 y1=720 x2=620 y2=900 file=bild\kette.cad
)",
                                           form);
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built->idNr, 104100);
    EXPECT_EQ(built->version, "V2");

    auto text = [&](KlasseHandle klasse, ObjNr nr, const char* field) {
        std::string value;
        store.getText(klasse, nr, field, value);
        return value;
    };
    auto integer = [&](KlasseHandle klasse, ObjNr nr, const char* field) {
        std::int32_t value = 0;
        store.getInt(klasse, nr, field, value);
        return value;
    };
    const ObjNr formular = store.NextObjekt(tables.Formular, 0);
    EXPECT_EQ(text(tables.Formular, formular, "Titel"), "Belt drive");
    EXPECT_EQ(text(tables.Formular, formular, "Grosse"), "EL.-A4");
    const ObjNr labels = store.NextObjekt(tables.SeiteBeschriftung, 0);
    EXPECT_EQ(text(tables.SeiteBeschriftung, labels, "S2Inhalt"), "Results");
    EXPECT_EQ(integer(tables.SeiteBeschriftung, labels, "S2Laenge"), 1);
    EXPECT_EQ(integer(tables.SeiteBeschriftung, labels, "S3Laenge"), 0);

    const auto variable = [&](const char* kurz) {
        return store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    };
    // A number limit and a limit by name.
    EXPECT_EQ(integer(tables.Variable, variable("P"), "Typ"), 2 | 8);
    EXPECT_EQ(text(tables.Variable, variable("P"), "Maximal"), "Pmax");
    EXPECT_EQ(integer(tables.Variable, variable("M"), "VarTyp"), 2);
    EXPECT_EQ(integer(tables.Variable, variable("rtext"), "VarTyp"), 7);
    EXPECT_EQ(integer(tables.Variable, variable("RTG1"), "Anzahl"), 3);

    // The button's text record: command, caption and the variable that enables it.
    const ObjNr button = store.FindObjekt(tables.FonElement, 0, "Typ", FieldValue(std::int32_t{'S'}));
    ASSERT_NE(button, 0);
    const ObjNr call =
        store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(integer(tables.FonElement, button, "RgnNr")));
    EXPECT_EQ(text(tables.Text, call, "Inhalt"), "vbeltcalc.exe 1");
    EXPECT_EQ(text(tables.Text, call, "FaceName"), "Design");
    EXPECT_EQ(integer(tables.Text, call, "Color"), variable("P"));
    // Quotes keep blanks, '=' and escaped quotes as text.
    EXPECT_NE(store.FindObjekt(tables.Text, 0, "Inhalt", FieldValue(std::string("Title = here"))), 0);
    EXPECT_NE(store.FindObjekt(tables.Text, 0, "Inhalt", FieldValue(std::string("Power \"P\":"))), 0);
    // A rectangle is stored with its corners in order.
    const ObjNr rect = store.FindObjekt(tables.FonElement, 0, "Typ", FieldValue(std::int32_t{'R'}));
    EXPECT_EQ(integer(tables.FonElement, rect, "x1"), 30);
    EXPECT_EQ(integer(tables.FonElement, rect, "y2"), 300);
    // Graphic windows: the region in order, the window number in Pen, the file in the region's text record;
    // the second takes the next free window.
    std::vector<std::pair<ObjNr, std::string>> graphics;
    for (ObjNr nr = store.FindObjekt(tables.FonElement, 0, "Typ", FieldValue(std::int32_t{'G'})); nr != 0;
         nr = store.FindObjekt(tables.FonElement, nr, "Typ", FieldValue(std::int32_t{'G'}))) {
        const ObjNr record =
            store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(integer(tables.FonElement, nr, "RgnNr")));
        graphics.emplace_back(nr, text(tables.Text, record, "Inhalt"));
    }
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_EQ(graphics[0].second, "bild\\riemen.cad");
    EXPECT_EQ(graphics[1].second, "bild\\kette.cad");
    EXPECT_EQ(integer(tables.FonElement, graphics[0].first, "Pen"), 0);
    EXPECT_EQ(integer(tables.FonElement, graphics[1].first, "Pen"), 1);
    EXPECT_EQ(integer(tables.FonElement, graphics[0].first, "x1"), 40);
    EXPECT_EQ(integer(tables.FonElement, graphics[0].first, "y1"), 300);
    EXPECT_EQ(integer(tables.FonElement, graphics[0].first, "x2"), 620);
    EXPECT_EQ(integer(tables.FonElement, graphics[0].first, "y2"), 700);
}

TEST_F(FormFileTest, ASourceItCannotTakeIsRefusedWithItsLine) {
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"", "the source has no 'form' statement"},
        {"var P\n", "line 1: the 'form' statement comes first"},
        {"form\nform\n", "line 2: a second 'form' statement"},
        {"form\nplace P x=1 y=1\n", "line 2: variable 'P' is not declared"},
        {"form\nvar P\nvar P\n", "line 3: variable 'P' is declared twice"},
        {"form\nvar PowerOfTheDrive1\n", "line 2: short name 'PowerOfTheDrive1' is longer than 15 characters"},
        {"form\nvar P value=four\n", "line 2: 'value' is not a number: four"},
        {"form\nvar P colour=red\n", "line 2: unknown word 'colour'"},
        {"form\nvar P kind=table\n", "line 2: kind 'table' is none of input, text, text-input"},
        {"form\ntext x=1 y=1 \"open\n", "line 2: a quote is not closed"},
        {"form id=1e10\n", "line 1: 'id' is out of range: 1e10"},
        {"form\nvar P width=-3e9\n", "line 2: 'width' is out of range: -3e9"},
        {"form\nbutton x1=1 y1=1 x2=9 y2=2147483648 command=x\n", "line 2: 'y2' is out of range: 2147483648"},
        {"form\nbutton x1=1 y1=1 x2=9 y2=9\n", "line 2: a button needs its command"},
        {"form\nbutton x1=1 y1=1 x2=9 command=x kind=Q\n", "line 2: 'y2' is missing or not a number"},
        {"form\nbutton x1=1 y1=1 x2=9 y2=9 command=x kind=Q\n", "line 2: button kind 'Q' is none of S, H, U, a, s, M, m"},
        {"form\ncircle x1=1\n", "line 2: unknown statement 'circle'"},
        {"form\npages\n", "line 2: 'pages' names 1 to 10 pages"},
        {"form\ngraphic x1=1 y1=1 x2=9 y2=9\n", "line 2: 'graphic' needs its file"},
        {"form\ngraphic x1=1 y1=1 x2=9 y2=9 file=a.cad window=21\n", "line 2: graphic window 21 is outside 0 to 20"},
        {"form\ngraphic x1=1 y1=1 x2=9 y2=9 file=a.cad\ngraphic x1=1 y1=1 x2=9 y2=9 file=b.cad window=0\n",
         "line 3: graphic window 0 is used twice"},
    };
    for (const auto& c : cases) {
        FormBuilder form;
        const auto built = buildFormFromSource(c.source, form);
        ASSERT_FALSE(built) << c.source;
        EXPECT_EQ(built.error(), c.error) << c.source;
    }
}

// The project forms the build made: each reads back as a form with its title, its pages and a button that
// starts a program.
TEST_F(FormFileTest, TheProjectFormsAreBuiltAndRead) {
    // The belt-length form comes last: its graphic window is looked at below.
    for (const char* name : {"us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR" / name;
        ClearFormular(store, tables);
        ASSERT_EQ(FormularLaden(path.string()), 1);
        std::string titel;
        store.getText(tables.Formular, store.NextObjekt(tables.Formular, 0), "Titel", titel);
        EXPECT_FALSE(titel.empty());
        // The host calculates a project form when it is loaded, so that its values show at once.
        EXPECT_EQ(formHeaderValues().BerechnenNachLaden, 1);
        EXPECT_NE(store.NextObjekt(tables.SeiteBeschriftung, 0), 0);
        EXPECT_NE(store.FindObjekt(tables.FonElement, 0, "Typ", FieldValue(std::int32_t{'S'})), 0);
    }
    // The belt-length form shows the drive's drawing in its graphic window.
    const ObjNr graphic = store.FindObjekt(tables.FonElement, 0, "Typ", FieldValue(std::int32_t{'G'}));
    ASSERT_NE(graphic, 0);
    std::int32_t region = 0;
    store.getInt(tables.FonElement, graphic, "RgnNr", region);
    std::string file;
    store.getText(tables.Text, store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(region)), "Inhalt", file);
    EXPECT_EQ(file, "bild\\riemen.cad");
}

// Every project form takes each of its language files: the title and the first page label turn into the
// table's translation, and the English file brings the form's own texts back.
TEST_F(FormFileTest, EveryProjectFormTakesEachOfItsLanguages) {
    const auto tables =
        readTranslationTables(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "forms" / "translations");
    ASSERT_EQ(tables.size(), 4u);
    auto shown = [&](const char* field) {
        const ObjNr formular = store.NextObjekt(this->tables.Formular, 0);
        std::string text;
        if (std::string_view(field) == "Titel")
            store.getText(this->tables.Formular, formular, "Titel", text);
        else
            store.getText(this->tables.SeiteBeschriftung, store.NextObjekt(this->tables.SeiteBeschriftung, 0),
                          "S1Inhalt", text);
        return text;
    };
    for (const char* name : {"us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path forms = std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR";
        ClearFormular(store, this->tables);
        ASSERT_EQ(FormularLaden((forms / name).string()), 1);
        const ObjNr formular = store.NextObjekt(this->tables.Formular, 0);
        const std::string title = shown("Titel");
        const std::string firstPage = shown("S1Inhalt");
        for (const TranslationTable& table : tables) {
            SCOPED_TRACE(table.name);
            ASSERT_TRUE(table.faults.empty()) << table.faults.front();
            ASSERT_EQ(SprachTexteLaden(forms / languageFileName(name, table.sprachNummer), formular), 1);
            EXPECT_EQ(shown("Titel"), table.entries.at(title));
            EXPECT_EQ(shown("S1Inhalt"), table.entries.at(firstPage));
            ASSERT_EQ(SprachTexteLaden(forms / languageFileName(name, 30), formular), 1);
            EXPECT_EQ(shown("Titel"), title);
            EXPECT_EQ(shown("S1Inhalt"), firstPage);
        }
    }
}

// The short names of the form's values, in the order they are handed to the programs.
std::vector<std::string> valueNames(RecordStore& store, const FormTables& tables) {
    std::vector<std::string> names;
    for (ObjNr value = store.NextObjekt(tables.VarWert, 0); value != 0;
         value = store.NextObjekt(tables.VarWert, value)) {
        std::int32_t variable = 0;
        store.getInt(tables.VarWert, value, "VarObj", variable);
        std::string kurz;
        store.getText(tables.Variable, variable, "Kurz", kurz);
        names.push_back(kurz);
    }
    return names;
}

// The timing and ribbed forms: every button starts a program the suite holds, and the runs of flags the
// programs read slot by slot from their first name on stand together in the order handed over.
TEST_F(FormFileTest, TheBeltFormsCallTheSuitesProgramsAndKeepTheirFlagRuns) {
    const struct {
        const char* form;
        std::vector<std::string> run; // names from the run's first slot on
        std::vector<std::string> programs;
    } cases[] = {
        {"Lumzahn.dlp",
         [] {
             std::vector<std::string> run{"riemt"};
             for (int k = 1; k < 36; ++k)
                 run.push_back("R" + std::to_string(k));
             return run;
         }(),
         {"tbassist", "timingcalc", "tbprofile", "TBSIZE", "RIROVAVE", "hubtype", "UMWELT", "SHAFTPOS", "condnote",
          "speedrange", "defsender", "senderdb", "customerdb"}},
        {"Luripp2.dlp",
         {"RTG1", "RTG2", "RTG3", "RTG4", "RTG5"},
         {"ribwizard", "ribbedcalc", "c2condrib", "ribspecial", "speedrange", "defsender", "senderdb", "customerdb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ClearFormular(store, tables);
        ASSERT_EQ(FormularLaden((std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR" / c.form).string()), 1);

        const std::vector<std::string> names = valueNames(store, tables);
        const auto first = std::find(names.begin(), names.end(), c.run.front());
        ASSERT_NE(first, names.end());
        ASSERT_GE(names.end() - first, static_cast<std::ptrdiff_t>(c.run.size()));
        EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(c.run.size())), c.run);

        // A button's command is the text record of the button's region; its program lies in the suite directory.
        std::vector<std::string> started;
        int region = 0;
        for (ObjNr element = store.NextObjekt(tables.FonElement, 0); element != 0;
             element = store.NextObjekt(tables.FonElement, element), ++region) {
            std::int32_t typ = 0;
            store.getInt(tables.FonElement, element, "Typ", typ);
            if (typ != 'S')
                continue;
            std::string command;
            store.getText(tables.Text, store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(region)), "Inhalt",
                          command);
            std::string program = command.substr(0, command.find(' '));
            ASSERT_TRUE(program.ends_with(".exe")) << command;
            program.resize(program.size() - 4);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(SUITE_BUILD_DIR) / program)) << command;
            if (std::find(started.begin(), started.end(), program) == started.end())
                started.push_back(program);
        }
        EXPECT_EQ(started, c.programs);
    }
}

// The table of each form's variables beside the sources lists the variables the built form holds (for the timing
// and ribbed forms in the order they are handed over), so that a renamed or added variable fails here.
TEST_F(FormFileTest, TheVariablesTableListsEveryVariableOfEachForm) {
    std::ifstream in(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "forms" / "variables.md");
    ASSERT_TRUE(in);
    std::map<std::string, std::vector<std::string>> listed; // by the section's heading
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## "))
            section = line.substr(3);
        else if (line.starts_with("| `") && line.find('`', 3) != std::string::npos)
            listed[section].push_back(line.substr(3, line.find('`', 3) - 3));
    }
    const struct {
        const char* form;
        bool inOrder;
    } forms[] = {{"us_keil2.dlp", false}, {"Crestil.dlp", false}, {"Lumzahn.dlp", true}, {"Luripp2.dlp", true}};
    for (const auto& [form, inOrder] : forms) {
        SCOPED_TRACE(form);
        ClearFormular(store, tables);
        ASSERT_EQ(FormularLaden((std::filesystem::path(SUITE_BUILD_DIR) / "FORMULAR" / form).string()), 1);
        std::vector<std::string> held;
        for (ObjNr variable = store.NextObjekt(tables.Variable, 0); variable != 0;
             variable = store.NextObjekt(tables.Variable, variable)) {
            std::string kurz;
            store.getText(tables.Variable, variable, "Kurz", kurz);
            held.push_back(kurz);
        }
        EXPECT_FALSE(held.empty());
        std::vector<std::string> table = listed[form];
        if (!inOrder) {
            std::sort(table.begin(), table.end());
            std::sort(held.begin(), held.end());
        }
        EXPECT_EQ(table, held);
    }
}

} // namespace
} // namespace host
