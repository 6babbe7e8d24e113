/*
 * Holds the timing-belt assistant's profile table and the drive data's exchange with the form. The
 * table's slot order is the order of the riemt check boxes, so a slot index also indexes
 * riemtFlags, and a profile code leads back to its slot and from there to its pulley-table query.
 * LoadPulleyTable runs that query against the catalogue and keeps the pulleys in ascending order
 * of teeth. DriveData reads the chosen profiles and tolerances from the form, turns the flags into
 * codes, and writes back the groups of each page the user has left, computing power or torque from
 * the other.
 */
#include "dialogs/framework/common/timing/drive_data.h"

#include "common/int_conversion.h"
#include "common/fault_texts.h"
#include "common/message_sink.h"
#include "dblink/catalogue_check/catalogue_check.h"
#include "dblink/dblink.h"
#include "dialog_ids/TB_PROFILE.h"
#include "dialogs/framework/common/timing/exchange_names.h"
#include "dialogs/framework/common/timing/page_logic.h"

#include <cstdint>
#include <cstring>

#include <cmath>

namespace tbassist {

using dialogs::framework::FormData;

const std::array<ProfileSlot, kProfileSlots>& profileTable() {
    // A slot's box is the page's first profile box plus the slot.
    constexpr int box = dialog_ids::tb_profile::kFirstProfileBox;
    // Slot index equals riemt index: slot 12 is the 5M profile SetDefaults chooses, and slots 30
    // to 33 are the STD profiles, with box, pitch and code 0 so that no code lookup reaches them.
    // The coded entries with a null suffix (4, 12, 35, 44, 70) are the codes hasNoPulleyTable
    // lists.
    static const std::array<ProfileSlot, kProfileSlots> table{{
        {box + 0, "AT-5", 5, 10, "AT5", false},
        {box + 1, "AT-10", 10, 11, "AT10", false},
        {box + 2, "AT-20", 20, 12, nullptr, false},
        {box + 3, "T-2.5", 2.5, 1, "T25", false},
        {box + 4, "T-5", 5, 2, "T5", false},
        {box + 5, "T-10", 10, 3, "T10", false},
        {box + 6, "T-20", 20, 4, nullptr, false},
        {box + 7, "ZRP-MXL", 2.032, 20, "MXL", false},
        {box + 8, "ZRP-XL", 5.08, 21, "XL", false},
        {box + 9, "ZRP-L", 9.525, 22, "L", false},
        {box + 10, "2M", 2, 70, nullptr, false},
        {box + 11, "3M", 3, 71, "3M", false},
        {box + 12, "5M", 5, 72, "5M", true},
        {box + 13, "8M", 8, 73, "8M", true},
        {box + 14, "14M", 14, 74, "14M", true},
        {box + 15, "3M-HP", 3, 75, "3M", false},
        {box + 16, "5M-HP", 5, 76, "5M", true},
        {box + 17, "8M-HP", 8, 77, "8M", true},
        {box + 18, "14M-HP", 14, 78, "14M", true},
        {box + 19, "ZR-MXL", 2.032, 30, "MXL", false},
        {box + 20, "ZR-XL", 5.08, 31, "XL", false},
        {box + 21, "ZR-L", 9.525, 32, "L", true},
        {box + 22, "ZR-H", 12.7, 33, "H", true},
        {box + 23, "ZR-XH", 22.225, 34, "XH", true},
        {box + 24, "ZR-XXH", 31.75, 35, nullptr, false},
        {box + 25, "HTD 3M", 3, 40, "3M", false},
        {box + 26, "HTD 5M", 5, 41, "5M", true},
        {box + 27, "HTD 8M", 8, 42, "8M", true},
        {box + 28, "HTD 14M", 14, 43, "14M", true},
        {box + 29, "HTD 20M", 20, 44, nullptr, false},
        {0, "S-3M", 0, 0, nullptr, false},
        {0, "S-5M", 0, 0, nullptr, false},
        {0, "S-8M", 0, 0, nullptr, false},
        {0, "S-14M", 0, 0, nullptr, false},
        {box + 34, "8M-HL", 8, 79, "8M", true},
        {box + 35, "14M-HL", 14, 80, "14M", true},
    }};
    return table;
}

std::optional<int> slotOfCode(int code) {
    const auto& table = profileTable();
    // Linear search returning the first matching slot; code 0 is refused, so the STD slots never
    // match, and since every code in the table is distinct the first match is the only one.
    for (int slot = 0; slot < kProfileSlots; ++slot)
        if (table[static_cast<size_t>(slot)].code == code && code != 0)
            return slot;
    return std::nullopt;
}

std::string modeWord(int mode, int sprachIndex) {
    // Rows by language index, columns by mode 1 to 3; e.g. mode 2 in language 1 gives "maximal".
    static const char* const words[5][3] = {
        {"minimal", "maximal", "genau"}, {"minimal", "maximal", "as required"}, {"minimal", "maximal", "exact"},
        {"minimu", "maximu", "exakt"},   {"minimo", "maximo", "exacto"},
    };
    // Mode 0 returns empty before the range test, so it stays empty even with a language index
    // outside 0 to 4.
    if (mode == 0)
        return {};
    if (mode < 0 || mode > 3 || sprachIndex < 0 || sprachIndex > 4)
        return "Fehler";
    return words[sprachIndex][mode - 1];
}

// Adds 0.5 before flooring: 2.71828 becomes floor(27182.8 + 0.5) = 27183, times 0.0001 gives
// 2.7183.
double round4(double x) { return std::floor(x * 10000.0 + 0.5) * 0.0001; }

std::optional<std::string> pulleyQuery(int code, bool taper) {
    // Going through the slot means unknown codes and code 0 give no query.
    const auto slot = slotOfCode(code);
    if (!slot)
        return std::nullopt;
    const ProfileSlot& profile = profileTable()[static_cast<size_t>(*slot)];
    if (!profile.suffix)
        return std::nullopt;
    // E.g. code 72 (slot 12, suffix "5M", own taper table) gives "SELECT * FROM Scheibe_5M_TB"
    // when taper is asked and "SELECT * FROM Scheibe_5M" otherwise; a taper request on a profile
    // without its own taper table gets the plain table.
    std::string query = std::string("SELECT * FROM Scheibe_") + profile.suffix;
    if (taper && profile.taperTable)
        query += "_TB";
    return query;
}

namespace {

// Integer value of a result column by its SQL type code; a null pointer or a length of -1 (the
// column holds NULL) gives nothing, as does any other type, and a floating value goes through
// toInt, which can refuse it.
std::optional<int> rowInteger(const RowValue& column) {
    if (!column.value || column.length == -1)
        return std::nullopt;
    switch (column.sqlType) {
    case 4:
        return *static_cast<const std::int32_t*>(column.value); // SQL_INTEGER
    case 5:
        return *static_cast<const std::int16_t*>(column.value); // SQL_SMALLINT
    case 6:
    case 8:
        return common::toInt(*static_cast<const double*>(column.value)); // SQL_FLOAT, SQL_DOUBLE
    default:
        return std::nullopt;
    }
}

// Like rowInteger, but floating values are kept unconverted, so a diameter such as 9.525 survives.
std::optional<double> rowNumber(const RowValue& column) {
    if (!column.value || column.length == -1)
        return std::nullopt;
    switch (column.sqlType) {
    case 4:
        return *static_cast<const std::int32_t*>(column.value);
    case 5:
        return *static_cast<const std::int16_t*>(column.value);
    case 6:
    case 8:
        return *static_cast<const double*>(column.value);
    default:
        return std::nullopt;
    }
}

} // namespace

// Only taper == 1 asks for the taper table. A code without a query returns the empty table before
// the catalogue is opened, which the caller can tell apart from the nothing of a fault.
std::optional<PulleyTable> LoadPulleyTable(int code, int taper, int languageCode) {
    PulleyTable table;
    const auto query = pulleyQuery(code, taper == 1);
    if (!query)
        return table;
    // A failed open shows two messages and returns nothing; no close is attempted.
    if (Open_ODBC_DB(kCatalogueDataSource) != 1) {
        common::showMessage(std::string("Kann DatenBank ") + kCatalogueDataSource +
                            " nicht \xf6"
                            "ffnen!");
        common::showMessage("Open_Abfangen");
        return std::nullopt;
    }
    bool failed = false;
    std::vector<std::pair<int, double>> rows;
    // Each call with the same query text hands back one row; a call not returning 1 marks the
    // query failed, and a call with no row or no columns ends the loop as the end of the result.
    for (;;) {
        RowValue* row = nullptr;
        int columns = 0;
        if (Get_ODBC_Zeile(&row, &columns, query->c_str()) != 1) {
            failed = true;
            break;
        }
        if (!row || columns <= 0)
            break;
        // Rows with fewer than 7 columns are skipped; teeth come from the fourth column, the
        // diameter from the seventh, and a row missing either is dropped.
        if (columns < 7)
            continue;
        const auto teeth = rowInteger(row[3]);
        const auto diameter = rowNumber(row[6]);
        if (teeth && diameter)
            rows.emplace_back(*teeth, *diameter);
    }
    // A failed or empty query of a damaged catalogue is no missing profile: say what is wrong.
    const std::optional<std::string> damaged = failed || rows.empty()
                                                   ? dblink::unreadableCatalogueReport(kCatalogueDataSource, languageCode)
                                                   : std::nullopt;
    // The damage report is taken while the catalogue is still open but shown only after the close;
    // a failed close returns nothing with only the close messages, so the damage report is not
    // shown then.
    if (Close_ODBC_DB(kCatalogueDataSource) != 1) {
        common::showMessage(std::string("Kann DatenBank ") + kCatalogueDataSource +
                            " nicht schlie\xdf"
                            "en!");
        common::showMessage("Close_Abfangen");
        return std::nullopt;
    }
    if (damaged) {
        common::showFault(*damaged);
        return std::nullopt;
    }
    // Reached only when the catalogue check found nothing wrong but the query failed or gave no
    // usable rows.
    if (failed || rows.empty()) {
        common::showMessage("Keine Scheibenwerte f\xfcr Profil");
        return std::nullopt;
    }
    // Keeps rows only while teeth strictly ascend and fewer than kMaxPulleys are kept: teeth 10,
    // 12, 12, 11, 14 keep 10, 12 and 14, each with its own diameter.
    int last = 0;
    for (const auto& [teeth, diameter] : rows) {
        if (teeth <= last || static_cast<int>(table.teeth.size()) >= kMaxPulleys)
            continue;
        table.teeth.push_back(teeth);
        table.diameters.push_back(diameter);
        last = teeth;
    }
    return table;
}

// An empty form returns 0 before any field is changed. Fields whose variable is absent keep their
// current values, so defaults or earlier values survive a partial form.
int DriveData::WerteAusFormularLesen(const FormData& form) {
    if (form.count() == 0)
        return 0;
    // A run element toInt can't convert counts as 0, not chosen; a run shorter than 36 leaves the
    // later flags as they were.
    const std::vector<double> run = form.readRun(kTbassistNames("riemt"), kProfileSlots);
    for (size_t slot = 0; slot < run.size(); ++slot)
        riemtFlags[slot] = common::toInt(run[slot]).value_or(0);
    taper = form.read(kTbassistNames("taper")).intValue(taper);
    if (const auto v = form.read(kTbassistNames("iplus")); v.present())
        iplusIn = v.value;
    // The lower tolerance is kept as a magnitude: -3 read gives 3.
    if (const auto v = form.read(kTbassistNames("imin")); v.present())
        iminIn = std::fabs(v.value);
    if (const auto v = form.read(kTbassistNames("TypRN")); v.present())
        TypRN = v.text;
    if (const auto v = form.read(kTbassistNames("TypR1")); v.present())
        TypR1 = v.text;
    // showHL becomes true only for status 1; a present BEARB with any other status clears it, an
    // absent one leaves it.
    if (const auto v = form.read(kTbassistNames("BEARB")); v.present())
        showHL = v.status == 1;
    return 1;
}

// Clears every flag, then chooses slot 12 alone; fields other than the flags and tolerances are
// left as they are.
void DriveData::SetDefaults() {
    riemtFlags.fill(0);
    riemtFlags[12] = 1;
    iplusIn = 2.0;
    iminIn = 2.0;
}

namespace {

// The form computes the engine's c2 from c0 and its M1 from M by formula, but only when the host reads the
// values back; the engine starts on the still open exchange, so the engine's slots get the same values here.
// The load factor the form holds after the start's reset, until the load factor's page is left.
constexpr double kStartLoadFactor = 1.4;

// Status 2 for a positive torque, 0 otherwise, with the same value in both slots.
void writeTorque(FormData& form, double M) {
    for (const char* name : {kTbassistNames("M"), kTbassistNames("M1")})
        form.write(name, M > 0 ? 2 : 0, M);
}

} // namespace

// a keeps its value but gets status 0; the four shaft results are zeroed with status 0.
void DriveData::ResetLaterResults(FormData& form) const {
    form.write(kTbassistNames("c0"), 2, kStartLoadFactor);
    form.write(kTbassistNames("a"), 0, a);
    for (const char* name :
         {kTbassistNames("w1val"), kTbassistNames("w2val"), kTbassistNames("w1tab"), kTbassistNames("w2tab")})
        form.write(name, 0, 0.0);
}

// Rebuilds profileCodes in slot order from flags equal to 1; pitch ends as the pitch of the last
// chosen slot. E.g. slots 4 and 13 chosen give codes 2 and 73 and pitch 8.
int DriveData::ProfileNames() {
    profileCodes.clear();
    const auto& table = profileTable();
    for (int slot = 0; slot < kProfileSlots; ++slot) {
        if (riemtFlags[static_cast<size_t>(slot)] != 1)
            continue;
        // The first chosen STD slot stops the walk with 0, leaving profileCodes with only the
        // codes before it; the label skips its first two characters, so "S-8M" is named "8M".
        if (slot >= 30 && slot <= 33) {
            common::showMessage(std::string("Profil STD ") + (table[static_cast<size_t>(slot)].label + 2) +
                                    " zur Zeit nicht implementiert",
                                std::string("ZERVOLAN-INFO"));
            return 0;
        }
        pitch = table[static_cast<size_t>(slot)].pitch;
        profileCodes.push_back(table[static_cast<size_t>(slot)].code);
    }
    return 1;
}

namespace {

// A name that is empty or starts with '*' writes status 0 with -1 instead of the class and name.
void writeMachine(FormData& form, const char* name, int machineClass, const std::string& machineName) {
    if (!machineName.empty() && machineName[0] != '*')
        form.write(name, 2, machineClass, machineName.c_str());
    else
        form.write(name, 0, -1.0);
}

} // namespace

// Power and torque are derived first, so the written P and M agree; P, M, the machines, the
// profiles, the selection texts and c2 are written on every call, later groups only when
// lastPageLeft reaches their page.
int DriveData::WerteInFormularSchreiben(FormData& form, int lastPageLeft, int sprachIndex) {
    constexpr double kAngular = 0.104719755;
    // With power given, M = P * 1000 / (n1 * kAngular): P 1.5 and n1 1450 give 1500 / 151.8436,
    // rounded to 9.8786. An n1 of 0 gives torque 0 instead of dividing by zero.
    if (PowerGiven == 1)
        M = n1 != 0.0 ? round4(P * 1000.0 / (n1 * kAngular)) : 0.0;
    else
        P = round4(n1 * kAngular * M * 0.001);
    form.write(kTbassistNames("P"), P > 0 ? 2 : 0, P);
    writeTorque(form, M);
    writeMachine(form, kTbassistNames("antri"), antriClass, antriName);
    writeMachine(form, kTbassistNames("arbei"), arbeiClass, arbeiName);

    // Any flag other than 1 is written as 0, so the form only sees 0 or 1.
    std::vector<double> flags(riemtFlags.begin(), riemtFlags.end());
    for (double& flag : flags)
        flag = flag == 1.0 ? 1.0 : 0.0;
    form.writeRun(kTbassistNames("riemt"), 2, flags);
    form.write(kTbassistNames("TypRN"), 2, 0.0, TypRNOut.c_str());
    form.write(kTbassistNames("TypR1"), 2, 0.0, TypR1Out.c_str());

    if (lastPageLeft >= 4) {
        form.write(kTbassistNames("i"), 2, i);
        form.write(kTbassistNames("n1"), 2, n1);
        form.write(kTbassistNames("n2"), 2, n2);
        form.write(kTbassistNames("dw1e"), mode1 != 0 ? 2 : 0, d1);
        form.write(kTbassistNames("dw2e"), mode2 != 0 ? 2 : 0, d2);
        form.write(kTbassistNames("dw1gm"), 2, mode1, modeWord(mode1, sprachIndex).c_str());
        form.write(kTbassistNames("dw2gm"), 2, mode2, modeWord(mode2, sprachIndex).c_str());
        form.write(kTbassistNames("z1fix"), mode1 != 0 ? 2 : 0, z1);
        form.write(kTbassistNames("z2fix"), mode2 != 0 ? 2 : 0, z2);
        // Tolerances are written only where the form has the variable, and with the status it
        // already holds.
        for (const auto& [name, value] :
             {std::pair{kTbassistNames("iplus"), iplusOut}, std::pair{kTbassistNames("imin"), iminOut}}) {
            const auto slot = form.read(name);
            if (slot.present())
                form.write(name, static_cast<char>(slot.status), value);
        }
        // The range of the driven speed the speeds page showed, so that the form shows it too.
        if (i != 0.0) {
            // E.g. n1 1450, i 2 and 5 % each way write n2min 690.4762 and n2max 763.1579.
            const SpeedRange range = rangeOfPercent(n1, i, iplusOut, iminOut);
            form.write(kTbassistNames("n2min"), 2, range.n2Min);
            form.write(kTbassistNames("n2max"), 2, range.n2Max);
        }
    }
    if (lastPageLeft >= 5)
        form.write(kTbassistNames("c0"), 2, c0);
    // The engine starts before the form computes its service factor from c0: its copy takes the c0 the form now
    // holds. Written here only, so that a cancelled run leaves it as it was.
    form.write(kTbassistNames("c2"), 2, lastPageLeft >= 5 ? c0 : kStartLoadFactor);
    // a gets status 2 only when positive.
    if (lastPageLeft >= 6)
        form.write(kTbassistNames("a"), a > 0 ? 2 : 0, a);
    if (lastPageLeft >= 7) {
        form.write(kTbassistNames("w1val"), 2, w1val);
        form.write(kTbassistNames("w2val"), 2, w2val);
        form.write(kTbassistNames("w1tab"), 2, w1tab, modeWord(w1tab, sprachIndex).c_str());
        form.write(kTbassistNames("w2tab"), 2, w2tab, modeWord(w2tab, sprachIndex).c_str());
    }
    return 1;
}

} // namespace tbassist
