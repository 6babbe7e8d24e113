// Picture files: names and endings, PCX and BMP drawing, the 16-colour rule and picture information.
#include "host/draw/picture_files.h"

#include "host/model/parameter_file.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <QImage>

namespace host::testing {
namespace {

using platform::canvas::RasterOp;
using platform::canvas::RecordingCanvas;

// A PCX header: 8 x 2 pixels, `planes` planes of `bits` bits, one byte per line and plane.
std::string pcxHeader(int version, int planes, int bits) {
    std::string h(128, '\0');
    h[0] = 10;
    h[1] = static_cast<char>(version);
    h[2] = 1;
    h[3] = static_cast<char>(bits);
    h[8] = 7;  // xmax
    h[10] = 1; // ymax
    // Colour index i gets red i*16, so a decoded pixel's red gives its index: 16 for colour 1 and
    // 128 for colour 8.
    for (int i = 0; i < 16; ++i)
        h[16 + 3 * i] = static_cast<char>(i * 16); // palette reds
    h[65] = static_cast<char>(planes);
    h[66] = 1;
    return h;
}

class PictureFilesTest : public DrawTest {
protected:
    // Pictures named without a path are found in the temporary directory.
    PictureFilesTest() { parameter().BildOrdner = dir.path().string(); }
    platform::testing::TempDir dir;
};

TEST_F(PictureFilesTest, NamesEndingsAndThePictureDirectory) {
    parameter().BildOrdner = "C:\\KALDOR\\BILD";
    // A bare name is joined to BildOrdner with a backslash; a name that is absolute, or holds a
    // backslash, is returned as given.
    EXPECT_EQ(bildDateiPfad("riemen.pcx"), "C:\\KALDOR\\BILD\\riemen.pcx");
    EXPECT_EQ(bildDateiPfad("D:\\x\\a.bmp"), "D:\\x\\a.bmp");
    EXPECT_EQ(bildDateiPfad("sub\\a.bmp"), "sub\\a.bmp");
    EXPECT_EQ(DateiEndungGross("riemen.Pcx"), ".PCX");
    EXPECT_EQ(DateiEndungGross("a.b"), "");
    EXPECT_EQ(DateiEndungGross("abcd"), "ABCD");
}

TEST_F(PictureFilesTest, SixteenColourPcxIsDecodedAndDrawn) {
    // Row 1: every pixel colour 1 (plane 0 set); row 2: colour 8 (plane 3 set). 0xFF is written as a run.
    dir.write("Zwei.PCX", pcxHeader(5, 4, 1) + std::string("\xC1\xFF\x00\x00\x00\x00\x00\x00\xC1\xFF", 10));
    RecordingCanvas canvas;
    // The file was saved as "Zwei.PCX" and is asked for as "zwei.pcx". The return is 1 when drawn,
    // and the raster operation passed in reaches the bitmap call.
    EXPECT_EQ(BildDateiZeichnen(canvas, "zwei.pcx", {0, 0, 80, 20}, RasterOp::And), 1);
    ASSERT_EQ(canvas.calls().size(), 1u);
    const auto& call = std::get<platform::canvas::calls::StretchBitmap>(canvas.calls()[0]);
    EXPECT_EQ(call.op, RasterOp::And);
    const QImage& image = call.bitmap.image();
    ASSERT_EQ(image.size(), QSize(8, 2));
    EXPECT_EQ(qRed(image.pixel(3, 0)), 16);
    EXPECT_EQ(qRed(image.pixel(3, 1)), 128);
    EXPECT_TRUE(messages.shown.empty());

    const auto info = BildDateiInfo("zwei.pcx");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, "8");
    EXPECT_EQ(info->height, "2");
    EXPECT_EQ(info->colours, "16");
}

TEST_F(PictureFilesTest, PicturesThatCannotBeDrawnAreReportedOncePerFile) {
    // One plane of 8 bits is not a 16-colour picture. The two-byte file is reported under the same
    // failure.
    dir.write("bunt.pcx", pcxHeader(5, 1, 8) + std::string(16, '\x01'));
    dir.write("kurz.pcx", "\x0a\x05");
    dir.write("kaputt.bmp", "BM\x10\x00");
    dir.write("bild.gif", "GIF89a");
    struct Case {
        const char* name;
        PictureFailure failure;
        const char* message;
    } cases[] = {
        {"bunt.pcx", PictureFailure::NotSixteenColours, "PCX format can only import 16 colours"},
        {"kurz.pcx", PictureFailure::NotSixteenColours, "PCX format can only import 16 colours"},
        {"kaputt.bmp", PictureFailure::Unreadable, "kaputt.bmp"},
        {"fehlt.bmp", PictureFailure::Missing, "fehlt.bmp"},
        {"bild.gif", PictureFailure::UnknownKind, "bild.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        RecordingCanvas canvas;
        PictureFailure failure = PictureFailure::None;
        // Each picture is drawn twice, once asking for the failure and once without, yet only one
        // message appears. The messages are cleared per case, so the count is per file.
        EXPECT_EQ(BildDateiZeichnen(canvas, c.name, {0, 0, 10, 10}, RasterOp::Copy, &failure), 0);
        EXPECT_EQ(BildDateiZeichnen(canvas, c.name, {0, 0, 10, 10}), 0);
        EXPECT_EQ(failure, c.failure);
        EXPECT_TRUE(canvas.calls().empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(c.message), std::string::npos);
    }
    EXPECT_FALSE(BildDateiInfo("bild.gif"));
    EXPECT_FALSE(BildDateiInfo("kaputt.bmp"));
    // Information is still given for the 256-colour PCX, though it cannot be drawn.
    EXPECT_EQ(BildDateiInfo("bunt.pcx")->colours, "256");
}

TEST_F(PictureFilesTest, BmpPicturesAndTheirInformation) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString((dir.path() / "blau.bmp").string()), "BMP"));
    RecordingCanvas canvas;
    // The default raster operation is COPY, and the 5x3 bitmap is stretched over the target box.
    EXPECT_EQ(BildDateiZeichnen(canvas, "BLAU.BMP", {1, 2, 51, 32}), 1);
    EXPECT_EQ(canvas.lines(), std::vector<std::string>{"StretchBitmap(1,2,51,32,5x3,COPY)"});
    const auto info = BildDateiInfo("blau.bmp");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, "5");
    EXPECT_EQ(info->height, "3");
}

} // namespace
} // namespace host::testing
