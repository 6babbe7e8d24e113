// Scrolled views on QAbstractScrollArea, painting from a backing image.
#include "platform/ui/scroll_view.h"

#include "platform/base/encoding.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scroll_actions.h"
#include "platform/ui/virtual_keys.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace platform::ui {
namespace {

// Buttons other than these three, and NoButton as a plain move reports it, become None.
ViewMouseEvent::Button buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return ViewMouseEvent::Button::Left;
    case Qt::RightButton:
        return ViewMouseEvent::Button::Right;
    case Qt::MiddleButton:
        return ViewMouseEvent::Button::Middle;
    default:
        return ViewMouseEvent::Button::None;
    }
}

} // namespace

// The Qt widget behind a ScrollView, handing its painting, resizing, mouse, keys and scroll-bar
// actions to the view it references; the ScrollView deletes it in its destructor.
class ScrollView::QtView : public QAbstractScrollArea {
public:
    explicit QtView(ScrollView& view) : view_(view) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Each paint copies the asked-for rectangle from the backing image, so Qt need not erase
        // it first; mouse tracking delivers moves with no button held.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        viewport()->setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        connectBar(horizontalScrollBar(), Orientation::Horizontal);
        connectBar(verticalScrollBar(), Orientation::Vertical);
    }

protected:
    // A pending invalidate redraws the backing image before it is copied; the overlay goes on top
    // in client pixels and never into the image.
    void paintEvent(QPaintEvent* event) override {
        view_.paintIfNeeded();
        QPainter painter(viewport());
        painter.drawImage(event->rect(), view_.backing_.image(), event->rect());
        paintOverlay(painter, view_.overlay_);
    }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // The base class runs first so the viewport already has its new size when the backing
        // image is resized.
        view_.onResized();
    }
    void scrollContentsBy(int, int) override {} // the view repaints itself when its position changes
    void mousePressEvent(QMouseEvent* e) override { mouse(ViewMouseEvent::Kind::Press, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(ViewMouseEvent::Kind::Release, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mouse(ViewMouseEvent::Kind::DoubleClick, e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(ViewMouseEvent::Kind::Move, e); }
    // The key handler sees the virtual key first; if it declines or the key has none (0), a single
    // typed character without Ctrl or Alt goes to the char handler, and anything left falls to
    // Qt's default handling.
    void keyPressEvent(QKeyEvent* e) override {
        const int vk = virtualKeyOfQtKey(e->key());
        if (view_.key_ && vk != 0 && view_.key_(vk, modifiersOf(e->modifiers())))
            return;
        const QString text = e->text();
        if (view_.char_ && text.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const int byte = codePointToCp1252(text.at(0).unicode());
            // A conversion result of 0 or less is not handed on as a character.
            if (byte > 0) {
                view_.char_(static_cast<unsigned char>(byte));
                return;
            }
        }
        QAbstractScrollArea::keyPressEvent(e);
    }

private:
    void connectBar(QScrollBar* bar, Orientation o) {
        // The thumb's position is read before the bar is put back to the view's own position, and
        // it reaches the handler as the Track position.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, o](int sliderAction) {
            auto action = scrollActionOf(sliderAction);
            const int track = bar->sliderPosition();
            // The bar moves only when the program sets the position, as scroll bars of windows do.
            bar->setSliderPosition(view_.bar(o).position);
            if (action)
                view_.userScroll(o, *action, track);
        });
    }
    void mouse(ViewMouseEvent::Kind kind, QMouseEvent* e) {
        // Without a mouse handler the event is dropped.
        if (!view_.mouse_)
            return;
        ViewMouseEvent event;
        event.kind = kind;
        event.button = buttonOf(e->button());
        // Qt's fractional position is truncated to whole client pixels.
        event.at = {static_cast<int>(e->position().x()), static_cast<int>(e->position().y())};
        event.modifiers = modifiersOf(e->modifiers());
        // buttons() is the state after the event, so a left-button release reports false.
        event.leftDown = (e->buttons() & Qt::LeftButton) != 0;
        view_.mouse_(event);
    }

    ScrollView& view_;
};

