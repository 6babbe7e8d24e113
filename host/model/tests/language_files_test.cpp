// Language files: written from a form and applied back, mended texts, files of other forms and broken files.
#include "host/model/language_files.h"

#include "host/model/klasse_image.h"
#include "host/model/tests/form_file_fixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace sprach_code;

class LanguageFilesTest : public testing::FormFileTest {
protected:
    // Each test starts from the sample form, and `formular` is its first Formular object.
    void SetUp() override {
        buildSampleForm();
        formular = store.NextObjekt(tables.Formular, 0);
    }

    // Finds the variable whose Kurz field equals kurz, searching from the start of the Variable
    // Klasse.
    ObjNr variable(std::string_view kurz) {
        return store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    }

    std::string text(KlasseHandle klasse, ObjNr nr, std::string_view name) {
        std::string value;
        store.getText(klasse, nr, name, value);
        return value;
    }

    // The variable's Hilf_1 field holds the number of its HilfText object; the block is read up to
    // its first zero byte, or whole if it has none, since find then gives npos and substr takes
    // everything.
    std::string helpText(ObjNr var) {
        std::int32_t hilf = 0;
        store.getInt(tables.Variable, var, "Hilf_1", hilf);
        const std::string_view block = store.textBlock(tables.HilfText, hilf);
        return std::string(block.substr(0, block.find('\0')));
    }

    // A language file made entry by entry, as a translation tool would write it.
    struct Entry {
        // Object the text belongs to; page labels and their lengths use 0.
        ObjNr object;
        // One of the sprach_code codes; kSeitenText + 2, for example, reaches the S2Inhalt label.
        int code;
        std::string text;
    };
    // Builds a file as SprachTexteSpeichern lays them out: a Resource image with one row per
    // entry, followed in the same file by the InhaltText text image holding the texts. Resource
    // and InhaltText are emptied and the counter put back afterwards, so the store and the numbers
    // it hands out are as before the call.
    std::filesystem::path writeFile(const std::vector<Entry>& entries, std::string_view name = "FORM.fr_") {
        const ObjNr zaehler = store.ObjNrZaehler();
        for (const Entry& e : entries) {
            // Each text is stored with a closing zero byte.
            const ObjNr textObj = store.insertTextObject(tables.InhaltText, e.text + std::string(1, '\0'));
            // The row links the target object and code to the text object just made.
            store.InsertObjekt(tables.Resource, {e.object, e.code, 36, textObj});
        }
        const auto path = dir / std::string(name);
        EXPECT_TRUE(SaveKlasse(store, tables.Resource, path, SaveMode::Create));
        EXPECT_TRUE(SaveTextKlasse(store, tables.InhaltText, path, SaveMode::Append));
        store.ClearKlasse(tables.Resource);
        store.ClearTextKlasse(tables.InhaltText);
        // Putting the counter back hands out the numbers used by the scratch objects again, so
        // later objects get the same numbers as without this call.
        store.setObjNrZaehler(zaehler);
        return path;
    }

    // The codes of a written file in file order, read back into the (otherwise empty) Resource Klasse.
    std::vector<std::pair<ObjNr, int>> codesOf(const std::filesystem::path& path) {
        const ObjNr zaehler = store.ObjNrZaehler();
        // The Resource image is followed by the text image, so a good load returns that image's
        // offset, which is above 0; -1 would mean no text image followed, 0 a failed load.
        EXPECT_GT(LoadKlasse(store, tables.Resource, path, 0), 0);
        std::vector<std::pair<ObjNr, int>> codes;
        for (ObjNr nr = store.NextObjekt(tables.Resource, 0); nr != 0; nr = store.NextObjekt(tables.Resource, nr)) {
            std::int32_t object = 0, code = 0;
            store.getInt(tables.Resource, nr, "Object", object);
            store.getInt(tables.Resource, nr, "Attribut", code);
            codes.emplace_back(object, code);
        }
        // Emptying Resource and putting the counter back leaves the store as before, so later
        // checks that Resource is empty still hold.
        store.ClearKlasse(tables.Resource);
        store.setObjNrZaehler(zaehler);
        return codes;
    }

    ObjNr formular = 0;
};

