// The formula language's view of the open form, read from and written to the record store.
#include "host/model/formula_store_adapter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace host {
namespace {

// Reads one attribute out of an object's packed data.
class PackedField {
public:
    // The attribute is looked up once, so each object read costs one offset access.
    PackedField(const RecordStore& store, KlasseHandle klasse, std::string_view name)
        : attribut_(store.findAttribut(klasse, name)) {}

    // Yields 0 when the attribute is missing or not 4 bytes wide; `memcpy` reads the value without
    // needing aligned data.
    std::int32_t integer(std::span<const std::byte> data) const {
        std::int32_t value = 0;
        if (attribut_ && attribut_->width == 4)
            std::memcpy(&value, data.data() + attribut_->offset, sizeof value);
        return value;
    }

    // Stops at the first NUL or at the field width, so a field filled to its full width needs no
    // terminator; a missing attribute gives an empty string.
    std::string text(std::span<const std::byte> data) const {
        if (!attribut_)
            return {};
        const char* begin = reinterpret_cast<const char*>(data.data() + attribut_->offset);
        return std::string(begin, strnlen(begin, static_cast<size_t>(attribut_->width)));
    }

private:
    const Attribut* attribut_;
};

} // namespace

// Only marks the index stale; the next lookup rebuilds it.
void StoreFormulaForm::refresh() { indexed_ = false; }

// Rebuilds the lookup maps when none exist yet or when any of the four tables' object counts has
// changed since the last build.
void StoreFormulaForm::ensureIndex() const {
    const std::size_t counts[] = {store_.objectCount(tables_.Variable), store_.objectCount(tables_.VarWert),
                                  store_.objectCount(tables_.Plazierung), store_.objectCount(tables_.Zuordnung)};
    // An edit that keeps every count the same is not noticed here, which is why each lookup
    // re-reads the stored attribute before trusting an index hit.
    if (indexed_ && std::equal(std::begin(counts), std::end(counts), std::begin(indexedCounts_)))
        return;
    std::copy(std::begin(counts), std::end(counts), std::begin(indexedCounts_));
    indexed_ = true;
    variableByKurz_.clear();
    firstValue_.clear();
    placementByValue_.clear();
    placementByVariable_.clear();
    zuordnungByZeiger_.clear();

    const PackedField kurz(store_, tables_.Variable, "Kurz");
    store_.forEachObjekt(tables_.Variable, [&](ObjNr nr, std::span<const std::byte> data) {
        // `try_emplace` keeps the first object in iteration order for a short name used twice.
        variableByKurz_.try_emplace(kurz.text(data), nr);
    });
    const PackedField valueOwner(store_, tables_.VarWert, "VarObj");
    store_.forEachObjekt(tables_.VarWert, [&](ObjNr nr, std::span<const std::byte> data) {
        // Maps each variable to its first value record in iteration order.
        firstValue_.try_emplace(valueOwner.integer(data), nr);
    });
    const PackedField wertObj(store_, tables_.Plazierung, "WertObj");
    const PackedField placedVariable(store_, tables_.Plazierung, "VarObj");
    store_.forEachObjekt(tables_.Plazierung, [&](ObjNr nr, std::span<const std::byte> data) {
        placementByValue_.try_emplace(wertObj.integer(data), nr);
        // Keeps the first placement per value record and per variable.
        placementByVariable_.try_emplace(placedVariable.integer(data), nr);
    });
    const PackedField zeiger(store_, tables_.Zuordnung, "Zeiger");
    const PackedField used(store_, tables_.Zuordnung, "VarObj");
    store_.forEachObjekt(tables_.Zuordnung, [&](ObjNr, std::span<const std::byte> data) {
        // Unlike the maps above, this one keeps every used variable for a `Zeiger`, in iteration
        // order.
        zuordnungByZeiger_[zeiger.integer(data)].push_back(used.integer(data));
    });
}

// Reads the table directly, without the index, and includes variables whose short name is empty.
std::vector<FormulaVariable> StoreFormulaForm::variables() const {
    std::vector<FormulaVariable> result;
    const PackedField kurz(store_, tables_.Variable, "Kurz");
    store_.forEachObjekt(tables_.Variable, [&](ObjNr nr, std::span<const std::byte> data) {
        result.push_back({nr, kurz.text(data)});
    });
    return result;
}

int StoreFormulaForm::assignedVariable(int owner, std::string_view kurz) const {
    ensureIndex();
    const auto it = zuordnungByZeiger_.find(owner);
    if (it == zuordnungByZeiger_.end())
        return 0;
    std::string candidate;
    // The short name is read fresh from the store for each candidate, so a renamed variable is
    // matched by its current name.
    for (ObjNr used : it->second) {
        if (store_.getText(tables_.Variable, used, "Kurz", candidate) && candidate == kurz)
            return used;
    }
    return 0;
}

int StoreFormulaForm::variableByShortName(std::string_view kurz) const {
    ensureIndex();
    const auto it = variableByKurz_.find(std::string(kurz));
    std::string stored;
    // An index hit counts only if the record still carries that short name; otherwise the whole
    // table is searched.
    if (it != variableByKurz_.end() && store_.getText(tables_.Variable, it->second, "Kurz", stored) && stored == kurz)
        return it->second;
    return store_.FindObjekt(tables_.Variable, 0, "Kurz", std::string(kurz));
}

