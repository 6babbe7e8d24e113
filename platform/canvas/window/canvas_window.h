// A widget that shows its backing image: code draws into it at any time through a canvas, inside or outside
// a paint event, and the widget repaints from the image.
#pragma once

#include "platform/canvas/backing_image.h"

#include <QWidget>

#include <memory>

namespace platform::canvas {

class CanvasWindow : public QWidget {
public:
    explicit CanvasWindow(QWidget* parent = nullptr);

    // A canvas on the window's image in window pixels; the window repaints when the canvas is destroyed.
    std::unique_ptr<Canvas> canvas() { return backing_.canvas(); }
    const QImage& image() const { return backing_.image(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BackingImage backing_;
};

} // namespace platform::canvas
