// The backing-image window.
#include "platform/canvas/window/canvas_window.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform::canvas {

// Each area drawn into the backing image goes to update(area), so only that part repaints. The
// image is kept at least 1 x 1 pixels, even while the widget has no size yet.
CanvasWindow::CanvasWindow(QWidget* parent) : QWidget(parent), backing_([this](const QRect& area) { update(area); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_.resize(std::max(1, width()), std::max(1, height()));
}

void CanvasWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Copies the same rectangle of the image onto the widget, pixel for pixel.
    painter.drawImage(event->rect(), backing_.image(), event->rect());
}

void CanvasWindow::resizeEvent(QResizeEvent* event) {
    backing_.resize(std::max(1, width()), std::max(1, height()));
    QWidget::resizeEvent(event);
}

} // namespace platform::canvas
