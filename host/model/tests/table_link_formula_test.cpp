// Table link formulas: made from the link's fields and read back over kinds and formats, refused where they
// could not be read back, and read word by word where a formula is short or odd.
#include "host/model/table_link_formula.h"

#include "common/testing/recording_messages.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TableLinkFormulaTest, MadeAndReadBack) {
    common::testing::RecordingMessages messages;
    struct Case {
        TableLinkState link;
        const char* formula;
    };
    const Case cases[] = {
        {{"C:\\TAB\\LEN.DTA", 3, "P", kAsciiTable}, "#C:\\TAB\\LEN.DTA 3 P 0"},
        {{"LEN.TXT", 0, "Keine", kVellumTable}, "#LEN.TXT 0 Keine 1"},
        {{"BELTS", -1, "Eing.", kDatabaseTable, "LENGTH"}, "#BELTS -1 Eing. 2 LENGTH"},
        {{"Sheet1", -3, "P", kExcelTable, "A"}, "#Sheet1 -3 P 3 A"},
        {{"L.DTA", -7, "Q", kAsciiTable}, "#L.DTA -7 Q 0"},
    };
    for (const Case& c : cases) {
        const auto formula = tableLinkFormula(c.link);
        ASSERT_TRUE(formula) << c.formula;
        EXPECT_EQ(*formula, c.formula);
        const auto back = parseTableLink(*formula, "K");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->path, c.link.path);
        EXPECT_EQ(back->kind, c.link.kind);
        EXPECT_EQ(back->dependency, c.link.dependency);
        EXPECT_EQ(back->format, c.link.format);
        EXPECT_EQ(back->column, c.link.format >= kDatabaseTable ? c.link.column : "K");
    }
    EXPECT_EQ(parseTableLink("#C:\\TAB\\LEN.DTA 1 P 0", "")->fileName, "LEN.DTA");
    EXPECT_FALSE(parseTableLink("a+b", ""));

    // A blank or an overlong link would be read back as another table: refused.
    EXPECT_FALSE(tableLinkFormula({"C:\\MY TABLES\\LEN.DTA", 0, "Keine", kAsciiTable}));
    EXPECT_FALSE(tableLinkFormula({"BELTS", -1, "Eing.", kDatabaseTable, "BELT LENGTH"}));
    EXPECT_FALSE(tableLinkFormula({std::string(250, 'x'), 0, "Keine", kAsciiTable}));
    EXPECT_EQ(messages.errors().size(), 3u);
}

TEST(TableLinkFormulaTest, FieldsAreReadWordByWord) {
    struct Case {
        const char* formula;
        TableLinkFields fields;
    };
    const Case cases[] = {
        {"#t.dta 2 P 0", {"t.dta", 2, "P", 0, ""}},
        {"#  t.dta\t-6   Loop_ 3  COL  extra", {"t.dta", -6, "Loop_", 3, "COL"}},
        {"#t.dta", {"t.dta", std::nullopt, "", std::nullopt, ""}},
        {"#t.dta x P 0", {"t.dta", std::nullopt, "P", 0, ""}},   // a word that is no number leaves no gap
        {"#t.dta 3abc P +2", {"t.dta", 3, "P", 2, ""}},          // numbers read from the front of their word
        {"#t.dta +-3 P 0", {"t.dta", std::nullopt, "P", 0, ""}}, // one sign only
        {"#t.dta 99999999999 P 0", {"t.dta", std::nullopt, "P", 0, ""}},
        {"&t.dta 1 P 0", {"t.dta", 1, "P", 0, ""}}, // the mark is not read
        {"#", {"", std::nullopt, "", std::nullopt, ""}},
    };
    for (const Case& c : cases) {
        const auto fields = readTableLinkFields(c.formula);
        ASSERT_TRUE(fields) << c.formula;
        EXPECT_EQ(fields->path, c.fields.path) << c.formula;
        EXPECT_EQ(fields->kind, c.fields.kind) << c.formula;
        EXPECT_EQ(fields->dependency, c.fields.dependency) << c.formula;
        EXPECT_EQ(fields->format, c.fields.format) << c.formula;
        EXPECT_EQ(fields->column, c.fields.column) << c.formula;
    }
    EXPECT_FALSE(readTableLinkFields(""));

    // The reference kind only of a formula that is a table link.
    EXPECT_EQ(tableReferenceKind("#RES.TXT -6 X 0"), reference_kind::kSeriesResult);
    EXPECT_EQ(tableReferenceKind("# t -1 Eing. 0"), reference_kind::kWholeTable);
    for (const char* none : {"", "#", "#t", "#t x", "&t 1 P 0", "t 1 P 0"})
        EXPECT_FALSE(tableReferenceKind(none)) << none;

    // Missing words read back as the dialog's defaults.
    const auto shortLink = parseTableLink("#t.dta", "K");
    ASSERT_TRUE(shortLink);
    EXPECT_EQ(shortLink->kind, 0);
    EXPECT_EQ(shortLink->dependency, "Keine");
    EXPECT_EQ(shortLink->format, kAsciiTable);
    EXPECT_EQ(shortLink->column, "K");
}

TEST(TableLinkFormulaTest, DescriptionSaysDependencyAndKind) {
    const auto description = [](const char* formula) { return tableLinkDescription(*readTableLinkFields(formula)); };
    EXPECT_EQ(description("#t 3 P 0"), "Dependent on P Option Interpolation (Linear)");
    EXPECT_EQ(description("#t -4 P 0"), "Dependent on P Output as string");
    EXPECT_EQ(description("#t -5 P 0"), "Dependent on P ");
    EXPECT_EQ(description("#t"), "Dependent on  ");
    EXPECT_EQ(tableLinkOptionName(1), "Exact value");
    EXPECT_EQ(tableLinkOptionName(4), "");
}

} // namespace
} // namespace host
