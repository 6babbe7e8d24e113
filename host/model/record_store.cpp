// The in-memory record store: Klassen, chains of objects, the object-number counter, cursors and caches.
#include "host/model/record_store.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// Packed values are copied byte for byte with memcpy, so the in-memory layout matches
// little-endian storage only on a little-endian host. These checks stop the build anywhere else
// and pin double to 8 and int32 to 4 bytes, the widths that widthOf assigns.
static_assert(std::endian::native == std::endian::little, "packed values are stored little-endian");
static_assert(sizeof(double) == 8 && sizeof(std::int32_t) == 4);

namespace host {

// The header at the front of each slot. prev and next chain the objects of one Klasse in insertion
// order, which is the order every walk, search and cursor follows.
struct Objekt {
    Objekt* prev = nullptr;
    Objekt* next = nullptr;
    ObjNr nr = 0;
    std::byte* data = nullptr; // dataSize bytes right after the object, in its Klasse's storage
};
// Slots are reused and chunks dropped without running any destructor, which is only sound while
// Objekt stays trivially destructible.
static_assert(std::is_trivially_destructible_v<Objekt>);

// The objects of one Klasse with their data, each in one slot of chunks that the Klasse owns: one
// allocation per chunk instead of two per object, and emptying the Klasse keeps the chunks for the next
// objects.
class ObjektSlots {
public:
    // A slot is the header rounded up to the default new alignment, plus the data size rounded the
    // same way. Each slot, and the data after its header, therefore starts aligned inside a chunk
    // from new[]. For example, with an alignment of 16, a data size of 20 takes 32 bytes after the
    // header.
    explicit ObjektSlots(int dataSize) : slotSize_(kHeader + roundUp(static_cast<std::size_t>(dataSize))) {}

    // A linked-nowhere object with its data zero-filled.
    Objekt* allocate() {
        // Freed slots are handed out again first, the most recently freed first, before any fresh
        // slot of a chunk is used.
        std::byte* slot = nullptr;
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
        } else {
            // Moves on to the next chunk when the current one is full. On the very first call
            // chunks_ is empty, so chunk_ stays 0 and chunk 0 is created. After releaseAll the
            // chunks still exist, so the index advances into a kept chunk, and nothing new is
            // allocated until those run out.
            if (chunk_ == chunks_.size() || used_ == slotsIn(chunk_)) {
                if (chunk_ < chunks_.size())
                    ++chunk_;
                used_ = 0;
                if (chunk_ == chunks_.size())
                    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(slotsIn(chunk_) * slotSize_));
            }
            // Slot number used_ of the current chunk; used_ counts up to slotsIn(chunk_).
            slot = chunks_[chunk_].get() + used_++ * slotSize_;
        }
        // Only the data part is zeroed, so a fresh object reads as 0, 0.0 and empty texts. The
        // header is rebuilt by placement new.
        std::memset(slot + kHeader, 0, slotSize_ - kHeader);
        auto* o = new (slot) Objekt;
        o->data = slot + kHeader;
        return o;
    }

    // The slot is only remembered for reuse; the chunk memory stays with the Klasse. The caller
    // must already have unlinked the object.
    void release(Objekt* o) { freed_.push_back(reinterpret_cast<std::byte*>(o)); }

    // Every object given up at once.
    void releaseAll() {
        // Every slot becomes free at once, so the fill position returns to the start of chunk 0
        // and the single freed slots are forgotten; the chunks themselves stay allocated.
        chunk_ = 0;
        used_ = 0;
        freed_.clear();
    }

