// Tests of the Klasse file images: exact bytes, kept object numbers, the counter rules and bad images.
#include "host/model/klasse_image.h"

#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace attribut_typ;
using namespace std::string_literals;

// The 8 bytes of 1.5 as an IEEE double, little-endian.
const std::string kOnePointFive = "\x00\x00\x00\x00\x00\x00\xF8\x3F"s;
// Every image ends with this byte after its last record; a file that stops before it fails to
// load, as the "no end byte" case expects.
const std::string kEnd = "\xFF"s;

// Gives the four bytes of v lowest first, going through uint32 so a negative value keeps its
// two's-complement bits: le32(0x0102) is 02 01 00 00 and le32(-1) is four 0xFF bytes.
std::string le32(std::int32_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

class KlasseImageTest : public ::testing::Test {
protected:
    // Its saved header is "Tmp 1 Wert 100 8 ", 17 bytes, which several tests below write by hand.
    KlasseHandle createTmp() { return store.CreateKlasse("Tmp", {{"Wert", kDouble}}); }

    // GetObjekt returns values in this attribute order, so a value list for this Klasse reads
    // Kurz, Nr, Wert.
    KlasseHandle createItems(std::string_view name = "Item") {
        return store.CreateKlasse(name, {{"Kurz", kText, 7}, {"Nr", kInt}, {"Wert", kDouble}});
    }

    std::string fileBytes(const std::filesystem::path& path) { return platform::readFileBytes(path).value(); }

    // Sets the counter one below nr so that AppendObjekt hands out exactly nr: for nr 7 the
    // counter becomes 6 and the new object is 7. This lets a test pick numbers out of order, such
    // as 30 before 10.
    ObjNr addWithNumber(KlasseHandle klasse, ObjNr nr) {
        store.setObjNrZaehler(nr - 1);
        return store.AppendObjekt(klasse);
    }

    platform::testing::TempDir dir;
    RecordStore store;
};

TEST_F(KlasseImageTest, SavedImagesMatchHandMadeBytes) {
    KlasseHandle tmp = createTmp();
    addWithNumber(tmp, 7);
    store.setDouble(tmp, 7, "Wert", 1.5);
    const auto tmpFile = dir / "tmp.img";
    ASSERT_EQ(SaveKlasse(store, tmp, tmpFile, SaveMode::Create), 1);
    // The expected bytes are the Klasse name and attribute count, then each attribute's name, type
    // code and width, each followed by a space; then each object's number, a space and its raw
    // field bytes; then the end byte.
    EXPECT_EQ(fileBytes(tmpFile), "Tmp 1 Wert 100 8 7 " + kOnePointFive + kEnd);

    // Only `K` keeps its key Klasse name; texts are zero-filled behind their end.
    KlasseHandle ref = store.CreateKlasse(
        "Ref", {{"Key", kKey, 0, "Variable"}, {"Other", kKeySecond, 0, "Text"}, {"Kurz", kText, 3}, {"F", kChar}});
    const ObjNr r = store.InsertObjekt(ref, {5, 0x0102, "ab"s, 'Z'});
    const auto refFile = dir / "ref.img";
    ASSERT_EQ(SaveKlasse(store, ref, refFile, SaveMode::Create), 1);
    // Keys and ints are saved as four little-endian bytes and the char as one; the text of width 3
    // is saved with width 4, so "ab" is followed by two zero bytes.
    EXPECT_EQ(fileBytes(refFile), "Ref 4 Key 75 Variable 4 Other 107 4 Kurz 115 4 F 99 1 " + std::to_string(r) + " " +
                                      le32(5) + le32(0x0102) + "ab\0\0"s + "Z" + kEnd);
}

TEST_F(KlasseImageTest, HandMadeImageLoadsWithItsNumber) {
    KlasseHandle tmp = createTmp();
    const auto file = dir.write("tmp.img", "Tmp 1 Wert 100 8 7 " + kOnePointFive + kEnd);
    // LoadKlasse returns -1 when the image it read is the last thing in the file; the object keeps
    // its saved number 7 instead of getting a new one, and the counter ends at 7.
    EXPECT_EQ(LoadKlasse(store, tmp, file, 0), -1);
    EXPECT_EQ(store.NextObjekt(tmp, 0), 7);
    double wert = 0;
    EXPECT_EQ(store.getDouble(tmp, 7, "Wert", wert), 1);
    EXPECT_EQ(wert, 1.5);
    EXPECT_EQ(store.ObjNrZaehler(), 7);
}

TEST_F(KlasseImageTest, ImagesFollowOneAnotherAndEmptyKlassenAddNothing) {
    KlasseHandle tmp = createTmp();
    KlasseHandle items = createItems();
    store.InsertObjekt(items, {"A"s, 1, 2.0});
    const auto file = dir / "two.img";
    ASSERT_EQ(SaveKlasse(store, tmp, file, SaveMode::Create), 1);
    ASSERT_EQ(SaveKlasse(store, items, file, SaveMode::Append), 1);
    // The empty Tmp image is its 17-byte header plus the end byte, 18 bytes with no records, so
    // the Item image starts at offset 18.
    EXPECT_EQ(fileBytes(file).substr(0, 18), "Tmp 1 Wert 100 8 " + kEnd);

    // Clearing Item first means the object found after the second load can only have come from the
    // file.
    store.ClearKlasse(items);
    // When another image follows, LoadKlasse returns the offset where it starts, which is passed
    // back as the start of the next load.
    const long next = LoadKlasse(store, tmp, file, 0);
    EXPECT_EQ(next, 18);
    EXPECT_EQ(store.objectCount(tmp), 0u);
    EXPECT_EQ(LoadKlasse(store, items, file, next), -1);
    std::string kurz;
    store.getText(items, store.NextObjekt(items, 0), "Kurz", kurz);
    EXPECT_EQ(kurz, "A");
}

TEST_F(KlasseImageTest, StoredNumbersAreKeptAndNewOnesFollowThem) {
    KlasseHandle items = createItems();
    for (ObjNr nr : {5, 9, 12})
        addWithNumber(items, nr);
    const auto file = dir / "items.img";
    ASSERT_EQ(SaveKlasse(store, items, file, SaveMode::Create), 1);

    // A fresh store has handed out no numbers, so 5, 9 and 12 can only come from the file.
    RecordStore fresh;
    KlasseHandle loaded = fresh.CreateKlasse("Item", {{"Kurz", kText, 7}, {"Nr", kInt}, {"Wert", kDouble}});
    ASSERT_EQ(LoadKlasse(fresh, loaded, file, 0), -1);
    std::vector<ObjNr> numbers;
    for (ObjNr n = fresh.NextObjekt(loaded, 0); n != 0; n = fresh.NextObjekt(loaded, n))
        numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<ObjNr>{5, 9, 12}));
    // The counter is raised to the largest loaded number, so the next object is 13 or above and
    // cannot clash with 12.
    EXPECT_GE(fresh.AppendObjekt(loaded), 13);
}

