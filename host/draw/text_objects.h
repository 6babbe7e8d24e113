// Text objects ('T'), texts read from files ('t'), variable labels and the fonts they are drawn in.
#pragma once

#include "host/draw/form_records.h"
#include "platform/canvas/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The font a `Text` record describes, with the corrections of the program's symbol face "Ruruver":
// height 16 and width 9 become -15 and 0; the face gets the symbol character set, stroke precisions, draft
// quality and fixed-pitch modern family.
platform::canvas::LogFont correctedFont(platform::canvas::LogFont font);

// The symbol font of labels and new value fields ("Ruruver", height -15, weight 400).
platform::canvas::LogFont symbolFont();

// `CadFarbe`: the colour of a CAD colour number (1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow,
// 7 and 15 white, any other black). Text files and CAD-Script drawings share it: the results tables write
// their lists with colour 1, which shows them in blue, while red (4), violet (5) and green (2) are the very
// colours of the tables' marks, red standing for a value that needs attention.
platform::canvas::Rgb CadFarbe(int nummer);

// Ten tab stops every `step` units (relative to the tab origin).
std::vector<int> tabStops(int step, int count = 10);

// The label of a variable by `Anzeig` (0..9; other values give an empty label); with `colonTab` a tab
// stands before the colon.
std::string LabelText(std::string_view name, std::string_view kurz, int anzeig, bool colonTab);

// `TextWrite`: draws the text object of region n at window point (x, y). Missing record: message 161.
void TextWrite(platform::canvas::Canvas& canvas, int x, int y, int n);

// One font line of a text file ("{height,width,...,face,colour"): the font and the colour number. Fields
// stop at the first empty one; `colour` keeps its value when the line gives none.
struct FontLine {
    platform::canvas::LogFont font;
    int colour = 1;
};
FontLine parseFontLine(std::string_view line, int previousColour);

// Whether drawing a text file stores its extent.
enum class TextFileExtent { Store, Keep };

// `TextAusDateiLesen`: draws the file text of region n at window point (x, y) and, with `Store`, stores its
// extent in the element `elementNr` and region n (the painter keeps both as they are). A missing file draws
// the element's rectangle with the path inside.
void TextAusDateiLesen(platform::canvas::Canvas& canvas, int x, int y, int n, ObjNr elementNr,
                       TextFileExtent extent = TextFileExtent::Store);

// The path of a text file named in a form: a name without ':' or '\' lies in the form directory.
std::string textFilePath(std::string_view inhalt);

// `PlazierAktuell`: rewrites and redraws the label of every placement whose label region is a 'T' element.
void PlazierAktuell();

} // namespace host
