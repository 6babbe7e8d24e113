// The print listings of the open form.
#include "host/draw/print_listings.h"

#include "host/draw/form_pages.h"
#include "host/draw/page_geometry.h"
#include "host/model/form_tables.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"

#include <cstdio>
#include <string>

namespace host {

using platform::canvas::BkMode;
using platform::canvas::Brush;
using platform::canvas::Canvas;
using platform::canvas::LogFont;

namespace {

// Device x of main lines and of continuation lines that carry the rest of a long text; unlike y,
// these are not scaled by the sheet's resolution.
constexpr int kMainX = 10;
constexpr int kMoreX = 20;

// Builds a printf-style text in a 1024-byte buffer; snprintf cuts anything longer to 1023
// characters, so a very long record field is printed shortened.
std::string format(const char* pattern, auto... args) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Reads a text field of record nr; the read's result is not looked at, so the caller gets whatever
// getText left in a string that starts empty.
std::string textOf(KlasseHandle table, ObjNr nr, std::string_view field) {
    std::string value;
    recordStore().getText(table, nr, field, value);
    return value;
}

// Same as textOf for integer fields; the value starts at 0 before the read.
int intOf(KlasseHandle table, ObjNr nr, std::string_view field) {
    std::int32_t value = 0;
    recordStore().getInt(table, nr, field, value);
    return value;
}

// Comparison codes 0 to 5 map to their symbols; any other code, negative ones included, prints as
// a question mark.
const char* operatorText(int op) {
    static const char* const texts[] = {">", ">=", "<", "<=", "=", "!="};
    return op >= 0 && op < 6 ? texts[op] : "?";
}

// Verknupfen code 1 joins the two comparisons with und and 2 with oder; BedingungenDrucken asks
// only when the code is not 0, and any other code prints nothing between them.
const char* linkText(int link) { return link == 1 ? "und" : link == 2 ? "oder" : ""; }

// Lines at fixed device positions, vertical steps in form units scaled by fy, sheet changes at the bottom.
class ListingWriter {
public:
    // fy_ converts form units to device rows: the device height divided by SeitenHoehe of the
    // current page width. With vertRes 3300 and a page height of 1100 form units, fy_ is 3 and
    // step(20) is 60 device rows.
    ListingWriter(PrintSheets& sheets, ListingPosition& position) : sheets_(sheets), position_(position) {
        const platform::canvas::DeviceCaps& caps = sheets_.canvas().deviceCaps();
        fy_ = double(caps.vertRes) / SeitenHoehe(formPages().SeitenBreite);
    }

    // Truncates toward zero, so with fy_ = 2.5, step(3) gives 7, not 8.
    int step(int formUnits) const { return int(formUnits * fy_); }
    void advance(int formUnits) { position_.y += step(formUnits); }

    // Draws the sheet number near the top right and a one-pixel black frame over the whole device
    // area. It selects the listing font itself, so a sheet started by keepOnSheet has the font
    // back without the caller doing it.
    void header() {
        Canvas& canvas = sheets_.canvas();
        const platform::canvas::DeviceCaps& caps = canvas.deviceCaps();
        canvas.selectBrush(Brush::null());
        selectFont();
        canvas.textOut(caps.horzRes - 400, 1, format("- Seite %d -", position_.sheet));
        canvas.selectPen({platform::canvas::PenStyle::Solid, 1, {0, 0, 0}});
        canvas.rectangle({0, 0, caps.horzRes, caps.vertRes});
    }

    void selectFont() {
        Canvas& canvas = sheets_.canvas();
        // The height is a negative value scaled like the line steps, so the text grows with the
        // device resolution: fy_ = 3 gives -45.
        canvas.selectFont(LogFont{.height = int(-15 * fy_),
                                  .weight = 400,
                                  .charSet = platform::canvas::kSymbolCharset,
                                  .outPrecision = 3,
                                  .clipPrecision = 2,
                                  .quality = 1,
                                  .pitchAndFamily = 0x31,
                                  .faceName = "Ruruver"});
        canvas.setBkMode(BkMode::Transparent);
        canvas.setTextColor({0, 0, 0});
    }

