// The editing toolbox.
#include "host/shell/zervolan/toolbox.h"

#include "host/shell/program/command_ids.h"
#include "host/shell/tools/tool_commands.h"
#include "platform/base/encoding.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace host {

namespace {

// Passed to the toolbar as its column count, so the buttons wrap into rows of seven.
constexpr int kButtonsPerRow = 7;

// A short mark for buttons without a drawn picture.
const char* markOf(int id) {
    // Ids that toolboxPicture has no drawn case for take their letters from here. An id found in
    // neither place gets an empty mark and so a button with no text.
    static const std::pair<int, const char*> marks[] = {
        {command::kPlacementOptions, "Vo"},
        {command::kVariableStatus, "St"},
        {command::kFieldLength, "0.0"},
        {command::kPlaceVariable, "V+"},
        {command::kEditVariable, "Ve"},
        {command::kFontTool, "Aa"},
        {command::kText, "T"},
        {command::kEditText, "Te"},
        {command::kTextFile, "Td"},
        {command::kGrid, "#"},
        {command::kProgramButton, "P"},
        {command::kProgramCallList, "Pe"},
        {command::kGraphicImport, "Im"},
        {command::kGraphicWindow, "G"},
        {command::kDesignButton, "A"},
        {command::kHelpButton, "?"},
        {command::kLineSpacing, "Za"},
        {command::kHeader, "Kf"},
        {command::kHeaderLoad, "Kl"},
        {command::kJoinTexts, "Tv"},
        {command::kTextLinks, "Tb"},
    };
    // Linear search where the first pair whose id matches wins. The table is small, and it is
    // searched once per button while the toolbox is built.
    for (const auto& [button, mark] : marks)
        if (button == id)
            return mark;
    return "";
}

void alignmentPicture(QPainter& p, int id) {
    // Three lines flush left, flush right or centred.
    const int widths[] = {12, 8, 10};
    for (int k = 0; k < 3; ++k) {
        const int w = widths[k];
        // For the first line (width 12), left gives x = 3 (3..15), right gives 17 - 12 = 5
        // (5..17), and centred gives (20 - 12) / 2 = 4 (4..16). The three lines sit at y 5, 9 and
        // 13.
        const int x = id == command::kAlignLeft ? 3 : id == command::kAlignRight ? 17 - w : (20 - w) / 2;
        p.drawLine(x, 5 + 4 * k, x + w, 5 + 4 * k);
    }
}

// Tells when the floating window was closed with its close box.
class CloseWatch final : public QObject {
public:
    explicit CloseWatch(std::function<void()> closed) : closed_(std::move(closed)) {}
    // Returning false lets the close event go on, so the window still closes; the filter only
    // observes it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && closed_)
            closed_();
        return false;
    }

private:
    std::function<void()> closed_;
};

} // namespace

