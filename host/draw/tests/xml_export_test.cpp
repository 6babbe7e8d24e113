// The XML export: the document read back node by node, the order of value fields, limits, help texts,
// encoding, and the data file from a table file and from an SQLite data source.
#include "host/draw/xml_export.h"

#include "host/draw/tests/draw_fixture.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/temp_dir.h"

#include <pugixml.hpp>

namespace host::testing {
namespace {

// The helpers write form records directly into the record store: elements, value records,
// placements, help texts, limits and the form record. Each test then exports them and reads the
// result back.
class XmlExportTest : public DrawTest {
protected:
    // A value field of the variable at (x, y): element, value record and placement.
    ObjNr field(ObjNr variableNr, int x, int y, int pen = 0) {
        Element e;
        e.Typ = 'V';
        e.x1 = x, e.y1 = y, e.x2 = x + 40, e.y2 = y + 10;
        e.Pen = pen;
        // The region number is one more than the element count before the append, so each new
        // element gets a higher number than all earlier ones.
        e.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement)) + 1;
        appendElement(e);
        // The first value record of the variable is reused if one exists. Two fields of the same
        // variable therefore share one record, and its value is set to 1.5 in either case.
        ObjNr wert = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(variableNr));
        if (wert == 0)
            wert = value(variableNr, 1.5);
        recordStore().setDouble(formTables().VarWert, wert, "Wert", 1.5);
        Placement p;
        p.WertObj = wert;
        p.VarObj = variableNr;
        p.RgnNr = e.RgnNr;
        appendPlacement(p);
        return wert;
    }

    void help(ObjNr variableNr, int k, const std::string& text) {
        // The help text is stored with a trailing NUL byte and linked from the variable's field
        // Hilf_k.
        const ObjNr nr = recordStore().insertTextObject(formTables().HilfText, text + std::string(1, '\0'));
        recordStore().setInt(formTables().Variable, variableNr, "Hilf_" + std::to_string(k), nr);
    }

    void limits(ObjNr variableNr, const std::string& minimal, const std::string& maximal) {
        recordStore().setText(formTables().Variable, variableNr, "Minimal", minimal);
        recordStore().setText(formTables().Variable, variableNr, "Maximal", maximal);
    }

    ObjNr formular(const std::string& titel) {
        return recordStore().InsertObjekt(
            formTables().Formular, {std::string("p"), std::string("f"), titel, std::string(), std::string("DIN-A4")});
    }

    // The export goes to out.xml in the temporary directory. The base name KEIL is the form's
    // hidden value and the folder name under the tip paths.
    XmlExportRequest request(ObjNr form) {
        XmlExportRequest r;
        r.target = dir.path() / "out.xml";
        r.formBaseName = "KEIL";
        r.formular = form;
        r.formDirectory = dir.path();
        return r;
    }

    // If parsing fails, the message shows the parser's description together with the whole text.
    pugi::xml_document parsed(const std::string& bytes) {
        pugi::xml_document doc;
        const auto result = doc.load_buffer(bytes.data(), bytes.size());
        EXPECT_TRUE(result) << result.description() << "\n" << bytes;
        return doc;
    }

    // Attributes are joined in document order as name=value;, so comparisons also check their
    // order.
    static std::string attributes(pugi::xml_node node) {
        std::string out;
        for (pugi::xml_attribute a : node.attributes())
            out += std::string(a.name()) + "=" + a.value() + ";";
        return out;
    }

    // Only element children are listed; text and other nodes are skipped.
    static std::vector<std::string> childNames(pugi::xml_node node) {
        std::vector<std::string> out;
        for (pugi::xml_node c : node.children())
            if (c.type() == pugi::node_element)
                out.emplace_back(c.name());
        return out;
    }

    pugi::xml_node fieldset(pugi::xml_node parent, const std::string& name) {
        return parent.find_child_by_attribute("FIELDSET", "name", name.c_str());
    }

    platform::testing::TempDir dir;
};

