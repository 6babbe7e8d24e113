// Form elements kept to the range of the pages, with the stored windows of graphic windows and the value counts of
// list variables: the rules, a form file and another form read with values far outside them, and the shipped
// forms, which lie inside them and load unchanged.
#include "host/model/element_bounds.h"

#include "host/model/form_file.h"
#include "host/model/klasse_image.h"
#include "host/model/tests/form_file_fixture.h"

#include <climits>
#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::FormFileTest;

// Every coordinate and reference point of an element is clamped to -L..L. In the cases below
// INT_MIN becomes -L and INT_MAX becomes L.
constexpr int L = kFormCoordinateLimit;

// Brace-initialised cases fill Typ, x1, y1, x2, y2, Pen, PenDich, XRef and YRef in this order. A
// case that lists only seven values leaves XRef and YRef at 0.
struct Fields {
    char Typ = 'R';
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, Pen = 0, PenDich = 1, XRef = 0, YRef = 0;
};

// A FonElement record's values in its schema's order.
std::vector<FieldValue> record(const Fields& f) {
    // Only Typ, the four coordinates, Pen, PenDich, XRef and YRef come from `f`, at positions 0 to
    // 4, 6, 7, 12 and 13. Every other position holds a fixed value, so the comparison with the
    // kept record also fails if keepElementOnPages changes any of them. Position 5 is the region
    // number that the graphic-window test overwrites.
    return {std::int32_t(f.Typ),
            f.x1,
            f.y1,
            f.x2,
            f.y2,
            7,
            f.Pen,
            f.PenDich,
            255,
            256,
            1000,
            2,
            f.XRef,
            f.YRef,
            9,
            11,
            12,
            13};
}

TEST(ElementBounds, TheRangeIsTwiceTenOfTheTallestPages) { EXPECT_EQ(L, 25200); }

// On a 'P' record Pen is kept to 0..10 and PenDich to at most L. On the other types PenDich is
// kept to 0..890. The 'G' case with Pen 20 shows that the 0..10 bound is not applied to a graphic
// window.
TEST(ElementBounds, EachValueIsKeptToItsRange) {
    const struct {
        const char* what;
        Fields read;
        Fields kept;
    } cases[] = {
        {"a shape on the pages", {'R', 10, 10, 600, 880, 2, 3, 10, 10}, {'R', 10, 10, 600, 880, 2, 3, 10, 10}},
        {"the pages' last page end", {'P', 0, 12590, 20, 12610, 10, 12600}, {'P', 0, 12590, 20, 12610, 10, 12600}},
        {"the range's ends", {'L', -L, L, L, -L, 0, 890, -L, L}, {'L', -L, L, L, -L, 0, 890, -L, L}},
        {"coordinates at the int range's ends",
         {'R', INT_MIN, INT_MAX, -2000000000, 2000000000, 0, 1, INT_MAX, INT_MIN},
         {'R', -L, L, -L, L, 0, 1, L, -L}},
        {"a pen of 1.87e9", {'R', 20, 20, 200, 100, 0, 1870000000}, {'R', 20, 20, 200, 100, 0, 890}},
        {"a negative pen", {'K', 20, 20, 200, 100, 0, -5}, {'K', 20, 20, 200, 100, 0, 0}},
        {"a graphic window's number is no page-end number", {'G', 0, 0, 9, 9, 20, 1}, {'G', 0, 0, 9, 9, 20, 1}},
        {"a page end numbered INT_MAX", {'P', 0, 30, 20, 50, INT_MAX, 40}, {'P', 0, 30, 20, 50, 10, 40}},
        {"a page end numbered below 0", {'P', 0, 30, 20, 50, -3, 40}, {'P', 0, 30, 20, 50, 0, 40}},
        {"a page end's bottom beyond the range", {'P', 0, 30, 20, 50, 1, INT_MAX}, {'P', 0, 30, 20, 50, 1, L}},
    };
    // For each case, keepElementOnPages must report a change exactly when read and kept differ,
    // and must leave the record equal to the kept one. For example, PenDich 1870000000 on an 'R'
    // comes back as 890, and -5 on a 'K' comes back as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FieldValue> values = record(c.read);
        const bool inside = values == record(c.kept);
        EXPECT_EQ(keepElementOnPages(values), !inside);
        EXPECT_EQ(values, record(c.kept));
    }
}

