// The `Bedingung` and `Verzweigung` records as the editors read and write them whole.
#include "host/model/editor_records.h"

#include "platform/base/numbers.h"

namespace host {
namespace {

// Builds the numbered field names, e.g. ("Wert2_", 10) gives "Wert2_10".
std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

std::string textField(RecordStore& store, KlasseHandle table, ObjNr nr, std::string_view name) {
    std::string value;
    // The store's result is not looked at; the text is empty unless getText writes into it.
    store.getText(table, nr, name, value);
    return value;
}

int intField(RecordStore& store, KlasseHandle table, ObjNr nr, std::string_view name) {
    std::int32_t value = 0;
    store.getInt(table, nr, name, value);
    return value;
}

} // namespace

std::vector<std::pair<ObjNr, BedingungRecord>> readConditions(RecordStore& store, const FormTables& tables) {
    std::vector<std::pair<ObjNr, BedingungRecord>> result;
    const KlasseHandle t = tables.Bedingung;
    // Number 0 asks for the first record and a returned 0 ends the chain, so an empty table gives
    // an empty list.
    for (ObjNr nr = store.NextObjekt(t, 0); nr != 0; nr = store.NextObjekt(t, nr)) {
        BedingungRecord r;
        r.Var_1 = textField(store, t, nr, "Var_1");
        r.Op_1 = intField(store, t, nr, "Op_1");
        r.Formel_1 = textField(store, t, nr, "Formel_1");
        r.Verknupfen = intField(store, t, nr, "Verknupfen");
        r.Op_2 = intField(store, t, nr, "Op_2");
        r.Formel_2 = textField(store, t, nr, "Formel_2");
        r.Var_2 = textField(store, t, nr, "Var_2");
        r.Formel_3 = textField(store, t, nr, "Formel_3");
        r.Formel_4 = textField(store, t, nr, "Formel_4");
        result.emplace_back(nr, std::move(r));
    }
    return result;
}

std::vector<std::pair<ObjNr, VerzweigungRecord>> readBranches(RecordStore& store, const FormTables& tables) {
    std::vector<std::pair<ObjNr, VerzweigungRecord>> result;
    const KlasseHandle t = tables.Verzweigung;
    for (ObjNr nr = store.NextObjekt(t, 0); nr != 0; nr = store.NextObjekt(t, nr)) {
        VerzweigungRecord r;
        r.Var_1 = textField(store, t, nr, "Var_1");
        r.Var_2 = textField(store, t, nr, "Var_2");
        for (int k = 1; k <= kBranchPairs; ++k) {
            // Fields Wert1_1 .. Wert1_10 go to indices 0 .. 9.
            r.Wert1[static_cast<size_t>(k - 1)] = intField(store, t, nr, numbered("Wert1_", k));
            r.Wert2[static_cast<size_t>(k - 1)] = textField(store, t, nr, numbered("Wert2_", k));
        }
        result.emplace_back(nr, std::move(r));
    }
    return result;
}

bool writeCondition(RecordStore& store, const FormTables& tables, ObjNr nr, const BedingungRecord& r) {
    const KlasseHandle t = tables.Bedingung;
    // The && chain stops at the first failed write, so a false result can leave the earlier fields
    // already overwritten.
    return store.setText(t, nr, "Var_1", r.Var_1) && store.setInt(t, nr, "Op_1", r.Op_1) &&
           store.setText(t, nr, "Formel_1", r.Formel_1) && store.setInt(t, nr, "Verknupfen", r.Verknupfen) &&
           store.setInt(t, nr, "Op_2", r.Op_2) && store.setText(t, nr, "Formel_2", r.Formel_2) &&
           store.setText(t, nr, "Var_2", r.Var_2) && store.setText(t, nr, "Formel_3", r.Formel_3) &&
           store.setText(t, nr, "Formel_4", r.Formel_4);
}

bool writeBranch(RecordStore& store, const FormTables& tables, ObjNr nr, const VerzweigungRecord& r) {
    const KlasseHandle t = tables.Verzweigung;
    // Both names first, then the ten pairs in order; the first failed write ends it with false.
    if (!store.setText(t, nr, "Var_1", r.Var_1) || !store.setText(t, nr, "Var_2", r.Var_2))
        return false;
    for (int k = 1; k <= kBranchPairs; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        if (!store.setInt(t, nr, numbered("Wert1_", k), r.Wert1[i]) ||
            !store.setText(t, nr, numbered("Wert2_", k), r.Wert2[i]))
            return false;
    }
    return true;
}

ObjNr appendCondition(RecordStore& store, const FormTables& tables, const BedingungRecord& record) {
    // AppendObjekt gives 0 when no record was added; nothing is written then.
    const ObjNr nr = store.AppendObjekt(tables.Bedingung);
    if (nr == 0)
        return 0;
    if (!writeCondition(store, tables, nr, record)) {
        // A record whose fields could not all be written is deleted again and 0 returned, so the
        // caller gets a number only for a fully written record.
        store.DeleteObjekt(tables.Bedingung, nr);
        return 0;
    }
    return nr;
}

ObjNr appendBranch(RecordStore& store, const FormTables& tables, const VerzweigungRecord& record) {
    const ObjNr nr = store.AppendObjekt(tables.Verzweigung);
    if (nr == 0)
        return 0;
    if (!writeBranch(store, tables, nr, record)) {
        store.DeleteObjekt(tables.Verzweigung, nr);
        return 0;
    }
    return nr;
}

std::string conditionLine(const BedingungRecord& r) {
    // An operator outside 0 .. 5, such as the -1 of none, prints as nothing instead of indexing
    // past the table; Var_1 "A", Op_1 1 and Formel_1 "10" give "A     >= 10".
    const char* op = r.Op_1 >= 0 && r.Op_1 <= 5 ? kConditionOperators[r.Op_1] : "";
    return platform::formatC("%-6s%-3s%s", r.Var_1.c_str(), op, r.Formel_1.c_str());
}

std::string branchLine(const VerzweigungRecord& r) {
    // Names are padded, not cut: "X" and "Y" give "X     und Y", and a six-character name pushes
    // "und" one place right.
    return platform::formatC("%-5s und %s", r.Var_1.c_str(), r.Var_2.c_str());
}

} // namespace host
