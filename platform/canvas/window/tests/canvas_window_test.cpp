// The backing-image window shows what was drawn outside its paint event.
#include "platform/canvas/window/canvas_window.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace platform::canvas {
namespace {

TEST(CanvasWindowTest, ShowsWhatWasDrawnOutsideAPaintEvent) {
    int argc = 1;
    char name[] = "canvas_window_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    CanvasWindow window;
    window.resize(60, 40);
    window.show();
    window.canvas()->fillRect({10, 10, 30, 30}, Brush::solid({0, 0, 255}));
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(45, 20), QColor(Qt::white));
}

} // namespace
} // namespace platform::canvas