private:
    static constexpr std::size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }
    static constexpr std::size_t kHeader = (sizeof(Objekt) + kAlign - 1) / kAlign * kAlign;
    // Chunks double from 16 slots and stay below the size that malloc maps on its own, so that freed
    // chunks are reused by the next document instead of being mapped and faulted in anew.
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    // Chunk n holds 16 << n slots, with the shift capped at 12. It never holds more than fit in
    // kChunkBytes, and never fewer than one. Example: with 64-byte slots the cap is 1024, so
    // chunks 0..6 hold 16, 32, 64, 128, 256, 512 and 1024 slots, and every later chunk holds 1024.
    // A slot larger than kChunkBytes still gets a chunk of one.
    std::size_t slotsIn(std::size_t chunk) const {
        const std::size_t doubled = std::size_t(16) << std::min<std::size_t>(chunk, 12);
        return std::max<std::size_t>(1, std::min(doubled, kChunkBytes / slotSize_));
    }

    std::size_t slotSize_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::size_t chunk_ = 0; // the chunk being filled
    std::size_t used_ = 0;  // its slots given out
    std::vector<std::byte*> freed_;
};

// One Klasse: its attribute schema, the chain of its objects with their count, the index by
// number, and the slot storage that holds the objects.
struct Klasse {
    // Where the first object of a number stands in the chain, and how many objects carry that number.
    struct IndexEntry {
        // first is the earliest object in chain order that carries the number; count tells removal
        // whether other objects with that number remain.
        Objekt* first = nullptr;
        std::uint32_t count = 0;
    };

    std::string name;
    std::vector<Attribut> attributes;
    // The sum of the attribute widths with no padding between fields, so fields can sit unaligned
    // and are read and written with memcpy.
    int dataSize = 0;
    Objekt* first = nullptr;
    Objekt* last = nullptr;
    std::size_t objectCount = 0;
    // Maps each object number to the first object carrying it, so a look-up by number is a hash
    // find instead of a walk of the chain.
    std::unordered_map<ObjNr, IndexEntry> index;

    // Built for size 0 here and replaced in CreateKlasse once dataSize is known.
    ObjektSlots slots{0}; // set with dataSize

    Klasse() = default;
    Klasse(const Klasse&) = delete;
    Klasse& operator=(const Klasse&) = delete;

    Objekt* lookup(ObjNr nr) const {
        const auto it = index.find(nr);
        return it == index.end() ? nullptr : it->second.first;
    }

    const Attribut* attribut(std::string_view attrName) const {
        for (const Attribut& a : attributes)
            if (a.name == attrName)
                return &a;
        return nullptr;
    }

    // Called once the object is appended: a number already there keeps its first object.
    void addToIndex(Objekt* o) {
        // operator[] creates a zeroed entry for a new number. Only when the count was 0 does this
        // object become first, so a later duplicate leaves lookup returning the older object.
        IndexEntry& entry = index[o->nr];
        if (entry.count++ == 0)
            entry.first = o;
    }

    // Called while the object is still linked.
    void removeFromIndex(const Objekt* o) {
        const auto it = index.find(o->nr);
        if (it == index.end())
            return;
        // Removing the last object of a number removes its entry.
        if (--it->second.count == 0) {
            index.erase(it);
            return;
        }
        if (it->second.first != o)
            return;
        // When the first of several objects with one number goes, the next one further down the
        // chain takes its place. Objects are only ever appended, so later duplicates stand after
        // it.
        Objekt* next = o->next;
        while (next && next->nr != o->nr)
            next = next->next;
        it->second.first = next;
    }

    void append(Objekt* o) {
        o->next = nullptr;
        o->prev = last;
        (last ? last->next : first) = o;
        last = o;
        ++objectCount;
    }

    // Joins o's neighbours, or moves first or last when o stands at an end. o's own pointers are
    // left unchanged.
    void unlink(Objekt* o) {
        (o->prev ? o->prev->next : first) = o->next;
        (o->next ? o->next->prev : last) = o->prev;
        --objectCount;
    }
};

namespace {

using namespace attribut_typ;

// Accepts names of 1 to kMaxNameLength characters with no whitespace and no zero byte.
bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '\0' || std::isspace(static_cast<unsigned char>(c)); });
}

