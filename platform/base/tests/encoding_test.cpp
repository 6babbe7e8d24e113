#include "platform/base/encoding.h"
#include "platform/testing/mojibake.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct ByteCase {
    unsigned char byte;
    char32_t codePoint;
};

TEST(Encoding, SpecialBytesOfTheCodePage) {
    const ByteCase cases[] = {
        {0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
        {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161},
        {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xB0, 0x00B0},
        {0xC4, 0x00C4}, {0xD6, 0x00D6}, {0xDC, 0x00DC}, {0xDF, 0x00DF}, {0xE4, 0x00E4}, {0xFF, 0x00FF}, {0x00, 0x0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp1252ToCodePoint(c.byte), c.codePoint);
        EXPECT_EQ(codePointToCp1252(c.codePoint), c.byte);
    }
}

TEST(Encoding, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Encoding, KnownTexts) {
    EXPECT_EQ(cp1252ToUtf8("Gr\xf6\xdf"
                           "e \x80"),
              "Größe €");
    EXPECT_EQ(utf8ToCp1252("Übernahme – 5 €"), "\xdc"
                                               "bernahme \x96 5 \x80");
}

TEST(Encoding, UnmappableAndMalformedInputIsReplaced) {
    EXPECT_EQ(utf8ToCp1252("α"), "?"); // Greek has no byte in the code page
    EXPECT_EQ(utf8ToCp1252("a\xff"
                           "b"),
              "a?b");                          // malformed UTF-8
    EXPECT_EQ(utf8ToCp1252("\xe2\x82"), "??"); // truncated sequence
}

TEST(Encoding, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain ASCII"));
    EXPECT_TRUE(isValidUtf8("Größe € 日"));
    EXPECT_FALSE(isValidUtf8("Gr\xf6\xdf"
                             "e"));          // Windows-1252 bytes
    EXPECT_FALSE(isValidUtf8("ab\xe2\x82")); // sequence cut at the end
}

TEST(Encoding, Utf8ReadAsLatin1IsFound) {
    struct Case {
        std::string_view cp1252;
        bool mojibake;
    };
    const Case cases[] = {
        {"Grenzwerte pr\xC3\xBC"
         "fen",
         true}, // "prüfen" read as Latin-1
        {"\xC3\x9C"
         "bersicht",
         true},                       // "Übersicht": the second byte is a C1 position
        {"Preis \xE2\x82\xAC", true}, // the euro sign's three bytes
        {"Grenzwerte pr\xFC"
         "fen",
         false},                                 // the real Windows-1252 text
        {"\xC4\xE4\xD6\xF6\xDC\xFC\xDF", false}, // accented letters side by side
        {"50 \xB0"
         "C, \xB1 5 %",
         false},
        {"\xC3", false}, // a lead at the end
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing::holdsUtf8ReadAsLatin1(c.cp1252), c.mojibake) << cp1252ToUtf8(c.cp1252);
}

// A file name as the file system gives it (UTF-8) becomes the system's text; a name made from that text stays.
TEST(Encoding, AFileNameBecomesTheSystemsText) {
    struct Case {
        std::string_view name;
        std::string_view text;
    };
    const Case cases[] = {
        {"/home/anna/De_messl.txt", "/home/anna/De_messl.txt"},
        {"/home/j\xC3\xBCrgen/Gr\xC3\xB6\xC3\x9F"
         "e.txt",
         "/home/j\xFCrgen/Gr\xF6\xDF"
         "e.txt"},
        {"/srv/\xD0\x9C/a.txt", "/srv/?/a.txt"},              // a letter Windows-1252 lacks
        {"FORMULAR/M\xFCller.dlp", "FORMULAR/M\xFCller.dlp"}, // already Windows-1252
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileNameText(c.name), c.text) << c.name;
}

TEST(Encoding, SymbolFaceShowsGreekAtTheShiftedCodes) {
    EXPECT_EQ(symbolFaceToCodePoint('A' + 62), U'Α');
    EXPECT_EQ(symbolFaceToCodePoint('a' + 62), U'α');
    EXPECT_EQ(symbolFaceToCodePoint('p' + 62), U'π');
    EXPECT_EQ(symbolFaceToCodePoint('Z' + 62), U'Ζ');
    EXPECT_EQ(symbolFaceToCodePoint('z' + 62), U'ζ');
    EXPECT_EQ(symbolFaceToCodePoint('a'), U'a');
    EXPECT_EQ(symbolFaceToCodePoint(153), 0x2122u); // between the two runs: the code page's own
    EXPECT_EQ(codePointToSymbolFace(U'π'), 'p' + 62);
    EXPECT_EQ(codePointToSymbolFace(U'日'), -1);
}

} // namespace
} // namespace platform
