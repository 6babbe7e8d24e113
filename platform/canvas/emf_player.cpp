// The metafile player: checks each record's size and offsets before it reads them.
#include "platform/canvas/emf_player.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/canvas/emf_dib.h"
#include "platform/canvas/font_mapping.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <variant>

namespace platform::canvas {
namespace {

// Copies the leading bytes of a record into a zero-initialised T. A record shorter than T leaves
// the remaining fields zero, so a short record reads as zeros rather than past its end. For record
// types from U_EMR_MIN to U_EMR_MAX, play has already run the library's record check before any of
// these reads.
template <class T>
T readAs(std::string_view record) {
    T value{};
    std::memcpy(&value, record.data(), std::min(sizeof(T), record.size()));
    return value;
}

// Plain field-by-field conversions from the library's record structures to canvas types. A colour
// keeps only its red, green and blue parts.
Point point(const U_POINTL& p) { return {p.x, p.y}; }
Rect rect(const U_RECTL& r) { return {r.left, r.top, r.right, r.bottom}; }
Rgb rgb(const U_COLORREF& c) { return {c.Red, c.Green, c.Blue}; }

// Reads count UTF-16 code units starting offset bytes into the record. It copies count * 2 bytes
// without a check of its own, so every caller first confirms the range with inside().
QString utf16At(std::string_view record, size_t offset, size_t count) {
    QString text(qsizetype(count), QChar(0));
    std::memcpy(text.data(), record.data() + offset, count * 2);
    return text;
}

// Whether [offset, offset + size) lies inside the record.
bool inside(std::string_view record, std::uint64_t offset, std::uint64_t size) {
    // Checking offset first and then comparing size with what is left means no sum can wrap. For a
    // 100-byte record, offset 96 with size 8 fails because 8 > 4, and offset 200 fails at once.
    // The 64-bit parameters let callers pass count-times-element-size products without overflow.
    return offset <= record.size() && size <= record.size() - offset;
}

// Whether [start, start + length) is a non-empty part of [0, size).
bool within(std::int32_t start, std::int32_t length, int size) {
    // The end is summed in 64 bits. Start 10 with length 20 fits a size of 30, but length 21 does
    // not. Start INT32_MAX with length 1 fails instead of wrapping to a negative end.
    return start >= 0 && length > 0 && std::int64_t(start) + length <= size;
}

using Object = std::variant<Pen, Brush, LogFont>;

// Plays one metafile onto one canvas. objects_ maps the file's object handles to the pens, brushes
// and fonts that create records define, and select and brush look them up there. baseLevel_ is the
// target's save level taken before playing and is the floor for restore records. skipped_ keeps
// the message for the first unsupported record.
class Player {
public:
    Player(Canvas& target, int baseLevel) : target_(target), baseLevel_(baseLevel) {}

    Status play(std::string_view bytes);

private:
    Status playRecord(std::uint32_t type, std::string_view record);
    Status points(std::string_view record, std::vector<Point>& out);
    Result<Bitmap> bitmap(std::string_view record, std::uint32_t offInfo, std::uint32_t cbInfo, std::uint32_t offBits,
                          std::uint32_t cbBits);
    void select(std::uint32_t handle);
    const Brush* brush(std::uint32_t handle);
    Status region(std::string_view record, size_t offset, bool frame, std::uint32_t brushHandle);