// Bytes an attribute takes: a text adds one for its terminating zero (length 10 gives 11), a
// double takes 8, a char 1, and each other kind (integers, pointers, keys) takes 4.
int widthOf(char typ, int length) {
    switch (typ) {
    case kText:
        return length + 1;
    case kDouble:
        return 8;
    case kChar:
        return 1;
    default:
        return 4;
    }
}

// A double attribute needs a double value and a text attribute a string. All other kinds need an
// int32, including char, which keeps only the low byte.
bool fits(const Attribut& a, const FieldValue& value) {
    if (a.typ == kDouble)
        return std::holds_alternative<double>(value);
    if (a.typ == kText)
        return std::holds_alternative<std::string>(value);
    return std::holds_alternative<std::int32_t>(value);
}

// The values must match the attributes one for one in schema order; a shorter or longer list is
// refused.
bool fitsSchema(const Klasse& k, std::span<const FieldValue> values) {
    if (values.size() != k.attributes.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!fits(k.attributes[i], values[i]))
            return false;
    return true;
}

// Stores a value that fits the attribute; a text is cut at the attribute's length and zero-filled.
void writeField(std::byte* data, const Attribut& a, const FieldValue& value) {
    std::byte* at = data + a.offset;
    if (a.typ == kText) {
        const std::string& text = std::get<std::string>(value);
        // At most width - 1 bytes are copied, so a terminating zero always remains. For example, a
        // 12-character text in a width-11 field keeps its first 10 characters. The zero fill also
        // wipes the tail of a longer earlier text.
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(a.width - 1));
        std::memcpy(at, text.data(), n);
        std::memset(at + n, 0, a.width - n);
    } else if (a.typ == kDouble) {
        const double d = std::get<double>(value);
        std::memcpy(at, &d, 8);
    } else if (a.typ == kChar) {
        // A char keeps only the low byte, so 300 is stored as 44.
        at[0] = static_cast<std::byte>(std::get<std::int32_t>(value) & 0xFF);
    } else {
        const std::int32_t v = std::get<std::int32_t>(value);
        std::memcpy(at, &v, 4);
    }
}

FieldValue readField(const std::byte* data, const Attribut& a) {
    const std::byte* at = data + a.offset;
    if (a.typ == kText) {
        const char* text = reinterpret_cast<const char*>(at);
        // A read stops at the first zero byte or at the width, whichever comes first.
        return std::string(text, strnlen(text, a.width));
    }
    if (a.typ == kDouble) {
        double d;
        std::memcpy(&d, at, 8);
        return d;
    }
    if (a.typ == kChar)
        return static_cast<std::int32_t>(std::to_integer<unsigned char>(at[0]));
    std::int32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

// Compares in stored form: a text must match in length and bytes, and a char compares only the low
// byte, so a value of 300 matches a stored 44. Doubles compare with ==, so a stored NaN never
// matches.
bool fieldEquals(const std::byte* data, const Attribut& a, const FieldValue& value) {
    const std::byte* at = data + a.offset;
    if (a.typ == kText) {
        const std::string& text = std::get<std::string>(value);
        const char* stored = reinterpret_cast<const char*>(at);
        return strnlen(stored, a.width) == text.size() && std::memcmp(stored, text.data(), text.size()) == 0;
    }
    if (a.typ == kDouble) {
        double d;
        std::memcpy(&d, at, 8);
        return d == std::get<double>(value);
    }
    if (a.typ == kChar)
        return std::to_integer<unsigned char>(at[0]) == (std::get<std::int32_t>(value) & 0xFF);
    std::int32_t v;
    std::memcpy(&v, at, 4);
    return v == std::get<std::int32_t>(value);
}

// Returns the named attribute only when it has the expected kind; used for the Text and Size
// attributes of text Klassen.
const Attribut* textKlasseAttribut(const Klasse& k, std::string_view name, char typ) {
    const Attribut* a = k.attribut(name);
    return a && a->typ == typ ? a : nullptr;
}

} // namespace

// True for exactly the eight attribute kinds this store can lay out.
bool isAttributTyp(int code) {
    switch (code) {
    case kText:
    case kInt:
    case kLong:
    case kDouble:
    case kChar:
    case kPointer:
    case kKey:
    case kKeySecond:
        return true;
    default:
        return false;
    }
}