// The canvas starts transparent so only the strokes show on the button face. Antialiasing is off
// so one-pixel lines stay sharp at this size.
QImage toolboxPicture(int id) {
    QImage image(20, 21, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    const QColor fill(0, 0, 128);
    switch (id) {
    case command::kInputMode: // an arrow pointer
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(6, 3), QPoint(6, 16), QPoint(9, 13), QPoint(12, 18), QPoint(14, 17),
                                QPoint(11, 12), QPoint(15, 12)}));
        break;
    case command::kMove: // four arrow heads
        p.drawLine(10, 3, 10, 17);
        p.drawLine(3, 10, 17, 10);
        p.drawLine(8, 5, 10, 3), p.drawLine(12, 5, 10, 3);
        p.drawLine(8, 15, 10, 17), p.drawLine(12, 15, 10, 17);
        p.drawLine(5, 8, 3, 10), p.drawLine(5, 12, 3, 10);
        p.drawLine(15, 8, 17, 10), p.drawLine(15, 12, 17, 10);
        break;
    case command::kColour: // three colour spots
        p.setBrush(Qt::red), p.drawEllipse(3, 3, 7, 7);
        p.setBrush(Qt::green), p.drawEllipse(10, 3, 7, 7);
        p.setBrush(Qt::blue), p.drawEllipse(6, 10, 7, 7);
        break;
    case command::kDeleteTool: // a cross
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(5, 5, 15, 15);
        p.drawLine(15, 5, 5, 15);
        break;
    case command::kMark: // a dashed band with a handle
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(3, 4, 13, 12);
        p.fillRect(14, 14, 4, 4, Qt::black);
        break;
    case command::kLine:
        p.drawLine(3, 17, 16, 3);
        break;
    case command::kArc:
        // Qt angles are in sixteenths of a degree, so this is a quarter arc starting at 12 o'clock
        // and turning counter-clockwise. Only the upper-left quarter of the 26-pixel circle is
        // drawn, and it runs from (16, 4) to (3, 17), inside the 20 x 21 image.
        p.drawArc(3, 4, 26, 26, 90 * 16, 90 * 16);
        break;
    case command::kRectangle:
        p.drawRect(3, 5, 13, 10);
        break;
    case command::kFilledRectangle:
        p.setBrush(fill);
        p.drawRect(3, 5, 13, 10);
        break;
    case command::kEllipse:
        p.drawEllipse(3, 4, 13, 12);
        break;
    case command::kFilledEllipse:
        p.setBrush(fill);
        p.drawEllipse(3, 4, 13, 12);
        break;
    case command::kAlignLeft:
    case command::kAlignRight:
    case command::kCentre:
        alignmentPicture(p, id);
        break;
    default: {
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        // Fallback for every id without its own case: a small bold mark from markOf, centred in
        // the whole picture.
        p.drawText(QRect(0, 0, 20, 21), Qt::AlignCenter, markOf(id));
        break;
    }
    }
    return image;
}

Toolbox::Toolbox(platform::ui::FrameWindow& frame, EditingSession& session) : frame_(frame), session_(session) {}

// The hook is cleared so the session can no longer call press on a destroyed toolbox. The filter
// is removed because the palette widget belongs to the frame and may outlive closeWatch_.
Toolbox::~Toolbox() {
    session_.pressToolButton = nullptr;
    if (bar_ && bar_->qtWidget())
        bar_->qtWidget()->removeEventFilter(closeWatch_.get());
}

void Toolbox::WerkzeugkastenErzeugen() {
    // The guard makes a second call a no-op, so buttons, hook and position are set up only once.
    if (bar_)
        return;
    bar_ = &frame_.addToolBar(
        kToolboxId,
        {.title = "Tools", .placement = platform::ui::ToolBarPlacement::Floating, .columns = kButtonsPerRow});
    // The bar is made hidden; the caller decides when it shows.
    bar_->show(false);
    // Tooltip and status texts are held in UTF-8 and handed to the toolbar as Windows-1252;
    // characters that code page lacks become '?'. Group kind makes the buttons one check group, so
    // checking one releases the others.
    for (const ToolboxButton& button : toolboxButtons())
        bar_->addButton({button.id, toolboxPicture(button.id), platform::utf8ToCp1252(button.tooltip),
                         platform::utf8ToCp1252(button.statusText), platform::ui::ToolButtonKind::Group});
    // Floating at the frame's bottom left corner.
    if (QWidget* palette = bar_->qtWidget()) {
        const QRect outer = frame_.qtWidget()->frameGeometry();
        palette->adjustSize();
        // The window is placed 8 pixels right of the frame's outer left edge and 210 pixels above
        // its outer bottom. adjustSize runs first so the palette has its final size before it is
        // placed.
        palette->move(outer.left() + 8, outer.bottom() - 210);
        // The lambda reads closedByUser when the close happens, so the callback may be assigned
        // after the toolbox is made.
        closeWatch_ = std::make_unique<CloseWatch>([this] {
            if (closedByUser)
                closedByUser();
        });
        palette->installEventFilter(closeWatch_.get());
    }
    // The hook is set only once the bar exists, so the session's presses reach real buttons.
    session_.pressToolButton = [this](int id) { press(id); };
    // Starts with the input tool checked, so the group never begins with no tool chosen.
    press(command::kInputMode);
}

bool Toolbox::visible() const { return bar_ && bar_->isShown(); }

void Toolbox::show(bool visible) {
    if (bar_)
        bar_->show(visible);
}

void Toolbox::press(int id) {
    // A tool without a button of its own (the DLL button, the status toggle) leaves the group as it is.
    if (bar_ && bar_->hasButton(id))
        bar_->checkButton(id, true).logIfFailed();
}

} // namespace host
