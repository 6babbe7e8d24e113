// Link formulas: their parts, and links resolved across small forms on disk.
#include "host/model/form_links.h"

#include "host/model/tests/form_file_fixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(LinkFormulaTest, PartsOfAFormula) {
    struct Case {
        const char* formel;
        std::optional<LinkFormula> link;
    };
    const Case cases[] = {
        {"$PUMP.DLP P 0 7.500000", LinkFormula{"", "PUMP.DLP", "P", 0, "7.500000"}},
        {"$C:\\KALDOR\\FORMULAR\\PUMP.DLP D 2 140.000000",
         LinkFormula{"C:\\KALDOR\\FORMULAR\\", "PUMP.DLP", "D", 2, "140.000000"}},
        {"$/home/me/my forms/pump drive.dlp P 1 3", LinkFormula{"/home/me/my forms/", "pump drive.dlp", "P", 1, "3"}},
        {"$PUMP.DLP P x 7", std::nullopt},
        {"$PUMP.DLP P 0", std::nullopt},
        {"$", std::nullopt},
        {"PUMP.DLP P 0 7", std::nullopt},
    };
    for (const Case& c : cases) {
        // The parts are the directory with its trailing separator, the file, the variable, the
        // index and the value text; a bad index, a missing value, a bare "$" or no "$" at all give
        // nothing.
        EXPECT_EQ(parseLinkFormula(c.formel), c.link) << c.formel;
        // The round trip is checked only where the directory holds no '/'.
        if (c.link && c.link->directory.find('/') == std::string::npos) {
            EXPECT_EQ(linkFormula(*c.link), c.formel);
        }
    }
}

class FormLinksTest : public testing::FormFileTest {
protected:
    // A form of one variable `kurz` with the values, then a variable E = 99 behind it, saved at `path`.
    void saveForm(const std::filesystem::path& path, std::string_view kurz, std::vector<double> values) {
        std::filesystem::create_directories(path.parent_path());
        FormBuilder form;
        form.formular({.Titel = "linked"});
        // One value is stored as a plain value; more than one becomes a list formula of those
        // values.
        if (values.size() == 1)
            form.variable({.Name = "Linked", .Kurz = std::string(kurz), .wert = values[0]});
        else
            form.variable({.Name = "Linked", .Kurz = std::string(kurz), .Formel = "&", .list = values});
        // E, with the single value 99, is the variable a link to index 4 runs into.
        form.variable({.Name = "Other", .Kurz = "E", .wert = 99});
        ASSERT_EQ(form.save(path.string()), 1);
    }

    // Finds the variable by its short name and then its first value; the result starts at -1, and
    // the status is read only when a pointer is given.
    double wert(std::string_view kurz, std::int32_t* status = nullptr) {
        const ObjNr var = store.FindObjekt(tables.Variable, 0, "Kurz", FieldValue(std::string(kurz)));
        const ObjNr value = store.FindObjekt(tables.VarWert, 0, "VarObj", FieldValue(var));
        double result = -1;
        store.getDouble(tables.VarWert, value, "Wert", result);
        if (status)
            store.getInt(tables.VarWert, value, "Status", *status);
        return result;
    }
};

