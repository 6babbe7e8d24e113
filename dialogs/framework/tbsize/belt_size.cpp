/*
 * Turns the command line's mode word into width or length mode, reads the design's belt values and
 * its one selected section from the exchange form, builds the catalogue queries and list lines for
 * that section, decides which rows the list keeps, and writes the chosen value and kind back. The
 * section table's positions are the positions of the riemt run, so the selected position from
 * ReadFormVariables indexes sectionTable() and refusedSection() directly. Beyond the constant
 * tables these functions hold no state.
 */
#include "dialogs/framework/tbsize/belt_size.h"

#include "dialogs/framework/tbsize/exchange_names.h"

#include "common/int_conversion.h"
#include "dialogs/framework/common/choice_words.h"
#include "platform/base/encoding.h"
#include "platform/base/numbers.h"

namespace tbsize {

using common::SlotChoice;
using dialogs::framework::FormData;

// The comparison is exact and case-sensitive. "breiteDE" and "Laeng" give nothing, and the caller
// then refuses the start.
std::optional<Mode> ParseModeArgument(std::string_view modeWord) {
    if (modeWord == "Breite")
        return Mode::Width;
    if (modeWord == "Laenge")
        return Mode::Length;
    return std::nullopt;
}

// The command line is quoted as received, so the message shows exactly what could not be read.
std::string refusalMessage(std::string_view commandLine) {
    return "Aufruf nicht verstanden: \"" + std::string(commandLine) +
           "\"\nErwartet: Breite oder Laenge, danach DE, EN, FR, SW oder ES";
}

// Position k answers the k-th slot of the riemt run. HTD_8M sits at 27, ZR_XL at 20, and the STD
// sections at 30 to 33. Family 2 (ZRP) and family 3 (ZR) are the sections whose list lines carry
// article text. The table is built once, on the first call.
const std::array<SectionEntry, kSections>& sectionTable() {
    static const std::array<SectionEntry, kSections> table{{
        {"ZRM_AT5", 10, 1},    {"ZRM_AT10", 11, 1},   {"ZRM_AT20", 12, 1},    {"ZRM_T25", 1, 0},
        {"ZRM_T5", 2, 0},      {"ZRM_T10", 3, 0},     {"ZRM_T20", 4, 0},      {"ZRP_MXL", 20, 2},
        {"ZRP_XL", 21, 2},     {"ZRP_L", 22, 2},      {"VELTA_2M", 70, 8},    {"VELTA_3M", 71, 8},
        {"VELTA_5M", 72, 8},   {"VELTA_8M", 73, 8},   {"VELTA_14M", 74, 8},   {"VELTA_3MHP", 75, 9},
        {"VELTA_5MHP", 76, 9}, {"VELTA_8MHP", 77, 9}, {"VELTA_14MHP", 78, 9}, {"ZR_MXL", 30, 3},
        {"ZR_XL", 31, 3},      {"ZR_L", 32, 3},       {"ZR_H", 33, 3},        {"ZR_XH", 34, 3},
        {"ZR_XXH", 35, 3},     {"HTD_3M", 40, 4},     {"HTD_5M", 41, 4},      {"HTD_8M", 42, 4},
        {"HTD_14M", 43, 4},    {"HTD_20M", 44, 4},    {"STD 3M", 50, 5},      {"STD 5M", 51, 5},
        {"STD 8M", 52, 5},     {"STD 14M", 53, 5},    {"VELTA_8MHL", 79, 10}, {"VELTA_14MHL", 80, 10},
    }};
    return table;
}

// An empty form leaves data untouched and gives 0. Otherwise the result is 1, whether or not each
// name was found.
int ReadFormVariables(const FormData& form, BeltSizeData& data) {
    if (form.count() == 0)
        return 0;
    // A double is overwritten only when its name is present, so a missing rbval or lfix keeps the
    // value data already held.
    auto value = [&](const char* name, double& into) {
        if (const auto v = form.read(name, SlotChoice::Last); v.present())
            into = v.value;
    };
    value(kTbsizeNames("rbval"), data.rbval);
    value(kTbsizeNames("lfix"), data.lfix);
    // The int names are taken from the read in any case, unlike the two doubles above.
    data.rbtab = form.read(kTbsizeNames("rbtab"), SlotChoice::Last).intValue();
    data.LwOpt = form.read(kTbsizeNames("LwOpt"), SlotChoice::Last).intValue();
    data.debug = form.read(kTbsizeNames("DEBUG"), SlotChoice::Last).intValue();
    // The run may be shorter than kSections when the form ends first. Flags past its end are not
    // touched.
    const std::vector<double> run = form.readRun(kTbsizeNames("riemt"), kSections);
    data.selectedCount = 0;
    // Counts the positive flags and remembers the last one. A flag that does not convert to an int
    // counts as 0.
    for (size_t k = 0; k < run.size(); ++k) {
        data.flags[k] = common::toInt(run[k]).value_or(0);
        if (data.flags[k] > 0) {
            ++data.selectedCount;
            data.selected = static_cast<int>(k);
        }
    }
    // Only exactly one flag makes a selection. With none, or with two (riemt and the next slot
    // both 1), selected stays empty and the dialog fills no list.
    if (data.selectedCount != 1)
        data.selected.reset();
    const auto bearb = form.read(kTbsizeNames("BEARB"), SlotChoice::Last);
    // A present BEARB with any other status is not editing mode.
    data.editingMode = bearb.present() && bearb.status == 1;
    return 1;
}

// position indexes sectionTable(). For example, 31 gives "Profil STD 5M zur Zeit nicht
// implementiert", while 29 and 34 give nothing.
std::optional<std::string> refusedSection(int position) {
    if (position < 30 || position > 33)
        return std::nullopt;
    return std::string("Profil ") + sectionTable()[static_cast<size_t>(position)].key + " zur Zeit nicht implementiert";
}

std::string widthQuery(const SectionEntry& section) {
    return std::string("SELECT DISTINCT Breite,Codenr FROM Riemen_") + section.key;
}

std::string lengthQuery(const SectionEntry& section) {
    // The column name holds a non-ASCII letter, so the literal is converted to the code page
    // before the ASCII key is appended.
    return platform::utf8ToCp1252("SELECT DISTINCT Wirklänge, Artikelbezeichnung FROM Riemen_") + section.key;
}

std::string lineText(Mode mode, int family, const Row& row) {
    // Lengths take one more character of width than widths. For example, width 20 gives " 20.00
    // mm" and length 1200 gives "1200.00 mm".
    const std::string value = platform::formatC(mode == Mode::Length ? "%7.2lf mm" : "%6.2lf mm", row.value);
    // Inch sections lead with their article text. For example, family 3 with 6.35 and "500001"
    // gives "500001 /   6.35 mm".
    if (family == 2 || family == 3)
        return row.text + " / " + value;
    return value;
}

// Rows are compared by their displayed line, so two values that round to the same two decimals
// count as one row.
bool keepRow(std::vector<Row>& rows, Mode mode, int family, Row row) {
    const size_t limit = mode == Mode::Length ? kMaxLengthRows : kMaxWidthRows;
    // When the list is already full, the row is dropped and false tells the caller to stop
    // reading.
    if (rows.size() >= limit)
        return false;
    const std::string line = lineText(mode, family, row);
    // A duplicate returns true without being added, so reading goes on.
    for (const Row& kept : rows)
        if (lineText(mode, family, kept) == line)
            return true;
    rows.push_back(std::move(row));
    // Returns false as soon as this row fills the list. With the width limit of 10, the tenth
    // distinct row is kept and ends the reading.
    return rows.size() < limit;
}

// The three named radio ids map to kinds 0, 1 and 2. Every other id, the exact button included,
// gives 3.
int kindOfButton(int id) {
    switch (id) {
    case control::kNoInput:
        return 0;
    case control::kMinimal:
        return 1;
    case control::kMaximal:
        return 2;
    default:
        return 3;
    }
}

std::string kindWord(int kind, int sprachIndex) {
    // Kind 0 (no input) gives one blank, which the form keeps as its text.
    if (kind == 0)
        return " ";
    // The word is data that other programs and forms read: only the English dialog writes its own; the others
    // write the German words, which the special-conditions note puts into the form's language.
    return dialogs::framework::choiceWord(kind, sprachIndex == 1 ? 1 : 0).value_or("Option");
}

// For no input the value is written with status 0, and with status 2 for any other kind. The
// kind's name always gets status 2, the kind as its number and kindWord as its text. For example,
// width, value 30, kind 3 in the French dialog writes rbval 30 with status 2 and rbtab 3 with
// "genau".
void WriteFormVariables(FormData& form, Mode mode, double value, int kind, int sprachIndex) {
    const bool width = mode == Mode::Width;
    form.write(width ? kTbsizeNames("rbval") : kTbsizeNames("lfix"), kind != 0 ? 2 : 0, value);
    form.write(width ? kTbsizeNames("rbtab") : kTbsizeNames("LwOpt"), 2, kind, kindWord(kind, sprachIndex).c_str());
}

std::string caption(Mode mode, int sprachIndex) {
    static const char* const captions[5][2] = {
        {"Riemenbreite", "Riemenlänge"},
        {"Belt width", "Belt length"},
        {"Largeur de courroie", "Longueur de courroie"},
        {"Kuggremmens bredd", "Remlängd"},
        {"Anchura correa plana dentada", "Desarrollos de correa"},
    };
    // A sprachIndex outside 0 to 4 falls back to the German row. Captions are converted to the
    // code page because several hold non-ASCII letters.
    const int row = sprachIndex >= 0 && sprachIndex <= 4 ? sprachIndex : 0;
    return platform::utf8ToCp1252(captions[row][mode == Mode::Length ? 1 : 0]);
}

} // namespace tbsize
