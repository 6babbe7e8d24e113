// Header templates written from a form and put into other forms: the move of the form, the removed old head,
// variables brought with the head, clashing names and broken template files.
#include "host/draw/header_templates.h"

#include "host/draw/form_elements.h"
#include "host/draw/form_records.h"
#include "host/draw/page_geometry.h"
#include "host/model/element_bounds.h"
#include "host/model/file_messages.h"
#include "host/model/form_builder.h"
#include "host/model/tests/form_file_fixture.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace host::testing {
namespace {

// 1000 is above 255, so elements(true) can tell head elements apart by a Blau value over 255.
constexpr int kMarke = 1000;

class HeaderTemplatesTest : public DrawTest {
protected:
    RecordStore& store() { return recordStore(); }
    const FormTables& tables() { return formTables(); }

    // The mark is written straight into the element's record in the store.
    void mark(ObjNr element) { store().setInt(tables().FonElement, element, "Blau", kMarke); }

    // A head of `height`: a frame, a line, a title text and the placed variable DATUM; saved as `name`.
    void saveTemplate(const std::string& name, int height, const std::string& datum = "12.12.2026") {
        FormBuilder form;
        form.formular({.Titel = "Head"});
        mark(form.element({.Typ = 'R', .x1 = 10, .y1 = 10, .x2 = 600, .y2 = height, .Blau = kMarke}));
        mark(form.element({.Typ = 'L', .x1 = 10, .y1 = height / 2, .x2 = 600, .y2 = height / 2, .Blau = kMarke}));
        const ObjNr title = form.text({.Inhalt = "Belt drive", .x = 20, .y = 14});
        // The title's element is found as the element of the last region, the one the text has
        // just added.
        mark(elementOfRegion(form.regionCount() - 1));
        const ObjNr variable = form.variable({.Name = "Date", .Kurz = "DATUM", .Formel = "?", .wert = 3});
        const Placed placed =
            form.place(variable, {.x = 400, .y = 14, .font = {.Height = -16, .Weight = 700, .FaceName = "Arial"}});
        mark(placed.label);
        mark(placed.valueField);
        // The placement's shown text is set to `datum`, so the two templates can be told apart
        // after insertion.
        store().setText(tables().Plazierung, placed.plazierung, "Inhalt", datum);
        ASSERT_NE(title, 0);
        // KopfSpeichern returns 1 when the template is written to the folder.
        ASSERT_EQ(KopfSpeichern(dir.path().string(), name), 1);
    }

    // A form without head: a rectangle and the placed variable P below it, and the page end of page one.
    void buildForm() {
        FormBuilder form;
        form.formular({.Titel = "Pump", .Grosse = "DIN-A4"});
        form.element({.Typ = 'R', .x1 = 10, .y1 = 100, .x2 = 600, .y2 = 200});
        const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .wert = 7.5});
        form.place(p, {.x = 40, .y = 120});
        buildRegionTable();
        // Page-end elements ('P') are created here, after the region table is built.
        SeitenMarkenAnlegen();
    }

    // Walks every element record through NextObjekt from 0 until it returns 0. Elements that
    // cannot be read are skipped, and the rest are split by whether Blau is over 255.
    std::vector<Element> elements(bool header) {
        std::vector<Element> found;
        for (ObjNr nr = store().NextObjekt(tables().FonElement, 0); nr != 0;
             nr = store().NextObjekt(tables().FonElement, nr)) {
            Element e;
            if (readElement(nr, e) && (e.Blau > 255) == header)
                found.push_back(e);
        }
        return found;
    }
    Element first(char typ, bool header = false) {
        for (const Element& e : elements(header))
            if (e.Typ == typ)
                return e;
        // When no element of that kind exists, a default Element is returned.
        return {};
    }
    ObjNr variable(const char* kurz) {
        return store().FindObjekt(tables().Variable, 0, "Kurz", FieldValue(std::string(kurz)));
    }

    platform::testing::TempDir dir;
};