TEST_F(XmlExportTest, FormWithEveryKindOfFieldReadsBackNodeByNode) {
    const ObjNr form = formular("Keilriemen");
    const ObjNr input = variable({.Name = "Leistung", .Kurz = "P", .Einheit = "kW", .VarTyp = 1});
    limits(input, "Keine", "100");
    help(input, 1, "Die Leistung#[leistung.htm]");
    help(input, 3, "zu gross");
    const ObjNr constant = variable({.Name = "Faktor", .Kurz = "c1", .VarTyp = 3});
    help(constant, 1, "nur Tooltip");
    const ObjNr list = variable({.Name = "Profil", .Kurz = "prof", .Formel = "#profile.tab -1 x 0 y", .VarTyp = 4});
    const ObjNr output = variable({.Name = "Drehzahl", .Kurz = "n", .Einheit = "1/min", .VarTyp = 2});
    // A type-6 variable without a field appears nowhere in the export.
    variable({.Name = "Kette", .Kurz = "k", .VarTyp = 6}); // written nowhere
    // The first three lines of the table file are headers. Each row gives a text and a number. One
    // row starts with a byte above ASCII, and the line holding a single word ends the table, so
    // "XPZ 4" is never read.
    dir.write("profile.tab", "head\r\nhead\r\nhead\r\nSPZ 1\r\nSPA 2\r\n\x9A"
                             "berbreit 3\r\nonlyword\r\nXPZ 4\r\n");
    field(input, 10, 10);
    field(constant, 60, 12);
    field(list, 10, 40);
    field(output, 10, 80);
    field(output, 60, 80);

    const XmlExportTexts texts = buildXmlExport(request(form));
    // The export declares ISO-8859-1 and names a stylesheet under xsl.
    ASSERT_TRUE(texts.exportFile.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << texts.exportFile;
    EXPECT_NE(texts.exportFile.find("<?xml-stylesheet type=\"text/xsl\" href=\"xsl\\visframe.xsl\"?>"),
              std::string::npos);
    pugi::xml_document doc = parsed(texts.exportFile);
    pugi::xml_node workflow = doc.child("NETDRAW_XML").child("WORKFLOW");
    EXPECT_EQ(attributes(workflow), "name=ZERVOLAN;id=Wokflow-1;version=;date=;written-by=;last-change-by=;"
                                    "last-change-date=;");
    EXPECT_EQ(childNames(workflow), (std::vector<std::string>{"DESCRIPTION", "STEP"}));
    pugi::xml_node step = workflow.child("STEP");
    EXPECT_EQ(childNames(step), (std::vector<std::string>{"DESCRIPTION", "FIELDSET", "FORM", "FIELDSET"}));
    pugi::xml_node formNode = step.child("FORM");
    EXPECT_EQ(attributes(formNode), "name=Rechenblatt;id=main-form;method=get;targetframe=all;hidden-value=KEIL;");
    EXPECT_EQ(childNames(formNode), (std::vector<std::string>(5, "FIELDSET")));

    // The input, the constant and the list each get a FIELDSET under "Eingabe der Daten", named
    // after the variable's Name, in field order.
    pugi::xml_node inputs = fieldset(formNode, "Eingabe der Daten");
    EXPECT_EQ(childNames(inputs),
              (std::vector<std::string>{"FEATURE_SYSTEM", "DESCRIPTION", "FIELDSET", "FIELDSET", "FIELDSET"}));

    pugi::xml_node p = fieldset(inputs, "Leistung");
    EXPECT_EQ(childNames(p), (std::vector<std::string>{"DESCRIPTION", "FEATURE_SYSTEM", "FORM_ELEMENT"}));
    // Help text 1 is split at "#[": the part before it becomes help-tooltip, and the file in
    // brackets becomes tip-src under HTML/KEIL/. Help text 3 becomes maximal-alert. The limit
    // "Keine" writes no minimal attributes, and the maximum 100 is written.
    EXPECT_EQ(attributes(p.child("DESCRIPTION")), "lang=Deutsch;tip-type=info;tip-src=HTML/KEIL/leistung.htm;");
    EXPECT_EQ(attributes(p.child("FORM_ELEMENT")),
              "name=P;pos-id=1;type=inputfield;show=yes;default-value=CDATA;size=8;decimal-size=2;"
              "maximal-value=100;maximal-alert=zu gross;help-tooltip=Die Leistung;");
    EXPECT_STREQ(p.child("FORM_ELEMENT").child("INPUT").text().get(), "1.5");
    EXPECT_STREQ(p.child("FEATURE_SYSTEM").last_child().child("DESCRIPTION").text().get(), "kW");

    pugi::xml_node c = fieldset(inputs, "Faktor");
    // The constant's help text has no "#[", so its DESCRIPTION has only the language. The constant
    // is written as an outputfield with pos-id 2.
    EXPECT_EQ(attributes(c.child("DESCRIPTION")), "lang=Deutsch;");
    EXPECT_EQ(attributes(c.child("FORM_ELEMENT")),
              "name=c1;pos-id=2;type=outputfield;show=yes;default-value=CDATA;size=8;decimal-size=2;"
              "help-tooltip=nur Tooltip;");

    // The table variable becomes a listfield with an EXTERNAL_VALUE and no INPUT; its rows go to
    // the data file instead.
    pugi::xml_node l = fieldset(inputs, "Profil").child("FORM_ELEMENT");
    EXPECT_EQ(attributes(l), "name=prof;pos-id=3;type=listfield;show=yes;default-value=CDATA;size=8;"
                             "decimal-size=2;input-selected=i2;");
    EXPECT_EQ(attributes(l.child("EXTERNAL_VALUE")), "database=wkstdb.mdb;query=SELECT *;");
    EXPECT_FALSE(l.child("INPUT"));

    EXPECT_EQ(childNames(fieldset(formNode, "Button")),
              (std::vector<std::string>{"FORM_ELEMENT", "FORM_ELEMENT", "FORM_ELEMENT"}));

    // Each of the two output fields has its own FIELDSET of type "0-1" with an empty INPUT. pos-id
    // continues in field order with 4 and 5.
    pugi::xml_node outputs = fieldset(formNode, "AusgabeDaten");
    std::vector<std::string> positions;
    for (pugi::xml_node set : outputs.children("FIELDSET")) {
        EXPECT_EQ(childNames(set), (std::vector<std::string>{"FEATURE_SYSTEM", "DESCRIPTION", "FORM_ELEMENT"}));
        EXPECT_STREQ(set.attribute("type").value(), "0-1");
        EXPECT_STREQ(set.child("FORM_ELEMENT").child("INPUT").text().get(), "");
        positions.emplace_back(set.child("FORM_ELEMENT").attribute("pos-id").value());
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"4", "5"}));

    // The data file has one VARIABLE for the list. Each row becomes an INPUT whose value is the
    // number with six decimals and whose text is the word.
    pugi::xml_document data = parsed(texts.dataFile);
    pugi::xml_node rows = data.child("DATA").child("VARIABLE");
    EXPECT_STREQ(rows.attribute("name").value(), "prof");
    std::vector<std::string> read;
    for (pugi::xml_node row : rows.children("INPUT"))
        read.push_back(std::string(row.attribute("value").value()) + " " + row.text().get());
    // The OEM umlaut is read as the letter; a line of one word ends the table.
    EXPECT_EQ(read, (std::vector<std::string>{"1.000000 SPZ", "2.000000 SPA",
                                              "3.000000 \xC3\x9c"
                                              "berbreit"}));
}