TEST_F(KlasseImageTest, CounterEndsAtTheLargestNumberEverLoaded) {
    KlasseHandle items = createItems();
    addWithNumber(items, 60);
    const auto sixty = dir / "sixty.img";
    // The results of these saves are not checked; the loads below assert instead.
    SaveKlasse(store, items, sixty, SaveMode::Create);
    store.ClearKlasse(items);
    addWithNumber(items, 40);
    const auto forty = dir / "forty.img";
    SaveKlasse(store, items, forty, SaveMode::Create);
    store.ClearKlasse(items);

    ASSERT_EQ(LoadKlasse(store, items, sixty, 0), -1);
    store.ClearKlasse(items);
    // The counter is set above anything loaded; after loading 40 it is expected to fall to 60, the
    // largest number loaded so far, neither staying at 90 nor dropping to 40.
    store.setObjNrZaehler(90);
    ASSERT_EQ(LoadKlasse(store, items, forty, 0), -1);
    EXPECT_EQ(store.ObjNrZaehler(), 60);
    EXPECT_EQ(store.MaxGeladeneObjNr(), 60);
}

TEST_F(KlasseImageTest, AttributesAreMatchedByName) {
    KlasseHandle items = createItems();
    const auto file =
        dir.write("swapped.img", "Item 2 Wert 100 8 Kurz 115 8 3 " + kOnePointFive + "ABCDEFG"s + "\0"s + kEnd);
    ASSERT_EQ(LoadKlasse(store, items, file, 0), -1);
    std::vector<FieldValue> values;
    ASSERT_EQ(store.GetObjekt(items, 3, values), 1);
    EXPECT_EQ(values, (std::vector<FieldValue>{"ABCDEFG"s, 0, 1.5})) << "Nr is missing in the file";

    // A wider text in the file is cut to the Klasse's width.
    KlasseHandle narrow = store.CreateKlasse("Narrow", {{"Kurz", kText, 3}});
    // The file names the Klasse Item, yet loading into Narrow succeeds, and the eight stored bytes
    // are cut to Narrow's width 3.
    ASSERT_EQ(LoadKlasse(store, narrow, dir.write("wide.img", "Item 1 Kurz 115 8 4 ABCDEFG\0"s + kEnd), 0), -1);
    std::string kurz;
    store.getText(narrow, 4, "Kurz", kurz);
    EXPECT_EQ(kurz, "ABC");
}

