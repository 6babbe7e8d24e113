// Readers of the timing-belt catalogue database.
#include "engines/timingcalc/ruriveri/timing_catalogue.h"

#include "common/message_sink.h"
#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace engines {

namespace {

struct PulleyName {
    int code;
    const char* key;
    const char* text;
};
struct BeltName {
    int code;
    const char* key;
    const char* text;
};
struct FamilyNames {
    int family;
    const char* familyKey;
    std::vector<PulleyName> pulleys;
    std::vector<BeltName> belts;
};

// Built once on first call and kept for the program. Lookups go by family first and code second,
// so a code is only found under its own family. The same pulley key, such as "MXL" in families 2
// and 3, leads both families to one pulley table.
const std::vector<FamilyNames>& familyNames() {
    static const std::vector<FamilyNames> names{
        {0,
         "ZRM",
         {{1, "T25", "T 2,5"}, {2, "T5", "T 5"}, {3, "T10", "T 10"}, {4, "T20", "T 20"}},
         {{1, "ZRM_T25", "T 2,5"}, {2, "ZRM_T5", "T 5"}, {3, "ZRM_T10", "T 10"}, {4, "ZRM_T20", "T 20"}}},
        {1,
         "AT",
         {{10, "AT5", "AT 5"}, {11, "AT10", "AT 10"}, {12, "AT20", "AT 20"}},
         {{10, "ZRM_AT5", "AT 5"}, {11, "ZRM_AT10", "AT 10"}, {12, "ZRM_AT20", "AT 20"}}},
        {2,
         "ZRP",
         {{20, "MXL", "MXL"}, {21, "XL", "XL"}, {22, "L", "L"}},
         {{20, "ZRP_MXL", "MXL"}, {21, "ZRP_XL", "XL"}, {22, "ZRP_L", "L"}}},
        {3,
         "ZR",
         {{30, "MXL", "MXL"}, {31, "XL", "XL"}, {32, "L", "L"}, {33, "H", "H"}, {34, "XH", "XH"}, {35, "XXH", "XXH"}},
         {{30, "ZR_MXL", "MXL"},
          {31, "ZR_XL", "XL"},
          {32, "ZR_L", "L"},
          {33, "ZR_H", "H"},
          {34, "ZR_XH", "XH"},
          {35, "ZR_XXH", "XXH"}}},
        {4,
         "HTD",
         {{40, "3M", "3M"}, {41, "5M", "5M"}, {42, "8M", "8M"}, {43, "14M", "14M"}, {44, "20M", "20M"}},
         {{40, "HTD_3M", "3M"},
          {41, "HTD_5M", "5M"},
          {42, "HTD_8M", "8M"},
          {43, "HTD_14M", "14M"},
          {44, "HTD_20M", "20M"}}},
        {5,
         "STD",
         {{50, "3M", ""}, {51, "5M", ""}, {52, "8M", ""}, {53, "14M", ""}},
         {{50, "STD_3M", ""}, {51, "STD_5M", ""}, {52, "STD_8M", ""}, {53, "STD_14M", ""}}},
        {6,
         "HTDD",
         {{45, "5M", ""}, {46, "8M", ""}, {47, "14M", ""}},
         {{45, "HTDD_5M", ""}, {46, "HTDD_8M", ""}, {47, "HTDD_14M", ""}}},
        {8,
         "VELTA",
         {{70, "2M", "2M"}, {71, "3M", "3M"}, {72, "5M", "5M"}, {73, "8M", "8M"}, {74, "14M", "14M"}},
         {{70, "VELTA_2M", "2M"},
          {71, "VELTA_3M", "3M"},
          {72, "VELTA_5M", "5M"},
          {73, "VELTA_8M", "8M"},
          {74, "VELTA_14M", "14M"}}},
        {9,
         "VELTA",
         {{75, "3M", "3M"}, {76, "5M", "5M"}, {77, "8M", "8M"}, {78, "14M", "14M"}},
         {{75, "VELTA_3MHP", "3M-HP"},
          {76, "VELTA_5MHP", "5M-HP"},
          {77, "VELTA_8MHP", "8M-HP"},
          {78, "VELTA_14MHP", "14M-HP"}}},
        {10,
         "VELTA",
         {{79, "8M", "8M"}, {80, "14M", "14M"}},
         {{79, "VELTA_8MHL", "8M-HL"}, {80, "VELTA_14MHL", "14M-HL"}}},
    };
    return names;
}

// Linear search; nullptr for a family the list lacks, such as 7.
const FamilyNames* findFamily(int family) {
    for (const FamilyNames& f : familyNames())
        if (f.family == family)
            return &f;
    return nullptr;
}

// The power tables shared by a set of profile codes: either the bare prefix as one table, or one
// table per listed width.
struct PowerTables {
    std::vector<int> codes;
    const char* prefix;
    std::vector<double> widths; // empty: one table whatever the width
};

// The width is cast to int, so it is truncated, not rounded: prefix "Leistung_HTD8M_" with width
// 30 gives "Leistung_HTD8M_30".
std::string powerTableOfWidth(const PowerTables& tables, double width) {
    return platform::formatC("%s%d", tables.prefix, static_cast<int>(width));
}

// The first entry holding a code decides, and a code found in no entry has no power table. Codes 1
// to 4, 10 to 12 and 20 to 22 all read the single table "Leistung_PU".
const std::vector<PowerTables>& powerTables() {
    static const std::vector<PowerTables> tables{
        {{1, 2, 3, 4, 10, 11, 12, 20, 21, 22}, "Leistung_PU", {}},
        {{30}, "Leistung_ZR_MXL", {}},
        {{31}, "Leistung_ZR_XL", {}},
        {{32}, "Leistung_ZR_L", {}},
        {{33}, "Leistung_ZR_H", {}},
        {{34}, "Leistung_ZR_XH", {}},
        {{35}, "Leistung_ZR_XXH", {}},
        {{40}, "Leistung_HTD3M_", {6, 9, 15}},
        {{41}, "Leistung_HTD5M_", {9, 15, 25}},
        {{42}, "Leistung_HTD8M_", {20, 30, 50, 85}},
        {{43}, "Leistung_HTD14M_", {40, 55, 85, 115, 170}},
        {{44}, "Leistung_HTD20M_", {115, 170, 230, 290, 340}},
        {{70}, "Leistung_VELTA2M_", {3, 6, 9, 12}},
        {{71}, "Leistung_VELTA3M_", {3, 6, 9, 12, 15, 20, 25}},
        {{72}, "Leistung_VELTA5M_", {6, 9, 12, 15, 20, 25, 30}},
        {{73}, "Leistung_VELTA8M_", {20, 30, 50, 85}},
        {{74}, "Leistung_VELTA14M_", {40, 55, 85, 115, 170}},
        {{75}, "Leistung_VELTA3MHP_", {3, 6, 9, 12, 15, 20, 25}},
        {{76}, "Leistung_VELTA5MHP_", {6, 9, 12, 15, 20, 25, 30}},
        {{79}, "Leistung_VELTA8MHL_", {20, 30, 50, 85}},
        {{80}, "Leistung_VELTA14MHL_", {40, 55, 85, 115, 170}},
    };
    return tables;
}

// Shows the box only in debug mode; callers still build the text beforehand.
void debugBox(const CatalogueOptions& options, const std::string& text, const common::Caption& caption = std::nullopt) {
    if (options.debug)
        common::showMessage(text, caption);
}

// Wraps a table name in double quotes for the SQL text shown in debug boxes.
std::string quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

// The pulley names of the code in its family; nullptr for an unknown family or a code outside its list.
const PulleyName* findPulley(int code, int family) {
    const FamilyNames* names = findFamily(family);
    if (!names)
        return nullptr;
    for (const PulleyName& p : names->pulleys)
        if (p.code == code)
            return &p;
    return nullptr;
}

std::string standardPulleyTable(const std::string& key) { return "Scheibe_" + key; }
std::string beltTable(const std::string& beltKey) { return "Riemen_" + beltKey; }

// The pulley table of a profile: the "_TB" variant for taper-bush pulleys of the taper-bush profiles.
std::string pulleyTable(int code, const std::string& key, int taper) {
    std::string table = standardPulleyTable(key);
    // Only taper kind 1 on a profile that IsTaperBushProfile accepts switches to the "_TB" table;
    // key "8M" then gives "Scheibe_8M_TB" instead of "Scheibe_8M".
    if (taper == 1 && IsTaperBushProfile(code))
        table += "_TB";
    return table;
}

// The positions of a table's named columns, found in its first row (0 for a column it lacks).
class TableColumns {
public:
    // Looks the name up among the columns seen so far; a new name is resolved from this row and
    // cached, so later rows reuse that position. The cache compares names only, so one instance
    // must serve one table layout, and the string_views must outlive it, which the string literals
    // passed here do.
    int at(const CatalogueRow& row, std::string_view name) {
        for (const auto& [known, position] : positions_)
            if (known == name)
                return position;
        return positions_.emplace_back(name, row.position(name)).second;
    }

private:
    std::vector<std::pair<std::string_view, int>> positions_;
};

} // namespace

