// Page metafiles and the page-image file: written, read back and played onto a recording canvas.
#include "host/draw/page_metafiles.h"

#include "host/draw/page_painter.h"
#include "host/model/parameter_file.h"
#include "platform/base/text_file.h"
#include "platform/canvas/emf_player.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string_view>

#include <unistd.h>

namespace host::testing {
namespace {

using platform::canvas::RecordingCanvas;

// Tests draw forms and write them in three forms: as a page metafile, as the page-image file that
// holds every page, or as one page's EMF. Each is then read back with `readEmfHeader` or
// `readSeitenBildDatei`. `playEmf` replays a metafile onto a `RecordingCanvas`, whose lines are
// compared with a direct drawing by `FormularAnsichtZeichnen` or with expected points. Other tests
// cover the page-image byte layout and how damaged input is refused. They also cover writes that
// must fail: names outside the picture folder, missing folders, folders behind links of another
// user, files at folder names and a file-size limit. Each failure leaves no file and shows exactly
// one message.
class MetafileTest : public DrawTest {
protected:
    // Ten page ends are always made, as zero-height elements at 880 + p × 890 with `Pen` p. Each
    // end's `RgnNr` is the element count before it is appended, and its rectangle is appended to
    // the regions, so element and region numbers stay in step. Each page then gets a line, a
    // rectangle and a text element, the text bound to the region just appended.
    void makeForm(int pageCount) {
        for (int p = 0; p < 10; ++p) {
            Element end;
            end.Typ = 'P';
            end.x1 = 0, end.x2 = 660, end.y1 = end.y2 = 880 + p * 890;
            end.Pen = p;
            end.RgnNr = static_cast<int>(recordStore().objectCount(formTables().FonElement));
            appendElement(end);
            pages.regions.append(end.rect());
        }
        for (int p = 1; p <= pageCount; ++p) {
            const int top = (p - 1) * 890;
            element('L', 20, top + 50, 300, top + 50);
            pages.regions.append({20, top + 50, 300, top + 50});
            element('R', 30, top + 200, 90, top + 260);
            pages.regions.append({30, top + 200, 90, top + 260});
            element('T', 40, top + 100, 200, top + 120);
            pages.regions.append({40, top + 100, 200, top + 120});
            appendText(
                {0, "Seite " + std::to_string(p), pages.regions.anzahl() - 1, {.height = -13, .faceName = "Arial"}, 0});
        }
    }

    // The shapes and texts among the lines, in order.
    static std::vector<std::string> drawing(const std::vector<std::string>& lines) {
        // Only `MoveTo`, `LineTo`, `Rectangle` and text calls are kept, so font, pen and other
        // state calls do not enter the comparison.
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            if (l.rfind("LineTo", 0) == 0 || l.rfind("MoveTo", 0) == 0 || l.rfind("Rectangle", 0) == 0 ||
                l.find("Text") != std::string::npos)
                out.push_back(l);
        }
        return out;
    }
};

// The metafile's header frame is one page, 660 × 890, and its description starts with a fixed
// six-character mark.
TEST_F(MetafileTest, APageMetafilePlaysBackAsTheDirectDrawing) {
    makeForm(2);
    auto emf = seitenMetafile({.seite = 2});
    ASSERT_TRUE(emf.ok()) << emf.error();
    EXPECT_FALSE(pages.MetafileModus) << "the metafile mode ends with the writer";
    auto header = platform::canvas::readEmfHeader(*emf);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->description.substr(0, 6), "KALDOR");
    EXPECT_EQ(header->frame, (platform::canvas::Rect{0, 0, 660, 890}));

    RecordingCanvas played(platform::canvas::DeviceCaps::forSize(1280, 1024));
    ASSERT_TRUE(platform::canvas::playEmf(*emf, played).ok());

    RecordingCanvas direct(platform::canvas::DeviceCaps::forSize(1280, 1024));
    PaintRequest request;
    request.mode = PaintRequest::Mode::Page;
    request.target = PaintRequest::PageTarget::Area;
    request.seite = 2;
    request.area = {0, 0, 660, 890};
    // The direct drawing sets the same metafile mode and text setting that the writer uses, and
    // clears the mode again afterwards.
    pages.MetafileModus = true;
    pages.TextOhneTabs = kTextOhneTabsMetafile;
    FormularAnsichtZeichnen(direct, request);
    pages.MetafileModus = false;

    const auto expected = drawing(direct.lines());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(drawing(played.lines()), expected);
}

