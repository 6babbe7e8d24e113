// Writing and reading the file images of Klassen.
#include "host/model/klasse_image.h"

#include "host/model/user_messages.h"
#include "platform/base/file_stamp.h"
#include "platform/base/regular_file.h"
#include "platform/base/text_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

namespace host {
namespace {

using namespace attribut_typ;

// Closes every image. readObjects reads the first byte of each record and stops at this value,
// while a record always begins with a digit of its number, so the two cannot be confused.
constexpr unsigned char kEndByte = 0xFF;
// Upper bound on the attribute count an image may state; readFileSchema rejects a larger count
// before it resizes the schema, so a damaged count cannot ask for a huge vector.
constexpr int kMaxAttributes = 4096;
// Ten digits hold every value up to INT32_MAX (2147483647) and at most 9999999999, so number()
// cannot overflow its 64-bit result.
constexpr std::size_t kMaxNumberDigits = 10;

// --- Writing ---

void appendItem(std::string& out, std::string_view item) {
    out.append(item);
    out.push_back(' ');
}

// Writes the schema header, each item closed by one blank. For example, a Klasse X with a text
// attribute A of width 20 and an integer B writes "X 2 A <code> 20 B <code> 4 ", with each type
// code as decimal text.
void appendSchema(std::string& out, const RecordStore& store, KlasseHandle klasse) {
    std::string name;
    store.GetKlasseName(klasse, name);
    appendItem(out, name);
    const auto attributes = store.attributes(klasse);
    appendItem(out, std::to_string(attributes.size()));
    for (const Attribut& a : attributes) {
        appendItem(out, a.name);
        appendItem(out, std::to_string(static_cast<int>(a.typ)));
        // Only a key attribute carries the key Klasse name. readFileSchema reads this extra item
        // only for kKey, so writer and reader must test the same type.
        if (a.typ == kKey)
            appendItem(out, a.keyKlasse);
        appendItem(out, std::to_string(a.width));
    }
}

// memcpy reads four bytes from any address, whatever its alignment, in host byte order.
std::int32_t readInt32(const std::byte* at) {
    std::int32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

void buildImage(std::string& out, const RecordStore& store, KlasseHandle klasse, ImageKind kind) {
    appendSchema(out, store, klasse);
    const auto attributes = store.attributes(klasse);
    // Both stay null for a plain image, so the block part of each record below is skipped. For a
    // text image, a Klasse lacking either attribute also gets no block bytes.
    const Attribut* size = kind == ImageKind::Text ? store.findAttribut(klasse, "Size") : nullptr;
    const Attribut* text = kind == ImageKind::Text ? store.findAttribut(klasse, "Text") : nullptr;
    store.forEachObjekt(klasse, [&](ObjNr nr, std::span<const std::byte> data) {
        appendItem(out, std::to_string(nr));
        for (const Attribut& a : attributes) {
            // Pointer attributes keep their width of 4 but carry no data, so the reader still
            // finds every later value at the right place.
            if (a.typ == kPointer)
                out.append(4, '\0'); // a handle means nothing outside this run
            else
                out.append(reinterpret_cast<const char*>(data.data() + a.offset), a.width);
        }
        if (!size || !text)
            return;
        // Exactly `Size` bytes follow, whatever the block holds, so the image always reads back.
        const std::int32_t count = std::max(readInt32(data.data() + size->offset), 0);
        const std::string_view block = store.textBlock(readInt32(data.data() + text->offset));
        out.append(block.substr(0, count));
        // Pads with zeros when the block is shorter than `Size`. Example: Size 10 and a 6-byte
        // block give 6 block bytes and 4 zeros; a 15-byte block gives only its first 10 bytes.
        out.append(count - std::min<std::size_t>(block.size(), count), '\0');
    });
    out.push_back(static_cast<char>(kEndByte));
}

int writeImage(const RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, SaveMode mode,
               ImageKind kind) {
    // Without a Klasse nothing is written and the file is left untouched.
    if (!klasse)
        return 0;
    const std::string image = imageBytes(store, klasse, kind);
    if (mode == SaveMode::Create)
        return platform::writeFileAtomically(path, image).ok() ? 1 : 0;
    return platform::appendToFile(path, image).ok() ? 1 : 0;
}

// --- Reading ---

// Reads an image from the bytes of a whole file, as a stream would: next() gives a byte (0..255) or EOF.
class ImageReader {
public:
    // The reader only views the bytes, so the string behind `file` must outlive it and every
    // pointer that view() returns.
    explicit ImageReader(std::string_view file) : file_(file) {}

    bool seek(long offset) {
        // An offset equal to the file size is accepted. The next read then gives EOF, so an image
        // at the very end fails later, not here.
        if (offset < 0 || static_cast<std::size_t>(offset) > file_.size())
            return false;
        at_ = static_cast<std::size_t>(offset);
        return true;
    }

    long remaining() const { return static_cast<long>(file_.size() - at_); }
    long position() const { return static_cast<long>(at_); }

    // The byte is returned as unsigned char, so 0xFF comes back as 255 and cannot be mistaken for
    // EOF.
    int next() { return at_ < file_.size() ? static_cast<unsigned char>(file_[at_++]) : EOF; }
    // Undoes one next(). An EOF consumed nothing, so the position is not moved back for it.
    void back(int c) {
        if (c != EOF && at_ > 0)
            --at_;
    }

    // A text item up to its blank, at most maxLength bytes.
    bool item(std::string& out, std::size_t maxLength) {
        out.clear();
        for (int c = next(); c != ' '; c = next()) {
            // Fails at EOF or when maxLength bytes are already taken and the next byte is not a
            // blank. An item of exactly maxLength bytes followed by its blank is accepted, and so
            // is an empty item.
            if (c == EOF || out.size() == maxLength)
                return false;
            out.push_back(static_cast<char>(c));
        }
        return true;
    }

    // A decimal item of digits only, at most `max`.
    bool number(std::int64_t& out, std::int64_t max) {
        std::string text;
        if (!item(text, kMaxNumberDigits) || text.empty())
            return false;
        out = 0;
        // Any non-digit fails, so "-1" and "12a" are rejected. A value above `max` also returns
        // false, although `out` then holds the number read.
        for (char c : text) {
            if (c < '0' || c > '9')
                return false;
            out = out * 10 + (c - '0');
        }
        return out <= max;
    }

    bool bytes(void* dest, std::size_t count) {
        const char* from = view(count);
        if (!from)
            return false;
        std::memcpy(dest, from, count);
        return true;
    }

    // The next `count` bytes where they stand, passed over; nullptr (the rest passed over) when fewer remain.
    const char* view(std::size_t count) {
        // at_ never exceeds the size, so this subtraction cannot wrap. On a short read the
        // position moves to the end, so later reads give EOF.
        if (count > file_.size() - at_) {
            at_ = file_.size();
            return nullptr;
        }
        const char* from = file_.data() + at_;
        at_ += count;
        return from;
    }

private:
    std::string_view file_;
    std::size_t at_ = 0;
};

struct FileAttribut {
    std::string name;
    char typ = 0;
    int width = 0;
    // Set only by readSchema. It stays null when only the file schema is read, as in
    // ReadErstesObjektRoh.
    const Attribut* target = nullptr; // the Klasse's attribute of that name
};

bool widthFitsType(char typ, std::int64_t width) {
    switch (typ) {
    case kText:
        // A text attribute may be 1 to kMaxTextLength + 1 bytes wide. Doubles must be 8 bytes and
        // chars 1 byte; every other type, pointers included, must be 4 bytes.
        return width >= 1 && width <= kMaxTextLength + 1;
    case kDouble:
        return width == 8;
    case kChar:
        return width == 1;
    default:
        return width == 4;
    }
}

bool isInteger32(char typ) { return typ == kInt || typ == kLong || typ == kKey || typ == kKeySecond; }

// A value of the file can go into the memory attribute when both are of one type (texts of any width), or
// both are 32-bit integers.
bool typesAgree(char fileTyp, char memoryTyp) {
    // For example, a file `long` value may go into a memory `int`. Texts of differing widths agree
    // because decodeInto cuts or pads them.
    return fileTyp == memoryTyp || (isInteger32(fileTyp) && isInteger32(memoryTyp));
}

// The image's schema as the file states it, without a Klasse to match it against.
bool readFileSchema(ImageReader& in, std::vector<FileAttribut>& schema) {
    std::string klasseName;
    std::int64_t count = 0;
    // The Klasse name is read only to pass over it. A count of 0 is allowed and gives an image of
    // end byte and object numbers only.
    if (!in.item(klasseName, kMaxNameLength) || !in.number(count, kMaxAttributes))
        return false;
    schema.resize(count);
    for (FileAttribut& a : schema) {
        std::int64_t typ = 0;
        std::int64_t width = 0;
        std::string keyKlasse;
        // Limiting the code to 127 keeps it inside a char before isAttributTyp checks that it
        // names a known type.
        if (!in.item(a.name, kMaxNameLength) || !in.number(typ, 127) || !isAttributTyp(static_cast<int>(typ)))
            return false;
        a.typ = static_cast<char>(typ);
        // The key Klasse name is read only to pass over it; it is not stored.
        if (a.typ == kKey && !in.item(keyKlasse, kMaxNameLength))
            return false;
        if (!in.number(width, kMaxTextLength + 1) || !widthFitsType(a.typ, width))
            return false;
        a.width = static_cast<int>(width);
    }
    return true;
}

// Every attribute in the file must exist in the Klasse with an agreeing type, but the Klasse may
// hold attributes the file lacks; addRecord leaves those zeroed.
bool readSchema(ImageReader& in, const RecordStore& store, KlasseHandle klasse, ImageKind kind,
                std::vector<FileAttribut>& schema) {
    if (!readFileSchema(in, schema))
        return false;
    for (FileAttribut& a : schema) {
        a.target = store.findAttribut(klasse, a.name);
        if (!a.target || !typesAgree(a.typ, a.target->typ))
            return false;
        // A text image may store only `p` and `i` attributes. This keeps the `i` value that
        // readRecord takes as the block size unambiguous in kind.
        if (kind == ImageKind::Text && a.typ != kPointer && a.typ != kInt)
            return false;
    }
    if (kind == ImageKind::Plain)
        return true;
    const Attribut* text = store.findAttribut(klasse, "Text");
    const Attribut* size = store.findAttribut(klasse, "Size");
    // Checked on the Klasse itself, whether or not the file names these attributes, because
    // addRecord gives every object a block through SetTextBlock.
    return text && text->typ == kPointer && size && size->typ == kInt;
}

// Writes a value of the file into the object's data as SetObjekt writes its decoded value: a text cut to
// the attribute and zero-filled, a `p` value as 0 (a text image sets a new block), the rest as stored.
void decodeInto(std::byte* data, const FileAttribut& a, const char* raw) {
    std::byte* at = data + a.target->offset;
    switch (a.typ) {
    case kText: {
        const std::size_t width = static_cast<std::size_t>(a.target->width);
        // strnlen stays inside the file's width, and width − 1 keeps at least one zero in the
        // target. Example: "abcdefgh" in a 20-byte file field and a 5-byte target give "abcd"
        // followed by one zero.
        const std::size_t n = std::min(strnlen(raw, static_cast<std::size_t>(a.width)), width - 1);
        std::memcpy(at, raw, n);
        std::memset(at + n, 0, width - n);
        break;
    }
    case kDouble:
        std::memcpy(at, raw, 8);
        break;
    case kChar:
        at[0] = static_cast<std::byte>(raw[0]);
        break;
    case kPointer:
        std::memset(at, 0, 4);
        break;
    default:
        // Every type left for this branch is 4 bytes wide on both sides, because widthFitsType and
        // typesAgree allow nothing else here.
        std::memcpy(at, raw, 4);
        break;
    }
}

// One object record where it stands in the file, before anything is added to the Klasse.
struct ObjektRecord {
    ObjNr nr = 0;
    // The pointers point into the file bytes, so a record is only valid while the reader's source
    // lives.
    std::vector<const char*> values; // the raw bytes of each schema attribute
    std::optional<std::string> block;
};

bool readRecord(ImageReader& in, const std::vector<FileAttribut>& schema, ImageKind kind, ObjektRecord& record) {
    std::int64_t nr = 0;
    // Object numbers run from 1 to INT32_MAX; 0 is rejected because AppendObjekt returning 0 means
    // failure.
    if (!in.number(nr, INT32_MAX) || nr == 0)
        return false;
    record.nr = static_cast<ObjNr>(nr);
    record.values.clear();
    std::int32_t blockSize = 0;
    for (const FileAttribut& a : schema) {
        const char* raw = in.view(static_cast<std::size_t>(a.width));
        if (!raw)
            return false;
        record.values.push_back(raw);
        if (a.typ == kInt)
            blockSize = readInt32(reinterpret_cast<const std::byte*>(raw));
    }
    record.block.reset();
    if (kind == ImageKind::Plain)
        return true;
    // Checked before view() so that a bad size fails without moving past the rest of the file.
    if (blockSize < 0 || blockSize > in.remaining())
        return false;
    const char* block = in.view(static_cast<std::size_t>(blockSize));
    try {
        // Copies the block bytes out of the file, so a failed allocation is caught here, reported
        // with message 257, and ends the load.
        record.block.emplace(block, static_cast<std::size_t>(blockSize));
    } catch (const std::bad_alloc&) {
        askUser(programText(257, "Err MAlloc"), "", common::MessageButtons::Ok);
        return false;
    }
    return true;
}

// Adds the object under its stored number; the counter is set so that AppendObjekt gives exactly that number.
// The values go to the first object of that number, as SetObjekt writes them: every attribute the image lacks
// is emptied.
bool addRecord(RecordStore& store, KlasseHandle klasse, const std::vector<FileAttribut>& schema,
               const ObjektRecord& record) {
    // Setting the counter to nr − 1 makes AppendObjekt hand out nr. The counter that results is
    // then recorded as a loaded number for raiseCounterToLoaded.
    store.setObjNrZaehler(record.nr - 1);
    const ObjNr nr = store.AppendObjekt(klasse);
    store.noteLoadedObjNr(store.ObjNrZaehler());
    std::byte* data = nr != 0 ? store.objectData(klasse, nr) : nullptr;
    if (!data)
        return false;
    // The whole record is zeroed first, so attributes missing from the image, and pointers, end up
    // empty.
    std::memset(data, 0, static_cast<std::size_t>(store.dataSize(klasse)));
    for (std::size_t i = 0; i < schema.size(); ++i)
        decodeInto(data, schema[i], record.values[i]);
    // A plain record has no block and succeeds here.
    return !record.block || store.SetTextBlock(klasse, nr, *record.block);
}

// Never leaves the counter below a number a load has given out, so a failed load cannot cause duplicates.
void raiseCounterToLoaded(RecordStore& store) {
    // Compared as unsigned 32-bit values, so a counter read as negative counts as larger than any
    // positive number.
    if (static_cast<std::uint32_t>(store.MaxGeladeneObjNr()) > static_cast<std::uint32_t>(store.ObjNrZaehler()))
        store.setObjNrZaehler(store.MaxGeladeneObjNr());
}

long readObjects(ImageReader& in, RecordStore& store, KlasseHandle klasse, const std::vector<FileAttribut>& schema,
                 ImageKind kind) {
    ObjektRecord record;
    for (;;) {
        const int c = in.next();
        if (c == kEndByte)
            break;
        // Anything else, EOF included, fails. Objects added before this point stay in the Klasse.
        if (c < '0' || c > '9')
            return 0;
        in.back(c);
        if (!readRecord(in, schema, kind, record) || !addRecord(store, klasse, schema, record))
            return 0;
    }
    raiseCounterToLoaded(store);
    // The position after the end byte is saved before probing for EOF, because next() moves past
    // any byte it finds.
    const long after = in.position();
    return in.next() == EOF ? -1 : after;
}

long readImage(RecordStore& store, KlasseHandle klasse, std::optional<std::string_view> file, long offset,
               ImageKind kind) {
    // Cursors and caches are emptied even when the call then fails for a missing Klasse or file.
    store.emptyCaches();
    if (!klasse || !file)
        return 0;
    ImageReader in(*file);
    if (!in.seek(offset))
        return 0;
    std::vector<FileAttribut> schema;
    if (!readSchema(in, store, klasse, kind, schema))
        return 0;
    const long result = readObjects(in, store, klasse, schema, kind);
    // readObjects raises the counter only on success, so it is raised here on every failure too.
    if (result == 0)
        raiseCounterToLoaded(store);
    return result;
}

// The view points into the optional string. The temporary that readWholeFile returns in LoadKlasse
// lives until the end of that full expression, which covers the whole readImage call.
std::optional<std::string_view> viewOf(const std::optional<std::string>& bytes) {
    return bytes ? std::optional<std::string_view>(*bytes) : std::nullopt;
}

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path, platform::FileStamp* stamp) {
    platform::FileStamp read;
    auto bytes = stamp ? platform::readFileBytes(path, read) : platform::readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    // The stamp is written only once the bytes were read, so a failed read leaves the caller's
    // stamp as it was.
    if (stamp)
        *stamp = read;
    return std::move(bytes).value();
}

// `values` is cleared first, so it is empty on every failure.
int ReadErstesObjektRoh(const std::filesystem::path& path, long offset, std::vector<RohWert>& values) {
    values.clear();
    const std::optional<std::string> file = readWholeFile(path);
    if (!file)
        return 0;
    ImageReader in(*file);
    std::vector<FileAttribut> schema;
    if (!in.seek(offset) || !readFileSchema(in, schema))
        return 0;
    const int c = in.next();
    // An end byte right after the schema means an image without objects; the result is 1 with
    // `values` empty.
    if (c == kEndByte)
        return 1;
    in.back(c);
    std::int64_t nr = 0;
    if (!in.number(nr, INT32_MAX) || nr == 0)
        return 0;
    for (const FileAttribut& a : schema) {
        // Each value is sized to the width the file states, which for a text attribute can reach
        // kMaxTextLength + 1 bytes.
        RohWert& value = values.emplace_back(RohWert{a.name, a.typ, std::string(a.width, '\0')});
        if (!in.bytes(value.bytes.data(), value.bytes.size())) {
            values.clear();
            return 0;
        }
    }
    return 1;
}

std::string imageBytes(const RecordStore& store, KlasseHandle klasse, ImageKind kind) {
    std::string image;
    appendImageBytes(image, store, klasse, kind);
    return image;
}

void appendImageBytes(std::string& out, const RecordStore& store, KlasseHandle klasse, ImageKind kind) {
    // Without a Klasse nothing is appended, so imageBytes then returns an empty string.
    if (klasse)
        buildImage(out, store, klasse, kind);
}

int SaveKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, SaveMode mode) {
    return writeImage(store, klasse, path, mode, ImageKind::Plain);
}

int SaveTextKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, SaveMode mode) {
    return writeImage(store, klasse, path, mode, ImageKind::Text);
}

long LoadKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, long offset) {
    store.emptyCaches();
    // A null Klasse returns 0 before the file is read. readImage empties the caches once more.
    return klasse ? readImage(store, klasse, viewOf(readWholeFile(path)), offset, ImageKind::Plain) : 0;
}

long LoadTextKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, long offset) {
    store.emptyCaches();
    return klasse ? readImage(store, klasse, viewOf(readWholeFile(path)), offset, ImageKind::Text) : 0;
}

// The caller's bytes must stay valid for the whole call, because object values are copied straight
// out of them.
long loadKlasseFromBytes(RecordStore& store, KlasseHandle klasse, std::string_view file, long offset) {
    return readImage(store, klasse, file, offset, ImageKind::Plain);
}

long loadTextKlasseFromBytes(RecordStore& store, KlasseHandle klasse, std::string_view file, long offset) {
    return readImage(store, klasse, file, offset, ImageKind::Text);
}

} // namespace host
