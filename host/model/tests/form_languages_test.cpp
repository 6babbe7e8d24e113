// Language numbers, sprachen.tab and the names of language files.
#include "host/model/form_languages.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>

namespace host {
namespace {

TEST(FormLanguagesTest, NumbersAndShortFormsBothWays) {
    struct Case {
        const char* kuerzel;
        int nummer;
    };
    const Case cases[] = {{"om_", 1}, {"en_", 30}, {"fr_", 36}, {"DE_", 40}, {"es_", 109}, {"sv_", 112}, {"zu_", 136}};
    for (const Case& c : cases) {
        // Upper-case letters are accepted, as "DE_" shows.
        EXPECT_EQ(GetSprachNummer(c.kuerzel), c.nummer) << c.kuerzel;
        // The number is turned back into lower-case letters, with the underscore kept.
        std::string lower = c.kuerzel;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        lower[1] = static_cast<char>(std::tolower(lower[1]));
        EXPECT_EQ(GetSprachKuerzel(c.nummer), lower);
    }
    // Unknown letters, a missing or different third character, the empty text and three letters
    // all give 0.
    for (const char* unknown : {"xx_", "de", "de.", "", "deu"})
        EXPECT_EQ(GetSprachNummer(unknown), 0) << unknown;
    EXPECT_EQ(GetSprachKuerzel(0), "");
    // Number 0 and 137, the one after zu_'s 136, have no short form.
    EXPECT_EQ(GetSprachKuerzel(137), "");
}

TEST(FormLanguagesTest, NamesFromTheTable) {
    platform::testing::TempDir dir;
    // The table has a heading line, CRLF endings, an empty line, a blank or a tab between name and
    // number, and a second line for 40.
    const auto table = dir.write("sprachen.tab", "Sprache Nummer\r\n\r\nDeutsch 40\r\nEnglish\t30\r\nFran\xE7"
                                                 "ais 36\r\n"
                                                 "Zweites 40\r\n");
    std::string name;
    EXPECT_EQ(SprachNameLesen(40, table, name), 1);
    // Only the first line for 40 counts: "Zweites" is never returned.
    EXPECT_EQ(name, "Deutsch");
    EXPECT_EQ(SprachNameLesen(36, table, name), 1);
    EXPECT_EQ(name, "Fran\xE7"
                    "ais");
    EXPECT_EQ(SprachNameLesen(30, table, name), 1);
    EXPECT_EQ(name, "English");
    // A number the table lacks returns 0 and leaves the name as it was.
    name = "kept";
    EXPECT_EQ(SprachNameLesen(109, table, name), 0);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(SprachNameLesen(40, dir / "none.tab", name), 0);
}

TEST(FormLanguagesTest, TheTableInFileOrderInEitherEncoding) {
    platform::testing::TempDir dir;
    // A name with an accent as Windows-1252 and one as UTF-8 (as a Linux editor saves it).
    const auto table = dir.write("sprachen.tab", "Sprache Nummer\r\nFran\xE7"
                                                 "ais 36\r\n\r\nEspa\xC3\xB1ol 109\r\n"
                                                 "broken line\r\nDeutsch 40\r\n");
    // The heading, empty lines and lines without a number are skipped, and the UTF-8 name is
    // turned into its single-byte form.
    const auto languages = readLanguageTable(table);
    ASSERT_TRUE(languages);
    EXPECT_EQ(*languages, (std::vector<FormLanguage>{{36, "Fran\xE7"
                                                          "ais"},
                                                     {109, "Espa\xF1ol"},
                                                     {40, "Deutsch"}}));
    std::string name;
    EXPECT_EQ(SprachNameLesen(109, table, name), 1);
    EXPECT_EQ(name, "Espa\xF1ol");
    // A missing table gives no value rather than an empty list.
    EXPECT_FALSE(readLanguageTable(dir / "none.tab"));
}

TEST(FormLanguagesTest, LanguageFileBesideTheForm) {
    // The form's extension gives way to the language's short form.
    EXPECT_EQ(languageFileName("FORM.DLP", 40), "FORM.de_");
    EXPECT_EQ(languageFileName("Pump drive.dlp", 30), "Pump drive.en_");
    EXPECT_EQ(languageFileName("FORM.DLP", 0), "");
}

TEST(FormLanguagesTest, LanguagesOfAFormFromItsFiles) {
    platform::testing::TempDir dir;
    const auto table = dir.write("sprachen.tab", "heading\nDeutsch 40\nEnglish 30\nSvenska 112\n");
    dir.write("forms/PUMP.DLP", "");
    dir.write("forms/PUMP.de_", "");
    dir.write("forms/pump.EN_", "");
    dir.write("forms/PUMP.sv_", "");
    dir.write("forms/PUMP.fr_", "");  // no name in the table
    dir.write("forms/PUMP.xx_", "");  // no language
    dir.write("forms/PUMPE.de_", ""); // another form
    dir.write("forms/PUMP.de_.bak", "");
    // The result is sorted by number, 30, 40, 112, not kept in table order; files whose language
    // has no table name, files with no language, other forms and backups are all left out.
    const std::vector<FormLanguage> expected = {{30, "English"}, {40, "Deutsch"}, {112, "Svenska"}};
    EXPECT_EQ(formLanguages(dir / "forms", "PUMP.DLP", table), expected);
    EXPECT_TRUE(formLanguages(dir / "none", "PUMP.DLP", table).empty());
}

} // namespace
} // namespace host