RecordStore::RecordStore() = default;
RecordStore::~RecordStore() = default;

// --- Klassen ---

KlasseHandle RecordStore::CreateKlasse(std::string_view name, std::span<const AttributSpec> definitions) {
    // The Klasse is built completely before it is added, so any invalid definition returns nullptr
    // and leaves the store unchanged.
    if (!isValidName(name))
        return nullptr;
    auto klasse = std::make_unique<Klasse>();
    klasse->name = std::string(name);
    klasse->attributes.reserve(definitions.size());
    // Offsets accumulate in definition order. Example: a text of length 10, a double and a char
    // get offsets 0, 11 and 19, and a data size of 20.
    int offset = 0;
    for (const AttributSpec& definition : definitions) {
        if (!isValidName(definition.name) || !isAttributTyp(definition.typ))
            return nullptr;
        // Text lengths may run from 0 to kMaxTextLength; a length of 0 gives a one-byte field that
        // only ever holds the zero.
        if (definition.typ == kText && (definition.length < 0 || definition.length > kMaxTextLength))
            return nullptr;
        if (!definition.keyKlasse.empty() && !isValidName(definition.keyKlasse))
            return nullptr; // a file image could not hold it
        Attribut a;
        a.name = std::string(definition.name);
        a.typ = definition.typ;
        // Only key kinds keep the key Klasse name; for other kinds a given name is checked but not
        // stored.
        if (definition.typ == kKey || definition.typ == kKeySecond)
            a.keyKlasse = std::string(definition.keyKlasse);
        a.width = widthOf(definition.typ, definition.length);
        a.offset = offset;
        offset += a.width;
        klasse->attributes.push_back(std::move(a));
    }
    klasse->dataSize = offset;
    // Replaces the placeholder slots so that the slot size fits this data size.
    klasse->slots = ObjektSlots(offset);
    klassen_.push_back(std::move(klasse));
    // structureVersion_ rises on changes to the Klassen or to which objects exist, not on writes
    // of values.
    ++structureVersion_;
    return klassen_.back().get();
}

KlasseHandle RecordStore::FindKlasse(std::string_view name) const {
    for (const auto& k : klassen_)
        if (k->name == name)
            return k.get();
    return nullptr;
}

void RecordStore::FreeKlasse(KlasseHandle klasse) {
    if (!klasse)
        return;
    // Cursors and caches that point into this Klasse are reset before it and its slot chunks are
    // destroyed.
    for (CacheEntry* cache : {&nextCursor_, &prevCursor_, &getCache_, &setCache_})
        if (cache->klasse == klasse)
            *cache = {};
    std::erase_if(klassen_, [klasse](const auto& k) { return k.get() == klasse; });
    ++structureVersion_;
}

void RecordStore::freeAllKlassen() {
    emptyCaches();
    klassen_.clear();
    ++structureVersion_;
}

// A null handle starts the walk at the first Klasse. The last Klasse, or a handle not in the
// store, gives nullptr. Each call scans the list.
KlasseHandle RecordStore::NextKlasse(KlasseHandle klasse) const {
    if (!klasse)
        return klassen_.empty() ? nullptr : klassen_.front().get();
    const auto it =
        std::find_if(klassen_.begin(), klassen_.end(), [klasse](const auto& k) { return k.get() == klasse; });
    return it == klassen_.end() || it + 1 == klassen_.end() ? nullptr : (it + 1)->get();
}

KlasseHandle RecordStore::PrevKlasse(KlasseHandle klasse) const {
    if (!klasse)
        return klassen_.empty() ? nullptr : klassen_.back().get();
    const auto it =
        std::find_if(klassen_.begin(), klassen_.end(), [klasse](const auto& k) { return k.get() == klasse; });
    return it == klassen_.end() || it == klassen_.begin() ? nullptr : (it - 1)->get();
}

