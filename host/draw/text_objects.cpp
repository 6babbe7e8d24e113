// Text objects, file texts, labels and the symbol-face corrections.
#include "host/draw/text_objects.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/result_text_files.h"
#include "host/model/parameter_file.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/base/text_lines.h"
#include "platform/canvas/font_mapping.h"

#include <algorithm>
#include <optional>

namespace host {
namespace {

using namespace platform::canvas;

std::string textObjError(ObjNr nr) { return platform::formatC("ERR. TextObj:%ld.", static_cast<long>(nr)); }

// The colour of a text record; black on a printer without colour.
Rgb recordColour(const TextRecord& text) {
    // When the form pages are in black mode, the record's own colour is ignored.
    if (formPages().inSchwarz())
        return {0, 0, 0};
    return Rgb::fromPacked(static_cast<std::uint32_t>(text.Color));
}

} // namespace

// Fonts whose face is not a symbol face come back unchanged. A symbol face gets the same character
// set, precisions, quality and pitch as symbolFont, and the exact 16 x 9 size is replaced by
// height -15 with width 0.
LogFont correctedFont(LogFont font) {
    if (!isSymbolFace(font.faceName))
        return font;
    if (font.height == 16 && font.width == 9) {
        font.height = -15;
        font.width = 0;
    }
    font.charSet = kSymbolCharset;
    font.outPrecision = 3;
    font.clipPrecision = 2;
    font.quality = 1;
    font.pitchAndFamily = 0x31;
    return font;
}

// PlazierAktuell also uses this font as the fallback when a label's text record can't be read.
LogFont symbolFont() {
    return {.height = -15,
            .weight = 400,
            .charSet = kSymbolCharset,
            .outPrecision = 3,
            .clipPrecision = 2,
            .quality = 1,
            .pitchAndFamily = 0x31,
            .faceName = "Ruruver"};
}

// Colour numbers 1 to 7 and 15 map to fixed colours. Every other number, including 0 and
// negatives, gives black.
Rgb CadFarbe(int nummer) {
    switch (nummer) {
    case 1:
        return {0, 0, 255};
    case 2:
        return {0, 255, 0};
    case 3:
        return {0, 255, 255};
    case 4:
        return {255, 0, 0};
    case 5:
        return {255, 0, 255};
    case 6:
        return {255, 255, 0};
    case 7:
    case 15:
        return {255, 255, 255};
    default:
        return {0, 0, 0};
    }
}

// The stops are count multiples of step; for example, step 8 and count 3 give 8, 16 and 24. A
// count of zero or less gives no stops.
std::vector<int> tabStops(int step, int count) {
    std::vector<int> stops;
    for (int k = 1; k <= count; ++k)
        stops.push_back(k * step);
    return stops;
}

// anzeig chooses which of name and kurz appear, whether kurz is bracketed, and whether a colon
// follows. For example, "Druck", "p" and anzeig 0 give "Druck (p):", or "Druck (p)\t:" with
// colonTab. Any anzeig outside 0 to 9 gives an empty label.
std::string LabelText(std::string_view name, std::string_view kurz, int anzeig, bool colonTab) {
    const std::string n(name), k(kurz);
    const std::string colon = colonTab ? "\t:" : ":";
    switch (anzeig) {
    case 0:
        return n + " (" + k + ")" + colon;
    case 1:
        return n + " " + k + colon;
    case 2:
        return n + " (" + k + ")";
    case 3:
        return n + " " + k;
    case 4:
        return n + colon;
    case 5:
        return n;
    case 6:
        return k;
    case 7:
        return "(" + k + ")" + colon;
    case 8:
        return k + colon;
    case 9:
        return "(" + k + ")";
    default:
        return {};
    }
}

void TextWrite(Canvas& canvas, int x, int y, int n) {
    // A region with no text object (0) is reported as insufficient memory, and nothing is drawn.
    const ObjNr nr = textOfRegion(n);
    if (nr == 0)
        return insufficientMemory();
    TextRecord text;
    if (!readText(nr, text))
        return drawingError(textObjError(nr), "TextWrite");
    canvas.selectFont(correctedFont(text.font));
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor(recordColour(text));
    // Unless tabs are switched off for the pages, tabs expand to stops every 8 units, measured
    // from x.
    if (formPages().TextOhneTabs)
        canvas.textOut(x, y, text.Inhalt);
    else
        canvas.tabbedTextOut(x, y, text.Inhalt, tabStops(8), x);
}

// The line is an optional '{' followed by up to 15 comma-separated fields in a fixed order. Fields
// 6 to 13 are truncated to a byte. Parsing stops at the first empty field or the last field, so
// the fields not reached keep their defaults: weight 0, and the colour from the previous font
// line.
FontLine parseFontLine(std::string_view line, int previousColour) {
    FontLine result;
    result.font = LogFont{.weight = 0};
    result.colour = previousColour;
    if (!line.empty() && line.front() == '{')
        line.remove_prefix(1);
    LogFont& f = result.font;
    for (int field = 1; field <= 15; ++field) {
        const std::size_t comma = line.find(',');
        const std::string_view item = line.substr(0, comma);
        if (item.empty())
            break;
        const int value = platform::atoiC(item);
        const auto byte = static_cast<std::uint8_t>(value);
        switch (field) {
        case 1:
            f.height = value;
            break;
        case 2:
            f.width = value;
            break;
        case 3:
            f.escapement = value;
            break;
        case 4:
            f.orientation = value;
            break;
        case 5:
            f.weight = value;
            break;
        case 6:
            f.italic = byte;
            break;
        case 7:
            f.underline = byte;
            break;
        case 8:
            f.strikeOut = byte;
            break;
        case 9:
            f.charSet = byte;
            break;
        case 10:
            f.outPrecision = byte;
            break;
        case 11:
            f.clipPrecision = byte;
            break;
        case 12:
            f.quality = byte;
            break;
        case 13:
            f.pitchAndFamily = byte;
            break;
        case 14:
            // For an all-blank item, find_first_not_of returns npos, which the min turns into the
            // item's size, so the face name becomes empty.
            f.faceName = std::string(item.substr(std::min(item.find_first_not_of(' '), item.size())));
            break;
        case 15:
            result.colour = value;
            break;
        }
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return result;
}

std::string textFilePath(std::string_view inhalt) {
    // A drive colon or a backslash marks a path to be used as it is. Any other content is a file
    // name inside the form folder.
    if (inhalt.find(':') != std::string_view::npos || inhalt.find('\\') != std::string_view::npos)
        return std::string(inhalt);
    return parameter().FormularOrdner + "\\" + std::string(inhalt);
}

// The shown text is either a program result, when the element has iRes1 set, or the bytes of the
// text file. Font lines in it switch the font and colour, and other lines are drawn one below
// another. With extent other than Keep, the drawn box becomes the region, and the element's far
// corner follows it.
void TextAusDateiLesen(Canvas& canvas, int x, int y, int n, ObjNr elementNr, TextFileExtent extent) {
    const ObjNr nr = textOfRegion(n);
    if (nr == 0)
        return insufficientMemory();
    TextRecord text;
    if (!readText(nr, text))
        return drawingError(textObjError(nr), "Vorx 1 TextAusDateiLesen");
    Element element;
    const bool haveElement = readElement(elementNr, element);
    LogFont font = correctedFont(text.font);
    canvas.selectFont(font);
    int lineHeight = canvas.textMetrics().height;
    canvas.setBkMode(BkMode::Transparent);
    canvas.setTextColor(recordColour(text));

    const std::string path = textFilePath(text.Inhalt);
    const auto resolved = platform::resolveExisting(path, settingsProgramDirectory());
    std::optional<std::string> shown;
    if (haveElement && element.iRes1 != 0) {
        shown = shownResultText(element, text.Inhalt);
        // A program's result file of which the form has no result of its own shows nothing (no frame either: no
        // file is missing that the user should look for).
        if (!shown) {
            // Only the Store extent records a 30 x 15 placeholder region here; Keep leaves the
            // region as it was.
            if (extent == TextFileExtent::Store)
                formPages().regions.set(n, {x, y, clampedSum(x, 30), clampedSum(y, 15)});
            return;
        }
    } else if (resolved) {
        if (auto bytes = platform::readFileBytes(*resolved))
            shown = std::move(bytes).value();
    }
    if (!shown) {
        // Without an element there is no size for a frame, so a missing file draws nothing.
        if (!haveElement)
            return;
        // The frame takes the element's stored width and height, and the unresolved path is
        // written 3 units inside its top-left corner.
        const Rect r{x, y, clampedSum(x, 0LL + element.x2 - element.x1), clampedSum(y, 0LL + element.y2 - element.y1)};
        canvas.rectangle(r);
        canvas.textOut(clampedSum(r.left, 3), clampedSum(r.top, 3), path);
        return;
    }

    FormPages& pages = formPages();
    const std::vector<int> stops = tabStops(6);
    int widest = 0;
    int colour = 1;
    int lineY = y;
    for (std::string_view rest = *shown; !rest.empty();) {
        const std::string_view line = platform::takeLine(rest, 199);
        // A font line changes the font and colour for the lines after it and takes up no vertical
        // space. The colour number is carried from one font line to the next.
        if (!line.empty() && line.front() == '{') {
            FontLine parsed = parseFontLine(line, colour);
            colour = parsed.colour;
            font = parsed.font;
            // In page mode the face name read from the file is dropped before the symbol
            // correction.
            if (pages.SeitenModus)
                font.faceName.clear();
            font = correctedFont(font);
            canvas.selectFont(font);
            lineHeight = canvas.textMetrics().height;
            canvas.setTextColor(CadFarbe(colour));
            continue;
        }
        const Size written = canvas.tabbedTextOut(x, lineY, line, stops, x);
        widest = std::max(widest, written.cx);
        // Each drawn line moves down by the height of the font current at that line, and widest
        // keeps the widest tabbed output so far.
        lineY = clampedSum(lineY, lineHeight);
    }

    Rect box{x, y, clampedSum(x, widest), lineY};
    // When nothing with width was drawn, a 30 x 15 frame marks the place and serves as the box.
    if (widest <= 0) {
        box = {x, y, clampedSum(x, 30), clampedSum(y, 15)};
        canvas.rectangle(box);
    }
    if (extent == TextFileExtent::Keep)
        return;
    // The element is rewritten only when the far corner of the box, converted to form units,
    // differs from the stored one.
    pages.regions.set(n, box);
    if (haveElement) {
        const Rect form = toForm(box);
        if (element.x2 != form.right || element.y2 != form.bottom) {
            element.x2 = form.right;
            element.y2 = form.bottom;
            writeElement(element);
        }
    }
}

namespace {

// The left edge of a label `width` wide: its anchor, unless the text would then run into its own value field
// on the same row (a longer name in another language); then it ends a blank before the field, as far as the
// page's left edge allows.
int labelLeft(const Element& label, int width, int blank, int labelRegion) {
    Element field;
    // The value field is taken to be the region right after the label's, and only an element of
    // type 'V' counts.
    if (!readElement(elementOfRegion(labelRegion + 1), field) || field.Typ != 'V')
        return label.XRef;
    const bool sameRow = field.y1 < label.y2 && field.y2 > label.y1;
    if (!sameRow || field.x1 <= label.XRef || clampedSum(label.XRef, width) <= field.x1)
        return label.XRef;
    // For example, XRef 100, width 80, blank 4 and field x1 150 give 150 - 84 = 66. A result below
    // 0 becomes 0.
    return std::max(0, clampedSum(field.x1, -1LL * clampedSum(width, blank)));
}

} // namespace

// Each placement's label text is rebuilt from its variable and written back. The label is then
// repainted at a left edge that may move, and its element takes the new left edge and text size.
void PlazierAktuell() {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    FormPages& pages = formPages();
    Canvas& canvas = windowCanvas();
    const bool colonTab = parameter().TabulatorBeschriftung != 0;
    for (ObjNr nr = store.NextObjekt(tables.Plazierung, 0); nr != 0; nr = store.NextObjekt(tables.Plazierung, nr)) {
        Placement placement;
        if (!readPlacement(nr, placement) || placement.TextNr < 0)
            continue;
        Element label;
        if (!readElement(elementOfRegion(placement.TextNr), label) || label.Typ != 'T')
            continue;
        VariableView variable;
        if (!readVariable(placement.VarObj, variable))
            continue;
        TextRecord text;
        const bool haveFont = readText(placement.TextObj, text);
        // If the text record can't be read, the label is drawn in the symbol font, but the text is
        // not written back.
        if (!haveFont) {
            drawingError(textObjError(placement.TextObj), "Vorx 1 PlazierAktuell");
            text.font = symbolFont();
        }
        text.Inhalt = LabelText(variable.Name, variable.Kurz, variable.Anzeig, colonTab);
        if (haveFont)
            writeText(text);
        const Rect old = pages.regions.at(placement.TextNr);
        // An empty region stops the whole pass, so later placements stay unchanged.
        if (old == Rect{}) {
            ShowError(programText(122, "Internal error in GetRectBox () function"), "2");
            return;
        }
        // Invalidating the old area gets the previous text repainted away before the new text is
        // drawn.
        formWindow().invalidate(old);
        canvas.selectFont(correctedFont(text.font));
        canvas.setBkMode(BkMode::Transparent);
        canvas.setTextColor(Rgb::fromPacked(static_cast<std::uint32_t>(text.Color)));
        const Size size = measuredOrMinimum(canvas.textExtent(text.Inhalt));
        const int x1 = labelLeft(label, size.cx, canvas.textExtent(" ").cx, placement.TextNr);
        // The screen left edge shifts by the same amount as the label's form edge; for example,
        // old.left 200, label x1 100 and a new x1 of 66 give 166.
        const int left = clampedSum(old.left, clampedSum(x1, -1LL * label.x1));
        canvas.textOut(left, old.top, text.Inhalt);
        pages.regions.set(placement.TextNr, {left, old.top, clampedSum(left, size.cx), clampedSum(old.top, size.cy)});
        label.x1 = x1;
        label.x2 = clampedSum(label.x1, size.cx);
        label.y2 = clampedSum(label.y1, size.cy);
        writeElement(label);
    }
}

} // namespace host
