// Dialog template files: layouts, language variants, ids, texts, and errors with their line.
#include "platform/ui/template_file.h"

#include "platform/testing/temp_dir.h"
#include "platform/ui/template_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace platform::ui {
namespace {

// The sample mixes CRLF and LF line ends, a comment, a blank line, dialog flags, a font, an
// escaped UTF-8 caption and a dialog with three language names, so one parse covers most of the
// grammar.
constexpr const char* kFile = "# two dialogs\r\n"
                              "dialog ONE 200 100 centred topmost\r\n"
                              "  font \"Helv\" 8\r\n"
                              "  caption \"Gr\xC3\xB6\xC3\x9F"
                              "e \\\"x\\\" \\\\\"\r\n"
                              "  static -1 10 8 100 20 center\r\n"
                              "  edit FIELD=170 10 30 60 12 border readonly\r\n"
                              "  defbutton IDOK 10 80 50 14 \"OK\"\r\n"
                              "end\r\n"
                              "\n"
                              "dialog LAYOUT 120 40\n"
                              "  names de=DE_NAME en=EN_NAME sw=SW_NAME\n"
                              "  caption \"Zervolan\"\n"
                              "  checkbox STANDARD_PULLEYS=1112 5 5 100 10 auto group\n"
                              "    de \"Standardscheiben\"\n"
                              "    en \"Standard pulley\"\n"
                              "    sw \"Inst\xC3\xA4llningar\"\n"
                              "  button IDCANCEL 5 20 50 14 \"X\"\n"
                              "end\n";

// ONE gives one entry and LAYOUT gives one per language of its names line, so there are four
// entries, in file order.
TEST(TemplateFile, ReadsLayoutsTextsAndLanguageVariants) {
    auto entries = parseTemplateFile(kFile);
    ASSERT_TRUE(entries) << entries.error();
    ASSERT_EQ(entries->size(), 4u);

    const TemplateFileEntry& one = (*entries)[0];
    EXPECT_EQ(one.layout, "ONE");
    // A dialog without a names line has no language and keeps its own name as the template name.
    EXPECT_EQ(one.language, "");
    EXPECT_EQ(one.tmpl.name, "ONE");
    // The escaped quotes and backslash come back unescaped, and the caption's UTF-8 bytes come
    // back as one byte per character.
    EXPECT_EQ(one.tmpl.caption, "Gr\xF6\xDF"
                                "e \"x\" \\");
    EXPECT_EQ(one.tmpl.font.face, "Helv");
    EXPECT_EQ(one.tmpl.width, 200);
    EXPECT_EQ(one.tmpl.height, 100);
    EXPECT_EQ(one.tmpl.style, dialog_style::Centred | dialog_style::Topmost);
    ASSERT_EQ(one.tmpl.controls.size(), 3u);
    EXPECT_EQ(one.tmpl.controls[0].id, -1);
    EXPECT_EQ(one.tmpl.controls[0].style, style::AlignCenter);
    // A control line with no quoted text gives an empty text.
    EXPECT_EQ(one.tmpl.controls[0].text, "");
    const ControlTemplate& field = one.tmpl.controls[1];
    EXPECT_EQ(field.id, 170);
    EXPECT_EQ(field.kind, ControlKind::Edit);
    EXPECT_EQ(field.style, style::Border | style::ReadOnly);
    // The four numbers after the id are x, y, width and height, in that order.
    EXPECT_EQ((std::array{field.x, field.y, field.width, field.height}), (std::array{10, 30, 60, 12}));
    EXPECT_EQ(one.tmpl.controls[2].id, IDOK);
    EXPECT_EQ(one.tmpl.controls[2].kind, ControlKind::DefaultButton);

    const struct {
        const char* name;
        const char* language;
        const char* check;
    } variants[] = {{"DE_NAME", "de", "Standardscheiben"},
                    {"EN_NAME", "en", "Standard pulley"},
                    {"SW_NAME", "sw", "Inst\xE4llningar"}};
    // Entries 1 to 3 are LAYOUT's variants in names-line order; each takes the template name of
    // its language and that language's text for the checkbox, while the caption and the X button
    // are shared.
    for (std::size_t i = 0; i < 3; ++i) {
        const TemplateFileEntry& entry = (*entries)[i + 1];
        EXPECT_EQ(entry.layout, "LAYOUT");
        EXPECT_EQ(entry.tmpl.name, variants[i].name);
        EXPECT_EQ(entry.language, variants[i].language);
        EXPECT_EQ(entry.tmpl.caption, "Zervolan");
        // Without a font line the template gets this default face.
        EXPECT_EQ(entry.tmpl.font.face, "MS Sans Serif");
        EXPECT_EQ(entry.tmpl.controls[0].id, 1112);
        EXPECT_EQ(entry.tmpl.controls[0].text, variants[i].check);
        // The control flags combine by bitwise OR, whatever their order on the line.
        EXPECT_EQ(entry.tmpl.controls[0].style, style::Automatic | style::GroupStart);
        EXPECT_EQ(entry.tmpl.controls[1].text, "X");
    }
}

TEST(TemplateFile, MalformedFilesNameTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"static -1 0 0 1 1\n", "line 1: \"dialog\" expected"},
        {"dialog A 10 10\n", "line 1: the dialog A of line 1 has no end"},
        {"dialog A 10 10\ndialog B 10 10\nend\n", "line 2: the dialog A of line 1 has no end"},
        {"dialog A 10\nend\n", "line 1: dialog <name> <width> <height>"},
        {"dialog A 0 10\nend\n", "line 1: the width must be a whole number from 1 to 32767, not \"0\""},
        {"dialog A 10 99999999999999999999\nend\n", "line 1: the height must be"},
        {"dialog A-B 10 10\nend\n", "line 1: a template name"},
        {"dialog A 10 10 wobbly\nend\n", "line 1: unknown dialog flag \"wobbly\""},
        {"dialog A 10 10\n  stati -1 0 0 1 1\nend\n", "line 2: unknown control kind \"stati\""},
        {"dialog A 10 10\n  static -1 0 0 1\nend\n", "line 2: <kind> <id>"},
        {"dialog A 10 10\n  static -2 0 0 1 1\nend\n", "line 2: a control id must be"},
        {"dialog A 10 10\n  static 1x 0 0 1 1\nend\n", "line 2: a control id must be"},
        {"dialog A 10 10\n  static NAME 0 0 1 1\nend\n", "line 2: unknown control id \"NAME\""},
        {"dialog A 10 10\n  static user_box=1 0 0 1 1\nend\n", "line 2: an id name of capitals, digits and single"},
        {"dialog A 10 10\n  static USER__BOX=1 0 0 1 1\nend\n", "line 2: an id name of capitals"},
        {"dialog A 10 10\n  static _BOX=1 0 0 1 1\nend\n", "line 2: an id name of capitals"},
        {"dialog A 10 10\n  static =1 0 0 1 1\nend\n", "line 2: an id name of capitals"},
        {"dialog A 10 10\n  static BOX= 0 0 1 1\nend\n", "line 2: the id of BOX must be a whole number from 0"},
        {"dialog A 10 10\n  static BOX=-1 0 0 1 1\nend\n", "line 2: the id of BOX must be"},
        {"dialog A 10 10\n  static BOX=7=8 0 0 1 1\nend\n", "line 2: the id of BOX must be"},
        {"dialog A 10 10\n  static IDOK=1 0 0 1 1\nend\n", "line 2: IDOK is a standard id and takes no number"},
        {"dialog A 10 10\n  static BOX=7 0 0 1 1\nend\ndialog B 10 10\n  static BOX=8 0 0 1 1\nend\n",
         "line 5: BOX=8 clashes with BOX=7 of line 2"},
        {"dialog A 10 10\n  static 1 -5 0 1 1\nend\n", "line 2: x must be"},
        {"dialog A 10 10\n  static 1 0 0 1 1 bold\nend\n", "line 2: unknown control flag \"bold\""},
        {"dialog A 10 10\n  static 1 0 0 1 1 \"a\" border\nend\n", "line 2: the text ends the control's line"},
        {"dialog A 10 10\n  static 1 0 0 1 1 \"open\nend\n", "line 2: text without its closing quote"},
        {"dialog A 10 10\n  static 1 0 0 1 1 \"a\\\nend\n", "line 2: text without its closing quote"},
        {"dialog A 10 10\n  static 1 0 0 1 1 \"a\\n\"\nend\n", "line 2: unknown escape \\n"},
        {"dialog A 10 10\n  static 1 0 0 1 1 \"a\"b\nend\n", "line 2: a blank must follow a text"},
        {"dialog A 10 10\n  caption \"\xE2\x82\xAC \xE2\x86\x92\"\nend\n", "line 2: the text"},
        {"dialog A 10 10\n  caption \"\xC3\"\nend\n", "line 2: a text that is not UTF-8"},
        {"dialog A 10 10\n  font Helv 8\nend\n", "line 2: font \"<face>\" <points> expected"},
        {"dialog A 10 10\n  caption\n  de \"x\"\nend\n", "line 3: language texts need a names line"},
        {"dialog A 10 10\n  names de=A en=B\n  caption\n  de \"x\"\nend\n", "line 5: the text of line 3 has no en"},
        {"dialog A 10 10\n  names de=A\n  caption\n  fr \"x\"\nend\n",
         "line 4: the dialog has no name in the language fr"},
        {"dialog A 10 10\n  names de=A\n  caption \"c\"\n  de \"x\"\nend\n", "line 4: a text for every language"},
        {"dialog A 10 10\n  names de=A\n  de \"x\"\nend\n", "line 3: a language text belongs under"},
        {"dialog A 10 10\n  names de=A xx=B\nend\n", "line 2: <language>=<name> expected"},
        {"dialog A 10 10\n  names de=A de=B\nend\n", "line 2: a second name for the language de"},
        {"dialog A 10 10\n  caption \"c\"\n  names de=A\nend\n", "line 3: names must come before"},
        {"dialog A 10 10\nend\ndialog a 10 10\nend\n", "line 4: a second template named a"},
        {"dialog A 10 10\nend x\n", "line 2: \"end\" stands alone"},
        {"\"text\" first\n", "line 1: a line must start with a word"},
    };
    for (const auto& c : cases) {
        auto parsed = parseTemplateFile(c.text);
        ASSERT_FALSE(parsed) << c.text;
        // rfind with position 0 finds the fragment only at the start, so each error must begin
        // with it.
        EXPECT_EQ(parsed.error().rfind(c.error, 0), 0u) << c.text << "\n  gives: " << parsed.error();
    }
}

