// Look-ups of a form's variables through the form tables.
#include "host/model/form_accessors.h"

namespace host {

ObjNr GetVariableNr(RecordStore& store, const FormTables& tables, int n) {
    ObjNr nr = 0;
    for (int step = 0; step <= n; ++step) {
        nr = store.NextObjekt(tables.Variable, nr);
        if (nr == 0)
            return 0; // past the end; another step would start over at the first
    }
    return nr;
}

int GetVarWertByKurz(RecordStore& store, const FormTables& tables, std::string_view kurz, double& wert,
                     std::string& text) {
    const ObjNr variable = store.FindObjekt(tables.Variable, 0, "Kurz", std::string(kurz));
    const ObjNr value = variable ? store.FindObjekt(tables.VarWert, 0, "VarObj", variable) : 0;
    double found = 0;
    if (value == 0 || !store.getDouble(tables.VarWert, value, "Wert", found))
        return 0;
    wert = found;
    text.clear();
    if (const ObjNr placement = store.FindObjekt(tables.Plazierung, 0, "VarObj", variable))
        store.getText(tables.Plazierung, placement, "Inhalt", text);
    return 1;
}

} // namespace host