// Only a plain number, an exponent included, or an empty text is written as a minimal limit,
// together with help text 2 as the alert. "Keine", a number followed by a unit or a trailing
// blank, and words are left out.
TEST_F(XmlExportTest, LimitsAreWrittenOnlyAsPlainNumbers) {
    struct Case {
        std::string limit;
        std::string expected; // the attributes after decimal-size
    };
    const Case cases[] = {
        {"Keine", ""},
        {"", "minimal-value=;minimal-alert=zu klein;"},
        {"12.5", "minimal-value=12.5;minimal-alert=zu klein;"},
        {"-3e2", "minimal-value=-3e2;minimal-alert=zu klein;"},
        {"12 mm", ""},
        {"12 ", ""},
        {"dw", ""},
    };
    for (const Case& k : cases) {
        // The records are cleared for each case, so every export holds just this one variable.
        ClearFormular(recordStore(), formTables());
        const ObjNr form = formular("T");
        const ObjNr v = variable({.Name = "d", .Kurz = "d", .VarTyp = 0});
        limits(v, k.limit, "Keine");
        help(v, 2, "zu klein");
        field(v, 0, 0);
        pugi::xml_document doc = parsed(buildXmlExport(request(form)).exportFile);
        const std::string all = attributes(doc.select_node("//FORM_ELEMENT[@name='d']").node());
        // 15 is the length of "decimal-size=2;", so after holds what comes behind it.
        const std::string after = all.substr(all.find("decimal-size=2;") + 15);
        EXPECT_EQ(after, k.expected) << "limit '" << k.limit << "'";
    }
}

