// Language files made from translation tables: the translated form, the texts left as they are, and the faults
// that stop a build.
#include "host/model/form_translation.h"

#include "host/model/form_build.h"
#include "host/model/form_file.h"
#include "host/model/form_source.h"
#include "host/model/language_files.h"
#include "host/model/tests/form_file_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace host {
namespace {

namespace fs = std::filesystem;

// Every kind of text a form holds: translated ones, and a formula, a command, a font face and a text file that
// stay as they are.
constexpr std::string_view kSource = R"(form title="Belt drive" description="Two pulleys"
pages "Drive data" "Results"
var P name="Power" unit=kW value=4 help="Power to transmit"
var M name="Torque" unit=Nm formula="P*9550/1450"
place P x=40 y=120 label="Power P:"
text x=40 y=40 font="Courier New" "V-belt drive"
button x1=40 y1=800 x2=200 y2=830 caption="Design" command="vbeltcalc.exe Update"
textfile x=40 y=950 file="ERGEBNIS.TXT"
)";

// The German table, UTF-8 as an editor saves it; some lines end in CR LF, a translation keeps its blanks.
const std::string kGerman = "# Deutsch\n"
                            "\"Belt drive\"$Riementrieb\n"
                            "\"Two pulleys\"$Zwei Scheiben \r\n"
                            "\"Drive data\"$Antriebsdaten\n"
                            "\"Results\"$\"Ergebnisse\" $ x\n"
                            "\n"
                            "\"Power\"$Leistung\r\n"
                            "\"kW\"$kW\n"
                            "\"Power to transmit\"$Zu übertragende Leistung\n"
                            "\"Torque\"$Drehmoment\n"
                            "\"Nm\"$Nm\n"
                            "\"Power P:\"$Leistung P:\n"
                            "\"V-belt drive\"$Keilriementrieb\n"
                            "\"Design\"$Auslegung\n"
                            "\"Only in another form\"$Nur in einem anderen Formular\n";

// SetUp builds the form from kSource with FormBuilder and saves it as FORM.dlp. `formular` holds
// the Formular object number of the built form.
class FormTranslationTest : public testing::FormFileTest {
protected:
    void SetUp() override {
        FormBuilder builder(store, tables);
        ASSERT_TRUE(buildFormFromSource(kSource, builder));
        formular = store.NextObjekt(tables.Formular, 0);
        ASSERT_EQ(builder.save(formPath().string()), 1);
    }

    fs::path formPath() const { return dir / "FORM.dlp"; }

    std::string text(KlasseHandle klasse, ObjNr nr, std::string_view name) {
        std::string value;
        store.getText(klasse, nr, name, value);
        return value;
    }
    ObjNr variable(std::string_view kurz) {
        return store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    }
    // Help texts are NUL-terminated inside their block, so the text is cut at the first NUL.
    std::string helpOf(std::string_view kurz) {
        std::int32_t hilf = 0;
        store.getInt(tables.Variable, variable(kurz), "Hilf_1", hilf);
        const std::string_view block = store.textBlock(tables.HilfText, hilf);
        return std::string(block.substr(0, block.find('\0')));
    }

    // The form as a host opens it: loaded from its file.
    void openForm() {
        // The form is emptied first, so the loaded objects do not mix with those the builder left
        // in the store. `formular` is read again from the loaded form.
        ClearFormular(store, tables);
        ASSERT_EQ(FormularLaden(formPath().string()), 1);
        formular = store.NextObjekt(tables.Formular, 0);
    }

    ObjNr formular = 0;
};

