// The backing image of a window: drawing goes into it at any time, and the window paints by copying it.
#pragma once

#include "platform/canvas/painter_canvas.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>

namespace platform::canvas {

class BackingImage {
public:
    // `changed` is told the device area that was drawn, so the window can schedule a repaint of it.
    explicit BackingImage(std::function<void(const QRect&)> changed = {}, int dpi = 96);

    // Keeps what was drawn where the old and new sizes overlap; new parts are white.
    void resize(int width, int height);
    const QImage& image() const { return image_; }

    // A canvas that draws into the image; when it is destroyed the whole image counts as changed.
    // Only one canvas at a time; the image must not be resized while it lives.
    std::unique_ptr<Canvas> canvas();

private:
    class ImageDc;
    QImage image_;
    std::function<void(const QRect&)> changed_;
    int dpi_;
};

} // namespace platform::canvas