// Fields whose y values lie within 5 of each other form a row; rows go down by y and fields go
// across by x. Worked example: b(10,10) and a(50,12) give b, a; d(30,50) and c(100,50) give d, c;
// e(32,90) comes last.
TEST_F(XmlExportTest, ValueFieldsStandInRowsWithinFiveUnits) {
    const ObjNr a = variable({.Name = "a", .Kurz = "a"});
    const ObjNr b = variable({.Name = "b", .Kurz = "b"});
    const ObjNr c = variable({.Name = "c", .Kurz = "c"});
    const ObjNr d = variable({.Name = "d", .Kurz = "d"});
    const ObjNr e = variable({.Name = "e", .Kurz = "e"});
    field(c, 100, 50); // second row, right
    field(a, 50, 12);  // first row (y within 5 of b), right of b
    field(b, 10, 10);
    field(d, 30, 50); // second row, left
    field(e, 32, 90); // third row alone
    EXPECT_EQ(WertfelderOrdnen(), (std::vector<ObjNr>{b, a, d, c, e}));

    // Neighbours within 5 units across are never swapped.
    ClearFormular(recordStore(), formTables());
    const ObjNr x = variable({.Name = "x", .Kurz = "x"});
    const ObjNr y = variable({.Name = "y", .Kurz = "y"});
    // x and y differ by only 4 across and stand in the same row, so they stay in record order even
    // though y is further left.
    field(x, 14, 0);
    field(y, 10, 3);
    EXPECT_EQ(WertfelderOrdnen(), (std::vector<ObjNr>{x, y}));
}

// A byte with no Latin-1 character is written as a numeric character reference, here &#8364;,
// while Latin-1 letters stay single bytes. The markup characters in names and titles are escaped,
// so the parser reads every text back unchanged, as UTF-8.
TEST_F(XmlExportTest, TextsBeyondLatin1AreCharacterReferencesAndReadBackEqual) {
    const ObjNr form = formular("Preis \x80 f\xFCr <Riemen> & \x84Satz\x93");
    const ObjNr v = variable({.Name = "Gr\xF6\xDF"
                                      "e <a> \x80",
                              .Kurz = "g",
                              .Einheit = "\xB5m"});
    field(v, 0, 0);
    const std::string bytes = buildXmlExport(request(form)).exportFile;
    EXPECT_NE(bytes.find("&#8364;"), std::string::npos);
    EXPECT_NE(bytes.find("f\xFCr"), std::string::npos) << "Latin-1 letters stay single bytes";
    pugi::xml_document doc = parsed(bytes);
    EXPECT_STREQ(doc.select_node("//WORKFLOW/DESCRIPTION").node().text().get(),
                 "Preis \xE2\x82\xAC f\xC3\xBCr <Riemen> & \xE2\x80\x9eSatz\xE2\x80\x9c");
    // The input variable's FIELDSET is the one of type "1-0".
    pugi::xml_node set = doc.select_node("//FIELDSET[@type='1-0']").node();
    EXPECT_STREQ(set.attribute("name").value(), "Gr\xC3\xB6\xC3\x9F"
                                                "e <a> \xE2\x82\xAC");
    EXPECT_STREQ(set.child("FEATURE_SYSTEM").last_child().child("DESCRIPTION").text().get(), "\xC2\xB5m");
}