int RecordStore::GetKlasseName(KlasseHandle klasse, std::string& name) const {
    if (!klasse)
        return 0;
    name = klasse->name;
    return 1;
}

int RecordStore::GetAttributTyp(KlasseHandle klasse, int index, char& typ) const {
    // The out value is cleared before the check, so a failed call leaves typ at 0.
    typ = 0;
    if (!klasse || index < 0 || index >= static_cast<int>(klasse->attributes.size()))
        return 0;
    typ = klasse->attributes[index].typ;
    return 1;
}

int RecordStore::GetAttributName(KlasseHandle klasse, int index, std::string& name) const {
    name.clear();
    if (!klasse || index < 0 || index >= static_cast<int>(klasse->attributes.size()))
        return 0;
    name = klasse->attributes[index].name;
    return 1;
}

std::span<const Attribut> RecordStore::attributes(KlasseHandle klasse) const {
    return klasse ? std::span<const Attribut>(klasse->attributes) : std::span<const Attribut>();
}

int RecordStore::dataSize(KlasseHandle klasse) const { return klasse ? klasse->dataSize : 0; }

const Attribut* RecordStore::findAttribut(KlasseHandle klasse, std::string_view name) const {
    return klasse ? klasse->attribut(name) : nullptr;
}

// --- Objects ---

ObjNr RecordStore::linkNewObjekt(Klasse& klasse) {
    // The number is set after appending and before indexing, because addToIndex keys on it.
    ++structureVersion_;
    Objekt* o = klasse.slots.allocate();
    klasse.append(o);
    o->nr = nextObjNr();
    klasse.addToIndex(o);
    return o->nr;
}

ObjNr RecordStore::InsertObjekt(KlasseHandle klasse, std::span<const FieldValue> values) {
    if (!klasse || !fitsSchema(*klasse, values))
        return 0;
    // After AppendObjekt the new object is the Klasse's last, so its data is written in place. The
    // values were checked first, so a refused list adds no object.
    const ObjNr nr = AppendObjekt(klasse);
    Objekt* o = klasse->last;
    for (std::size_t i = 0; i < values.size(); ++i)
        writeField(o->data, klasse->attributes[i], values[i]);
    return nr;
}

ObjNr RecordStore::AppendObjekt(KlasseHandle klasse) { return klasse ? linkNewObjekt(*klasse) : 0; }

// With duplicate numbers, the first object carrying nr is the one read.
int RecordStore::GetObjekt(KlasseHandle klasse, ObjNr nr, std::vector<FieldValue>& values) const {
    const Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    if (!o)
        return 0;
    values.clear();
    values.reserve(klasse->attributes.size());
    for (const Attribut& a : klasse->attributes)
        values.push_back(readField(o->data, a));
    return 1;
}

int RecordStore::SetObjekt(KlasseHandle klasse, ObjNr nr, std::span<const FieldValue> values) {
    Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    if (!o || !fitsSchema(*klasse, values))
        return 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        writeField(o->data, klasse->attributes[i], values[i]);
    return 1;
}

// Holds the object last found for get or for set. A hit needs the same Klasse and number and saves
// the hash look-up on repeated access to one object. A miss replaces the entry, or clears it when
// nr is absent.
Objekt* RecordStore::cachedLookup(CacheEntry& cache, KlasseHandle klasse, ObjNr nr) {
    if (cache.klasse == klasse && cache.objekt && cache.objekt->nr == nr)
        return cache.objekt;
    Objekt* o = klasse->lookup(nr);
    cache = o ? CacheEntry{klasse, o} : CacheEntry{};
    return o;
}

// Copies the attribute's raw width unconverted, so dest must hold at least that many bytes; a
// shorter buffer returns 0 and copies nothing. A missing attribute also resets the get cache.
int RecordStore::GetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, std::span<std::byte> dest) {
    const Attribut* a = findAttribut(klasse, name);
    if (!a) {
        getCache_ = {};
        return 0;
    }
    const Objekt* o = cachedLookup(getCache_, klasse, nr);
    if (!o || dest.size() < static_cast<std::size_t>(a->width))
        return 0;
    std::memcpy(dest.data(), o->data + a->offset, a->width);
    return 1;
}

