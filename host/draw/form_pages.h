// The drawing state of the open form: page values, the region table, the input order and the values of the
// form view and editor that the drawing reads.
#pragma once

#include "host/model/record_store.h"
#include "platform/canvas/types.h"

#include <set>
#include <string>
#include <vector>

namespace host {

using platform::canvas::Rect;

// `RgnTabelle`: the hit rectangles of the elements in window coordinates (form coordinates minus the scroll
// offsets); entry n belongs to the element whose `RgnNr` is n. It holds at most kMaxRegionen entries.
class RegionTabelle {
public:
    static constexpr int kMaxRegionen = 1500;

    // `RgnAnzahl`.
    int anzahl() const { return static_cast<int>(entries_.size()); }
    bool isFull() const { return anzahl() >= kMaxRegionen; }
    // Room for `count` more entries.
    bool hasRoom(int count) const { return anzahl() + count <= kMaxRegionen; }

    // Entry n; an empty rectangle for a number outside 0 .. anzahl() - 1.
    Rect at(int n) const;
    // Sets entry n when it exists; false otherwise.
    bool set(int n, const Rect& rect);
    // Appends an entry; false (nothing added) when the table is full.
    bool append(const Rect& rect);
    // Removes `count` entries from n on; later entries move down.
    void remove(int n, int count = 1);
    void clear() { entries_.clear(); }
    // Shifts every entry (the window scrolled by -dx, -dy).
    void shift(int dx, int dy);

private:
    std::vector<Rect> entries_;
};

// `RechteckFlaecheVergleich`: true when the area |right - left| x |bottom - top| of entry a is at least that
// of entry b.
bool RechteckFlaecheVergleich(const RegionTabelle& regions, int a, int b);

// The regions whose rectangle holds the window point (left and top inclusive, right and bottom exclusive), in
// ascending region order.
std::vector<int> regionsUnderPoint(const RegionTabelle& regions, platform::canvas::Point at);
// `RegionUnterPunkt`: of the regions under the point the one with the smallest area, of equal areas the one
// with the highest number; -1 when none.
int RegionUnterPunkt(const RegionTabelle& regions, platform::canvas::Point at);

// The placement settings of the editor (the placement dialog sets them).
struct PlacementFlags {
    bool doNotPrint = false; // "Nicht drucken"
    bool keepValues = false; // "Werte nicht löschen"
    bool quickInput = false; // "Schnell-Eingabe"
    bool noAutoJump = false; // "Nicht auto. Sprung"
};

// Everything the form drawing keeps for the open form. The functions of this library work on the current
// one (formPages()); a program makes one at start-up, a test makes its own with CurrentFormPages.
struct FormPages {
    // Page values (set by SeitenFormatLesen and SeitenAnzahlErmitteln).
    int SeitenBreite = 660;
    int StreifenHoehe = 890;
    int MehrSeiten = 0;
    int ScrollEnde = 890;
    int AktuelleSeite = 0;

    RegionTabelle regions;

    // Input order (`EingabeReihenfolge`, `ReihenfolgeNeu`) and the current input field.
    std::vector<int> EingabeReihenfolge;
    bool ReihenfolgeNeu = true;
    int EingabeIndex = 0;
    int editedRegion = -1; // the value field being edited in place, -1 for none

    // Values of the form view.
    int ScrollX = 0;
    int ScrollY = 0;
    int ScrollSchritt = 8;
    int RasterWeite = 1; // grid step, 1 = no grid
    // Page mode: print, preview, page images and the whole-page view (the painter sets it for its page paints).
    bool SeitenModus = false;
    // Metafile output is running; texts and values are then written without tab expansion when
    // `TextOhneTabs` is 1, which the metafile writers always set (kTextOhneTabsMetafile).
    bool MetafileModus = false;
    int TextOhneTabs = 0;
    // A print job (or its preview) is drawing sheets. Paper, that is print sheets and page metafiles, leaves
    // out buttons and editing aids, doubles pens of width 2 and more and puts the input marker after each
    // input value. `DruckSchwarz`: the printer has no colour, so shapes, texts and values print black.
    bool DruckModus = false;
    bool DruckSchwarz = false;
    bool aufPapier() const { return SeitenModus && (DruckModus || MetafileModus); }
    bool inSchwarz() const { return DruckModus && DruckSchwarz && !MetafileModus; }
    bool KopfModus = false;
    int BenutzerModus = 1; // 0 master mode
    bool FormelToolboxSichtbar = false;

    // The editor's current drawing settings.
    int LinienStil = 0;
    int LinienBreite = 1;
    platform::canvas::Rgb currentColour{0, 0, 0};
    platform::canvas::LogFont currentTextFont{.height = -13, .weight = 400, .faceName = "Arial"};
    platform::canvas::Rgb textColour{0, 0, 0};
    PlacementFlags placementFlags;

    // `DoppelWerte`: a variable is placed more than once.
    bool DoppelWerte = false;
    // Set when an edit of this library changed the form (the document's `WerteGeaendert`).
    bool formGeaendert = false;

    // The graphic windows in use (`GrafikFensterTabelle`; the index is the window number).
    static constexpr int kMaxGrafikFenster = 21;
    bool graphicWindows[kMaxGrafikFenster] = {};
    // The drawing problems already reported for this form (a picture or drawing is reported once).
    std::set<std::string> reported;
};

// `TextOhneTabs` while page metafiles are written: plain text on every system.
inline constexpr int kTextOhneTabsMetafile = 1;

// The current drawing state. A process-wide default serves until a program or test installs its own.
FormPages& formPages();
// Makes `pages` current (nullptr: the default); returns the previous one.
FormPages* setCurrentFormPages(FormPages* pages);

// Makes a drawing state current for this object's life.
class CurrentFormPages {
public:
    explicit CurrentFormPages(FormPages& pages) : previous_(setCurrentFormPages(&pages)) {}
    ~CurrentFormPages() { setCurrentFormPages(previous_); }
    CurrentFormPages(const CurrentFormPages&) = delete;
    CurrentFormPages& operator=(const CurrentFormPages&) = delete;

private:
    FormPages* previous_;
};

// The sum as an int, held at the ends of the int range: coordinates come unchecked from the form file.
int clampedSum(long long a, long long b);

// The window rectangle of a form rectangle under the current scroll offsets, and back.
Rect toWindow(const Rect& form);
Rect toForm(const Rect& window);

} // namespace host