// When a field's label uses the symbol face (matched without regard to case), the bytes of the
// variable's Name are written as Greek letters, both in the FIELDSET name and in its DESCRIPTION.
// With another face, or with no label, the same bytes are written as ordinary text.
TEST_F(XmlExportTest, NamesWhoseLabelIsInTheSymbolFaceAreWrittenAsGreekLetters) {
    const ObjNr form = formular("G");
    struct Case {
        const char* face; // of the label; nullptr: no label
        const char* kurz;
        const char* name;         // UTF-8 read back
        const char* bytesWritten; // in the file
    };
    const Case cases[] = {
        {"Ruruver", "sym", "\xCE\xB1\xCE\xB2 A", "&#945;&#946; A"},
        {"ruruver", "low", "\xCE\xB1\xCE\xB2 A", "&#945;&#946; A"},
        {"Arial", "ari", "\xC5\xB8\xC2\xA0 A", "&#376;\xA0 A"},
        {nullptr, "non", "\xC5\xB8\xC2\xA0 A", "&#376;\xA0 A"},
    };
    int y = 0;
    for (const Case& c : cases) {
        // Every variable has the same Name bytes; only the face of its label differs.
        const ObjNr v = variable({.Name = "\x9F\xA0 A", .Kurz = c.kurz});
        // Each field is 20 lower than the one before, so each one is a row of its own and the
        // fields are exported in case order.
        field(v, 100, y += 20);
        if (c.face == nullptr)
            continue;
        Element label;
        label.Typ = 'T';
        label.x1 = 0, label.y1 = y, label.x2 = 90, label.y2 = y + 15;
        label.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement)) + 1;
        appendElement(label);
        TextRecord t;
        t.Inhalt = "\x9F\xA0 A (x):";
        t.RgnNr = label.RgnNr;
        t.font.faceName = c.face;
        appendText(t);
        const ObjNr placement = recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(v));
        // Pointing the placement's TextNr at the label's region is how the export finds the label
        // and its face.
        recordStore().setInt(formTables().Plazierung, placement, "TextNr", label.RgnNr);
    }
    const std::string bytes = buildXmlExport(request(form)).exportFile;
    pugi::xml_document doc = parsed(bytes);
    pugi::xpath_node_set sets = doc.select_nodes("//FIELDSET[@type='1-0']");
    ASSERT_EQ(sets.size(), std::size(cases));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kurz);
        pugi::xml_node set = sets[i].node();
        EXPECT_STREQ(set.attribute("name").value(), c.name);
        EXPECT_STREQ(set.child("DESCRIPTION").text().get(), c.name);
        // The raw bytes are checked as well, because a Greek letter may be written as a reference
        // while an ordinary byte stays as it is.
        EXPECT_NE(bytes.find(std::string("<FIELDSET name=\"") + c.bytesWritten + "\""), std::string::npos);
    }
}

