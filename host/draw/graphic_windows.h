// The graphic regions of a page ('G' elements): their CAD-Script drawings on screen, on paper and in metafiles,
// the table of graphic windows and the stored window of each region.
#pragma once

#include "host/draw/cad_script.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "platform/canvas/canvas.h"

#include <optional>
#include <string_view>

namespace host {

// The child windows that show the drawings: the form view installs one; by default there are none.
class GraphicWindowHost {
public:
    virtual ~GraphicWindowHost() = default;
    // Makes window `index` over the window rectangle `rect` of the form view.
    virtual void create(int index, const platform::canvas::Rect& rect) {}
    virtual void destroy(int index) {}
    // Marks the window for repainting, erasing it first.
    virtual void invalidate(int index) {}
    // The client size in pixels; empty when the window does not exist.
    virtual platform::canvas::Size clientSize(int index) const { return {}; }
};

GraphicWindowHost& graphicWindowHost();
// Installs a host (the caller keeps it alive); nullptr restores the default. Returns the previous one.
GraphicWindowHost* installGraphicWindowHost(GraphicWindowHost* host);

// Reads a script file named in a form (resolved like pictures); nothing when it is missing or empty.
std::optional<CadScript> readCadScriptFile(std::string_view name);

// `FreierGrafikSlot`: the first window number whose used flag is clear, or kMaxGrafikFenster (21) when all are
// in use.
int FreierGrafikSlot(const bool (&belegt)[FormPages::kMaxGrafikFenster]);

// Message 126 "Max. limit of interactive display is %d." with 21, in a message box.
void reportGraphicWindowLimit();

// Makes the windows of every 'G' element of the form by its `Pen` (the loader calls it after building the
// region table); a number outside 0..20 or used twice is reported once and gets no window. The count made.
int createGraphicWindowsOfForm();
// Closes window `index`, or all of them (the form is closed).
void closeGraphicWindow(int index);
void closeAllGraphicWindows();
// `GrafikFensterNeuZeichnen`: asks every window in use to repaint.
void GrafikFensterNeuZeichnen();

// Stores the window that the script of each 'G' region gives into its `Text` record (`Width`, `Height`,
// `Weight`, `Orien`), so a form saved afterwards keeps it. Runs outside painting (after load and after a
// recalculation); changes a record only when the window differs. The number of records changed.
int GespeicherteFensterAktualisieren();

// A graphic region n whose dynamic drawing was chosen anew (its text record `text` as stored): unless the drawing
// names its own window, its graphic window keeps its client height and takes the stored window's proportions
// (`Width` : `Height`), truncated and kept to the pages' range; the element, the region's rectangle and the
// window follow. False when the region kept its size (its drawing's own window, no height, no window).
bool fitGraphicWindowToStoredWindow(int n, const TextRecord& text);

// `CadScriptFensterProc`'s paint: draws the drawing of graphic window `index` onto its own canvas of the
// given client size. A missing file leaves a frame with the file name in the window.
void drawCadScriptWindow(platform::canvas::Canvas& canvas, int index, platform::canvas::Size client);

// `CadScriptDrucken`: draws region n into a printer canvas at device point (left, top) with the print scale
// factors (device units per form unit), sized like the region's graphic window `index` (its client size,
// or `client` when given). The canvas's state is restored afterwards.
void CadScriptDrucken(platform::canvas::Canvas& canvas, int left, int top, int index, int n, float fx, float fy,
                      std::optional<platform::canvas::Size> client = std::nullopt);

// `CadScriptInMetafileZeichnen`: draws region n directly into `rect` of a canvas in form units (metafiles and
// page mode); false when the region's file or window gives nothing to draw.
bool CadScriptInMetafileZeichnen(platform::canvas::Canvas& canvas, const platform::canvas::Rect& rect, int n);

} // namespace host
