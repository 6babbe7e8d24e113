// The installable services of the form drawing, the measuring canvas and the program's bitmaps.
#include "host/draw/draw_services.h"

#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"

#include <QImage>
#include <QPainter>

namespace host {
namespace {

using namespace platform::canvas;

// Null means nothing is installed, and formWindow and pageLabelDialog then hand out their
// do-nothing fallbacks. The install functions only swap these pointers and never own or delete
// what they point to.
FormWindow* installedWindow = nullptr;
PageLabelDialog* installedLabelDialog = nullptr;

// Draws nothing: the canvas for measuring when no window is there.
class MeasuringCanvas final : public Canvas {
public:
    // Gives the canvas the capabilities of a 1280 x 1024 device, so texts measured while no window
    // exists still get sizes from the installed fonts.
    MeasuringCanvas() : Canvas(DeviceCaps::forSize(1280, 1024)) {}

protected:
    // Discards each call that would reach a device, so only the measuring done by the base class
    // has an effect.
    void render(const Call&) override {}
};

// Fills the image, frames its outermost pixels and, when a label is given, centres it in bold at
// three fifths of the height; for 60 x 20 that is a 12-pixel font.
Bitmap framedBitmap(int width, int height, QColor fill, QColor frame, const char* label = nullptr) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(frame);
    painter.drawRect(0, 0, width - 1, height - 1);
    if (label) {
        QFont font("DejaVu Sans");
        font.setPixelSize(height * 3 / 5);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, label);
    }
    return Bitmap(std::move(image));
}

} // namespace

FormWindow& formWindow() {
    // A function-local static, built on first use, stands in while nothing is installed, so
    // callers always get a usable reference.
    static FormWindow fallback;
    return installedWindow ? *installedWindow : fallback;
}

PageLabelDialog& pageLabelDialog() {
    static PageLabelDialog fallback;
    return installedLabelDialog ? *installedLabelDialog : fallback;
}

FormWindow* installFormWindow(FormWindow* window) {
    FormWindow* previous = installedWindow;
    installedWindow = window;
    return previous;
}

PageLabelDialog* installPageLabelDialog(PageLabelDialog* dialog) {
    PageLabelDialog* previous = installedLabelDialog;
    installedLabelDialog = dialog;
    return previous;
}

// The fallback window's canvas() is null, so until a view installs a window with a canvas, every
// caller gets the same measuring canvas.
Canvas& windowCanvas() {
    if (Canvas* canvas = formWindow().canvas())
        return *canvas;
    static MeasuringCanvas measuring;
    return measuring;
}

// Names are compared exactly and case-sensitively; any other name returns a default-constructed
// Bitmap.
Bitmap programBitmap(std::string_view name) {
    if (name == "Grafik")
        return framedBitmap(60, 20, Qt::white, Qt::darkGreen);
    // The CAD export symbols say what they are.
    if (name == "CADGrafik")
        return framedBitmap(60, 20, Qt::white, Qt::darkBlue, "CAD");
    if (name == "InfoGrafik")
        return framedBitmap(17, 17, QColor(255, 255, 192), Qt::darkBlue);
    if (name == "AktiveVarRahmen")
        return framedBitmap(100, 20, QColor(255, 255, 160), Qt::red);
    if (name == "EingabeVarRahmen")
        return framedBitmap(100, 20, Qt::white, Qt::gray);
    return {};
}

void drawingError(std::string_view text, std::string_view caption) {
    formWindow().beep();
    askUser(text, caption, common::MessageButtons::Ok);
}

void insufficientMemory() { ShowError(programText(161, "Insufficient memory available!")); }

// Only a zero component is replaced: {0, 16} becomes {2, 16} and {30, 0} becomes {30, 10};
// negative values pass unchanged.
Size measuredOrMinimum(Size size) { return {size.cx == 0 ? 2 : size.cx, size.cy == 0 ? 10 : size.cy}; }

// An empty setting falls back to the running program's directory; otherwise the stored path is
// used with its separators turned into slashes.
std::filesystem::path settingsProgramDirectory() {
    const std::string& dir = parameter().ProgrammVerzeichnis;
    return dir.empty() ? platform::programDirectory() : std::filesystem::path(platform::toSlashes(dir));
}

} // namespace host
