// The form window of the drawing benchmarks: an 800 x 890 raster image.
#pragma once

#include "host/draw/draw_services.h"
#include "platform/canvas/painter_canvas.h"

#include <QImage>

namespace bench_support {

class ImageWindow final : public host::FormWindow {
public:
    ImageWindow() : image(platform::canvas::makeCanvasImage(800, 890)), canvas_(image) {}
    platform::canvas::Canvas* canvas() override { return &canvas_; }
    platform::canvas::Size clientSize() const override { return {800, 890}; }
    QImage image;

private:
    platform::canvas::ImageCanvas canvas_;
};

} // namespace bench_support