// If a data file is already there, the user is asked Yes/No. With No, the call returns 0 and
// writes nothing. With Yes, it returns 1 and removes the old data file, because a form without
// fields has none; a third call asks nothing.
TEST_F(XmlExportTest, AnOlderDataFileIsReplacedOnlyWhenTheUserSaysSo) {
    const ObjNr form = formular("Leer");
    dir.write("out_data.XML", "old");
    messages.answer = common::MessageAnswer::No;
    EXPECT_EQ(XmlExportieren(request(form)), 0);
    ASSERT_EQ(messages.boxes(), std::vector<std::string>{"out_data.XML already exists.\nDo you want to replace it?"});
    EXPECT_EQ(messages.shown.front().buttons, common::MessageButtons::YesNo);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out_data.XML"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.xml")) << "nothing is written";

    messages.clear();
    messages.answer = common::MessageAnswer::Yes;
    EXPECT_EQ(XmlExportieren(request(form)), 1);
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out_data.XML")) << "a form without fields has no data file";

    messages.clear();
    EXPECT_EQ(XmlExportieren(request(form)), 1);
    EXPECT_TRUE(messages.shown.empty()) << "no question without a data file";
}

// A form without fields still has the input FIELDSET with its two fixed children and three
// buttons. xmlDataFilePath replaces the extension with "_data.XML", or appends it when there is
// none.
TEST_F(XmlExportTest, FormWithoutFieldsHasFixedPartsAndNoDataFile) {
    const ObjNr form = formular("Leer");
    ASSERT_EQ(XmlExportieren(request(form)), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out_data.XML"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir.path() / "out.xml").c_str()));
    pugi::xml_node form_ = doc.select_node("//FORM").node();
    EXPECT_EQ(childNames(fieldset(form_, "Eingabe der Daten")),
              (std::vector<std::string>{"FEATURE_SYSTEM", "DESCRIPTION"}));
    std::vector<std::string> buttons;
    for (pugi::xml_node b : fieldset(form_, "Button").children("FORM_ELEMENT"))
        buttons.emplace_back(b.attribute("name").value());
    EXPECT_EQ(buttons, (std::vector<std::string>{"loeschen", "berechnen", "help"}));
    EXPECT_EQ(xmlDataFilePath("/x/y/KEIL.xml"), std::filesystem::path("/x/y/KEIL_data.XML"));
    EXPECT_EQ(xmlDataFilePath("/x/y/KEIL"), std::filesystem::path("/x/y/KEIL_data.XML"));
}

// An element of type 'b' whose text names "riemen.bmp" becomes a "graph" button. Its handler opens
// the same base name with ".gif" under BildHTML.
TEST_F(XmlExportTest, PictureButtonFromTheLastPictureElement) {
    const ObjNr form = formular("B");
    Element picture;
    picture.Typ = 'b';
    picture.RgnNr = 7;
    appendElement(picture);
    TextRecord t;
    t.Inhalt = "riemen.bmp";
    t.RgnNr = 7;
    appendText(t);
    pugi::xml_document doc = parsed(buildXmlExport(request(form)).exportFile);
    pugi::xml_node graph = doc.select_node("//FORM_ELEMENT[@name='graph']").node();
    ASSERT_TRUE(graph);
    EXPECT_STREQ(graph.child("DESCRIPTION").text().get(), "Grafik");
    EXPECT_STREQ(graph.child("EVENT-HANDLER").attribute("value").value(), "window.open('BildHTML/riemen.gif')");
    EXPECT_EQ(childNames(graph), (std::vector<std::string>{"DESCRIPTION", "INPUT", "EVENT-HANDLER"}));
}

// SetUp opens an ODBC environment and a connection to a temporary SQLite source, then creates
// Profile with the keys 2 and 1, in that order. The environment is declared before the connection,
// so the connection is destroyed first.
class XmlDataSourceTest : public XmlExportTest {
protected:
    void SetUp() override {
        auto environment = platform::odbc::Environment::create();
        ASSERT_TRUE(environment) << environment.error();
        environment_.emplace(std::move(environment).value());
        auto connection = platform::odbc::Connection::open(*environment_, source.name());
        ASSERT_TRUE(connection) << connection.error();
        connection_.emplace(std::move(connection).value());
        auto allocated = platform::odbc::Statement::allocate(*connection_);
        ASSERT_TRUE(allocated);
        platform::odbc::Statement& statement = allocated.value();
        for (const char* sql : {"CREATE TABLE \"Profile\" (\"IDNr\" INTEGER, \"Name\" VARCHAR(40), \"Breite\" DOUBLE "
                                "PRECISION)",
                                "INSERT INTO \"Profile\" VALUES (2, 'SPA schmal', 12.7)",
                                "INSERT INTO \"Profile\" VALUES (1, 'SPZ', 9.7)"})
            ASSERT_TRUE(statement.execute(sql)) << sql;
    }

    platform::testing::SqliteDataSource source;
    std::optional<platform::odbc::Environment> environment_;
    std::optional<platform::odbc::Connection> connection_;
};

// Rows come in key order: key 1 "SPZ" comes first, though it was inserted second. A blank in the
// text becomes '_', value holds the key, and a numeric column reads as text with six decimals.
TEST_F(XmlDataSourceTest, RowsOfTheNamedColumnInKeyOrder) {
    auto rows = readDataSourceRows(*connection_, "Profile", "Name");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->end, XmlRowsEnd::Complete);
    ASSERT_EQ(rows->rows.size(), 2u);
    EXPECT_EQ(rows->rows[0].text, "SPZ");
    EXPECT_EQ(rows->rows[1].text, "SPA_schmal");
    EXPECT_EQ(rows->rows[1].value, 2.0);
    rows = readDataSourceRows(*connection_, "Profile", "Breite");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rows[0].text, "9.700000");
}

