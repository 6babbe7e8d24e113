// File images of Klassen (`Klassenabbild`): one Klasse's schema as text, its objects as numbers and raw
// packed values, closed by the end byte 0xFF; several images stand one after another in a file.
//
// Image layout, every text item followed by one blank: Klasse name, attribute count, then per attribute its
// name, the decimal value of its type code, for `K` the key Klasse name, and its width; then per object its
// number as decimal text and one blank followed by every attribute's raw bytes (little-endian) in attribute
// order; then 0xFF. A text image (text Klassen: `Text` p, `Size` i) adds each object's `Size` block bytes
// behind its fixed values. The 4 bytes of a `p` value are written as zeros and mean nothing in a file.
#pragma once

#include "host/model/record_store.h"
#include "platform/base/file_stamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class SaveMode {
    Create, // the file is written anew
    Append  // the image is added at the end of the file
};

// Writes one plain image of the Klasse; 1 on success, 0 when the file cannot be written (what was written
// before the failure stays in the file).
int SaveKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, SaveMode mode);

// As SaveKlasse, writing a text image.
int SaveTextKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, SaveMode mode);

// The bytes SaveKlasse (or, for ImageKind::Text, SaveTextKlasse) writes; empty without a Klasse.
enum class ImageKind { Plain, Text };
std::string imageBytes(const RecordStore& store, KlasseHandle klasse, ImageKind kind = ImageKind::Plain);
// imageBytes appended to `out`.
void appendImageBytes(std::string& out, const RecordStore& store, KlasseHandle klasse,
                      ImageKind kind = ImageKind::Plain);

// Reads the image that begins at `offset` into the Klasse, adding its objects behind the ones it holds, with
// the numbers stored in the image. Values are matched to the Klasse's attributes by name; the image's Klasse
// name is not compared. Empties the store's cursors and caches first. Afterwards ObjNrZaehler is the largest
// number any load of the run has read (MaxGeladeneObjNr), which can lower it.
//
// Returns the offset just after the image's end byte, -1 when the file ends right there, 0 on failure: the
// file cannot be read, the image is truncated or malformed (an unknown type code, a width that does not fit
// its type, an object number of 0), it names an attribute the Klasse lacks or one of another type. Objects
// read completely before a failure stay in the Klasse; a partly read object is not added.
long LoadKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, long offset);

// As LoadKlasse for a text image: each object gets a new text block with the stored bytes. A failed block
// allocation shows "Err MAlloc" and fails.
long LoadTextKlasse(RecordStore& store, KlasseHandle klasse, const std::filesystem::path& path, long offset);

// As LoadKlasse and LoadTextKlasse, reading from the bytes of a whole file already in memory (so that a
// file of several images is read once).
long loadKlasseFromBytes(RecordStore& store, KlasseHandle klasse, std::string_view file, long offset);
long loadTextKlasseFromBytes(RecordStore& store, KlasseHandle klasse, std::string_view file, long offset);

// The bytes of a whole file; nothing when it cannot be read. With `stamp`, also the stamp of the file that
// was read, taken from the same open file before its bytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, platform::FileStamp* stamp = nullptr);

// One value of an image as stored: the attribute's name and type code and its raw bytes.
struct RohWert {
    std::string name;
    char typ = 0;
    std::string bytes;
};

// Reads the schema of the image at `offset` and the raw values of its first object, in the image's attribute
// order, without a Klasse or a store. 1 with `values` filled, 1 with `values` empty when the image holds no
// object, 0 when the file cannot be read or the image is truncated or malformed. A value of a large `s`
// attribute may throw std::bad_alloc.
int ReadErstesObjektRoh(const std::filesystem::path& path, long offset, std::vector<RohWert>& values);

} // namespace host