// Returns 1 after a message box when the family is unknown or holds no such code; the outputs are
// left untouched then.
int PulleyTableNames(int code, int family, std::string& key, std::string& profileText) {
    const PulleyName* pulley = findPulley(code, family);
    if (!pulley) {
        common::showMessage("Keine Scheibenwerte f\xfcr Profil");
        return 1;
    }
    key = pulley->key;
    profileText = pulley->text;
    return 0;
}

// The family key is set as soon as the family is known, even when no belt of the code matches; a
// code without an entry leaves beltKey and profileText as they were.
int BeltTableNames(int code, int family, std::string& beltKey, std::string& familyKey, std::string& profileText) {
    const FamilyNames* names = findFamily(family);
    if (!names)
        return 0;
    familyKey = names->familyKey;
    for (const BeltName& b : names->belts) {
        if (b.code == code) {
            beltKey = b.key;
            profileText = b.text;
        }
    }
    return 0;
}

// For a width table, widths are compared within 1e-5. Code 42 at width 30 gives
// "Leistung_HTD8M_30"; at width 25 no width matches, so the name stays "FEHLER" and 0 comes back
// without a box. The box appears only when no entry holds the code.
int PowerTableName(int code, double width, std::string& name) {
    name = "FEHLER";
    for (const PowerTables& t : powerTables()) {
        if (std::find(t.codes.begin(), t.codes.end(), code) == t.codes.end())
            continue;
        if (t.widths.empty()) {
            name = t.prefix;
        } else {
            for (double w : t.widths)
                if (std::fabs(w - width) < 1e-5)
                    name = powerTableOfWidth(t, w);
        }
        return name == "FEHLER" ? 0 : 1;
    }
    common::showMessage("Leistungstabellennamen nicht gefunden!", std::string());
    return 0;
}

