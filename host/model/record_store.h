// The in-memory record store: Klassen (tables with packed, typed attributes) and their chains of objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace host {

// An object number: unique over all Klassen of a store as long as no load lowers the counter; 0 means
// "no object" in results, arguments and reference attributes.
using ObjNr = std::int32_t;

// The attribute type codes (`AttributTyp`) and their widths: `s` text of n characters plus its zero
// (width n + 1), `i` and `l` 32-bit integers, `d` double, `c` one byte, `p` a text block handle (text
// Klassen only), `K` and `k` 32-bit keys into the Klasse named in the descriptor.
namespace attribut_typ {
inline constexpr char kText = 's';
inline constexpr char kInt = 'i';
inline constexpr char kLong = 'l';
inline constexpr char kDouble = 'd';
inline constexpr char kChar = 'c';
inline constexpr char kPointer = 'p';
inline constexpr char kKey = 'K';
inline constexpr char kKeySecond = 'k';
} // namespace attribut_typ

// True for the eight codes above.
bool isAttributTyp(int code);

// Longest Klasse or attribute name (the 44-byte fields hold it with its terminating zero).
inline constexpr std::size_t kMaxNameLength = 43;

// Longest declared length of an `s` attribute this store accepts.
inline constexpr int kMaxTextLength = 65534;

// One attribute as CreateKlasse takes it: name, type code, the declared length n for `s`, the key Klasse
// name for `K` and `k`.
struct AttributSpec {
    std::string_view name;
    char typ = attribut_typ::kInt;
    int length = 0;
    std::string_view keyKlasse = {};
};

// The descriptor of an attribute of a Klasse.
struct Attribut {
    std::string name;
    char typ = 0;
    std::string keyKlasse; // only for `K` and `k`
    int width = 0;         // bytes
    int offset = 0;        // bytes before it in an object's packed data
};

// One attribute value as the record calls pass it: `c`, `i`, `l`, `p`, `K`, `k` as a 32-bit integer (of a
// `c` the low byte is stored and a read gives 0..255), `d` as a double, `s` as a text (Windows-1252 bytes).
// A value of the wrong kind for its attribute is refused.
using FieldValue = std::variant<std::int32_t, double, std::string>;

struct Klasse;
struct Objekt;

// A reference to a Klasse of a store; empty (nullptr) stands for "no Klasse". A handle stays valid until
// FreeKlasse or the store's end.
using KlasseHandle = Klasse*;

// The record store. Every operation takes the Klasse by its handle, which must be empty or a live Klasse
// of this store. Results that find nothing are 0 or empty; nothing throws.
//
// Form code reaches the form through recordStore() and formTables() (form_tables.h), for example
//   recordStore().getText(formTables().Variable, nr, "Kurz", kurz);
//   recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(variableNr));
//
// Lookups by number find the first object of that number in chain order (numbers repeat only after a
// load lowered the counter). They go through an index, so they cost the same for every object.
class RecordStore {
public:
    RecordStore();
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // --- Klassen ---

    // A new Klasse with an empty chain, appended at the end of the list of all Klassen. Widths are n + 1
    // for `s`, 4 for `i`, `l`, `p`, `K`, `k`, 1 for `c`, 8 for `d`; offsets are their running sums.
    // Empty when a name is empty, longer than 43 bytes or holds white space (a key Klasse name may be empty),
    // a type code is unknown, or an `s` length lies outside 0..kMaxTextLength.
    KlasseHandle CreateKlasse(std::string_view name, std::span<const AttributSpec> attributes);
    KlasseHandle CreateKlasse(std::string_view name, std::initializer_list<AttributSpec> attributes) {
        return CreateKlasse(name, std::span<const AttributSpec>(attributes.begin(), attributes.size()));
    }

    // The first Klasse of that exact (case-sensitive) name; empty when none.
    KlasseHandle FindKlasse(std::string_view name) const;

    // Unlinks the Klasse and frees it with the objects it still holds (callers clear it first; cache
    // entries that point into it are emptied).
    void FreeKlasse(KlasseHandle klasse);

    // Frees every Klasse.
    void freeAllKlassen();

    // The Klasse after / before the given one; the first / last Klasse when given empty; empty at the end.
    KlasseHandle NextKlasse(KlasseHandle klasse) const;
    KlasseHandle PrevKlasse(KlasseHandle klasse) const;