// source must hold the full width, and a text is written exactly as given, so its terminating zero
// must come from the caller.
int RecordStore::SetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, std::span<const std::byte> source) {
    const Attribut* a = findAttribut(klasse, name);
    if (!a) {
        setCache_ = {};
        return 0;
    }
    Objekt* o = cachedLookup(setCache_, klasse, nr);
    if (!o || source.size() < static_cast<std::size_t>(a->width))
        return 0;
    std::memcpy(o->data + a->offset, source.data(), a->width);
    return 1;
}

int RecordStore::GetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, FieldValue& value) {
    const Attribut* a = findAttribut(klasse, name);
    if (!a) {
        getCache_ = {};
        return 0;
    }
    const Objekt* o = cachedLookup(getCache_, klasse, nr);
    if (!o)
        return 0;
    value = readField(o->data, *a);
    return 1;
}

int RecordStore::SetAttribut(KlasseHandle klasse, ObjNr nr, std::string_view name, const FieldValue& value) {
    const Attribut* a = findAttribut(klasse, name);
    if (!a) {
        setCache_ = {};
        return 0;
    }
    Objekt* o = cachedLookup(setCache_, klasse, nr);
    // A value of the wrong kind returns 0 and writes nothing.
    if (!o || !fits(*a, value))
        return 0;
    writeField(o->data, *a, value);
    return 1;
}

// An attribute of another kind returns 0 and leaves value as it was; a char attribute reads as
// 0..255.
int RecordStore::getInt(KlasseHandle klasse, ObjNr nr, std::string_view name, std::int32_t& value) {
    FieldValue v;
    if (!GetAttribut(klasse, nr, name, v) || !std::holds_alternative<std::int32_t>(v))
        return 0;
    value = std::get<std::int32_t>(v);
    return 1;
}

int RecordStore::getDouble(KlasseHandle klasse, ObjNr nr, std::string_view name, double& value) {
    FieldValue v;
    if (!GetAttribut(klasse, nr, name, v) || !std::holds_alternative<double>(v))
        return 0;
    value = std::get<double>(v);
    return 1;
}

int RecordStore::getText(KlasseHandle klasse, ObjNr nr, std::string_view name, std::string& value) {
    FieldValue v;
    if (!GetAttribut(klasse, nr, name, v) || !std::holds_alternative<std::string>(v))
        return 0;
    value = std::move(std::get<std::string>(v));
    return 1;
}

// Clears every cursor or cache that holds this object, since a later allocate may reuse its slot.
void RecordStore::forgetCachesOf(const Objekt* objekt) {
    for (CacheEntry* cache : {&nextCursor_, &prevCursor_, &getCache_, &setCache_})
        if (cache->objekt == objekt)
            *cache = {};
}

ObjNr RecordStore::DeleteObjekt(KlasseHandle klasse, ObjNr nr) {
    Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    if (!o)
        return 0;
    // The result is the number of the object after the deleted one in chain order, or 0 when it
    // was the last.
    const ObjNr following = o->next ? o->next->nr : 0;
    ++structureVersion_;
    forgetCachesOf(o);
    // removeFromIndex must run while o is still linked, because it searches from o->next for a
    // replacement first object.
    klasse->removeFromIndex(o);
    klasse->unlink(o);
    klasse->slots.release(o);
    return following;
}

