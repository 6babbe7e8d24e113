// `FarbeWaehlen` and `SchriftWaehlen`.
#include "host/shell/dialogs/common/colour_font_choice.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/text_objects.h"
#include "platform/ui/common_choosers.h"

namespace host {
namespace {

using platform::canvas::Rgb;

// The default DesktopChoosers: each call goes straight to the platform's colour or font chooser,
// with no state of its own.
class QtChoosers final : public DesktopChoosers {
public:
    std::optional<Rgb> colour(const platform::ui::Window* owner, Rgb initial, std::array<Rgb, 16>& custom) override {
        return platform::ui::chooseColour(owner, initial, custom);
    }
    std::optional<platform::canvas::LogFont> font(const platform::ui::Window* owner,
                                                  const platform::canvas::LogFont& initial) override {
        return platform::ui::chooseFont(owner, initial);
    }
};

// The sixteen custom colours live in one array for the whole run, all white on first use; the
// colour dialog gets it by reference, so custom colours set in one FarbeWaehlen call are offered
// again in the next.
std::array<Rgb, 16>& customColours() {
    static std::array<Rgb, 16> colours = [] {
        std::array<Rgb, 16> white;
        white.fill(Rgb{255, 255, 255});
        return white;
    }();
    return colours;
}

} // namespace

int FarbeWaehlen(const platform::ui::Window* owner) {
    FormPages& pages = formPages();
    // The dialog opens at the current drawing colour; on Cancel the colour stays as it was and the
    // result is 0.
    const std::optional<Rgb> chosen =
        common::installed<DesktopChoosers>().colour(owner, pages.currentColour, customColours());
    if (!chosen)
        return 0;
    pages.currentColour = *chosen;
    return 1;
}

// All zero until a SchriftWaehlen call succeeds; each later success overwrites both values.
TextFontMeasures& textFontMeasures() {
    static TextFontMeasures measures;
    return measures;
}

int SchriftWaehlen(const platform::ui::Window* owner) {
    FormPages& pages = formPages();
    const std::optional<platform::canvas::LogFont> chosen =
        common::installed<DesktopChoosers>().font(owner, pages.currentTextFont);
    if (!chosen)
        return 0;
    pages.currentTextFont = *chosen;
    // The corrected font is selected into the window canvas so that the measured height and
    // average width are those of the canvas with that font, not of the raw dialog choice.
    platform::canvas::Canvas& canvas = windowCanvas();
    canvas.selectFont(correctedFont(*chosen));
    const platform::canvas::TextMetrics metrics = canvas.textMetrics();
    textFontMeasures() = {metrics.height, metrics.averageCharWidth};
    return 1;
}

} // namespace host

// One static QtChoosers serves as the default implementation for the whole program.
template <>
host::DesktopChoosers& common::defaultImplementation<host::DesktopChoosers>() {
    static host::QtChoosers choosers;
    return choosers;
}