    // A new sheet when y has passed the bottom limit.
    Status keepOnSheet() {
        // The bottom limit keeps 16 form units clear above the lower device edge, and y equal to
        // the limit still prints on this sheet. Example: vertRes 3300 and fy_ 3 give a limit of
        // 3252.
        if (position_.y <= sheets_.canvas().deviceCaps().vertRes - step(16))
            return Status::success();
        // The next sheet starts 20 form units down, below the sheet label written at device y 1. y
        // is reset before newSheet, so after a failure it already points to the top.
        position_.y = step(20);
        // On failure message 245 is shown, the sheet number stays unchanged, and every caller ends
        // its listing with this status.
        if (Status status = sheets_.newSheet(); !status) {
            ShowError(programText(245, "Error Page-New"), "");
            return status;
        }
        // The sheet number is counted before header() so the label shows the new sheet's number.
        ++position_.sheet;
        header();
        return Status::success();
    }

    // Writes at the current y; only advance and keepOnSheet move y, so callers step before or
    // after each line themselves.
    void line(int x, const std::string& text) { sheets_.canvas().textOut(x, position_.y, text); }

private:
    PrintSheets& sheets_;
    // Both members are references: the position outlives the writer, which lets
    // VariablenListeDrucken hand the same position to the branch and condition listings so they
    // continue on its sheet and with its sheet count.
    ListingPosition& position_;
    double fy_ = 1;
};

// A text cut at `bounds` (1-based end positions), empty parts left out.
std::vector<std::string> parts(const std::string& text, std::initializer_list<std::size_t> ends) {
    // Each end yields one entry, even when the text is shorter: a 100-character text with ends
    // {60, 128, 196, 200} gives parts of 60 and 40 characters and two empty ones. Characters after
    // the last end are dropped.
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t end : ends) {
        if (from < text.size())
            out.push_back(text.substr(from, std::min(end, text.size()) - from));
        else
            out.emplace_back();
        // The next part starts at this end, not at the text's size, so once the text runs out
        // every later part is empty.
        from = end;
    }
    return out;
}

// The lines after a variable's main line, by the first character of its formula.
std::vector<std::pair<int, std::string>> formulaLines(const std::string& formel) {
    std::vector<std::pair<int, std::string>> lines;
    // A variable without a formula gets no extra lines, only its main line.
    if (formel.empty())
        return lines;
    // The first character chooses the kind: '#' a table link, '$' a link to a value in a file, '?'
    // and '@' string input and output. Everything else is printed as a formula.
    switch (formel.front()) {
    case '#': {
        // The two lines are the link's path and the text tableLinkDescription builds from its
        // fields.
        const TableLinkFields link = *readTableLinkFields(formel);
        lines.push_back({kMainX, format("  Tabelle: %s", link.path.c_str())});
        lines.push_back({kMainX, tableLinkDescription(link)});
        return lines;
    }
    case '$': {
        char c = 0, file[256] = "", name[256] = "";
        int number = 0;
        double wert = 0;
        // Reads the marker character, two whitespace-free words (file, then name), an integer and
        // a real. Example: "$werte.dat dm 3 1.5" prints the name dm, the file werte.dat and the
        // value 1.500000. %255s stops at white space, so a name containing a space splits across
        // the fields. Fields that are missing keep their empty strings and 0.
        std::sscanf(formel.c_str(), "%c%255s%255s%d%lf", &c, file, name, &number, &wert);
        lines.push_back({kMainX, format("  Verkn\xfcpfung mit %s in %s", name, file)});
        lines.push_back({kMainX, format("  Wert: %lf", wert)});
        return lines;
    }
    case '?':
        lines.push_back({kMainX, "  Zeichenkette Eingabe"});
        return lines;
    case '@':
        lines.push_back({kMainX, "  Zeichenkette Ausgabe"});
        return lines;
    default:
        break;
    }
    // Long formulas are printed in up to four pieces of 60, 68, 68 and 4 characters. The first
    // piece always gets the Formel line; later pieces get a line only when not empty, indented to
    // kMoreX. A 150-character formula gives three lines: 0-60, 60-128 and 128-150.
    const std::vector<std::string> cut = parts(formel, {60, 128, 196, 200});
    lines.push_back({kMainX, "  Formel: " + cut[0]});
    for (std::size_t i = 1; i < cut.size(); ++i) {
        if (!cut[i].empty())
            lines.push_back({kMoreX, "  " + cut[i]});
    }
    return lines;
}

} // namespace