// Walks forward or backward. nr 0 starts at the first (or last) object; any other nr gives its
// neighbour. The cursor remembers where the walk stands, so stepping from the number just returned
// follows one pointer instead of a look-up. Example: NextObjekt(k, 0) returns 5 with the cursor on
// 5, and NextObjekt(k, 5) then steps from the cursor.
ObjNr RecordStore::stepCursor(CacheEntry& cursor, KlasseHandle klasse, ObjNr nr, bool forward) {
    if (!klasse)
        return 0;
    Objekt* start = forward ? klasse->first : klasse->last;
    if (!start) {
        cursor = {};
        return 0;
    }
    const auto step = [forward](const Objekt* o) { return forward ? o->next : o->prev; };
    if (nr == 0) {
        cursor = {klasse, start};
        return start->nr;
    }
    if (cursor.klasse == klasse && cursor.objekt && cursor.objekt->nr == nr) {
        // The cursor keeps its Klasse with no object when the walk runs off the end.
        cursor.objekt = step(cursor.objekt);
        return cursor.objekt ? cursor.objekt->nr : 0;
    }
    // A number the cursor doesn't hold is found through the index. An unknown number, or a step
    // past the end, gives 0 and clears the cursor.
    const Objekt* o = klasse->lookup(nr);
    Objekt* neighbour = o ? step(o) : nullptr;
    if (!neighbour) {
        cursor = {};
        return 0;
    }
    cursor = {klasse, neighbour};
    return neighbour->nr;
}

ObjNr RecordStore::NextObjekt(KlasseHandle klasse, ObjNr nr) { return stepCursor(nextCursor_, klasse, nr, true); }

ObjNr RecordStore::PrevObjekt(KlasseHandle klasse, ObjNr nr) { return stepCursor(prevCursor_, klasse, nr, false); }

// Searches in chain order for the first object whose attribute equals value. The search starts
// after the object numbered after, or at the start when after is 0. An unknown after, a missing
// attribute or a value of the wrong kind gives 0.
ObjNr RecordStore::FindObjekt(KlasseHandle klasse, ObjNr after, std::string_view name, const FieldValue& value) const {
    const Attribut* a = findAttribut(klasse, name);
    if (!a || !fits(*a, value))
        return 0;
    const Objekt* o = klasse->first;
    if (after != 0) {
        const Objekt* start = klasse->lookup(after);
        if (!start)
            return 0;
        o = start->next;
    }
    for (; o; o = o->next)
        if (fieldEquals(o->data, *a, value))
            return o->nr;
    return 0;
}

// An empty Klasse is left as it is, with no version bump.
void RecordStore::ClearKlasse(KlasseHandle klasse) {
    if (!klasse || !klasse->first)
        return;
    ++structureVersion_;
    for (CacheEntry* cache : {&nextCursor_, &prevCursor_, &getCache_, &setCache_})
        if (cache->klasse == klasse)
            *cache = {};
    klasse->slots.releaseAll();
    klasse->first = klasse->last = nullptr;
    klasse->objectCount = 0;
    klasse->index.clear();
}

// The packed data (dataSize bytes) of the first object with nr, or nullptr. The pointer lasts
// until that object is deleted or its Klasse is cleared or freed.
const std::byte* RecordStore::objectData(KlasseHandle klasse, ObjNr nr) const {
    const Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    return o ? o->data : nullptr;
}

std::byte* RecordStore::objectData(KlasseHandle klasse, ObjNr nr) {
    Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    return o ? o->data : nullptr;
}

std::size_t RecordStore::objectCount(KlasseHandle klasse) const { return klasse ? klasse->objectCount : 0; }

// Visits each object in chain order, passing its number and its packed data.
void RecordStore::forEachObjekt(KlasseHandle klasse,
                                const std::function<void(ObjNr, std::span<const std::byte>)>& visit) const {
    if (!klasse)
        return;
    for (const Objekt* o = klasse->first; o; o = o->next)
        visit(o->nr, std::span<const std::byte>(o->data, klasse->dataSize));
}

// --- Text Klassen ---

std::int32_t RecordStore::allocateTextBlock(std::string bytes) {
    // Handles count up from the last one given, wrap from INT32_MAX to 1 and skip any still in
    // use. A handle is therefore at least 1 and unique among the live blocks.
    do {
        lastTextBlock_ = lastTextBlock_ == INT32_MAX ? 1 : lastTextBlock_ + 1;
    } while (textBlocks_.contains(lastTextBlock_));
    textBlocks_.emplace(lastTextBlock_, std::move(bytes));
    return lastTextBlock_;
}

