// The form view's scrolling: positions in steps, the ranges from the page format, scroll-bar codes, the page keys
// and the page jumps. Every way of scrolling ends in one routine that moves the offsets and shifts the region
// table by the same distance, so hit tests keep comparing window points with the table.
#pragma once

#include "host/draw/form_pages.h"
#include "platform/ui/dialog.h"

#include <string>
#include <vector>

namespace host {

// `Bildlauf`: positions in steps, pixels per step (0: that way does not scroll), last positions, and
// `Seitenschritte`, the vertical steps that fill the client area less one. The pixel offsets are the form
// drawing's `ScrollX` and `ScrollY`.
struct Bildlauf {
    int PosH = 0, PosV = 0;
    int SchrittH = 0, SchrittV = 0;
    int MaxH = 0, MaxV = 0;
    int Seitenschritte = 0;
};

// One page tab: its label and the page (1-based) it stands for.
struct PageTab {
    std::string label;
    int page = 1;
};
// The tabs of the labelled pages in page order (`SeitenReiterErneuern`); none when the form has no labels.
std::vector<PageTab> labelledPageTabs();

// The tops of the pages in form pixels: page k + 1 starts 10 pixels below `y1` of page end k.
std::vector<int> pageEndTops();

class FormViewScroll {
public:
    explicit FormViewScroll(FormPages& pages) : pages_(pages) {}

    const Bildlauf& state() const { return state_; }

    // `BildlaufBereichSetzen`: recomputes both ranges for a client area of `client` pixels (range div 8 steps,
    // none when that is below 1). `reset` first goes back to the top left (a form was opened or created).
    void BildlaufBereichSetzen(bool reset, platform::canvas::Size client);
    // `OnSize`: `Seitenschritte` from the new height, then the ranges. A size of zero scrolls nothing.
    void onSize(platform::canvas::Size client);

    // The one scroll routine: moves to the positions (in steps) and shifts the offsets and every region by the
    // distance. Positions outside 0 .. max are refused (false, nothing moves).
    bool scrollTo(int posH, int posV);

    // `OnVScroll`: a request outside 0 .. MaxV is ignored. `OnHScroll`: one outside 0 .. MaxH is clamped
    // without scrolling. True when the view moved.
    bool OnVScroll(platform::ui::ScrollAction code, int pos = 0);
    bool OnHScroll(platform::ui::ScrollAction code, int pos = 0);

    // Ctrl+Page Down and Ctrl+Page Up: to the top of the next or of the current (else previous) page. The page
    // number now at the top of the view (1-based, 1 also for the top of the form), or 0 when nothing moved.
    int nextPage();
    int previousPage();
    // The page tab jump: to the top of `page` (1-based; 1 is the top of the form). False when the form has no
    // such page end or the view does not scroll.
    bool showPage(int page);

    // Tab's scroll into sight of a field's window rectangle in a client area `clientHeight` high.
    void fieldIntoSight(const platform::canvas::Rect& field, int clientHeight);

    // Leaves the positions as they are and forgets the ranges (no form).
    void clear();

private:
    FormPages& pages_;
    Bildlauf state_;
};

} // namespace host
