#include "platform/base/planted_links.h"
#include "platform/base/file_changes.h"
#include "platform/base/text_file.h"
#include "platform/testing/other_user.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using platform::testing::giveTo;
using platform::testing::TempDir;

constexpr uid_t kColleague = 40002;
constexpr uid_t kSuiteOwner = 40001;

// A link made by `owner` (lchown needs root).
void linkAs(const fs::path& target, const fs::path& link, uid_t owner) {
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link;
}

// On the way from the suite folder a link is followed when this user or the suite folder's owner made it, and
// refused, by its name, when someone else did, even in a folder of his own below the suite folder or outside it.
// The last part may be left as it stands for writers that replace it.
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
        {"a colleague's link in his own folder outside the suite", suite / "own" / "colleagues" / "1.DMF",
         LastPart::Followed, {}, dir / "disk" / "colleagues"},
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

// Users A and B of a team, each with a home, in a folder of the test's; skipped without root, who makes them.
class TwoColleagues : public ::testing::Test, protected platform::testing::TeamOfTwo {
protected:
    void SetUp() override {
        if (!platform::testing::canActAsOtherUsers())
            GTEST_SKIP() << "two users of a team need root to be made";
    }
};

// Outside the suite folder, as user A of a team with the mask 022: a link at a database's name is followed on the
// way and by a replacement of the file when A or root made it, wherever it stands. A link of colleague B is refused
// with its name however many folders above it are his, and a replacement replaces the link itself where A may write
// B's folder and is refused where A may not; A's private file behind the link stays as it was.
TEST_F(TwoColleagues, OutsideTheSuiteFolderOnlyLinksOfThisUserAndRootAreFollowed) {
    using platform::testing::kTeamGroup;
    const fs::path team = dir / "team";
    const fs::path srv = dir / "srv";
    fs::create_directories(team / "arch");
    fs::create_directories(srv / "team");
    for (const fs::path& folder : {team, team / "arch"})
        giveTo(folder, 0, kTeamGroup, 02775);
    for (const fs::path& folder : {srv, srv / "team"})
        giveTo(folder, 0, 0, 0755);
    for (const fs::path& folder : {dir / "b-own", dir / "sticky", dir / "third"})
        fs::create_directory(folder);
    giveTo(dir / "b-own", userB.uid, userB.gid, 0755);
    giveTo(dir / "sticky", 0, 0, 01777);
    giveTo(dir / "third", 40003, 40003, 0755);

    enum Outcome { Followed, LinkReplaced, WriteRefused };
    const struct {
        const char* name;
        fs::path link;
        uid_t maker;
        fs::path bsFolders; // B's, with the mode below, from here down to the link's folder
        unsigned mode;
        Outcome outcome;
    } cases[] = {
        {"A's own link in the team's folder", team / "arch" / "mine.mdb", userA.uid, {}, 0, Followed},
        {"root's link in a folder of root's in one only root can write", srv / "team" / "KaldorBerechnung.mdb", 0, {},
         0, Followed},
        {"root's link in the team's folder", team / "arch" / "installed.mdb", 0, {}, 0, Followed},
        {"B's link in a folder of his own in the team's folder", team / "b-arch" / "KaldorBerechnung.mdb", userB.uid,
         team / "b-arch", 0777, LinkReplaced},
        {"B's link two folders of his own down in the team's folder", team / "b-team" / "arch" / "KaldorBerechnung.mdb",
         userB.uid, team / "b-team", 0755, WriteRefused},
        {"B's link in a folder of his own in one only he can write", dir / "b-own" / "arch" / "KaldorBerechnung.mdb",
         userB.uid, dir / "b-own" / "arch", 0777, LinkReplaced},
        {"B's link in a drop folder of his own in a sticky folder", dir / "sticky" / "drop" / "report.dlp", userB.uid,
         dir / "sticky" / "drop", 0777, LinkReplaced},
        {"B's link in a folder of his own in a third user's folder", dir / "third" / "arch" / "KaldorBerechnung.mdb",
         userB.uid, dir / "third" / "arch", 0777, LinkReplaced},
    };
    // Each link leads to a private file of A's of its own.
    const auto privateFile = [&](std::size_t i) { return userA.home / ("private" + std::to_string(i) + ".mdb"); };
    std::string expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const fs::path target = privateFile(i);
        std::ofstream(target) << "private";
        giveTo(target, userA.uid, userA.gid, 0600);
        if (!c.bsFolders.empty()) {
            fs::create_directories(c.link.parent_path());
            for (fs::path folder = c.link.parent_path(); folder != c.bsFolders.parent_path();
                 folder = folder.parent_path())
                giveTo(folder, userB.uid, userB.gid, c.mode);
        }
        if (c.maker == 0)
            fs::create_symlink(target, c.link);
        else
            platform::testing::runAsChecked(c.maker == userA.uid ? userA : userB, [&] {
                fs::create_symlink(target, c.link);
                return std::string();
            });
        const std::string refused =
            "Cannot write " + c.link.string() + ": " + c.link.string() + " is a link that another user made";
        expected += std::string(c.name) + ": " +
                    (c.outcome == Followed       ? target.string() + " written"
                     : c.outcome == LinkReplaced ? refused + "; the link replaced"
                                                 : refused + " Cannot write " + c.link.string() +
                                                       ": Permission denied") +
                    "\n";
    }

    const std::string seen = platform::testing::runAsChecked(userA, [&] {
        std::string out;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            const auto way = resolveWithoutPlantedLinks(c.link, dir / "suite");
            out += std::string(c.name) + ": " + (way ? way.value().string() : way.error());
            const Status written = writeFileAtomically(c.link, "written");
            const bool behindWritten = readFileBytes(privateFile(i)).value() == "written";
            out += !written                  ? " " + written.error()
                   : !fs::is_symlink(c.link) ? (behindWritten ? "; both written" : "; the link replaced")
                   : behindWritten           ? " written"
                                             : " not written";
            out += "\n";
        }
        return out;
    });
    EXPECT_EQ(seen, expected);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(readFileBytes(privateFile(i)).value(), cases[i].outcome == Followed ? "written" : "private")
            << cases[i].name;
}