    // Schema queries: 1, or 0 with an empty or zero result when the handle is empty or the index is out of
    // range (the out value is left untouched by GetKlasseName then).
    int GetKlasseName(KlasseHandle klasse, std::string& name) const;
    int GetAttributTyp(KlasseHandle klasse, int index, char& typ) const;
    int GetAttributName(KlasseHandle klasse, int index, std::string& name) const;

    // The descriptors in declaration order (empty for an empty handle) and the packed data size.
    std::span<const Attribut> attributes(KlasseHandle klasse) const;
    int dataSize(KlasseHandle klasse) const;
    // The descriptor of that name (exact, case-sensitive), or nullptr.
    const Attribut* findAttribut(KlasseHandle klasse, std::string_view name) const;

    // --- Objects ---

    // Appends an object with the next number and one value per attribute in attribute order; texts longer
    // than their attribute are cut. Its number, or 0 (nothing added) when the count or a kind of the values
    // does not fit the schema.
    ObjNr InsertObjekt(KlasseHandle klasse, std::span<const FieldValue> values);
    ObjNr InsertObjekt(KlasseHandle klasse, std::initializer_list<FieldValue> values) {
        return InsertObjekt(klasse, std::span<const FieldValue>(values.begin(), values.size()));
    }

    // Appends an object with the next number and zero-filled data; its number, or 0 for an empty handle.
    ObjNr AppendObjekt(KlasseHandle klasse);

    // Every attribute value in attribute order (a text up to its terminating zero); 1, or 0 when the object
    // is not in the Klasse.
    int GetObjekt(KlasseHandle klasse, ObjNr nr, std::vector<FieldValue>& values) const;

    // Overwrites every attribute; 1, or 0 (nothing changed) when the object is missing or the values do not
    // fit the schema as for InsertObjekt.
    int SetObjekt(KlasseHandle klasse, ObjNr nr, std::span<const FieldValue> values);
    int SetObjekt(KlasseHandle klasse, ObjNr nr, std::initializer_list<FieldValue> values) {
        return SetObjekt(klasse, nr, std::span<const FieldValue>(values.begin(), values.size()));
    }