// A declared name may be repeated in another dialog with the same number, while other names keep
// their own numbers.
TEST(TemplateFile, ADeclaredIdKeepsItsNumberThroughTheFile) {
    auto parsed = parseTemplateFile("dialog A 10 10\n"
                                    "  checkbox USER_BOX=750 0 0 1 1\n"
                                    "  edit TEXT_2=751 0 0 1 1\n"
                                    "end\n"
                                    "dialog B 10 10\n"
                                    "  checkbox USER_BOX=750 0 0 1 1\n"
                                    "  static FIELD=170 0 0 1 1\n"
                                    "end\n");
    ASSERT_TRUE(parsed) << parsed.error();
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].tmpl.controls[0].id, 750);
    EXPECT_EQ((*parsed)[0].tmpl.controls[1].id, 751);
    EXPECT_EQ((*parsed)[1].tmpl.controls[0].id, 750);
    EXPECT_EQ((*parsed)[1].tmpl.controls[1].id, 170);

}

TEST(TemplateFile, RefusesOverlongLinesAndFiles) {
    // The leading hash and blank make the line two bytes longer than kMaxTemplateLineBytes, so
    // even a comment line is measured.
    const std::string longLine = "dialog A 10 10\n# " + std::string(kMaxTemplateLineBytes, 'x') + "\nend\n";
    auto parsed = parseTemplateFile(longLine);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), "line 2: a line longer than 8192 bytes");
    // One byte past the file limit is refused even though the file holds only newlines.
    EXPECT_FALSE(parseTemplateFile(std::string(kMaxTemplateFileBytes + 1, '\n')));
}