// "#Profile -1 x 2 Name" names the table, a source kind and a column. A column name that holds
// quotes and a second statement is reported as "No table" before any statement is run, and so is
// an unknown table. Only the valid field gets rows, and the table still exists afterwards.
TEST_F(XmlDataSourceTest, ListFieldFromTheSourceAndHostileNamesRefusedBeforeAnyStatement) {
    const ObjNr form = formular("DB");
    const ObjNr good = variable({.Name = "Profil", .Kurz = "prof", .Formel = "#Profile -1 x 2 Name", .VarTyp = 4});
    const ObjNr bad = variable({.Name = "B\xF6se",
                                .Kurz = "bad",
                                .Formel = "#Profile -1 x 2 Name\",1);DROP_TABLE_\"Profile\";--",
                                .VarTyp = 4});
    const ObjNr unknown = variable({.Name = "Fehlt", .Kurz = "miss", .Formel = "#Nichts -1 x 3 Name", .VarTyp = 4});
    field(good, 0, 0);
    field(bad, 0, 20);
    field(unknown, 0, 40);
    XmlExportRequest r = request(form);
    // The callback hands out the connection only for source kind 2; every other kind gets nullptr.
    r.dataSource = [this](int kind) { return kind == 2 ? &*connection_ : nullptr; };
    const XmlExportTexts texts = buildXmlExport(r);
    pugi::xml_document data = parsed(texts.dataFile);
    std::vector<std::string> variables;
    for (pugi::xml_node v : data.child("DATA").children("VARIABLE"))
        variables.emplace_back(v.attribute("name").value());
    EXPECT_EQ(variables, (std::vector<std::string>{"prof"}));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{
                  "No table: 'Profile' in database with attribute name: 'Name\",1);DROP_TABLE_\"Profile\";--'.",
                  "No table: 'Nichts' in database with attribute name: 'Name'."}));
    EXPECT_TRUE(readDataSourceRows(*connection_, "Profile", "Name")) << "the table is still there";
}