TEST_F(FormTranslationTest, LanguageFilesShowTheTranslationsAndEnglishBringsTheFormBack) {
    dir.write("tables/de.txt", kGerman);
    dir.write("tables/sv.txt", "\"Belt drive\"$Remdrift\n\"Two pulleys\"$Två remskivor\n\"Drive data\"$Driftdata\n"
                               "\"Results\"$Resultat\n\"Power\"$Effekt\n\"kW\"$kW\n\"Power to transmit\"$Effekt\n"
                               "\"Torque\"$Vridmoment\n\"Nm\"$Nm\n\"Power P:\"$Effekt P:\n"
                               "\"V-belt drive\"$Kilremsdrift\n\"Design\"$Dimensionering\n");
    // Only the two .txt files count as tables, as the size check below shows.
    dir.write("tables/README.md", "not a table");
    const auto tablesRead = readTranslationTables(dir / "tables");
    ASSERT_EQ(tablesRead.size(), 2u);
    // An empty fault list means that FORM.en_ was written alongside one language file per table.
    EXPECT_EQ(writeLanguageFiles(formPath(), formular, tablesRead), std::vector<std::string>{});
    for (const char* written : {"FORM.en_", "FORM.de_", "FORM.sv_"})
        EXPECT_TRUE(fs::exists(dir / written)) << written;
    EXPECT_FALSE(fs::exists(dir / "FORM.en_.new"));

    openForm();
    // The English snapshot is compared again after FORM.en_ is loaded, to show that the English
    // file restores every text.
    const auto english = snapshot();
    const ObjNr title = store.FindObjekt(tables.Text, 0, "Inhalt", FieldValue(std::string("V-belt drive")));
    const ObjNr label = store.FindObjekt(tables.Text, 0, "Inhalt", FieldValue(std::string("Power P:")));
    // A button keeps its caption in FaceName and its command in Inhalt, so it is found by the
    // caption "Design".
    const ObjNr button = store.FindObjekt(tables.Text, 0, "FaceName", FieldValue(std::string("Design")));
    const ObjNr file = store.FindObjekt(tables.Text, 0, "Inhalt", FieldValue(std::string("ERGEBNIS.TXT")));
    ASSERT_TRUE(title != 0 && label != 0 && button != 0 && file != 0);
    const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0);

    ASSERT_EQ(SprachTexteLaden(dir / "FORM.de_", formular), 1) << ::testing::PrintToString(messages.texts());
    EXPECT_EQ(text(tables.Formular, formular, "Titel"), "Riementrieb");
    // The line's CR is dropped, but the blank before it is part of the translation and is kept.
    EXPECT_EQ(text(tables.Formular, formular, "Beschreib"), "Zwei Scheiben ");
    EXPECT_EQ(text(tables.Variable, variable("P"), "Name"), "Leistung");
    EXPECT_EQ(text(tables.Variable, variable("M"), "Name"), "Drehmoment");
    EXPECT_EQ(text(tables.Variable, variable("M"), "Einheit"), "Nm");
    // The UTF-8 ü of the table is stored as the single Windows-1252 byte 0xFC.
    EXPECT_EQ(helpOf("P"), "Zu \xFC"
                           "bertragende Leistung");
    EXPECT_EQ(text(tables.Text, title, "Inhalt"), "Keilriementrieb");
    EXPECT_EQ(text(tables.Text, label, "Inhalt"), "Leistung P:");
    EXPECT_EQ(text(tables.Text, button, "FaceName"), "Auslegung");
    EXPECT_EQ(text(tables.SeiteBeschriftung, seiten, "S1Inhalt"), "Antriebsdaten");
    // Only the first "$" after the quoted text splits the line. Quotes, blanks and a later "$"
    // belong to the translation.
    EXPECT_EQ(text(tables.SeiteBeschriftung, seiten, "S2Inhalt"), "\"Ergebnisse\" $ x");
    // What is not a text for the reader stays.
    EXPECT_EQ(text(tables.Variable, variable("M"), "Formel"), "P*9550/1450");
    EXPECT_EQ(text(tables.Text, title, "FaceName"), "Courier New");
    EXPECT_EQ(text(tables.Text, button, "Inhalt"), "vbeltcalc.exe Update");
    EXPECT_EQ(text(tables.Text, file, "Inhalt"), "ERGEBNIS.TXT");

    ASSERT_EQ(SprachTexteLaden(dir / "FORM.sv_", formular), 1);
    // The UTF-8 å becomes the Windows-1252 byte 0xE5.
    EXPECT_EQ(text(tables.Formular, formular, "Beschreib"), "Tv\xE5 remskivor");
    ASSERT_EQ(SprachTexteLaden(dir / "FORM.en_", formular), 1);
    EXPECT_EQ(snapshot(), english);
    EXPECT_TRUE(messages.texts().empty());
}

