// Building and writing the XML export of the open form and its data file.
#include "host/draw/xml_export.h"

#include "host/model/form_tables.h"
#include "host/model/help_text_split.h"
#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "platform/base/encoding.h"
#include "platform/base/file_changes.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/canvas/font_mapping.h"
#include "platform/odbc/catalogue.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/database_text.h"
#include "platform/odbc/diagnostics.h"
#include "platform/odbc/statement.h"

#include <pugixml.hpp>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace host {
namespace {

// The lang attribute on every DESCRIPTION element, whether it comes from description() or from
// fieldDescription().
constexpr const char* kLang = "Deutsch";
// The name attribute of the single WORKFLOW element that build() writes.
constexpr const char* kWorkflowName = "ZERVOLAN";

// The form's Windows-1252 bytes as the UTF-8 the document holds.
std::string u(std::string_view cp1252) { return platform::cp1252ToUtf8(cp1252); }

// A text the form shows in the symbol face: its Greek codes become the Greek letters, every other byte the
// Windows-1252 character.
std::string symbolFaceUtf8(std::string_view bytes) {
    // Each code point is encoded as UTF-8 by hand: one byte below 0x80, two bytes below 0x800,
    // three bytes otherwise. Example: 0x3B1 is at least 0x80 and below 0x800, so it becomes
    // 0xC0|(0x3B1>>6) = 0xCE followed by 0x80|(0x3B1&0x3F) = 0xB1.
    std::string out;
    for (const char byte : bytes) {
        const char32_t cp = platform::symbolFaceToCodePoint(static_cast<unsigned char>(byte));
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Appends a child with the given name and returns it, so calls can nest, as in
// element(element(system, "FEATURE"), "DESCRIPTION").
pugi::xml_node element(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

// Every value passed here is Windows-1252 and is converted exactly once. Callers that already hold
// UTF-8, such as name(f), call set_value directly so the text is not converted a second time.
void attribute(pugi::xml_node node, const char* name, std::string_view cp1252) {
    node.append_attribute(name).set_value(u(cp1252).c_str());
}

// Adds the converted text as a PCDATA child of the node.
void text(pugi::xml_node node, std::string_view cp1252) {
    node.append_child(pugi::node_pcdata).set_value(u(cp1252).c_str());
}

// Writes a DESCRIPTION child with the lang attribute and the given text, and returns it so the
// caller can attach more.
pugi::xml_node description(pugi::xml_node parent, std::string_view cp1252) {
    pugi::xml_node d = element(parent, "DESCRIPTION");
    attribute(d, "lang", kLang);
    text(d, cp1252);
    return d;
}

// The declaration names ISO-8859-1, so any document declared here must be saved through latin1().
// Saving it another way would make the stated encoding disagree with the bytes.
void declare(pugi::xml_document& doc) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "ISO-8859-1";
}

// The document as ISO-8859-1: a character beyond Latin-1 becomes a character reference (the document's own
// markup is ASCII, so a reference only ever stands in text or an attribute value).
std::string latin1(const pugi::xml_document& doc) {
    // Serialises as UTF-8 with two-space indentation first, then recodes the result one character
    // at a time.
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string utf8 = out.str();
    std::string bytes;
    bytes.reserve(utf8.size());
    // The top bits of the lead byte give the length and its payload bits; each continuation byte
    // adds six more bits. Example: C3 A9 gives cp = 0x03, then (0x03<<6)|0x29 = 0xE9, which is
    // below 0x100 and is written as one byte. E2 82 AC gives 0x20AC, which is written as
    // "&#8364;".
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        int length = 1;
        if (c >= 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            length = 2;
            cp = c & 0x1F;
        }
        // The bound on i + k stops reading at the end of the buffer when the last sequence is cut
        // short.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (cp < 0x100)
            bytes.push_back(static_cast<char>(cp));
        else
            bytes += platform::formatC("&#%u;", static_cast<unsigned>(cp));
    }
    return bytes;
}

// Bundles the record store and the form tables. v starts empty or 0, and that is what the helpers
// return if the getter does not set it.
struct Tables {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();

    std::string text(KlasseHandle k, ObjNr nr, std::string_view name) {
        std::string v;
        store.getText(k, nr, name, v);
        return v;
    }
    // The stored 32-bit value is returned as an int.
    int number(KlasseHandle k, ObjNr nr, std::string_view name) {
        std::int32_t v = 0;
        store.getInt(k, nr, name, v);
        return v;
    }
    // Reads the variable's Hilf_k field (k is 1 to 3 in this file) as a help-text record number. A
    // 0, or a record without data, gives an empty string.
    std::string help(ObjNr variable, int k) {
        const ObjNr hilf = number(t.Variable, variable, "Hilf_" + std::to_string(k));
        if (hilf == 0 || store.objectData(t.HilfText, hilf) == nullptr)
            return {};
        const std::string_view block = store.textBlock(t.HilfText, hilf);
        // The block is cut at its first NUL. When there is none, find gives npos and substr keeps
        // the whole block.
        return std::string(block.substr(0, block.find('\0')));
    }
};

// The record one field writer gets.
struct Field {
    // The running position written as pos-id. It is shared by the input and output passes.
    int counter = 0;
    std::string Name, Kurz, Einheit, Formel, value, Minimal, Maximal;
    bool symbolFaceLabel = false; // the label shows the name in the symbol face
    int size = 0, decimalSize = 0;
    std::string help1, help2, help3;
    // Set to false when the value placement's region has a FonElement whose Pen is non-zero.
    bool show = true;
};

// A help text splits into the tooltip and the help file.
struct HelpParts {
    std::string tooltip;
    std::string file;
};
// Both halves come from help1: fieldDescription() uses the file part and tooltip() uses the
// tooltip part.
HelpParts splitHelp(const std::string& help) {
    HelpParts parts;
    HilfTextTrennen(help, parts.tooltip, parts.file);
    return parts;
}

// A limit is written when it is a plain number as written (or empty); "Keine" and anything else are not.
bool isPlainNumber(const std::string& limit) {
    // An empty limit counts as plain, so inputField writes it as an empty attribute. A limit
    // counts only when the parsed number covers the whole text; trailing characters after the
    // number reject it.
    if (limit.empty())
        return true;
    const auto parsed = platform::parseNumberPrefix(limit);
    return parsed && parsed->length == limit.size();
}

// Keeps data_ across build(), so one Exporter serves exactly one build. A second build would
// append further VARIABLE elements to the same data document.
class Exporter {
public:
    explicit Exporter(const XmlExportRequest& request) : request_(request) {}

    // The order of the XML is fixed: header fieldset, then the form with workflow links, the
    // column heads, the input rows, the buttons, the output rows and a second set of workflow
    // links, then the footer in the step.
    XmlExportTexts build() {
        pugi::xml_document doc;
        declare(doc);
        // A processing instruction that points the browser at a stylesheet given by a relative
        // path.
        doc.append_child(pugi::node_pi).set_name("xml-stylesheet");
        doc.last_child().set_value("type=\"text/xsl\" href=\"xsl\\visframe.xsl\"");
        pugi::xml_node root = element(doc, "NETDRAW_XML");
        pugi::xml_node workflow = element(root, "WORKFLOW");
        attribute(workflow, "name", kWorkflowName);
        attribute(workflow, "id", "Wokflow-1");
        // These workflow attributes are always written, and always empty.
        for (const char* name : {"version", "date", "written-by", "last-change-by", "last-change-date"})
            attribute(workflow, name, "");
        const std::string titel = db_.text(db_.t.Formular, request_.formular, "Titel");
        description(workflow, titel);
        pugi::xml_node step = element(workflow, "STEP");
        attribute(step, "name", titel);
        description(step, titel);
        pugi::xml_node header = fieldset(step, "header_links", "th-not-header");
        description(header, "Header-links");
        pugi::xml_node form = element(step, "FORM");
        attribute(form, "name", "Rechenblatt");
        attribute(form, "id", "main-form");
        attribute(form, "method", "get");
        attribute(form, "targetframe", "all");
        attribute(form, "hidden-value", request_.formBaseName);
        fieldset(form, "workflow_links", "th-not-header");
        pugi::xml_node inputs = fieldset(form, "Eingabe der Daten", "th");
        pugi::xml_node columns = element(inputs, "FEATURE_SYSTEM");
        for (const char* head : {"Nr.", "Bezeichnung", "Symbol", "SOLL", "IST", "Einheit"})
            description(element(columns, "FEATURE"), head);
        description(inputs, "Eingabe der Daten");
        // The variables come in reading order. The same list is walked once per side, so a
        // variable may appear in both fieldsets or in neither.
        const std::vector<ObjNr> fields = WertfelderOrdnen();
        // counter_ keeps counting through the output pass, so pos-id stays unique across both
        // fieldsets. Example: after three input rows have been written, the first output row gets
        // 4.
        counter_ = 1;
        for (ObjNr entry : fields)
            writeEntry(inputs, entry, Side::Input);
        buttons(form);
        pugi::xml_node outputs = fieldset(form, "AusgabeDaten", "th");
        description(outputs, "Ausgabe");
        for (ObjNr entry : fields)
            writeEntry(outputs, entry, Side::Output);
        fieldset(form, "workflow_links", "th-not-header");
        description(fieldset(step, "footer", "text"), "Footer");

        XmlExportTexts texts;
        texts.exportFile = latin1(doc);
        // A data file is produced only when some list field added rows through addDataVariable().
        if (data_.first_child())
            texts.dataFile = latin1(data_);
        return texts;
    }

private:
    enum class Side { Input, Output };

    static pugi::xml_node fieldset(pugi::xml_node parent, const char* name, const char* type) {
        pugi::xml_node f = element(parent, "FIELDSET");
        attribute(f, "name", name);
        attribute(f, "type", type);
        return f;
    }

    // entry is a VarObj value from WertfelderOrdnen(). Its Kurz is read, and the variable is then
    // looked up again by that short name. Any early return skips the entry without advancing
    // counter_.
    void writeEntry(pugi::xml_node parent, ObjNr entry, Side side) {
        const FormTables& t = db_.t;
        RecordStore& store = db_.store;
        const ObjNr variable = store.FindObjekt(t.Variable, 0, "Kurz", FieldValue(db_.text(t.Variable, entry, "Kurz")));
        if (variable == 0)
            return;
        const ObjNr wert = store.FindObjekt(t.VarWert, 0, "VarObj", FieldValue(variable));
        if (wert == 0)
            return;
        double value = 0;
        store.getDouble(t.VarWert, wert, "Wert", value);
        const int varTyp = db_.number(t.Variable, variable, "VarTyp");
        Field f;
        f.Formel = db_.text(t.Variable, variable, "Formel");
        // A formula that is not a table link gives a default TableLinkFields. Its empty kind then
        // selects neither the list case nor the linked output case.
        const TableLinkFields list = readTableLinkFields(f.Formel).value_or(TableLinkFields{});
        enum class Kind { None, Input, Constant, List, Output } kind = Kind::None;
        // On the input side, VarTyp 0, 1 and 5 are inputs, 3 is a constant, and 4 is a list only
        // for a whole-table reference. On the output side, VarTyp 2 and 7 are written, and 4 is
        // written when its reference kind is 1, 2, 3, -2 or -3. So a VarTyp 3 variable appears
        // only among the inputs.
        if (side == Side::Input) {
            if (varTyp == 0 || varTyp == 1 || varTyp == 5)
                kind = Kind::Input;
            else if (varTyp == 3)
                kind = Kind::Constant;
            else if (varTyp == 4 && list.kind == reference_kind::kWholeTable)
                kind = Kind::List;
        } else {
            const auto c = list.kind;
            if (varTyp == 2 || varTyp == 7 ||
                (varTyp == 4 && c && (*c == 1 || *c == 2 || *c == 3 || *c == -2 || *c == -3)))
                kind = Kind::Output;
        }
        if (kind == Kind::None)
            return;
        const ObjNr placement = store.FindObjekt(t.Plazierung, 0, "WertObj", FieldValue(wert));
        if (placement != 0) {
            const ObjNr fon =
                store.FindObjekt(t.FonElement, 0, "RgnNr", FieldValue(db_.number(t.Plazierung, placement, "RgnNr")));
            // When the region has no FonElement the field is shown. Otherwise it is shown only
            // when Pen is 0.
            f.show = fon == 0 || db_.number(t.FonElement, fon, "Pen") == 0;
        }
        f.counter = counter_;
        f.Name = db_.text(t.Variable, variable, "Name");
        f.symbolFaceLabel = labelInSymbolFace(variable);
        f.Kurz = db_.text(t.Variable, variable, "Kurz");
        f.Einheit = db_.text(t.Variable, variable, "Einheit");
        f.Minimal = db_.text(t.Variable, variable, "Minimal");
        f.Maximal = db_.text(t.Variable, variable, "Maximal");
        f.size = db_.number(t.Variable, variable, "Feldweite");
        f.decimalSize = db_.number(t.Variable, variable, "Nachkomma");
        // Text-valued variables take the placement's Inhalt, or an empty string when there is no
        // placement. All others are formatted with "%2.1lf": 3.14159 becomes "3.1" and 12 becomes
        // "12.0".
        const bool textValue = (side == Side::Input && varTyp == 5) || (side == Side::Output && varTyp == 7);
        f.value = textValue ? (placement != 0 ? db_.text(t.Plazierung, placement, "Inhalt") : std::string())
                            : platform::formatC("%2.1lf", value);
        f.help1 = db_.help(variable, 1);
        // Help texts 2 and 3 serve only as the minimum and maximum alerts of input fields, so they
        // are read only for inputs.
        if (kind == Kind::Input) {
            f.help2 = db_.help(variable, 2);
            f.help3 = db_.help(variable, 3);
        }
        switch (kind) {
        case Kind::Input:
            inputField(parent, f);
            break;
        case Kind::Constant:
            valueField(parent, f, "outputfield");
            break;
        case Kind::List:
            listField(parent, f, list);
            break;
        // Only Kind::Output reaches this branch, because Kind::None has already returned.
        default:
            outputField(parent, f);
            break;
        }
        ++counter_;
    }

    // The variable's name as its label shows it (UTF-8).
    static std::string name(const Field& f) { return f.symbolFaceLabel ? symbolFaceUtf8(f.Name) : u(f.Name); }

    // True when a label of the variable's placements is drawn in the symbol face.
    bool labelInSymbolFace(ObjNr variable) {
        const FormTables& t = db_.t;
        RecordStore& store = db_.store;
        for (ObjNr p = store.NextObjekt(t.Plazierung, 0); p != 0; p = store.NextObjekt(t.Plazierung, p)) {
            if (db_.number(t.Plazierung, p, "VarObj") != static_cast<int>(variable))
                continue;
            const int label = db_.number(t.Plazierung, p, "TextNr");
            // A negative TextNr means the placement has no label text, so it cannot decide the
            // face.
            if (label < 0)
                continue;
            for (ObjNr x = store.NextObjekt(t.Text, 0); x != 0; x = store.NextObjekt(t.Text, x))
                if (db_.number(t.Text, x, "RgnNr") == label)
                    return platform::canvas::isSymbolFace(db_.text(t.Text, x, "FaceName"));
        }
        return false;
    }

    // tip-src is written only when the help text has a file part, as
    // htmlDirectory/formBaseName/file. The element text is name(f), which is already UTF-8 and so
    // bypasses text().
    pugi::xml_node fieldDescription(pugi::xml_node parent, const Field& f) {
        pugi::xml_node d = element(parent, "DESCRIPTION");
        attribute(d, "lang", kLang);
        const HelpParts help = splitHelp(f.help1);
        if (!help.file.empty()) {
            attribute(d, "tip-type", "info");
            attribute(d, "tip-src", request_.htmlDirectory + "/" + request_.formBaseName + "/" + help.file);
        }
        d.append_child(pugi::node_pcdata).set_value(name(f).c_str());
        return d;
    }

    // Writes two FEATURE entries in a fixed order: Kurz first, Einheit second.
    static void features(pugi::xml_node parent, const Field& f) {
        pugi::xml_node system = element(parent, "FEATURE_SYSTEM");
        text(element(element(system, "FEATURE"), "DESCRIPTION"), f.Kurz);
        text(element(element(system, "FEATURE"), "DESCRIPTION"), f.Einheit);
    }

    // The element is named by the short name, and pos-id carries the running counter.
    static pugi::xml_node formElement(pugi::xml_node parent, const Field& f, const char* type) {
        pugi::xml_node e = element(parent, "FORM_ELEMENT");
        attribute(e, "name", f.Kurz);
        attribute(e, "pos-id", std::to_string(f.counter));
        attribute(e, "type", type);
        attribute(e, "show", f.show ? "yes" : "no");
        return e;
    }

    static void widths(pugi::xml_node e, const Field& f) {
        // The default-value attribute always holds the literal word CDATA.
        attribute(e, "default-value", "CDATA");
        attribute(e, "size", std::to_string(f.size));
        attribute(e, "decimal-size", std::to_string(f.decimalSize));
    }

    // The help-tooltip attribute is written only when help1 has a tooltip part.
    static void tooltip(pugi::xml_node e, const Field& f) {
        const HelpParts help = splitHelp(f.help1);
        if (!help.tooltip.empty())
            attribute(e, "help-tooltip", help.tooltip);
    }

    // Builds FIELDSET, then its type, DESCRIPTION and FEATURE_SYSTEM, and returns the FORM_ELEMENT
    // for the caller to fill. Input, constant and list fields share this order.
    pugi::xml_node openField(pugi::xml_node parent, const Field& f, const char* fieldType, const char* elementType) {
        pugi::xml_node set = element(parent, "FIELDSET");
        set.append_attribute("name").set_value(name(f).c_str());
        attribute(set, "type", fieldType);
        fieldDescription(set, f);
        features(set, f);
        return formElement(set, f, elementType);
    }

    void inputField(pugi::xml_node parent, const Field& f) {
        pugi::xml_node e = openField(parent, f, "1-0", "inputfield");
        widths(e, f);
        // A limit of "Keine", or one that is not a plain number, drops both the value and its
        // alert. The alert is written only together with its value. Example: Minimal "0" with
        // help2 "too small" gives minimal-value="0" and minimal-alert="too small", while Maximal
        // "Keine" adds nothing.
        auto limit = [&](const std::string& value, const std::string& alert, const char* valueName,
                         const char* alertName) {
            if (value == "Keine" || !isPlainNumber(value))
                return;
            attribute(e, valueName, value);
            if (!alert.empty())
                attribute(e, alertName, alert);
        };
        limit(f.Minimal, f.help2, "minimal-value", "minimal-alert");
        limit(f.Maximal, f.help3, "maximal-value", "maximal-alert");
        tooltip(e, f);
        pugi::xml_node input = element(e, "INPUT");
        attribute(input, "type", "text");
        text(input, f.value);
    }

    // Used for constants. The fieldset type is "1-0" like an input, while the element type passed
    // in is outputfield.
    void valueField(pugi::xml_node parent, const Field& f, const char* elementType) {
        pugi::xml_node e = openField(parent, f, "1-0", elementType);
        widths(e, f);
        tooltip(e, f);
        pugi::xml_node input = element(e, "INPUT");
        attribute(input, "type", "text");
        text(input, f.value);
    }

    // Unlike openField, FEATURE_SYSTEM comes before DESCRIPTION here. The fieldset type is "0-1",
    // no widths are written, and the INPUT carries no value text.
    void outputField(pugi::xml_node parent, const Field& f) {
        pugi::xml_node set = element(parent, "FIELDSET");
        set.append_attribute("name").set_value(name(f).c_str());
        attribute(set, "type", "0-1");
        features(set, f);
        fieldDescription(set, f);
        pugi::xml_node e = formElement(set, f, "outputfield");
        tooltip(e, f);
        attribute(element(e, "INPUT"), "type", "text");
    }

    void listField(pugi::xml_node parent, const Field& f, const TableLinkFields& list) {
        pugi::xml_node e = openField(parent, f, "1-0", "listfield");
        widths(e, f);
        attribute(e, "input-selected", "i2");
        tooltip(e, f);
        // If the rows could not be read at all, EXTERNAL_VALUE is still written but no data
        // variable is added. If reading stopped at a text failure, both are dropped. Any other end
        // keeps the rows read so far.
        const auto rows = listRows(list);
        if (rows && rows->end == XmlRowsEnd::TextFailed)
            return; // the field's rows are dropped, and so is its external value
        if (rows)
            addDataVariable(f.Kurz, rows->rows);
        pugi::xml_node external = element(e, "EXTERNAL_VALUE");
        attribute(external, "database", "wkstdb.mdb");
        attribute(external, "query", "SELECT *");
    }

    // The format defaults to an ASCII table. A bare file name, with no slash or backslash, is
    // taken relative to the form directory before it is resolved. An ASCII file that cannot be
    // found or read gives nullopt without a message.
    std::optional<XmlDataRows> listRows(const TableLinkFields& list) {
        const int format = list.format.value_or(kAsciiTable);
        if (format == kAsciiTable) {
            std::string file = list.path;
            if (file.find('\\') == std::string::npos && file.find('/') == std::string::npos)
                file = request_.formDirectory.string() + "/" + file;
            const auto path = platform::resolveExisting(file, request_.formDirectory);
            auto rows = path ? readTableFileRows(*path) : std::nullopt;
            return rows ? std::optional(XmlDataRows{std::move(*rows)}) : std::nullopt;
        }
        if (!isDatabaseFormat(format))
            return std::nullopt;
        // Database formats need the request's dataSource callback. A missing callback or a null
        // connection leads to message 279, like a failed read.
        platform::odbc::Connection* connection = request_.dataSource ? request_.dataSource(format) : nullptr;
        std::optional<XmlDataRows> rows;
        if (connection != nullptr)
            rows = readDataSourceRows(*connection, list.path, list.column, request_.readRows);
        // Message 279 is shown when nothing could be read. Message 280 is shown when rows came
        // back but reading ended early; those rows are still returned.
        if (!rows)
            common::showMessage(
                platform::formatC(programText(279, "No table: '%s' in database with attribute name: '%s'.").c_str(),
                                  list.path.c_str(), list.column.c_str()),
                std::string());
        else if (rows->end != XmlRowsEnd::Complete)
            common::showMessage(programText(280, "Error with GetData"), list.path);
        return rows;
    }

    // The first call creates the declaration and the DATA root. Each call adds one VARIABLE named
    // by the short name, with one INPUT per row. "%lf" writes six decimals, so 2 becomes
    // "2.000000".
    void addDataVariable(const std::string& kurz, const std::vector<XmlDataRow>& rows) {
        if (!data_.first_child()) {
            declare(data_);
            element(data_, "DATA");
        }
        pugi::xml_node variable = element(data_.child("DATA"), "VARIABLE");
        attribute(variable, "name", kurz);
        for (const XmlDataRow& row : rows) {
            pugi::xml_node input = element(variable, "INPUT");
            attribute(input, "value", platform::formatC("%lf", row.value));
            text(input, row.text);
        }
    }

    // Scans every FonElement of type 'b'. Each one that has a Text overwrites picture and label,
    // so the last such button wins. Example: Inhalt "plan.bmp" gives htmlPictureDirectory +
    // "/plan.gif".
    void buttons(pugi::xml_node form) {
        const FormTables& t = db_.t;
        std::string label, picture;
        for (ObjNr nr = db_.store.NextObjekt(t.FonElement, 0); nr != 0; nr = db_.store.NextObjekt(t.FonElement, nr)) {
            if (db_.number(t.FonElement, nr, "Typ") != 'b')
                continue;
            const int rgn = db_.number(t.FonElement, nr, "RgnNr");
            // Region 0 is skipped without a lookup.
            const ObjNr textNr = rgn != 0 ? db_.store.FindObjekt(t.Text, 0, "RgnNr", FieldValue(rgn)) : 0;
            if (textNr == 0)
                continue;
            const std::string name = db_.text(t.Text, textNr, "Inhalt");
            const std::size_t dot = name.find_last_of('.');
            const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
            picture = request_.htmlPictureDirectory + "/" + stem + ".gif";
            label = db_.text(t.Text, textNr, "FaceName");
            // A Text without a face name gets the label "Grafik".
            if (label.empty())
                label = "Grafik";
        }
        const std::string helpAddress = request_.htmlDirectory + "/" + request_.formBaseName + "/helpcontents1.htm";
        pugi::xml_node set = fieldset(form, "Button", "th-not-header");
        auto button = [&](const char* name) {
            pugi::xml_node e = element(set, "FORM_ELEMENT");
            attribute(e, "name", name);
            attribute(e, "type", "button");
            attribute(e, "show", "yes");
            return e;
        };
        auto input = [](pugi::xml_node e, const char* type) { attribute(element(e, "INPUT"), "type", type); };
        auto handler = [](pugi::xml_node e, const std::string& value) {
            pugi::xml_node h = element(e, "EVENT-HANDLER");
            attribute(h, "value", value);
            attribute(h, "type", "OnClick");
        };
        // The buttons come in this order: reset, the graph button (only when a picture was found),
        // calculate, then help.
        pugi::xml_node reset = button("loeschen");
        description(reset, "L\xF6schen");
        input(reset, "reset");
        if (!picture.empty()) {
            pugi::xml_node graph = button("graph");
            description(graph, label);
            input(graph, "button");
            handler(graph, "window.open('" + picture + "')");
        }
        pugi::xml_node calculate = button("berechnen");
        handler(calculate, "javascript:berechne()");
        description(calculate, "Berechnen");
        input(calculate, "button");
        pugi::xml_node help = button("help");
        description(help, "Hilfe");
        input(help, "button");
        handler(help, "window.open('" + helpAddress + "')");
    }

    // Only a reference is held, so the request must outlive the Exporter. buildXmlExport uses both
    // within one expression.
    const XmlExportRequest& request_;
    Tables db_;
    pugi::xml_document data_;
    int counter_ = 1;
};

// The text of a catalogue identifier that SQL may quote: it must be one of the names the source lists.
bool listed(SQLHSTMT statement, int column, const std::string& wanted) {
    bool found = false;
    char name[600] = {};
    SQLLEN length = 0;
    if (!platform::odbc::succeeded(
            SQLBindCol(statement, static_cast<SQLUSMALLINT>(column), SQL_C_CHAR, name, sizeof name, &length)))
        return false;
    while (!found && platform::odbc::succeeded(SQLFetch(statement)))
        found = length != SQL_NULL_DATA && platform::odbc::fromDatabaseText(std::string_view(name)) == wanted;
    SQLFreeStmt(statement, SQL_CLOSE);
    SQLFreeStmt(statement, SQL_UNBIND);
    return found;
}

// The rows of the executed statement; column 2 read by its SQL type.
class StatementRows final : public XmlRowSource {
public:
    // type is the SQL type of column 2 and selects how text() reads that column.
    StatementRows(platform::odbc::Statement& statement, SQLSMALLINT type) : statement_(statement), type_(type) {}

    // A failed fetch and the end of the rows both end the walk.
    bool next() override {
        const auto more = statement_.fetch();
        return more && *more;
    }

    // A read failure gives nullopt, which ends reading with KeyFailed. An empty inner value reads
    // as 0.
    std::optional<double> key() override {
        const auto v = statement_.number(1);
        if (!v)
            return std::nullopt;
        return v->value_or(0.0);
    }

    // Integer types are written with "%lld" and numeric types with "%lf", so 1.5 becomes
    // "1.500000". Other types are read as text with spaces turned into underscores, so "a b"
    // becomes "a_b". An empty inner value gives an empty string.
    std::optional<std::string> text() override {
        switch (type_) {
        case SQL_INTEGER:
        case SQL_SMALLINT:
        case SQL_TINYINT:
        case SQL_BIGINT: {
            const auto v = statement_.integer(2);
            if (!v)
                return std::nullopt;
            return *v ? platform::formatC("%lld", **v) : std::string();
        }
        case SQL_DOUBLE:
        case SQL_FLOAT:
        case SQL_REAL:
        case SQL_NUMERIC:
        case SQL_DECIMAL: {
            const auto v = statement_.number(2);
            if (!v)
                return std::nullopt;
            return *v ? platform::formatC("%lf", **v) : std::string();
        }
        default: {
            const auto v = statement_.text(2);
            if (!v)
                return std::nullopt;
            std::string text = v->value_or(std::string());
            std::replace(text.begin(), text.end(), ' ', '_');
            return text;
        }
        }
    }

private:
    platform::odbc::Statement& statement_;
    SQLSMALLINT type_;
};

} // namespace

// The steps run in order: allocate a statement, require a table and a column name, require the
// table among the source's tables, require both IDNr and the column among its columns, then select
// ordered by IDNr. Any failed step gives nullopt. A read callback, when given, replaces
// readXmlRows.
std::optional<XmlDataRows> readDataSourceRows(platform::odbc::Connection& connection, const std::string& table,
                                              const std::string& column, const XmlRowReader& read) {
    auto allocated = platform::odbc::Statement::allocate(connection);
    if (!allocated || table.empty() || column.empty())
        return std::nullopt;
    platform::odbc::Statement& statement = allocated.value();
    const SQLHSTMT handle = statement.handle();
    // Column 3 of the SQLTables result set is the table name.
    if (!platform::odbc::succeeded(SQLTables(handle, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0)) ||
        !listed(handle, 3, table))
        return std::nullopt;
    const auto columns = platform::odbc::tableColumns(connection, statement, table);
    if (!columns)
        return std::nullopt;
    for (const std::string& wanted : {std::string("IDNr"), column})
        if (std::find(columns->begin(), columns->end(), wanted) == columns->end())
            return std::nullopt;
    // Both names are the source's own and hold no double quote: quoting them keeps them names.
    if (table.find('"') != std::string::npos || column.find('"') != std::string::npos)
        return std::nullopt;
    // Ordering by IDNr gives the rows in key order, whatever order the source stores them in.
    const std::string sql = "SELECT \"IDNr\", \"" + column + "\" FROM \"" + table + "\" ORDER BY \"IDNr\"";
    if (!statement.execute(sql))
        return std::nullopt;
    // The name buffer is only two bytes, because only the type of column 2 is used. If the call
    // fails, type stays 0 and text() takes the text branch.
    SQLCHAR name[2] = {};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeCol(handle, 2, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
    StatementRows source(statement, type);
    return read ? read(source) : readXmlRows(source);
}

// Reading stops at the first failure, keeping the rows read so far, and end records which part
// failed. When the source simply runs out, end keeps its initial value.
XmlDataRows readXmlRows(XmlRowSource& source) {
    XmlDataRows result;
    while (source.next()) {
        const auto key = source.key();
        if (!key) {
            result.end = XmlRowsEnd::KeyFailed;
            break;
        }
        auto text = source.text();
        if (!text) {
            result.end = XmlRowsEnd::TextFailed;
            break;
        }
        result.rows.push_back({*key, std::move(*text)});
    }
    return result;
}

// The first three lines are skipped as a header. Each following line must give a word of up to 255
// characters and then a number; the first line that does not ends the reading without an error.
// Example: "Stahl 7.85" gives the row {7.85, "Stahl"}. A file with fewer lines gives an empty
// list.
std::optional<std::vector<XmlDataRow>> readTableFileRows(const std::filesystem::path& path) {
    const auto bytes = platform::readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    std::istringstream in(bytes.value());
    std::vector<XmlDataRow> rows;
    std::string line;
    for (int skipped = 0; skipped < 3 && std::getline(in, line); ++skipped) {
    }
    while (std::getline(in, line)) {
        // A trailing CR from a Windows line end is removed before the line is parsed.
        if (line.ends_with('\r'))
            line.pop_back();
        char word[256] = {};
        double number = 0;
        if (std::sscanf(line.c_str(), "%255s %lf", word, &number) != 2)
            break;
        std::string textBytes = word;
        // OEM umlauts of the table files become the Windows ones.
        for (char& c : textBytes) {
            switch (static_cast<unsigned char>(c)) {
            case 142:
                c = '\xC4';
                break;
            case 132:
                c = '\xE4';
                break;
            case 153:
                c = '\xD6';
                break;
            case 148:
                c = '\xF6';
                break;
            case 154:
                c = '\xDC';
                break;
            case 129:
                c = '\xFC';
                break;
            default:
                break;
            }
        }
        rows.push_back({number, textBytes});
    }
    return rows;
}

// Example: "out/form.xml" gives "out/form_data.XML".
std::filesystem::path xmlDataFilePath(const std::filesystem::path& target) {
    std::filesystem::path data = target;
    data.replace_filename(target.stem().string() + "_data.XML");
    return data;
}

XmlExportTexts buildXmlExport(const XmlExportRequest& request) { return Exporter(request).build(); }

// Returns 1 when both files are written. It returns 0 after an error message, or silently when the
// user declines to replace the old data file. The target file itself is not asked about here.
int XmlExportieren(const XmlExportRequest& request) {
    const std::filesystem::path dataPath = xmlDataFilePath(request.target);
    const auto failed = [](const std::string& why) {
        common::showMessage(why, std::string("Export XML"), common::MessageIcon::Error);
        return 0;
    };
    // The old data file is asked about and removed where the walk to it ends, never through another user's link.
    const auto oldData = platform::JudgedFile::walkTo(dataPath, platform::LastPart::FollowedWhenTrusted);
    if (!oldData)
        return failed(oldData.error());
    if (oldData->exists() &&
        common::messageSink().ask(oldData->path().filename().string() + " already exists.\nDo you want to replace it?",
                                  std::string("Export XML"), common::MessageButtons::YesNo,
                                  common::MessageIcon::Warning) != common::MessageAnswer::Yes)
        return 0;
    // The old data file is removed before the build. A new export that has no list data therefore
    // never sits beside a stale data file.
    if (const platform::Status removed = oldData->remove(); !removed)
        return failed(removed.error());
    const XmlExportTexts texts = buildXmlExport(request);
    // The data file is written before the export file, and only when there is one.
    if (!texts.dataFile.empty()) {
        if (const auto written = platform::writeFileAtomically(dataPath, texts.dataFile); !written)
            return failed(written.error());
    }
    if (const auto written = platform::writeFileAtomically(request.target, texts.exportFile); !written)
        return failed(written.error());
    return 1;
}

// Collects every FonElement of type 'V' with its x1 and y1. It sorts these into rows, then maps
// each element through its region to a placement's VarObj. Elements with region 0, or with no
// placement, are dropped.
std::vector<ObjNr> WertfelderOrdnen() {
    RecordStore& store = recordStore();
    const FormTables& t = formTables();
    struct Placed {
        ObjNr element;
        int x, y;
    };
    std::vector<Placed> fields;
    for (ObjNr nr = store.NextObjekt(t.FonElement, 0); nr != 0; nr = store.NextObjekt(t.FonElement, nr)) {
        std::int32_t typ = 0, x = 0, y = 0;
        store.getInt(t.FonElement, nr, "Typ", typ);
        if (typ != 'V')
            continue;
        store.getInt(t.FonElement, nr, "x1", x);
        store.getInt(t.FonElement, nr, "y1", y);
        fields.push_back({nr, x, y});
    }
    // Rows first (a neighbour more than 5 units lower moves down), then each row left to right.
    for (bool swapped = true; swapped && fields.size() > 1;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < fields.size(); ++i)
            if (fields[i].y > fields[i + 1].y + 5) {
                std::swap(fields[i], fields[i + 1]);
                swapped = true;
            }
    }
    for (std::size_t start = 0; start < fields.size();) {
        std::size_t end = start;
        // Each element is compared with the one before it, so a row can drift: y values 10, 14 and
        // 18 form one row even though 18 − 10 > 5.
        while (end + 1 < fields.size() && fields[end + 1].y <= fields[end].y + 5)
            ++end;
        // Within a row, elements are ordered left to right with the same 5-unit tolerance: x 60
        // before x 40 swaps, while x 50 before x 47 stays.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t j = start; j < end; ++j)
                if (fields[j].x > fields[j + 1].x + 5) {
                    std::swap(fields[j], fields[j + 1]);
                    swapped = true;
                }
        }
        start = end + 1;
    }
    std::vector<ObjNr> variables;
    for (const Placed& field : fields) {
        std::int32_t rgn = 0;
        store.getInt(t.FonElement, field.element, "RgnNr", rgn);
        if (rgn == 0)
            continue;
        const ObjNr placement = store.FindObjekt(t.Plazierung, 0, "RgnNr", FieldValue(rgn));
        if (placement == 0)
            continue;
        std::int32_t variable = 0;
        store.getInt(t.Plazierung, placement, "VarObj", variable);
        variables.push_back(variable);
    }
    return variables;
}

} // namespace host

// A function-local static created on first use. Its connection() returns nullptr for every format.
template <>
host::XmlDataSources& common::defaultImplementation<host::XmlDataSources>() {
    struct None final : host::XmlDataSources {
        platform::odbc::Connection* connection(int) override { return nullptr; }
    };
    static None none;
    return none;
}