// The backing image reports changed areas, and the viewport repaints them; changes made while
// paintIfNeeded runs ask for no extra update, and the QPointer check skips this once the widget is
// gone.
ScrollView::ScrollView(int id)
    : id_(id), view_(new QtView(*this)), backing_([this](const QRect& area) {
          if (view_ && !painting_)
              view_->viewport()->update(area);
      }) {
    view_->setObjectName(QString("view%1").arg(id));
    // The ScrollView's address is stored on the widget under a property, so it can be read from
    // the widget alone.
    view_->setProperty("suiteScrollView", QVariant::fromValue(static_cast<void*>(this)));
    // The bars start at range 0..0, which hides them as needed; onResized sizes the backing image
    // and marks the view dirty.
    syncBar(Orientation::Horizontal);
    syncBar(Orientation::Vertical);
    onResized();
}

// data() is null if the widget was already deleted, and deleting null does nothing.
ScrollView::~ScrollView() { delete view_.data(); }

void ScrollView::showTip(Point at, std::string_view text) {
    if (!view_)
        return;
    if (text.empty()) {
        QToolTip::hideText();
        return;
    }
    if (tipColour_) {
        // Tips share one palette: the view's colour is given to it before each tip.
        QPalette palette = QToolTip::palette();
        palette.setColor(QPalette::ToolTipBase, QColor(tipColour_->red, tipColour_->green, tipColour_->blue));
        QToolTip::setPalette(palette);
    }
    // QToolTip takes screen coordinates, so the client point is mapped through the viewport.
    const QPoint global = view_->viewport()->mapToGlobal(QPoint(at.x, at.y));
    QToolTip::showText(global, QString::fromStdString(cp1252ToUtf8(text)), view_->viewport());
}

void ScrollView::setPointingCursor(bool pointing) { setNamedCursor(pointing ? "VBCursor" : ""); }

void ScrollView::setNamedCursor(std::string_view name) {
    // An unchanged name returns early, so repeated calls during mouse moves do not reset the
    // cursor; an unknown name stores empty, as the arrow does.
    if (!view_ || name == cursorName_)
        return;
    cursorName_ = std::string(name);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (name == "VBCursor")
        shape = Qt::PointingHandCursor;
    else if (name == "VPCursor")
        shape = Qt::DragCopyCursor;
    else if (name == "MMCursor")
        shape = Qt::SizeAllCursor;
    else if (name == "LCursor")
        shape = Qt::ForbiddenCursor;
    else if (name == "PCursor")
        shape = Qt::CrossCursor;
    else if (name == "IBeam")
        shape = Qt::IBeamCursor;
    else
        cursorName_.clear();
    view_->viewport()->setCursor(shape);
}

void ScrollView::addOverlay(OverlayMark mark) {
    // Only the viewport is updated: the overlay is drawn in paintEvent, so the paint handler does
    // not run again.
    overlay_.push_back(std::move(mark));
    if (view_)
        view_->viewport()->update();
}

void ScrollView::clearOverlay() {
    if (overlay_.empty())
        return;
    overlay_.clear();
    if (view_)
        view_->viewport()->update();
}

QImage ScrollView::composedImage() {
    // The overlay is painted onto a converted copy, leaving the backing image untouched; image()
    // runs any pending paint first.
    QImage composed = image().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&composed);
    paintOverlay(painter, overlay_);
    return composed;
}

QWidget* ScrollView::qtWidget() const { return view_; }

void ScrollView::setPaintHandler(PaintHandler handler) {
    paint_ = std::move(handler);
    invalidate();
}

void ScrollView::syncBar(Orientation o) {
    const Bar& b = bar(o);
    QScrollBar* sb = o == Orientation::Horizontal ? view_->horizontalScrollBar() : view_->verticalScrollBar();
    // Signals stay blocked while the bar is set, so these calls trigger no scrolling; the previous
    // blocking state is restored afterwards.
    const bool blocked = sb->blockSignals(true);
    // A maximum of 0 or less becomes the range 0..0, which the as-needed policy hides.
    sb->setRange(0, std::max(0, b.maximum));
    sb->setPageStep(b.page);
    sb->setSingleStep(1);
    sb->setValue(b.position);
    sb->blockSignals(blocked);
}