// Prints a heading, then two lines for each Bedingung record, walking the table in NextObjekt
// order from 0 until it returns 0. keepOnSheet runs before each of the two lines, so a record may
// break across sheets between its if line and its then line.
Status BedingungenDrucken(PrintSheets& sheets, ListingPosition& position, ListingHeader header) {
    ListingWriter writer(sheets, position);
    if (header == ListingHeader::Write)
        writer.header();
    writer.selectFont();
    writer.line(kMainX, "Bedingung:");
    // The underline sits 3 form units below the heading and has one underscore for each of its 9
    // letters.
    writer.advance(3);
    writer.line(kMainX, std::string(9, '_'));
    writer.advance(30);
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Bedingung;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        const std::string var1 = textOf(table, nr, "Var_1"), var2 = textOf(table, nr, "Var_2");
        const int link = intOf(table, nr, "Verknupfen");
        // With a Verknupfen code the line holds both comparisons of Var_1; with 0 it holds only
        // the first.
        if (link != 0)
            writer.line(kMainX, format("* Wenn %s %s %s %s %s %s", var1.c_str(), operatorText(intOf(table, nr, "Op_1")),
                                       textOf(table, nr, "Formel_1").c_str(), linkText(link),
                                       operatorText(intOf(table, nr, "Op_2")), textOf(table, nr, "Formel_2").c_str()));
        else
            writer.line(kMainX, format("* Wenn %s %s %s", var1.c_str(), operatorText(intOf(table, nr, "Op_1")),
                                       textOf(table, nr, "Formel_1").c_str()));
        writer.advance(20);
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        const std::string f3 = textOf(table, nr, "Formel_3"), f4 = textOf(table, nr, "Formel_4");
        // Formel_4 is the else value; without it only the then assignment to Var_2 is printed.
        if (!f4.empty())
            writer.line(kMainX,
                        format("  dann %s = %s sonst %s = %s", var2.c_str(), f3.c_str(), var2.c_str(), f4.c_str()));
        else
            writer.line(kMainX, format("  dann %s = %s", var2.c_str(), f3.c_str()));
        // Records are 30 form units apart, against 20 between the two lines of one record.
        writer.advance(30);
    }
    return Status::success();
}

// One block for each Verzweigung record: the pair Wert1_1/Wert2_1, then pairs 2 to 10 on lines of
// their own until the first empty Wert2_k. Pairs after such a gap are not printed. Wert1 values
// are read and printed as integers.
Status VerzweigungenDrucken(PrintSheets& sheets, ListingPosition& position, ListingHeader header) {
    ListingWriter writer(sheets, position);
    if (header == ListingHeader::Write)
        writer.header();
    writer.selectFont();
    writer.line(kMainX, "Verzweigung:");
    writer.advance(3);
    // 11 underscores, one for each letter of the heading. Unlike BedingungenDrucken there is no
    // step after it, since each record starts with a 30-unit step; with no records, y stays on the
    // underline row.
    writer.line(kMainX, std::string(11, '_'));
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Verzweigung;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        writer.advance(30);
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        const std::string var1 = textOf(table, nr, "Var_1"), var2 = textOf(table, nr, "Var_2");
        writer.line(kMainX, format("* Falls %s = %d dann %s = %s", var1.c_str(), intOf(table, nr, "Wert1_1"),
                                   var2.c_str(), textOf(table, nr, "Wert2_1").c_str()));
        for (int k = 2; k <= 10; ++k) {
            const std::string wert2 = textOf(table, nr, "Wert2_" + std::to_string(k));
            if (wert2.empty())
                break;
            writer.advance(20);
            if (Status s = writer.keepOnSheet(); !s)
                return s;
            writer.line(kMainX, format("        %s = %d  ->  %s = %s", var1.c_str(),
                                       intOf(table, nr, "Wert1_" + std::to_string(k)), var2.c_str(), wert2.c_str()));
        }
    }
    return Status::success();
}