TEST_F(KlasseImageTest, TextImageOfAOneByteBlock) {
    KlasseHandle texts = store.CreateKlasse("HilfText", {{"Text", kPointer}, {"Size", kInt}});
    addWithNumber(texts, 3);
    // The block is a single zero byte, so a zero cannot mark its end; Size is never set here, yet
    // the image holds 1 for it, the block's length.
    store.SetTextBlock(texts, 3, "\0"s);
    const auto file = dir / "text.img";
    ASSERT_EQ(SaveTextKlasse(store, texts, file, SaveMode::Create), 1);
    // Each text record is the number, the four bytes of the Text field (0 here), the four bytes of
    // Size and then Size bytes of block.
    const std::string expected = "HilfText 2 Text 112 4 Size 105 4 3 " + le32(0) + le32(1) + "\0"s + kEnd;
    EXPECT_EQ(fileBytes(file), expected);

    // Clearing the text Klasse first means the block and Size read below come from the file.
    store.ClearTextKlasse(texts);
    ASSERT_EQ(LoadTextKlasse(store, texts, file, 0), -1);
    EXPECT_EQ(store.textBlock(texts, 3), "\0"s);
    std::int32_t size = 0;
    store.getInt(texts, 3, "Size", size);
    EXPECT_EQ(size, 1);
}

