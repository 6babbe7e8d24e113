// CAD-Script drawings of a form's graphic region: measured (CadScriptVermessen) and drawn (CadScriptZeichnen) on
// screen, on paper and into a metafile, and exported as CDL and DXF, with the form's variables as values.
#include "fuzz/drawn_form.h"
#include "fuzz/fuzz_input.h"
#include "host/draw/cad_export.h"
#include "host/draw/form_records.h"
#include "host/draw/graphic_windows.h"
#include "host/model/form_builder.h"
#include "host/model/parameter_file.h"
#include "platform/canvas/recording_canvas.h"

namespace {

// A form with the variable d1 = 4 and the graphic region 0 in window 0, its stored window 100 x 50 at (10, 5).
struct GraphicForm : fuzz::DrawnForm {
    int region = 0;

    GraphicForm() {
        host::parameter().BildOrdner = fuzz::scratchDirectory().string();
        host::FormBuilder form;
        form.formular({.Titel = "Drive"});
        form.variable({.Name = "Diameter", .Kurz = "d1", .wert = 4});
        form.variable({.Name = "Empty", .Kurz = "e0"});
        region = form.regionCount();
        form.graphic({.file = "drawing.cad", .x1 = 100, .y1 = 100, .x2 = 300, .y2 = 200, .window = 0});
        host::TextRecord text;
        host::readText(host::textOfRegion(region), text);
        text.font.width = 100, text.font.height = 50, text.font.weight = 10, text.font.orientation = 5;
        host::writeText(text);
        pages.regions.append({100, 100, 300, 200});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GraphicForm form;
    fuzz::writeInput("drawing.cad", fuzz::bytesOf(data, size));
    platform::canvas::RecordingCanvas canvas;
    host::drawCadScriptWindow(canvas, 0, {400, 200});
    host::CadScriptDrucken(canvas, 20, 30, 0, form.region, 2.5f, 0.5f, platform::canvas::Size{640, 480});
    (void)host::CadScriptInMetafileZeichnen(canvas, {10, 10, 500, 300}, form.region);
    const host::CadScript script = host::parseCadScript(fuzz::bytesOf(data, size));
    (void)host::cdlAusScript(script, "Title").text.size();
    (void)host::dxfAusScript(script).text.size();
    return 0;
}