// Each fault is one line naming the table; with any fault nothing is written and the form keeps its texts.
TEST_F(FormTranslationTest, FaultsOfATableStopTheLanguageFiles) {
    // `without` removes the whole line, including its LF, of the given English text. A case can
    // then omit it, or replace it with a line at the end of the table.
    auto without = [](std::string_view english) {
        std::string table = kGerman;
        const std::size_t at = table.find("\"" + std::string(english) + "\"$");
        table.erase(at, table.find('\n', at) + 1 - at);
        return table;
    };
    // Thirty-one ü take 62 bytes in UTF-8 but 31 in Windows-1252, which is exactly the 31-byte
    // limit.
    std::string umlauts;
    for (int k = 0; k < 31; ++k)
        umlauts += "ü";
    struct Case {
        std::string name;
        std::string table;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"de.txt", without("Nm"), {"de.txt: no translation for \"Nm\""}},
        {"de.txt", without("Power"), {"de.txt: no translation for \"Power\""}},
        {"de.txt", kGerman + "\"Nm\"$\n", {"de.txt: line 16: empty translation for \"Nm\""}},
        {"de.txt", without("Nm") + "\"Nm\"$\n", {"de.txt: line 15: empty translation for \"Nm\""}},
        {"de.txt", kGerman + "\"Nm\"$N m\n\"Nm\"$Nm\n", {"de.txt: line 16: \"Nm\" has another translation on line 11"}},
        {"de.txt", kGerman + "Nm$Nm\n", {"de.txt: line 16: not \"text\"$translation"}},
        {"de.txt", kGerman + "\"Nm\n", {"de.txt: line 16: not \"text\"$translation"}},
        {"de.txt",
         without("Nm") + "\"Nm\"$Н·м\n",
         {"de.txt: line 15: a character that Windows-1252 cannot hold in \"Н·м\""}},
        {"de.txt",
         kGerman + "\"Torque\"$Dreh\xFFmoment\n",
         {"de.txt: line 16: a character that Windows-1252 cannot hold in \"Dreh\xFFmoment\""}},
        {"de.txt",
         without("kW") + "\"kW\"$" + std::string(32, 'k') + "\n",
         {"de.txt: the translation of \"kW\" is longer than 31 bytes"}},
        {"de.txt",
         without("Design") + "\"Design\"$" + std::string(32, 'D') + "\n",
         {"de.txt: the translation of \"Design\" is longer than 31 bytes"}},
        {"de.txt",
         without("Drive data") + "\"Drive data\"$" + std::string(40, 'A') + "\n",
         {"de.txt: the translation of \"Drive data\" is longer than 39 bytes"}},
        {"de.txt",
         without("Belt drive") + "\"Belt drive\"$" + std::string(256, 'R') + "\n",
         {"de.txt: the translation of \"Belt drive\" is longer than 255 bytes"}},
        {"xx.txt", kGerman, {"xx.txt: no language has the code \"xx\""}},
        {"deu.txt", kGerman, {"deu.txt: no language has the code \"deu\""}},
        // Not faults: Windows-1252 bytes are counted, the same translation twice, the field's full width.
        {"de.txt", without("kW") + "\"kW\"$" + umlauts + "\n", {}},
        {"de.txt", kGerman + "\"Nm\"$Nm\n", {}},
        {"de.txt", without("Drive data") + "\"Drive data\"$" + std::string(39, 'A') + "\n", {}},
    };
    // Every case must leave the form's texts as they were, whether or not the case had faults.
    const auto original = snapshot();
    for (const Case& c : cases) {
        // The language code comes from the file name passed as the first argument, so "xx.txt" and
        // "deu.txt" fail on their names.
        const std::vector<TranslationTable> table{readTranslationTable(c.name, c.table)};
        const auto faults = writeLanguageFiles(formPath(), formular, table);
        EXPECT_EQ(faults, c.faults) << c.table;
        // FORM.en_ is written only when there are no faults.
        EXPECT_EQ(fs::exists(dir / "FORM.en_"), c.faults.empty()) << c.table;
        EXPECT_EQ(snapshot(), original) << c.table;
        // Both files are removed so the next case starts without language files.
        fs::remove(dir / "FORM.en_");
        fs::remove(dir / "FORM.de_");
    }
}

// The build tool's whole run: the form file and its language files, or, after any fault, no file at all (so a
// build that failed runs again).
TEST(FormBuild, WritesTheFormAndItsLanguageFilesOrNothing) {
    // `messages` records anything shown. The run reports faults only through its return value, so
    // nothing is expected to be shown.
    common::testing::RecordingMessages messages;
    platform::testing::TempDir dir;
    struct Case {
        std::string what;
        std::optional<std::string> german; // the folder's de.txt; none: no folder is given
        std::vector<std::string> written;
        std::vector<std::string> faults;
    };
    const std::string nm = "\"Nm\"$Nm\n";
    std::string incomplete = kGerman;
    // Removing the Nm line leaves one English text without a translation.
    incomplete.erase(incomplete.find(nm), nm.size());
    const Case cases[] = {
        {"no translations", std::nullopt, {"FORM.dlp"}, {}},
        {"complete", kGerman, {"FORM.de_", "FORM.dlp", "FORM.en_"}, {}},
        {"incomplete", incomplete, {}, {"de.txt: no translation for \"Nm\""}},
    };
    for (const Case& c : cases) {
        const fs::path at = dir / c.what;
        dir.write(c.what + "/FORM.form", kSource);
        // The request holds the source file, the form file to write and an optional translations
        // folder. Without a folder, only the form file is written.
        FormBuildRequest request{at / "FORM.form", at / "out" / "FORM.dlp", std::nullopt};
        fs::create_directories(at / "out");
        if (c.german) {
            dir.write(c.what + "/tables/de.txt", *c.german);
            request.translations = at / "tables";
        }
        EXPECT_EQ(buildFormFiles(request), c.faults) << c.what;
        std::vector<std::string> written;
        // The out folder is listed and sorted, so the files written can be compared regardless of
        // listing order.
        for (const auto& entry : fs::directory_iterator(at / "out"))
            written.push_back(entry.path().filename().string());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written) << c.what;
    }
    // A translations path that is not a folder gives one fault naming that path.
    const FormBuildRequest noFolder{dir / "complete/FORM.form", dir / "FORM.dlp", dir / "missing"};
    EXPECT_EQ(buildFormFiles(noFolder), std::vector<std::string>{(dir / "missing").string() + ": is not a folder"});
    EXPECT_TRUE(messages.texts().empty());
}

} // namespace
} // namespace host
