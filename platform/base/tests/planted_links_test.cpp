#include "platform/base/planted_links.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;

constexpr uid_t kColleague = 40002;
constexpr uid_t kSuiteOwner = 40001;

// A link made by `owner` (lchown needs root).
void linkAs(const fs::path& target, const fs::path& link, uid_t owner) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link;
}

// On the way from the suite folder a link is followed when this user or the suite folder's owner made it, and
// refused, by its name, when someone else did, even in a folder of his own below the suite folder; outside the
// suite folder the owner of the folder a link stands in is trusted as well. The last part may be left as it
// stands for writers that replace it.
TEST(PlantedLinks, OnlyLinksOfThisUserOrOfTheSuiteFoldersOwnerAreFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of other users are made as root";
    TempDir dir;
    const fs::path suite = dir / "suite";
    fs::create_directories(suite / "bild");
    fs::create_directories(suite / "team");
    fs::create_directories(dir / "disk" / "bild");
    fs::create_directories(dir / "private");
    ASSERT_EQ(::chown(suite.c_str(), kSuiteOwner, kSuiteOwner), 0);
    ASSERT_EQ(::chown((suite / "team").c_str(), kColleague, kColleague), 0);
    ASSERT_EQ(::chown((dir / "disk").c_str(), kColleague, kColleague), 0);
    linkAs(dir / "disk", suite / "own", ::geteuid());
    linkAs(dir / "disk", suite / "installed", kSuiteOwner);
    linkAs(dir / "private", suite / "planted", kColleague);
    linkAs(dir / "disk", suite / "team" / "owners", kSuiteOwner);
    linkAs(dir / "private", suite / "team" / "planted", kColleague);
    linkAs(dir / "private", dir / "disk" / "colleagues", kColleague);
    linkAs("../planted", suite / "bild" / "relative", ::geteuid());
    linkAs(suite / "team", suite / "bild" / "back", ::geteuid());
    linkAs(dir / "private" / "file", suite / "bild" / "last", kColleague);

    const struct {
        const char* name;
        fs::path path;
        LastPart last;
        fs::path resolved; // empty: refused
        fs::path refusedLink;
    } cases[] = {
        {"no link", suite / "bild" / "1.DMF", LastPart::Followed, suite / "bild" / "1.DMF", {}},
        {"this user's link", suite / "own" / "S" / "1.DMF", LastPart::Followed, dir / "disk" / "S" / "1.DMF", {}},
        {"the suite owner's link", suite / "installed" / "bild", LastPart::Followed, dir / "disk" / "bild", {}},
        {"the suite owner's link in a colleague's folder", suite / "team" / "owners" / "bild", LastPart::Followed,
         dir / "disk" / "bild", {}},
        {"a colleague's link", suite / "planted" / "S" / "1.DMF", LastPart::Followed, {}, suite / "planted"},
        {"a colleague's link in his own folder", suite / "team" / "planted" / "1.DMF", LastPart::Followed, {},
         suite / "team" / "planted"},
        {"the folder owner's link outside the suite", suite / "own" / "colleagues" / "1.DMF", LastPart::Followed,
         dir / "private" / "1.DMF", {}},
        {"met behind an own link", suite / "bild" / "relative" / "1.DMF", LastPart::Followed, {}, suite / "planted"},
        {"back in the suite behind an own link", suite / "bild" / "back" / "planted" / "1.DMF", LastPart::Followed,
         {}, suite / "team" / "planted"},
        {"the last part followed", suite / "bild" / "last", LastPart::Followed, {}, suite / "bild" / "last"},
        {"the last part as it stands", suite / "bild" / "last", LastPart::AsItStands, suite / "bild" / "last", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto way = resolveWithoutPlantedLinks(c.path, suite, c.last);
        if (c.resolved.empty()) {
            ASSERT_FALSE(way.ok()) << way.value();
            EXPECT_EQ(way.error(), "Cannot write " + c.path.string() + ": " + c.refusedLink.string() +
                                       " is a link that another user made");
        } else {
            ASSERT_TRUE(way.ok()) << way.error();
            EXPECT_EQ(way.value(), c.resolved);
        }
    }
    // A path outside the suite folder is walked from the root.
    EXPECT_FALSE(resolveWithoutPlantedLinks(suite / "planted" / "x", dir / "elsewhere").ok());
    // A suite folder named through this user's link of it is the same suite folder.
    linkAs(suite, dir / "suite-link", ::geteuid());
    EXPECT_FALSE(resolveWithoutPlantedLinks(dir / "suite-link" / "team" / "planted" / "x", dir / "suite-link").ok());
    EXPECT_TRUE(resolveWithoutPlantedLinks(dir / "suite-link" / "team" / "owners" / "x", dir / "suite-link").ok());
}

// A part that is no folder ends the way with the system's reason.
TEST(PlantedLinks, AFileOnTheWayIsNoFolder) {
    TempDir dir;
    dir.write("suite/bild", "a file");
    const auto way = resolveWithoutPlantedLinks(dir / "suite" / "bild" / "1.DMF", dir / "suite");
    ASSERT_FALSE(way.ok());
    EXPECT_NE(way.error().find("Not a directory"), std::string::npos) << way.error();
}

} // namespace
} // namespace platform
