// Tests of the form tables: schemas, clearing, new variables, the import set, a file round trip and the
// form accessors.
#include "host/model/form_accessors.h"
#include "host/model/form_tables.h"
#include "host/model/klasse_image.h"
#include "host/model/tests/test_document.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::string_literals;
using testing::TestDocument;

class FormTablesTest : public ::testing::Test {
protected:
    // Each test starts with all Klassen already created by KaldorKlasseNeuErzeug; `created` keeps
    // its return code so the first test can check it is 1 instead of every test asserting it.
    FormTablesTest() { created = KaldorKlasseNeuErzeug(store, tables); }

    // HilfText and InhaltText hold text blocks rather than plain fields, so the tests fill them
    // with insertTextObject and save and load them with the text variants of the file functions.
    bool isTextKlasse(KlasseHandle klasse) const { return klasse == tables.HilfText || klasse == tables.InhaltText; }

    // A value for each attribute that differs by object and attribute.
    static FieldValue sampleValue(const Attribut& a, int seed) {
        // The value is picked by attribute type. It depends only on the seed, so two objects with
        // different seeds never hold equal values.
        switch (a.typ) {
        case attribut_typ::kText:
            // The text is one byte shorter than the field width and at most 40 characters. For
            // example, seed 3 on a field of width 10 gives "ddddddddd", nine characters.
            return std::string(std::min(a.width - 1, 40), static_cast<char>('a' + seed % 26));
        case attribut_typ::kDouble:
            return seed + 0.125;
        case attribut_typ::kChar:
            // Char values stay in 1..200. For example, seed 203 gives 203 % 200 + 1 = 4.
            return static_cast<std::int32_t>(seed % 200 + 1);
        default:
            // Every other type gets an integer. For example, seed 5 gives 5007.
            return static_cast<std::int32_t>(seed * 1000 + 7);
        }
    }

    // `document` must be declared before the two references below, because members are initialised
    // in declaration order and `store` and `tables` bind to its members.
    TestDocument document; // ClearFormular empties the current document's token table
    RecordStore& store = document.store;
    FormTables& tables = document.tables;
    int created = 0;
};

TEST_F(FormTablesTest, EighteenKlassenInDeclarationOrderWithTheirSizes) {
    ASSERT_EQ(created, 1);
    struct Expected {
        std::string_view name;
        int attributeCount;
        int dataSize;
    };
    // Sizes summed by hand from the widths of the schemas.
    const Expected expected[] = {
        {"Formular", 5, 1040},   {"Variable", 17, 618},   {"FonElement", 18, 69}, {"Text", 17, 324},
        {"Plazierung", 7, 280},  {"VarWert", 4, 17},      {"Bedingung", 9, 588},  {"Verzweigung", 22, 232},
        {"HauptKlasse", 6, 451}, {"Zuordnung", 2, 8},     {"Tmp", 1, 8},          {"Formel", 4, 268},
        {"HilfText", 2, 8},      {"Resource", 4, 13},     {"InhaltText", 2, 8},   {"SeiteBeschriftung", 20, 440},
        {"VarUndDll", 5, 521},   {"TextAttribut", 5, 20},
    };
    KlasseHandle klasse = nullptr;
    // NextKlasse from nullptr walks the Klassen in creation order, and each Expected entry takes
    // one step of that walk.
    for (const Expected& e : expected) {
        klasse = store.NextKlasse(klasse);
        ASSERT_NE(klasse, nullptr) << e.name;
        std::string name;
        store.GetKlasseName(klasse, name);
        EXPECT_EQ(name, e.name);
        EXPECT_EQ(store.attributes(klasse).size(), static_cast<std::size_t>(e.attributeCount)) << e.name;
        EXPECT_EQ(store.dataSize(klasse), e.dataSize) << e.name;
    }
    // After the eighteenth Klasse the walk ends, so no Klasse was created beyond the list.
    EXPECT_EQ(store.NextKlasse(klasse), nullptr);
    EXPECT_EQ(tables.Formular, store.FindKlasse("Formular"));
    EXPECT_EQ(tables.TextAttribut, store.FindKlasse("TextAttribut"));

    // A second call still returns 1 and the list still ends at TextAttribut, so the Klassen are
    // replaced and not appended a second time.
    ASSERT_EQ(KaldorKlasseNeuErzeug(store, tables), 1);
    EXPECT_EQ(store.FindKlasse("Tmp"), tables.Tmp) << "a second run replaces the list";
    EXPECT_EQ(store.NextKlasse(tables.TextAttribut), nullptr);
}

