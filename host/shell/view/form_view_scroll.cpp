// Scrolling of the form view.
#include "host/shell/view/form_view_scroll.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/page_geometry.h"

#include <algorithm>

namespace host {

using platform::ui::ScrollAction;

namespace {

// The elements of one type in record order.
std::vector<Element> elementsOfType(char typ) {
    // A missing table gives an empty list; NextObjekt(table, 0) yields the first record and 0 ends
    // the walk, and an unreadable record is skipped rather than ending it.
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    std::vector<Element> found;
    if (table == nullptr)
        return found;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element e;
        if (readElement(nr, e) && e.Typ == typ)
            found.push_back(e);
    }
    return found;
}

// Steps and last position of one direction: range div 8 positions of range div max pixels.
void setRange(int range, int& step, int& max) {
    // The step is at least 8 pixels: range 1003 gives max 125 and step 8, range 15 gives max 1 and
    // step 15; below 8, or negative when the client area is the larger, that direction is off.
    max = range / 8;
    if (max < 1) {
        step = 0;
        max = 0;
        return;
    }
    step = range / max;
}

} // namespace

std::vector<PageTab> labelledPageTabs() {
    std::vector<PageTab> tabs;
    PageLabels rows;
    if (formTables().SeiteBeschriftung == nullptr || !readPageLabels(rows))
        return tabs;
    // Slot k of the ten stands for page k + 1, so slot 0 is the top of the form.
    for (int k = 0; k < 10; ++k)
        if (rows.used[static_cast<std::size_t>(k)])
            tabs.push_back({rows.labels[static_cast<std::size_t>(k)], k + 1});
    return tabs;
}

std::vector<int> pageEndTops() {
    std::vector<int> tops;
    // Page ends are taken in record order, at most ten; nextPage and previousPage search this list
    // from the front and from the back.
    for (const Element& e : elementsOfType('P')) {
        if (tops.size() == 10)
            break;
        tops.push_back(e.y1 + 10);
    }
    return tops;
}

void FormViewScroll::BildlaufBereichSetzen(bool reset, platform::canvas::Size client) {
    if (reset) {
        state_.PosH = state_.PosV = 0;
        state_.MaxH = state_.MaxV = 0;
    }
    SeitenFormatLesen();
    // The used height follows the labelled pages (the page ends of a new form are made after its first count).
    SeitenAnzahlErmitteln();
    const int w = std::max(0, client.cx);
    const int h = std::max(0, client.cy);
    // Outside KopfModus the used height stops at ScrollEnde: StreifenHoehe 5000, ScrollEnde 3000
    // and a client 600 high give a range of 2400, so MaxV 300 and SchrittV 8.
    const int used = pages_.KopfModus ? pages_.StreifenHoehe : std::min(pages_.ScrollEnde, pages_.StreifenHoehe);
    setRange(pages_.SeitenBreite - w, state_.SchrittH, state_.MaxH);
    setRange(used - h, state_.SchrittV, state_.MaxV);
    // A new step or a shorter range moves the offsets: they go through the scroll routine like every other
    // move, so the region table keeps up with them.
    state_.PosH = std::clamp(state_.PosH, 0, state_.MaxH);
    // Clamped positions are always accepted by scrollTo; a step going from 8 to 10 at PosV 50
    // moves ScrollY from 400 to 500 and shifts the regions by -100.
    state_.PosV = std::clamp(state_.PosV, 0, state_.MaxV);
    scrollTo(state_.PosH, state_.PosV);
}

void FormViewScroll::onSize(platform::canvas::Size client) {
    if (state_.SchrittV != 0)
        state_.Seitenschritte = std::max(0, client.cy) / state_.SchrittV - 1;
    BildlaufBereichSetzen(false, client);
    if (state_.SchrittV != 0)
        state_.Seitenschritte = std::max(0, client.cy) / state_.SchrittV - 1;
}

bool FormViewScroll::scrollTo(int posH, int posV) {
    if (posH < 0 || posH > state_.MaxH || posV < 0 || posV > state_.MaxV)
        return false;
    state_.PosH = posH;
    state_.PosV = posV;
    const int x = posH * state_.SchrittH;
    const int y = posV * state_.SchrittV;
    // The shift is old offset minus new: scrolling from ScrollY 0 to 100 gives dy -100, so each
    // region moves up with the form.
    const int dx = pages_.ScrollX - x;
    const int dy = pages_.ScrollY - y;
    if (dx == 0 && dy == 0)
        return false;
    pages_.ScrollX = x;
    pages_.ScrollY = y;
    pages_.regions.shift(dx, dy);
    // Each 'G' element's window, named by its Pen, is placed at the element's form position less
    // the new offsets.
    for (const Element& e : elementsOfType('G'))
        formWindow().moveGraphicWindow(e.Pen, e.x1 - x, e.y1 - y);
    return true;
}

