// Tests of the record store: numbering, walks, look-ups, deletion, caches and text Klassen.
#include "host/model/record_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace host {
namespace {

using namespace attribut_typ;

// Item mixes all four stored kinds (a 15-character text, a double, an int and a byte), so layout,
// look-ups and conversions can be checked on one Klasse. Other only shares the number counter and
// the Klassen list.
class RecordStoreTest : public ::testing::Test {
protected:
    RecordStoreTest() {
        items = store.CreateKlasse("Item", {{"Kurz", kText, 15}, {"Wert", kDouble}, {"Nr", kInt}, {"Flag", kChar}});
        other = store.CreateKlasse("Other", {{"Wert", kDouble}});
    }

    // Values are passed by position in schema order. The byte attribute Flag is given as an int32,
    // and GetObjekt later returns only its low byte.
    ObjNr add(std::string kurz, double wert = 0, std::int32_t nr = 0, std::int32_t flag = 0) {
        return store.InsertObjekt(items, {std::move(kurz), wert, nr, flag});
    }

    // NextObjekt with 0 gives the first object, and 0 marks the end of the chain.
    std::vector<ObjNr> walkForward() {
        std::vector<ObjNr> seen;
        for (ObjNr n = store.NextObjekt(items, 0); n != 0; n = store.NextObjekt(items, n))
            seen.push_back(n);
        return seen;
    }

    // PrevObjekt with 0 gives the last object, so this lists the chain in reverse.
    std::vector<ObjNr> walkBackward() {
        std::vector<ObjNr> seen;
        for (ObjNr n = store.PrevObjekt(items, 0); n != 0; n = store.PrevObjekt(items, n))
            seen.push_back(n);
        return seen;
    }

    RecordStore store;
    KlasseHandle items = nullptr;
    KlasseHandle other = nullptr;
};

// One counter numbers objects across all Klassen. Items get 1 and 3 while Other gets 2, and
// ObjNrZaehler reports the last number issued.
TEST_F(RecordStoreTest, NumbersRiseByOneAcrossKlassen) {
    EXPECT_EQ(add("A"), 1);
    EXPECT_EQ(store.InsertObjekt(other, {2.5}), 2);
    EXPECT_EQ(store.AppendObjekt(items), 3);
    EXPECT_EQ(store.ObjNrZaehler(), 3);
}

// The 15-character text takes 16 bytes. Offsets are packed with no padding: text 0..16, double
// 16..24, int 24..28, byte 28. That gives a data size of 29. Attribute indexes are 0-based, and
// index 4 is out of range: it returns 0 and empties the name.
TEST_F(RecordStoreTest, CreateKlasseComputesPackedWidthsAndOffsets) {
    const auto attributes = store.attributes(items);
    ASSERT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes[0].width, 16);
    EXPECT_EQ(attributes[1].offset, 16);
    EXPECT_EQ(attributes[2].offset, 24);
    EXPECT_EQ(attributes[3].offset, 28);
    EXPECT_EQ(store.dataSize(items), 29);
    char typ = 0;
    std::string name;
    EXPECT_EQ(store.GetAttributTyp(items, 1, typ), 1);
    EXPECT_EQ(typ, 'd');
    EXPECT_EQ(store.GetAttributName(items, 3, name), 1);
    EXPECT_EQ(name, "Flag");
    EXPECT_EQ(store.GetAttributName(items, 4, name), 0);
    EXPECT_EQ(name, "");
}

TEST_F(RecordStoreTest, CreateKlasseRefusesBadSchemas) {
    const std::string longName(44, 'x');
    struct Case {
        const char* what;
        std::string klasseName;
        AttributSpec attribute;
    };
    const Case cases[] = {
        {"empty Klasse name", "", {"A", kInt}},
        {"blank in the name", "A B", {"A", kInt}},
        {"44-byte name", longName, {"A", kInt}},
        {"unknown type code", "Bad", {"A", 'x'}},
        {"negative text length", "Bad", {"A", kText, -1}},
        {"blank in an attribute name", "Bad", {"A B", kInt}},
        {"blank in a key Klasse name", "Bad", {"A", kKey, 0, "Var iable"}},
    };
    // Every bad schema gives nullptr. The check that follows shows no Klasse was appended after
    // Other.
    for (const Case& c : cases)
        EXPECT_EQ(store.CreateKlasse(c.klasseName, {c.attribute}), nullptr) << c.what;
    EXPECT_EQ(store.NextKlasse(other), nullptr) << "nothing was appended";
}

