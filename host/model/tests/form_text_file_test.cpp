// Form text files: the export of a form's texts, a translator's file imported as a language file that the form
// then shows, and files that do not fit.
#include "host/model/form_text_file.h"

#include "host/model/form_file.h"
#include "host/model/tests/form_file_fixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace sprach_code;

// SetUp builds the fixture's sample form, sets a few texts that the export handles in special
// ways, and saves the form so every test starts from the same file.
class FormTextFileTest : public testing::FormFileTest {
protected:
    void SetUp() override {
        buildSampleForm();
        formular = store.NextObjekt(tables.Formular, 0);
        // The CR LF inside the description shows up as "@@" in the exported line.
        store.setText(tables.Formular, formular, "Beschreib", "V-belt drive\r\ntwo pulleys");
        const ObjNr power = variable("P");
        std::int32_t hilf = 0;
        store.getInt(tables.Variable, power, "Hilf_1", hilf);
        // The help text lives in the HilfText block whose handle is in the variable's Hilf_1
        // field. The block is stored with its terminating NUL.
        store.SetTextBlock(tables.HilfText, hilf, std::string("Power to transmit\r\nin kW") + '\0');
        store.setText(tables.Variable, variable("M"), "Formel", "$OTHER.DLP$Mt");
        // A negative height together with a face name makes the export write the face name already
        // filled in after the "$".
        store.setInt(tables.Text, store.NextObjekt(tables.Text, 0), "Height", -12);
        store.setText(tables.Text, store.NextObjekt(tables.Text, 0), "FaceName", "Arial");
        formPath = dir.path() / "FORM.dlp";
        // The export and the import read the form from this file, not from the store.
        ASSERT_EQ(FormularSpeichern(formPath.string()), 1);
    }

    ObjNr variable(std::string_view kurz) {
        return store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    }

    std::string text(KlasseHandle klasse, ObjNr nr, std::string_view name) {
        std::string value;
        store.getText(klasse, nr, name, value);
        return value;
    }

    // The export writes to Sprachen/FORM.dgw next to the form. The bytes are split at each CR LF,
    // which is the line end the export uses.
    std::vector<std::string> exportedLines() {
        EXPECT_EQ(FormularTextExport(formPath, formTextPathFor(formPath)), 1);
        const std::string bytes = bytesOf(dir.path() / "Sprachen" / "FORM.dgw");
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    ObjNr formular = 0;
    std::filesystem::path formPath;
};

TEST_F(FormTextFileTest, ExportListsEveryTextWithRoomForItsTranslation) {
    const std::vector<std::string> lines = exportedLines();
    const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
    // Each text line is the quoted text followed by "$", and the translation is written after the
    // "$". Groups are enclosed by [Beginn …] and [End …] lines.
    EXPECT_EQ(head, (std::vector<std::string>{"Kaldor Ver.8.0", "[Beginn Formular]", "\"Belt drive\"$",
                                              "\"V-belt drive@@two pulleys\"$", "[End Formular]", "[Beginn Variable]",
                                              "\"Power\"$"}));
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("\"Power to transmit@@in kW\"$"));
    EXPECT_TRUE(has("\"$OTHER.DLP$Mt\"$"));
    EXPECT_TRUE(has("\"Arial\"$Arial")) << "a face of a negative height comes pre-filled";
    EXPECT_TRUE(has("\"Page 3\"$"));
    EXPECT_TRUE(has("\"3\"$3")) << "a page length comes pre-filled";
    EXPECT_TRUE(has("\"calc.so\"$"));
    // Speed has no help texts: three empty help lines after its formula.
    const auto speed = std::find(lines.begin(), lines.end(), "\"Speed\"$");
    ASSERT_NE(speed, lines.end());
    // After the name come the unit and the formula lines, so speed + 3 to speed + 6 are the three
    // help lines.
    EXPECT_EQ(std::vector<std::string>(speed + 3, speed + 6), (std::vector<std::string>(3, "\"\"$")));
    EXPECT_EQ(lines.back(), "[End VarAndDll]");
    // Besides the .dgw file, the export keeps the German texts beside the form as FORM.de_.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "FORM.de_")) << "the German texts are kept beside the form";
}