TEST_F(MetafileTest, ThePageImageFileRoundTrip) {
    makeForm(3);
    platform::testing::TempDir dir;
    const auto path = dir / "00000042.DMF";
    parameter().BildOrdner = dir.path().string();
    ASSERT_EQ(SeitenMetafileExportieren("00000042.DMF"), 1);
    auto bytes = platform::readFileBytes(path);
    ASSERT_TRUE(bytes.ok());
    auto datei = readSeitenBildDatei(*bytes);
    ASSERT_TRUE(datei.ok()) << datei.error();
    EXPECT_EQ(datei->width, 660);
    EXPECT_EQ(datei->height, 890);
    ASSERT_EQ(datei->pages.size(), 3u);
    // The file layout checked here is a 16-byte header, then each page as a 4-byte length followed
    // by its bytes. For three pages, the size is 16 + Σ(4 + page size).
    std::size_t expectedSize = 16;
    for (std::size_t i = 0; i < 3; ++i) {
        expectedSize += 4 + datei->pages[i].size();
        RecordingCanvas played;
        ASSERT_TRUE(platform::canvas::playEmf(datei->pages[i], played).ok());
        const auto lines = played.lines();
        const auto has = [&](const std::string& text) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(has("Seite " + std::to_string(i + 1)));
        // (i + 1) % 3 + 1 is the next page, wrapping round: for i = 0 it is page 2, and for i = 2
        // it is page 1.
        EXPECT_FALSE(has("Seite " + std::to_string((i + 1) % 3 + 1)));
    }
    EXPECT_EQ(bytes->size(), expectedSize);
    // Encoding the parsed file again must reproduce the bytes on disk exactly.
    EXPECT_EQ(seitenBildBytes(*datei), *bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file remains";
}

// The lines of a played metafile that draw a line to a point.
std::vector<std::string> lineEnds(const std::string& emf) {
    // A failed replay is reported as a test failure, but the lines played so far are still
    // returned.
    RecordingCanvas played;
    EXPECT_TRUE(platform::canvas::playEmf(emf, played).ok());
    std::vector<std::string> out;
    for (const std::string& l : played.lines())
        if (l.rfind("LineTo", 0) == 0)
            out.push_back(l);
    return out;
}

// Three lines: on page 1, exactly on the end of page 1 (890) and 5 units below it.
TEST_F(MetafileTest, AnElementOnAPageEndLiesOnOnePageOnly) {
    // With no page content, only the three lines count. In the archive, page 1 holds the lines at
    // 100 and at 890, the page end. Page 2 holds the line at 895 as 895 − 890 = 5.
    makeForm(0);
    element('L', 20, 100, 301, 100);
    element('L', 20, 890, 302, 890);
    element('L', 20, 895, 303, 895);
    platform::testing::TempDir dir;
    parameter().BildOrdner = dir.path().string();
    ASSERT_EQ(SeitenMetafileExportieren("00000001.DMF"), 1);
    auto bytes = platform::readFileBytes(dir / "00000001.DMF");
    ASSERT_TRUE(bytes.ok());
    auto datei = readSeitenBildDatei(*bytes);
    ASSERT_TRUE(datei.ok());
    ASSERT_EQ(datei->pages.size(), 2u);
    EXPECT_EQ(lineEnds(datei->pages[0]), (std::vector<std::string>{"LineTo(301,100)", "LineTo(302,890)"}));
    EXPECT_EQ(lineEnds(datei->pages[1]), (std::vector<std::string>{"LineTo(303,5)"}))
        << "the line on the page end stays on page 1; the one 5 below is at 5 on page 2";

    // A page file of its own takes the page end before it and leaves its own to the next page.
    for (int index : {0, 1}) {
        ASSERT_EQ(SeiteAlsEmfSchreiben(dir / "E.EMF", index), 1);
        auto page = platform::readFileBytes(dir / "E.EMF");
        ASSERT_TRUE(page.ok());
        // A single-page file differs from the archive at the boundary. Page 0 keeps only the line
        // at 100, and page 1 takes the end line at 890 as 0, together with the one at 5.
        const std::vector<std::string> expected = index == 0
                                                      ? std::vector<std::string>{"LineTo(301,100)"}
                                                      : std::vector<std::string>{"LineTo(302,0)", "LineTo(303,5)"};
        EXPECT_EQ(lineEnds(*page), expected) << "page file " << index;
    }
}

TEST_F(MetafileTest, DamagedPageImageFilesAreRefused) {
    // Byte 16 is the first record's length, by the layout above. The height case fails because
    // 1260 is not the page height for width 660, which is 890.
    const std::string good = seitenBildBytes({660, 890, {"abcd", "ef"}});
    ASSERT_TRUE(readSeitenBildDatei(good).ok());
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string wrongMark = good;
    wrongMark[0] = 1;
    std::string wrongHeight = seitenBildBytes({660, 1260, {"x"}});
    std::string noPages = seitenBildBytes({660, 890, {}});
    std::string longRecord = good;
    longRecord[16] = 100;
    const std::vector<Case> cases = {
        {"too short", good.substr(0, 10)},        {"wrong mark", wrongMark},
        {"height not of the width", wrongHeight}, {"no pages", noPages},
        {"a record past the end", longRecord},    {"a truncated last record", good.substr(0, good.size() - 1)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readSeitenBildDatei(c.bytes).ok()) << c.name;
}

// While the picture folder is missing, both writers return 0, neither creates it, and two messages
// are shown.
TEST_F(MetafileTest, WritingFailuresLeaveNoFile) {
    makeForm(1);
    platform::testing::TempDir dir;
    parameter().BildOrdner = (dir / "missing").string();
    EXPECT_EQ(SeitenMetafileExportieren("00000001.DMF"), 0);
    EXPECT_EQ(SeiteAlsEmfSchreiben(dir / "missing" / "E1.EMF", 0), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(messages.texts().size(), 2u);

    // The archive's names are files of the picture directory and nothing else.
    std::filesystem::create_directory(dir / "bild");
    parameter().BildOrdner = (dir / "bild").string();
    // Names with a parent step, a separator of either kind or a drive prefix are refused, as are
    // ".." and the empty name; so are such archive folder names. Afterwards only "bild" exists in
    // the temporary directory, and it is empty.
    for (const char* name : {"../00000001.DMF", "sub/00000001.DMF", "sub\\00000001.DMF", "C:00000001.DMF", "..", ""})
        EXPECT_EQ(SeitenMetafileExportieren(name), 0) << name;
    for (const char* folder : {"..", "a/b", "a\\b", "C:"})
        EXPECT_EQ(SeitenMetafileExportieren("00000001.DMF", folder), 0) << folder;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "bild"));
    // An archive's own folder is made where it is missing.
    ASSERT_EQ(SeitenMetafileExportieren("00000001.DMF", "SQLite-00ff"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "bild" / "SQLite-00ff" / "00000001.DMF"));
    // A link that another user planted at an archive's folder name is not entered: nothing reaches the folder
    // behind it, and the failure names the link. A link this user made is followed.
    std::filesystem::create_directory(dir / "private");
    std::filesystem::create_directory(dir / "disk");
    std::filesystem::create_directory_symlink(dir / "private", dir / "bild" / "SQLite-0a0a");
    std::filesystem::create_directory_symlink(dir / "disk", dir / "bild" / "SQLite-0b0b");
    // `lchown` to another user needs root, so the case of a link owned by someone else runs only
    // under effective uid 0.
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown((dir / "bild" / "SQLite-0a0a").c_str(), 40002, 40002), 0);
        const std::size_t shown = messages.texts().size();
        EXPECT_EQ(SeitenMetafileExportieren("00000001.DMF", "SQLite-0a0a"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "private"));
        ASSERT_EQ(messages.texts().size(), shown + 1);
        EXPECT_NE(messages.texts().back().find((dir / "bild" / "SQLite-0a0a").string() +
                                               " is a link that another user made"),
                  std::string::npos)
            << messages.texts().back();
    }
    // A link owned by the current user is followed, and the file lands in the folder it points to.
    EXPECT_EQ(SeitenMetafileExportieren("00000001.DMF", "SQLite-0b0b"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "disk" / "00000001.DMF"));

    ASSERT_EQ(SeiteAlsEmfSchreiben(dir / "E1.EMF", 0), 1);
    auto bytes = platform::readFileBytes(dir / "E1.EMF");
    ASSERT_TRUE(bytes.ok());
    EXPECT_TRUE(platform::canvas::readEmfHeader(*bytes).ok());
}