    Canvas& target_;
    int baseLevel_;
    std::map<std::uint32_t, Object> objects_;
    std::string skipped_;
};

// Polygon and polyline records share this layout. The count comes from the fixed part and is
// checked against the record's length before any point is read. Example: a count of 3 needs 3 * 8
// bytes starting at aptl.
Status Player::points(std::string_view record, std::vector<Point>& out) {
    const auto head = readAs<U_EMRPOLYLINE>(record);
    const size_t first = offsetof(U_EMRPOLYLINE, aptl);
    if (!inside(record, first, std::uint64_t(head.cptl) * sizeof(U_POINTL)))
        return Error{"a polygon record holds fewer points than it says"};
    for (std::uint32_t i = 0; i < head.cptl; ++i)
        out.push_back(point(readAs<U_POINTL>(record.substr(first + i * sizeof(U_POINTL)))));
    return {};
}

Result<Bitmap> Player::bitmap(std::string_view record, std::uint32_t offInfo, std::uint32_t cbInfo,
                              std::uint32_t offBits, std::uint32_t cbBits) {
    // Both offsets are relative to the record's start. The header range and the pixel range must
    // each fit before fromDib sees them, and a failure inside fromDib passes its own message on.
    if (!inside(record, offInfo, cbInfo) || !inside(record, offBits, cbBits))
        return Error{"a bitmap lies outside its record"};
    auto image = fromDib(record.substr(offInfo, cbInfo), record.substr(offBits, cbBits));
    if (!image)
        return Error{image.error()};
    return Bitmap(*image);
}

// Stock pen and brush handles are answered directly. Any other handle is looked up among created
// objects. An unknown handle selects nothing and leaves the current attributes as they are.
void Player::select(std::uint32_t handle) {
    switch (handle) {
    case U_NULL_PEN:
        target_.selectPen({PenStyle::Null, 0, {}});
        return;
    case U_BLACK_PEN:
        target_.selectPen({PenStyle::Solid, 0, {0, 0, 0}});
        return;
    case U_WHITE_PEN:
        target_.selectPen({PenStyle::Solid, 0, {255, 255, 255}});
        return;
    case U_NULL_BRUSH:
        target_.selectBrush(Brush::null());
        return;
    case U_WHITE_BRUSH:
        target_.selectBrush(Brush::solid({255, 255, 255}));
        return;
    case U_BLACK_BRUSH:
        target_.selectBrush(Brush::solid({0, 0, 0}));
        return;
    default:
        break;
    }
    auto it = objects_.find(handle);
    if (it == objects_.end())
        return;
    if (auto* pen = std::get_if<Pen>(&it->second))
        target_.selectPen(*pen);
    else if (auto* b = std::get_if<Brush>(&it->second))
        target_.selectBrush(*b);
    else if (auto* font = std::get_if<LogFont>(&it->second))
        target_.selectFont(*font);
}

// Only the white and black stock brushes are answered here; every other handle resolves through
// objects_. A handle that is missing, or that names a pen or font, gives nullptr. The stock
// brushes are function statics, so the returned pointers stay valid.
const Brush* Player::brush(std::uint32_t handle) {
    static const Brush white = Brush::solid({255, 255, 255});
    static const Brush black = Brush::solid({0, 0, 0});
    if (handle == U_WHITE_BRUSH)
        return &white;
    if (handle == U_BLACK_BRUSH)
        return &black;
    auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : std::get_if<Brush>(&it->second);
}

// Region data is a header followed by nCount rectangles. Both range checks come before the brush
// lookup, so a truncated region is an error even when its brush is unknown. An unknown brush only
// skips the drawing and still succeeds.
Status Player::region(std::string_view record, size_t offset, bool frame, std::uint32_t brushHandle) {
    if (!inside(record, offset, sizeof(U_RGNDATAHEADER)))
        return Error{"a region record is truncated"};
    const auto header = readAs<U_RGNDATAHEADER>(record.substr(offset));
    const size_t first = offset + sizeof(U_RGNDATAHEADER);
    if (!inside(record, first, std::uint64_t(header.nCount) * sizeof(U_RECTL)))
        return Error{"a region record holds fewer rectangles than it says"};
    const Brush* fill = brush(brushHandle);
    if (!fill)
        return {};
    for (std::uint32_t i = 0; i < header.nCount; ++i) {
        const Rect r = rect(readAs<U_RECTL>(record.substr(first + i * sizeof(U_RECTL))));
        if (frame)
            target_.frameRect(r, *fill);
        else
            target_.fillRect(r, *fill);
    }
    return {};
}

// Dispatches one record by type. An error returned here stops play, which appends the record's
// offset to the message.
Status Player::playRecord(std::uint32_t type, std::string_view record) {
    switch (type) {
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE: {
        std::vector<Point> pts;
        if (auto status = points(record, pts); !status)
            return status;
        if (type == U_EMR_POLYGON)
            target_.polygon(std::move(pts));
        else
            target_.polyline(std::move(pts));
        return {};
    }
    case U_EMR_SETWINDOWEXTEX: {
        const auto r = readAs<U_EMRSETWINDOWEXTEX>(record);
        target_.setWindowExt(r.szlExtent.cx, r.szlExtent.cy);
        return {};
    }
    case U_EMR_SETVIEWPORTEXTEX: {
        const auto r = readAs<U_EMRSETVIEWPORTEXTEX>(record);
        target_.setViewportExt(r.szlExtent.cx, r.szlExtent.cy);
        return {};
    }
    case U_EMR_SETWINDOWORGEX: {
        const auto r = readAs<U_EMRSETWINDOWORGEX>(record);
        target_.setWindowOrg(r.ptlOrigin.x, r.ptlOrigin.y);
        return {};
    }
    case U_EMR_SETVIEWPORTORGEX: {
        const auto r = readAs<U_EMRSETVIEWPORTORGEX>(record);
        target_.setViewportOrg(r.ptlOrigin.x, r.ptlOrigin.y);
        return {};
    }
    case U_EMR_SETMAPMODE: {
        const auto mode = readAs<U_EMRSETMAPMODE>(record).iMode;
        // Every mode other than isotropic and anisotropic falls back to Text.
        target_.setMapMode(mode == U_MM_ISOTROPIC     ? MapMode::Isotropic
                           : mode == U_MM_ANISOTROPIC ? MapMode::Anisotropic
                                                      : MapMode::Text);
        return {};
    }
    case U_EMR_SETBKMODE:
        target_.setBkMode(readAs<U_EMRSETBKMODE>(record).iMode == U_OPAQUE ? BkMode::Opaque : BkMode::Transparent);
        return {};
    case U_EMR_SETTEXTCOLOR:
        target_.setTextColor(rgb(readAs<U_EMRSETTEXTCOLOR>(record).crColor));
        return {};
    case U_EMR_SETBKCOLOR:
        target_.setBkColor(rgb(readAs<U_EMRSETBKCOLOR>(record).crColor));
        return {};
    case U_EMR_MOVETOEX: {
        const Point p = point(readAs<U_EMRMOVETOEX>(record).ptl);
        target_.moveTo(p.x, p.y);
        return {};
    }
    case U_EMR_LINETO: {
        const Point p = point(readAs<U_EMRLINETO>(record).ptl);
        target_.lineTo(p.x, p.y);
        return {};
    }
    case U_EMR_INTERSECTCLIPRECT:
        target_.intersectClipRect(rect(readAs<U_EMRINTERSECTCLIPRECT>(record).rclClip));
        return {};
    case U_EMR_SAVEDC:
        target_.saveDc();
        return {};
    case U_EMR_RESTOREDC: {
        // Only negative, relative restores are honoured, and only if the level they reach stays at
        // or above baseLevel_. Example: with baseLevel_ 3 and save level 5, -2 restores to 3,
        // while -3 would reach 2 and is ignored. Zero and positive values are ignored too.
        const int relative = readAs<U_EMRRESTOREDC>(record).iRelative;
        // Never below the state saved before playing.
        if (relative < 0 && target_.saveLevel() + relative >= baseLevel_)
            target_.restoreDc(relative);
        return {};
    }
    case U_EMR_SELECTOBJECT:
        select(readAs<U_EMRSELECTOBJECT>(record).ihObject);
        return {};
    case U_EMR_DELETEOBJECT:
        // Erasing a handle that is not present does nothing. Later records naming the erased
        // handle find nothing.
        objects_.erase(readAs<U_EMRDELETEOBJECT>(record).ihObject);
        return {};
    case U_EMR_CREATEPEN: {
        const auto r = readAs<U_EMRCREATEPEN>(record);
        // Only the low four bits name the style. Values 0 to 6 become the PenStyle with that
        // number, and any larger value draws solid. The logical width is the x member of
        // lopnWidth.
        const auto style = r.lopn.lopnStyle & 0x0F;
        // A create record for a handle already in use replaces the earlier object.
        objects_[r.ihPen] =
            Pen{style <= 6 ? PenStyle(style) : PenStyle::Solid, r.lopn.lopnWidth.x, rgb(r.lopn.lopnColor)};
        return {};
    }
    case U_EMR_CREATEBRUSHINDIRECT: {
        const auto r = readAs<U_EMRCREATEBRUSHINDIRECT>(record);
        // Every brush style other than null becomes a solid brush in the record's colour.
        objects_[r.ihBrush] = r.lb.lbStyle == U_BS_NULL ? Brush::null() : Brush::solid(rgb(r.lb.lbColor));
        return {};
    }
    case U_EMR_CREATEDIBPATTERNBRUSHPT: {
        const auto r = readAs<U_EMRCREATEDIBPATTERNBRUSHPT>(record);
        auto pattern = bitmap(record, r.offBmi, r.cbBmi, r.offBits, r.cbBits);
        if (!pattern)
            return Error{pattern.error()};
        objects_[r.ihBrush] = Brush::fromPattern(*pattern);
        return {};
    }
    case U_EMR_EXTCREATEFONTINDIRECTW: {
        const auto r = readAs<U_EMREXTCREATEFONTINDIRECTW>(record);
        const U_LOGFONT& lf = r.elfw.elfLogFont;
        size_t length = 0;
        // The face name is a fixed array. Its length stops at the first zero, or at U_LF_FACESIZE
        // if there is none, so an unterminated name never reads past the array.
        while (length < U_LF_FACESIZE && lf.lfFaceName[length])
            ++length;
        QString face(qsizetype(length), QChar(0));
        std::memcpy(face.data(), lf.lfFaceName, length * 2);
        objects_[r.ihFont] =
            LogFont{lf.lfHeight,        lf.lfWidth,     lf.lfEscapement,     lf.lfOrientation,     lf.lfWeight,
                    lf.lfItalic,        lf.lfUnderline, lf.lfStrikeOut,      lf.lfCharSet,         lf.lfOutPrecision,
                    lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily, qStringToCp1252(face)};
        return {};
    }
    case U_EMR_ELLIPSE:
        target_.ellipse(rect(readAs<U_EMRELLIPSE>(record).rclBox));
        return {};
    case U_EMR_RECTANGLE:
        target_.rectangle(rect(readAs<U_EMRRECTANGLE>(record).rclBox));
        return {};
    case U_EMR_ARC: {
        const auto r = readAs<U_EMRARC>(record);
        target_.arc(rect(r.rclBox), point(r.ptlStart), point(r.ptlEnd));
        return {};
    }
    case U_EMR_FILLRGN: {
        const auto r = readAs<U_EMRFILLRGN>(record);
        // Region data starts at the RgnData member; false means fill, and FRAMERGN below passes
        // true to frame.
        return region(record, offsetof(U_EMRFILLRGN, RgnData), false, r.ihBrush);
    }
    case U_EMR_FRAMERGN: {
        const auto r = readAs<U_EMRFRAMERGN>(record);
        return region(record, offsetof(U_EMRFRAMERGN, RgnData), true, r.ihBrush);
    }
    case U_EMR_EXTTEXTOUTW: {
        const auto r = readAs<U_EMREXTTEXTOUTW>(record);
        const U_EMRTEXT& t = r.emrtext;
        // offString is relative to the record, and the byte count is taken in 64 bits so a huge
        // nChars cannot wrap.
        if (!inside(record, t.offString, std::uint64_t(t.nChars) * 2))
            return Error{"a text record holds fewer characters than it says"};
        const QString text = utf16At(record, t.offString, t.nChars);
        // The text is encoded for the currently selected font, so the symbol face gets its own
        // byte mapping and other faces get Windows-1252.
        target_.textOut(t.ptlReference.x, t.ptlReference.y, encodeText(target_.font(), text));
        return {};
    }
    case U_EMR_STRETCHDIBITS: {
        const auto r = readAs<U_EMRSTRETCHDIBITS>(record);
        auto picture = bitmap(record, r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc);
        if (!picture)
            return Error{picture.error()};
        Bitmap source = *picture;
        // The source rectangle comes from the file: it must lie inside the decoded picture, so that the copy
        // never asks for more than the picture holds.
        if (!within(r.Src.x, r.cSrc.x, source.width()) || !within(r.Src.y, r.cSrc.y, source.height()))
            return Error{"a bitmap record's source lies outside its bitmap"};
        // The destination edges are summed in 64 bits and checked before being narrowed. Dest.x
        // 2147483600 with cDest.x 100 gives 2147483700, which is out of range and returns an error
        // rather than a wrapped edge.
        const std::int64_t right = std::int64_t(r.Dest.x) + r.cDest.x;
        const std::int64_t bottom = std::int64_t(r.Dest.y) + r.cDest.y;
        if (right < INT32_MIN || right > INT32_MAX || bottom < INT32_MIN || bottom > INT32_MAX)
            return Error{"a bitmap record's destination is out of range"};
        // A crop is made only when the source is part of the picture; a source covering the whole
        // picture is passed as it stands.
        if (r.Src.x != 0 || r.Src.y != 0 || r.cSrc.x != source.width() || r.cSrc.y != source.height())
            source = Bitmap(source.image().copy(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y));
        target_.stretchBitmap({r.Dest.x, r.Dest.y, int(right), int(bottom)}, source,
                              r.dwRop == U_SRCAND ? RasterOp::And : RasterOp::Copy);
        return {};
    }
    // Settings that change nothing this layer draws.
    case U_EMR_COMMENT:
    case U_EMR_SETPOLYFILLMODE:
    case U_EMR_SETROP2:
    case U_EMR_SETSTRETCHBLTMODE:
    case U_EMR_SETMAPPERFLAGS:
    case U_EMR_SETMITERLIMIT:
    case U_EMR_SETICMMODE:
        return {};
    default:
        // Only the first unsupported type is recorded. Playing still goes on through the rest of
        // the file.
        if (skipped_.empty())
            skipped_ = "unsupported metafile record of type " + std::to_string(type) + " skipped";
        return {};
    }
}

Status Player::play(std::string_view bytes) {
    // A successful header read guarantees its nSize is at least the minimum header size and at
    // most bytes.size(), so the first record starts inside the bytes.
    auto header = readEmfHeader(bytes);
    if (!header)
        return Error{header.error()};
    const std::uint32_t headerSize = readAs<U_EMR>(bytes).nSize;
    size_t at = headerSize;
    while (at < bytes.size()) {
        if (bytes.size() - at < sizeof(U_EMR))
            return Error{"the metafile ends inside a record at offset " + std::to_string(at)};
        const auto emr = readAs<U_EMR>(bytes.substr(at));
        // A size below sizeof(U_EMR), zero included, would never advance at. A size that is not a
        // multiple of 4, or that runs past the end, marks the file as damaged.
        if (emr.nSize < sizeof(U_EMR) || emr.nSize % 4 != 0 || emr.nSize > bytes.size() - at)
            return Error{"truncated or damaged metafile record at offset " + std::to_string(at)};
        const std::string_view record = bytes.substr(at, emr.nSize);
        // The record structures are read whole, so short records of known kinds are damaged.
        std::string aligned(record);
        // The library check runs on a fresh copy of the record, not in place inside the caller's
        // bytes. Types outside U_EMR_MIN..U_EMR_MAX skip this check and reach playRecord's default
        // case.
        if (emr.iType >= U_EMR_MIN && emr.iType <= U_EMR_MAX && !U_emf_record_safe(aligned.data()))
            return Error{"damaged metafile record of type " + std::to_string(emr.iType) + " at offset " +
                         std::to_string(at)};
        // EOF ends playing even when bytes follow it, and its own contents are never read.
        if (emr.iType == U_EMR_EOF)
            break;
        if (auto status = playRecord(emr.iType, record); !status)
            return Error{status.error() + " (offset " + std::to_string(at) + ")"};
        // nSize is positive and fits what is left, so at always advances and never passes
        // bytes.size().
        at += emr.nSize;
    }
    // Unsupported records are reported only after every other record has been drawn, so reporting
    // them undoes no drawing.
    if (!skipped_.empty())
        return Error{skipped_};
    return {};
}

} // namespace

Result<EmfHeader> readEmfHeader(std::string_view bytes) {
    if (bytes.size() < U_SIZE_EMRHEADER_MIN)
        return Error{"not an enhanced metafile: too short"};
    const auto head = readAs<U_EMRHEADER>(bytes);
    // Besides type and signature, the header's own size must lie between the minimum and the bytes
    // actually given.
    if (head.emr.iType != U_EMR_HEADER || head.dSignature != U_ENHMETA_SIGNATURE || head.emr.nSize > bytes.size() ||
        head.emr.nSize < U_SIZE_EMRHEADER_MIN)
        return Error{"not an enhanced metafile"};
    EmfHeader out;
    out.bounds = rect(head.rclBounds);
    out.frame = rect(head.rclFrame);
    out.deviceSize = {head.szlDevice.cx, head.szlDevice.cy};
    out.deviceMm = {head.szlMillimeters.cx, head.szlMillimeters.cy};
    out.bytes = head.nBytes;
    out.records = head.nRecords;
    // Description offsets are relative to the header record, so they are checked against the
    // header's own size rather than the whole file.
    const std::string_view record = bytes.substr(0, head.emr.nSize);
    if (head.nDescription > 0 && inside(record, head.offDescription, std::uint64_t(head.nDescription) * 2)) {
        QString text = utf16At(record, head.offDescription, head.nDescription);
        // Trailing NULs are removed; NULs between parts stay.
        while (text.endsWith(QChar(0)))
            text.chop(1);
        out.description = qStringToCp1252(text);
    }
    return out;
}

// saveDc returns the new level, which the player uses as its floor. restoreDc(level) runs whatever
// play returns, so a failure midway still gives back the target's earlier attributes.
Status playEmf(std::string_view bytes, Canvas& target) {
    const int level = target.saveDc();
    Player player(target, level);
    Status status = player.play(bytes);
    target.restoreDc(level);
    return status;
}

} // namespace platform::canvas
