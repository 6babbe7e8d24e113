// A scrolled view that paints through the drawing layer into its backing image, with scroll positions and
// ranges in scroll units of a fixed number of pixels each.
#pragma once

#include "platform/canvas/backing_image.h"
#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"
#include "platform/ui/view_overlay.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A mouse event of a view, in client coordinates.
struct ViewMouseEvent {
    enum class Kind { Press, Release, DoubleClick, Move };
    enum class Button { None, Left, Right, Middle };
    Kind kind = Kind::Press;
    Button button = Button::None;
    Point at;
    int modifiers = 0; // KeyModifier bits (frame_window.h)
    bool leftDown = false; // the left button is held (after the event)
};

// The view's contents are drawn in document coordinates: the canvases it hands out have their viewport origin at
// minus the scroll offset (position times step, in pixels), so a point (x, y) of the document shows at
// (x - offsetX, y - offsetY) of the client area. Code that subtracts the offsets itself sets the viewport origin
// back to 0, 0. Whatever is drawn stays in the backing image until the next paint.
class ScrollView : public Window {
public:
    using PaintHandler = std::function<void(canvas::Canvas& canvas)>;
    // The user moved a scroll bar; `trackPosition` is the thumb's position for ScrollAction::Track.
    using ScrollHandler = std::function<void(Orientation bar, ScrollAction action, int trackPosition)>;
    using MouseHandler = std::function<void(const ViewMouseEvent& event)>;
    // A key pressed in the view; return true when it was handled.
    using KeyHandler = std::function<bool(int virtualKey, int modifiers)>;
    // A typed character (Windows-1252) that the key handler left alone.
    using CharHandler = std::function<void(unsigned char ch)>;
    // The client area took a new size (also to nothing).
    using ResizeHandler = std::function<void(Rect client)>;

    explicit ScrollView(int id);
    ~ScrollView() override;
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    int id() const { return id_; }
    QWidget* qtWidget() const override;

    // Paints the whole client area, on a white background, whenever the view needs it (shown, resized,
    // scrolled, invalidated).
    void setPaintHandler(PaintHandler handler);
    // Without a scroll handler the view moves itself: a line is one unit, a page `pageUnits`, within the range.
    void setScrollHandler(ScrollHandler handler) { scrolled_ = std::move(handler); }
    void setMouseHandler(MouseHandler handler) { mouse_ = std::move(handler); }
    void setKeyHandler(KeyHandler handler) { key_ = std::move(handler); }
    void setCharHandler(CharHandler handler) { char_ = std::move(handler); }
    void setResizeHandler(ResizeHandler handler) { resized_ = std::move(handler); }

    // A help tip at a client point (Windows-1252); an empty text hides it.
    void showTip(Point at, std::string_view text);
    // The background of the tips shown from now on; the desktop's tip colour until it is set.
    void setTipColour(canvas::Rgb colour) { tipColour_ = colour; }
    std::optional<canvas::Rgb> tipColour() const { return tipColour_; }
    // The pointing hand over elements that act on a click, else the arrow.
    void setPointingCursor(bool pointing);
    // The program's named cursors: "VBCursor" (an element that acts), "VPCursor" (placing), "MMCursor"
    // (moving), "LCursor" (deleting), "PCursor" (drawing), "IBeam"; an empty or unknown name is the arrow.
    // The shape changes only when the name does.
    void setNamedCursor(std::string_view name);
    // The name last set (empty for the arrow).
    const std::string& cursorName() const { return cursorName_; }

    // Marks drawn over the page, never into it (view_overlay.h), in client pixels; clearing erases them.
    void addOverlay(OverlayMark mark);
    void clearOverlay();
    const std::vector<OverlayMark>& overlay() const { return overlay_; }
    // The backing image with the overlay on top, as the screen shows it.
    QImage composedImage();

    // The range of positions 0..maximum in scroll units; a maximum of 0 or less hides the bar and scrolls back
    // to 0. The position is kept inside the range.
    void setScrollRange(Orientation bar, int maximum);
    int scrollMaximum(Orientation bar) const;
    // Pixels per scroll unit (at least 1).
    void setScrollStep(Orientation bar, int pixels);
    // Units a page up or down moves (at least 1); also the size of the scroll bar's thumb.
    void setPageUnits(Orientation bar, int units);
    // Moves to `position` (clamped to the range) and repaints; the bar follows.
    void setScrollPos(Orientation bar, int position);
    int scrollPos(Orientation bar) const;
    // The scroll offset in pixels: position times step on each axis.
    Point scrollOffset() const;

    // A canvas that draws into the view at any time, in document coordinates; the view shows it when the
    // canvas is destroyed. One canvas at a time.
    std::unique_ptr<canvas::Canvas> canvas();
    // Repaints the whole view through the paint handler (at once when it is asked for its image).
    void invalidate();
    Rect clientRect() const;
    // The backing image, pending paints done first.
    const QImage& image();

    // Moves a scroll bar as the user does: the handler (or the view itself) decides.
    void userScroll(Orientation bar, ScrollAction action, int trackPosition = 0);

    class QtView;

private:
    struct Bar {
        int maximum = 0;
        int position = 0;
        int step = 1;
        int page = 1;
    };
    Bar& bar(Orientation o) { return o == Orientation::Horizontal ? horizontal_ : vertical_; }
    const Bar& bar(Orientation o) const { return o == Orientation::Horizontal ? horizontal_ : vertical_; }
    void syncBar(Orientation o);
    void paintIfNeeded();
    void onResized();

    int id_;
    QPointer<QtView> view_;
    canvas::BackingImage backing_;
    Bar horizontal_, vertical_;
    bool dirty_ = true;
    bool painting_ = false;
    PaintHandler paint_;
    ScrollHandler scrolled_;
    MouseHandler mouse_;
    KeyHandler key_;
    CharHandler char_;
    ResizeHandler resized_;
    std::optional<canvas::Rgb> tipColour_;
    std::string cursorName_;
    std::vector<OverlayMark> overlay_;
};

} // namespace platform::ui