// Klassen are kept in creation order and looked up by exact, case-sensitive name. FreeKlasse
// removes a Klasse from both the list and the search.
TEST_F(RecordStoreTest, KlassenListIsOrderedAndSearchedExactly) {
    EXPECT_EQ(store.NextKlasse(nullptr), items);
    EXPECT_EQ(store.NextKlasse(items), other);
    EXPECT_EQ(store.PrevKlasse(nullptr), other);
    EXPECT_EQ(store.PrevKlasse(items), nullptr);
    EXPECT_EQ(store.FindKlasse("Other"), other);
    EXPECT_EQ(store.FindKlasse("other"), nullptr);
    store.FreeKlasse(items);
    EXPECT_EQ(store.NextKlasse(nullptr), other);
    EXPECT_EQ(store.FindKlasse("Item"), nullptr);
}

TEST_F(RecordStoreTest, WalksOnEmptyKlassenAndEmptyHandlesGiveZero) {
    EXPECT_EQ(store.NextObjekt(items, 0), 0);
    EXPECT_EQ(store.PrevObjekt(items, 0), 0);
    EXPECT_EQ(store.NextObjekt(nullptr, 0), 0);
    EXPECT_EQ(store.PrevObjekt(nullptr, 0), 0);
}

TEST_F(RecordStoreTest, WalksFollowChainOrder) {
    const ObjNr a = add("A");
    const ObjNr b = add("B");
    const ObjNr c = store.AppendObjekt(items);
    EXPECT_EQ(walkForward(), (std::vector<ObjNr>{a, b, c}));
    EXPECT_EQ(walkBackward(), (std::vector<ObjNr>{c, b, a}));
    // A number that exists only in another Klasse, or not at all, yields 0 rather than a
    // neighbour.
    EXPECT_EQ(store.NextObjekt(items, 999), 0) << "a number not in the Klasse";
    EXPECT_EQ(store.NextObjekt(other, a), 0) << "a number of another Klasse";
}

// DeleteObjekt returns the number that followed the deleted object, or 0 when it was the last, the
// only one, or unknown.
TEST_F(RecordStoreTest, DeleteObjektReturnsTheFollowingNumber) {
    const ObjNr a = add("A");
    const ObjNr b = add("B");
    const ObjNr c = add("C");
    EXPECT_EQ(store.DeleteObjekt(items, 999), 0);
    EXPECT_EQ(store.DeleteObjekt(items, c), 0) << "last";
    EXPECT_EQ(store.DeleteObjekt(items, a), b) << "first of the rest";
    const ObjNr d = add("D");
    const ObjNr e = add("E");
    EXPECT_EQ(store.DeleteObjekt(items, d), e) << "middle";
    EXPECT_EQ(store.DeleteObjekt(items, e), 0);
    EXPECT_EQ(store.DeleteObjekt(items, b), 0) << "only";
    EXPECT_EQ(store.NextObjekt(items, 0), 0);
}

TEST_F(RecordStoreTest, DeletingTheCurrentObjectEndsAWalkButClearKlasseEmptiesAll) {
    for (const char* k : {"A", "B", "C", "D"})
        add(k);
    int visited = 0;
    // After its object is deleted, NextObjekt(items, n) finds no successor and the walk stops
    // after one object. Continuing from DeleteObjekt's return value would visit the rest.
    for (ObjNr n = store.NextObjekt(items, 0); n != 0; n = store.NextObjekt(items, n)) {
        ++visited;
        store.DeleteObjekt(items, n);
    }
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(store.objectCount(items), 3u);
    store.ClearKlasse(items);
    EXPECT_EQ(store.objectCount(items), 0u);
    EXPECT_EQ(store.NextObjekt(items, 0), 0);
}