// Repeated attributes are stored interleaved. SeiteBeschriftung alternates Inhalt and Laenge for
// each page, so page 10 starts at index 2 * (10 - 1) = 18. In Verzweigung, Wert1_1..Wert1_10 fill
// indices 2..11 and Wert2_1 follows at 12.
TEST_F(FormTablesTest, AttributeOrderOfTheInterleavedSchemas) {
    const auto names = [this](KlasseHandle klasse, std::size_t from, std::size_t count) {
        std::vector<std::string> out;
        for (std::size_t i = from; i < from + count; ++i)
            out.push_back(store.attributes(klasse)[i].name);
        return out;
    };
    EXPECT_EQ(names(tables.SeiteBeschriftung, 0, 4),
              (std::vector<std::string>{"S1Inhalt", "S1Laenge", "S2Inhalt", "S2Laenge"}));
    EXPECT_EQ(names(tables.SeiteBeschriftung, 18, 2), (std::vector<std::string>{"S10Inhalt", "S10Laenge"}));
    EXPECT_EQ(names(tables.Verzweigung, 1, 2), (std::vector<std::string>{"Var_2", "Wert1_1"}));
    EXPECT_EQ(names(tables.Verzweigung, 11, 2), (std::vector<std::string>{"Wert1_10", "Wert2_1"}));
    EXPECT_EQ(names(tables.TextAttribut, 0, 2), (std::vector<std::string>{"1.TextObj", "2.TextObj"}));
}

TEST_F(FormTablesTest, InsertVariableObjektLeavesTheDefinitionFieldsAtZero) {
    // Ten values are given and the Variable schema has 17 attributes, so the seven remaining
    // fields must come back as 0.
    const ObjNr v =
        InsertVariableObjekt(store, tables.Variable, {"Leistung", "P1", "kW", "", 18, "0", "LIMIT", 4, 5, 6});
    ASSERT_NE(v, 0);
    std::vector<FieldValue> values;
    ASSERT_EQ(store.GetObjekt(tables.Variable, v, values), 1);
    EXPECT_EQ(values, (std::vector<FieldValue>{"Leistung"s, "P1"s, "kW"s, ""s, 18, "0"s, "LIMIT"s, 4, 5, 6, 0, 0, 0, 0,
                                               0, 0, 0}));
}

TEST_F(FormTablesTest, ClearFormularEmptiesTheFormButNotHauptKlasse) {
    // Every Klasse gets one object, including HauptKlasse, so the check after clearing shows that
    // only HauptKlasse keeps its object.
    for (KlasseHandle k = store.NextKlasse(nullptr); k; k = store.NextKlasse(k)) {
        if (isTextKlasse(k))
            store.insertTextObject(k, "Hilfe\0"s);
        else
            store.AppendObjekt(k);
    }
    // The HilfText object's "Text" field is a handle to its text block. It is kept so the block
    // can be checked after ClearFormular frees it.
    const std::int32_t block = [&] {
        std::int32_t handle = 0;
        store.getInt(tables.HilfText, store.NextObjekt(tables.HilfText, 0), "Text", handle);
        return handle;
    }();

    ClearFormular(store, tables);

    for (KlasseHandle k = store.NextKlasse(nullptr); k; k = store.NextKlasse(k))
        EXPECT_EQ(store.objectCount(k), k == tables.HauptKlasse ? 1u : 0u);
    EXPECT_TRUE(store.textBlock(block).empty()) << "help text blocks are freed";

    FormTables partial;
    partial.Variable = tables.Variable;
    // No assertion follows: the call only has to return.
    ClearFormular(store, partial); // empty handles are skipped
}

