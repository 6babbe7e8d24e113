// The modal power entry dialog of the timing engine.
#include "engines/timingcalc/power_entry_dialog.h"

#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "platform/base/numbers.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/template_registry.h"

#include <initializer_list>

namespace engines {

namespace {

using platform::ui::ControlKind;
using platform::ui::DialogTemplate;
namespace style = platform::ui::style;

struct DialogTexts {
    const char* name;
    const char* caption;
    const char* driverPower;
    const char* profile;
    const char* teeth;
    const char* speed;
    const char* nominalPower;
    const char* width;
    const char* inputGroup;
    const char* dataGroup;
    const char* cancel;
};

constexpr DialogTexts kTexts[] = {
    {"INTERNAL_USER_DE", "Leistungswert-Eingabe", "Antriebsleistung P:", "Gew\xe4hltes Profil:", "Z\xe4hnezahl zk:",
     "Drehzahl nk:", "Nennleistung PN:", "bei Riemenbreite", "Eingabe", "Vorgabe", "Abbrechen"},
    {"INTERNAL_USER_EN", "Driver power-Input", "Driver power P:", "Timing belt section chosen:", "No. of teeth zk:",
     "Speed nk:", "Power PN:", "Timing belt width:", "Input", "Technical Data", "Cancel"},
    {"INTERNAL_USER_FR", "Entrer les valeurs", "Puissance motrice P:", "Profil choisi:", "Nombre de dents zk:",
     "Vitesse nk:", "Puissance PN:", "Largeur de courroie:", "Saisie",
     "Donn\xe9"
     "es",
     "Annuler"},
    {"INTERNAL_USER_ES", "Introducci\xf3n de la potencia", "Potencia motriz P:", "Perfil elegido:",
     "N\xfamero de dientes zk:", "Velocidad nk:", "Potencia PN:", "Ancho de correa:", "Entrada", "Datos", "Cancelar"},
    {"INTERNAL_USER_SW", "Anger - effekt", "Drivande effekt P:", "Valt profil:", "Antal t\xe4nder zk:", "Varvtal nk:",
     "Effekt PN:", "Remsbredd:", "Inmatning", "Givna data", "Avbryt"},
};

DialogTemplate makeTemplate(const DialogTexts& t) {
    DialogTemplate d;
    d.name = t.name;
    d.caption = t.caption;
    d.font = {"MS Sans Serif", 8};
    d.width = 250;
    d.height = 178;
    d.style = platform::ui::dialog_style::Centred;
    d.controls = {
        {-1, ControlKind::GroupBox, t.dataGroup, 6, 4, 238, 70, 0},
        {-1, ControlKind::Static, t.driverPower, 14, 16, 100, 9, 0},
        {kDriverPowerField, ControlKind::Edit, "", 118, 14, 60, 12, style::Border | style::ReadOnly},
        {-1, ControlKind::Static, "kW", 182, 16, 30, 9, 0},
        {-1, ControlKind::Static, t.profile, 14, 30, 100, 9, 0},
        {kProfileNameStatic, ControlKind::Static, "", 118, 30, 120, 9, 0},
        {-1, ControlKind::Static, t.teeth, 14, 44, 100, 9, 0},
        {kTeethField, ControlKind::Edit, "", 118, 42, 60, 12, style::Border | style::ReadOnly},
        {-1, ControlKind::Static, t.speed, 14, 58, 100, 9, 0},
        {kSpeedField, ControlKind::Edit, "", 118, 56, 60, 12, style::Border | style::ReadOnly},
        {-1, ControlKind::Static, "1/min", 182, 58, 30, 9, 0},
        {-1, ControlKind::GroupBox, t.inputGroup, 6, 78, 238, 76, 0},
        {kPowerLabel, ControlKind::Static, t.nominalPower, 14, 90, 100, 9, 0},
        {kNominalPowerField, ControlKind::Edit, "", 118, 88, 60, 12, style::Border},
        {kPowerUnitLabel, ControlKind::Static, "kW", 182, 90, 30, 9, 0},
        {-1, ControlKind::Static, t.width, 14, 104, 100, 9, 0},
        {kBeltWidthField, ControlKind::Edit, "", 118, 102, 60, 12, style::Border},
        {-1, ControlKind::Static, "mm", 182, 104, 30, 9, 0},
        {kWidthList, ControlKind::ListBox, "", 14, 118, 222, 32, style::Border | style::VScroll},
        {platform::ui::IDOK, ControlKind::DefaultButton, "OK", 60, 158, 50, 14, 0},
        {platform::ui::IDCANCEL, ControlKind::PushButton, t.cancel, 140, 158, 50, 14, 0},
    };
    return d;
}

bool isInchProfile(int code) {
    return (code >= 20 && code <= 22) || (code >= 30 && code <= 35);
}

bool isSpecificPowerProfile(int code) {
    return (code >= 1 && code <= 4) || (code >= 10 && code <= 12) || code == 20 || code == 21 || code == 30;
}

class PowerEntryProcedure : public platform::ui::DialogProcedure {
public:
    explicit PowerEntryProcedure(const PowerEntryRequest& request) : request_(request) {}