// Inserting an 80-high head into a form without one moves every form element and its hit region
// down by 80; page ends keep their place.
TEST_F(HeaderTemplatesTest, AFormWithoutHeadMovesDownByTheTemplatesHead) {
    saveTemplate("HEAD.KOP", 80);
    buildForm();
    const Element rectangle = first('R');
    const Element pageEnd = first('P');
    const Rect hit = pages.regions.at(rectangle.RgnNr);
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "HEAD.KOP"), 1);
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();

    EXPECT_EQ(first('R').y1, rectangle.y1 + 80);
    EXPECT_EQ(first('R').y2, rectangle.y2 + 80);
    EXPECT_EQ(first('P').y1, pageEnd.y1) << "page ends stay";
    EXPECT_EQ(pages.regions.at(first('R').RgnNr).top, hit.top + 80) << "hit rectangles move too";

    std::string kinds;
    for (const Element& e : elements(true))
        kinds += e.Typ;
    // "RLTTV" is the frame, the line, the title text, then the label text and value field of the
    // placed variable DATUM; the template's page end is not copied.
    EXPECT_EQ(kinds, "RLTTV") << "the head with its placed variable; no page end copied";
    for (const Element& e : elements(true)) {
        const Rect region = pages.regions.at(e.RgnNr);
        EXPECT_LT(region.top, region.bottom) << e.Typ;
    }

    // DATUM came with its value, shown text and label font.
    const ObjNr datum = variable("DATUM");
    ASSERT_NE(datum, 0);
    const ObjNr value = store().FindObjekt(tables().VarWert, 0, "VarObj", FieldValue(datum));
    double wert = 0;
    std::int32_t status = 0;
    store().getDouble(tables().VarWert, value, "Wert", wert);
    store().getInt(tables().VarWert, value, "Status", status);
    EXPECT_EQ(wert, 3);
    // After insertion DATUM's value has status 2.
    EXPECT_EQ(status, 2);
    Placement placement;
    ASSERT_TRUE(readPlacement(store().FindObjekt(tables().Plazierung, 0, "VarObj", FieldValue(datum)), placement));
    EXPECT_EQ(placement.Inhalt, "12.12.2026");
    TextRecord label;
    ASSERT_TRUE(readText(textOfRegion(placement.TextNr), label));
    // The label is built as the variable's name followed by its short name in brackets, and it
    // keeps the template's font height and weight.
    EXPECT_EQ(label.Inhalt, "Date (DATUM):");
    EXPECT_EQ(label.font.height, -16);
    EXPECT_EQ(label.font.weight, 700);
}

// Inserting the 80-high head and then the 40-high one leaves the form 40 below where it started.
// The second insertion removed the first head and moved the form up by 40.
TEST_F(HeaderTemplatesTest, ALowerHeadReplacesTheOldOneAndMovesTheFormUp) {
    saveTemplate("HIGH.KOP", 80, "high");
    saveTemplate("LOW.KOP", 40, "low");
    buildForm();
    const Element rectangle = first('R');
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "HIGH.KOP"), 1);
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "LOW.KOP"), 1);
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(first('R').y1, rectangle.y1 + 40);

    // Only the new head is left: its placed variable went with its values, and nothing after it was passed over.
    std::string kinds;
    for (const Element& e : elements(true))
        kinds += e.Typ;
    EXPECT_EQ(kinds, "RLTTV");
    EXPECT_EQ(first('R', true).y2, 40);
    int datumVariables = 0;
    for (ObjNr nr = store().NextObjekt(tables().Variable, 0); nr != 0; nr = store().NextObjekt(tables().Variable, nr))
        datumVariables += nr == variable("DATUM");
    EXPECT_EQ(datumVariables, 1);
    Placement placement;
    ASSERT_TRUE(
        readPlacement(store().FindObjekt(tables().Plazierung, 0, "VarObj", FieldValue(variable("DATUM"))), placement));
    EXPECT_EQ(placement.Inhalt, "low");
    // Two value records are left, one for P and one for DATUM, so the removed head's values went
    // with it.
    EXPECT_EQ(store().objectCount(tables().VarWert), 2u) << "P and the one DATUM";
    // Every element still has its own region.
    const auto all = [&] {
        std::vector<int> regions;
        for (bool header : {false, true})
            for (const Element& e : elements(header))
                regions.push_back(e.RgnNr);
        std::sort(regions.begin(), regions.end());
        return regions;
    }();
    for (size_t k = 0; k < all.size(); ++k)
        EXPECT_EQ(all[k], static_cast<int>(k));
    EXPECT_EQ(pages.regions.anzahl(), static_cast<int>(all.size()));
}

// A template's head read with values at the int range's end is kept to the pages' range, and so is the form it
// moves down.
TEST_F(HeaderTemplatesTest, AHeadReachingTheEndOfTheIntRangeMovesTheFormToTheEndOfThePagesRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int L = kFormCoordinateLimit;
    {
        FormBuilder head;
        head.formular({.Titel = "Head"});
        mark(head.element(
            {.Typ = 'R', .x1 = 10, .y1 = 10, .x2 = 2000000000, .y2 = kMax - 10, .PenDich = 1000000000, .Blau = kMarke}));
        ASSERT_EQ(KopfSpeichern(dir.path().string(), "WIDE.KOP"), 1);
    }
    buildForm();
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "WIDE.KOP"), 1);
    // Moving the form down by the head's height would overflow, so its rectangle ends at L
    // instead.
    EXPECT_EQ(first('R').y1, L);
    EXPECT_EQ(first('R').y2, L);
    const Element head = first('R', true);
    EXPECT_EQ(head.rect(), (Rect{10, 10, L, L}));
    EXPECT_EQ(head.PenDich, kWidestPage);
    // The hit region is the rectangle grown by the clamped pen width on each side.
    EXPECT_EQ(pages.regions.at(head.RgnNr),
              (Rect{10 - kWidestPage, 10 - kWidestPage, L + kWidestPage, L + kWidestPage}));
}

