// The form view from a typed value to the repainted dependants: the entry stores the value, the 500-variable form
// is recalculated and the visible band of the view is painted again.
#include "host/draw/input_order.h"
#include "host/draw/page_painter.h"
#include "host/model/form_builder.h"
#include "host/shell/view/form_view.h"
#include "host/shell/program/host_program.h"
#include "platform/canvas/backing_image.h"
#include "platform/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// 250 inputs and 250 variables computed from them, all placed.
void makeForm(const fs::path& path, const host::Parameter& settings) {
    host::FormDocument document;
    document.createFormKlassen();
    document.settings = settings;
    host::CurrentFormDocument current(document);
    host::FormBuilder form;
    form.header(1, "Be1.0");
    form.formular({.Titel = "500 variables", .Grosse = "EL.-A4"});
    for (int i = 0; i < 250; ++i) {
        const std::string n = std::to_string(i);
        const host::ObjNr in = form.variable({.Name = "In" + n, .Kurz = "I" + n, .wert = i + 1.0});
        const host::ObjNr out = form.variable({.Name = "Out" + n, .Kurz = "O" + n, .Formel = "I" + n + "*2+1"});
        form.place(in, {.x = 20, .y = 20 + 30 * i});
        form.place(out, {.x = 320, .y = 20 + 30 * i});
    }
    form.save(path.string());
}

// Answers every numeric entry with the next number.
class CountingDialogs final : public host::ValueDialogs {
public:
    int numeric(host::EingabeAustausch& entry) override {
        entry.Wert = ++next;
        return 1;
    }
    int listFill(host::EingabeAustausch&) override { return 0; }
    int listChoice(host::EingabeAustausch&) override { return 0; }
    int text(host::EingabeAustausch&) override { return 0; }
    double next = 0;
};

void BM_TypedValueToRepaintedDependants(benchmark::State& state) {
    platform::testing::TempDir dir;
    host::HostProgram program;
    if (!program.start({}, dir.path())) {
        state.SkipWithError("the host did not start");
        return;
    }
    makeForm(dir / "BIG.DLP", program.document.document().settings);
    if (program.document.LoadFormIntoView((dir / "BIG.DLP").string()) != 1) {
        state.SkipWithError("the form did not load");
        return;
    }
    CountingDialogs dialogs;
    host::FormView view(program, dialogs);
    platform::canvas::BackingImage window;
    window.resize(1000, 700);
    view.repaint = [&] {
        auto canvas = window.canvas();
        host::prepareFormDrawing();
        host::PaintRequest request;
        request.client = {1000, 700};
        host::FormularAnsichtZeichnen(*canvas, request);
    };
    view.repaint();
    view.scroll().onSize({1000, 700});
    // The first input field of the order, as a typed digit reaches it.
    for (auto _ : state) {
        program.pages.EingabeIndex = 0;
        view.typed('5');
    }
    state.counters["value"] = dialogs.next;
}
BENCHMARK(BM_TypedValueToRepaintedDependants)->Unit(benchmark::kMillisecond);

} // namespace