TEST_F(FormTextFileTest, TranslatedFileBecomesALanguageFileTheFormShows) {
    std::vector<std::string> lines = exportedLines();
    // The translator: some lines translated, some left alone, a comment between the groups; LF line ends.
    const std::map<std::string, std::string> translated{
        {"\"Belt drive\"$", "Transmission"},
        {"\"V-belt drive@@two pulleys\"$", "Courroie@@deux poulies"},
        {"\"Power\"$", "Puissance"},
        {"\"Power to transmit@@in kW\"$", "Puissance \xE0 transmettre@@en kW"},
        {"\"$OTHER.DLP$Mt\"$", ""},
        {"\"Drive data\"$", "Donn\xE9"
                            "es"},
        {"\"Page 2\"$", "Page deux"},
    };
    std::string file;
    // The translator's file is built from the exported lines: a translation is appended after a
    // line's "$", untranslated lines stay as they are, a comment line precedes the Speed group,
    // and every line ends in LF only.
    for (const std::string& line : lines) {
        if (line == "\"Speed\"$")
            file += "# the speed\n";
        const auto found = translated.find(line);
        file += (found != translated.end() ? line + found->second : line) + "\n";
    }
    // The part after the underscore names the language. The base name FORM leads to FORM.dlp in
    // the folder passed to the import.
    dir.write("Sprachen/FORM_fr.dgw", file);

    ASSERT_EQ(FormularTextImport(dir.path() / "Sprachen" / "FORM_fr.dgw", dir.path()), 1);
    // A file that fits is imported without any message and gives FORM.fr_ beside the form.
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(std::filesystem::exists(dir.path() / "FORM.fr_"));

    // The form is reloaded from its file before the language file is applied to its Formular
    // object.
    ASSERT_EQ(FormularLadenErstesObjekt(formPath.string(), tables.Formular), formular);
    ASSERT_EQ(SprachTexteLaden(dir.path() / "FORM.fr_", formular), 1);
    EXPECT_EQ(text(tables.Formular, formular, "Titel"), "Transmission");
    // "@@" in a translation becomes CR LF again.
    EXPECT_EQ(text(tables.Formular, formular, "Beschreib"), "Courroie\r\ndeux poulies");
    const ObjNr power = variable("P");
    EXPECT_EQ(text(tables.Variable, power, "Name"), "Puissance");
    EXPECT_EQ(text(tables.Variable, power, "Einheit"), "kW") << "an empty translation keeps the form's text";
    std::int32_t hilf = 0;
    store.getInt(tables.Variable, power, "Hilf_1", hilf);
    EXPECT_EQ(std::string(store.textBlock(tables.HilfText, hilf)),
              std::string("Puissance \xE0 transmettre\r\nen kW") + '\0');
    // An empty translation of the formula leaves it unchanged.
    EXPECT_EQ(text(tables.Variable, variable("M"), "Formel"), "$OTHER.DLP$Mt");
    // An untranslated line keeps the form's own text.
    EXPECT_EQ(text(tables.Variable, variable("n"), "Name"), "Speed");
    EXPECT_EQ(text(tables.Text, store.NextObjekt(tables.Text, 0), "Inhalt"), "Donn\xE9"
                                                                             "es");
    const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0);
    EXPECT_EQ(text(tables.SeiteBeschriftung, seiten, "S2Inhalt"), "Page deux");
    std::int32_t laenge = 0;
    store.getInt(tables.SeiteBeschriftung, seiten, "S3Laenge", laenge);
    // The pre-filled page length 3 stays 3 after the import.
    EXPECT_EQ(laenge, 3);
}

TEST_F(FormTextFileTest, FilesThatDoNotFitAreRefusedByName) {
    const std::vector<std::string> lines = exportedLines();
    std::string whole;
    // Dropping the "Speed" line leaves the file one line short of what the form needs.
    std::string oneLineShort;
    for (const std::string& line : lines) {
        whole += line + "\r\n";
        if (line != "\"Speed\"$")
            oneLineShort += line + "\r\n";
    }
    dir.write("Sprachen/FORM_fr.dgw", oneLineShort);
    dir.write("Sprachen/OTHER_fr.dgw", whole);
    dir.write("Sprachen/FORM.dgw", whole);
    dir.write("Sprachen/FORM_qq.dgw", whole);
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"FORM_fr.dgw", "Die Datei FORM_fr.dgw passt nicht zum Formular FORM.dlp."},
        {"OTHER_fr.dgw", "Formular Datei:" + (dir.path() / "OTHER.dlp").string() + " nicht vorhanden"},
        {"FORM.dgw", "Der Dateiname FORM.dgw nennt keine Sprache (NAME_xx.dgw)."},
        {"FORM_qq.dgw", "Der Dateiname FORM_qq.dgw nennt keine Sprache (NAME_xx.dgw)."},
        {"MISSING_fr.dgw", "Formular Datei:" + (dir.path() / "MISSING.dlp").string() + " nicht vorhanden"},
    };
    // Each refused file returns 0 and shows exactly one message. The messages are cleared per
    // case, so each message is checked on its own.
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(FormularTextImport(dir.path() / "Sprachen" / c.file, dir.path()), 0) << c.file;
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message}) << c.file;
    }
    // A refused import writes no language file, not even for a file whose name fits the form.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "FORM.fr_"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "OTHER.fr_"));
}

TEST_F(FormTextFileTest, ExportOfAFormThatDoesNotLoadWritesNothing) {
    dir.write("BROKEN.dlp", "no form");
    // A file that does not load as a form gives 0, reports "Error Formular open" and writes no
    // .dgw file.
    EXPECT_EQ(FormularTextExport(dir.path() / "BROKEN.dlp", formTextPathFor(dir.path() / "BROKEN.dlp")), 0);
    EXPECT_EQ(messages.texts().back(), "Error Formular open");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Sprachen" / "BROKEN.dgw"));
}

} // namespace
} // namespace host
