// Width choice and power rating of one candidate timing-belt drive.
#include "engines/timingcalc/ruriveri/timing_rating.h"

#include "common/message_sink.h"
#include "dblink/dblink.h"
#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engines {

namespace {

// Shows `text` only in debug mode; the rating steps use it for their trace messages.
void debugBox(bool debug, const std::string& text, const common::Caption& caption = std::nullopt) {
    if (debug)
        common::showMessage(text, caption);
}

// debugBox of a printf text, formatted only in debug mode.
__attribute__((format(printf, 3, 4))) void showDebugBox(bool debug, const common::Caption& caption, const char* format,
                                                        ...) {
    // Returns before touching the variable arguments, so nothing is formatted outside debug mode.
    if (!debug)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = platform::vformatC(format, args);
    va_end(args);
    common::showMessage(text, caption);
}

// The rows below and above a speed, as the power tables are walked: the last row at or below n, and the
// first row at or above n. Before the first row the lower row is speed 0, power 0.
template <typename Values>
struct SpeedBracket {
    double lowerSpeed = 0, upperSpeed = 0;
    Values lower{}, upper{};
    bool found = false;

    // Rows must arrive in ascending speed, which the ordering of PowerTableQuery gives. A row at
    // or below n moves both ends to it. The first row at or above n sets the upper end and freezes
    // the bracket, so an exact row gives both ends the same speed. Example: rows 1000→2.0 and
    // 2000→3.0 with n 1500 bracket 1000 and 2000, which interpolate to 2.5. If n is above the last
    // row, `found` stays false.
    void take(double speed, const Values& values, double n) {
        if (found)
            return;
        if (speed <= n) {
            lowerSpeed = upperSpeed = speed;
            lower = upper = values;
        }
        if (speed >= n) {
            upperSpeed = speed;
            upper = values;
            found = true;
        }
    }
    // The speed interpolations check this first, which avoids dividing by a zero speed span in
    // Interpolate.
    bool sameSpeed() const { return std::fabs(upperSpeed - lowerSpeed) < 1e-5; }
};

// Column of the PU power table for each code; 0 marks a code with no column.
int puColumn(int code) {
    switch (code) {
    case 20:
        return 3;
    case 21:
        return 4;
    case 22:
        return 5;
    case 1:
        return 6;
    case 2:
        return 7;
    case 3:
        return 8;
    case 4:
        return 9;
    case 10:
        return 10;
    case 11:
        return 11;
    case 12:
        return 12;
    default:
        return 0;
    }
}

// Teeth number a power column's name carries from its tenth character on; nullopt when none.
std::optional<int> columnTeeth(const char* name) {
    // Names of 9 characters or fewer carry no teeth number.
    if (std::strlen(name) <= 9)
        return std::nullopt;
    const auto parsed = platform::parseNumberPrefix(name + 9);
    if (!parsed)
        return std::nullopt;
    return static_cast<int>(parsed->value);
}

// `taken` is a 1-based column position, the same numbering that CatalogueRow::number receives.
struct TeethColumns {
    int taken = 0;      // position of the column with z or the upper column of the interval
    int lowerTeeth = 0; // interval only
    int upperTeeth = 0;
    bool exact = false;
};

// The power columns for z among a table's column names (from position 3 on).
std::optional<TeethColumns> teethColumns(const std::vector<std::string>& names, int z) {
    std::optional<TeethColumns> result;
    int previousTeeth = 0;
    for (int position = 3; position <= static_cast<int>(names.size()); ++position) {
        const auto teeth = columnTeeth(names[static_cast<size_t>(position - 1)].c_str());
        if (!teeth)
            break;
        if (*teeth == z) {
            result = TeethColumns{position, 0, z, true};
            break;
        }
        if (*teeth > z) {
            // An interval needs a column before it, so a z below the first power column's teeth
            // gives no result.
            if (position > 3)
                result = TeethColumns{position, previousTeeth, *teeth, false};
            break;
        }
        previousTeeth = *teeth;
    }
    return result;
}

} // namespace