// Gives the standard pulley table first, then the taper variant when pulleyTable differs from it,
// then the belt table. BeltTableNames never fails, so a belt table is always appended.
std::vector<std::string> ProfileCatalogueTables(int code, int family, int taper) {
    const PulleyName* pulley = findPulley(code, family);
    if (!pulley)
        return {};
    std::vector<std::string> tables{standardPulleyTable(pulley->key)};
    if (const std::string pulleys = pulleyTable(code, pulley->key, taper); pulleys != tables.front())
        tables.push_back(pulleys);
    std::string beltKey, familyKey, text;
    BeltTableNames(code, family, beltKey, familyKey, text);
    tables.push_back(beltTable(beltKey));
    return tables;
}

// Same lookup as PowerTableName, but returns the table of every width: code 71 gives seven names,
// from "Leistung_VELTA3M_3" to "Leistung_VELTA3M_25".
std::vector<std::string> PowerTableNames(int code) {
    for (const PowerTables& t : powerTables()) {
        if (std::find(t.codes.begin(), t.codes.end(), code) == t.codes.end())
            continue;
        if (t.widths.empty())
            return {t.prefix};
        std::vector<std::string> names;
        for (double w : t.widths)
            names.push_back(powerTableOfWidth(t, w));
        return names;
    }
    return {};
}