TEST_F(FormLinksTest, LinksAreResolvedFromTheirOwnFiles) {
    // Links without a directory, such as "$B.DLP", are looked up in this folder.
    document.settings.FormularOrdner = dir.path().string();
    const auto blank = dir / "with blank";
    saveForm(dir / "B.DLP", "X", {1.5});
    // The link below names sub/B.DLP, so this file is found without regard to case.
    saveForm(dir / "sub" / "b.dlp", "X", {2.5});
    saveForm(blank / "C.DLP", "D", {10, 20, 30});

    FormBuilder form;
    form.formular({.Titel = "linking"});
    const auto link = [&](std::string kurz, std::string formel) {
        form.variable({.Name = kurz, .Kurz = kurz, .Formel = formel, .VarTyp = 3, .wert = 0});
    };
    link("L1", "$B.DLP X 0 0.000000");
    link("L2", "$" + (dir / "sub").string() + "/B.DLP X 0 0.000000");
    link("L3", "$" + blank.string() + "/C.DLP D 2 0.000000");
    link("L4", "$" + blank.string() + "/c.dlp D 0 0.000000");
    link("L5", "$" + blank.string() + "/C.DLP D 3 0.000000");
    link("L6", "$B.DLP NONE 0 0.000000");
    link("L8", "$" + blank.string() + "/C.DLP E 4 0.000000");
    // MISSING.DLP does not exist, so this link fails with a message.
    link("L7", "$MISSING.DLP X 0 0.000000");
    form.variable({.Name = "Input", .Kurz = "I", .wert = 4});
    // The counter is kept so the test can show that resolving the links takes no object numbers.
    const ObjNr zaehler = store.ObjNrZaehler();

    // Resolving returns 1 for a form that has links, even when some of them fail.
    EXPECT_EQ(VerknuepfungenAufloesen(), 1);
    std::int32_t status = -1;
    EXPECT_EQ(wert("L1", &status), 1.5);
    // A resolved link leaves its value with status 2.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(wert("L2"), 2.5) << "a file of the same name in another directory is read on its own";
    EXPECT_EQ(wert("L3"), 30) << "index 2 is the third value";
    EXPECT_EQ(wert("L4"), 10);
    EXPECT_EQ(wert("L5", &status), 0) << "past the list's values: left as it was";
    EXPECT_EQ(status, 2);
    EXPECT_EQ(wert("L6"), 0);
    EXPECT_EQ(wert("L7"), 0);
    EXPECT_EQ(wert("I"), 4);
    EXPECT_EQ(store.ObjNrZaehler(), zaehler);
    // The import Variable table is empty again once resolving is done.
    EXPECT_EQ(store.objectCount(document.imports.Variable), 0u);

    const auto texts = messages.texts();
    const auto shown = [&](std::string_view part) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_EQ(shown("Error for variable 'L5'. No allocated value for var. 'D[3]' exists in the shortcut file C.DLP"),
              1);
    EXPECT_EQ(shown("Error for variable 'L6'. No allocated value for var. 'NONE[1]'"), 1)
        << "a variable not found has made one step";
    EXPECT_EQ(shown("Error for variable 'L8'. No allocated value for var. 'E[1]'"), 1)
        << "the steps made before the values ran out, not the index asked for";
    EXPECT_EQ(shown("Error for variable 'L7'."), 1);
    // Exactly four failures are reported, for L5, L6, L8 and L7, and the resolved links add none.
    EXPECT_EQ(shown("Error for variable"), 4);
}

// The linked variable exists but has no value, so the link's status drops to 0 without any
// message.
TEST_F(FormLinksTest, ALinkedValueWithoutValueLosesItsStatus) {
    document.settings.FormularOrdner = dir.path().string();
    {
        FormBuilder form;
        form.formular({.Titel = "linked"});
        form.variable({.Name = "Empty", .Kurz = "X"});
        ASSERT_EQ(form.save((dir / "B.DLP").string()), 1);
    }
    FormBuilder form;
    form.formular({.Titel = "linking"});
    form.variable({.Name = "L", .Kurz = "L", .Formel = "$B.DLP X 0 5.000000", .VarTyp = 3, .wert = 5});
    EXPECT_EQ(VerknuepfungenAufloesen(), 1);
    std::int32_t status = -1;
    wert("L", &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(messages.texts().empty());
}

TEST(FormLinksWithoutImportsTest, AFormWithoutLinksReadsNothing) {
    testing::TestDocument document;
    ASSERT_TRUE(document.createFormKlassen());
    FormBuilder form;
    form.formular({.Titel = "plain"});
    form.variable({.Name = "P", .Kurz = "P", .wert = 1});
    // A form without links returns 0 and never creates the import tables, which stay null.
    EXPECT_EQ(VerknuepfungenAufloesen(), 0);
    EXPECT_EQ(document.imports.Variable, nullptr);
}

} // namespace
} // namespace host
