// Picture files: names, kinds, drawing, information and the placeholder.
#include "host/draw/picture_files.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/canvas/pcx.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

using namespace platform::canvas;

// Turns a bit depth into the colour text of the picture information. 1 gives "2", 4 gives "16", 8
// gives "256" and 24 gives "24 Bits"; any other depth, such as 16, gives "16 Bits".
std::string colourText(int bits) {
    switch (bits) {
    case 1:
        return "2";
    case 4:
        return "16";
    case 8:
        return "256";
    case 24:
        return "24 Bits";
    default:
        return std::to_string(bits) + " Bits";
    }
}

// The file of a picture name, found without regard to case; nothing when it does not exist.
std::optional<std::filesystem::path> pictureFile(const std::string& path) {
    // A relative path is resolved against the settings' program directory, and a directory of that
    // name counts as no file.
    auto resolved = platform::resolveExisting(path, settingsProgramDirectory());
    if (!resolved || !std::filesystem::is_regular_file(*resolved))
        return std::nullopt;
    return *resolved;
}

} // namespace

// A name with a colon or backslash is taken as a path as it stands. Any other name goes into the
// picture directory: "logo.bmp" becomes BildOrdner + "\logo.bmp".
std::string bildDateiPfad(std::string_view name) {
    if (name.find(':') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return std::string(name);
    return parameter().BildOrdner + "\\" + std::string(name);
}

// Returns the last four characters in upper case: "bild.bmp" gives ".BMP" and "a.jpeg" gives
// "JPEG". Names shorter than four characters give an empty string.
std::string DateiEndungGross(std::string_view name) {
    if (name.size() < 4)
        return {};
    std::string ending(name.substr(name.size() - 4));
    for (char& c : ending)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ending;
}

// The key set lives in formPages().reported, so each key shows its message once only; a repeat
// returns false without asking the user.
bool reportOnce(std::string_view key, std::string_view text, std::string_view caption) {
    if (!formPages().reported.insert(std::string(key)).second)
        return false;
    askUser(text, caption, common::MessageButtons::Ok);
    return true;
}

int BildDateiZeichnen(Canvas& canvas, std::string_view name, const Rect& rect, RasterOp op, PictureFailure* failure) {
    const std::string path = bildDateiPfad(name);
    const std::string ending = DateiEndungGross(path);
    // Each failure records its reason when failure is given, reports once under the file's path
    // and returns 0. One missing picture used by many elements is therefore reported only once.
    auto fail = [&](PictureFailure why, std::string_view text, std::string_view caption) {
        if (failure)
            *failure = why;
        reportOnce("picture:" + path, text, caption);
        return 0;
    };
    if (failure)
        *failure = PictureFailure::None;
    // Only BMP and PCX files are drawn, and the kind is judged by the name's ending, not by the
    // file's content.
    if (ending != ".BMP" && ending != ".PCX")
        return fail(PictureFailure::UnknownKind, path + "\nThis kind of picture cannot be shown.",
                    "ERROR LoadImage ()");
    const auto file = pictureFile(path);
    if (!file)
        return fail(PictureFailure::Missing, path, "ERROR LoadImage ()");
    Bitmap bitmap;
    if (ending == ".BMP") {
        auto loaded = loadBmpFile(*file);
        if (!loaded)
            return fail(PictureFailure::Unreadable, path, "ERROR LoadImage ()");
        bitmap = std::move(loaded).value();
    } else {
        const auto bytes = platform::readFileBytes(*file);
        const auto header = bytes ? readPcxHeader(*bytes) : platform::Result<PcxHeader>(platform::Error{"unreadable"});
        // A PCX picture is drawn only at depth 4 (16 colours); other depths fail with message 258.
        if (!header || header->depth() != 4)
            return fail(PictureFailure::NotSixteenColours, programText(258, "PCX format can only import 16 colours"),
                        "ZERVOLAN");
        auto dib = decodePcx16(*bytes);
        if (!dib)
            return fail(PictureFailure::Unreadable, path + "\n" + dib.error(), "ERROR LoadImage ()");
        bitmap = dib->toBitmap();
    }
    // The bitmap is stretched over rect with op, so a page metafile can AND it over what lies
    // below.
    canvas.stretchBitmap(rect, bitmap, op);
    return 1;
}

void drawPicturePlaceholder(Canvas& canvas, const Rect& rect, std::string_view name) {
    // Corners are ordered first, so a rectangle whose right lies left of its left, or whose bottom
    // lies above its top, still frames the same area. The clip keeps the name inside that frame.
    const Rect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                 std::max(rect.top, rect.bottom)};
    // saveDc and restoreDc put back the clip, pen, brush, font and text settings that the
    // placeholder changes.
    canvas.saveDc();
    canvas.intersectClipRect(r);
    canvas.selectPen({PenStyle::Solid, 1, {128, 128, 128}});
    canvas.selectBrush(Brush::solid({240, 240, 240}));
    canvas.rectangle(r);
    canvas.moveTo(r.left, r.top);
    canvas.lineTo(r.right, r.bottom);
    canvas.moveTo(r.left, r.bottom);
    canvas.lineTo(r.right, r.top);
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor({0, 0, 0});
    canvas.selectFont({.height = -11, .weight = 400, .faceName = "Arial"});
    canvas.textOut(r.left + 3, r.top + 3, name);
    canvas.restoreDc();
}

// Gives the width, height and colour text as strings. It gives nothing for another kind, a missing
// or unreadable file or a bad header. A PCX header counts only at depth 1, 4, 8 or 24, while a BMP
// of any depth is described, so 32 bits gives "32 Bits".
std::optional<PictureFileInfo> BildDateiInfo(std::string_view name) {
    const std::string path = bildDateiPfad(name);
    const std::string ending = DateiEndungGross(path);
    if (ending != ".BMP" && ending != ".PCX")
        return std::nullopt;
    const auto file = pictureFile(path);
    if (!file)
        return std::nullopt;
    const auto bytes = platform::readFileBytes(*file);
    if (!bytes)
        return std::nullopt;
    if (ending == ".PCX") {
        const auto header = readPcxHeader(*bytes);
        if (!header)
            return std::nullopt;
        const int depth = header->depth();
        if (depth != 1 && depth != 4 && depth != 8 && depth != 24)
            return std::nullopt;
        return PictureFileInfo{std::to_string(header->width()), std::to_string(header->height()), colourText(depth)};
    }
    const auto info = readBmpInfo(*bytes);
    if (!info)
        return std::nullopt;
    return PictureFileInfo{std::to_string(info->width), std::to_string(info->height), colourText(info->bitsPerPixel)};
}

} // namespace host
