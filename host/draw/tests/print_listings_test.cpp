// The print listings through recording sheets: lines and their positions, formulas, conditions, branches and
// sheet changes with numbered headers.
#include "host/draw/print_listings.h"

#include "draw_fixture.h"

#include <algorithm>
#include <memory>

namespace host::testing {
namespace {

using platform::canvas::DeviceCaps;
using platform::canvas::RecordingCanvas;

// Keeps every sheet of a listing as its own recording. canvas() always returns the newest sheet,
// so the listing draws on the sheet it last asked for. The tests then read each sheet by its
// index.
class ListingSheets final : public PrintSheets {
public:
    // The first sheet exists from the start, so canvas() is valid before any newSheet call.
    explicit ListingSheets(DeviceCaps caps) : caps_(caps) { sheets.push_back(std::make_unique<RecordingCanvas>(caps)); }
    platform::canvas::Canvas& canvas() override { return *sheets.back(); }
    Status newSheet() override {
        sheets.push_back(std::make_unique<RecordingCanvas>(caps_));
        return Status::success();
    }
    // The text lines of a sheet, as "y text".
    std::vector<std::string> texts(std::size_t sheet) const {
        std::vector<std::string> out;
        // Only TextOut records are kept. at() throws for a sheet index that was never created.
        for (const std::string& l : sheets.at(sheet)->lines({"TextOut"}))
            out.push_back(l);
        return out;
    }
    std::vector<std::unique_ptr<RecordingCanvas>> sheets;

private:
    // Kept so that every added sheet has the same size as the first.
    DeviceCaps caps_;
};

// 660 x 890 device units: one device unit per form unit of an A4 page.
const DeviceCaps kSheet = DeviceCaps::forSize(660, 890);

class ListingTest : public DrawTest {
protected:
    // The description is 130 characters long. A test below expects a line of 68 of them, so the
    // listing wraps it across lines.
    ObjNr form() {
        return recordStore().InsertObjekt(formTables().Formular,
                                          {std::string("C:\\FORMS"), std::string("BELT.FRM"), std::string("Belt"),
                                           std::string(130, 'd'), std::string("DIN-A4")});
    }
    void condition(int op1, int link, int op2, const std::string& formel4) {
        recordStore().InsertObjekt(formTables().Bedingung,
                                   {std::string("A"), op1, std::string("1"), link, op2, std::string("2"),
                                    std::string("B"), std::string("3"), formel4});
    }
    // Builds 22 fields: the two names, the numbers 1 to 10, then ten values. Values past ten are
    // ignored, and missing ones are padded with empty strings.
    void branch(std::vector<std::string> values) {
        std::vector<FieldValue> fields{std::string("S"), std::string("T")};
        for (int k = 1; k <= 10; ++k)
            fields.emplace_back(k);
        for (std::size_t k = 0; k < 10; ++k)
            fields.emplace_back(k < values.size() ? values[k] : std::string());
        recordStore().InsertObjekt(formTables().Verzweigung, fields);
    }
    // Matches a substring anywhere in any line, so the position and the text of one call can be
    // checked separately.
    static bool has(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// The page header sits at y 1 and the directory and file lines at y 20 and 40. A table formula is
// shown by its table name with its dependency note, and "?" is shown as string input. The whole
// sheet gets a single 660 x 890 frame.
TEST_F(ListingTest, TheVariableDocumentation) {
    const ObjNr f = form();
    variable(
        {.Name = "Power", .Kurz = "P", .Einheit = "kW", .Formel = std::string(60, 'a') + std::string(68, 'b') + "cc"});
    variable({.Name = "Table", .Kurz = "T", .Formel = "#PRESS 2 DRUCK"});
    variable({.Name = "Text", .Kurz = "X", .Formel = "?"});
    ListingSheets sheets(kSheet);
    ASSERT_TRUE(VariablenListeDrucken(sheets, f).ok());
    ASSERT_EQ(sheets.sheets.size(), 1u);
    const auto lines = sheets.texts(0);
    EXPECT_TRUE(has(lines, "TextOut(260,1,\"- Seite 1 -\")"));
    EXPECT_TRUE(has(lines, "TextOut(10,20,\"* Verzeichnis: C:\\\\FORMS\")"));
    EXPECT_TRUE(has(lines, "TextOut(10,40,\"* Dateiname: BELT.FRM\")"));
    EXPECT_TRUE(has(lines, "\"  " + std::string(68, 'd') + "\""));
    EXPECT_TRUE(has(lines, "\"* Power" + std::string(35, ' ') + "  P            kW     \""));
    EXPECT_TRUE(has(lines, "TextOut(10,") && has(lines, "\"  Formel: " + std::string(60, 'a') + "\""));
    EXPECT_TRUE(has(lines, "TextOut(20,") && has(lines, "\"  " + std::string(68, 'b') + "\""));
    EXPECT_TRUE(has(lines, "\"  cc\""));
    EXPECT_TRUE(has(lines, "\"  Tabelle: PRESS\""));
    EXPECT_TRUE(has(lines, "Dependent on DRUCK Option Blend"));
    EXPECT_TRUE(has(lines, "\"  Zeichenkette Eingabe\""));
    EXPECT_EQ(sheets.sheets[0]->lines({"Rectangle"}), (std::vector<std::string>{"Rectangle(0,0,660,890)"}));
}

TEST_F(ListingTest, ConditionsAndBranches) {
    // With a non-empty fourth formula, the second condition gains a "sonst" part. The first
    // condition, with an empty one, shows only "dann".
    condition(1, 2, 5, "");
    condition(4, 0, 0, "9");
    // The third value is empty, so the branch stops after y and z is never listed.
    branch({"x", "y", "", "z"});
    ListingSheets sheets(kSheet);
    ListingPosition at;
    ASSERT_TRUE(BedingungenDrucken(sheets, at, ListingHeader::Write).ok());
    auto lines = sheets.texts(0);
    EXPECT_TRUE(has(lines, "TextOut(10,20,\"Bedingung:\")"));
    EXPECT_TRUE(has(lines, "\"* Wenn A >= 1 oder != 2\""));
    EXPECT_TRUE(has(lines, "\"  dann B = 3\""));
    EXPECT_TRUE(has(lines, "\"* Wenn A = 1\""));
    EXPECT_TRUE(has(lines, "\"  dann B = 3 sonst B = 9\""));

    ListingSheets branches(kSheet);
    ListingPosition start;
    // Continue mode starts at the given position without writing the page header that Write mode
    // produces.
    ASSERT_TRUE(VerzweigungenDrucken(branches, start, ListingHeader::Continue).ok());
    lines = branches.texts(0);
    EXPECT_FALSE(has(lines, "Seite")) << "a continued listing writes no header";
    EXPECT_TRUE(has(lines, "\"* Falls S = 1 dann T = x\""));
    EXPECT_TRUE(has(lines, "\"        S = 2  ->  T = y\""));
    EXPECT_FALSE(has(lines, "T = z")) << "the first empty value ends the branch";
}

// Thirty variables and ten conditions overflow one 890-unit sheet. Each sheet must carry its own
// number, counted from 1, and no text may start within the last 16 units.
TEST_F(ListingTest, LongListingsGoOnOnNumberedSheets) {
    const ObjNr f = form();
    for (int i = 0; i < 30; ++i)
        variable({.Name = "V" + std::to_string(i), .Kurz = "V" + std::to_string(i)});
    for (int i = 0; i < 10; ++i)
        condition(0, 0, 0, "");
    ListingSheets sheets(kSheet);
    ASSERT_TRUE(VariablenListeDrucken(sheets, f).ok());
    ASSERT_GE(sheets.sheets.size(), 2u);
    for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
        const auto lines = sheets.texts(s);
        EXPECT_TRUE(has(lines, "\"- Seite " + std::to_string(s + 1) + " -\""));
        for (const std::string& l : lines) {
            // The y value follows the first comma: "TextOut(10,20,…" gives the substring "20,…",
            // and stoi reads 20.
            const int y = std::stoi(l.substr(l.find(',') + 1));
            EXPECT_LE(y, 890 - 16) << l;
        }
    }
    // Counted over all sheets, because the conditions may continue onto a later sheet than the
    // variables.
    int conditions = 0;
    for (std::size_t s = 0; s < sheets.sheets.size(); ++s) {
        for (const std::string& l : sheets.texts(s))
            conditions += l.find("* Wenn") != std::string::npos;
    }
    EXPECT_EQ(conditions, 10) << "the conditions follow the variables";
}

} // namespace
} // namespace host::testing
