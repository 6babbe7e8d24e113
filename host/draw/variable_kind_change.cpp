// Kind changes of a variable and its re-placement.
#include "host/draw/variable_kind_change.h"

#include "host/draw/draw_services.h"
#include "host/draw/form_pages.h"
#include "host/draw/form_records.h"
#include "host/draw/placed_values.h"
#include "host/draw/variable_placement.h"
#include "host/model/user_messages.h"
#include "platform/base/numbers.h"

#include <vector>

namespace host {
namespace {

// The top-left corner of a label element in form coordinates, as stored in its x1 and y1.
struct LabelPosition {
    int x = 0;
    int y = 0;
};

// The value records of the variable in record order.
std::vector<ValueRecord> valuesOf(ObjNr variable) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().VarWert;
    std::vector<ValueRecord> values;
    // Each search starts after the record found before and the walk ends at 0; records that cannot
    // be read are left out of the result.
    for (ObjNr nr = store.FindObjekt(table, 0, "VarObj", FieldValue(std::int32_t(variable))); nr != 0;
         nr = store.FindObjekt(table, nr, "VarObj", FieldValue(std::int32_t(variable)))) {
        ValueRecord value;
        if (readValue(nr, value))
            values.push_back(value);
    }
    return values;
}

// 0 when the variable has no placement.
ObjNr firstPlacement(ObjNr variable) {
    return recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(std::int32_t(variable)));
}

void setInt(ObjNr variable, const char* name, int value) {
    recordStore().setInt(formTables().Variable, variable, name, value);
}

void deleteValue(ObjNr nr) { recordStore().DeleteObjekt(formTables().VarWert, nr); }

// Points every placement of the variable that shows value `from` at value `to`.
void repointPlacements(ObjNr variable, ObjNr from, ObjNr to) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Plazierung;
    for (ObjNr nr = firstPlacement(variable); nr != 0;
         nr = store.FindObjekt(table, nr, "VarObj", FieldValue(std::int32_t(variable)))) {
        Placement p;
        // With `from` 0 a placement is repointed whatever it shows. Only a placement whose TextNr
        // is not -1 changes, which VarPlazierung gives to the first field of a placement; the
        // further fields keep their value records.
        if (readPlacement(nr, p) && (p.WertObj == from || from == 0) && p.TextNr != -1) {
            p.WertObj = to;
            writePlacement(p);
        }
    }
}

// Makes n value records of a list: the first ones take `kept` with `Status` 2, the others 0 without a value
// (also a kept 0 when `zeroIsEmpty`, as a saved field without a value). The first record made, 1 when n is 0;
// 0 after message 161.
ObjNr makeListValues(ObjNr variable, int n, const std::vector<double>& kept, bool zeroIsEmpty = false) {
    ObjNr first = 0;
    for (int i = 0; i < n; ++i) {
        // With kept {5, 0}, n 3 and zeroIsEmpty, record 0 gets 5 with Status 2 and records 1 and 2
        // get 0 with Status 0; without zeroIsEmpty record 1 would be a kept 0 with Status 2.
        const bool has = static_cast<size_t>(i) < kept.size() && !(zeroIsEmpty && kept[i] == 0.0);
        const ObjNr nr = appendValue({0, has ? kept[i] : 0.0, i, variable, has ? 2 : 0});
        if (nr == 0) {
            insufficientMemory();
            return 0;
        }
        if (first == 0)
            first = nr;
    }
    // 1 marks success with nothing made, so callers repoint only when the result is above 1.
    return first == 0 ? 1 : first;
}

// Reads the values left in Tmp in record order without clearing it.
std::vector<double> tmpValues() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Tmp;
    std::vector<double> values;
    for (ObjNr t = store.NextObjekt(table, 0); t != 0; t = store.NextObjekt(table, t)) {
        double wert = 0.0;
        store.getDouble(table, t, "Wert", wert);
        values.push_back(wert);
    }
    return values;
}

bool listTooLong(int n) {
    if (n <= kMaxListValues)
        return false;
    ShowError(platform::formatC(programText(164, "Maximum number of list variables is %d").c_str(), kMaxListValues));
    return true;
}