TEST_F(KlasseImageTest, BadImagesFailWithoutTouchingWhatWasThere) {
    const std::string tmpSchema = "Tmp 1 Wert 100 8 ";
    const std::string textSchema = "HilfText 2 Text 112 4 Size 105 4 ";
    struct Case {
        const char* what;
        std::string bytes;
        // Picks LoadTextKlasse and the HilfText Klasse instead of LoadKlasse and Tmp.
        bool textImage = false;
        // Byte offset the load starts at; only the "offset past the end" case sets it.
        long offset = 0;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"no end byte", tmpSchema},
        {"truncated value", tmpSchema + "7 " + kOnePointFive.substr(0, 5)},
        {"unknown type code", "Tmp 1 Wert 120 8 " + kEnd},
        {"width that does not fit the type", "Tmp 1 Wert 100 4 " + kEnd},
        {"text width 0", "Tmp 1 Kurz 115 0 " + kEnd},
        {"attribute the Klasse lacks", "Tmp 1 Other 100 8 " + kEnd},
        {"attribute of another type", "Tmp 1 Wert 105 4 " + kEnd},
        {"object number 0", tmpSchema + "0 " + kOnePointFive + kEnd},
        {"object number past 32 bits", tmpSchema + "4294967297 " + kOnePointFive + kEnd},
        {"record that starts with a letter", tmpSchema + "x " + kOnePointFive + kEnd},
        {"name of 44 bytes", std::string(44, 'T') + " 1 Wert 100 8 " + kEnd},
        {"more attributes announced than given", "Tmp 3 Wert 100 8 " + kEnd},
        {"count that is not a number", "Tmp one Wert 100 8 " + kEnd},
        {"offset past the end", tmpSchema + kEnd, false, 100},
        {"text block longer than the file", textSchema + "2 " + le32(0) + le32(1000) + "abc" + kEnd, true},
        {"negative text block size", textSchema + "2 " + le32(0) + le32(-1) + kEnd, true},
        {"text image of a plain Klasse", tmpSchema + kEnd, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own store holding one object in the target Klasse, so a load that
        // added or removed anything shows in the count and in the first number checked below.
        RecordStore fresh;
        KlasseHandle tmp = fresh.CreateKlasse("Tmp", {{"Wert", kDouble}});
        KlasseHandle texts = fresh.CreateKlasse("HilfText", {{"Text", kPointer}, {"Size", kInt}});
        KlasseHandle target = c.textImage ? texts : tmp;
        const ObjNr before = fresh.AppendObjekt(target);
        const auto file = dir.write("bad.img", c.bytes);
        // Both loads take the same arguments, so either fits the one variable.
        const auto load = c.textImage ? LoadTextKlasse : LoadKlasse;
        EXPECT_EQ(load(fresh, target, file, c.offset), 0) << c.what;
        EXPECT_EQ(fresh.objectCount(target), 1u) << c.what;
        EXPECT_EQ(fresh.NextObjekt(target, 0), before) << c.what;
    }
    // A file that does not exist also gives 0.
    EXPECT_EQ(LoadKlasse(store, createTmp(), dir / "missing.img", 0), 0);
}

TEST_F(KlasseImageTest, EveryTruncationKeepsOnlyWholeObjects) {
    KlasseHandle items = createItems();
    addWithNumber(items, 30);
    store.SetObjekt(items, 30, {"thirty"s, 30, 3.0});
    addWithNumber(items, 10);
    store.SetObjekt(items, 10, {"ten"s, 10, 1.0});
    const auto file = dir / "items.img";
    ASSERT_EQ(SaveKlasse(store, items, file, SaveMode::Create), 1);
    const std::string image = fileBytes(file);

    // Every prefix of the image shorter than the whole file, from zero bytes on, is loaded into a
    // fresh store and must fail.
    for (std::size_t length = 0; length < image.size(); ++length) {
        RecordStore fresh;
        KlasseHandle loaded = fresh.CreateKlasse("Item", {{"Kurz", kText, 7}, {"Nr", kInt}, {"Wert", kDouble}});
        const auto cut = dir.write("cut.img", image.substr(0, length));
        ASSERT_EQ(LoadKlasse(fresh, loaded, cut, 0), 0) << length;
        // A failed load may keep objects that were complete before the cut; since Nr was set to
        // each object's own number, a kept object whose Nr differs from its number would show a
        // half-read record.
        for (ObjNr n = fresh.NextObjekt(loaded, 0); n != 0; n = fresh.NextObjekt(loaded, n)) {
            std::int32_t nr = 0;
            fresh.getInt(loaded, n, "Nr", nr);
            EXPECT_EQ(nr, n) << "object " << n << " is whole at length " << length;
        }
        // With both objects kept, the counter must equal the larger number 30, even though 10 was
        // added last.
        if (fresh.objectCount(loaded) == 2) {
            EXPECT_EQ(fresh.ObjNrZaehler(), 30) << "no number a load gave out is handed out again";
        }
    }
}

} // namespace
} // namespace host