// The stored window of a graphic window, a free text's font beside it and a variable's value count, each as read
// and as kept.
TEST(ElementBounds, GraphicWindowsAndListsAreKeptToTheirRanges) {
    // Width and Height of a graphic window's text record are kept to -W..W, so INT_MAX becomes W
    // and INT_MIN becomes -W. Anzahl is kept to 0..kMaxListValues, so -5 becomes 0 and INT_MAX
    // becomes kMaxListValues.
    constexpr int W = kMaxGraphicWindowUnits;
    const struct {
        const char* what;
        char typ; // of the element whose region the text record belongs to
        int width, height, anzahl;
        int keptWidth, keptHeight, keptAnzahl;
    } cases[] = {
        {"a window and a list inside the ranges", 'G', 200, 100, 3, 200, 100, 3},
        {"the ranges' ends", 'G', W, -W, kMaxListValues, W, -W, kMaxListValues},
        {"a variable that is no list yet", 'G', 1, 1, 0, 1, 1, 0},
        {"a window at the int range's ends", 'G', INT_MAX, INT_MIN, 1, W, -W, 1},
        {"a window one unit too wide", 'G', W + 1, 1, 1, W, 1, 1},
        {"a value count of INT_MAX", 'G', 1, 1, INT_MAX, 1, 1, kMaxListValues},
        {"a value count of 2147483000", 'G', 1, 1, 2147483000, 1, 1, kMaxListValues},
        {"a list one value too long", 'G', 1, 1, kMaxListValues + 1, 1, 1, kMaxListValues},
        {"a negative value count", 'G', 1, 1, -5, 1, 1, 0},
        {"a free text's font is no window", 'T', 2000000000, INT_MIN, 1, 2000000000, INT_MIN, 1},
    };
    // Each case builds a fresh store and fresh Klassen, so no record from an earlier case is seen.
    // The text record is tied to the element through region 4. Width and Height are treated as a
    // window only when that element's Typ is 'G'; the 'T' case keeps 2000000000 and INT_MIN.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordStore store;
        FormTables t;
        ASSERT_EQ(KaldorKlasseNeuErzeug(store, t), 1);
        std::vector<FieldValue> element = record({c.typ, 10, 10, 200, 100});
        element[5] = std::int32_t{4}; // RgnNr
        ASSERT_NE(store.InsertObjekt(t.FonElement, element), 0);
        const ObjNr text = store.AppendObjekt(t.Text);
        store.setInt(t.Text, text, "RgnNr", 4);
        store.setInt(t.Text, text, "Width", c.width);
        store.setInt(t.Text, text, "Height", c.height);
        const ObjNr variable = store.AppendObjekt(t.Variable);
        store.setInt(t.Variable, variable, "Anzahl", c.anzahl);

        const bool inside = c.width == c.keptWidth && c.height == c.keptHeight && c.anzahl == c.keptAnzahl;
        // keepFormInRange returns non-zero when it changed any value and zero otherwise. The
        // shipped-forms test relies on the zero.
        EXPECT_EQ(keepFormInRange(store, {t.Variable, t.FonElement, t.Text}) != 0, !inside);
        std::int32_t width = 0, height = 0, anzahl = 0;
        store.getInt(t.Text, text, "Width", width);
        store.getInt(t.Text, text, "Height", height);
        store.getInt(t.Variable, variable, "Anzahl", anzahl);
        EXPECT_EQ(width, c.keptWidth);
        EXPECT_EQ(height, c.keptHeight);
        EXPECT_EQ(anzahl, c.keptAnzahl);
    }
}