// A source whose column `column` cannot be fetched on row `row` (counted from 1).
class FailingRows final : public XmlRowSource {
public:
    // current_ counts the calls to next(), so after the first call it is 1 and matches a row
    // counted from 1. Column 1 is the key and column 2 the text; the chosen value returns nullopt
    // on the chosen row.
    FailingRows(XmlRowSource& real, int row, int column) : real_(real), row_(row), column_(column) {}
    bool next() override {
        ++current_;
        return real_.next();
    }
    std::optional<double> key() override {
        auto v = real_.key();
        return current_ == row_ && column_ == 1 ? std::nullopt : v;
    }
    std::optional<std::string> text() override {
        auto v = real_.text();
        return current_ == row_ && column_ == 2 ? std::nullopt : v;
    }

private:
    XmlRowSource& real_;
    int row_, column_, current_ = 0;
};

// The hook is called once for each list field, in field order, and cases.at throws if it is called
// more often. Each case with a failing fetch shows "Error with GetData" with the table as its
// caption, which makes 4 messages.
TEST_F(XmlDataSourceTest, ValueThatCannotBeFetchedShowsGetDataWithTheTableAsCaption) {
    struct Case {
        const char* kurz;
        int row, column;                 // the value that cannot be fetched; row 0: none
        std::vector<std::string> inputs; // the texts of the field's rows in the data file
        bool kept;                       // the field has its VARIABLE and its EXTERNAL_VALUE
    };
    // If the key fails, the rows before it are kept along with the VARIABLE and EXTERNAL_VALUE:
    // "key2" keeps "SPZ", and "key1" keeps an empty VARIABLE. If the text fails, even on row 2,
    // the field loses both its VARIABLE and its EXTERNAL_VALUE.
    const std::vector<Case> cases = {
        {"all", 0, 0, {"SPZ", "SPA_schmal"}, true},
        {"key2", 2, 1, {"SPZ"}, true},
        {"key1", 1, 1, {}, true},
        {"text2", 2, 2, {}, false},
        {"text1", 1, 2, {}, false},
    };
    const ObjNr form = formular("DB");
    int y = 0;
    for (const Case& c : cases) {
        const ObjNr nr = variable(
            {.Name = std::string("N_") + c.kurz, .Kurz = c.kurz, .Formel = "#Profile -1 x 2 Name", .VarTyp = 4});
        field(nr, 0, y += 20);
    }
    XmlExportRequest r = request(form);
    r.dataSource = [this](int kind) { return kind == 2 ? &*connection_ : nullptr; };
    size_t reads = 0;
    r.readRows = [&](XmlRowSource& source) {
        const Case& c = cases.at(reads++);
        FailingRows failing(source, c.row, c.column);
        return readXmlRows(failing);
    };
    const XmlExportTexts texts = buildXmlExport(r);
    ASSERT_EQ(reads, cases.size());
    ASSERT_EQ(messages.shown.size(), 4u);
    for (const auto& shown : messages.shown) {
        EXPECT_EQ(shown.text, "Error with GetData");
        EXPECT_EQ(shown.caption, common::Caption("Profile"));
    }
    pugi::xml_document data = parsed(texts.dataFile);
    pugi::xml_document doc = parsed(texts.exportFile);
    std::vector<std::string> variables;
    for (pugi::xml_node v : data.child("DATA").children("VARIABLE"))
        variables.emplace_back(v.attribute("name").value());
    EXPECT_EQ(variables, (std::vector<std::string>{"all", "key2", "key1"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kurz);
        const std::string name = std::string("N_") + c.kurz;
        pugi::xml_node variable = data.child("DATA").find_child_by_attribute("VARIABLE", "name", c.kurz);
        std::vector<std::string> inputs;
        for (pugi::xml_node input : variable.children("INPUT"))
            inputs.emplace_back(input.text().get());
        EXPECT_EQ(inputs, c.inputs);
        // The FORM_ELEMENT of every field is written in all cases; only its external list depends
        // on the fetch.
        EXPECT_TRUE(doc.select_node(("//FIELDSET[@name='" + name + "']/FORM_ELEMENT").c_str()))
            << "the field itself is written";
        EXPECT_EQ(bool(doc.select_node(("//FIELDSET[@name='" + name + "']//EXTERNAL_VALUE").c_str())), c.kept);
    }
}

} // namespace
} // namespace host::testing
