// Exchange tables as the framework dialog programs read them (the timing assistant and its speeds page, the belt
// size, hub type, shaft position, operating conditions and condition note programs, Lumo), and the texts their
// silent modes write back: the input is the table's slots, 288 bytes each, at most 96 of them, read in each of
// the programs' languages.
#include "dialogs/framework/Lumo/laengen_daten.h"
#include "dialogs/framework/common/form_data.h"
#include "dialogs/framework/common/timing/drive_data.h"
#include "dialogs/framework/condnote/condnote.h"
#include "dialogs/framework/hubtype/hub_type.h"
#include "dialogs/framework/rirovave/speeds_program.h"
#include "dialogs/framework/shaftpos/shaft_position.h"
#include "dialogs/framework/tbsize/belt_size.h"
#include "dialogs/framework/umwelt/operating_conditions.h"
#include "fuzz/exchange_table.h"
#include "fuzz/silent_messages.h"

#include <vector>

namespace {

void readAsTheProgramsDo(std::vector<DLL6Variable>& table, int languageCode) {
    common::InPlaceWriter writer(table);
    dialogs::framework::FormData form(table, languageCode, writer);

    tbassist::DriveData drive;
    (void)drive.WerteAusFormularLesen(form);
    (void)drive.ProfileNames();
    tbassist::DriveData speeds;
    int debug = 0;
    (void)rirovave::ReadFormVariables(form, speeds, debug);

    tbsize::BeltSizeData size;
    (void)tbsize::ReadFormVariables(form, size);
    hubtype::HubTypeData hub;
    (void)hub.ReadFromForm(form);
    shaftpos::ShaftPosData shaft;
    (void)shaftpos::ReadFormVariables(form, shaft);
    umwelt::UmweltData conditions;
    if (umwelt::ReadFormVariables(form, conditions) != 0)
        (void)umwelt::summaryLines(umwelt::stateFromForm(conditions, dialogs::framework::SprachIndex(languageCode)));
    condnote::ConditionData note;
    (void)condnote::ReadFormVariables(form, note);
    lumo::LaengenDaten lengths;
    lumo::WerteAusFormularLesen(lengths, form);

    // The silent modes rewrite their texts from what they read.
    hubtype::rewriteText(form);
    shaftpos::rewriteTexts(form);
    umwelt::rebuildOutputs(form);
    condnote::WriteConditionTexts(form, note);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SilentMessages silent;
    for (int languageCode : {40, 30, 36, 109, 112}) {
        std::vector<DLL6Variable> table = fuzz::exchangeTable(data, size, 96);
        readAsTheProgramsDo(table, languageCode);
    }
    return 0;
}
