// Form elements and their hit rectangles: building the region table, the element creators, deletion, moves,
// buttons and the re-measuring of text regions.
#pragma once

#include "host/draw/form_records.h"
#include "platform/canvas/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

using platform::canvas::Rect;

// `GetRectBox`: copies the four values; 2 when any is nonzero, else 0 (an empty entry).
int GetRectBox(int left, int top, int right, int bottom, Rect& rect);

// The hit rectangle of an element in form units, one rule for creation and load: the shapes ('A', 'L', 'R',
// 'r', 'K', 'k') take their normalised rectangle widened on every side by the pen width (at least 1); every
// other element its rectangle as stored, normalised.
Rect hitRectangle(const Element& element);

// What building the region table found wrong with a form (each kind is reported once).
struct RegionBuildReport {
    int regions = 0;              // entries made
    int notShown = 0;             // elements beyond the 1500 regions
    std::vector<int> outside;     // regions outside every page
    std::vector<int> degenerate;  // shapes of one point, or elements of zero or negative size
    std::vector<int> unknown;     // regions of an unknown element type
    std::vector<int> misnumbered; // elements whose stored RgnNr was not their position
};

// Fills the region table from the `FonElement` records in record order (region = position), without
// changing a record; reports what it found in one message (none when all is well).
RegionBuildReport buildRegionTable();

// The element creators: window coordinates in, the scroll offsets added for the records; the element is
// drawn at once on the form window. 1, or 0 after a message (message 161 when a record cannot be made, a
// message naming the limit when the region table is full).
struct ShapeSpec {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pen = 0, penWidth = 1;
    int rot = 0, gruen = 0, blau = 0;
};
int BogenElementAnlegen(const ShapeSpec& shape);
int LinienElementAnlegen(const ShapeSpec& shape);
int RechteckElementAnlegen(const ShapeSpec& shape);
int RechteckGefuelltAnlegen(const ShapeSpec& shape);
int EllipseElementAnlegen(const ShapeSpec& shape);
int EllipseGefuelltAnlegen(const ShapeSpec& shape);
int BildElementAnlegen(int x1, int y1, int x2, int y2, std::string_view fileName);
int SymbolElementAnlegen(int x1, int y1, int x2, int y2, std::string_view inhalt, char typ, std::string_view faceName);

struct ButtonSpec {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string command; // `Inhalt`
    char typ = 'H';      // 'H', 'S', 's', 'U', 'a'
    std::string caption; // `FaceName`
    int height = 0;
    int rot = 0, gruen = 0, blau = 0;
    ObjNr enablingVariable = 0;
    int number = 0;
};
int SchaltflaecheAnlegen(const ButtonSpec& button);

// A graphic region: its window rectangle and what its `Text` record keeps (the drawing file, the window's
// proportions and reference point, and the further switch of its dialog).
struct GraphicRegion {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string datei;
    int breite = 1, hoehe = 1;
    int bezugX = 0, bezugY = 0;
    int schalter = 0;
};
// Makes a 'G' element with the first free window number in `Pen` (and the text record's
// `Esc`), and its window. 1, or 0 after a message (126 when all 21 windows are in use, the region table's limit,
// 161) with nothing made.
int createGraphicElement(const GraphicRegion& region);

// `TextElementAnlegen`: a text in the editor's current font at window point (x, y), sized to the text;
// `text` is emptied on success.
int TextElementAnlegen(std::string& text, int x, int y);
// `TextDateiElementAnlegen`: a 50 x 50 text-file element at window point (x, y).
int TextDateiElementAnlegen(std::string_view fileName, int x, int y);

// `DrawButtonFrame`: raised grey button face, or (not raised) a rectangle in the background colour.
void DrawButtonFrame(platform::canvas::Canvas& canvas, const Rect& rect, bool raised);
// The font of button captions.
platform::canvas::LogFont buttonCaptionFont();
// Draws a button element (at its window rectangle) with its caption.
void drawButton(platform::canvas::Canvas& canvas, const Element& element, const TextRecord& text);
// True when the enabling variable (0: none) lets the button work.
bool buttonEnabled(ObjNr enablingVariable);

// `RegionLoeschen`: deletes the element of region n with its text record, renumbers the later regions and
// their text and placement records, and deletes its first text link. 1, or 0 after message 161.
int RegionLoeschen(int n);

// The records after a removed run of `count` regions starting at `first`: every element with a higher
// number moves down by `count`, with its text record, label reference and placement.
void renumberRegionsAfter(int first, int count);
// Deletes the first `TextAttribut` pair whose first (else second) text is the element `elementNr`.
void deleteTextLink(ObjNr elementNr);

// `RegionVerschieben`: writes the moved hit rectangle of region n back into its element (and a value
// field's label and list fields). 1, or 0 after message 122 or 161.
int RegionVerschieben(int n);
// `RegionenVerschieben`: the same for each listed region, without dependants and repainting.
int RegionenVerschieben(const std::vector<int>& regions);

// `TextRegionNeuZeichnen`: writes `text` in the current font and colour into region n's element and text
// record and redraws it (and the list fields of `variable`, when given).
void TextRegionNeuZeichnen(int n, ObjNr variable, std::string_view text);
// `TextSchriftSetzen`: the current font and colour for each listed text region.
void TextSchriftSetzen(const std::vector<int>& regions);
// `TextRegionenNeuVermessen`: re-measures every free text element with its own font.
void TextRegionenNeuVermessen();

} // namespace host
