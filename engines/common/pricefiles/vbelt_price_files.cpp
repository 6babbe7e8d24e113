// The V-belt engine's pulley and belt files in PREIS.
#include "engines/common/pricefiles/vbelt_price_files.h"

#include "common/message_sink.h"
#include "engines/common/pricefiles/catalog_file.h"
#include "engines/common/vbeltdata/section_lists.h"
#include "engines/common/vbeltdata/vbelt_units.h"
#include "platform/base/numbers.h"

#include <cmath>

namespace engines {

namespace {

using vbelt_detail::rowsBySection;

// The family decides two things: which three files `filesOf` returns, and whether `PulleyFileFor`
// marks diameters as inch. NarrowInch and Classical are inch; the two metric families are not.
enum class PulleyFamily { NarrowMetric, CoggedMetric, NarrowInch, Classical };

// `sections` is a comma-separated list of the section codes that share this row. `code` is matched
// in the bored and taper files. `qdCode` is matched in the QD file and can differ from `code`.
struct PulleyRow {
    std::string_view sections;
    PulleyFamily family;
    std::string_view code;
    std::string_view qdCode; // empty: no QD-bush file
};

// The CoggedMetric rows use the same line codes as the NarrowMetric rows (SK_SPZ and so on), but
// `filesOf` sends them to the SKX files. So one code reaches different lines depending on the
// family's file. In the VB_13 row, QD lines are read under VB_17.
constexpr PulleyRow kPulleyRows[] = {
    {"SK_SPZ, DW_SPZ, AKR_SPZ, KB_SPZ, DWK_SPZ", PulleyFamily::NarrowMetric, "SK_SPZ", "SK_SPZ"},
    {"SK_SPA, DW_SPA, AKR_SPA, KB_SPA, DWK_SPA", PulleyFamily::NarrowMetric, "SK_SPA", "SK_SPA"},
    {"SK_SPB, DW_SPB, AKR_SPB, KB_SPB, DWK_SPB, AKB_SPB", PulleyFamily::NarrowMetric, "SK_SPB", "SK_SPB"},
    {"SK_SPC, DW_SPC, AKR_SPC, KB_SPC, DWK_SPC, AKB_SPC", PulleyFamily::NarrowMetric, "SK_SPC", "SK_SPC"},
    {"UNV_XPZ, HQVZ", PulleyFamily::CoggedMetric, "SK_SPZ", "SK_SPZ"},
    {"UNV_XPA, HQVA", PulleyFamily::CoggedMetric, "SK_SPA", "SK_SPA"},
    {"UNV_XPB, HQVB, KBX_XPB, HKBXV_B", PulleyFamily::CoggedMetric, "SK_SPB", "SK_SPB"},
    {"UNV_XPC, HQVC", PulleyFamily::CoggedMetric, "SK_SPC", "SK_SPC"},
    {"SK_3V, DW_3V, AKR_3V, KB_3V, DWK_3V, AKB_3V, UNV_3V, KBX_3V, 3VX, HKBXV_3", PulleyFamily::NarrowInch, "SK_3V",
     "SK_3V"},
    {"SK_5V, DW_5V, AKR_5V, KB_5V, DWK_5V, AKB_5V, UNV_5V, KBX_5V, 5VX, HKBXV_5", PulleyFamily::NarrowInch, "SK_5V",
     "SK_5V"},
    {"SK_8V, DW_8V, AKR_8V, KB_8V, DWK_8V, AKB_8V", PulleyFamily::NarrowInch, "SK_8V", "SK_8V"},
    {"VB_5", PulleyFamily::Classical, "VB_5", ""},
    {"VB_6", PulleyFamily::Classical, "VB_6", ""},
    {"VB_8", PulleyFamily::Classical, "VB_8", ""},
    {"VB_10, UNV_10", PulleyFamily::Classical, "VB_10", ""},
    {"VB_20", PulleyFamily::Classical, "VB_20", ""},
    {"VB_25", PulleyFamily::Classical, "VB_25", ""},
    {"VB_40", PulleyFamily::Classical, "VB_40", ""},
    {"VB_13, UNV_13, KB_A, KBX_AX", PulleyFamily::Classical, "VB_13", "VB_17"},
    {"VB_17, UNV_17, KB_B, KBX_BX", PulleyFamily::Classical, "VB_17", "VB_17"},
    {"VB_22, UNV_22, KB_C", PulleyFamily::Classical, "VB_22", "VB_22"},
    {"VB_32, KB_D", PulleyFamily::Classical, "VB_32", "VB_32"},
};
// Callers use this map as `kPulleyRows[rowOf(kPulleyRowOf, section)]`, so it leads from a section
// number to a row index. The static_assert stops the build when `listsEverySection` rejects it.
constexpr auto kPulleyRowOf = rowsBySection(kPulleyRows);
static_assert(vbelt_detail::listsEverySection(kPulleyRowOf));

// This holds one family's three files. `PulleyFileFor` picks one of them by bush kind: bored,
// taper bush or QD bush.
struct PulleyFiles {
    std::string_view bored, taper, qd;
};

// Each enumerator returns inside the switch. The empty set after it is reached only for a value
// outside the enum.
constexpr PulleyFiles filesOf(PulleyFamily family) {
    switch (family) {
    case PulleyFamily::NarrowMetric:
        return {"PREIS//SKD_SZ.DAT", "PREIS//SKD_ST.DAT", "PREIS//SKD_SQD.DAT"};
    case PulleyFamily::CoggedMetric:
        return {"PREIS//SKX_SZ.DAT", "PREIS//SKX_ST.DAT", "PREIS//SKX_SQD.DAT"};
    case PulleyFamily::NarrowInch:
        return {"PREIS//SKU_SZ.DAT", "PREIS//SKU_ST.DAT", "PREIS//SKU_SQD.DAT"};
    case PulleyFamily::Classical:
        return {"PREIS//VB_SZ.DAT", "PREIS//VB_ST.DAT", "PREIS//VB_SQD.DAT"};
    }
    return {};
}

// `prefix` need not equal the section code. The AKR rows read SK_ prefixes from AKR_R.DAT, and the
// AKB rows read KB_ prefixes from AKB_R.DAT. Some rows use a short prefix such as UNV_3 or KB_3.
struct BeltRow {
    std::string_view sections;
    std::string_view fileName;
    std::string_view prefix;
};

constexpr BeltRow kBeltRows[] = {
    {"SK_SPZ", "PREIS//SKD_R.DAT", "SK_SPZ"},
    {"SK_SPA", "PREIS//SKD_R.DAT", "SK_SPA"},
    {"SK_SPB", "PREIS//SKD_R.DAT", "SK_SPB"},
    {"SK_SPC", "PREIS//SKD_R.DAT", "SK_SPC"},
    {"SK_3V", "PREIS//SKU_R.DAT", "SK_3V"},
    {"SK_5V", "PREIS//SKU_R.DAT", "SK_5V"},
    {"SK_8V", "PREIS//SKU_R.DAT", "SK_8V"},
    {"VB_5", "PREIS//VB_R.DAT", "VB_5"},
    {"VB_6", "PREIS//VB_R.DAT", "VB_6"},
    {"VB_8", "PREIS//VB_R.DAT", "VB_8"},
    {"VB_10", "PREIS//VB_R.DAT", "VB_10"},
    {"VB_13", "PREIS//VB_R.DAT", "VB_13"},
    {"VB_17", "PREIS//VB_R.DAT", "VB_17"},
    {"VB_20", "PREIS//VB_R.DAT", "VB_20"},
    {"VB_22", "PREIS//VB_R.DAT", "VB_22"},
    {"VB_25", "PREIS//VB_R.DAT", "VB_25"},
    {"VB_32", "PREIS//VB_R.DAT", "VB_32"},
    {"VB_40", "PREIS//VB_R.DAT", "VB_40"},
    {"UNV_XPZ, HQVZ", "PREIS//NV_R.DAT", "UNV_XPZ"},
    {"UNV_XPA, HQVA", "PREIS//NV_R.DAT", "UNV_XPA"},
    {"UNV_XPB, HQVB", "PREIS//NV_R.DAT", "UNV_XPB"},
    {"UNV_XPC, HQVC", "PREIS//NV_R.DAT", "UNV_XPC"},
    {"UNV_3V, 3VX", "PREIS//NV_R.DAT", "UNV_3"},
    {"UNV_5V, 5VX", "PREIS//NV_R.DAT", "UNV_5"},
    {"UNV_10", "PREIS//NV_R.DAT", "UNV_10"},
    {"UNV_13", "PREIS//NV_R.DAT", "UNV_13"},
    {"UNV_17", "PREIS//NV_R.DAT", "UNV_17"},
    {"UNV_22", "PREIS//NV_R.DAT", "UNV_22"},
    {"DW_SPZ", "PREIS//DW_R.DAT", "DW_SPZ"},
    {"DW_SPA", "PREIS//DW_R.DAT", "DW_SPA"},
    {"DW_SPB", "PREIS//DW_R.DAT", "DW_SPB"},
    {"DW_SPC", "PREIS//DW_R.DAT", "DW_SPC"},
    {"DW_3V", "PREIS//DW_R.DAT", "DW_3V"},
    {"DW_5V", "PREIS//DW_R.DAT", "DW_5V"},
    {"DW_8V", "PREIS//DW_R.DAT", "DW_8V"},
    {"AKR_SPZ", "PREIS//AKR_R.DAT", "SK_SPZ"},
    {"AKR_SPA", "PREIS//AKR_R.DAT", "SK_SPA"},
    {"AKR_SPB", "PREIS//AKR_R.DAT", "SK_SPB"},
    {"AKR_SPC", "PREIS//AKR_R.DAT", "SK_SPC"},
    {"AKR_3V", "PREIS//AKR_R.DAT", "SK_3V"},
    {"AKR_5V", "PREIS//AKR_R.DAT", "SK_5V"},
    {"AKR_8V", "PREIS//AKR_R.DAT", "SK_8V"},
    {"KB_SPZ", "PREIS//KB_R.DAT", "KB_SPZ"},
    {"KB_SPA", "PREIS//KB_R.DAT", "KB_SPA"},
    {"KB_SPB", "PREIS//KB_R.DAT", "KB_SPB"},
    {"KB_SPC", "PREIS//KB_R.DAT", "KB_SPC"},
    {"KB_3V", "PREIS//KB_R.DAT", "KB_3"},
    {"KB_5V", "PREIS//KB_R.DAT", "KB_5"},
    {"KB_8V", "PREIS//KB_R.DAT", "KB_8"},
    {"KB_A", "PREIS//KB_R.DAT", "KB_A"},
    {"KB_B", "PREIS//KB_R.DAT", "KB_B"},
    {"KB_C", "PREIS//KB_R.DAT", "KB_C"},
    {"KB_D", "PREIS//KB_R.DAT", "KB_D"},
    {"KBX_XPB, HKBXV_B", "PREIS//KBX_R.DAT", "KBX_XPB"},
    {"KBX_3V, HKBXV_3", "PREIS//KBX_R.DAT", "KBX_3"},
    {"KBX_5V, HKBXV_5", "PREIS//KBX_R.DAT", "KBX_5"},
    {"KBX_AX", "PREIS//KBX_R.DAT", "KBX_AX"},
    {"KBX_BX", "PREIS//KBX_R.DAT", "KBX_BX"},
    {"DWK_SPZ", "PREIS//DWK_R.DAT", "DWK_SPZ"},
    {"DWK_SPA", "PREIS//DWK_R.DAT", "DWK_SPA"},
    {"DWK_SPB", "PREIS//DWK_R.DAT", "DWK_SPB"},
    {"DWK_SPC", "PREIS//DWK_R.DAT", "DWK_SPC"},
    {"DWK_3V", "PREIS//DWK_R.DAT", "DWK_3V"},
    {"DWK_5V", "PREIS//DWK_R.DAT", "DWK_5V"},
    {"DWK_8V", "PREIS//DWK_R.DAT", "DWK_8V"},
    {"AKB_SPB", "PREIS//AKB_R.DAT", "KB_SPB"},
    {"AKB_SPC", "PREIS//AKB_R.DAT", "KB_SPC"},
    {"AKB_3V", "PREIS//AKB_R.DAT", "KB_3V"},
    {"AKB_5V", "PREIS//AKB_R.DAT", "KB_5V"},
    {"AKB_8V", "PREIS//AKB_R.DAT", "KB_8V"},
};
// This gives the belt table the same section-to-row lookup as the pulley table, with the same
// build-time check.
constexpr auto kBeltRowOf = rowsBySection(kBeltRows);
static_assert(vbelt_detail::listsEverySection(kBeltRowOf));

// Classical sections whose belt lines are in inch and carry a belt text of two words.
constexpr std::string_view kClassicalInchBelts =
    "VB_13, VB_17, VB_22, VB_32, VB_40, UNV_10, UNV_13, UNV_17, UNV_22, KB_A, KB_B, KB_C, KB_D, KBX_AX, KBX_BX";
// A table of one row can only yield row 0, so `rowOf` returns a non-negative result just for the
// sections listed. The table therefore works as a set.
constexpr struct { std::string_view sections; } kClassicalInchBeltList[] = {{kClassicalInchBelts}};
constexpr auto kClassicalInchBeltRow = rowsBySection(kClassicalInchBeltList);

// The other sections whose belt lengths are in inch: the 3V, 5V and 8V sections outside group 1.
constexpr struct {
    std::string_view sections;
} kInchNarrowBeltList[] = {{"UNV_3V, UNV_5V, DW_3V, DW_5V, DW_8V, AKR_3V, AKR_5V, AKR_8V, KB_3V, KB_5V, KB_8V, "
                            "KBX_3V, KBX_5V, DWK_3V, DWK_5V, DWK_8V, AKB_3V, AKB_5V, AKB_8V, 3VX, 5VX, HKBXV_3, "
                            "HKBXV_5"}};
// This works as a set in the same way as the one-row classical table.
constexpr auto kInchNarrowBeltRow = rowsBySection(kInchNarrowBeltList);

// True only for sections in `kClassicalInchBelts`. `ReadBeltCatalog` uses it to decide whether to
// read the two-word belt text.
bool hasClassicalInchBelt(int section) { return vbelt_detail::rowOf(kClassicalInchBeltRow, section) >= 0; }

// `group` comes from the caller and is not looked up here. Group 1 alone makes lengths inch.
// Otherwise the section must appear in one of the two inch lists, or its lengths are taken as mm.
bool beltLengthsInInch(int section, int group) {
    return group == 1 || hasClassicalInchBelt(section) || vbelt_detail::rowOf(kInchNarrowBeltRow, section) >= 0;
}

} // namespace

// Takes the section's row, then its family's file set, then one file by `bushKind`. Example: a
// section of the "VB_13, UNV_13, KB_A, KBX_AX" row with `kQDBush` gives VB_SQD.DAT, code VB_17 and
// inch true; with `kTaperBush` it gives VB_ST.DAT and code VB_13. An unknown section or bush kind
// gives nullopt.
std::optional<PulleyFileChoice> PulleyFileFor(int section, int bushKind) {
    const int row = vbelt_detail::rowOf(kPulleyRowOf, section);
    if (row < 0)
        return std::nullopt;
    const PulleyRow& entry = kPulleyRows[row];
    const PulleyFiles files = filesOf(entry.family);
    const bool inch = entry.family == PulleyFamily::NarrowInch || entry.family == PulleyFamily::Classical;
    switch (bushKind) {
    case kBoredPulley:
        return PulleyFileChoice{files.bored, entry.code, inch};
    case kTaperBush:
        return PulleyFileChoice{files.taper, entry.code, inch};
    case kQDBush:
        // The classical rows VB_5, VB_6, VB_8, VB_10, VB_20, VB_25 and VB_40 have an empty
        // `qdCode`. A QD request for them therefore means no file, rather than a search with an
        // empty code.
        if (entry.qdCode.empty())
            return std::nullopt;
        return PulleyFileChoice{files.qd, entry.qdCode, inch};
    default:
        return std::nullopt;
    }
}

// No row means no file. Otherwise the row's file and prefix are returned as they stand.
std::optional<BeltFileChoice> BeltFileFor(int section) {
    const int row = vbelt_detail::rowOf(kBeltRowOf, section);
    if (row < 0)
        return std::nullopt;
    return BeltFileChoice{kBeltRows[row].fileName, kBeltRows[row].prefix};
}

double ConvertPulleyDiameter(int section, int bushKind, double d) {
    // QD pulleys of VB_13 are the VB_17 pulleys: the A belt runs 0.4 in deeper in the B groove.
    if (bushKind == kQDBush && section == 11)
        return (d - 0.4) * units::kInchToMm;
    // The offsets apply only to taper-bush lines and come before the conversion, so they are in
    // the file's units. Sections not listed keep d.
    if (bushKind == kTaperBush) {
        switch (section) {
        case 11:
        case 24:
        case 25:
        case 49:
        case 56:
            d -= 0.75;
            break;
        case 12:
        case 26:
        case 50:
        case 57:
            d -= 0.35;
            break;
        case 14:
        case 27:
        case 51:
            d -= 0.4;
            break;
        case 16:
        case 52:
            d += 0.6;
            break;
        default:
            break;
        }
    }
    // Looking the file up again makes the inch flag match the file that was read. A section or
    // bush kind without a file returns d as read.
    const auto choice = PulleyFileFor(section, bushKind);
    return choice && choice->diametersInInch ? d * units::kInchToMm : d;
}

namespace {

// Fields are read in fixed order. The first word is cut to `codeLength` characters, which is the
// length of the matched code. Bored lines carry a bore where other lines carry a bush word, and
// get the bush "----" instead. The diameter is kept as read here, because conversion is the
// separate lambda in `ReadPulleyCatalog`.
CatalogPulley parsePulleyLine(std::string_view line, size_t codeLength, int bushKind) {
    LineScanner scan(line);
    CatalogPulley pulley;
    pulley.sectionCode = scan.word().substr(0, codeLength);
    pulley.diameter = scan.real();
    pulley.grooves = scan.integer();
    pulley.secondInteger = scan.integer();
    pulley.weight = scan.real();
    if (bushKind == kBoredPulley) {
        pulley.bore = scan.real();
        pulley.bush = "----";
    } else {
        pulley.bush = scan.word();
    }
    pulley.price = scan.real();
    return pulley;
}

} // namespace

// The list is cleared first, so the no-file return of 1 leaves it empty. Otherwise this passes
// `ReadPulleyBlock` the file, the code, the limit `kMaxVBeltPulleys`, the label "Scheiben", the
// line parser and a diameter converter bound to this section and bush kind.
int ReadPulleyCatalog(const PriceFileContext& context, int section, int bushKind, CatalogPulleys& list) {
    list.clear();
    const auto choice = PulleyFileFor(section, bushKind);
    if (!choice)
        return 1;
    return ReadPulleyBlock(
        context, {choice->fileName, choice->code, kMaxVBeltPulleys, "Scheiben"}, bushKind, parsePulleyLine,
        [&](double d) { return ConvertPulleyDiameter(section, bushKind, d); }, list);
}

// `withText` and the length factor are fixed once per call. Each line then has its first word
// skipped, its length scaled (inch lines times `kInchToMm`, others times 1), its price read, and
// for classical inch sections two more words read.
int ReadBeltCatalog(const PriceFileContext& context, int section, int group, CatalogBelts& list) {
    list.clear();
    const auto choice = BeltFileFor(section);
    if (!choice)
        return 1;
    const bool withText = hasClassicalInchBelt(section);
    const double factor = beltLengthsInInch(section, group) ? units::kInchToMm : 1.0;
    auto store = [&](std::string_view line) {
        LineScanner scan(line);
        scan.word();
        CatalogBelt belt;
        belt.length = scan.real() * factor;
        belt.price = scan.real();
        if (withText) {
            const std::string first = scan.word();
            const std::string second = scan.word();
            // The two words are joined with one space and cut to 15 characters. A 17-character
            // join keeps its first 15; a shorter one stays whole.
            belt.text = (first + " " + second).substr(0, 15);
        }
        list.push_back(std::move(belt));
        return LineVerdict::Stored;
    };
    // `ReadCatalogBlock` fills `count`. A non-zero result from it is passed on unchanged.
    size_t count = 0;
    if (const int failed =
            ReadCatalogBlock(context, {choice->fileName, choice->prefix, kMaxVBeltBelts, "Riemen"}, store, count))
        return failed;
    // Every section has its lengths: a file without them is damaged (cut short, overwritten), and it is the file
    // that is named, not the belt length that no drive then finds.
    if (count == 0) {
        // The file name goes to the report and, when the caller gave a `failedFile` slot, into
        // that slot, before the function returns 1.
        ReportUnreadableFile(context, choice->fileName);
        if (context.failedFile)
            *context.failedFile = std::string(choice->fileName);
        return 1;
    }
    return 0;
}

namespace {

// -1 is neither 1 nor 2, so a section without an entry gets neither the group-1 inch rule nor the
// group-2 tolerance.
int groupOf(int section) {
    const VBeltSection* entry = vbeltSection(section);
    return entry ? entry->group : -1;
}

// This yields an empty code for a section without an entry, and is used here only for the
// read-error message.
std::string_view sectionCode(int section) {
    const VBeltSection* entry = vbeltSection(section);
    return entry ? entry->code : std::string_view();
}

} // namespace

// Reading goes through a context made by `KeepingFailedFile` with a local string. A read failure
// is shown and then counted as standard, so a missing or damaged file never rejects a length.
// Otherwise the first catalogue length within the tolerance gives true.
bool IsStandardLength(const PriceFileContext& context, int section, double lengthMm) {
    CatalogBelts belts;
    const int group = groupOf(section);
    std::string failedFile;
    const PriceFileContext reading = KeepingFailedFile(context, failedFile);
    if (ReadBeltCatalog(reading, section, group, belts) != 0) {
        ShowCatalogReadError(reading, section, sectionCode(section));
        return true;
    }
    // Example: in group 2, a catalogue length of 1000 mm and a request of 1080 mm differ by 80 <
    // 84, so the result is true. The comparison is strict, so a difference of exactly 84 or 0.99
    // fails.
    const double tolerance = group == 2 ? 84.0 : 0.99;
    for (const CatalogBelt& belt : belts)
        if (std::fabs(belt.length - lengthMm) < tolerance)
            return true;
    return false;
}

bool IsStandardPulley(const PriceFileContext& context, int section, int bushKind, double diameterMm) {
    CatalogPulleys pulleys;
    std::string failedFile;
    const PriceFileContext reading = KeepingFailedFile(context, failedFile);
    if (ReadPulleyCatalog(reading, section, bushKind, pulleys) != 0) {
        ShowCatalogReadError(reading, section, sectionCode(section));
        return true;
    }
    for (const CatalogPulley& pulley : pulleys)
        if (std::fabs(pulley.diameter - diameterMm) < 0.5)
            return true;
    return false;
}

} // namespace engines