    // The raw value: copies the attribute's full width into `dest` / from `source` (which must be at least
    // that wide). 1, or 0 (buffer or object untouched) when the name or the object is unknown or the buffer
    // is too small. A successful lookup is remembered in the operation's one-entry cache; a failed one
    // (unknown name or number) empties that cache entry.
    int GetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, std::span<std::byte> dest);
    int SetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, std::span<const std::byte> source);

    // The typed value, with the caches as above. 1, or 0 (out value untouched, object unchanged) when the
    // name or the object is unknown or the value's kind does not fit the attribute. A text is cut at the
    // attribute's length.
    int GetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, FieldValue& value);
    int SetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, const FieldValue& value);

    // Convenience forms of the typed GetAttribut / SetAttribut.
    int getInt(KlasseHandle klasse, ObjNr nr, std::string_view name, std::int32_t& value);
    int getDouble(KlasseHandle klasse, ObjNr nr, std::string_view name, double& value);
    int getText(KlasseHandle klasse, ObjNr nr, std::string_view name, std::string& value);
    int setInt(KlasseHandle klasse, ObjNr nr, std::string_view name, std::int32_t value) {
        return SetAttribut(klasse, nr, name, FieldValue(value));
    }
    int setDouble(KlasseHandle klasse, ObjNr nr, std::string_view name, double value) {
        return SetAttribut(klasse, nr, name, FieldValue(value));
    }
    int setText(KlasseHandle klasse, ObjNr nr, std::string_view name, std::string_view value) {
        return SetAttribut(klasse, nr, name, FieldValue(std::string(value)));
    }

    // Unlinks and frees the object and empties every cursor and cache entry that holds it. The number of
    // the object that followed it; 0 when it was the last or is not in the Klasse.
    ObjNr DeleteObjekt(KlasseHandle klasse, ObjNr nr);

    // Walks: the first object for 0, else the one after (before) `nr`; 0 at the end, for an empty handle,
    // a Klasse without objects or a number not in the Klasse. Each has a one-entry cursor, so a walk that
    // passes on the number just returned costs one step per object; a walk whose body deletes the current
    // object ends there.
    ObjNr NextObjekt(KlasseHandle klasse, ObjNr nr);
    ObjNr PrevObjekt(KlasseHandle klasse, ObjNr nr);

    // The first object after `after` (from the first for 0) whose attribute equals the value: integers and
    // bytes equal, doubles exactly equal, texts exactly and case-sensitively equal. 0 when none matches,
    // `after` is missing or last, the name is unknown or the value's kind does not fit.
    ObjNr FindObjekt(KlasseHandle klasse, ObjNr after, std::string_view name, const FieldValue& value) const;

    // Deletes every object, as DeleteObjekt of the first until none is left would.
    void ClearKlasse(KlasseHandle klasse);

    // The number of objects (not capped).
    std::size_t objectCount(KlasseHandle klasse) const;

    // Calls `visit` for each object in chain order with its number and its packed data (dataSize bytes,
    // values at their offsets). Touches no cursor or cache.
    void forEachObjekt(KlasseHandle klasse,
                       const std::function<void(ObjNr nr, std::span<const std::byte> data)>& visit) const;

    // The packed data of the first object of that number (dataSize bytes, values at their offsets), for
    // reads and writes through the descriptors of findAttribut without a look-up by name; nullptr when the
    // object is not in the Klasse. Valid until the object is deleted. Touches no cursor or cache.
    const std::byte* objectData(KlasseHandle klasse, ObjNr nr) const;
    std::byte* objectData(KlasseHandle klasse, ObjNr nr);

    // Grows whenever a Klasse is made or freed or an object is added or deleted (values changing leave it
    // as it is): caches of the form's structure compare it.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // --- Text Klassen: a `Text` attribute (type `p`) and a `Size` attribute (type `i`) ---

    // A new text block owned by the store; its handle (never 0) is what a `p` attribute holds.
    std::int32_t allocateTextBlock(std::string bytes);
    // The bytes of a block; empty for handle 0 or a freed handle.
    std::string_view textBlock(std::int32_t handle) const;
    // Frees a block; freeing 0 or a freed handle does nothing.
    void freeTextBlock(std::int32_t handle);

    // Appends an object whose `Text` is a new block holding `bytes` and whose `Size` is their count; its
    // number, or 0 when the Klasse is no text Klasse.
    ObjNr insertTextObject(KlasseHandle klasse, std::string_view bytes);
    // Replaces the object's block by a new one holding `bytes` and sets `Size`; 1, or 0 when missing.
    int SetTextBlock(KlasseHandle klasse, ObjNr nr, std::string_view bytes);
    // The object's block (its `Size` bytes); empty when the object or its block is missing.
    std::string_view textBlock(KlasseHandle klasse, ObjNr nr) const;

    // Frees the object's text block, then DeleteObjekt; result as DeleteObjekt.
    ObjNr DeleteTextObjekt(KlasseHandle klasse, ObjNr nr);
    // DeleteTextObjekt of the first object until none is left.
    void ClearTextKlasse(KlasseHandle klasse);

    // --- Counters and caches ---

    // `ObjNrZaehler`: the last number given out (0 at start); new objects get it plus one.
    ObjNr ObjNrZaehler() const { return objNrZaehler_; }
    void setObjNrZaehler(ObjNr value) { objNrZaehler_ = value; }
    // `MaxGeladeneObjNr`: the largest number a load has ever given an object (compared unsigned).
    ObjNr MaxGeladeneObjNr() const { return maxGeladeneObjNr_; }
    void noteLoadedObjNr(ObjNr nr);

    // Empties the two cursors and the two attribute caches (the loaders do so before they read).
    void emptyCaches();

private:
    struct CacheEntry {
        Klasse* klasse = nullptr;
        Objekt* objekt = nullptr;
    };

    // Appends a zero-filled object and gives it the next number.
    ObjNr linkNewObjekt(Klasse& klasse);
    ObjNr nextObjNr();
    void forgetCachesOf(const Objekt* objekt);
    Objekt* cachedLookup(CacheEntry& cache, KlasseHandle klasse, ObjNr nr);
    ObjNr stepCursor(CacheEntry& cursor, KlasseHandle klasse, ObjNr nr, bool forward);

    std::vector<std::unique_ptr<Klasse>> klassen_;
    std::unordered_map<std::int32_t, std::string> textBlocks_;
    std::int32_t lastTextBlock_ = 0;
    ObjNr objNrZaehler_ = 0;
    ObjNr maxGeladeneObjNr_ = 0;
    std::uint64_t structureVersion_ = 0;
    CacheEntry nextCursor_;
    CacheEntry prevCursor_;
    CacheEntry getCache_;
    CacheEntry setCache_;
};

// The store of the current document (form_document.h); the host's form tables live in it.
RecordStore& recordStore();

} // namespace host