// Starts a fresh position on sheet 1 and always writes the header. The ListingPosition default y
// of 20 device rows is replaced by 20 form units scaled with fy_.
Status VariablenListeDrucken(PrintSheets& sheets, ObjNr formular) {
    ListingPosition position;
    ListingWriter writer(sheets, position);
    writer.header();
    const KlasseHandle form = formTables().Formular;
    position.y = writer.step(20);
    writer.selectFont();
    writer.line(kMainX, "* Verzeichnis: " + textOf(form, formular, "Pfad"));
    writer.advance(20);
    writer.line(kMainX, "* Dateiname: " + textOf(form, formular, "FileName"));
    writer.advance(30);
    writer.line(kMainX, "* Titel: " + textOf(form, formular, "Titel"));
    writer.advance(20);
    writer.line(kMainX, "* Beschreibung:");
    writer.advance(20);
    // The description is printed in pieces of 68 characters up to 200, skipping empty pieces. A
    // 100-character description gives two lines, and an empty one leaves only its heading line.
    for (const std::string& part : parts(textOf(form, formular, "Beschreib"), {68, 136, 200})) {
        if (part.empty())
            continue;
        writer.line(kMoreX, "  " + part);
        writer.advance(20);
    }
    writer.line(kMainX, "* Format: " + textOf(form, formular, "Grosse"));
    writer.advance(30);
    // A column heading and a 61-underscore rule, followed by 40 form units before the first
    // variable.
    writer.line(kMainX, "Variablenname" + std::string(28, ' ') + "Kurzzeichen  Einheit");
    writer.advance(10);
    writer.line(kMainX, std::string(61, '_'));
    writer.advance(40);

    RecordStore& store = recordStore();
    const KlasseHandle variables = formTables().Variable;
    // For each variable: a sheet check, then the main line with name, short sign and unit padded
    // to 40, 11 and 7 characters. Each formula line follows after a 20-unit step and a sheet check
    // of its own, so a long formula can continue on the next sheet.
    for (ObjNr nr = store.NextObjekt(variables, 0); nr != 0; nr = store.NextObjekt(variables, nr)) {
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        writer.line(kMainX, format("* %-40s  %-11s  %-7s", textOf(variables, nr, "Name").c_str(),
                                   textOf(variables, nr, "Kurz").c_str(), textOf(variables, nr, "Einheit").c_str()));
        for (const auto& [x, text] : formulaLines(textOf(variables, nr, "Formel"))) {
            writer.advance(20);
            if (Status s = writer.keepOnSheet(); !s)
                return s;
            writer.line(x, text);
        }
        writer.advance(40);
    }
    // The branch and condition listings follow only when their tables hold a record. They get this
    // position with Continue, so they go on after a 40-unit gap on the current sheet with the same
    // sheet numbering, and any failure ends the whole listing.
    if (store.NextObjekt(formTables().Verzweigung, 0) != 0) {
        writer.advance(40);
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        if (Status s = VerzweigungenDrucken(sheets, position, ListingHeader::Continue); !s)
            return s;
    }
    if (store.NextObjekt(formTables().Bedingung, 0) != 0) {
        writer.advance(40);
        if (Status s = writer.keepOnSheet(); !s)
            return s;
        if (Status s = BedingungenDrucken(sheets, position, ListingHeader::Continue); !s)
            return s;
    }
    return Status::success();
}

} // namespace host