bool FormViewScroll::OnVScroll(ScrollAction code, int pos) {
    // PageUp and PageDown stop at 0 and MaxV; a line step past an end or an out-of-range Track
    // position is refused by scrollTo.
    const int page = std::max(1, state_.Seitenschritte);
    int target = state_.PosV;
    switch (code) {
    case ScrollAction::LineUp:
        target = state_.PosV - 1;
        break;
    case ScrollAction::LineDown:
        target = state_.PosV + 1;
        break;
    case ScrollAction::PageUp:
        target = state_.PosV - std::min(state_.PosV, page);
        break;
    case ScrollAction::PageDown:
        target = state_.PosV + std::min(state_.MaxV - state_.PosV, page);
        break;
    case ScrollAction::Track:
        target = pos;
        break;
    case ScrollAction::Top:
        target = 0;
        break;
    case ScrollAction::Bottom:
        target = state_.MaxV;
        break;
    }
    return scrollTo(state_.PosH, target);
}

bool FormViewScroll::OnHScroll(ScrollAction code, int pos) {
    // There is no horizontal page size: PageUp and PageDown jump to the two ends.
    int target = state_.PosH;
    switch (code) {
    case ScrollAction::LineUp:
        target = state_.PosH - 1;
        break;
    case ScrollAction::LineDown:
        target = state_.PosH + 1;
        break;
    case ScrollAction::PageUp:
        target = 0;
        break;
    case ScrollAction::PageDown:
        target = state_.MaxH;
        break;
    case ScrollAction::Track:
        target = pos;
        break;
    case ScrollAction::Top:
        target = 0;
        break;
    case ScrollAction::Bottom:
        target = state_.MaxH;
        break;
    }
    return scrollTo(target, state_.PosV);
}

int FormViewScroll::nextPage() {
    if (pages_.KopfModus || state_.SchrittV == 0)
        return 0;
    const std::vector<int> tops = pageEndTops();
    // The first page end below the top of the view; the tenth is never a target.
    std::size_t k = 0;
    // Compares each end's y1 (the top less 10) with ScrollY. Tops 1010 and 2010, step 8, at
    // ScrollY 0: target 1010 / 8 = 126, page 2; from ScrollY 1008: target 251, page 3.
    while (k < tops.size() && k < 9 && tops[k] - 10 <= pages_.ScrollY)
        ++k;
    if (k >= tops.size() || k >= 9)
        return 0;
    const int target = std::min(tops[k] / state_.SchrittV, state_.MaxV);
    if (!scrollTo(state_.PosH, target))
        return 0;
    return static_cast<int>(k) + 2;
}

int FormViewScroll::previousPage() {
    if (pages_.KopfModus || state_.SchrittV == 0)
        return 0;
    const std::vector<int> tops = pageEndTops();
    // The last page top above the top of the view, else the top of the form.
    int k = static_cast<int>(tops.size());
    // Targets round down to a step, so after a jump to the top at 1010 the view sits at 1008 and
    // counts as on that page; Ctrl+Page Up then goes to the page before, here the form top,
    // returning 1.
    while (k > 0 && tops[static_cast<std::size_t>(k - 1)] >= pages_.ScrollY)
        --k;
    const int target = k == 0 ? 0 : std::min(tops[static_cast<std::size_t>(k - 1)] / state_.SchrittV, state_.MaxV);
    if (!scrollTo(state_.PosH, target))
        return 0;
    return k + 1;
}

bool FormViewScroll::showPage(int page) {
    if (page <= 1)
        return OnVScroll(ScrollAction::Top);
    if (state_.SchrittV == 0)
        return false;
    const std::vector<int> tops = pageEndTops();
    if (static_cast<std::size_t>(page) > tops.size())
        return false;
    // Page n starts at tops[n - 2], so page 3 needs two page ends.
    const int target = std::min(tops[static_cast<std::size_t>(page - 2)] / state_.SchrittV, state_.MaxV);
    return scrollTo(state_.PosH, target);
}

void FormViewScroll::fieldIntoSight(const platform::canvas::Rect& field, int clientHeight) {
    if (state_.SchrittV == 0)
        return;
    // A field beyond the last position comes as far into sight as the range allows.
    if (clientHeight < field.bottom)
        scrollTo(state_.PosH, std::min(state_.MaxV, state_.PosV + 2 + (field.top - clientHeight) / state_.SchrittV));
    else if (field.top < 0)
        scrollTo(state_.PosH, std::max(0, state_.PosV - 1 + field.top / state_.SchrittV));
}

void FormViewScroll::clear() {
    // Going to 0, 0 while the ranges still hold puts offsets, regions and graphic windows back at
    // the origin before everything is zeroed.
    scrollTo(0, 0);
    state_ = Bildlauf{};
}

} // namespace host
