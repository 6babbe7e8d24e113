// The graphic regions: their drawings on screen, on paper and in metafiles, and the graphic-window table.
#include "host/draw/graphic_windows.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/page_painter.h"
#include "host/draw/picture_files.h"
#include "host/model/element_bounds.h"
#include "host/model/user_messages.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

using namespace platform::canvas;

// While this stays null, graphicWindowHost hands out its own fallback host.
GraphicWindowHost* installedHost = nullptr;

// A 'G' region ready to draw: its text record, its script and the window to draw it in.
struct RegionDrawing {
    // The text record holds the script's file name in Inhalt. Its font fields keep the drawing's
    // last measured size and origin.
    TextRecord text;
    std::string path;
    std::optional<CadScript> script;
    CadMeasure measure;
    // Stays 1 when the script cannot be read.
    double scale = 1;
};

// The text record, script and window of region n. Nothing after "Error TextObj" when the region has no
// text record; `script` is empty when the file cannot be read.
std::optional<RegionDrawing> prepareRegion(int n, CadValueReader& values) {
    // A region with no Text record, including textOfRegion returning 0, fails the read because
    // record 0 is never read. It is reported under a key made from the region number.
    RegionDrawing drawing;
    if (!readText(textOfRegion(n), drawing.text)) {
        reportOnce("textobj:" + std::to_string(n), programText(249, "Error TextObj"), "ZERVOLAN");
        return std::nullopt;
    }
    drawing.path = bildDateiPfad(drawing.text.Inhalt);
    drawing.script = readCadScriptFile(drawing.text.Inhalt);
    // A drawing whose file cannot be read is still returned, with an empty script, so the window
    // can show its frame and path.
    if (!drawing.script)
        return drawing;
    drawing.measure = CadScriptVermessen(*drawing.script, values);
    // A measure result of 0 falls back to the size and origin stored in the font fields. These are
    // the fields GespeicherteFensterAktualisieren writes from a successful measure.
    if (drawing.measure.result == 0) {
        drawing.measure.w = drawing.text.font.width;
        drawing.measure.h = drawing.text.font.height;
        drawing.measure.ox = drawing.text.font.weight;
        drawing.measure.oy = drawing.text.font.orientation;
    }
    drawing.scale = cadScale(drawing.measure);
    return drawing;
}

// One message for everything a drawing could not draw.
void reportProblems(const RegionDrawing& drawing, const CadValueReader& values) {
    const CadScript& script = *drawing.script;
    // Example: 2 format errors and 1 value problem give a count of 3. The first format error's
    // line is named, then "2 more lines were not drawn."
    const int count = script.formatErrors + values.problemCount();
    if (count == 0)
        return;
    std::string text = drawing.path + "\n";
    if (script.formatErrors > 0) {
        text += "Line " + std::to_string(script.firstFormatErrorLine) + ": " +
                programText(220, "File is not available or has wrong format!");
    } else {
        // This branch runs only when there are no format errors, so the count is positive from
        // value problems and firstProblem has an entry.
        text += "Line " + std::to_string(values.firstProblem()->line) + ": " + values.firstProblem()->text;
    }
    if (count > 1) {
        text += "\n" + std::to_string(count - 1) + " more lines were not drawn.";
    }
    reportOnce("cad:" + drawing.path, text, "CAD-Script");
}

ObjNr graphicElementOfWindow(int index, Element& element) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    // A linear scan in record order. The first 'G' element whose Pen equals the window index wins,
    // and element holds the last record read even when 0 is returned.
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        if (readElement(nr, element) && element.Typ == 'G' && element.Pen == index)
            return nr;
    }
    return 0;
}

template <typename F>
void forEachGraphicElement(F&& f) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element element;
        if (readElement(nr, element) && element.Typ == 'G')
            f(element);
    }
}

// Window numbers run from 0 to kMaxGrafikFenster - 1. Each index into graphicWindows is checked by
// this first.
bool validWindow(int index) { return index >= 0 && index < FormPages::kMaxGrafikFenster; }

} // namespace

GraphicWindowHost& graphicWindowHost() {
    static GraphicWindowHost fallback;
    return installedHost ? *installedHost : fallback;
}

// Returns the host installed before, so a caller can put it back. Passing null returns to the
// fallback.
GraphicWindowHost* installGraphicWindowHost(GraphicWindowHost* host) {
    GraphicWindowHost* previous = installedHost;
    installedHost = host;
    return previous;
}

namespace {

std::optional<std::filesystem::path> cadScriptFile(std::string_view name) {
    // The name is resolved against the settings' program directory. A directory, or a path that
    // does not exist, counts as no file.
    const auto file = platform::resolveExisting(bildDateiPfad(name), settingsProgramDirectory());
    if (!file || !std::filesystem::is_regular_file(*file))
        return std::nullopt;
    return file.value();
}

bool cadScriptFileExists(std::string_view name) { return cadScriptFile(name).has_value(); }

} // namespace

