// The Qt backend: draws every call with a QPainter in device coordinates (GDI pixel rules), on an image
// (`ImageCanvas`) or on a printer (`PrinterCanvas`).
#pragma once

#include "platform/canvas/canvas.h"

#include <QImage>
#include <QPainter>

namespace platform::canvas {

class PainterCanvas : public Canvas {
public:
    // Whether the paint device combines pixels itself (images) or only composes them (printers, PDF):
    // on the latter, ANDed bitmaps draw with their white parts transparent.
    enum class PixelOps { Available, Unavailable };

    PainterCanvas(const DeviceCaps& caps, PixelOps pixelOps);
    ~PainterCanvas() override;

protected:
    // Starts painting on `device`; false when Qt refuses the device.
    bool beginPainting(QPaintDevice* device);
    void endPainting();

    void render(const Call& call) override;

private:
    QPointF device(Point p) const;
    QRectF deviceRect(const Rect& r) const;
    int devicePenWidth() const;
    void applyClip();
    void applyPen();
    void applyBrush(const Brush& brush);
    void drawFrameShape(const Rect& rect, bool ellipse);
    void drawArc(const calls::Arc& arc);
    void drawTextRuns(const std::vector<TextRun>& runs, Point at, double totalWidth);
    void fillDeviceRect(const Rect& rect, const Brush& brush);
    QPolygonF devicePolygon(const std::vector<Point>& points) const;
    void drawBitmap(const calls::StretchBitmap& call);

    QPainter painter_;
    PixelOps pixelOps_;
};

// Draws into an image held elsewhere (a window's backing image, a picture being built). The image must outlive
// the canvas and keep its size; its dots per inch give the device resolution.
class ImageCanvas : public PainterCanvas {
public:
    explicit ImageCanvas(QImage& image);
    ~ImageCanvas() override;

    QImage& image() { return image_; }

private:
    QImage& image_;
};

// A white RGB image of the given size and resolution, ready for an ImageCanvas.
QImage makeCanvasImage(int width, int height, int dpi = 96);

} // namespace platform::canvas