// Straight-line interpolation through (x1, y1) and (x2, y2). Example: x 1500 between 1000→2 and
// 2000→3 gives 2.5.
double Interpolate(double x, double x1, double x2, double y1, double y2) {
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// With ascending candidates this picks the smallest catalogue width at or above the computed one.
// When there is none, it sets `width` to 0 and returns 1.
int GetKatalogBreite(double computedWidth, const std::vector<double>& candidates, double& width) {
    for (double candidate : candidates) {
        if (candidate >= computedWidth) {
            width = candidate;
            return 0;
        }
    }
    width = 0;
    return 1;
}

// Sorting by the second column, the speed, gives SpeedBracket its ascending rows.
std::string PowerTableQuery(const std::string& table) { return TableQuery(table) + " ORDER BY 2"; }

// Reads speed from column 2 and power from the code's column, and skips rows where either value is
// missing. It gives nullopt when no row is at or above n, or when the upper speed or power is
// zero. Otherwise it returns the power at n, interpolated between the bracketing rows.
std::optional<double> SpecificPowerPU(int code, double n) {
    const int column = puColumn(code);
    if (column == 0)
        return std::nullopt;
    SpeedBracket<double> bracket;
    ForEachCatalogueRow(PowerTableQuery("Leistung_PU"), [&](const CatalogueRow& row) {
        const auto speed = row.number(2);
        const auto power = row.number(column);
        if (speed && power)
            bracket.take(*speed, *power, n);
    });
    if (!bracket.found || bracket.upperSpeed <= 1e-5 || bracket.upper <= 1e-5)
        return std::nullopt;
    if (bracket.sameSpeed())
        return bracket.lower;
    return Interpolate(n, bracket.lowerSpeed, bracket.upperSpeed, bracket.lower, bracket.upper);
}

// Interpolates first across teeth within each bracketing row, then across speed. `width` only
// selects the table through PowerTableName, which must return 1.
std::optional<double> LeistungCHLOROLesen(int code, double width, double n, int z) {
    std::string table;
    if (PowerTableName(code, width, table) != 1)
        return std::nullopt;
    struct Powers {
        double atLower = 0; // power(t), interval only
        double atTaken = 0; // power(u)
    };
    SpeedBracket<Powers> bracket;
    // The columns come with the rows; a table without rows is described by the link library.
    std::optional<TeethColumns> columns;
    bool described = false;
    ForEachCatalogueRow(PowerTableQuery(table), [&](const CatalogueRow& row) {
        // The column layout is resolved once, from the names in the first row.
        if (!described) {
            std::vector<std::string> names;
            for (int position = 1; position <= row.columnCount(); ++position)
                names.push_back(row.name(position));
            columns = teethColumns(names, z);
            described = true;
        }
        if (!columns)
            return;
        const auto speed = row.number(2);
        const auto taken = row.number(columns->taken);
        // An exact column needs no lower power. The 0 lets the row through, and inTeeth never
        // reads it.
        const auto lower = columns->exact ? std::optional<double>(0) : row.number(columns->taken - 1);
        if (speed && taken && lower)
            bracket.take(*speed, Powers{*lower, *taken}, n);
    });
    // Without rows the callback never ran, so the layout comes from the table description.
    if (!described) {
        std::vector<std::string> names;
        if (!CatalogueColumnNames(table, names))
            return std::nullopt;
        columns = teethColumns(names, z);
    }
    if (!columns)
        return std::nullopt;
    if (!bracket.found || bracket.upperSpeed <= 1e-5)
        return std::nullopt;
    auto inTeeth = [&](const Powers& p) {
        return columns->exact ? p.atTaken
                              : Interpolate(z, columns->lowerTeeth, columns->upperTeeth, p.atLower, p.atTaken);
    };
    const double power = bracket.sameSpeed() ? inTeeth(bracket.lower)
                                             : Interpolate(n, bracket.lowerSpeed, bracket.upperSpeed,
                                                           inTeeth(bracket.lower), inTeeth(bracket.upper));
    // A zero or negative interpolated power counts as no result, so the caller falls back to the
    // entry dialog or skips the width.
    if (power < 1e-5)
        return std::nullopt;
    return power;
}

std::optional<ZrWidth> BreiteZRermitteln(int code, double requiredFactor, int rbtab, double rbval,
                                         const std::vector<double>& candidates) {
    struct Entry {
        double width, factor;
    };
    static constexpr Entry kFactors[] = {
        {6.35, 0.15}, {7.94, 0.21}, {9.53, 0.28},  {11.1, 0.35}, {12.7, 0.42}, {15.9, 0.57}, {19.05, 0.71},
        {22.2, 0.86}, {25.4, 1.0},  {31.8, 1.29},  {38.1, 1.58}, {44.5, 1.84}, {50.8, 2.14}, {63.5, 2.72},
        {76.2, 3.36}, {88.9, 4.06}, {101.6, 4.76}, {127, 6.15},  {152, 7.5},   {178, 8.89},  {203, 10.32},
        {229, 11.7},  {254, 13.1},  {297, 14.41},  {305, 15.84}, {330, 17.16}, {356, 18.62},
    };
    constexpr int kCount = sizeof(kFactors) / sizeof(kFactors[0]);
    // Beyond the largest factor in the table, no width carries the load.
    if (requiredFactor > 18.62)
        return std::nullopt;
    int start = 0;
    while (start < kCount && kFactors[start].factor < requiredFactor)
        ++start;
    std::optional<ZrWidth> match;
    for (int i = start; i < kCount && !match; ++i)
        for (double candidate : candidates)
            if (std::fabs(kFactors[i].width - candidate) <= 0.1) {
                match = ZrWidth{kFactors[i].width, kFactors[i].factor};
                break;
            }
    if (!match)
        return std::nullopt;
    // With an entered width (mode 3), the entered width itself is returned, as long as it is not
    // narrower than the load needs. It carries the factor of the first table width above the
    // entered width minus 0.1.
    if (rbtab == 3) {
        if (rbval < match->width)
            return std::nullopt;
        for (const Entry& e : kFactors)
            if (e.width > rbval - 0.1)
                return ZrWidth{rbval, e.factor};
    }
    struct Range {
        double low, high;
    };
    // Each ZR code accepts only widths within its own range. Any code without a range shows a
    // message and gets nullopt.
    Range range{};
    switch (code) {
    case 31:
        range = {6.35, 25.4};
        break;
    case 32:
        range = {9.53, 76.2};
        break;
    case 33:
        range = {12.7, 152};
        break;
    case 34:
    case 35:
        range = {50.8, 356};
        break;
    default:
        common::showMessage("Fehler return switch");
        return std::nullopt;
    }
    if (match->width >= range.low && match->width <= range.high)
        return match;
    return std::nullopt;
}

// Starts at the first row whose pull exceeds `pull`, so an equal pull moves on to the next row.
// Returns the first row width that matches a candidate within 0.1, and the `factor` field carries
// that row's pull. Example: pull 40 starts at 45, and a candidate of 7.94 gives width 7.94 with
// pull 45.
std::optional<ZrWidth> BreiteZR_MXL_ermitteln(double pull, const std::vector<double>& candidates) {
    struct Entry {
        double pull, width;
    };
    static constexpr Entry kPulls[] = {{15, 3.175}, {25, 4.763}, {36, 6.35},   {45, 7.94},  {54, 9.53}, {65, 11.1},
                                       {80, 12.7},  {100, 15.9}, {120, 19.05}, {145, 22.2}, {170, 25.4}};
    constexpr int kCount = sizeof(kPulls) / sizeof(kPulls[0]);
    if (pull > 170)
        return std::nullopt;
    int start = 0;
    while (start < kCount - 1 && kPulls[start].pull <= pull)
        ++start;
    for (int i = start; i < kCount; ++i)
        for (double candidate : candidates)
            if (std::fabs(kPulls[i].width - candidate) <= 0.1)
                return ZrWidth{kPulls[i].width, kPulls[i].pull};
    return std::nullopt;
}

namespace {

// Applies an entered width to the profile's width condition.
void takeEnteredWidth(WidthState& state, double width) {
    // Narrows the candidates to the entered width and sets mode 3, so a later CheckLimit passes
    // only for that width.
    state.rbval = width;
    state.rbtab = 3;
    state.candidates = {width};
}

// All other fields keep their defaults. This file uses 2 when the power cannot be carried and 3
// when the width fails its condition.
Rating rejected(int count) {
    Rating r;
    r.rejection = count;
    return r;
}

Rating checkWidth(Rating rating, const WidthState& state, bool debug) {
    if (!CheckLimit(rating.width, state.rbtab, state.rbval)) {
        debugBox(debug, "Abbruch wg. Riemenbreite", std::string("Info"));
        return rejected(3);
    }
    return rating;
}

// The width is Pb·10 / (specific power · c3 · teeth · teeth in mesh), rounded up to a catalogue
// width. The rating then uses that width without c3. Example: Pb 500, specific power 0.5, c3 1, 20
// teeth and 10 in mesh give 50 mm, and width 50 rates 0.5 kW.
Rating ratePolyurethane(const RatingRequest& q, WidthState& state, const InternalEntry& entry) {
    std::optional<double> specific = SpecificPowerPU(q.code, q.smallSpeed);
    bool entered = false;
    double enteredWidth = 0;
    // There is no table power, so the entry dialog may supply a power and a width. An empty or
    // declined entry rejects the drive.
    if (!specific) {
        double power = 0;
        if (!entry || !entry(power, enteredWidth))
            return rejected(2);
        takeEnteredWidth(state, enteredWidth);
        specific = power;
        entered = true;
    }
    const double c3 = LengthFactorPU(q.code, q.beltLength);
    // Runs at most twice. After an entry the candidates hold only the entered width, and that
    // width must reach the computed width. Otherwise the second failure rejects, because `entered`
    // is set.
    for (;;) {
        Rating r;
        r.computedWidth = q.designPower * 10 / (*specific * c3 * q.smallTeeth * q.teethInMesh);
        showDebugBox(q.debug, std::string("intern"),
                     "dPb=%f\nAnzRiemen=%d\ndPSpez=%f\ndC3=%f\niZk=%d\niZek=%d\ndBCalc=%f", q.designPower, 0, *specific,
                     c3, q.smallTeeth, q.teethInMesh, r.computedWidth);
        if (GetKatalogBreite(r.computedWidth, state.candidates, r.width) != 0) {
            showDebugBox(q.debug, std::string("intern"),
                         "f\xfcr die berechnete Breite %3.1fmm gibt es keinen Poly-Riemen!", r.computedWidth);
            double power = 0;
            // One entry per pair: a width that still does not carry the drive rejects it.
            if (entered || !entry || !entry(power, enteredWidth))
                return rejected(2);
            takeEnteredWidth(state, enteredWidth);
            specific = power;
            entered = true;
            continue;
        }
        r.ratedPowerKw = q.teethInMesh * *specific * q.smallTeeth * r.width / 10 / 1000;
        return checkWidth(r, state, q.debug);
    }
}

// The nominal power is read once per drive, for width 0. After an entry the loop repeats with the
// entered power and the narrowed width condition.
Rating rateZr(const RatingRequest& q, WidthState& state, const InternalEntry& entry) {
    std::optional<double> nominal = LeistungCHLOROLesen(q.code, 0, q.smallSpeed, q.smallTeeth);
    bool entered = false;
    double enteredWidth = 0;
    if (!nominal) {
        double power = 0;
        if (!entry || !entry(power, enteredWidth))
            return rejected(2);
        takeEnteredWidth(state, enteredWidth);
        nominal = power;
        entered = true;
    }
    for (;;) {
        const double c1 = MeshFactor(q.teethInMesh);
        // The required width factor is Pb/(nominal·1000·c1), and the belt pull is
        // Pb·19100/(dw1·n1). Code 30 picks its width by the pull, the other codes by the factor.
        const double requiredFactor = q.designPower / (*nominal * 1000 * c1);
        const double pull = q.designPower * 19100 / (q.dw1 * q.n1);
        std::optional<ZrWidth> found;
        if (q.code == 30) {
            showDebugBox(q.debug, std::string("BreiteZR_MXL"), "dPb=%f dSn1=%f", q.designPower, pull);
            found = BreiteZR_MXL_ermitteln(pull, state.candidates);
        } else {
            found = BreiteZRermitteln(q.code, requiredFactor, state.rbtab, state.rbval, state.candidates);
        }
        if (!found) {
            debugBox(q.debug, "Abbruch wegen Leistung",
                     std::string(q.code == 30 ? "BreiteZR_MXL_ermitteln" : "BreiteZRermitteln"));
            double power = 0;
            if (entered || !entry || !entry(power, enteredWidth))
                return rejected(2);
            takeEnteredWidth(state, enteredWidth);
            nominal = power;
            entered = true;
            continue;
        }
        Rating r;
        r.width = found->width;
        // For code 30 the rating is worked back from the row's allowed pull. Example: pull 45, dw1
        // 20 and n1 1000 give 45/19100/1000·20·1000, about 0.047 kW.
        r.ratedPowerKw = q.code == 30 ? found->factor / 19100 / 1000 * q.dw1 * q.n1 : c1 * found->factor * *nominal;
        showDebugBox(q.debug, std::string("ProfilGruppe:ZR"), "c1=%f\nc4=%f\nPmax=%f\ndB=%f\ndC4Tab=%f", c1,
                     requiredFactor, r.ratedPowerKw, r.width, found->factor);
        return checkWidth(r, state, q.debug);
    }
}

// Power tables per width, or the rating formula of 8M-HP and 14M-HP: the first width that carries Pb.
bool standardWidth(const RatingRequest& q, double c1, double c7, const std::vector<double>& candidates, Rating& r) {
    // Walks the ascending candidates and keeps the first whose rating c1·c7·nominal exceeds Pb in
    // kW. Codes 77 and 78 compute the nominal power from x = diameter·speed/1000 and the fitted
    // coefficients. Other codes read the table for each width and skip widths without a readable
    // power. `ratedPowerKw` holds the last width's rating even on failure.
    const bool formula = q.code == 77 || q.code == 78;
    double A = 0, B = 0, C = 0, D = 0;
    if (q.code == 75 || q.code == 76 || q.code == 77) {
        A = 0.12719, B = 2.7176, C = 5.537e-08, D = 0.0076276;
    } else if (q.code == 78) {
        A = 0.41579, B = 10.818, C = 3.6036e-08, D = 0.0644;
    } else if (formula) {
        return false;
    }
    const double speed = q.smallSpeed / 1000;
    double widthFactor = 1.0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const double width = candidates[i];
        double nominal = 0;
        if (formula) {
            // widthFactor is not reset between widths, so an unlisted width keeps the previous
            // listed factor, which is 1.0 before any match.
            HpWidthFactor(q.code, width, widthFactor);
            const double x = q.smallDiameter * speed;
            nominal = (A - B / q.smallDiameter - C * x * x - D * std::log10(x)) * x * widthFactor;
        } else {
            showDebugBox(q.debug, std::string("vor LeistungCHLOROLesen"), "Breite=%f", width);
            const auto read = LeistungCHLOROLesen(q.code, width, q.smallSpeed, q.smallTeeth);
            if (!read)
                continue;
            nominal = *read;
        }
        const double rated = c1 * c7 * nominal;
        r.ratedPowerKw = rated;
        // The comparison is strictly greater, so a rating exactly equal to Pb moves on to the next
        // width.
        if (rated > q.designPower / 1000) {
            r.width = width;
            showDebugBox(q.debug, std::string("passende Standardbreite gefunden"), "Breite[%d]=%f", static_cast<int>(i),
                         width);
            return true;
        }
    }
    if (!formula)
        debugBox(q.debug, "KEINE Standardbreite passt!");
    return false;
}

// c1 (from the teeth in mesh) and c7 (from the belt length) scale every table power. When no
// standard width fits, one entered power and width may be used instead, but their rating must
// still reach Pb.
Rating rateByTables(const RatingRequest& q, WidthState& state, const InternalEntry& entry) {
    const double c1 = MeshFactor(q.teethInMesh);
    const double c7 = TimingLengthFactor(q.code, q.beltLength);
    showDebugBox(q.debug, std::string("ProfilGruppe:HTD/VELTA"), "c1=%f\nc7=%f", c1, c7);
    Rating r;
    if (!standardWidth(q, c1, c7, state.candidates, r)) {
        showDebugBox(q.debug, std::string("Keine Breite f\xfcr diese Geometrie"), "Breite ist %3.0fmm:->Abbruch!",
                     r.width);
        double power = 0, width = 0;
        if (!entry || !entry(power, width))
            return rejected(2);
        takeEnteredWidth(state, width);
        r.width = width;
        r.ratedPowerKw = c1 * c7 * power;
        if (r.ratedPowerKw * 1000 < q.designPower)
            return rejected(2);
    }
    // After an entry the condition is mode 3 on the entered width itself, so this check passes.
    // Without an entry, the profile's own width condition can still reject with 3.
    if (!CheckLimit(r.width, state.rbtab, state.rbval)) {
        showDebugBox(q.debug, std::string("Abbruch wg. Riemenbreite"), "OptBreite:%d \nBreite=%f mm", state.rbtab,
                     state.rbval);
        return rejected(3);
    }
    return r;
}

} // namespace

// The family numbers are those of kTimingProfileTable. Families 0 to 2 use the polyurethane
// formula, 3 the ZR width tables, and 4 and 8 to 10 the power tables per width or the HP formula.
// Family 5 (the STD profiles) and any other value are rejected with 2. An entry may narrow
// `state`, and it stays narrowed for the caller.
Rating RateDrive(const RatingRequest& request, WidthState& state, const InternalEntry& internalEntry) {
    switch (request.family) {
    case 0:
    case 1:
    case 2:
        return ratePolyurethane(request, state, internalEntry);
    case 3:
        return rateZr(request, state, internalEntry);
    case 4:
    case 8:
    case 9:
    case 10:
        return rateByTables(request, state, internalEntry);
    default:
        return rejected(2);
    }
}

} // namespace engines