std::optional<CadScript> readCadScriptFile(std::string_view name) {
    const auto file = cadScriptFile(name);
    if (!file)
        return std::nullopt;
    const auto bytes = platform::readFileBytes(*file);
    // An empty file is treated like a missing one, so an empty script never reaches the parser.
    if (!bytes || bytes->empty())
        return std::nullopt;
    return parseCadScript(*bytes);
}

// Returns the first free slot, or kMaxGrafikFenster when every slot is taken. The caller must
// check for that value before indexing.
int FreierGrafikSlot(const bool (&belegt)[FormPages::kMaxGrafikFenster]) {
    int i = 0;
    while (i < FormPages::kMaxGrafikFenster && belegt[i])
        ++i;
    return i;
}

void reportGraphicWindowLimit() {
    std::string text = programText(126, "Max. limit of interactive display is %d.");
    // Only the first "%d" in the message text is replaced.
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(FormPages::kMaxGrafikFenster));
    askUser(text, "ZERVOLAN", common::MessageButtons::Ok);
}

int createGraphicWindowsOfForm() {
    FormPages& pages = formPages();
    int made = 0;
    forEachGraphicElement([&](const Element& element) {
        // A number out of range, or one already taken, is reported per region and skipped. The
        // first element in record order keeps the window.
        if (!validWindow(element.Pen) || pages.graphicWindows[element.Pen]) {
            reportOnce("window:" + std::to_string(element.RgnNr),
                       "The graphic region " + std::to_string(element.RgnNr) + " has no window number of its own (" +
                           std::to_string(element.Pen) + ").",
                       "ZERVOLAN");
            return;
        }
        pages.graphicWindows[element.Pen] = true;
        graphicWindowHost().create(element.Pen, toWindow(element.rect()));
        ++made;
    });
    return made;
}

void closeGraphicWindow(int index) {
    // An index out of range or an already closed window is ignored, so closeAllGraphicWindows can
    // close every slot.
    if (!validWindow(index) || !formPages().graphicWindows[index])
        return;
    formPages().graphicWindows[index] = false;
    graphicWindowHost().destroy(index);
}

void closeAllGraphicWindows() {
    for (int index = 0; index < FormPages::kMaxGrafikFenster; ++index)
        closeGraphicWindow(index);
}

void GrafikFensterNeuZeichnen() {
    for (int index = 0; index < FormPages::kMaxGrafikFenster; ++index) {
        if (formPages().graphicWindows[index])
            graphicWindowHost().invalidate(index);
    }
}

bool fitGraphicWindowToStoredWindow(int n, const TextRecord& text) {
    Element element;
    const ObjNr nr = elementOfRegion(n);
    if (nr == 0 || !readElement(nr, element))
        return false;
    const auto script = readCadScriptFile(text.Inhalt);
    CadValueReader values;
    // A script that measures with result 1 sets its own size, so the stored proportions are not
    // applied. Otherwise the stored width-to-height ratio sets the width.
    if (script && CadScriptVermessen(*script, values).result == 1)
        return false;
    const Size client = graphicWindowHost().clientSize(element.Pen);
    if (text.font.height == 0 || client.cy <= 0)
        return false;
    // Proportions read from a file may ask for any width: it is held before it is added.
    const double width = std::clamp(double(text.font.width) / text.font.height * client.cy,
                                    -2.0 * kFormCoordinateLimit, 2.0 * kFormCoordinateLimit);
    element.x2 = boundedCoordinate(element.x1 + static_cast<long long>(width));
    element.y2 = boundedCoordinate(static_cast<long long>(element.y1) + client.cy);
    writeElement(element);
    const Rect rect = toWindow(element.rect());
    // The region's rectangle is updated, then the window is destroyed and made again so it takes
    // the new size.
    formPages().regions.set(n, rect);
    graphicWindowHost().destroy(element.Pen);
    graphicWindowHost().create(element.Pen, rect);
    return true;
}

// Copies each script's measured size and origin into its Text record's font fields. prepareRegion
// falls back to these fields when a later measure returns 0. Records already equal to the measure
// are not written, and only successful writes are counted.
int GespeicherteFensterAktualisieren() {
    int changed = 0;
    forEachGraphicElement([&](const Element& element) {
        TextRecord text;
        if (!readText(textOfRegion(element.RgnNr), text))
            return;
        const auto script = readCadScriptFile(text.Inhalt);
        if (!script)
            return;
        CadValueReader values;
        const CadMeasure m = CadScriptVermessen(*script, values);
        if (m.result != 1)
            return;
        LogFont& f = text.font;
        if (f.width == m.w && f.height == m.h && f.weight == m.ox && f.orientation == m.oy)
            return;
        f.width = m.w, f.height = m.h, f.weight = m.ox, f.orientation = m.oy;
        if (writeText(text))
            ++changed;
    });
    return changed;
}

