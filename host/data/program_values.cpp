// Handing the open form's values to the exchange table and copying a program's results back.
#include "host/data/program_values.h"

#include "common/message_sink.h"
#include "host/model/form_document.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

namespace host {
namespace {

// The slot count of the last hand-over. It is reset to 0 first, so after a failed hand-over
// FetchProgramValues copies nothing back.
int handedOver = 0;

// The first `Plazierung` of each `VarWert`, found in one walk instead of one search per value.
std::unordered_map<ObjNr, ObjNr> firstPlacements(FormDocument& document) {
    // try_emplace keeps the first placement met for each WertObj, so later placements of the same
    // value are ignored. Placements whose WertObj cannot be read are left out.
    std::unordered_map<ObjNr, ObjNr> placements;
    RecordStore& store = document.store;
    for (ObjNr p = store.NextObjekt(document.tables.Plazierung, 0); p != 0;
         p = store.NextObjekt(document.tables.Plazierung, p)) {
        std::int32_t wertObj = 0;
        if (store.getInt(document.tables.Plazierung, p, "WertObj", wertObj) != 0)
            placements.try_emplace(wertObj, p);
    }
    return placements;
}

// What a `VarWert` hands over, or the caption text of the read that failed.
struct ValueRecord {
    // This stays empty until all three reads succeed. On a failure only failedText and
    // failedCaption are set, and a non-null failedCaption marks the failure.
    std::string kurz;
    int failedText = 0;
    const char* failedCaption = nullptr;
};

// The value's variable and that variable's VarTyp must both be readable before Kurz is taken. Each
// failing step returns its own message number and caption.
ValueRecord readValueRecord(FormDocument& document, ObjNr valueRecord) {
    RecordStore& store = document.store;
    std::int32_t variable = 0;
    if (store.getInt(document.tables.VarWert, valueRecord, "VarObj", variable) == 0)
        return {{}, 241, "Error with Get VarObj"};
    std::int32_t varTyp = 0;
    if (store.getInt(document.tables.Variable, variable, "VarTyp", varTyp) == 0)
        return {{}, 242, "Error with Get IOTyp"};
    ValueRecord record;
    if (store.getText(document.tables.Variable, variable, "Kurz", record.kurz) == 0)
        return {{}, 243, "Error with Get VarKurz"};
    return record;
}

bool isSound(const DLL6Variable& slot) {
    // Rejects NaN and infinite values, and a Text array with no zero byte anywhere in its fixed
    // size.
    return std::isfinite(slot.Wert) && std::memchr(slot.Text, 0, sizeof slot.Text) != nullptr;
}

} // namespace

DLL6Variable* DLL6_Werte_Setzen() {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    handedOver = 0;
    KALDOR_Set_FormularVersion(document.header.FormularVersion.c_str());
    DLL6Variable* table = KALDOR_Init_DLL6(nullptr);
    const std::unordered_map<ObjNr, ObjNr> placements = firstPlacements(document);
    int index = 0;
    // Slots are filled in store order. FetchProgramValues relies on that same order to pair slot i
    // with the i-th VarWert.
    for (ObjNr nr = store.NextObjekt(document.tables.VarWert, 0); nr != 0 && index < kVarxchMaxVariables;
         nr = store.NextObjekt(document.tables.VarWert, nr)) {
        const ValueRecord record = readValueRecord(document, nr);
        if (record.failedCaption) {
            common::showMessage(platform::formatC("WertObj:%ld.", static_cast<long>(nr)),
                                programText(record.failedText, record.failedCaption));
            return nullptr;
        }
        double wert = 0.0;
        std::int32_t status = 0;
        store.getDouble(document.tables.VarWert, nr, "Wert", wert);
        store.getInt(document.tables.VarWert, nr, "Status", status);
        std::string inhalt;
        const auto placement = placements.find(nr);
        if (placement != placements.end())
            store.getText(document.tables.Plazierung, placement->second, "Inhalt", inhalt);
        // A value without a placement hands over a null text rather than an empty one.
        const char* text = placement != placements.end() ? inhalt.c_str() : nullptr;
        // A slot the table refuses ends the hand-over without a message and leaves handedOver at
        // 0.
        if (KALDOR_DLL6_Intern_SetVar(index, record.kurz.c_str(), static_cast<char>(status), wert, text) == 0)
            return nullptr;
        ++index;
    }
    KALDOR_Set_DLL6_MaxAnzVar(index);
    KALDOR_Set_DLL6_Benutzt(0);
    // The language slot goes after the counted ones, outside the count just set and outside
    // handedOver, so it is never copied back.
    if (index < kVarxchMaxVariables - 1)
        KALDOR_DLL6_Intern_SetVar(index, "SD_01", 0, document.AktuelleSprache, nullptr);
    handedOver = index;
    return table;
}

int slotsHandedOver() { return handedOver; }

int PrepareProgramValues() { return DLL6_Werte_Setzen() != nullptr ? 1 : 0; }

void FetchProgramValues(DLL6Variable* table) {
    if (!table || !KALDOR_Get_DLL6_Benutzt())
        return;
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    const std::unordered_map<ObjNr, ObjNr> placements = firstPlacements(document);
    int refused = 0;
    int index = 0;
    // index advances in the loop header, so a refused slot still moves on and slot i always meets
    // the i-th VarWert. This pairing holds only while the records are in the same order as at
    // hand-over.
    for (ObjNr nr = store.NextObjekt(document.tables.VarWert, 0); nr != 0 && index < handedOver;
         nr = store.NextObjekt(document.tables.VarWert, nr), ++index) {
        // An unreadable record ends the copy without a message, and the version text is then not
        // taken over.
        if (readValueRecord(document, nr).failedCaption)
            return;
        const DLL6Variable& slot = table[index];
        // A program may leave anything in the shared table; only numbers and terminated texts reach the form.
        if (!isSound(slot)) {
            ++refused;
            continue;
        }
        store.setDouble(document.tables.VarWert, nr, "Wert", slot.Wert);
        // Through unsigned char, a status byte of -1 is stored as 255, not as a negative number.
        store.setInt(document.tables.VarWert, nr, "Status", static_cast<unsigned char>(slot.Status));
        const auto placement = placements.find(nr);
        if (placement != placements.end())
            store.setText(document.tables.Plazierung, placement->second, "Inhalt", slot.Text);
    }
    // The version is taken even when slots were refused. A version text "ABCDEFGHIJ" is stored as
    // "ABCDEFG".
    document.header.FormularVersion = std::string(KALDOR_Get_FormularVersion()).substr(0, 7);
    if (refused > 0)
        common::showMessage(platform::formatC("%d value(s) returned by the program were not usable and were not "
                                              "taken into the form.",
                                              refused),
                            std::nullopt, common::MessageIcon::Warning);
}

} // namespace host