void ScrollView::setScrollRange(Orientation o, int maximum) {
    Bar& b = bar(o);
    b.maximum = std::max(0, maximum);
    // The clamp uses the old position: with position 30 and a new maximum of 20, setScrollPos(20)
    // stores it and repaints; a position within range causes no repaint.
    const int position = std::clamp(b.position, 0, b.maximum);
    syncBar(o);
    if (position != b.position)
        setScrollPos(o, position);
}

int ScrollView::scrollMaximum(Orientation o) const { return bar(o).maximum; }

void ScrollView::setScrollStep(Orientation o, int pixels) {
    // The step changes the pixel offset, so the whole view repaints, while the bar, counted in
    // units, stays as it is.
    bar(o).step = std::max(1, pixels);
    invalidate();
}

void ScrollView::setPageUnits(Orientation o, int units) {
    bar(o).page = std::max(1, units);
    syncBar(o);
}

void ScrollView::setScrollPos(Orientation o, int position) {
    Bar& b = bar(o);
    // With maximum 50, 60 becomes 50 and -3 becomes 0; the view repaints even when the position is
    // unchanged.
    b.position = std::clamp(position, 0, b.maximum);
    syncBar(o);
    invalidate();
}

int ScrollView::scrollPos(Orientation o) const { return bar(o).position; }

Point ScrollView::scrollOffset() const {
    // With position 3 and step 16, the offset is 48 pixels.
    return {horizontal_.position * horizontal_.step, vertical_.position * vertical_.step};
}

std::unique_ptr<canvas::Canvas> ScrollView::canvas() {
    auto c = backing_.canvas();
    const Point offset = scrollOffset();
    // With offset (0, 48), a document point (10, 60) lands at client point (10, 12).
    c->setViewportOrg(-offset.x, -offset.y);
    return c;
}

void ScrollView::invalidate() {
    dirty_ = true;
    if (view_)
        view_->viewport()->update();
}

Rect ScrollView::clientRect() const {
    const QSize size = view_->viewport()->size();
    return {0, 0, size.width(), size.height()};
}

void ScrollView::onResized() {
    const QSize size = view_->viewport()->size();
    // The backing image stays at least 1 by 1 even when the client area is empty, while the resize
    // handler gets the real, possibly empty, size.
    backing_.resize(std::max(1, size.width()), std::max(1, size.height()));
    if (resized_)
        resized_(clientRect());
    invalidate();
}

void ScrollView::paintIfNeeded() {
    // dirty_ is cleared before the handler runs, so an invalidate from inside it schedules another
    // paint, and painting_ stops a nested call from painting again.
    if (!dirty_ || painting_)
        return;
    dirty_ = false;
    painting_ = true;
    {
        auto c = backing_.canvas();
        const QImage& image = backing_.image();
        // The white background fills the image in client pixels, before the origin is shifted.
        c->fillRect({0, 0, image.width(), image.height()}, canvas::Brush::solid({255, 255, 255}));
        if (paint_) {
            const Point offset = scrollOffset();
            c->setViewportOrg(-offset.x, -offset.y);
            paint_(*c);
        }
    }
    painting_ = false;
}

const QImage& ScrollView::image() {
    paintIfNeeded();
    return backing_.image();
}

void ScrollView::userScroll(Orientation o, ScrollAction action, int trackPosition) {
    // With a handler, only the handler decides; the view moves only if the handler sets the
    // position.
    if (scrolled_) {
        scrolled_(o, action, trackPosition);
        return;
    }
    const Bar& b = bar(o);
    int next = b.position;
    // With position 5 and a page of 10, PageUp gives -5, which setScrollPos clamps to 0.
    switch (action) {
    case ScrollAction::LineUp:
        next -= 1;
        break;
    case ScrollAction::LineDown:
        next += 1;
        break;
    case ScrollAction::PageUp:
        next -= b.page;
        break;
    case ScrollAction::PageDown:
        next += b.page;
        break;
    case ScrollAction::Track:
        next = trackPosition;
        break;
    case ScrollAction::Top:
        next = 0;
        break;
    case ScrollAction::Bottom:
        next = b.maximum;
        break;
    }
    setScrollPos(o, next);
}

} // namespace platform::ui