// Objects made where deleted or cleared ones were start empty, and each keeps its own values, however many
// objects the Klasse held before.
TEST_F(RecordStoreTest, ObjectsAfterDeletesAndClearsStartEmptyAndKeepTheirValues) {
    // Object i gets text "K<i>" and value i + 0.5, so each survivor's values identify it.
    const auto fill = [&](int count) {
        std::vector<ObjNr> made;
        for (int i = 0; i < count; ++i)
            made.push_back(add("K" + std::to_string(i), i + 0.5, i, 1));
        return made;
    };
    // skip = 0 checks only odd indices, the survivors of deleting every even one. Since i % 2 is
    // never -1, skip = -1 checks all of them.
    const auto expectValues = [&](const std::vector<ObjNr>& made, int skip) {
        for (size_t i = 0; i < made.size(); ++i) {
            if (static_cast<int>(i) % 2 == skip)
                continue;
            std::string kurz;
            double wert = 0;
            ASSERT_EQ(store.getText(items, made[i], "Kurz", kurz), 1);
            ASSERT_EQ(store.getDouble(items, made[i], "Wert", wert), 1);
            EXPECT_EQ(kurz, "K" + std::to_string(i));
            EXPECT_EQ(wert, static_cast<double>(i) + 0.5);
        }
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // 5000 made, 2500 even-indexed deleted and 100 appended gives 2600 objects. The two rounds
        // repeat this after ClearKlasse to cover reused space.
        const std::vector<ObjNr> made = fill(5000);
        for (size_t i = 0; i < made.size(); i += 2)
            store.DeleteObjekt(items, made[i]);
        std::vector<ObjNr> fresh;
        for (int i = 0; i < 100; ++i)
            fresh.push_back(store.AppendObjekt(items));
        for (ObjNr nr : fresh) {
            std::string kurz = "x";
            double wert = -1;
            store.getText(items, nr, "Kurz", kurz);
            store.getDouble(items, nr, "Wert", wert);
            EXPECT_EQ(kurz, "");
            EXPECT_EQ(wert, 0.0);
        }
        expectValues(made, 0);
        EXPECT_EQ(store.objectCount(items), 2600u);
        EXPECT_EQ(walkForward().size(), 2600u);
        store.ClearKlasse(items);
    }
    const std::vector<ObjNr> after = fill(40);
    expectValues(after, -1);
    EXPECT_EQ(walkForward(), after);
}

// After deletion, reads and writes by the old number both return 0, even though the attribute was
// just read and written.
TEST_F(RecordStoreTest, CachesForgetDeletedObjects) {
    const ObjNr a = add("A", 1.0);
    double wert = 0;
    ASSERT_EQ(store.getDouble(items, a, "Wert", wert), 1);
    ASSERT_EQ(store.setDouble(items, a, "Wert", 2.0), 1);
    store.DeleteObjekt(items, a);
    EXPECT_EQ(store.getDouble(items, a, "Wert", wert), 0);
    EXPECT_EQ(store.setDouble(items, a, "Wert", 3.0), 0);
}