// A three-value record is shorter than a FonElement record, so keepElementOnPages returns false
// and leaves INT_MAX in place instead of clamping it.
TEST(ElementBounds, AForeignRecordIsLeftAlone) {
    std::vector<FieldValue> values{std::int32_t{'R'}, INT_MAX, INT_MIN};
    EXPECT_FALSE(keepElementOnPages(values));
    EXPECT_EQ(std::get<std::int32_t>(values[1]), INT_MAX);
}

// savedForm writes a form whose page end, graphic window, line, stored window and list count all
// lie outside their bounds. The two tests below read it by different routes and compare the result
// with `kept` and `keptWindowAndCount`.
class ElementBoundsFile : public FormFileTest {
protected:
    // A form holding a page end near the int range's end, a graphic window across the whole range and a line
    // from INT_MIN, a graphic window whose stored window is 2e9 by 1 and a list of INT_MAX values, saved as
    // `name`.
    fs::path savedForm(const std::string& name) {
        FormBuilder form;
        form.header(4711, "Be 1.2", "Meier");
        form.formular({.Titel = "Belt drive"});
        form.element({.Typ = 'P', .x1 = 0, .y1 = INT_MAX - 5, .x2 = 20, .y2 = INT_MAX, .Pen = INT_MAX});
        form.element({.Typ = 'G', .x1 = -2000000000, .y1 = 20, .x2 = 2000000000, .y2 = 100});
        form.element({.Typ = 'L', .x1 = INT_MIN, .y1 = 900, .x2 = 200, .y2 = INT_MIN, .PenDich = 1870000000});
        const ObjNr graphic = form.graphic({.file = "belt.cad", .x1 = 100, .y1 = 100, .x2 = 200, .y2 = 150});
        // The builder's graphic element and its window's text record share a region number. The
        // text record is therefore found through the element's RgnNr before its Width and Height
        // are overwritten.
        std::int32_t region = 0;
        store.getInt(tables.FonElement, graphic, "RgnNr", region);
        const ObjNr window = store.FindObjekt(tables.Text, 0, "RgnNr", FieldValue(region));
        store.setInt(tables.Text, window, "Width", 2000000000);
        store.setInt(tables.Text, window, "Height", 1);
        // The list holds two values, but Anzahl is then set to INT_MAX, so the saved count
        // disagrees with the value records.
        const ObjNr list = form.variable({.Name = "Diameters", .Kurz = "D", .Formel = "&", .list = {90, 112}});
        store.setInt(tables.Variable, list, "Anzahl", INT_MAX);
        const fs::path path = dir.path() / name;
        EXPECT_EQ(form.save(path.string()), 1);
        return path;
    }

    // The stored window of the graphic window with the file "belt.cad" and the value count of each variable.
    std::vector<std::int32_t> windowAndCounts(const FormKlassenInRange& klassen) {
        std::vector<std::int32_t> values(2);
        const ObjNr window = store.FindObjekt(klassen.text, 0, "Inhalt", FieldValue(std::string("belt.cad")));
        store.getInt(klassen.text, window, "Width", values[0]);
        store.getInt(klassen.text, window, "Height", values[1]);
        // emplace_back returns a reference to the new element, so getInt writes each variable's
        // Anzahl into it, after the two window values.
        for (ObjNr nr = store.NextObjekt(klassen.variable, 0); nr != 0; nr = store.NextObjekt(klassen.variable, nr))
            store.getInt(klassen.variable, nr, "Anzahl", values.emplace_back());
        return values;
    }

    // x1, y1, x2, y2, Pen and PenDich of each record of the FonElement Klasse `klasse`.
    std::vector<std::vector<std::int32_t>> elements(KlasseHandle klasse) {
        std::vector<std::vector<std::int32_t>> all;
        for (ObjNr nr = store.NextObjekt(klasse, 0); nr != 0; nr = store.NextObjekt(klasse, nr)) {
            std::vector<std::int32_t> row;
            for (const char* name : {"x1", "y1", "x2", "y2", "Pen", "PenDich"}) {
                std::int32_t v = 0;
                store.getInt(klasse, nr, name, v);
                row.push_back(v);
            }
            all.push_back(row);
        }
        return all;
    }

