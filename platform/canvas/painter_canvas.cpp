// The Qt painter backend.
#include "platform/canvas/painter_canvas.h"

#include "platform/canvas/overloaded.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace platform::canvas {
namespace {

QColor qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// Converts through saturatedInt, so values beyond the int range end at its limits instead of
// overflowing.
int roundi(double v) { return saturatedInt(v); }

// Lengths of dashes and gaps for Qt's dash pattern. Solid, Null, InsideFrame and any other style
// get an empty pattern, which leaves the pen solid.
QVector<qreal> dashPattern(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// The bitmap with its white pixels transparent: what ANDing does on a device without pixel operations.
QImage whiteTransparent(const QImage& source) {
    // The mask drops the alpha byte, so only the colour decides. A pure white pixel becomes 0,
    // which is fully transparent; any pixel differing from white in one channel is kept as it is.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
    }
    return image;
}

} // namespace

PainterCanvas::PainterCanvas(const DeviceCaps& caps, PixelOps pixelOps) : Canvas(caps), pixelOps_(pixelOps) {}

// endPainting checks isActive, so calling it again from derived destructors is harmless.
PainterCanvas::~PainterCanvas() { endPainting(); }

bool PainterCanvas::beginPainting(QPaintDevice* device) {
    if (!painter_.begin(device))
        return false;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    return true;
}

void PainterCanvas::endPainting() {
    if (painter_.isActive())
        painter_.end();
}

// Device pixels are whole numbers, kept in floating point: shapes of the whole int range and beyond stay exact.
QPointF PainterCanvas::device(Point p) const {
    const QPointF d = attributes().mapping.toDevice(p);
    // Example: a mapped point of (10.5, -3.4) becomes (11, -3); std::round takes halves away from
    // zero.
    return {std::round(d.x()), std::round(d.y())};
}

