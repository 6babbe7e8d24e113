// The XML export and a print into a PDF file as user A of a team, into folders of A's in a folder the group shares,
// where colleague B keeps a link to A's private folder: B's link refuses the work, naming it, and A's private data
// file stays as it was, whether B's link stood there before or B exchanged A's folder with it while A was asked
// about the old data file.
#include "host/draw/xml_export.h"

#include "host/draw/tests/draw_fixture.h"
#include "host/draw/tests/pdf_print.h"
#include "platform/base/text_file.h"
#include "platform/testing/other_user.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <fstream>

namespace host::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::giveTo;
using platform::testing::kTeamGroup;

class ColleagueLinks : public DrawTest, protected platform::testing::TeamOfTwo {
protected:
    void SetUp() override {
        if (!platform::testing::canActAsOtherUsers())
            GTEST_SKIP() << "two users of a team need root to be made";
        // share is root's and the team's; A made vproj/forms in it; A's private folder holds a data file of the
        // export's name.
        fs::create_directories(vproj / "forms");
        fs::create_directories(privateFolder / "forms");
        giveTo(share, 0, kTeamGroup, 02775);
        for (const fs::path& folder : {vproj, vproj / "forms"})
            giveTo(folder, userA.uid, kTeamGroup, 02755);
        for (const fs::path& folder : {privateFolder, privateFolder / "forms"})
            giveTo(folder, userA.uid, userA.gid, 0700);
        std::ofstream(privateData()) << "private data";
        giveTo(privateData(), userA.uid, userA.gid, 0600);
        formular = recordStore().InsertObjekt(formTables().Formular, {std::string("p"), std::string("f"),
                                                                      std::string("X"), std::string(),
                                                                      std::string("DIN-A4")});
    }

    fs::path privateData() const { return privateFolder / "forms" / "x_data.XML"; }

    // A's export to vproj/forms/x.xml, answering Yes to "replace?", in a child of A's; its result, then each box
    // on a line of its own.
    std::string exportAsA(const std::function<void()>& whileAsked = {}) {
        return platform::testing::runAsChecked(userA, [&] {
            messages.clear();
            messages.answer = common::MessageAnswer::Yes;
            messages.whileAsking = whileAsked;
            XmlExportRequest request;
            request.target = vproj / "forms" / "x.xml";
            request.formBaseName = "x";
            request.formular = formular;
            request.formDirectory = vproj / "forms";
            std::string out = std::to_string(XmlExportieren(request));
            for (const std::string& text : messages.texts())
                out += "\n" + text;
            return out;
        });
    }

    // B moves A's project folder away and leaves his link to A's private folder at its name.
    void plantTheLink() {
        platform::testing::runAsChecked(userB, [&] {
            fs::rename(vproj, share / "vproj.moved");
            fs::create_directory_symlink(privateFolder, vproj);
            return std::string();
        });
    }

    // "Cannot write <file>: <vproj> is a link that another user made".
    std::string refused(const fs::path& file) const {
        return "Cannot write " + file.string() + ": " + vproj.string() + " is a link that another user made";
    }

    // The private folder holds its data file as it was, and nothing beside it.
    void expectThePrivateFolderUntouched() {
        const auto bytes = platform::readFileBytes(privateData());
        EXPECT_EQ(bytes ? *bytes : bytes.error(), "private data");
        EXPECT_EQ(std::distance(fs::directory_iterator(privateFolder / "forms"), {}), 1);
    }

    const fs::path share = dir / "share";
    const fs::path vproj = share / "vproj";
    const fs::path privateFolder = userA.home / "private";
    ObjNr formular = 0;
};


// B's link at the project folder refuses the export before anything is asked or removed.
TEST_F(ColleagueLinks, AColleaguesLinkAtTheProjectFolderRefusesTheExport) {
    plantTheLink();
    EXPECT_EQ(exportAsA(), "0\n" + refused(vproj / "forms" / "x_data.XML"));
    expectThePrivateFolderUntouched();
}

// B's link at the project folder refuses a print into a PDF file there before it starts: the job hands on why, for
// the print command to name the file, and shows no box of its own (no printer is missing).
TEST_F(ColleagueLinks, AColleaguesLinkAtTheProjectFolderRefusesAPdfPrint) {
    plantTheLink();
    const fs::path pdf = vproj / "forms" / "x.pdf";
    const std::string seen = platform::testing::runAsChecked(userA, [&] {
        messages.clear();
        PrintSettings settings;
        const auto printed = printIntoPdf(pdf, settings, DruckArt::Pages, formular);
        std::string out = printed ? std::string("printed") : printed.error();
        for (const std::string& text : messages.texts())
            out += "\n" + text;
        return out;
    });
    EXPECT_EQ(seen, refused(pdf));
    expectThePrivateFolderUntouched();
}

// B exchanges A's project folder and his link while A is asked whether to replace the old data file: the old file
// that was asked about is removed, in A's folder, and the export's writes, which walk again, are refused.
TEST_F(ColleagueLinks, AFolderExchangedWhileAskedRemovesOnlyTheFileAskedAbout) {
    const fs::path teamData = vproj / "forms" / "x_data.XML";
    std::ofstream(teamData) << "team data";
    giveTo(teamData, userA.uid, kTeamGroup, 0644);
    platform::testing::runAsChecked(userB, [&] {
        fs::create_directory_symlink(privateFolder, share / "evil");
        return std::string();
    });
    platform::testing::ColleagueAtHand colleague(userB, platform::testing::exchangeOf(vproj, share / "evil"));

    EXPECT_EQ(exportAsA([&] { EXPECT_EQ(colleague.call(), ""); }),
              "0\nx_data.XML already exists.\nDo you want to replace it?\n" + refused(vproj / "forms" / "x.xml"));
    EXPECT_EQ(colleague.call(), "") << "A's folder back at its name";
    EXPECT_FALSE(fs::exists(teamData));
    EXPECT_EQ(std::distance(fs::directory_iterator(vproj / "forms"), {}), 0);
    expectThePrivateFolderUntouched();
}

} // namespace
} // namespace host::testing