// Each page image that is not written says so, which file and why, under the program's caption.
TEST_F(MetafileTest, APageImageNotWrittenNamesItsFileAndTheReason) {
    makeForm(1);
    platform::testing::TempDir dir;
    std::filesystem::create_directory(dir / "bild");
    parameter().BildOrdner = (dir / "bild").string();
    // Page folders that cannot be entered: a link another user planted and a file stand at their names.
    std::filesystem::create_directory(dir / "private");
    std::filesystem::create_directory_symlink(dir / "private", dir / "bild" / "SQLite-0a0a");
    // `planted` is true only when the link really belongs to another user. Otherwise the link is
    // this user's own and would be followed, so its case is skipped below.
    const bool planted = ::geteuid() == 0 && ::lchown((dir / "bild" / "SQLite-0a0a").c_str(), 40002, 40002) == 0;
    // A regular file at a page folder's name makes the write fail with "Not a directory".
    std::ofstream(dir / "bild" / "SQLite-0b0b") << "a file";
    struct Case {
        const char* what;
        std::function<int()> write;
        std::filesystem::path file;
        std::string reason; // what the reason line holds
    };
    // Under the 64-byte file-size limit, the full-disk cases fail with "File too large". The other
    // cases fail before writing, whatever the limit. For the link case, the reason line holds the
    // link's own path.
    const Case cases[] = {
        {"archived pages on a full disk", [] { return SeitenMetafileExportieren("00000001.DMF"); },
         dir / "bild" / "00000001.DMF", "File too large"},
        {"one page on a full disk", [&] { return SeiteAlsEmfSchreiben(dir / "E1.EMF", 0); }, dir / "E1.EMF",
         "File too large"},
        {"a folder that is missing", [&] { return SeiteAlsEmfSchreiben(dir / "missing" / "E1.EMF", 0); },
         dir / "missing" / "E1.EMF", "No such file or directory"},
        {"a name that leaves the picture folder", [] { return SeitenMetafileExportieren("../00000001.DMF"); },
         "../00000001.DMF", "not a file name of the picture folder"},
        {"a page folder behind a link", [] { return SeitenMetafileExportieren("00000001.DMF", "SQLite-0a0a"); },
         dir / "bild" / "SQLite-0a0a" / "00000001.DMF", (dir / "bild" / "SQLite-0a0a").string()},
        {"a file at the page folder's name", [] { return SeitenMetafileExportieren("00000001.DMF", "SQLite-0b0b"); },
         dir / "bild" / "SQLite-0b0b" / "00000001.DMF", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A link of this user's own is followed; only root can give one to another user.
        if (!planted && std::string_view(c.what) == "a page folder behind a link")
            continue;
        messages.clear();
        {
            // The limit lasts only for this one write, so the checks that follow run without it.
            platform::testing::FileSizeLimit fullDisk(64);
            EXPECT_EQ(c.write(), 0);
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
        // Each message starts with a fixed line, the target path and a colon; the reason is looked
        // for only after that prefix.
        const std::string named = "File cannot be written!\n" + c.file.string() + ":\n";
        EXPECT_TRUE(messages.shown[0].text.starts_with(named)) << messages.shown[0].text;
        EXPECT_NE(messages.shown[0].text.find(c.reason, named.size()), std::string::npos) << messages.shown[0].text;
        // A failed write must leave nothing at the target path.
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "private"));
}

// For the same 1000 × 700 client area, the frame grows as the screen width shrinks, from 7812 wide
// at 1920 to 62500 at 640. A screen of zero size gives no frame.
TEST(SinglePageFrameTest, TheScreenWidthChoosesTheFactor) {
    struct Case {
        int width, height;
        platform::canvas::Rect frame; // of a 1000 x 700 client area
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 7812, 13675}}, {1280, 1024, {0, 0, 15625, 19277}}, {1200, 900, {0, 0, 16666, 21933}},
        {1024, 768, {0, 0, 29296, 38554}}, {800, 600, {0, 0, 50000, 65916}},   {640, 480, {0, 0, 62500, 82395}},
    };
    for (const Case& c : cases) {
        auto frame = einzelseitenRahmen({c.width, c.height, {0, 0, 1000, 700}});
        ASSERT_TRUE(frame.has_value()) << c.width;
        EXPECT_EQ(*frame, c.frame) << c.width;
    }
    EXPECT_FALSE(einzelseitenRahmen({0, 0, {0, 0, 1000, 700}}).has_value()) << "no screen";
}

// With the window sizes given, the single-page file's header frame equals the frame from the table
// above for a 1280 × 1024 screen.
TEST_F(MetafileTest, TheSinglePageFileTakesTheWindowsFrame) {
    makeForm(1);
    platform::testing::TempDir dir;
    ASSERT_EQ(SeiteAlsEmfSchreiben(dir / "E1.EMF", 0, FormAnsichtGroesse{1280, 1024, {0, 0, 1000, 700}}), 1);
    auto bytes = platform::readFileBytes(dir / "E1.EMF");
    ASSERT_TRUE(bytes.ok());
    auto header = platform::canvas::readEmfHeader(*bytes);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->frame, (platform::canvas::Rect{0, 0, 15625, 19277}));
}

} // namespace
} // namespace host::testing