int StandardScheibenLesen(int code, int family, std::vector<int>& teeth) {
    teeth.clear();
    std::string key, text;
    if (PulleyTableNames(code, family, key, text) != 0) {
        common::showMessage("Keine Daten f\xfcr gew\xe4hlte Scheibe");
        return 1;
    }
    // The distinct teeth numbers in the order the table holds them, as a distinct query gives them.
    std::vector<double> distinct;
    // Rows without a teeth value are skipped. Every new value is recorded in distinct, even after
    // teeth is full, so repeats are recognised across the whole table.
    TableColumns columns;
    ForEachTableRow(standardPulleyTable(key), [&](const CatalogueRow& row) {
        const auto z = row.number(columns.at(row, "Zahnanzahl"));
        if (!z || std::find(distinct.begin(), distinct.end(), *z) != distinct.end())
            return;
        distinct.push_back(*z);
        // The cap applies in table order, before sorting: with more than 110 distinct values, the
        // kept ones are the first 110 read, not the smallest. Fractional counts are truncated by
        // the cast.
        if (teeth.size() < static_cast<size_t>(kMaxStandardTeeth))
            teeth.push_back(static_cast<int>(*z));
    });
    // The design takes the first entry as the smallest and walks the list in order: keep it ascending.
    std::sort(teeth.begin(), teeth.end());
    return 0;
}

// Finds the bush by number in "Taperbuchsen"; the last matching row's price wins, and a missing
// price reads as 0. Without a match, bushPrice keeps its earlier value.
void ReadTimingTaperBush(PulleyRow& row, const CatalogueOptions& options) {
    TableColumns bushes;
    ForEachTableRow("Taperbuchsen", [&](const CatalogueRow& r) {
        const auto number = r.number(bushes.at(r, "Nummer"));
        if (number && *number == row.bushNumber)
            row.bushPrice = r.number(bushes.at(r, "Preis")).value_or(0);
    });
    // The bush code names the bore table: bush number 2012 reads "Taper_2012".
    row.bushCode = platform::formatC("%d", row.bushNumber);
    // The smallest and largest bore of the bush's table; both 0 when it has no bore.
    std::optional<double> smallest, largest;
    bool bores = true;
    TableColumns boreColumns;
    const bool read = ForEachTableRow("Taper_" + row.bushCode, [&](const CatalogueRow& r) {
        const int column = boreColumns.at(r, "d2mm");
        // A table without a d2mm column resolves to position 0. The position is cached from the
        // first row, so every row agrees on it.
        bores = column != 0;
        if (const auto bore = r.number(column)) {
            smallest = std::min(smallest.value_or(*bore), *bore);
            largest = std::max(largest.value_or(*bore), *bore);
        }
    });
    // When ForEachTableRow returns false or the column is missing, the bores already in row stay.
    // A readable table without bore values sets both to 0.
    if (read && bores) {
        row.smallestBore = smallest.value_or(0);
        row.largestBore = largest.value_or(0);
    }
    debugBox(options,
             platform::formatC("%d\ndMin=%f\ndMax=%f\nPreis=%f", row.bushNumber, row.smallestBore, row.largestBore,
                               row.bushPrice),
             std::string("Datenbankzugriff"));
}

