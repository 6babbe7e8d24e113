// The device-context drawing interface that all drawing code talks to. Every backend (Qt raster image,
// printer and PDF, enhanced metafile, recording) derives from it and implements `render`.
#pragma once

#include "platform/canvas/calls.h"
#include "platform/canvas/dc_state.h"

#include <QFont>
#include <QFontMetricsF>

#include <optional>
#include <string_view>
#include <vector>

namespace platform::canvas {

// A device context. Attributes (mapping, pen, brush, font, colours, clip) live here and are the same for every
// backend; coordinates are logical units of the current mapping; texts are Windows-1252 bytes.
// Not thread-safe: one drawing thread per canvas.
class Canvas {
public:
    explicit Canvas(const DeviceCaps& caps);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Performs one call: the backend renders it, then the attributes follow it.
    void perform(const Call& call);

    // Mapping. Extents are ignored in MapMode::Text and when zero; in isotropic mode the viewport extent
    // is shrunk on one axis so that units are equally long on both. Isotropic mode starts at 0.1 mm, y up.
    void setMapMode(MapMode mode) { perform(calls::SetMapMode{mode}); }
    void setWindowExt(int cx, int cy) { perform(calls::SetWindowExt{{cx, cy}}); }
    void setViewportExt(int cx, int cy) { perform(calls::SetViewportExt{{cx, cy}}); }
    void setWindowOrg(int x, int y) { perform(calls::SetWindowOrg{{x, y}}); }
    void setViewportOrg(int x, int y) { perform(calls::SetViewportOrg{{x, y}}); }
    MapMode mapMode() const { return attributes().mapping.mode; }
    Size windowExt() const { return attributes().mapping.windowExt; }
    Size viewportExt() const { return attributes().mapping.viewportExt; }
    Point windowOrg() const { return attributes().mapping.windowOrg; }
    Point viewportOrg() const { return attributes().mapping.viewportOrg; }
    Point logicalToDevice(Point p) const;
    Point deviceToLogical(Point p) const;

    // Objects and colours.
    void selectPen(const Pen& pen) { perform(calls::SelectPen{pen}); }
    void selectBrush(const Brush& brush) { perform(calls::SelectBrush{brush}); }
    void selectFont(const LogFont& font) { perform(calls::SelectFont{font}); }
    void setBkMode(BkMode mode) { perform(calls::SetBkMode{mode}); }
    void setBkColor(Rgb color) { perform(calls::SetBkColor{color}); }
    void setTextColor(Rgb color) { perform(calls::SetTextColor{color}); }
    const Pen& pen() const { return attributes().pen; }
    const Brush& brush() const { return attributes().brush; }
    const LogFont& font() const { return attributes().font; }

    // Saves all attributes; returns the number of the saved state (1 for the first).
    int saveDc();
    // Number of saved states.
    int saveLevel() const { return state_.saveLevel(); }
    // Restores a saved state: level < 0 relative (-1: the last), level > 0 by number. Unknown levels change nothing.
    void restoreDc(int level = -1) { perform(calls::RestoreDc{level}); }
    void intersectClipRect(const Rect& rect) { perform(calls::IntersectClipRect{rect}); }

    // Lines and shapes with the selected pen; closed shapes are filled with the selected brush.
    void moveTo(int x, int y) { perform(calls::MoveTo{{x, y}}); }
    void lineTo(int x, int y) { perform(calls::LineTo{{x, y}}); }
    Point currentPosition() const { return attributes().position; }
    void rectangle(const Rect& rect) { perform(calls::Rectangle{rect}); }
    void ellipse(const Rect& rect) { perform(calls::Ellipse{rect}); }
    void arc(const Rect& box, Point start, Point end) { perform(calls::Arc{box, start, end}); }
    void polygon(std::vector<Point> points) { perform(calls::Polygon{std::move(points)}); }
    void polyline(std::vector<Point> points) { perform(calls::Polyline{std::move(points)}); }
    // Fills with a brush, without pen and without changing the selected brush.
    void fillRect(const Rect& rect, const Brush& brush) { perform(calls::FillRect{rect, brush}); }
    // A one-unit frame in the brush's colour inside the rectangle.
    void frameRect(const Rect& rect, const Brush& brush) { perform(calls::FrameRect{rect, brush}); }

    // Text with its top-left corner at (x, y) in the text colour; an opaque background mode fills its cell.
    void textOut(int x, int y, std::string_view text) { perform(calls::TextOut{{x, y}, std::string(text)}); }
    // Text with tab expansion; returns its width and height.
    Size tabbedTextOut(int x, int y, std::string_view text, const std::vector<int>& tabStops, int tabOrigin);
    Size textExtent(std::string_view text) const;
    // Width and height of tabbed text starting at 0 with the tab origin at 0.
    Size tabbedTextExtent(std::string_view text, const std::vector<int>& tabStops) const;
    TextMetrics textMetrics() const;

    // The whole bitmap stretched onto `dest`, copied or ANDed with what is there.
    void stretchBitmap(const Rect& dest, const Bitmap& bitmap, RasterOp op = RasterOp::Copy) {
        perform(calls::StretchBitmap{dest, bitmap, op});
    }

    const DeviceCaps& deviceCaps() const { return state_.caps(); }
    const DcAttributes& attributes() const { return state_.attributes(); }

    // A piece of tabbed text at logical x (the text's own y is the call's).
    struct TextRun {
        QString text;
        double x = 0;
    };
    // The pieces of a tabbed text and its total width in logical units.
    std::vector<TextRun> layoutTabbedText(const QString& text, int x, const std::vector<int>& tabStops, int tabOrigin,
                                          double* width = nullptr) const;

protected:
    // Draws (or writes, or records) one call; the attributes are still those before the call.
    virtual void render(const Call& call) = 0;

    // The selected font realised for the device, and its metrics in device pixels.
    const QFont& deviceFont() const;
    const QFontMetricsF& deviceFontMetrics() const;
    // A text's Unicode form in the selected face.
    QString displayText(std::string_view bytes) const;

private:
    void realizeFont() const;

    DcState state_;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable LogFont fontFor_;
    mutable double fontScaleX_ = 0, fontScaleY_ = 0;
};

} // namespace platform::canvas