TEST(TemplateFile, LoadingNamesTheFileAndAddsAllOrNothing) {
    platform::testing::TempDir dir;
    TemplateRegistry registry;
    dir.write("good.dlg", "dialog GOOD 10 10\nend\n");
    dir.write("bad.dlg", "dialog FIRST 10 10\nend\ndialog SECOND 10 10\n  wrong\nend\n");
    dir.write("clash.dlg", "dialog FIRST 10 10\n  edit USER=7 0 0 1 1\n  edit USER=9 0 0 1 1\nend\n");
    dir.write("token.dlg", "dialog FIRST 10 10\n\n  edit User=7 0 0 1 1\nend\n");

    ASSERT_TRUE(loadTemplateFile(dir / "good.dlg", registry));
    // The registry finds GOOD by its lower-case name.
    EXPECT_TRUE(registry.contains("good"));

    const Status bad = loadTemplateFile(dir / "bad.dlg", registry);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), (dir / "bad.dlg").string() + ", line 4: unknown control kind \"wrong\"");
    EXPECT_FALSE(registry.contains("FIRST"));

    // Declaring USER again inside the same dialog with another number is a clash too.
    const Status clash = loadTemplateFile(dir / "clash.dlg", registry);
    ASSERT_FALSE(clash);
    EXPECT_EQ(clash.error(), (dir / "clash.dlg").string() + ", line 3: USER=9 clashes with USER=7 of line 2");
    const Status token = loadTemplateFile(dir / "token.dlg", registry);
    ASSERT_FALSE(token);
    EXPECT_EQ(token.error(), (dir / "token.dlg").string() +
                                 ", line 3: an id name of capitals, digits and single '_' expected, not \"User\"");
    // After both failed files FIRST is still absent, since nothing of a failing file is added.
    EXPECT_FALSE(registry.contains("FIRST"));

    const Status missing = loadTemplateFile(dir / "none.dlg", registry);
    ASSERT_FALSE(missing);
    // A file that cannot be read gives an error that begins with its path; the rest of the message
    // is not checked.
    EXPECT_EQ(missing.error().rfind((dir / "none.dlg").string() + ": cannot read the dialog templates", 0), 0u);
}

} // namespace
} // namespace platform::ui