QRectF PainterCanvas::deviceRect(const Rect& r) const {
    const QPointF a = device({r.left, r.top});
    const QPointF b = device({r.right, r.bottom});
    // Normalises corners so left <= right and top <= bottom whatever order the logical rectangle
    // or a flipping mapping gives. Logical (10,10)-(0,0) yields the box from (0,0) to (10,10).
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

int PainterCanvas::devicePenWidth() const {
    const Pen& pen = attributes().pen;
    // The logical width is scaled by the horizontal scale only and never drops below one device
    // pixel, so a zero-width pen still draws one pixel wide.
    return std::max(1, roundi(pen.width * std::fabs(attributes().mapping.scaleX())));
}

void PainterCanvas::applyClip() {
    const auto& clip = attributes().clip;
    if (clip)
        painter_.setClipRect(*clip);
    else
        painter_.setClipping(false);
}

void PainterCanvas::applyPen() {
    const Pen& pen = attributes().pen;
    if (pen.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    const int width = devicePenWidth();
    // A device width of 1 becomes Qt's width 0, a cosmetic one-pixel pen. Only wider pens get a
    // real width and round caps.
    QPen qpen(qcolor(pen.color), width > 1 ? width : 0);
    qpen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // Styles apply to thin pens only; wider pens draw solid.
    const auto pattern = dashPattern(pen.style);
    // The test uses the logical width, not the device width. A thin pen stays dashed even under a
    // scale that makes it wider on the device.
    if (!pattern.isEmpty() && pen.width <= 1)
        qpen.setDashPattern(pattern);
    painter_.setPen(qpen);
    // The background mode and colour are set here because Qt fills the gaps of dashed pens with
    // the background in opaque mode.
    painter_.setBackgroundMode(attributes().bkMode == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(qcolor(attributes().bkColor));
}

void PainterCanvas::applyBrush(const Brush& brush) {
    switch (brush.style) {
    case BrushStyle::Solid:
        painter_.setBrush(qcolor(brush.color));
        break;
    case BrushStyle::Null:
        painter_.setBrush(Qt::NoBrush);
        break;
    case BrushStyle::Pattern:
        painter_.setBrush(brush.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(brush.pattern.image()));
        // Pattern brushes tile from the device origin, so adjoining shapes line up their patterns.
        painter_.setBrushOrigin(0, 0);
        break;
    }
}

void PainterCanvas::drawFrameShape(const Rect& rect, bool ellipse) {
    applyPen();
    applyBrush(attributes().brush);
    const QRectF box = deviceRect(rect);
    // Qt outlines a rectangle one pixel past its width and height, so both shrink by one. A box
    // from 0 to 10 then covers pixels 0 to 9, the right and bottom edges being exclusive.
    QRectF shape(box.left(), box.top(), box.width() - 1, box.height() - 1);
    const Pen& pen = attributes().pen;
    if (pen.style == PenStyle::InsideFrame && devicePenWidth() > 1) {
        const double inset = (devicePenWidth() - 1) / 2.0;
        // An InsideFrame pen is pulled inward by half its extra width. Device width 5 gives an
        // inset of 2, so the stroke stays inside the box.
        shape.adjust(inset, inset, -inset, -inset);
    }
    if (ellipse)
        painter_.drawEllipse(shape);
    else
        painter_.drawRect(shape);
}

// The arc runs counter-clockwise as seen on the device, from the radial through the start point to the radial
// through the end point. Angles are the ellipse's parametric angles, as Qt expects them.
void PainterCanvas::drawArc(const calls::Arc& arc) {
    applyPen();
    const QRectF box = deviceRect(arc.box);
    const QRectF shape(box.left(), box.top(), box.width() - 1, box.height() - 1);
    const QPointF c = shape.center();
    const double rx = std::max(shape.width() / 2, 0.5);
    const double ry = std::max(shape.height() / 2, 0.5);
    auto angle = [&](Point p) {
        const QPointF d = device(p);
        // Device y grows downward while Qt's angles run counter-clockwise with y upward, hence the
        // negation. Dividing by the radii turns the point into the ellipse's parametric angle. The
        // 0.5 floor on the radii keeps a zero-size box from dividing by zero.
        return std::atan2(-(d.y() - c.y()) / ry, (d.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
    };
    const double from = angle(arc.start);
    double span = angle(arc.end) - from;
    // Keeps the span in (0, 360]. From 90 to 0 gives -90, which becomes 270, so the arc still runs
    // counter-clockwise.
    while (span <= 0)
        span += 360.0;
    // Equal start and end points draw the whole ellipse rather than nothing.
    if (arc.start == arc.end)
        span = 360.0;
    QPainterPath path;
    path.arcMoveTo(shape, from);
    path.arcTo(shape, from, span);
    // An arc is an open curve, so no brush may fill it.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void PainterCanvas::drawTextRuns(const std::vector<TextRun>& runs, Point at, double totalWidth) {
    const QFontMetricsF& fm = deviceFontMetrics();
    painter_.setFont(deviceFont());
    const int escapement = attributes().font.escapement;
    const QPointF origin = device(at);
    const double sx = attributes().mapping.scaleX();
    painter_.save();
    painter_.translate(origin);
    // Escapement is in tenths of a degree, counter-clockwise. Qt rotates clockwise for positive
    // angles in y-down space, hence the minus: 900 rotates by -90 and the text runs upward.
    if (escapement != 0)
        painter_.rotate(-(escapement / 10.0));
    if (attributes().bkMode == BkMode::Opaque)
        painter_.fillRect(QRectF(0, 0, totalWidth * std::fabs(sx), fm.height()), qcolor(attributes().bkColor));
    // The cell is filled above; the painter's own background mode, left by the last pen, must not fill it again.
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setPen(qcolor(attributes().textColor));
    for (const TextRun& run : runs)
        painter_.drawText(QPointF((run.x - at.x) * std::fabs(sx), fm.ascent()), run.text);
    painter_.restore();
}

void PainterCanvas::fillDeviceRect(const Rect& rect, const Brush& brush) {
    const QRectF box = deviceRect(rect);
    QBrush qbrush;
    if (brush.style == BrushStyle::Solid)
        qbrush = QBrush(qcolor(brush.color));
    else if (brush.style == BrushStyle::Pattern && !brush.pattern.isNull())
        qbrush = QBrush(brush.pattern.image());
    else
        return;
    painter_.setBrushOrigin(0, 0);
    painter_.fillRect(box, qbrush);
}

void PainterCanvas::drawBitmap(const calls::StretchBitmap& call) {
    if (call.bitmap.isNull())
        return;
    const QRectF target = deviceRect(call.dest);
    const QImage& image = call.bitmap.image();
    if (call.op == RasterOp::Copy) {
        painter_.drawImage(target, image);
        return;
    }
    if (pixelOps_ == PixelOps::Available) {
        // With pixel operations the bitmap is ANDed into the destination, then the default
        // composition is restored so later drawing is not ANDed.
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter_.drawImage(target, image.convertToFormat(QImage::Format_RGB32));
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter_.drawImage(target, whiteTransparent(image));
    }
}

void PainterCanvas::render(const Call& call) {
    using namespace calls;
    // Calls that come while no painting is active are dropped.
    if (!painter_.isActive())
        return;
    // The clip is reapplied before every call, so changes to the clip attribute take effect at the
    // next call.
    applyClip();
    std::visit(Overloaded{
                   [&](const LineTo& c) {
                       applyPen();
                       painter_.drawLine(device(attributes().position), device(c.point));
                   },
                   [&](const Rectangle& c) { drawFrameShape(c.rect, false); },
                   [&](const Ellipse& c) { drawFrameShape(c.rect, true); },
                   [&](const Arc& c) { drawArc(c); },
                   [&](const Polygon& c) {
                       applyPen();
                       applyBrush(attributes().brush);
                       painter_.drawPolygon(devicePolygon(c.points), Qt::OddEvenFill);
                   },
                   [&](const Polyline& c) {
                       applyPen();
                       painter_.drawPolyline(devicePolygon(c.points));
                   },
                   [&](const FillRect& c) { fillDeviceRect(c.rect, c.brush); },
                   [&](const FrameRect& c) {
                       // One unit inside each edge, kept in the int range at its ends.
                       const Rect& r = c.rect;
                       // Saturating keeps edges at the int limits from overflowing: a top of
                       // INT32_MAX stays INT32_MAX instead of wrapping.
                       const auto inside = [](int edge, int step) { return saturatedInt(std::int64_t(edge) + step); };
                       fillDeviceRect({r.left, r.top, r.right, inside(r.top, 1)}, c.brush);
                       fillDeviceRect({r.left, inside(r.bottom, -1), r.right, r.bottom}, c.brush);
                       fillDeviceRect({r.left, r.top, inside(r.left, 1), r.bottom}, c.brush);
                       fillDeviceRect({inside(r.right, -1), r.top, r.right, r.bottom}, c.brush);
                   },
                   [&](const TextOut& c) {
                       const QString text = displayText(c.text);
                       // The device advance divided by the horizontal scale gives the width in
                       // logical units, which drawTextRuns multiplies back for the opaque fill.
                       const double width =
                           deviceFontMetrics().horizontalAdvance(text) / std::fabs(attributes().mapping.scaleX());
                       drawTextRuns({{text, double(c.point.x)}}, c.point, width);
                   },
                   [&](const TabbedTextOut& c) {
                       double width = 0;
                       const auto runs =
                           layoutTabbedText(displayText(c.text), c.point.x, c.tabStops, c.tabOrigin, &width);
                       drawTextRuns(runs, c.point, width);
                   },
                   [&](const StretchBitmap& c) { drawBitmap(c); },
                   [](const auto&) {},
               },
               call);
}

QPolygonF PainterCanvas::devicePolygon(const std::vector<Point>& points) const {
    QPolygonF polygon;
    for (Point p : points)
        polygon << device(p);
    return polygon;
}

QImage makeCanvasImage(int width, int height, int dpi) {
    // At least 1x1 pixels, white before any drawing. 96 dpi becomes 96 / 0.0254 ≈ 3779.5, stored
    // as 3780 dots per metre.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

namespace {
DeviceCaps imageCaps(const QImage& image) {
    // Reverses makeCanvasImage's conversion: 3780 * 0.0254 ≈ 96.01 rounds back to 96. An image
    // with no resolution set counts as 96 dpi.
    const int dpi = image.dotsPerMeterX() > 0 ? int(std::lround(image.dotsPerMeterX() * 0.0254)) : 96;
    return DeviceCaps::forSize(image.width(), image.height(), dpi);
}
} // namespace

// Painting on a QImage supports raster operations, so AND drawing uses real pixel operations here.
// Painting starts in the constructor, and the image must outlive the canvas.
ImageCanvas::ImageCanvas(QImage& image) : PainterCanvas(imageCaps(image), PixelOps::Available), image_(image) {
    beginPainting(&image_);
}

// Painting ends here, while image_ is still in scope, before the base destructor runs.
ImageCanvas::~ImageCanvas() { endPainting(); }

} // namespace platform::canvas