// A file written outside the suite folder (a form, an export) through a folder link on its way: as user A of a
// team, a link that colleague B planted in a folder of his own in the team's folder refuses the write, naming the
// link, and nothing lands in A's private folder behind it; A's own link there is followed.
TEST_F(TwoColleagues, AFolderLinkAColleaguePlantedOnTheWayOfAWriteRefusesIt) {
    const fs::path team = dir / "team";
    fs::create_directories(team / "b-forms");
    giveTo(team, 0, platform::testing::kTeamGroup, 02775);
    giveTo(team / "b-forms", userB.uid, userB.gid, 0777);
    const fs::path privateFolder = userA.home / "private";
    fs::create_directory(privateFolder);
    giveTo(privateFolder, userA.uid, userA.gid, 0700);
    platform::testing::runAsChecked(userB, [&] {
        fs::create_directory_symlink(privateFolder, team / "b-forms" / "forms");
        return std::string();
    });
    platform::testing::runAsChecked(userA, [&] {
        fs::create_directory_symlink(privateFolder, team / "mine");
        return std::string();
    });

    const std::string seen = platform::testing::runAsChecked(userA, [&] {
        std::string out;
        for (const fs::path& file : {team / "b-forms" / "forms" / "planted.dlp", team / "mine" / "own.dlp"}) {
            const Status written = writeFileAtomically(file, "form");
            out += written ? file.filename().string() + " written\n" : written.error() + "\n";
        }
        return out;
    });
    EXPECT_EQ(seen, "Cannot write " + (team / "b-forms" / "forms" / "planted.dlp").string() + ": " +
                        (team / "b-forms" / "forms").string() + " is a link that another user made\nown.dlp written\n");
    EXPECT_FALSE(fs::exists(privateFolder / "planted.dlp"));
    EXPECT_TRUE(fs::exists(privateFolder / "own.dlp"));
}

