// Marking, moving and deleting elements with the mouse.
#include "host/shell/tools/marking_tools.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/variable_placement.h"
#include "host/model/user_messages.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"

#include <algorithm>
#include <string>

namespace host {

using platform::canvas::Point;
using platform::canvas::Rect;

namespace {

// Shown both by a Ctrl+press on a full set and by a band that finds more than MarkedSet::kMax
// regions.
constexpr const char* kTooManyMarked = "At most 1000 elements can be marked: nothing more was marked.";

// Orders the corners of a drag in any direction. For example, (30,40) and (10,50) give
// {10,40,30,50}.
Rect normalised(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Half-open: right and bottom are excluded. A region whose right edge equals the band's right edge
// is therefore not inside.
bool inside(const Rect& band, Point p) {
    return p.x >= band.left && p.x < band.right && p.y >= band.top && p.y < band.bottom;
}

// Accepts rectangles stored with either corner order.
bool containsPoint(const Rect& r, Point p) {
    return p.x >= std::min(r.left, r.right) && p.x < std::max(r.left, r.right) && p.y >= std::min(r.top, r.bottom) &&
           p.y < std::max(r.top, r.bottom);
}

char typeOfRegion(int region) {
    // Returns 0 for a negative region or an unreadable element, so callers compare against a type
    // letter without a separate check.
    Element e;
    if (region < 0 || !readElement(elementOfRegion(region), e))
        return 0;
    return e.Typ;
}

// A text that is the label of the placed variable whose value follows it.
bool isLabel(int region) {
    Placement placement;
    // The region after a label must be a 'V' whose placement names this region as its TextNr.
    return typeOfRegion(region + 1) == 'V' && readPlacement(placementOfRegion(region + 1), placement) &&
           placement.TextNr == region;
}

// The rectangle with the handles around it.
Rect withHandles(const Rect& r) { return {r.left - 5, r.top - 5, r.right + 5, r.bottom + 5}; }

// The rectangle is grown by 5 so the handles drawn outside the region are repainted too. The same
// call both shows and erases handles.
void showHandles(int region) { formWindow().invalidate(withHandles(formPages().regions.at(region))); }

void changed(HostProgram& program) { program.document.markFormEdited(); }

} // namespace

void MarkierungAufheben(HostProgram& program) {
    MarkedSet& marked = program.editing.markiert;
    // The regions are invalidated while still known. The repaint after the clear then draws them
    // without handles.
    for (int region : marked.regions())
        showHandles(region);
    marked.clear();
}

bool toggleMarking(HostProgram& program, Point raw) {
    const int region = RegionUnterPunkt(program.pages.regions, raw);
    if (region < 0)
        return false;
    MarkedSet& marked = program.editing.markiert;
    if (marked.contains(region)) {
        marked.remove(region);
    } else {
        // A page end under the point returns true (an element was there) but is never marked.
        if (typeOfRegion(region) == 'P')
            return true;
        // add fails when the set is full; the set is left unchanged then.
        if (!marked.add(region)) {
            ShowError(kTooManyMarked);
            return true;
        }
    }
    showHandles(region);
    return true;
}

MarkingTools::MarkingTools(HostProgram& program) : program_(program) {}

bool MarkingTools::handles(int werkzeug) const {
    return werkzeug == command::kMark || werkzeug == command::kMove || werkzeug == command::kDeleteTool;
}

void MarkingTools::clearFeedback() {
    if (EditFeedback* feedback = program_.editing.feedback)
        feedback->clear();
}

void MarkingTools::press(int werkzeug, const ToolPointer& pointer) {
    // Cleared on every press so that a tool switch left over from an earlier band cannot be
    // replayed.
    RueckkehrWerkzeug = 0;
    switch (werkzeug) {
    case command::kMark:
        startBand(pointer.snapped);
        break;
    case command::kMove:
        pressMove(pointer);
        break;
    case command::kDeleteTool:
        pressDelete(pointer);
        break;
    default:
        break;
    }
}

std::string_view MarkingTools::move(int werkzeug, const ToolPointer& pointer) {
    // Order matters: a band in progress first, then a drag, and only then the idle cursor of the
    // tool.
    if (RahmenAktiv) {
        // A move with the button already up means the release was missed. The band ends as
        // cancelled.
        if (!pointer.leftDown) {
            endBand(pointer.snapped, true);
            return {};
        }
        if (pointer.snapped != ZugPunkt) {
            ZugPunkt = pointer.snapped;
            showBand();
        }
        return {};
    }
    if (ZiehenAktiv || KlickInMarkierung) {
        // Likewise a drag whose release was missed is undone rather than committed.
        if (!pointer.leftDown) {
            cancelMove();
            return {};
        }
        dragTo(pointer.snapped);
        return "MMCursor";
    }
    switch (werkzeug) {
    case command::kMove:
        return moveCursor(pointer.raw);
    case command::kDeleteTool:
        return RegionUnterPunkt(program_.pages.regions, pointer.snapped) >= 0 ? "LCursor" : "";
    default:
        return {};
    }
}

void MarkingTools::release(int, const ToolPointer& pointer) {
    if (RahmenAktiv)
        endBand(pointer.snapped, false);
    else if (ZiehenAktiv || KlickInMarkierung)
        endMove();
}

void MarkingTools::rightClick(int) {
    // A right click during a band cancels it, which also empties the current marking.
    if (RahmenAktiv)
        endBand(ZugPunkt, true);
    else if (ZiehenAktiv || KlickInMarkierung)
        cancelMove();
}

void MarkingTools::startBand(Point at) {
    ZugStart = ZugPunkt = at;
    RahmenAktiv = true;
    showBand();
}

void MarkingTools::showBand() {
    if (EditFeedback* feedback = program_.editing.feedback) {
        feedback->clear();
        feedback->focusRect(normalised(ZugStart, ZugPunkt));
    }
}

void MarkingTools::endBand(Point at, bool cancelled) {
    RahmenAktiv = false;
    clearFeedback();
    if (cancelled) {
        MarkierungAufheben(program_);
    } else {
        const Rect band = normalised(ZugStart, at);
        const RegionTabelle& regions = program_.pages.regions;
        std::vector<int> found;
        // A region is taken only when both its top-left and bottom-right corners lie inside the
        // band. Page ends are skipped.
        for (int n = 0; n < regions.anzahl(); ++n) {
            const Rect r = regions.at(n);
            if (inside(band, {r.left, r.top}) && inside(band, {r.right, r.bottom}) && typeOfRegion(n) != 'P')
                found.push_back(n);
        }
        if (static_cast<int>(found.size()) > MarkedSet::kMax) {
            // The marking the user had stays as it was.
            ShowError(kTooManyMarked);
        } else {
            // The old marking is erased only once the new set is known to fit.
            MarkierungAufheben(program_);
            for (int n : found) {
                program_.editing.markiert.add(n);
                showHandles(n);
            }
        }
    }
    // When the band was started from the move tool (pressMove switches to kMark), the move tool is
    // restored here.
    if (RueckkehrWerkzeug != 0) {
        program_.editing.tools.Werkzeug = RueckkehrWerkzeug;
        RueckkehrWerkzeug = 0;
    }
}

void MarkingTools::pressMove(const ToolPointer& pointer) {
    const MarkedSet& marked = program_.editing.markiert;
    // Regions and pointers are client points. ZugPunkt instead holds form points (client plus
    // scroll), so a scroll during the drag does not become movement.
    const Point offsets{program_.pages.ScrollX, program_.pages.ScrollY};
    const Point formPoint{pointer.snapped.x + offsets.x, pointer.snapped.y + offsets.y};
    auto band = [&] {
        startBand(pointer.snapped);
        RueckkehrWerkzeug = command::kMove;
        program_.editing.tools.Werkzeug = command::kMark;
    };
    // before_ holds only this press's regions; a press that starts a band leaves it empty.
    before_.clear();
    // With nothing marked, the element under the unsnapped point is dragged alone. An empty spot
    // starts a band instead, and the tool switches to kMark until the band ends.
    if (!marked.any()) {
        const int region = RegionUnterPunkt(program_.pages.regions, pointer.raw);
        if (region < 0) {
            band();
            return;
        }
        if (typeOfRegion(region) == 'P')
            return;
        ZiehRegion = region;
        ZiehBox = program_.pages.regions.at(region);
        before_.push_back({region, ZiehBox});
        ZiehenAktiv = true;
        ZugPunkt = formPoint;
        if (EditFeedback* feedback = program_.editing.feedback) {
            feedback->clear();
            feedback->focusRect(ZiehBox);
        }
        return;
    }
    // With a marking, the press must fall inside one of the marked regions (snapped point) to drag
    // them all. Otherwise a band starts.
    KlickInMarkierung = std::any_of(marked.regions().begin(), marked.regions().end(), [&](int region) {
        return containsPoint(program_.pages.regions.at(region), pointer.snapped);
    });
    if (!KlickInMarkierung) {
        band();
        return;
    }
    ZugPunkt = formPoint;
    EditFeedback* feedback = program_.editing.feedback;
    if (feedback)
        feedback->clear();
    for (int region : marked.regions()) {
        const Rect r = program_.pages.regions.at(region);
        before_.push_back({region, r});
        if (feedback)
            feedback->focusRect(r);
    }
}

void MarkingTools::dragTo(Point snapped) {
    const Point formPoint{snapped.x + program_.pages.ScrollX, snapped.y + program_.pages.ScrollY};
    // Moves are incremental from the last form point. For example, ZugPunkt (100,100) and a new
    // point (105,98) shift every dragged rectangle by +5, -2.
    const int dx = formPoint.x - ZugPunkt.x, dy = formPoint.y - ZugPunkt.y;
    if (dx == 0 && dy == 0)
        return;
    ZugPunkt = formPoint;
    RegionTabelle& regions = program_.pages.regions;
    EditFeedback* feedback = program_.editing.feedback;
    if (feedback)
        feedback->clear();
    for (const auto& [region, original] : before_) {
        const Rect r = regions.at(region);
        const Rect moved{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        // Only the region table is changed while dragging. The records follow in endMove.
        regions.set(region, moved);
        if (feedback)
            feedback->focusRect(moved);
    }
}

void MarkingTools::endMove() {
    clearFeedback();
    // Compares each rectangle with its press state. A drag that returned to the start counts as
    // not moved.
    const bool moved = std::any_of(before_.begin(), before_.end(), [&](const auto& entry) {
        return !(program_.pages.regions.at(entry.first) == entry.second);
    });
    if (ZiehenAktiv) {
        ZiehenAktiv = false;
        if (moved) {
            // RegionVerschieben moves the records of the one element. When it fails, the table
            // rectangle is put back to match them.
            if (RegionVerschieben(ZiehRegion))
                changed(program_);
            else
                program_.pages.regions.set(ZiehRegion, ZiehBox); // the records stayed where they were
        }
        // The old place is invalidated so the element is erased there.
        formWindow().invalidate(ZiehBox);
    } else {
        KlickInMarkierung = false;
        if (moved) {
            changed(program_);
            // The marked regions' records are moved in one call after the form is marked edited.
            RegionenVerschieben(program_.editing.markiert.regions());
        }
        if (program_.document.repaint)
            program_.document.repaint();
    }
    before_.clear();
}

void MarkingTools::cancelMove() {
    clearFeedback();
    // Every dragged rectangle is restored from before_, so the table again matches the unmoved
    // records.
    for (const auto& [region, original] : before_)
        program_.pages.regions.set(region, original);
    before_.clear();
    ZiehenAktiv = KlickInMarkierung = false;
    if (program_.document.repaint)
        program_.document.repaint();
}

// Uses the unsnapped point. VBCursor means an element can be dragged alone, MMCursor means the
// press would drag the marked set. Otherwise the default cursor is used.
std::string_view MarkingTools::moveCursor(Point raw) const {
    const MarkedSet& marked = program_.editing.markiert;
    if (!marked.any())
        return RegionUnterPunkt(program_.pages.regions, raw) >= 0 ? "VBCursor" : "";
    for (int region : marked.regions())
        if (containsPoint(program_.pages.regions.at(region), raw))
            return "MMCursor";
    return {};
}

void MarkingTools::pressDelete(const ToolPointer& pointer) {
    int region = RegionUnterPunkt(program_.pages.regions, pointer.snapped);
    if (region < 0)
        return;
    Element e;
    if (!readElement(elementOfRegion(region), e) || e.Typ == 'P')
        return;
    // Deleting renumbers the regions after it: the marked numbers would name other elements.
    MarkierungAufheben(program_);
    if (e.Typ == 'G') {
        const Rect old = program_.pages.regions.at(region);
        // A graphic window is closed before its region goes. Its old rectangle is invalidated
        // after the table has changed.
        closeGraphicWindow(e.Pen);
        if (RegionLoeschen(region))
            changed(program_);
        formWindow().invalidate(old);
        return;
    }
    if (e.Typ == 'V') {
        // A value goes with its label and the other fields of its placement.
        Placement placement;
        // The label is the placement's TextNr when readable and not negative; otherwise the region
        // just before the value.
        const int label = readPlacement(placementOfRegion(region), placement) && placement.TextNr >= 0
                              ? placement.TextNr
                              : region - 1;
        Element labelElement;
        // Only when that region really is a text does the deletion switch to the label. Otherwise
        // the value is deleted as a plain element below.
        if (typeOfRegion(label) == 'T' && readElement(elementOfRegion(label), labelElement)) {
            region = label;
            e = labelElement;
        }
    }
    if (e.Typ == 'T') {
        int done = 0;
        // A label with its placement goes through VarPlazierungLoeschen, which removes the whole
        // placement, and values are neither saved nor deleted. A free text is invalidated while
        // its rectangle still exists and then deleted as one region.
        if (isLabel(region)) {
            done = VarPlazierungLoeschen(region, SaveValues::No, DeleteValues::No);
        } else {
            formWindow().invalidate(program_.pages.regions.at(region));
            done = RegionLoeschen(region);
        }
        if (done) {
            changed(program_);
            program_.editing.RegionenGeaendert = true;
        }
    } else {
        formWindow().invalidate(program_.pages.regions.at(region));
        if (RegionLoeschen(region))
            changed(program_);
    }
    // Set on every path except the graphic window's early return, even when nothing was deleted.
    program_.pages.ReihenfolgeNeu = true;
}

} // namespace host