    double nominalPower = 0;
    double beltWidth = 0;

    void init(platform::ui::Dialog& d) override {
        for (double width : StandardWidths(request_.profileCode, request_.widthListOption != 0)) {
            std::string code;
            if (isInchProfile(request_.profileCode))
                InchWidthCode(width, code);
            d.addString(kWidthList, platform::formatC("%6.2f mm / %s ", width, code.c_str()));
        }
        d.setFont(kWidthList, platform::ui::FontSpec{"Courier New", -12, 400});
        d.setText(kBeltWidthField, platform::formatC("%1.2f", request_.beltWidth));
        d.setText(kProfileNameStatic, request_.profileName);
        d.setText(kDriverPowerField, platform::formatC("%1.2f", request_.driverPowerW * 0.001));
        d.setText(kTeethField, platform::formatC("%1d", request_.teeth));
        d.setText(kSpeedField, platform::formatC("%1.2f", request_.speed));
        d.setText(kNominalPowerField, platform::formatC("%1.2f", 0.0));
        if (isSpecificPowerProfile(request_.profileCode)) {
            d.setText(kPowerLabel, request_.languageCode == 30 ? "Pspec" : "Pspez");
            d.setText(kPowerUnitLabel, "W/cm");
        }
    }

    void command(platform::ui::Dialog& d, int id, platform::ui::Notification code) override {
        using platform::ui::Notification;
        if (id == platform::ui::IDOK && code == Notification::Clicked) {
            confirm(d);
        } else if (id == platform::ui::IDCANCEL && code == Notification::Clicked) {
            d.end(0);
        } else if (id == kWidthList && (code == Notification::SelChange || code == Notification::DoubleClicked)) {
            takeListWidth(d);
            if (code == Notification::DoubleClicked)
                confirm(d);
        }
    }

private:
    static double fieldNumber(const platform::ui::Dialog& d, int id) {
        const auto text = d.text(id);
        if (!text)
            return 0;
        const auto parsed = platform::parseNumberPrefix(text->substr(0, 50));
        return parsed ? parsed->value : 0;
    }

    void confirm(platform::ui::Dialog& d) {
        nominalPower = fieldNumber(d, kNominalPowerField);
        beltWidth = fieldNumber(d, kBeltWidthField);
        if (nominalPower != 0 && beltWidth != 0) {
            d.end(1);
            return;
        }
        platform::ui::messageBox(&d, "Geben Sie bitte Werte ein!", std::nullopt);
    }

    void takeListWidth(platform::ui::Dialog& d) {
        const auto index = d.currentSelection(kWidthList);
        if (!index || *index < 0)
            return;
        const auto line = d.itemText(kWidthList, *index);
        if (!line)
            return;
        const auto parsed = platform::parseNumberPrefix(*line);
        d.setText(kBeltWidthField, platform::formatC("%-6.2f", parsed ? parsed->value : 0.0));
    }

    PowerEntryRequest request_;
};

} // namespace

std::string PowerEntryTemplateName(int languageCode) {
    switch (languageCode) {
    case 30:
        return "INTERNAL_USER_EN";
    case 36:
        return "INTERNAL_USER_FR";
    case 109:
        return "INTERNAL_USER_ES";
    case 112:
        return "INTERNAL_USER_SW";
    default:
        return "INTERNAL_USER_DE";
    }
}

std::vector<DialogTemplate> PowerEntryTemplates() {
    std::vector<DialogTemplate> templates;
    for (const DialogTexts& texts : kTexts)
        templates.push_back(makeTemplate(texts));
    return templates;
}

bool PowerEntryDialog::ask(const PowerEntryRequest& request, double& nominalPower, double& beltWidth) {
    auto& registry = platform::ui::programTemplates();
    if (!registry.contains("INTERNAL_USER_DE"))
        for (auto& t : PowerEntryTemplates())
            registry.add(std::move(t));
    PowerEntryProcedure procedure(request);
    platform::ui::Dialog dialog(PowerEntryTemplateName(request.languageCode), &procedure);
    const auto result = dialog.runModal();
    if (!result || *result != 1)
        return false;
    nominalPower = procedure.nominalPower;
    beltWidth = procedure.beltWidth;
    return true;
}

} // namespace engines