// A form outside the suite folder, in folders of user A's in a folder the group shares, with A's private folder
// behind a link colleague B keeps beside them. B exchanges A's folder and his link after A's change began (the walk
// done) and before it ends: a replacement, committed or given up, a removal and an append each land in the folder the
// walk judged (now under B's name), through A's own link at the file's name as well, nothing is left behind in
// either folder, and A's private files stay as they were.
TEST_F(TwoColleagues, AFolderExchangedAfterTheWalkChangesNothingBehindIt) {
    using platform::testing::kTeamGroup;
    const fs::path share = dir / "share";
    const fs::path vproj = share / "vproj";
    const fs::path privateFolder = userA.home / "private";
    for (const fs::path& folder : {vproj / "forms", vproj / "data", privateFolder / "forms", privateFolder / "data"})
        fs::create_directories(folder);
    giveTo(share, 0, kTeamGroup, 02775);
    for (const fs::path& folder : {vproj, vproj / "forms", vproj / "data"})
        giveTo(folder, userA.uid, kTeamGroup, 02755);
    for (const fs::path& folder : {privateFolder, privateFolder / "forms", privateFolder / "data"})
        giveTo(folder, userA.uid, userA.gid, 0700);
    const auto teamFiles = [&] {
        for (const char* file : {"forms/x.dlp", "data/linked.dlp"}) {
            std::ofstream(vproj / file, std::ios::trunc) << "team";
            giveTo(vproj / file, userA.uid, kTeamGroup, 0644);
        }
    };
    teamFiles();
    for (const char* file : {"forms/x.dlp", "data/linked.dlp"}) {
        std::ofstream(privateFolder / file) << "private";
        giveTo(privateFolder / file, userA.uid, userA.gid, 0600);
    }
    platform::testing::runAsChecked(userA, [&] {
        fs::create_symlink("../data/linked.dlp", vproj / "forms" / "linked.dlp");
        return std::string();
    });
    platform::testing::runAsChecked(userB, [&] {
        fs::create_directory_symlink(privateFolder, share / "evil");
        return std::string();
    });
    // Each call exchanges A's folder and B's link.
    platform::testing::ColleagueAtHand colleague(userB, platform::testing::exchangeOf(vproj, share / "evil"));

    // A change of A's, begun: what ends it.
    using Ending = std::function<Status()>;
    const auto replaced = [&](const char* target, bool committed) -> Ending {
        auto replacement = std::make_shared<FileReplacement>(vproj / target);
        EXPECT_TRUE(replacement->created().ok()) << replacement->created().error();
        EXPECT_TRUE(replacement->write("new").ok());
        return [replacement, committed]() mutable {
            const Status done = committed ? replacement->commit() : Status::success();
            replacement.reset();
            return done;
        };
    };
    const auto judged = [&](const char* target, LastPart last) {
        auto file = JudgedFile::walkTo(vproj / target, last);
        EXPECT_TRUE(file.ok()) << file.error();
        return std::make_shared<JudgedFile>(std::move(file).value());
    };
    const struct {
        const char* name;
        std::function<Ending()> begin;
        const char* form;   // what forms/x.dlp of the judged folder holds afterwards; nullptr: removed
        const char* linked; // and data/linked.dlp
    } cases[] = {
        {"a form replaced", [&] { return replaced("forms/x.dlp", true); }, "new", "team"},
        {"through A's own link at the name", [&] { return replaced("forms/linked.dlp", true); }, "team", "new"},
        {"a replacement given up", [&] { return replaced("forms/x.dlp", false); }, "team", "team"},
        {"a removal",
         [&]() -> Ending {
             auto file = judged("forms/x.dlp", LastPart::FollowedWhenTrusted);
             return [file] { return file->remove(); };
         },
         nullptr, "team"},
        {"an append through A's own link at the name",
         [&]() -> Ending {
             auto file = judged("forms/linked.dlp", LastPart::Followed);
             return [file]() -> Status {
                 const auto fd = file->openForAppend();
                 if (!fd)
                     return fd.failure();
                 const bool written = ::write(*fd, "+new", 4) == 4;
                 ::close(*fd);
                 return written ? Status::success() : Status(Error{"short write"});
             };
         },
         "team", "team+new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string seen = platform::testing::runAsChecked(userA, [&] {
            Ending end = c.begin();
            EXPECT_EQ(colleague.call(), "");
            EXPECT_TRUE(fs::is_symlink(vproj)) << "B's link stands at A's folder's name now";
            const Status done = end();
            end = nullptr;
            EXPECT_EQ(colleague.call(), "");
            return done ? std::string("done") : done.error();
        });
        EXPECT_EQ(seen, "done");
        EXPECT_FALSE(fs::is_symlink(vproj));
        const std::pair<const char*, const char*> expected[] = {{"forms/x.dlp", c.form}, {"data/linked.dlp", c.linked}};
        for (const auto& [file, bytes] : expected) {
            EXPECT_EQ(readFileBytes(privateFolder / file).value(), "private") << file;
            if (bytes)
                EXPECT_EQ(readFileBytes(vproj / file).value(), bytes) << file;
            else
                EXPECT_FALSE(fs::exists(vproj / file)) << file;
        }
        EXPECT_TRUE(fs::is_symlink(vproj / "forms" / "linked.dlp"));
        const std::pair<fs::path, long> entries[] = {{vproj / "forms", c.form ? 2 : 1},
                                                     {vproj / "data", 1},
                                                     {privateFolder / "forms", 1},
                                                     {privateFolder / "data", 1}};
        for (const auto& [folder, count] : entries)
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), count) << folder << ": nothing left behind";
        teamFiles(); // the next case starts from A's team files as they were
    }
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