TEST_F(LanguageFilesTest, WrittenAndAppliedTextsComeBackUnchanged) {
    const auto before = snapshot();
    const ObjNr zaehler = store.ObjNrZaehler();
    const auto path = dir / "FORM.de_";
    ASSERT_EQ(SprachTexteSpeichern(40, path, formular), 1);
    // Writing hands out no numbers and leaves no objects behind in Resource or InhaltText.
    EXPECT_EQ(store.ObjNrZaehler(), zaehler);
    EXPECT_EQ(store.objectCount(tables.Resource), 0u);
    EXPECT_EQ(store.objectCount(tables.InhaltText), 0u);

    // Change every kind of text, then apply the file: the form is as it was.
    const ObjNr power = variable("P");
    store.setText(tables.Formular, formular, "Titel", "Riementrieb");
    store.setText(tables.Variable, power, "Name", "Leistung");
    store.setText(tables.Variable, power, "Einheit", "PS");
    std::int32_t hilf = 0;
    store.getInt(tables.Variable, power, "Hilf_1", hilf);
    // The new help block is 9 bytes: the word and its closing zero.
    store.SetTextBlock(tables.HilfText, hilf, std::string("Leistung\0", 9));
    store.setText(tables.Text, store.NextObjekt(tables.Text, 0), "Inhalt", "Antriebsdaten");
    const ObjNr seiten = store.NextObjekt(tables.SeiteBeschriftung, 0);
    store.setText(tables.SeiteBeschriftung, seiten, "S3Inhalt", "Seite 3");
    // Page lengths are integers but are in the file as well, so 99 must also be undone.
    store.setInt(tables.SeiteBeschriftung, seiten, "S3Laenge", 99);
    store.setText(tables.VarUndDll, store.NextObjekt(tables.VarUndDll, 0), "Param", "-y");
    // This makes sure the changes show in the snapshot, so the equality after the load proves they
    // were undone.
    ASSERT_NE(snapshot(), before);

    EXPECT_EQ(SprachTexteLaden(path, formular), 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(store.ObjNrZaehler(), zaehler);
    EXPECT_EQ(store.objectCount(tables.Resource), 0u);
    EXPECT_EQ(store.objectCount(tables.InhaltText), 0u);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(LanguageFilesTest, FileHoldsEachTextUnderItsCode) {
    const auto path = dir / "FORM.de_";
    ASSERT_EQ(SprachTexteSpeichern(40, path, formular), 1);
    const auto codes = codesOf(path);
    auto codesFor = [&](ObjNr object) {
        std::vector<int> list;
        for (const auto& [o, code] : codes)
            if (o == object)
                list.push_back(code);
        return list;
    };
    EXPECT_EQ(codesFor(formular), (std::vector<int>{kTitel, kBeschreib}));
    EXPECT_EQ(codesFor(variable("P")), (std::vector<int>{kName, kEinheit, kFormel, kHilf1}));
    EXPECT_EQ(codesFor(variable("n")), (std::vector<int>{kName, kEinheit, kFormel})) << "no help texts";
    EXPECT_EQ(codesFor(store.NextObjekt(tables.Text, 0)), (std::vector<int>{kInhalt, kFaceName}));
    EXPECT_EQ(codesFor(0).size(), 20u) << "ten page labels and ten lengths";
}

TEST_F(LanguageFilesTest, AFormWithoutPageLabelsWritesAndTakesNone) {
    // With no SeiteBeschriftung object, the written file has no entry for object 0.
    store.ClearKlasse(tables.SeiteBeschriftung);
    const auto path = dir / "FORM.de_";
    ASSERT_EQ(SprachTexteSpeichern(40, path, formular), 1);
    for (const auto& [object, code] : codesOf(path))
        EXPECT_NE(object, 0) << "code " << code;
    const auto file = writeFile({{formular, kTitel, "Titre"},
                                 {0, kSeitenText + 1, "Page un"},
                                 {0, kSeitenLaenge + 1, "7"},
                                 {variable("P"), kName, "Puissance"}});
    // The page entries for object 0 are skipped instead of creating a SeiteBeschriftung object,
    // while the title entry still applies.
    EXPECT_EQ(SprachTexteLaden(file, formular), 1);
    EXPECT_EQ(text(tables.Formular, formular, "Titel"), "Titre");
    EXPECT_EQ(store.objectCount(tables.SeiteBeschriftung), 0u);
}

TEST_F(LanguageFilesTest, AppliedTextsAreMended) {
    const ObjNr power = variable("P");
    const ObjNr torque = variable("M");
    const ObjNr textObj = store.NextObjekt(tables.Text, 0);
    // A variable that takes its value from a table.
    const ObjNr table =
        InsertVariableObjekt(store, tables.Variable, {.Name = "Belt", .Kurz = "B", .Formel = "#BELT 1"});
    const ObjNr gone = 99999;
    const auto before = snapshot();
    const auto file = writeFile({
        {power, kEinheit, std::string(60, 'u')},    // longer than the unit's 31 bytes
        {gone, kName, "Nobody"},                    // a variable deleted since
        {textObj, kName, "Not a variable"},         // the object is a text now
        {power, kName, "Puissance"},                //
        {torque, kFormel, "#TAB 2"},                // would turn a computed variable into a table variable
        {table, kFormel, "#COURROIE 1"},            // a table reference is translated
        {power, kFormel, "P*2"},                    // other formulas stay
        {variable("n"), kHilf1, "Aide"},            // the variable has no help text
        {textObj, kInhalt, std::string(300, 't')},  // longer than 255
        {0, kSeitenText + 2, std::string(50, 's')}, // longer than 39
    });
    ASSERT_EQ(SprachTexteLaden(file, formular), 1);
    EXPECT_EQ(text(tables.Variable, power, "Einheit"), std::string(31, 'u'));
    EXPECT_EQ(text(tables.Variable, power, "Name"), "Puissance");
    // Only a formula that was a table reference takes a new table reference: torque keeps
    // "P*9550/n" against "#TAB 2", Belt takes "#COURROIE 1", and power's formula stays empty
    // against "P*2".
    EXPECT_EQ(text(tables.Variable, torque, "Formel"), "P*9550/n");
    EXPECT_EQ(text(tables.Variable, table, "Formel"), "#COURROIE 1");
    EXPECT_EQ(text(tables.Variable, power, "Formel"), "");
    // Texts are cut to their widths without a message: 60 bytes to 31, 300 to 255 and 50 to 39.
    EXPECT_EQ(text(tables.Text, textObj, "Inhalt"), std::string(255, 't'));
    EXPECT_EQ(text(tables.SeiteBeschriftung, store.NextObjekt(tables.SeiteBeschriftung, 0), "S2Inhalt"),
              std::string(39, 's'));
    // The help entry for n makes no new HilfText block, and power's own help text is untouched.
    EXPECT_EQ(store.objectCount(tables.HilfText), before.hilfTexte.size());
    EXPECT_EQ(helpText(power), "Power to transmit");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(LanguageFilesTest, HelpTextsAreReplaced) {
    const ObjNr power = variable("P");
    // An entry under kHilf1 replaces the text of the variable's existing help block.
    const auto file = writeFile({{power, kHilf1, "Puissance transmise"}});
    ASSERT_EQ(SprachTexteLaden(file, formular), 1);
    EXPECT_EQ(helpText(power), "Puissance transmise");
}

TEST_F(LanguageFilesTest, BadFilesLeaveTheFormAsItWas) {
    const auto good = dir / "FORM.de_";
    ASSERT_EQ(SprachTexteSpeichern(40, good, formular), 1);
    // The good file's bytes, from which the truncated copies are cut.
    const std::string bytes = bytesOf(good);
    // A Formular number other than this form's; a title entry under it marks the file as another
    // form's.
    const ObjNr otherFormular = formular + 500;
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* message;
    };
    // The "no text image" case keeps the bytes up to and including the first 0xFF, so the text
    // image is cut away; the two other-form cases differ in whether the title or only the other
    // entries point elsewhere, and their message names the file by its name alone.
    const std::vector<Case> cases = {
        {"missing", dir / "NONE.de_", "File cannot be loaded!"},
        {"not a language file", dir.write("TEXT.de_", "hello"), "File cannot be loaded!"},
        {"truncated", dir.write("CUT.de_", bytes.substr(0, bytes.size() - 20)), "File cannot be loaded!"},
        {"no text image", dir.write("HALF.de_", bytes.substr(0, bytes.find('\xFF') + 1)), "File cannot be loaded!"},
        {"objects of another form",
         writeFile({{formular, kTitel, "Autre"}, {70001, kName, "X"}, {70002, kInhalt, "Y"}}, "OTHER1.fr_"),
         "The language file OTHER1.fr_ belongs to another form."},
        {"title of another form",
         writeFile({{otherFormular, kTitel, "Autre"}, {variable("P"), kName, "X"}}, "OTHER2.fr_"),
         "The language file OTHER2.fr_ belongs to another form."},
    };
    // Every case must fail with exactly its one message, leaving the form, the counter and both
    // scratch Klassen as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first keeps each case's list to the messages of that case.
        messages.clear();
        const auto before = snapshot();
        const ObjNr zaehler = store.ObjNrZaehler();
        EXPECT_EQ(SprachTexteLaden(c.path, formular), 0);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(store.ObjNrZaehler(), zaehler);
        EXPECT_EQ(store.objectCount(tables.Resource), 0u);
        EXPECT_EQ(store.objectCount(tables.InhaltText), 0u);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    }
}

TEST_F(LanguageFilesTest, AFailedWriteKeepsTheOldFile) {
    const auto path = dir / "FORM.de_";
    ASSERT_EQ(SprachTexteSpeichern(40, path, formular), 1);
    const std::string old = bytesOf(path);
    // The folder "missing" does not exist, so this write fails; the first file is then compared
    // byte for byte with its earlier contents.
    EXPECT_EQ(SprachTexteSpeichern(40, dir / "missing" / "FORM.de_", formular), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"File cannot be written!"});
    // A failed write leaves no objects in Resource either.
    EXPECT_EQ(store.objectCount(tables.Resource), 0u);
    EXPECT_EQ(bytesOf(path), old);
}

} // namespace
} // namespace host