ObjNr StoreFormulaForm::firstValueRecord(ObjNr variable) const {
    // Variable 0 returns 0 without building the index.
    if (variable == 0)
        return 0;
    ensureIndex();
    const auto it = firstValue_.find(variable);
    std::int32_t owner = 0;
    if (it != firstValue_.end() && store_.getInt(tables_.VarWert, it->second, "VarObj", owner) && owner == variable)
        return it->second;
    return store_.FindObjekt(tables_.VarWert, 0, "VarObj", variable);
}

// List index 0 means the first record. Other indexes are searched from the first record onward, by
// the `Index` attribute.
ObjNr StoreFormulaForm::valueRecordAt(ObjNr variable, int listIndex) const {
    const ObjNr first = firstValueRecord(variable);
    if (first == 0 || listIndex == 0)
        return first;
    return store_.FindObjekt(tables_.VarWert, first, "Index", listIndex);
}

ObjNr StoreFormulaForm::placementOfValue(ObjNr valueRecord) const {
    return indexedPlacement(placementByValue_, "WertObj", valueRecord);
}

ObjNr StoreFormulaForm::placementOfVariable(ObjNr variable) const {
    return indexedPlacement(placementByVariable_, "VarObj", variable);
}

ObjNr StoreFormulaForm::indexedPlacement(const std::unordered_map<ObjNr, ObjNr>& index, std::string_view attribute,
                                         ObjNr key) const {
    if (key == 0)
        return 0;
    ensureIndex();
    const auto it = index.find(key);
    // Most values of a large form are not placed: a miss of a fresh index is trusted, or every repaint
    // of an unplaced value would walk all placements.
    if (it == index.end())
        return 0;
    std::int32_t stored = 0;
    // A hit is checked against the stored attribute; if the record no longer matches, the whole
    // placement table is searched.
    if (store_.getInt(tables_.Plazierung, it->second, attribute, stored) && stored == key)
        return it->second;
    return store_.FindObjekt(tables_.Plazierung, 0, attribute, key);
}

// Reports why no value was found: no record at all, no record with that index, or an index record
// that belongs to another variable.
OperandValue StoreFormulaForm::operandValue(int variable, int listIndex) const {
    const ObjNr first = firstValueRecord(variable);
    if (first == 0)
        return {OperandValue::Found::NoRecord};
    ObjNr record = first;
    std::int32_t list = 0;
    store_.getInt(tables_.Variable, variable, "List", list);
    // A list index is honoured only for a list variable; for any other variable the first record
    // is used.
    if (listIndex != 0 && list != 0) {
        record = store_.FindObjekt(tables_.VarWert, first, "Index", listIndex);
        if (record == 0)
            return {OperandValue::Found::NoIndex};
        std::int32_t owner = 0;
        store_.getInt(tables_.VarWert, record, "VarObj", owner);
        // The search from `first` can run past this variable's own records, so the owner is
        // checked.
        if (owner != variable)
            return {OperandValue::Found::OtherVariable};
    }
    OperandValue value{OperandValue::Found::Ok};
    std::int32_t status = 0;
    // The read results are not checked; a field that cannot be read leaves its default in `value`.
    store_.getDouble(tables_.VarWert, record, "Wert", value.wert);
    store_.getInt(tables_.VarWert, record, "Status", status);
    value.status = status;
    return value;
}

// For a list variable, adds the first record's value and then the values at indexes 1, 2, … until
// an index is missing or belongs to another variable. With values 1.5, 2 and 3 this gives 6.5; a
// variable that is not a list gives only its first value.
double StoreFormulaForm::listSum(int variable) const {
    const ObjNr first = firstValueRecord(variable);
    if (first == 0)
        return 0.0;
    double sum = 0.0;
    store_.getDouble(tables_.VarWert, first, "Wert", sum);
    std::int32_t list = 0;
    store_.getInt(tables_.Variable, variable, "List", list);
    if (list == 0)
        return sum;
    for (std::int32_t index = 1;; ++index) {
        const ObjNr record = store_.FindObjekt(tables_.VarWert, first, "Index", index);
        std::int32_t owner = 0;
        if (record == 0 || !store_.getInt(tables_.VarWert, record, "VarObj", owner) || owner != variable)
            return sum;
        double wert = 0.0;
        store_.getDouble(tables_.VarWert, record, "Wert", wert);
        sum += wert;
    }
}

FormulaOwnerTexts StoreFormulaForm::ownerTexts(int variable) const {
    FormulaOwnerTexts texts;
    // When the name cannot be read, all texts come back empty. Failing reads of the short name or
    // formula leave just those fields empty.
    if (!store_.getText(tables_.Variable, variable, "Name", texts.name))
        return {};
    store_.getText(tables_.Variable, variable, "Kurz", texts.kurz);
    store_.getText(tables_.Variable, variable, "Formel", texts.formel);
    return texts;
}

bool StoreFormulaForm::hasConditions() const { return store_.objectCount(tables_.Bedingung) > 0; }

// Returns the new Formel record, or 0 on failure.
int StoreFormulaForm::storeFormula(std::string_view text, int owner, int first, int last) {
    const ObjNr formel = store_.InsertObjekt(tables_.Formel, {std::string(text), owner, first, last});
    if (formel == 0)
        return 0;
    // If the owner cannot be linked to the new record, the record is deleted again, so a failed
    // call leaves no unlinked Formel record behind.
    if (!store_.setInt(tables_.Variable, owner, "FormelObj", formel)) {
        store_.DeleteObjekt(tables_.Formel, formel);
        return 0;
    }
    return formel;
}

} // namespace host