void drawCadScriptWindow(Canvas& canvas, int index, Size client) {
    // The background is filled first, so a window with no element or no drawing still shows the
    // form background.
    canvas.fillRect({0, 0, client.cx, client.cy}, formBackgroundBrush());
    Element element;
    if (graphicElementOfWindow(index, element) == 0)
        return;
    CadValueReader values;
    const auto drawing = prepareRegion(element.RgnNr, values);
    if (!drawing)
        return;
    if (!drawing->script) {
        canvas.selectPen({PenStyle::Solid, 1, {0, 0, 0}});
        canvas.selectBrush(Brush::solid({255, 255, 255}));
        canvas.rectangle({0, 0, client.cx, client.cy});
        canvas.setBkMode(BkMode::Transparent);
        canvas.setTextColor({0, 0, 0});
        canvas.selectFont({.height = -12, .weight = 400, .faceName = "Arial"});
        // A drawing that its program has not written yet (before the first run) leaves the frame empty; one
        // that is there but cannot be read names its file, so that the user can find it.
        if (cadScriptFileExists(drawing->text.Inhalt))
            canvas.textOut(3, 3, drawing->path);
        return;
    }
    const CadMeasure& m = drawing->measure;
    // The window extents use the truncated scale, while the script is drawn with the untruncated
    // one.
    const double s = std::trunc(drawing->scale);
    // The window's corner is where the caller put the viewport origin: its own window, or a view that paints
    // the window over its rectangle.
    const Point corner = canvas.viewportOrg();
    CadViewport viewport{m.w, m.h, s * m.w, s * m.h, client, corner, m.stretch};
    // Example for X: m.w 100, ox 25 and a client width of 400 put the origin 100 units right of
    // the corner. For Y, with m.h 100, oy 25 and a client height of 200, it sits at 200 - 50 - 1 =
    // 149 below the corner.
    if (m.w != 0 && m.h != 0)
        viewport.origin = {clampedSum(corner.x, deviceUnits(double(m.ox) * client.cx / m.w)),
                           clampedSum(corner.y, deviceUnits(client.cy - double(m.oy) * client.cy / m.h) - 1LL)};
    // saveDc and restoreDc keep the viewport changes from reaching whatever the caller draws next
    // on the canvas.
    canvas.saveDc();
    if (setCadViewport(canvas, viewport))
        CadScriptZeichnen(canvas, *drawing->script, {drawing->scale}, values);
    canvas.restoreDc();
    // Problems are reported after drawing, since the value reader collects them during
    // CadScriptZeichnen.
    reportProblems(*drawing, values);
}

void CadScriptDrucken(Canvas& canvas, int left, int top, int index, int n, float fx, float fy,
                      std::optional<Size> client) {
    CadValueReader values;
    const auto drawing = prepareRegion(n, values);
    // Zero scale factors would divide by zero below, so nothing is drawn.
    if (!drawing || !drawing->script || fx == 0 || fy == 0)
        return;
    // A given client size is used as it is. Otherwise the size comes from the region's live
    // window.
    const Size size = client ? *client : graphicWindowHost().clientSize(index);
    const CadMeasure& m = drawing->measure;
    if (size.cx <= 0 || size.cy <= 0 || m.w == 0 || m.h == 0)
        return;
    const double s = drawing->scale;
    // The device extents are the drawing's extents times the scale, divided by the paper's factors
    // fx and fy.
    CadViewport viewport{m.w, m.h, std::trunc(m.w * s / fx), std::trunc(m.h * s / fy), size, {}, m.stretch};
    // The drawing's origin comes from its file: it may lie anywhere in the int range.
    viewport.origin = {clampedSum(left, deviceUnits(fx * m.ox * size.cx / m.w)),
                       clampedSum(top, deviceUnits(fy * (size.cy - double(m.oy) * size.cy / m.h)) - 1LL)};
    canvas.saveDc();
    if (setCadViewport(canvas, viewport))
        CadScriptZeichnen(canvas, *drawing->script, {s}, values);
    canvas.restoreDc();
    reportProblems(*drawing, values);
}

bool CadScriptInMetafileZeichnen(Canvas& canvas, const Rect& rect, int n) {
    CadValueReader values;
    const auto drawing = prepareRegion(n, values);
    if (!drawing || !drawing->script)
        return false;
    const CadMeasure& m = drawing->measure;
    if (m.w == 0 || m.h == 0)
        return false;
    CadMapping mapping;
    mapping.direct = true;
    // sy maps the drawing's height onto the rectangle's height; for example, a rectangle 200 high
    // and m.h 100 give 2. With stretch, the width uses the same factor.
    mapping.sy = std::abs(rect.bottom - rect.top) / double(m.h);
    mapping.scale = m.stretch ? mapping.sy : std::abs(rect.right - rect.left) / double(m.w);
    mapping.left = rect.left;
    mapping.bottom = rect.bottom;
    mapping.ox = m.ox;
    mapping.oy = m.oy;
    canvas.saveDc();
    CadScriptZeichnen(canvas, *drawing->script, mapping, values);
    canvas.restoreDc();
    reportProblems(*drawing, values);
    // True only when a script was drawn. A missing record, an unreadable script or a zero measured
    // size gives false.
    return true;
}

} // namespace host
