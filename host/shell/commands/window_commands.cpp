// Commands of the main window that need no window of their own.
#include "host/shell/commands/window_commands.h"

#include "host/draw/form_pages.h"
#include "host/model/calculation_context.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/variables/help_link_dialogs.h"
#include "host/shell/dialogs/variables/object_listing.h"
#include "host/shell/program/command_ids.h"
#include "platform/process/command_line.h"
#include "platform/process/program_lookup.h"
#include "platform/process/program_start.h"

#include <array>

namespace host {

int tipColourCommand(FormView& view, const platform::ui::Window* owner) {
    // The dialog's custom colours stay for the run.
    static std::array<platform::canvas::Rgb, 16> custom = [] {
        std::array<platform::canvas::Rgb, 16> white;
        white.fill({255, 255, 255});
        return white;
    }();
    const auto chosen = common::installed<DesktopChoosers>().colour(owner, view.GetTooltipFarbe(), custom);
    if (!chosen)
        return 0;
    view.SetTooltipFarbe(*chosen);
    return 1;
}

int debugListCommand(const platform::ui::Window* owner) {
    CalculationContext& context = calculationContext();
    int& level = context.settings.debugLevel;
    ++level;
    showObjectListing(owner, level, formPages().DoppelWerte, context.berechnungsliste);
    if (level > 20)
        level = 0;
    return level;
}

std::optional<std::filesystem::path> materialDatabaseProgram(const std::filesystem::path& programDirectory) {
    // An absolute name is looked up there only, never on a search path.
    auto found = platform::resolveProgram((programDirectory / kMaterialDatabaseProgram).string());
    if (!found)
        return std::nullopt;
    return *found;
}

int materialDatabaseCommand(const std::filesystem::path& programDirectory) {
    const auto program = materialDatabaseProgram(programDirectory);
    if (!program)
        return 0;
    // The program may outlive the host: it stays out of the chain of programs the host waits for.
    const auto started =
        platform::startProgram(platform::quoteArgument(program->string()), {.chain = platform::ChainMembership::leave});
    return started ? 1 : 0;
}

int statusSwitchToolCommand(EditingSession& session, const platform::ui::Window* owner) {
    WerkzeugVorgaben& vorgaben = session.vorgaben;
    HelpLinkRequest request{
        .Directory = vorgaben.Verzeichnis, .FileName = vorgaben.Datei, .Caption = vorgaben.Beschriftung};
    if (runStatusSwitchDialog(owner, request) != 1)
        return 0;
    vorgaben.Verzeichnis = request.Directory;
    vorgaben.Datei = request.FileName;
    vorgaben.Beschriftung = request.Caption;
    session.tools.RahmenWerkzeug = session.tools.Werkzeug = command::kStatusButton;
    return 1;
}

} // namespace host