// b's value is 0.1 + 0.2, which differs from 0.3 as a double, so the comparison is exact. The byte
// case looks up 0x141, whose low byte 0x41 matches a's Flag.
TEST_F(RecordStoreTest, FindObjektComparesExactlyByType) {
    const ObjNr a = add("A1", 0.3, 7, 0x41);
    const ObjNr b = add("B", 0.1 + 0.2, -7, 0x00);
    struct Case {
        const char* what;
        const char* name;
        FieldValue value;
        ObjNr expected;
    };
    const Case cases[] = {
        {"exact text", "Kurz", std::string("A1"), a},
        {"text differs in case", "Kurz", std::string("a1"), 0},
        {"text prefix", "Kurz", std::string("A"), 0},
        {"exact double", "Wert", 0.3, a},
        {"0.1 + 0.2 is not 0.3", "Wert", 0.1 + 0.2, b},
        {"integer", "Nr", std::int32_t{-7}, b},
        {"byte compares the low byte", "Flag", std::int32_t{0x141}, a},
        {"unknown attribute", "Nope", std::int32_t{7}, 0},
        {"value of the wrong kind", "Nr", 7.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.FindObjekt(items, 0, c.name, c.value), c.expected) << c.what;
}

// The search starts after the given object and never checks it. From a, the next "X" is c, and
// from c there is nothing left.
TEST_F(RecordStoreTest, FindObjektSearchesAfterTheGivenObject) {
    const ObjNr a = add("X");
    const ObjNr b = add("Y");
    const ObjNr c = add("X");
    EXPECT_EQ(store.FindObjekt(items, a, "Kurz", std::string("X")), c);
    EXPECT_EQ(store.FindObjekt(items, b, "Kurz", std::string("Y")), 0) << "the start object itself is skipped";
    EXPECT_EQ(store.FindObjekt(items, c, "Kurz", std::string("X")), 0) << "after the last";
    EXPECT_EQ(store.FindObjekt(items, 999, "Kurz", std::string("X")), 0) << "unknown start";
}

// The byte attribute given 300 comes back as 300 & 0xFF = 44.
TEST_F(RecordStoreTest, GetAndSetObjektMoveEveryAttribute) {
    const ObjNr a = add("Kurz", 1.25, -3, 300);
    std::vector<FieldValue> values;
    ASSERT_EQ(store.GetObjekt(items, a, values), 1);
    EXPECT_EQ(values, (std::vector<FieldValue>{std::string("Kurz"), 1.25, -3, 300 & 0xFF}));
    ASSERT_EQ(store.SetObjekt(items, a, {std::string("Neu"), -0.5, 9, 1}), 1);
    ASSERT_EQ(store.GetObjekt(items, a, values), 1);
    EXPECT_EQ(values, (std::vector<FieldValue>{std::string("Neu"), -0.5, 9, 1}));
    EXPECT_EQ(store.GetObjekt(items, 999, values), 0);
}

// A refused insert must not use up an object number. A refused set must leave the stored value as
// it was.
TEST_F(RecordStoreTest, ValuesThatDoNotFitTheSchemaAreRefused) {
    const ObjNr counter = store.ObjNrZaehler();
    EXPECT_EQ(store.InsertObjekt(items, {std::string("A"), 1.0, 2}), 0) << "too few values";
    EXPECT_EQ(store.InsertObjekt(items, {std::string("A"), 1, 2, 3}), 0) << "an int for a double";
    EXPECT_EQ(store.objectCount(items), 0u);
    EXPECT_EQ(store.ObjNrZaehler(), counter);
    const ObjNr a = add("A", 1.0);
    EXPECT_EQ(store.SetObjekt(items, a, {1, 1.0, 2, 3}), 0);
    EXPECT_EQ(store.setInt(items, a, "Wert", 5), 0);
    double wert = 0;
    EXPECT_EQ(store.getDouble(items, a, "Wert", wert), 1);
    EXPECT_EQ(wert, 1.0);
}

// 40 characters are stored as the first 15. Writing 100 characters must not spill into Wert, which
// sits right after the text's 16 bytes.
TEST_F(RecordStoreTest, LongTextsAreCutAtTheAttributeWidth) {
    const ObjNr a = add(std::string(40, 'x'), 4.5);
    std::string kurz;
    ASSERT_EQ(store.getText(items, a, "Kurz", kurz), 1);
    EXPECT_EQ(kurz, std::string(15, 'x'));
    ASSERT_EQ(store.setText(items, a, "Kurz", std::string(100, 'y')), 1);
    double wert = 0;
    store.getDouble(items, a, "Wert", wert);
    EXPECT_EQ(wert, 4.5) << "the neighbouring value is untouched";
}

// Raw access copies the whole 16-byte width: "AB" followed by zero bytes. An unknown attribute or
// a span shorter than the width returns 0.
TEST_F(RecordStoreTest, RawAttributeAccessMovesTheFullWidth) {
    const ObjNr a = add("AB", 0, 0x01020304);
    std::array<std::byte, 16> buffer;
    buffer.fill(std::byte{0x55});
    ASSERT_EQ(store.GetAttribut(items, a, "Kurz", std::span(buffer)), 1);
    EXPECT_EQ(std::memcmp(buffer.data(), "AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16), 0);

    buffer.fill(std::byte{0x55});
    EXPECT_EQ(store.GetAttribut(items, a, "Nope", std::span(buffer)), 0);
    EXPECT_EQ(buffer[0], std::byte{0x55}) << "buffer untouched";
    EXPECT_EQ(store.GetAttribut(items, a, "Kurz", std::span(buffer).first(8)), 0) << "buffer too small";

    // These four bytes are read back through getInt as the value 4.
    const std::array<std::byte, 4> nr{std::byte{4}, std::byte{0}, std::byte{0}, std::byte{0}};
    ASSERT_EQ(store.SetAttribut(items, a, "Nr", std::span<const std::byte>(nr)), 1);
    std::int32_t value = 0;
    store.getInt(items, a, "Nr", value);
    EXPECT_EQ(value, 4);
}

TEST_F(RecordStoreTest, RepeatedNumbersAreFoundInChainOrderAndWalkedThrough) {
    // A load that lowers the counter can give a number twice.
    const ObjNr a = add("first");
    add("B");
    // Lowering the counter to a - 1 makes the next insert get number a again.
    store.setObjNrZaehler(a - 1);
    ASSERT_EQ(add("second"), a);
    std::string kurz;
    store.getText(items, a, "Kurz", kurz);
    EXPECT_EQ(kurz, "first");
    EXPECT_EQ(walkForward().size(), 3u);
    EXPECT_EQ(walkBackward().size(), 3u);

    // Lookups by number find the earliest object in chain order. Once that one is deleted, the
    // same number reaches the second.
    store.DeleteObjekt(items, a);
    store.getText(items, a, "Kurz", kurz);
    EXPECT_EQ(kurz, "second");
}

// A Klasse with a pointer Text attribute and an int Size attribute holds owned blocks. The Text
// attribute can be read as an int handle that textBlock resolves.
TEST(RecordStoreTextKlasse, BlocksAreOwnedAndFreed) {
    RecordStore store;
    KlasseHandle texts = store.CreateKlasse("HilfText", {{"Text", kPointer}, {"Size", kInt}});
    // The block keeps its embedded NUL, so Size is 6, not 5.
    const std::string block("Hilfe\0", 6);
    const ObjNr a = store.insertTextObject(texts, block);
    ASSERT_NE(a, 0);
    EXPECT_EQ(store.textBlock(texts, a), block);
    std::int32_t size = 0;
    std::int32_t handle = 0;
    store.getInt(texts, a, "Size", size);
    store.getInt(texts, a, "Text", handle);
    EXPECT_EQ(size, 6);

    ASSERT_EQ(store.SetTextBlock(texts, a, std::string_view("\0", 1)), 1);
    // Replacing the block frees the old one, so its handle then resolves to an empty block.
    EXPECT_TRUE(store.textBlock(handle).empty()) << "the old block is freed";
    // The handle is reread so that the check after ClearTextKlasse applies to the replacement
    // block.
    store.getInt(texts, a, "Text", handle);

    store.insertTextObject(texts, "x");
    store.ClearTextKlasse(texts);
    EXPECT_EQ(store.objectCount(texts), 0u);
    EXPECT_TRUE(store.textBlock(handle).empty());

    KlasseHandle plain = store.CreateKlasse("Plain", {{"Wert", kDouble}});
    // A Klasse without a pointer Text attribute refuses text objects and returns 0.
    EXPECT_EQ(store.insertTextObject(plain, "x"), 0);
}

} // namespace
} // namespace host