// List to list: the first entries stay, or the valid values move to the front of a longer list.
void listToList(ObjNr variable, int anzahl, int n) {
    // Anzahl is written before the value records are read, so the failure below leaves the new
    // count stored.
    if (listTooLong(n) || n == anzahl)
        return;
    setInt(variable, "Anzahl", n);
    const std::vector<ValueRecord> values = valuesOf(variable);
    if (values.empty()) {
        insufficientMemory();
        return;
    }
    // Shrinking keeps the first n records in record order and deletes the rest.
    if (n < anzahl) {
        for (size_t i = static_cast<size_t>(n); i < values.size(); ++i)
            deleteValue(values[i].nr);
        return;
    }
    // Growing: Anzahl 3 with values 4 (Status 2), empty, 7 (Status 2) and n 5 gives 4, 7 and three
    // empty records; every old record is deleted and the first-field placements are pointed at the
    // new first record.
    std::vector<double> kept;
    for (const ValueRecord& value : values) {
        if (value.Status == 2)
            kept.push_back(value.Wert);
        deleteValue(value.nr);
    }
    const ObjNr first = makeListValues(variable, n, kept);
    if (first > 1)
        repointPlacements(variable, 0, first);
}

} // namespace

// "&12" gives 12; an empty formula or a lone "&" gives 0.
int ListFormulaCount(std::string_view formel) {
    if (formel.size() < 2)
        return 0;
    return platform::atoiC(formel.substr(1));
}

bool placeVariableAgain(ObjNr variable, const std::function<void()>& change) {
    RecordStore& store = recordStore();
    const FormTables& tables = formTables();
    FormPages& pages = formPages();
    const ObjNr first = firstPlacement(variable);
    Placement p;
    // An unplaced variable, or one whose first placement has no label region, only runs `change`.
    if (first == 0 || !readPlacement(first, p) || p.TextNr < 0) {
        change();
        return false;
    }
    const auto labelPosition = [](int region) {
        Element label;
        readElement(elementOfRegion(region), label);
        return LabelPosition{label.x1, label.y1};
    };
    // The further placements first, so that the first one keeps its region until its values are saved.
    std::vector<LabelPosition> further;
    // The search starts after the first placement; placements of further fields (TextNr -1) are
    // skipped, because removing a label region removes the fields that follow it.
    for (ObjNr nr = store.FindObjekt(tables.Plazierung, first, "VarObj", FieldValue(std::int32_t(variable)));
         nr != 0;) {
        Placement other;
        if (readPlacement(nr, other) && other.TextNr != -1) {
            further.push_back(labelPosition(other.TextNr));
            VarPlazierungLoeschen(other.TextNr, SaveValues::No, DeleteValues::No);
            // The removal deletes the record at nr, so the search starts again after the first
            // placement.
            nr = store.FindObjekt(tables.Plazierung, first, "VarObj", FieldValue(std::int32_t(variable)));
            continue;
        }
        nr = store.FindObjekt(tables.Plazierung, nr, "VarObj", FieldValue(std::int32_t(variable)));
    }
    // Read again because the removals above can change the stored record.
    if (!readPlacement(first, p)) {
        change();
        return false;
    }
    const LabelPosition at = labelPosition(p.TextNr);
    // SaveValues::Yes copies the field values into Tmp; `change` can use or clear them, and the
    // first VarPlazierung below reads what is left and empties Tmp, so the further placements
    // start without saved values.
    VarPlazierungLoeschen(p.TextNr, SaveValues::Yes, DeleteValues::No);
    change();
    // VarPlazierung adds the scroll offsets to window coordinates, so they are taken off the
    // stored form positions here.
    VarPlazierung(variable, at.x - pages.ScrollX, at.y - pages.ScrollY);
    for (const LabelPosition& position : further)
        VarPlazierung(variable, position.x - pages.ScrollX, position.y - pages.ScrollY);
    if (pages.DoppelWerte)
        ListenWerteAktualisieren();
    return true;
}

