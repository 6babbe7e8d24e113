// What master mode's editing shares between the main window, its toolbox and the form view: the tool ids, the
// current tool, the settings the toolbox's dialogs leave for the tool, the marked elements, the feedback drawn
// over the view while a tool drags, and the interface through which the view hands the mouse to a tool.
#pragma once

#include "host/model/record_store.h"
#include "host/shell/program/command_ids.h"
#include "platform/canvas/types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// `Werkzeug` (what the view does with the mouse), `VorigesWerkzeug` (the last confirmed tool, where one-shot
// tools and cancelled dialogs return) and the main window's own copy `RahmenWerkzeug`.
struct ToolState {
    int Werkzeug = command::kInputMode;
    int VorigesWerkzeug = command::kInputMode;
    int RahmenWerkzeug = command::kInputMode;
};

// `WerkzeugVorgaben`: what a tool command's dialog leaves for the tool the view then carries out. The pen
// style, pen width and colour are the drawing state's (`FormPages::LinienStil`, `LinienBreite`, `currentColour`).
struct WerkzeugVorgaben {
    std::string Verzeichnis;  // the tool's directory (for a DLL button: the call text)
    std::string Datei;        // the tool's file name
    std::string Beschriftung; // a button's caption; for a graphic window its CAD-Script file
    int Aufrufart = 0;        // when a program button is called by itself
    int HilfeThema = 0;       // a help button's topic
    ObjNr SteuerVariable = 0; // the variable that enables a help button (0: always)
    int VorgabeFeldweite = 10;
    int VorgabeNachkomma = 2;
    int GrafikBreite = 1; // a graphic window's proportions
    int GrafikHoehe = 1;
    int GrafikBezugX = 0;   // its reference point (also the X and Y of a text link)
    int GrafikBezugY = 0;
    int GrafikSchalter = 0;
    int SymbolModus = 0; // 0: the graphic import tool places a symbol, else a picture
    int SymbolArt = 0;   // 0 or 1 'b', 2 'm', 4 'M'
    int BildGrosse = 0;  // 0: a picture is sized by dragging, else BildBreite x BildHoehe
    std::string BildBreite;
    std::string BildHoehe;
    bool PlazierenWeiter = false; // the placement dialog asks for another placement
    bool ListenwerteNeu = false;  // list values go into the new placement
};

// The marked elements (`Markiert`, `MarkiertAnzahl`, `MarkierungVorhanden`): region numbers in marking order,
// at most kMax. Deleting a region renumbers the region table, so the set is cleared with every deletion.
class MarkedSet {
public:
    static constexpr int kMax = 1000;

    const std::vector<int>& regions() const { return regions_; }
    int count() const { return static_cast<int>(regions_.size()); }
    // `MarkierungVorhanden`.
    bool any() const { return !regions_.empty(); }
    bool contains(int region) const;
    // Appends a region not yet marked; false (nothing added) when the set is full.
    bool add(int region);
    // Removes a region; later entries move up.
    void remove(int region);
    void clear() { regions_.clear(); }

private:
    std::vector<int> regions_;
};


// Feedback over the form view while a tool drags: bands, focus rectangles, rubber shapes, a text preview, the
// caret. It lies on top of the page and never changes it; clear() erases all of it. Client coordinates.
class EditFeedback {
public:
    virtual ~EditFeedback() = default;
    virtual void clear() = 0;
    virtual void focusRect(const platform::canvas::Rect& rect) = 0;
    virtual void line(platform::canvas::Point from, platform::canvas::Point to) = 0;
    virtual void ellipse(const platform::canvas::Rect& box) = 0;
    // The counter-clockwise arc of the ellipse in `box` from the ray through `from` to the ray through `to`.
    virtual void arc(const platform::canvas::Rect& box, platform::canvas::Point from, platform::canvas::Point to) = 0;
    virtual void text(platform::canvas::Point at, std::string_view text, const platform::canvas::LogFont& font,
                      platform::canvas::Rgb colour) = 0;
    // The text caret; an empty rectangle hides it.
    virtual void caret(const platform::canvas::Rect& rect) = 0;
};

// A pointer event handed to a tool: the client point as pressed and snapped to the grid, the key modifiers
// (platform::ui KeyModifier bits) and whether the left button is still down (for moves).
struct ToolPointer {
    platform::canvas::Point raw;
    platform::canvas::Point snapped;
    int modifiers = 0;
    bool leftDown = false;
};

// One group of tools the form view hands the mouse to outside input mode. The view asks handles() for the
// current `Werkzeug` and passes the events on; move() answers the cursor to show ("VBCursor", "VPCursor",
// "PCursor", "MMCursor", "LCursor", "IBeam"), or an empty view for the arrow.
class ToolHandler {
public:
    virtual ~ToolHandler() = default;
    virtual bool handles(int werkzeug) const = 0;
    virtual void press(int werkzeug, const ToolPointer& pointer) = 0;
    virtual std::string_view move(int werkzeug, const ToolPointer& pointer) = 0;
    virtual void release(int werkzeug, const ToolPointer& pointer) = 0;
    // A right click: cancels what the tool is doing and returns one-shot tools to `VorigesWerkzeug`.
    virtual void rightClick(int werkzeug) = 0;
};

// Everything of master mode's editing the program keeps while it runs.
struct EditingSession {
    ToolState tools;
    WerkzeugVorgaben vorgaben;
    MarkedSet markiert;
    // The grid step the grid toggle switches to (`RasterAbstand`, 8 to 32); the step in use is
    // `FormPages::RasterWeite` (`Raster`, 1 = no grid).
    int RasterAbstand = 8;
    bool RegionenGeaendert = false;
    bool EinfuegeModus = true;

    // The tool groups the form view hands the mouse to outside input mode, asked in the order added.
    std::vector<ToolHandler*> handlers;
    ToolHandler* handlerFor(int werkzeug) const;
    // The feedback over the form view; null while there is no window.
    EditFeedback* feedback = nullptr;

    // Hooks one part of the editing fills and others call; an empty hook does nothing.
    // Presses a toolbox button (the check group shows it pressed); set by the toolbox.
    std::function<void(int commandId)> pressToolButton;
    // `MarkierungVerlassen`: clears the marking (handles erased, set emptied) and repaints; set by the
    // marking tool.
    std::function<void()> markierungVerlassen;
    // A right click in input mode: the context actions.
    std::function<void(const ToolPointer& pointer)> contextAction;
    // The in-place edit of the text in a region (the 'T' context action and the text-edit tool).
    std::function<void(int region)> editTextInPlace;
};

// The tool steps of the main window's commands.
// Reset: `RahmenWerkzeug` and `Werkzeug` return to `VorigesWerkzeug`, whose button is pressed.
void resetTool(EditingSession& session);
// Re-press: only the button of `VorigesWerkzeug` is pressed.
void repressTool(EditingSession& session);
// Select: a lasting tool (`VorigesWerkzeug` too).
void selectTool(EditingSession& session, int werkzeug);
// Arm: a one-shot tool; `VorigesWerkzeug` stays.
void armTool(EditingSession& session, int werkzeug);
// Leave marking: when `RahmenWerkzeug` is the marking tool, `MarkierungVerlassen`.
void leaveMarking(EditingSession& session);
// After a one-shot tool placed its element or was cancelled: `Werkzeug` returns to `VorigesWerkzeug` and its
// button is pressed (`RahmenWerkzeug` is the frame's and stays).
void returnFromOneShot(EditingSession& session);


} // namespace host
