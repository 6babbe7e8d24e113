// A form's program-written list of solutions: the one this form's own last program run left, also after another
// design has replaced the shared file, never another design's list, and without the frame of a missing file.
#include "host/draw/result_text_files.h"
#include "host/draw/tests/draw_fixture.h"
#include "host/draw/text_objects.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

using platform::canvas::Rect;

class ResultTextFilesTest : public testing::DrawTest {
protected:
    ResultTextFilesTest() { parameter().FormularOrdner = dir.path().string(); }

    // The text-file element of the list, as a form built with result=yes has it.
    ObjNr listElement() {
        const ObjNr nr = element('t', 50, 60, 100, 110);
        appendText({0, "ERGEBNIS.TXT", 0, {.height = -13, .faceName = "Arial"}, 0});
        pages.regions.append({50, 60, 100, 110});
        Element list;
        readElement(nr, list);
        list.iRes1 = kNoOwnResult;
        writeElement(list);
        return nr;
    }

    // What the element draws now: its written lines, and whether it drew a frame.
    std::vector<std::string> shown(ObjNr nr) {
        window.recording.clear();
        TextAusDateiLesen(window.recording, 50, 60, 0, nr);
        return drawn({"TabbedTextOut", "Rectangle", "TextOut"});
    }

    void designWrites(const std::string& firstLine) {
        ASSERT_TRUE(platform::writeLines(dir.path() / "ERGEBNIS.TXT", {"No Section", firstLine}));
    }

    platform::testing::TempDir dir;
};

TEST_F(ResultTextFilesTest, AFormShowsItsOwnLastListOrNone) {
    designWrites(" 1 SPZ  of another form");
    const ObjNr list = listElement();
    EXPECT_TRUE(shown(list).empty()) << "a new form has no list of its own";

    {
        const ResultFileWatch run;
        designWrites(" 1 SPZ  of this form");
        run.adoptChanged();
    }
    const auto own = shown(list);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[1].find("of this form"), std::string::npos) << own[1];

    // Values typed after the run: the list belongs to the inputs before, until the form's next run writes it.
    disownResultFiles();
    EXPECT_TRUE(shown(list).empty()) << "the list of the inputs before";
    {
        const ResultFileWatch run;
        designWrites(" 1 SPZ  of this form");
        run.adoptChanged();
    }
    EXPECT_EQ(shown(list).size(), 2u);

    // Another calculation's design replaces the shared file: this form still shows its own list, never the other.
    designWrites(" 1 SPA  of the next design");
    const auto kept = shown(list);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(kept[1].find("of this form"), std::string::npos) << kept[1];

    // A program that leaves the file alone (an address program, say) does not make that list the form's own.
    ResultFileWatch().adoptChanged();
    EXPECT_EQ(shown(list), kept);

    // A run of this form that ends without a list: nothing, and no frame of a missing file.
    {
        const ResultFileWatch run;
        std::filesystem::remove(dir.path() / "ERGEBNIS.TXT");
        run.adoptChanged();
    }
    EXPECT_TRUE(shown(list).empty());
    EXPECT_EQ(elementAt(0).iRes1, kMissingResult);
}

TEST_F(ResultTextFilesTest, StampsFollowTheBytesAndAvoidTheMarks) {
    designWrites("a");
    const int a = resultFileStamp("ERGEBNIS.TXT");
    designWrites("b");
    EXPECT_NE(resultFileStamp("ERGEBNIS.TXT"), a);
    for (int mark : {0, kNoOwnResult, kMissingResult})
        EXPECT_NE(a, mark);
    EXPECT_EQ(resultFileStamp("fehlt.txt"), kMissingResult);
}

} // namespace
} // namespace host