    // These are the expected rows in record order. The page end's y1 INT_MAX-5 and y2 INT_MAX
    // become L, and its Pen INT_MAX becomes 10. The window's ±2e9 become ±L. The line's INT_MIN
    // coordinates become -L and its PenDich 1870000000 becomes 890. The builder's graphic lies
    // inside every bound and keeps Pen 0 and PenDich 1.
    const std::vector<std::vector<std::int32_t>> kept{
        {0, L, 20, L, 10, 1}, {-L, 20, L, 100, 0, 1}, {-L, 900, 200, -L, 0, 890}, {100, 100, 200, 150, 0, 1}};
    // Width 2000000000 falls to kMaxGraphicWindowUnits, Height 1 stays, and the only variable's
    // INT_MAX count falls to kMaxListValues.
    const std::vector<std::int32_t> keptWindowAndCount{kMaxGraphicWindowUnits, 1, kMaxListValues};
};

TEST_F(ElementBoundsFile, ALoadedFormKeepsItsElementsOnThePages) {
    const fs::path path = savedForm("WIDE.DLP");
    // Loading into the current form applies the bounds, so its tables read back as kept.
    ASSERT_EQ(FormularLaden(path.string()), 1);
    EXPECT_EQ(elements(tables.FonElement), kept);
    EXPECT_EQ(windowAndCounts({tables.Variable, tables.FonElement, tables.Text}), keptWindowAndCount);
}

TEST_F(ElementBoundsFile, AnotherFormsElementsReadForImportAreKeptToo) {
    const fs::path path = savedForm("OTHER.DLP");
    // Clearing the current form first leaves the import tables as the only place the read values
    // can come from.
    ClearFormular(store, tables);
    // Reading the other form by directory and name fills document.imports, which must be kept to
    // the same bounds as a load.
    ASSERT_EQ(FormularTitelLesen(dir.path().string(), "OTHER.DLP"), 1);
    EXPECT_EQ(elements(document.imports.FonElement), kept);
    const ImportTables& imports = document.imports;
    EXPECT_EQ(windowAndCounts({imports.Variable, imports.FonElement, imports.Text}), keptWindowAndCount);
}

TEST(ElementBoundsShippedForms, EveryElementWindowAndListOfTheShippedFormsLiesInsideTheRange) {
    for (const char* name : {"us_keil2.dlp", "Lumzahn.dlp", "Luripp2.dlp", "Crestil.dlp"}) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(SUITE_BUILD_DIR) / "FORMULAR" / name;
        // The elements, texts and variables as the file holds them, read without the load's bounds.
        RecordStore raw;
        FormTables t;
        ASSERT_EQ(KaldorKlasseNeuErzeug(raw, t), 1);
        // Each LoadKlasse call reads from the given offset and returns the offset the next read
        // starts from. The asserts treat a result of zero or less as a failed read. None of these
        // reads applies the bounds.
        long offset = 100;
        for (KlasseHandle k : {t.Formular, t.Variable})
            offset = LoadKlasse(raw, k, path, offset);
        ASSERT_GT(offset, 0);
        offset = LoadKlasse(raw, t.FonElement, path, offset + 4);
        ASSERT_GT(offset, 0);
        ASSERT_GT(LoadKlasse(raw, t.Text, path, offset), 0);
        // More than ten elements and more than ten variables show the file was really read, so a
        // zero from keepFormInRange cannot come from an empty store.
        ASSERT_GT(raw.objectCount(t.FonElement), 10u);
        ASSERT_GT(raw.objectCount(t.Variable), 10u);
        // Zero means no value of the shipped form had to be changed.
        EXPECT_EQ(keepFormInRange(raw, {t.Variable, t.FonElement, t.Text}), 0);
    }
}

} // namespace
} // namespace host
