// Writing the variable list of the open form as an HTML table.
#include "host/draw/html_formula_export.h"

#include "host/model/form_tables.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"

#include <cstdio>

namespace host {
namespace {

// Windows-1252 text as UTF-8 with the characters of markup escaped.
std::string escaped(std::string_view cp1252) {
    // Converts the whole text to UTF-8 first and escapes afterwards. The bytes of a multi-byte
    // UTF-8 sequence are all 0x80 or above, so they never match a markup character and pass
    // through unchanged.
    std::string out;
    for (char c : platform::cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

// Each pair is a column width in percent and a heading. The widths 4+28+8+8+2+50 add up to 100,
// and the data cells use the same widths in the same order.
constexpr const char* kHeadCells[][2] = {{"4", "Nr."}, {"28", "Variable Name"}, {"8", "Kurzname"}, {"8", "Einheit"},
                                         {"2", "Typ"}, {"50", "Formel"}};

std::string header() {
    std::string out = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                      "<HTML>\n<HEAD>\n"
                      "<META http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n"
                      "<META content=\"ZERVOLAN\" name=GENERATOR>\n"
                      "</HEAD>\n<BODY>\n"
                      "<TABLE CELLSPACING=0 BORDER=4 CELLPADDING=6 WIDTH=800 bordercolordark=Gray "
                      "bordercolorlight=DodgerBlue>\n<TR>\n";
    for (const auto& cell : kHeadCells) {
        out += std::string("\t<TD WIDTH=\"") + cell[0] + "%\" VALIGN=\"TOP\" bgcolor=LightGoldenrodYellow>\n";
        out += std::string("\t\t<FONT COLOR=\"#0000ff\" SIZE=2 face=cursive>") + cell[1] + "\n\t</TD>\n";
    }
    return out + "</TR>\n";
}

std::string cell(int width, std::string_view cp1252) {
    // Every data cell goes through escaped(), so names, short names and formulas cannot break the
    // table markup.
    return "\t<TD WIDTH=\"" + std::to_string(width) + "%\" VALIGN=\"TOP\">\n\t\t<FONT style=\"FONT-FAMILY: ruruver\">" +
           escaped(cp1252) + "\n\t</TD>\n";
}

// The unit is cut to six characters, not bytes: a Windows-1252 character is one byte.
std::string unitText(const std::string& einheit) {
    // An empty unit still fills its cell with a visible dash text; any other unit keeps at most
    // its first six characters.
    if (einheit.empty())
        return "  --  ";
    return einheit.substr(0, 6);
}

// Types 2 and 7 give "A", type 3 gives "K", and every other type gives "T". The table has already
// dropped types 0, 1, 5 and 6, so "T" covers type 4 and any others.
std::string typeLetter(int varTyp) {
    if (varTyp == 2 || varTyp == 7)
        return "  A  ";
    if (varTyp == 3)
        return "  K  ";
    return "  T  ";
}

} // namespace

std::string htmlFormulaText(const std::string& formel) {
    // The first character chooses the description, so an empty formula is returned at once.
    if (formel.empty())
        return formel;
    switch (formel.front()) {
    case '#':
        return tableLinkDescription(*readTableLinkFields(formel));
    case '$': {
        char kind = 0;
        char form[256] = {}, value[256] = {};
        // The %c takes the leading '$', and each %s skips the whitespace before it. For example,
        // "$PUMP Q" gives form "PUMP" and value "Q", shown as "Link with Q in PUMP".
        std::sscanf(formel.c_str(), "%c%255s%255s", &kind, form, value);
        return platform::formatC(programText(310, "Link with %s in %s").c_str(), value, form);
    }
    case '?':
        return programText(315, "Input as string");
    case '@':
        return programText(314, "Output as string");
    default:
        return formel;
    }
}

std::string htmlFormulaTable() {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    std::string out = header();
    int row = 0;
    // Walks the Variable records in store order. A record number of 0 ends the walk.
    for (ObjNr nr = store.NextObjekt(t.Variable, 0); nr != 0; nr = store.NextObjekt(t.Variable, nr)) {
        std::string name, kurz, einheit, formel;
        std::int32_t varTyp = 0;
        store.getText(t.Variable, nr, "Name", name);
        store.getText(t.Variable, nr, "Kurz", kurz);
        store.getText(t.Variable, nr, "Einheit", einheit);
        store.getText(t.Variable, nr, "Formel", formel);
        store.getInt(t.Variable, nr, "VarTyp", varTyp);
        // Types 0, 1, 5 and 6 are left out of the table.
        if (varTyp == 0 || varTyp == 1 || varTyp == 5 || varTyp == 6)
            continue;
        out += "<TR>\n";
        // The row number counts only the rows that are written, so skipped variables leave no
        // gaps. The seventh written row shows "007".
        out += cell(4, platform::formatC("%03d", ++row));
        out += cell(28, name);
        out += cell(8, kurz);
        out += cell(8, unitText(einheit));
        out += cell(2, typeLetter(varTyp));
        out += cell(50, htmlFormulaText(formel));
        out += "</TR>\n";
    }
    return out + "</TABLE>\n</BODY>\n</HTML>\n";
}

int HtmlFormelExport::WriteHtmlFormulaTable() {
    // The whole document is built in memory first and then handed to the atomic write in one
    // piece.
    if (!platform::writeFileAtomically(path_, htmlFormulaTable())) {
        askUser("Error file writed", kModelCaption, common::MessageButtons::Ok);
        return 0;
    }
    return 1;
}

} // namespace host
