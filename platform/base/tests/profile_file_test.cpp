/*
 * Checks that INI-style profiles are read with sections and keys matched without regard to case,
 * with either CRLF or LF line ends, and that values keep everything after the first '='. Writing
 * goes through set and remove calls on a ProfileFile built for a path, followed by save, which
 * writes CRLF lines.
 */
#include "platform/base/profile_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using platform::testing::TempDir;

TEST(ProfileFile, ReadsSectionsAndKeysWithoutRegardToCase) {
    TempDir dir;
    auto path = dir.write("win.ini", "; comment\r\n[Startpanel]\r\nProjekt1 = C:\\KALDOR\\A.DLP\r\nCount=3\r\n\r\n"
                                     "[other]\nkey=value with = sign\n");
    auto profile = ProfileFile::read(path);
    ASSERT_TRUE(profile.ok());
    EXPECT_EQ(profile->getString("STARTPANEL", "projekt1"), "C:\\KALDOR\\A.DLP");
    EXPECT_EQ(profile->getInt("startpanel", "count"), 3);
    // The third argument is returned when the key is missing, and also when the value is not a
    // number.
    EXPECT_EQ(profile->getInt("startpanel", "missing", 9), 9);
    EXPECT_EQ(profile->getString("Other", "KEY"), "value with = sign");
    EXPECT_EQ(profile->getString("none", "x", "fallback"), "fallback");
    // Section names come back in file order with their spelling as written.
    EXPECT_EQ(profile->sections(), (std::vector<std::string>{"Startpanel", "other"}));
}

TEST(ProfileFile, WriteAndReadBack) {
    TempDir dir;
    ProfileFile profile(dir / "sub/app.ini");
    ASSERT_TRUE(profile.load().ok()); // missing file: empty profile
    profile.setString("A", "one", "1");
    profile.setInt("A", "two", -2);
    profile.setString("B", "x", "y");
    // This overwrites "A"/"one" in place: the section and key keep their first spelling, as
    // "one=uno" in the saved text shows, and "b" removes "B" the same way.
    profile.setString("a", "ONE", "uno");
    profile.removeSection("b");
    ASSERT_TRUE(profile.save().ok());
    // The "sub" folder did not exist before, so save created it.
    EXPECT_EQ(readFileBytes(dir / "sub/app.ini").value(), "[A]\r\none=uno\r\ntwo=-2\r\n");
    auto again = ProfileFile::read(dir / "sub/app.ini");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->getInt("A", "two"), -2);
}

TEST(ProfileFile, NonNumericValueFallsBack) {
    TempDir dir;
    auto path = dir.write("x.ini", "[s]\nn=abc\n");
    auto profile = ProfileFile::read(path);
    EXPECT_EQ(profile->getInt("s", "n", 5), 5);
}

} // namespace
} // namespace platform
