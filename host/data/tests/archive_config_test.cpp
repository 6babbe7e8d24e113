// The archive's configuration file kaldordb.sys: reading its labels and links, writing it anew.
#include "host/data/archive_config.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host::testing {
namespace {

// The first line carries the version number 510, which the parser checks by default. Each
// following line gives one entry in order: a link field padded to eleven columns, then a quoted
// label. The last line ends in a bare newline, not CRLF.
constexpr const char* kFile = "510 Kaldor Datenbank-Systen Datei\r\n"
                              "_D_3       \"Customer\"\r\n"
                              "-          \"Order\"\r\n"
                              "TOOLONG    \"Drive\"\r\n"
                              "KW         no quotes\r\n"
                              "-          \"A label that is far longer than thirty-nine characters\"\n";

TEST(DatabaseConfig, LinesGiveLinksAndLabels) {
    const auto config = parseDatabaseConfig(kFile);
    ASSERT_TRUE(config);
    EXPECT_EQ((*config)[0].kurz, "_D_3");
    EXPECT_EQ((*config)[0].label, "Customer");
    // Entry 3 shows that a label without quotes comes back empty, though its link is still read.
    EXPECT_EQ((*config)[1].kurz, ""); // "-" is no link
    EXPECT_EQ((*config)[2].kurz, "TOOLONG");
    EXPECT_EQ((*config)[3].kurz, "KW");
    EXPECT_EQ((*config)[3].label, "");
    // A label longer than 39 characters is cut to 39, not refused.
    EXPECT_EQ((*config)[4].label.size(), 39u);
    EXPECT_EQ((*config)[5].label, ""); // a missing line
}

TEST(DatabaseConfig, AnotherVersionGivesNoLabelsButItsLinks) {
    // Skipping the first three characters of kFile swaps only the version digits, so the text is
    // otherwise identical. The default version check refuses it, while passing false still yields
    // the links.
    const std::string other = std::string("511") + (kFile + 3);
    EXPECT_FALSE(parseDatabaseConfig(other));
    const auto links = parseDatabaseConfig(other, false);
    ASSERT_TRUE(links);
    EXPECT_EQ((*links)[0].kurz, "_D_3");
}

TEST(DatabaseConfig, WrittenAndReadBack) {
    platform::testing::TempDir dir;
    // In an empty directory both readers report failure rather than an empty table.
    EXPECT_FALSE(ReadDatabaseConfig(dir.path()));
    EXPECT_FALSE(readDatabaseLinkLines(dir.path()));
    DatabaseConfig config;
    // Entries 1 to 3 stay default; entry 4 has an empty link, which the written text shows as "-".
    config[0] = {"_D_3", "Customer"};
    config[4] = {"", "Notes"};
    ASSERT_TRUE(writeDatabaseConfig(dir.path(), config));
    const std::string text = databaseConfigText(config);
    // The written text pads the link to the same eleven columns and ends each line with CRLF, the
    // layout the parser reads.
    EXPECT_NE(text.find("_D_3       \"Customer\"\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("-          \"Notes\"\r\n"), std::string::npos) << text;
    const auto labels = ReadDatabaseConfig(dir.path());
    ASSERT_TRUE(labels);
    EXPECT_EQ((*labels)[0], "Customer");
    EXPECT_EQ((*labels)[4], "Notes");
    const auto edit = readDatabaseConfigForEdit(dir.path());
    ASSERT_TRUE(edit);
    EXPECT_EQ((*edit)[4].kurz, ""); // "-" is shown as "Keine"
}

} // namespace
} // namespace host::testing