// Resolves the pulley table from the profile and bush kind and scans it for a catalogue pulley.
// When none matches, it fills row as a special pulley (kind 8), unless standardOnly is set.
int GetScheibenWerte(int code, int family, int taper, int z, bool standardOnly, double b, PulleyRow& row,
                     const CatalogueOptions& options) {
    std::string key, text;
    if (PulleyTableNames(code, family, key, text) != 0) {
        common::showMessage("Keine Daten f\xfcr gew\xe4hlte Scheibe");
        return 1;
    }
    // Reset only after the name check, so on the failure return the caller's row is kept as it
    // was.
    row = PulleyRow{};
    const std::string table = pulleyTable(code, key, taper);
    const WidthMatch width(b);
    if (options.debug) {
        // The SQL exists only for the debug box; the search itself is the row scan below, using
        // the same equal-or-at-least choice.
        const std::string widthCondition =
            options.internalMode ? WidthEquals("Riemenbreite", b) : WidthAtLeast("Riemenbreite", b);
        debugBox(options,
                 "SELECT * FROM " + quoted(table) + " WHERE " + widthCondition +
                     platform::formatC(" AND \"Zahnanzahl\" = %d ORDER BY \"Riemenbreite\" ASC LIMIT 1", z),
                 std::string("pcSQL_Befehl in GetScheibenWerte"));
    }
    const bool taperBushPulley = taper == 1 && IsTaperBushProfile(code);
    // The narrowest matching row; the first of the table among equally wide ones.
    std::optional<double> narrowest;
    TableColumns columns;
    ForEachTableRow(table, [&](const CatalogueRow& r) {
        const auto teeth = r.number(columns.at(r, "Zahnanzahl"));
        const auto rowWidth = r.number(columns.at(r, "Riemenbreite"));
        if (!teeth || *teeth != z || !rowWidth)
            return;
        if (!(options.internalMode ? width.equals(*rowWidth) : width.atLeast(*rowWidth)))
            return;
        // Only a strictly narrower width replaces the current pick, so among equal widths the
        // first row stays: widths 30, 20, 20 pick the second row.
        if (narrowest && *narrowest <= *rowWidth)
            return;
        narrowest = *rowWidth;
        row.kind = 1;
        // Fields are read by fixed column position, not by name, so the table layout must keep
        // these positions; missing numbers become 0.
        row.designation = r.text(2);
        row.designText = r.text(5);
        row.shortText = r.text(6);
        row.faceWidth = r.number(10).value_or(0);
        row.smallestBore = r.number(14).value_or(0);
        row.largestBore = r.number(15).value_or(0);
        row.weight = r.number(17).value_or(0);
        row.price = r.number(18).value_or(0);
        if (taperBushPulley)
            row.bushNumber = r.integer(22).value_or(0);
    });
    // Three bush cases: no taper bush requested; a taper-bush profile, whose bush data is read; or
    // a taper bush requested for a profile without taper-bush pulleys, whose bores are cleared.
    if (row.kind == 1) {
        if (taper != 1) {
            row.bushCode = " ";
        } else if (taperBushPulley) {
            ReadTimingTaperBush(row, options);
        } else {
            row.bushCode = " ";
            row.smallestBore = row.largestBore = 0;
        }
        debugBox(options,
                 platform::formatC("Scheibe %s in der Ausf\xfchrung %s mit\nBreite=%6.2f mm Gewicht=%6.2f kg "
                                   "Preis=%6.2f DM \nTaperbuchse %s Preis %f\n Dmin=%f Dmin=%f",
                                   row.designation.c_str(), row.designText.c_str(), row.faceWidth, row.weight,
                                   row.price, row.bushCode.c_str(), row.bushPrice, row.smallestBore, row.largestBore),
                 std::string("Aus Db gelesen"));
        return 0;
    }
    // No row matched: from here row is a special pulley, with every other field still at its reset
    // value.
    row.kind = 8;
    debugBox(options, "Sonderscheibe");
    // With standardOnly, the caller gets kind 8 alone, without a designation or face width.
    if (standardOnly)
        return 0;
    // Designations by family: text "T 5" with z 24 gives "T 5/24"; family 4 with "8M" gives
    // "24-8M-"; family 3 with "XL" gives "24 XL ".
    if (family == 0 || family == 1) {
        row.designation = platform::formatC("%s/%-d", text.c_str(), z);
    } else if (family == 4 || family == 8 || family == 9 || family == 10) {
        row.designation = platform::formatC("%d-%s-", z, text.c_str());
        row.faceWidth = SpecialPulleyRimWidth(code, b, z, taper);
    } else {
        row.designation = platform::formatC("%d %s ", z, text.c_str());
    }
    // The widest face of the catalogue's pulleys for this belt width.
    std::optional<double> widestFace;
    ForEachTableRow(table, [&](const CatalogueRow& r) {
        const auto rowWidth = r.number(columns.at(r, "Riemenbreite"));
        const auto faceWidth = r.number(columns.at(r, "b1"));
        // This always uses the exact width match, even outside internal mode. Any row of width b
        // overrides the SpecialPulleyRimWidth value. columns still holds the positions from the
        // first scan of this same table.
        if (rowWidth && faceWidth && width.equals(*rowWidth))
            widestFace = std::max(widestFace.value_or(*faceWidth), *faceWidth);
    });
    if (widestFace)
        row.faceWidth = *widestFace;
    debugBox(options, platform::formatC("Kranzbreite=%f", row.faceWidth), std::string("Sonderscheibe"));
    return 0;
}