int ApplyVariableType(ObjNr variable, std::string_view formel) {
    VariableView v;
    if (!readVariable(variable, v)) {
        insufficientMemory();
        return 0;
    }
    const int before = v.VarTyp;
    // FormulaKind gives 1 for an empty formula, 2 for a plain one, 3 for a number or '$', and 4 to
    // 7 for '#', '?', '&' and '@'.
    const FormulaKindResult kind = FormulaKind(formel);
    const int after = kind.kind;
    const bool placed = firstPlacement(variable) != 0;
    const auto firstValue = [&] {
        const std::vector<ValueRecord> values = valuesOf(variable);
        return values.empty() ? ValueRecord{} : values.front();
    };

    // A constant that stays a constant only gets its new number in its first value record; Anzahl,
    // List and placements stay.
    if (before == 3 && after == 3) {
        ValueRecord value = firstValue();
        if (value.nr != 0) {
            value.Wert = kind.number;
            writeValue(value);
        }
        return 0;
    }
    if (before == 6 && after == 6) {
        listToList(variable, v.Anzahl, ListFormulaCount(formel));
        return 0;
    }
    // Any other unchanged kind keeps everything.
    if (before == after)
        return 0;

    FormPages& pages = formPages();
    // From here on the kind changes, and ReihenfolgeNeu is set whichever path follows.
    pages.ReihenfolgeNeu = true;
    const auto setKind = [&](int anzahl, int list) {
        setInt(variable, "Anzahl", anzahl);
        setInt(variable, "List", list);
        setInt(variable, "VarTyp", after);
    };

    if (after == 6) {
        const int n = ListFormulaCount(formel);
        if (listTooLong(n))
            return 0;
        // A constant becoming a list keeps its number as the list's first entry, and the
        // placements that showed the constant's record are pointed at the new first record.
        if (before == 3) {
            const ValueRecord value = firstValue();
            std::vector<double> kept;
            if (value.nr != 0) {
                kept.push_back(value.Wert);
                deleteValue(value.nr);
            }
            const ObjNr first = makeListValues(variable, n, kept);
            if (first == 0)
                return 0;
            if (first > 1 && value.nr != 0)
                repointPlacements(variable, value.nr, first);
            setKind(n, 1);
            return 0;
        }
        // An unplaced variable gets n empty records. A placed one is re-placed: the kind is set
        // first so VarPlazierung places it as a list, the values saved from the old fields become
        // the first entries with a saved 0 left empty, and Tmp is cleared so the new field does
        // not take them again.
        if (!placed) {
            if (makeListValues(variable, n, {}) == 0)
                return 0;
        } else {
            placeVariableAgain(variable, [&] {
                setKind(n, 1);
                const std::vector<double> saved = tmpValues();
                recordStore().ClearKlasse(formTables().Tmp);
                makeListValues(variable, n, saved, true);
            });
        }
        // Sets the kind for the unplaced case; after a re-placement it writes the same values
        // again.
        setKind(n, 1);
        return 0;
    }

    if (before == 6) {
        const std::vector<ValueRecord> values = valuesOf(variable);
        // To a constant, or when placed, the first record stays and the next Anzahl-1 go; Anzahl 4
        // keeps record 0 and deletes 1 to 3. Unplaced to another kind deletes the first Anzahl
        // records.
        if (after == 3 || placed) {
            for (size_t i = 1; i < values.size() && i < static_cast<size_t>(std::max(v.Anzahl, 1)); ++i)
                deleteValue(values[i].nr);
            if (after == 3 && !values.empty()) {
                ValueRecord value = values.front();
                value.Wert = kind.number;
                writeValue(value);
            }
        } else {
            for (size_t i = 0; i < values.size() && i < static_cast<size_t>(v.Anzahl); ++i)
                deleteValue(values[i].nr);
        }
        setKind(1, 0);
        // 1 tells the caller that a list became a single value.
        return 1;
    }

    if (before == 3) {
        // A placed constant keeps its record, since each field of its placement shows that first
        // record.
        if (!placed) {
            if (const ValueRecord value = firstValue(); value.nr != 0)
                deleteValue(value.nr);
        }
        setInt(variable, "VarTyp", after);
        return 0;
    }

    if (after == 3) {
        const auto makeConstant = [&] {
            setInt(variable, "VarTyp", 3);
            ValueRecord value = firstValue();
            if (value.nr != 0) {
                value.Wert = kind.number;
                value.Status = 2;
                writeValue(value);
            } else if (appendValue({0, kind.number, 0, variable, 2}) == 0) {
                insufficientMemory();
            }
        };
        // With a value count other than 1 and fields on the form, the fields are rebuilt around
        // the change so that their count follows the new Anzahl of 1.
        if (v.Anzahl != 1 && placed) {
            placeVariableAgain(variable, [&] {
                // The constant's value is shown, not the values the old fields held.
                recordStore().ClearKlasse(formTables().Tmp);
                makeConstant();
                setKind(1, 0);
            });
        } else {
            makeConstant();
            // Anzahl and List are reset only when Anzahl differed from 1.
            if (v.Anzahl != 1)
                setKind(1, 0);
        }
        return 1;
    }

    // Changes among kinds 1, 2, 4, 5 and 7 only store the new kind; the value records stay.
    setInt(variable, "VarTyp", after);
    return 0;
}

} // namespace host