TEST_F(FormTablesTest, EveryFormKlasseSurvivesASaveAndLoad) {
    platform::testing::TempDir dir;
    const auto file = dir / "form.img";
    std::vector<std::pair<KlasseHandle, std::vector<std::vector<FieldValue>>>> saved;
    std::vector<std::string> blocks;
    int seed = 1;
    for (KlasseHandle k = store.NextKlasse(nullptr); k; k = store.NextKlasse(k)) {
        // Each Klasse gets two objects, and the seed grows per object, so every object in the file
        // holds different values.
        for (int object = 0; object < 2; ++object, ++seed) {
            if (isTextKlasse(k)) {
                // Text Klassen take a NUL-terminated block instead of field values. `continue`
                // skips InsertObjekt, but the loop's `++seed` still runs.
                store.insertTextObject(k, "Text " + std::to_string(seed) + '\0');
                continue;
            }
            std::vector<FieldValue> values;
            for (const Attribut& a : store.attributes(k))
                values.push_back(sampleValue(a, seed));
            ASSERT_NE(store.InsertObjekt(k, values), 0);
        }
        // Formular comes first in NextKlasse order, so it creates the file and every later Klasse
        // is appended. The file therefore holds the Klassen in the same order the load loop reads
        // them.
        const SaveMode mode = k == tables.Formular ? SaveMode::Create : SaveMode::Append;
        ASSERT_EQ((isTextKlasse(k) ? SaveTextKlasse : SaveKlasse)(store, k, file, mode), 1);
    }
    // What every Klasse holds, by object number.
    const auto snapshot = [this] {
        // Each entry holds the Klasse name, the object number, the field values and the object's
        // text block, so object numbers and text contents are compared as well as the fields.
        std::vector<std::tuple<std::string, ObjNr, std::vector<FieldValue>, std::string>> all;
        for (KlasseHandle k = store.NextKlasse(nullptr); k; k = store.NextKlasse(k)) {
            std::string name;
            store.GetKlasseName(k, name);
            for (ObjNr n = store.NextObjekt(k, 0); n != 0; n = store.NextObjekt(k, n)) {
                std::vector<FieldValue> values;
                store.GetObjekt(k, n, values);
                if (isTextKlasse(k))
                    values[0] = 0; // a block handle, renewed by the load
                all.emplace_back(name, n, values, std::string(store.textBlock(k, n)));
            }
        }
        return all;
    };
    const auto before = snapshot();

    // ClearFormular leaves HauptKlasse's object in place. ClearKlasse removes it too, so every
    // Klasse is empty before the load and the loaded objects keep their saved numbers.
    ClearFormular(store, tables);
    store.ClearKlasse(tables.HauptKlasse);
    // Each load returns the file offset where the next Klasse starts, and that offset is passed to
    // the next call. A return of 0 means the load failed.
    long offset = 0;
    for (KlasseHandle k = store.NextKlasse(nullptr); k; k = store.NextKlasse(k)) {
        offset = (isTextKlasse(k) ? LoadTextKlasse : LoadKlasse)(store, k, file, offset);
        ASSERT_NE(offset, 0);
    }
    // After the last Klasse the returned offset is -1, which shows that the whole file was read.
    EXPECT_EQ(offset, -1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FormTablesTest, ImportSetCopiesTheFirstSixSchemas) {
    ImportTables import;
    // The import set is a second copy of the first six schemas, with its own handles.
    ASSERT_EQ(DefineImportTables(store, import), 1);
    ASSERT_NE(import.VarWert, nullptr);
    EXPECT_NE(import.VarWert, tables.VarWert);
    EXPECT_EQ(store.dataSize(import.Variable), store.dataSize(tables.Variable));
    // The import Klassen are created after TextAttribut, so they follow the eighteen form Klassen.
    EXPECT_EQ(store.NextKlasse(tables.TextAttribut), import.Formular);

    store.AppendObjekt(import.Text);
    // ClearImportTables empties the import Klassen but keeps them, so `import.Text` stays valid
    // for the count.
    ClearImportTables(store, import);
    EXPECT_EQ(store.objectCount(import.Text), 0u);

    // Freeing removes the Klassen from the list and resets the handles to nullptr.
    FreeImportTables(store, import);
    EXPECT_EQ(import.Formular, nullptr);
    EXPECT_EQ(store.NextKlasse(tables.TextAttribut), nullptr);
}

TEST_F(FormTablesTest, VariablesAreFoundByPositionAndShortName) {
    const ObjNr a = InsertVariableObjekt(store, tables.Variable, {.Name = "A", .Kurz = "A1"});
    const ObjNr b = InsertVariableObjekt(store, tables.Variable, {.Name = "B", .Kurz = "B1"});
    // Positions count from 0 in object order. A negative position or one past the last variable
    // gives 0.
    EXPECT_EQ(GetVariableNr(store, tables, 0), a);
    EXPECT_EQ(GetVariableNr(store, tables, 1), b);
    EXPECT_EQ(GetVariableNr(store, tables, -1), 0);
    EXPECT_EQ(GetVariableNr(store, tables, 2), 0);

    // The third VarWert field and the second Plazierung field carry the variable's object number,
    // and that number is how GetVarWertByKurz links them to a variable.
    store.InsertObjekt(tables.VarWert, {2.5, 0, a, 2});
    store.InsertObjekt(tables.Plazierung, {0, a, "shown"s, 0, 0, 0, 0});
    store.InsertObjekt(tables.VarWert, {7.0, 0, b, 2});

    double wert = 0;
    std::string text = "old";
    // The Kurz name finds the variable. Its value comes from the linked VarWert object and its
    // text from the linked Plazierung object.
    ASSERT_EQ(GetVarWertByKurz(store, tables, "A1", wert, text), 1);
    EXPECT_EQ(wert, 2.5);
    EXPECT_EQ(text, "shown");
    ASSERT_EQ(GetVarWertByKurz(store, tables, "B1", wert, text), 1);
    EXPECT_EQ(wert, 7.0);
    // The text is overwritten even when no Plazierung object exists, so the earlier "shown" does
    // not remain.
    EXPECT_EQ(text, "") << "not placed";
    // Kurz names are matched with their case, so "a1" finds nothing.
    EXPECT_EQ(GetVarWertByKurz(store, tables, "a1", wert, text), 0);

    InsertVariableObjekt(store, tables.Variable, {.Kurz = "C1"});
    // A variable with no VarWert object gives 0.
    EXPECT_EQ(GetVarWertByKurz(store, tables, "C1", wert, text), 0) << "no value object";
}

} // namespace
} // namespace host
