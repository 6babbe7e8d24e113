// The grid of the form window.
#include "host/shell/commands/grid_commands.h"

#include "dialog_ids/RASTER_DIALOG.h"
#include "host/draw/grid_pattern.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "platform/ui/dialog_class.h"

#include <string>

namespace host {
namespace {

class CRasterDialog final : public platform::ui::DialogClass {
public:
    explicit CRasterDialog(int spacing) : DialogClass("RASTER_DIALOG"), spacing_(spacing) {}
    int spacing() const { return spacing_; }

private:
    void onInitDialog() override {
        platform::ui::Dialog& d = dialog();
        // The list holds kMinRasterAbstand..kMaxRasterAbstand in order, so entry k sits at
        // position k - kMinRasterAbstand. With a range of 8 to 32, spacing 12 selects position 4.
        for (int k = kMinRasterAbstand; k <= kMaxRasterAbstand; ++k)
            (void)d.addString(dialog_ids::raster_dialog::kSpacing, std::to_string(k));
        // The list shows the spacing; outside the list no entry is selected.
        const bool listed = spacing_ >= kMinRasterAbstand && spacing_ <= kMaxRasterAbstand;
        d.setCurrentSelection(dialog_ids::raster_dialog::kSpacing, listed ? spacing_ - kMinRasterAbstand : -1)
            .logIfFailed();
    }
    void doDataExchange(platform::ui::DataExchange& exchange) override {
        exchange.text(dialog_ids::raster_dialog::kSpacing, spacing_);
        // The text is read first and then checked against the range; a value outside it is refused
        // and the dialog stays open.
        exchange.range(dialog_ids::raster_dialog::kSpacing, spacing_, kMinRasterAbstand, kMaxRasterAbstand);
    }

    int spacing_;
};

} // namespace

int toggleGrid(EditingSession& session, FormPages& pages) {
    // A step below 2 means the grid is off. For example, step 1 with RasterAbstand 12 becomes 12,
    // and step 12 becomes 1.
    pages.RasterWeite = pages.RasterWeite < 2 ? session.RasterAbstand : 1;
    session.tools.RahmenWerkzeug = session.tools.Werkzeug;
    if (session.pressToolButton)
        session.pressToolButton(session.tools.Werkzeug);
    return pages.RasterWeite;
}

void applyGridSpacing(EditingSession& session, FormPages& pages, int spacing) {
    session.RasterAbstand = spacing;
    // While the grid is off the step stays 1, so choosing a spacing does not switch the grid on.
    if (pages.RasterWeite > 1)
        pages.RasterWeite = spacing;
    makeGridPattern(spacing);
}

std::optional<int> chooseGridSpacing(const platform::ui::Window* owner, int spacing) {
    // The window dialogs are registered before the dialog can open; a failure is shown and gives
    // no spacing.
    if (const platform::Status loaded = registerWindowDialogs(); !loaded) {
        ShowError(loaded.error());
        return std::nullopt;
    }
    CRasterDialog dialog(spacing);
    const auto result = dialog.doModal(owner);
    if (!result) {
        ShowError(result.error());
        return std::nullopt;
    }
    // Every result other than IDOK counts as Cancel.
    if (*result != platform::ui::IDOK)
        return std::nullopt;
    return dialog.spacing();
}

int gridSpacingCommand(EditingSession& session, FormPages& pages, const platform::ui::Window* owner) {
    const std::optional<int> chosen = chooseGridSpacing(owner, session.RasterAbstand);
    if (!chosen)
        return 0;
    applyGridSpacing(session, pages, *chosen);
    return 1;
}

} // namespace host
