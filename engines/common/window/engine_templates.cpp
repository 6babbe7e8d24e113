// The template files of the engine programs and the ids their code uses.
#include "engines/common/window/engine_templates.h"

namespace engines {
namespace {

using platform::ui::ControlIdName;
using platform::ui::DialogUse;
using platform::ui::ProgramDialogs;
using namespace engine_control;

std::vector<ControlIdName> beltIdNames() {
    return {{"STATUS", kStatus},
            {"WAIT_TEXT", kWaitText},
            {"STANDARD_PULLEYS", kStandardPulleysOnly},
            {"STANDARD_LENGTHS", kStandardLengthsOnly},
            {"SHOW_PROTOCOL", kShowProtocol}};
}

std::vector<DialogUse> beltUses() {
    return {{"WARTEN", {kStatus, kWaitText}},
            {"DIALOG_NEW_CALC",
             {kStandardPulleysOnly, kStandardLengthsOnly, kShowProtocol, platform::ui::IDOK, platform::ui::IDCANCEL}}};
}

ProgramDialogs makeDialogs(const char* file) { return {file, beltIdNames(), beltUses()}; }

} // namespace

const ProgramDialogs& engineDialogs(EngineKind kind) {
    static const ProgramDialogs vbelt = makeDialogs("vbeltcalc.dlg");
    static const ProgramDialogs ribbed = makeDialogs("ribbedcalc.dlg");
    static const ProgramDialogs timing = makeDialogs("timingcalc.dlg");
    switch (kind) {
    case EngineKind::VBelt:
        return vbelt;
    case EngineKind::Ribbed:
        return ribbed;
    case EngineKind::Timing:
        break;
    }
    return timing;
}

bool registerEngineTemplates(EngineKind kind) {
    return platform::ui::loadProgramTemplatesOrReport(engineDialogs(kind));
}

} // namespace engines
