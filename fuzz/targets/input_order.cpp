// Input-order files (.EZO): read against a form's placed variables, and the active field drawn from the order.
#include "fuzz/drawn_form.h"
#include "fuzz/fuzz_input.h"
#include "host/draw/form_elements.h"
#include "host/draw/input_order.h"
#include "host/model/form_builder.h"
#include "platform/canvas/recording_canvas.h"

namespace {

// A form with the input variables A, B and the list L (three values) placed, and the calculated M.
struct PlacedForm : fuzz::DrawnForm {
    PlacedForm() {
        host::FormBuilder form;
        form.formular({.Titel = "Pump"});
        const auto a = form.variable({.Name = "A", .Kurz = "A", .wert = 1});
        const auto b = form.variable({.Name = "B", .Kurz = "B", .wert = 2});
        const auto l = form.variable({.Name = "L", .Kurz = "L", .Formel = "&", .list = {1, 2, 3}});
        const auto m = form.variable({.Name = "M", .Kurz = "M", .Formel = "A*B"});
        form.place(a, {.x = 40, .y = 100});
        form.place(b, {.x = 240, .y = 100});
        for (int k = 0; k < 3; ++k)
            form.place(l, {.x = 40, .y = 140 + 20 * k}, k);
        form.place(m, {.x = 40, .y = 220});
        host::buildRegionTable();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PlacedForm form;
    const auto file = fuzz::writeInput("PUMP.EZO", fuzz::bytesOf(data, size));
    (void)host::EingabeReihenfolgeLesen(file.string());
    platform::canvas::RecordingCanvas canvas;
    for (int region = 0; region < form.pages.regions.anzahl(); ++region)
        if (host::EingabeFeldIndex(region) >= 0)
            host::EingabeFeldAktivieren(canvas, region, true);
    host::rebuildInputOrderWhenMarked();
    host::activateCurrentInputField(canvas);
    return 0;
}
