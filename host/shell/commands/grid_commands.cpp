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

class RasterDialog final : public platform::ui::DialogClass {
public:
    explicit RasterDialog(int abstand) : DialogClass("RASTER_DIALOG"), abstand_(abstand) {}
    int abstand() const { return abstand_; }

private:
    void onInitDialog() override {
        platform::ui::Dialog& d = dialog();
        for (int k = kMinRasterAbstand; k <= kMaxRasterAbstand; ++k)
            (void)d.addString(dialog_ids::raster_dialog::kAbstand, std::to_string(k));
        // The list shows the spacing; outside the list no entry is selected.
        const bool listed = abstand_ >= kMinRasterAbstand && abstand_ <= kMaxRasterAbstand;
        d.setCurrentSelection(dialog_ids::raster_dialog::kAbstand, listed ? abstand_ - kMinRasterAbstand : -1)
            .logIfFailed();
    }
    void doDataExchange(platform::ui::DataExchange& exchange) override {
        exchange.text(dialog_ids::raster_dialog::kAbstand, abstand_);
        exchange.range(dialog_ids::raster_dialog::kAbstand, abstand_, kMinRasterAbstand, kMaxRasterAbstand);
    }

    int abstand_;
};

} // namespace

int RasterUmschalten(EditingSession& session, FormPages& pages) {
    pages.RasterWeite = pages.RasterWeite < 2 ? session.RasterAbstand : 1;
    session.tools.RahmenWerkzeug = session.tools.Werkzeug;
    if (session.pressToolButton)
        session.pressToolButton(session.tools.Werkzeug);
    return pages.RasterWeite;
}

void RasterAbstandUebernehmen(EditingSession& session, FormPages& pages, int abstand) {
    session.RasterAbstand = abstand;
    if (pages.RasterWeite > 1)
        pages.RasterWeite = abstand;
    RasterMusterErzeugen(abstand);
}

std::optional<int> RasterDialogAusfuehren(const platform::ui::Window* owner, int abstand) {
    if (const platform::Status loaded = registerWindowDialogs(); !loaded) {
        ShowError(loaded.error());
        return std::nullopt;
    }
    RasterDialog dialog(abstand);
    const auto result = dialog.doModal(owner);
    if (!result) {
        ShowError(result.error());
        return std::nullopt;
    }
    if (*result != platform::ui::IDOK)
        return std::nullopt;
    return dialog.abstand();
}

int rasterAendernCommand(EditingSession& session, FormPages& pages, const platform::ui::Window* owner) {
    const std::optional<int> chosen = RasterDialogAusfuehren(owner, session.RasterAbstand);
    if (!chosen)
        return 0;
    RasterAbstandUebernehmen(session, pages, *chosen);
    return 1;
}

} // namespace host
