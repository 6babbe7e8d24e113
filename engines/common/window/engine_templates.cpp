// The dialog templates of the engine programs, in five languages (texts in Windows-1252).
#include "engines/common/window/engine_templates.h"

#include "platform/ui/template_registry.h"

namespace engines {
namespace {

using platform::ui::ControlKind;
using platform::ui::ControlTemplate;
using platform::ui::DialogTemplate;
namespace style = platform::ui::style;

struct NewCalcTexts {
    const char* name;
    const char* caption;
    const char* startButton;
    const char* cancelButton;
    const char* firstText;
    const char* secondText;
    const char* pulleys;
    const char* lengths;
    const char* protocol;
    const char* group;
};

DialogTemplate newCalcTemplate(const NewCalcTexts& t) {
    using namespace engine_control;
    DialogTemplate tmpl;
    tmpl.name = t.name;
    tmpl.caption = t.caption;
    tmpl.width = 270;
    tmpl.height = 124;
    tmpl.controls = {
        ControlTemplate{-1, ControlKind::Static, t.firstText, 10, 8, 250, 20},
        ControlTemplate{-1, ControlKind::Static, t.secondText, 10, 32, 250, 20},
        ControlTemplate{-1, ControlKind::GroupBox, t.group, 10, 56, 150, 40},
        ControlTemplate{kStandardPulleysOnly, ControlKind::CheckBox, t.pulleys, 18, 67, 136, 10},
        ControlTemplate{kStandardLengthsOnly, ControlKind::CheckBox, t.lengths, 18, 80, 136, 10},
        ControlTemplate{kShowProtocol, ControlKind::PushButton, t.protocol, 172, 66, 88, 14},
        ControlTemplate{platform::ui::IDOK, ControlKind::DefaultButton, t.startButton, 10, 104, 120, 14},
        ControlTemplate{platform::ui::IDCANCEL, ControlKind::PushButton, t.cancelButton, 140, 104, 120, 14},
    };
    return tmpl;
}

std::vector<NewCalcTexts> newCalcTexts(EngineKind kind) {
    const bool ribbed = kind == EngineKind::Ribbed;
    const bool timing = kind == EngineKind::Timing;
    return {
        {"DIALOG_NEW_CALC", ribbed ? "Dialog" : "Zervolan", "Neue Berechnung starten", "Berechnung abbrechen",
         "F\xFCr diese Antriebsdaten konnte keine L\xF6sung mit Standardscheiben und Standardriemen gefunden werden.",
         "Wenn Sie eine oder beide Optionen ausschalten, k\xF6nnen Sie erneut eine Berechnung durchf\xFChren lassen.",
         "Standardscheiben", "Standardriemen", "Protokoll anzeigen", "Einstellungen"},
        {"DIALOG_E_NEW_CALC", "Zervolan", "Start new calculation", "Cancel calculation",
         ribbed ? "There is no solution with Standard pulley and Standard lenght for the given data."
                : "There is no solution with Standard pulley and Standard length for the given data.",
         "If you change the options, you can start a new calculation.", "Standard pulley", "Standard length",
         "Show protocol", "Options"},
        {"DIALOG_F_NEW_CALC", "Zervolan", "Nouveau calcul", "Annuler calcul",
         "Pas de r\xE9sultat avec poulies et courroies standards.",
         "Apr\xE8s modification des options, veuillez commencer un nouveau calcul!", "Poulies standards",
         "Courroies standards", "R\xE9sultats", "Options"},
        {"DIALOG_SW_NEW_CALC", "Zervolan", "Starta ny ber\xE4kning", "Avbryt ber\xE4kningen",
         "F\xF6r dessa driftsdata finns ingen l\xF6sning med standardskivor och standardremmar.",
         "Om ni tar bort det ena eller b\xE4gge valm\xF6jligheterna, kan ni genomf\xF6ra en ber\xE4kning p\xE5 nytt.",
         "Standardskivor", "Standardremmar", timing ? "Visar protokoll" : "Visa protokoll", "Inst\xE4llningar"},
        {"DIALOG_ES_NEW_CALC", "Zervolan", "Iniciar nuevo c\xE1lculo", "Cancelar c\xE1lculo",
         "Para estos datos no existe ninguna soluci\xF3n con correa y polea est\xE1ndar.",
         timing ? "Al desactivar uno o ambas opciones, puedo regenerar un c\xE1lculo."
                : "Al desactivar una o ambas opciones, puede regenerar un c\xE1lculo.",
         "Polea est\xE1ndar", "Correa est\xE1ndar", "Ver protocolo", "Ajustes"},
    };
}

DialogTemplate waitTemplate(EngineKind kind) {
    DialogTemplate tmpl;
    tmpl.name = "WARTEN";
    tmpl.caption = "";
    tmpl.width = 160;
    tmpl.height = 48;
    tmpl.controls = {
        ControlTemplate{engine_control::kWaitText, ControlKind::Static,
                        kind == EngineKind::Timing ? "Bitte warten..." : "Bitte warten ..", 10, 8, 140, 12,
                        style::AlignCenter},
        ControlTemplate{engine_control::kStatus, ControlKind::Static, "", 10, 26, 140, 12, style::AlignCenter},
    };
    return tmpl;
}

} // namespace

std::vector<DialogTemplate> engineTemplates(EngineKind kind) {
    std::vector<DialogTemplate> templates{waitTemplate(kind)};
    for (const NewCalcTexts& texts : newCalcTexts(kind))
        templates.push_back(newCalcTemplate(texts));
    return templates;
}

void registerEngineTemplates(EngineKind kind) {
    for (DialogTemplate& tmpl : engineTemplates(kind))
        platform::ui::programTemplates().add(std::move(tmpl));
}

} // namespace engines
