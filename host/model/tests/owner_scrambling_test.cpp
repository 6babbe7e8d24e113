// Tests of the owner-name scrambling: reversible, length-keeping, never a zero byte, keyed, checked.
#include "host/model/owner_scrambling.h"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

TEST(OwnerScrambling, RoundTripKeepsLengthAndNeverWritesZero) {
    const std::string names[] = {"", "M", "Meier", "M\xFCller & Co", "ABCDEFGHIJKL", std::string("\x01\xFF\x80", 3)};
    for (int key : {0, 1, 0x80, 0xFF}) {
        for (const std::string& name : names) {
            const std::string field = scrambleOwner(name, static_cast<std::uint8_t>(key));
            EXPECT_EQ(field.size(), name.size()) << name << " key " << key;
            EXPECT_EQ(field.find('\0'), std::string::npos) << name << " key " << key;
            EXPECT_EQ(unscrambleOwner(field + std::string(3, '\0'), static_cast<std::uint8_t>(key)), name);
        }
    }
}

TEST(OwnerScrambling, LongNamesAreCutToTwelveBytes) {
    const std::string field = scrambleOwner("ABCDEFGHIJKLMNOP", 7);
    EXPECT_EQ(field.size(), 12u);
    EXPECT_EQ(unscrambleOwner(field, 7), "ABCDEFGHIJKL");
    EXPECT_EQ(ownerCheckValue("ABCDEFGHIJKLMNOP"), ownerCheckValue("ABCDEFGHIJKL"));
    EXPECT_EQ(unscrambleOwner(std::string(13, 'x'), 7).size(), 12u); // a field without its zero
}

TEST(OwnerScrambling, KeyAndCheckValueSeparateNames) {
    // The key changes the field; a wrong key does not give the name back.
    EXPECT_NE(scrambleOwner("Meier", 1), scrambleOwner("Meier", 2));
    EXPECT_NE(unscrambleOwner(scrambleOwner("Meier", 1), 2), "Meier");
    // The field is not the name itself.
    EXPECT_NE(scrambleOwner("Meier", chooseOwnerKey("Meier", 0)), "Meier");

    std::set<std::uint32_t> values;
    for (const char* name : {"", "Meier", "Meiers", "meier", "Meirr", "Maier"})
        values.insert(ownerCheckValue(name));
    EXPECT_EQ(values.size(), 6u);

    EXPECT_EQ(chooseOwnerKey("Meier", 42), 42);
    EXPECT_NE(chooseOwnerKey("Meier", 0), 0);
    EXPECT_EQ(chooseOwnerKey("Meier", 0), chooseOwnerKey("Meier", 0));
}

} // namespace
} // namespace host