// A row must have a strictly smaller distance to replace the current best, so on a tie the earlier
// row wins. x 97.4 between 95 and 100 gives 95, and the result stays 0 when no standard row has a
// teeth value.
int NearestStandardBeltTeeth(int code, int family, double x, const CatalogueOptions& options) {
    std::string beltKey, familyKey, text;
    BeltTableNames(code, family, beltKey, familyKey, text);
    const std::string table = beltTable(beltKey);
    debugBox(options, "SELECT DISTINCT \"Zahnanzahl\" FROM " + quoted(table) + " WHERE \"STANDARD\" = 1",
             std::string("ODBC_Befehl"));
    double best = 1e30;
    int result = 0;
    TableColumns columns;
    ForEachTableRow(table, [&](const CatalogueRow& row) {
        // A missing STANDARD value compares unequal to 1.0, so the row is skipped.
        if (row.number(columns.at(row, "STANDARD")) != 1.0)
            return;
        const auto z = row.integer(columns.at(row, "Zahnanzahl"));
        if (z && std::fabs(*z - x) < best) {
            best = std::fabs(*z - x);
            result = *z;
        }
    });
    return result;
}

int GetRiemenWerte(int code, int family, int zb, double Lw, double b, BeltRow& row, const CatalogueOptions& options) {
    std::string beltKey, text;
    // Reset first, so familyKey comes only from BeltTableNames and a failed search starts from
    // empty fields.
    row = BeltRow{};
    BeltTableNames(code, family, beltKey, row.familyKey, text);
    const std::string table = beltTable(beltKey);
    if (options.debug)
        debugBox(options,
                 "SELECT * FROM " + quoted(table) + " WHERE " + WidthEquals("Breite", b) +
                     platform::formatC(" AND \"Zahnanzahl\" = %d AND \"STANDARD\" = 1", zb),
                 std::string("pcSQL_Befehl"));
    const WidthMatch width(b);
    TableColumns columns;
    // The last matching row of the table counts.
    ForEachTableRow(table, [&](const CatalogueRow& r) {
        const auto rowWidth = r.number(columns.at(r, "Breite"));
        // Width, teeth and STANDARD must all match; rows with missing values fail these
        // comparisons and are skipped.
        if (!rowWidth || !width.equals(*rowWidth) || r.number(columns.at(r, "Zahnanzahl")) != zb ||
            r.number(columns.at(r, "STANDARD")) != 1.0)
            return;
        row.kind = 1;
        row.designation = r.text(1);
        row.price = r.number(7).value_or(0);
    });
    if (row.kind != 1) {
        row.kind = 8;
        row.price = 0;
        // Special belts are named from the length Lw. Codes 1 to 4 and 10 to 12 give text/Lw.
        // Codes 20 and 30 use Lw / 2.54 * 10, so 254 becomes " 1000-MXL". Codes 21, 22 and 31 to
        // 35 use Lw / 2.54, so 508 becomes "  200-XL". The rest use Lw itself.
        if ((code >= 1 && code <= 4) || (code >= 10 && code <= 12))
            row.designation = platform::formatC("%s/%5.0f", text.c_str(), Lw);
        else if (code == 20 || code == 30)
            row.designation = platform::formatC("%5.0f-%s", Lw / 2.54 * 10, text.c_str());
        else if (code == 21 || code == 22 || (code >= 31 && code <= 35))
            row.designation = platform::formatC("%5.0f-%s", Lw / 2.54, text.c_str());
        else
            row.designation = platform::formatC("%5.0f-%s", Lw, text.c_str());
        debugBox(options, row.designation, std::string("Sonderware"));
    }
    debugBox(options,
             platform::formatC("Standard=%d \nRiemen %s mit \nBreite=%6.2f mm \nPreis=%6.2f DM", row.kind == 1 ? 1 : 0,
                               row.designation.c_str(), b, row.price),
             std::string("Aus Db gelesen"));
    return 0;
}

} // namespace engines