std::string_view RecordStore::textBlock(std::int32_t handle) const {
    const auto it = textBlocks_.find(handle);
    return it == textBlocks_.end() ? std::string_view() : std::string_view(it->second);
}

void RecordStore::freeTextBlock(std::int32_t handle) { textBlocks_.erase(handle); }

// Only a Klasse with a pointer attribute Text and an int attribute Size can hold text objects.
ObjNr RecordStore::insertTextObject(KlasseHandle klasse, std::string_view bytes) {
    if (!klasse || !textKlasseAttribut(*klasse, "Text", kPointer) || !textKlasseAttribut(*klasse, "Size", kInt))
        return 0;
    const ObjNr nr = AppendObjekt(klasse);
    // The fresh object's Text handle is 0, a handle allocateTextBlock never gives out.
    SetTextBlock(klasse, nr, bytes);
    return nr;
}

int RecordStore::SetTextBlock(KlasseHandle klasse, ObjNr nr, std::string_view bytes) {
    Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    const Attribut* text = o ? textKlasseAttribut(*klasse, "Text", kPointer) : nullptr;
    const Attribut* size = o ? textKlasseAttribut(*klasse, "Size", kInt) : nullptr;
    if (!text || !size)
        return 0;
    // The block held before is freed, then a new block replaces it. Size records the byte count,
    // which can include zero bytes because the block is a std::string.
    freeTextBlock(std::get<std::int32_t>(readField(o->data, *text)));
    writeField(o->data, *text, allocateTextBlock(std::string(bytes)));
    writeField(o->data, *size, static_cast<std::int32_t>(bytes.size()));
    return 1;
}

// Gives an empty view for an unknown object, a Klasse without Text, or a handle with no block. The
// view lasts until that block is freed or replaced.
std::string_view RecordStore::textBlock(KlasseHandle klasse, ObjNr nr) const {
    const Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    const Attribut* text = o ? textKlasseAttribut(*klasse, "Text", kPointer) : nullptr;
    if (!text)
        return {};
    return textBlock(std::get<std::int32_t>(readField(o->data, *text)));
}

// Frees the object's text block when the Klasse has a Text pointer, then deletes as DeleteObjekt
// does and returns the following number.
ObjNr RecordStore::DeleteTextObjekt(KlasseHandle klasse, ObjNr nr) {
    const Objekt* o = klasse ? klasse->lookup(nr) : nullptr;
    if (!o)
        return 0;
    if (const Attribut* text = textKlasseAttribut(*klasse, "Text", kPointer))
        freeTextBlock(std::get<std::int32_t>(readField(o->data, *text)));
    return DeleteObjekt(klasse, nr);
}

void RecordStore::ClearTextKlasse(KlasseHandle klasse) {
    if (!klasse)
        return;
    // Deletes one object at a time, always the current first, so each object's block is freed
    // along with it.
    while (klasse->first)
        DeleteTextObjekt(klasse, klasse->first->nr);
}

// --- Counters and caches ---

ObjNr RecordStore::nextObjNr() {
    // The increment is done in unsigned arithmetic, where wrapping past the largest value is
    // defined.
    objNrZaehler_ = static_cast<ObjNr>(static_cast<std::uint32_t>(objNrZaehler_) + 1);
    return objNrZaehler_;
}

void RecordStore::noteLoadedObjNr(ObjNr nr) {
    // Compares as unsigned, so numbers are ordered the way the counter counts them, including any
    // beyond the signed maximum.
    if (static_cast<std::uint32_t>(nr) > static_cast<std::uint32_t>(maxGeladeneObjNr_))
        maxGeladeneObjNr_ = nr;
}

void RecordStore::emptyCaches() {
    nextCursor_ = {};
    prevCursor_ = {};
    getCache_ = {};
    setCache_ = {};
}

} // namespace host
