// The page painter: every element of the open form drawn in window mode (the visible band of the form view)
// or page mode (one page, for preview, the whole-page view and images), and the shape primitives.
#pragma once

#include "platform/canvas/canvas.h"

#include <vector>

namespace host {

struct PaintRequest {
    enum class Mode { Window, Page };
    // Page mode: the page fills a device's width (preview, images), or the whole-page view of the form
    // window shows it at the client height with the width 5/7 of it, or it fills `area` (print sheets and
    // page metafiles).
    enum class PageTarget { Device, WholePageView, Area };

    Mode mode = Mode::Window;
    // Which elements whose top lies exactly on a page end a page takes. Each element belongs to one page:
    // one on a page end prints at the bottom of the page above it (`Own`). A print that starts below page 1
    // takes those on the end before its first page as well (`RunStart`), so they are not lost; a page file
    // of its own takes those on the end before it and leaves those on its own end to the next (`SinglePage`).
    enum class PageEnds { Own, RunStart, SinglePage };

    PageTarget target = PageTarget::Device;
    PageEnds pageEnds = PageEnds::Own;
    int seite = 1;                 // page mode: the 1-based page (`DruckSeite`)
    platform::canvas::Size client; // the form window's client size (window mode and the whole-page view)
    platform::canvas::Rect area;   // PageTarget::Area: where the page goes, in device units
    std::vector<int> markierteRegionen;
    bool showMarks = false;
};

// `FormularAnsichtZeichnen`: paints the open form. It never changes a record: a picture that cannot be drawn
// leaves a placeholder (reported once), and what paint used to store happens in prepareFormDrawing.
// Window mode draws every element that crosses the visible band; page mode the elements whose top lies on
// the page, shifted to the page's top, leaving out those marked "Nicht drucken".
void FormularAnsichtZeichnen(platform::canvas::Canvas& canvas, const PaintRequest& request);

// What has to happen before a paint and outside it: the input order is rebuilt when marked, text-file
// elements take the size of their text, and graphic regions store the window their file gives.
void prepareFormDrawing();

// The background of the form window and its graphic windows: the grid pattern (gridPattern) when the grid
// step is above 1, else display colour 5.
platform::canvas::Brush formBackgroundBrush();

// Shape primitives. `style` is the element's `Pen` (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 none, 6 inside frame), `width` its `PenDich`: widths below 2 use the style, wider pens are solid
// inside-frame pens.
// `BogenZeichnen`: the quarter of the ellipse centred at (x2, y1) that joins (x1, y1) with (x2, y2).
void BogenZeichnen(platform::canvas::Canvas& canvas, int x1, int y1, int x2, int y2, int style, int width,
                   platform::canvas::Rgb colour);
void LinieZeichnen(platform::canvas::Canvas& canvas, int x1, int y1, int x2, int y2, int style, int width,
                   platform::canvas::Rgb colour);
enum class Fill { Hollow, Solid };
void RechteckZeichnen(platform::canvas::Canvas& canvas, const platform::canvas::Rect& rect, int style, int width,
                      platform::canvas::Rgb colour, Fill fill);
void EllipseZeichnen(platform::canvas::Canvas& canvas, const platform::canvas::Rect& rect, int style, int width,
                     platform::canvas::Rgb colour, Fill fill);
// `MarkierungZeichnen`: the four handles just outside the rectangle's corners; `shown` false erases them.
void MarkierungZeichnen(platform::canvas::Canvas& canvas, const platform::canvas::Rect& rect, bool shown);

} // namespace host