// A template's variable read with a value count of INT_MAX comes in as a list of the most values there are.
TEST_F(HeaderTemplatesTest, AHeadsListOfIntMaxValuesComesInAsTheLongestList) {
    {
        FormBuilder head;
        head.formular({.Titel = "Head"});
        mark(head.element({.Typ = 'R', .x1 = 10, .y1 = 10, .x2 = 600, .y2 = 80, .Blau = kMarke}));
        const ObjNr list = head.variable({.Name = "Sizes", .Kurz = "S", .Formel = "&", .list = {1, 2}});
        const Placed placed = head.place(list, {.x = 400, .y = 14});
        mark(placed.label);
        mark(placed.valueField);
        // The count is raised after placing, so the saved template carries a value count of
        // INT_MAX.
        store().setInt(tables().Variable, list, "Anzahl", std::numeric_limits<int>::max());
        ASSERT_EQ(KopfSpeichern(dir.path().string(), "LIST.KOP"), 1);
    }
    buildForm();
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "LIST.KOP"), 1);
    const ObjNr sizes = store().FindObjekt(tables().Variable, 0, "Kurz", FieldValue(std::string("S")));
    std::int32_t anzahl = 0;
    store().getInt(tables().Variable, sizes, "Anzahl", anzahl);
    // On insertion the count is cut to kMaxListValues.
    EXPECT_EQ(anzahl, kMaxListValues);
}

// The form has its own DATUM outside any head. Insertion still returns 1 and brings the frame,
// line and title, but it leaves out the head's DATUM with its label and value field and reports
// the clash once.
TEST_F(HeaderTemplatesTest, AVariableOfTheSameNameOutsideTheHeadIsReported) {
    saveTemplate("HEAD.KOP", 80);
    {
        FormBuilder form;
        form.formular({.Titel = "Pump"});
        const ObjNr datum = form.variable({.Name = "Our date", .Kurz = "DATUM", .wert = 1});
        form.place(datum, {.x = 40, .y = 300});
        buildRegionTable();
        SeitenMarkenAnlegen();
    }
    ASSERT_EQ(KopfEinfuegen(dir.path().string(), "HEAD.KOP"), 1);
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Variable 'DATUM' already exists"});
    std::string kinds;
    for (const Element& e : elements(true))
        kinds += e.Typ;
    EXPECT_EQ(kinds, "RLT") << "the other elements of the head are there";
    EXPECT_EQ(store().objectCount(tables().Variable), 1u);
}

TEST_F(HeaderTemplatesTest, BrokenTemplatesLeaveTheFormAsItWas) {
    saveTemplate("HEAD.KOP", 80);
    const std::string bytes = platform::readFileBytes(dir / "HEAD.KOP").value();
    std::string otherVersion = bytes;
    // Changing the byte at offset 8 makes the file read as another version; the cut file keeps
    // only its first half.
    otherVersion[8] = '6';
    dir.write("OLD.KOP", otherVersion);
    dir.write("CUT.KOP", bytes.substr(0, bytes.size() / 2));
    buildForm();
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {{"NONE.KOP", "File cannot be loaded!\n" + (dir.path() / "NONE.KOP").string() + ":\n" +
                                           std::string(kFileMissing)},
                          {"OLD.KOP", "Incorrect version!"},
                          {"CUT.KOP", "File cannot be loaded!\n" + (dir.path() / "CUT.KOP").string() + ":\n" +
                                          std::string(kFileDamaged)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        messages.clear();
        // For each broken file the store's snapshot and the object-number counter must be the same
        // after the call, so a failed read neither writes records nor uses up object numbers.
        const auto before = testing::snapshotOf(store(), tables());
        const ObjNr objNrZaehler = store().ObjNrZaehler();
        EXPECT_EQ(KopfEinfuegen(dir.path().string(), c.file), 0);
        // Each failure shows exactly one message: a missing file, a version mismatch or a damaged
        // file.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(testing::snapshotOf(store(), tables()), before);
        EXPECT_EQ(store().ObjNrZaehler(), objNrZaehler);
    }
}

TEST_F(HeaderTemplatesTest, AnUnwritableTemplateIsReported) {
    buildForm();
    // The folder "missing" does not exist, so writing fails, returns 0 and reports one error.
    EXPECT_EQ(KopfSpeichern((dir / "missing").string(), "HEAD.KOP"), 0);
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"File cannot be written!"});
}

} // namespace
} // namespace host::testing
