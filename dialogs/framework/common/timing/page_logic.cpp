/*
 * Holds the checks and calculations behind the timing-belt assistant's pages, working on DriveData
 * and SpeedFields rather than on the form. Text fields are read with readDecimal, and a result of
 * 0 counts as refused input throughout, answered by a message in the page's language.
 * BuildSelection turns the riemt flags into the selection texts DriveData writes back, naming
 * whole families or materials instead of their profiles. The speed helpers keep i, n1 and n2
 * consistent with the two the user gives, convert between tolerance percentages and speed ranges,
 * and convert between pulley diameters and teeth for a pitch.
 */
#include "dialogs/framework/common/timing/page_logic.h"

#include "common/int_conversion.h"
#include "dialog_ids/TB_FACTOR.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tbassist {

// The suite's C-locale reader: "nan", "inf" and hexadecimal texts read as no number, so that they are refused
// like any other unreadable text instead of reaching the form.
double readDecimal(std::string_view text) { return platform::atofC(platform::withDecimalPoint(text)); }

// Index 0 and any index outside 1 to 4 get the default text.
std::string checkInputMessage(int sprachIndex) {
    switch (sprachIndex) {
    case 1:
        return "Please input the proper values !";
    case 2:
        return "Entrer correctement les valeurs !";
    case 3:
        return "Kontrollera uppgifterna !";
    case 4:
        return "Rogamos compruebe los valores introducidos !";
    default:
        return "Bitte \xfc"
               "berpr\xfc"
               "fen Sie Ihre Eingaben !";
    }
}

// An input reading 0, unreadable text included, is refused and leaves drive unchanged. On
// acceptance the other quantity is cleared and PowerGiven records which one is given, so that
// WerteInFormularSchreiben derives the cleared one from it.
bool acceptPower(DriveData& drive, bool powerChosen, std::string_view powerText, std::string_view torqueText) {
    if (powerChosen) {
        const double p = readDecimal(powerText);
        if (p == 0.0)
            return false;
        drive.P = p;
        drive.M = 0;
        drive.PowerGiven = 1;
    } else {
        const double m = readDecimal(torqueText);
        if (m == 0.0)
            return false;
        drive.M = m;
        drive.P = 0;
        drive.PowerGiven = 0;
    }
    return true;
}

// Only indexes 1 and 2 have texts of their own; every other index gets the default.
std::string noProfileMessage(int sprachIndex) {
    if (sprachIndex == 1)
        return "Please choose a belt section!";
    if (sprachIndex == 2)
        return "Choisir au minimum un profil de courroie!";
    return "Mindestens 1 Riementyp mu\xdf gew\xe4hlt werden!";
}

namespace {

// A run of riemt slots, first and last inclusive, matching the slot order of profileTable.
struct Family {
    int first, last;
    const char* word; // nullptr: no word of its own (the HL profiles)
};
constexpr Family kAt{0, 2, "AT"}, kT{3, 6, "ZRM"}, kZrp{7, 9, "ZRP"}, kVelta{10, 14, "VELTA"},
    kVeltaHp{15, 18, "VELTA-HP"}, kZr{19, 24, "ZR"}, kHtd{25, 29, "HTD"}, kStd{30, 33, "STD"};

// True only when every slot of the family is flagged 1; other nonzero values count as not chosen.
bool complete(const DriveData& drive, const Family& family) {
    for (int slot = family.first; slot <= family.last; ++slot)
        if (drive.riemtFlags[static_cast<size_t>(slot)] != 1)
            return false;
    return true;
}

// A complete family is named by its word, otherwise each chosen slot by its label, each followed
// by a comma: slots 0 to 2 all chosen give "AT,", slots 0 and 2 alone give "AT-5,AT-20,".
void appendFamily(std::string& text, const DriveData& drive, const Family& family) {
    if (complete(drive, family)) {
        text += family.word;
        text += ',';
        return;
    }
    for (int slot = family.first; slot <= family.last; ++slot)
        if (drive.riemtFlags[static_cast<size_t>(slot)] == 1) {
            text += profileTable()[static_cast<size_t>(slot)].label;
            text += ',';
        }
}

// Indexes outside 0 to 4 fall back to the first word.
const char* polyurethaneWord(int sprachIndex) {
    static const char* const words[] = {"POLYURETHAN", "POLYURETHANE", "Polyur\xe9thane", "Polyuretan", "Poliuretano"};
    return sprachIndex >= 0 && sprachIndex <= 4 ? words[sprachIndex] : words[0];
}

const char* chloropreneWord(int sprachIndex) {
    static const char* const words[] = {"CHLOROPRENE", "CHLOROPRENE", "Chloropr\xe8ne", "Kloropren", "Cloropreno"};
    return sprachIndex >= 0 && sprachIndex <= 4 ? words[sprachIndex] : words[0];
}

} // namespace

// Full AT, T and ZRP families collapse into one material word, and full VELTA, VELTA-HP, ZR and
// HTD families into another; in that second case STD and HL slots are not named at all. The HL
// slots belong to no family and are named by fixed text.
void BuildSelection(DriveData& drive, int sprachIndex) {
    std::string text;
    if (complete(drive, kAt) && complete(drive, kT) && complete(drive, kZrp)) {
        text += polyurethaneWord(sprachIndex);
        text += ',';
    } else {
        for (const Family* family : {&kAt, &kT, &kZrp})
            appendFamily(text, drive, *family);
    }
    if (complete(drive, kZr) && complete(drive, kHtd) && complete(drive, kVelta) && complete(drive, kVeltaHp)) {
        text += chloropreneWord(sprachIndex);
        text += ',';
    } else {
        for (const Family* family : {&kVelta, &kVeltaHp, &kZr, &kHtd, &kStd})
            appendFamily(text, drive, *family);
        if (drive.riemtFlags[34] == 1)
            text += "8M-HL,";
        if (drive.riemtFlags[35] == 1)
            text += "14M-HL,";
    }
    // The trailing comma becomes a space; an empty selection leaves both texts empty.
    if (!text.empty())
        text.back() = ' ';
    // Text beyond 140 characters is cut; the first 64 go to TypRNOut, the rest (at most 76) to
    // TypR1Out, and the input fields take the same texts.
    if (text.size() > 140)
        text.resize(140);
    drive.TypRNOut = text.substr(0, 64);
    drive.TypR1Out = text.size() > 64 ? text.substr(64) : std::string();
    drive.TypRN = drive.TypRNOut;
    drive.TypR1 = drive.TypR1Out;
}

// Returns the message to show, or nothing when the ratio fits. Modes are 1 minimal, 2 maximal and
// 3 exact, as in modeWord.
std::optional<PageMessage> CheckRatio(const SpeedFields& f, int sprachIndex) {
    static const char* const captions[] = {"Eingabepr\xfc"
                                           "fung",
                                           "Input check",
                                           "V\xe9rification des donn\xe9"
                                           "es",
                                           "Kontroll (uppgifter)", "Prueba de introducci\xf3n"};
    static const char* const notMeaningful[] = {"Geben Sie sinnvolle Werte ein !", "Please input the proper values !",
                                                "Entrer correctement les valeurs !", "Anger relevanta v\xe4rden !",
                                                "Introduzca valores reales !"};
    static const char* const mismatch[] = {
        "Die \xdc"
        "bersetung stimmt nicht mit den von Ihnen \neingegebenen Z\xe4hnezahlen/Durchmesser bei\n"
        "angegebener \xdc"
        "bersetzungstoleranz \xfc"
        "berein.\nKorrigieren Sie bitte Ihre Eingaben !",
        "The drive ratio does not match up to the values \nof the number of teeth on the pulleys or diameters\n"
        "within the permitted tolerance.\nPlease correct the input !",
        "Le rapport de r\xe9"
        "duction ne correspond pas aux \nnombres de dents/diam\xe8tres dans l'intervalle \n"
        "des tol\xe9rances indiqu\xe9"
        "es.\nVeuillez corriger vos donn\xe9"
        "es !",
        "Utv\xe4xlingen korresponderar inte med \nkuggantal/diameter vid angiven utv\xe4xlingstolerans.\n"
        "Korrigera uppgifterna !",
        "La relaci\xf3n de transmisi\xf3n no coincide \ncon el n\xba de dientes/di\xe1metro indicado.\n"
        "Por favor, corrija los valores introducidos !"};
    // Indexes outside 0 to 4 use the first language.
    const int lang = sprachIndex >= 0 && sprachIndex <= 4 ? sprachIndex : 0;

    // An exact shaft needs both diameter and teeth; a maximal one needs at least one of them.
    const bool exactWithoutData =
        (f.mode1 == 3 && (f.d1 == 0 || f.z1 == 0)) || (f.mode2 == 3 && (f.d2 == 0 || f.z2 == 0));
    const bool maximalWithoutData =
        (f.mode1 == 2 && f.d1 == 0 && f.z1 == 0) || (f.mode2 == 2 && f.d2 == 0 && f.z2 == 0);
    if (f.i == 0 || exactWithoutData || f.minus >= 100 || maximalWithoutData || (f.n1 == 0 && f.n2 == 0))
        return PageMessage{notMeaningful[lang], captions[lang]};

    const PageMessage mismatchMessage{mismatch[lang], captions[lang]};
    // The tolerance band around i: i 2 with minus 5 gives lo 1.9, with plus 5 gives hi 2.1.
    const double lo = round4(f.i * (1 - f.minus * 0.01));
    const double hi = round4(f.i * (1 + f.plus * 0.01));
    if (f.mode1 != 0 && f.mode2 != 0 && (hi < f.i || f.i < lo))
        return mismatchMessage;
    // lowerBound holds where the given pulleys' ratio must not fall below the band, upperBound
    // where it must not exceed it; other mode pairs get no ratio test.
    const bool lowerBound = (f.mode1 == 1 && (f.mode2 == 2 || f.mode2 == 3)) || (f.mode1 == 3 && f.mode2 == 2);
    const bool upperBound = (f.mode1 == 2 && (f.mode2 == 1 || f.mode2 == 3)) || (f.mode1 == 3 && f.mode2 == 1);
    if (lowerBound) {
        // With lo 1.9, z1 20 and z2 36 give 1.8, below the band, so the mismatch message is
        // returned; a zero z1 or d1 skips its test.
        if ((f.z1 > 0 && lo > round4(static_cast<double>(f.z2) / f.z1)) || (f.d1 > 0 && lo > round4(f.d2 / f.d1)))
            return mismatchMessage;
    } else if (upperBound) {
        // Compared unrounded: with top 2.1, z1 20 and z2 44 give 2.2 and fail.
        const double top = f.i * (1 + f.plus * 0.01);
        if ((f.z1 > 0 && static_cast<double>(f.z2) / f.z1 > top) || (f.d1 > 0 && f.d2 / f.d1 > top))
            return mismatchMessage;
    }
    return std::nullopt;
}

// Returns the first violated limit in this order as language-free text, or nothing; diameter and
// teeth limits apply only to shafts in exact mode, and the bounds themselves are accepted.
std::optional<std::string> CheckLimits(const SpeedFields& f) {
    if (f.mode1 == 3 && (f.d1 < 6.36 || f.d1 > 1500))
        return " 6.36 mm < d1 < 1500 mm";
    if (f.mode1 == 3 && (f.z1 < 10 || f.z1 > 300))
        return " 10 < z1 < 300 ";
    if (f.mode2 == 3 && (f.d2 < 6.36 || f.d2 > 1500))
        return " 6.36 mm < d2 < 1500 mm";
    if (f.mode2 == 3 && (f.z2 < 10 || f.z2 > 300))
        return " 10 < z2 < 300 ";
    if (f.n1 < 0.1 || f.n1 > 20000)
        return " 0.1 < n1 < 20000 ";
    if (f.n2 < 0.1 || f.n2 > 20000)
        return " 0.1 < n2 < 20000 ";
    if (f.i < 0.1 || f.i > 10)
        return " 0.1 < i < 10 ";
    if (f.minus > 10 || f.plus > 10)
        return "i = i +/- 10 % ";
    return std::nullopt;
}

// Each result has exactly two of the three boxes given, chosen only by whether the clicked box was
// given before; the other flags of before are ignored.
SpeedsGiven clickSpeedBox(SpeedsGiven before, SpeedBox clicked) {
    switch (clicked) {
    case SpeedBox::I:
        return before.i ? SpeedsGiven{false, true, true} : SpeedsGiven{true, true, false};
    case SpeedBox::N1:
        return before.n1 ? SpeedsGiven{true, false, true} : SpeedsGiven{true, true, false};
    case SpeedBox::N2:
        return before.n2 ? SpeedsGiven{true, true, false} : SpeedsGiven{true, false, true};
    }
    return before;
}

// Derives the one quantity not given from the two given ones, with n1 = n2 * i: n1 1450 and i 2
// give n2 725. A zero divisor leaves the value unchanged; only i is rounded, to four decimals.
void recomputeSpeeds(SpeedFields& f, const SpeedsGiven& given, SpeedBox changed) {
    switch (changed) {
    case SpeedBox::I:
        if (given.n2 && !given.n1)
            f.n1 = f.n2 * f.i;
        else if (given.n1 && !given.n2 && f.i != 0)
            f.n2 = f.n1 / f.i;
        break;
    case SpeedBox::N1:
        if (given.i && !given.n2 && f.i != 0)
            f.n2 = f.n1 / f.i;
        else if (given.n2 && !given.i && f.n2 != 0)
            f.i = round4(f.n1 / f.n2);
        break;
    case SpeedBox::N2:
        if (given.i && !given.n1 && f.i != 0)
            f.n1 = f.n2 * f.i;
        else if (given.n1 && !given.i && f.n2 != 0)
            f.i = round4(f.n1 / f.n2);
        break;
    }
}

// E.g. 20 teeth at pitch 5 give 100 * 0.3183, about 31.83.
double pulleyDiameter(int teeth, double pitch) { return teeth * pitch * 0.31830988654751274; }

int pulleyTeeth(double diameter, double pitch) {
    if (pitch <= 0)
        return 0;
    // Rounds the tooth count to two decimals before toInt, so a near-whole result becomes whole:
    // 31.83 at pitch 5 gives about 19.9994, then 20.00 and 20. A value toInt refuses gives 0.
    const double twoDecimals = std::floor(diameter * 3.14159265 / pitch * 100 + 0.5) / 100;
    return common::toInt(twoDecimals).value_or(0);
}

// plus enlarges the divisor, so it gives the lower speed: n1 1450, i 2 and 5 % each way give
// 690.4762 and 763.1579. An i of 0 gives a default range.
SpeedRange rangeOfPercent(double n1, double i, double plus, double minus) {
    if (i == 0)
        return {};
    return {round4(n1 / (i * (1 + plus * 0.01))), round4(n1 / (i * (1 - minus * 0.01)))};
}

// Inverse of rangeOfPercent: the range 690.4762 to 763.1579 at n1 1450 and i 2 gives back about 5
// and 5. A zero bound leaves its tolerance as Tolerances starts it.
Tolerances percentOfRange(double n1, double i, double n2Min, double n2Max) {
    Tolerances t;
    if (i == 0)
        return t;
    if (n2Min != 0)
        t.plus = round4((n1 / n2Min / i - 1) * 100);
    if (n2Max != 0)
        t.minus = round4((1 - n1 / n2Max / i) * 100);
    return t;
}

// Groups codes of equal pitch, numbered 1 to 9; e.g. codes 42 and 73 give 8, codes 2 and 3 give
// nothing.
std::optional<int> sharedPitchGroup(const std::vector<int>& codes) {
    static const std::vector<int> groups[] = {{2, 10},  {3, 11},  {20, 30},         {21, 31},        {22, 32},
                                              {40, 71}, {41, 72}, {42, 73, 77, 79}, {43, 74, 78, 80}};
    auto groupOf = [](int code) -> std::optional<int> {
        for (int g = 0; g < 9; ++g)
            if (std::find(groups[g].begin(), groups[g].end(), code) != groups[g].end())
                return g + 1;
        return std::nullopt;
    };
    // A single code gives its group, or 0 when it is in none, rather than nothing.
    if (codes.size() == 1)
        return groupOf(codes[0]).value_or(0);
    if (codes.empty() || codes.size() > 3)
        return std::nullopt;
    const auto first = groupOf(codes[0]);
    if (!first)
        return std::nullopt;
    for (int code : codes)
        if (groupOf(code) != first)
            return std::nullopt;
    // Three codes are accepted only in groups 6 to 9.
    if (codes.size() == 3 && *first < 6)
        return std::nullopt;
    return first;
}

// The coded profiles whose profileTable entry has no pulley-table suffix.
bool hasNoPulleyTable(int code) { return code == 4 || code == 12 || code == 35 || code == 44 || code == 70; }

double factorOfButton(int button) {
    static constexpr double factors[16] = {1.3, 1.4, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9,
                                           1.8, 1.9, 2.0, 2.1, 2.0, 2.1, 2.2, 2.3};
    // Buttons are counted from kFirstFactor: the fourth button gives 1.5; a button outside the
    // sixteen gives 0.0.
    const int k = button - dialog_ids::tb_factor::kFirstFactor;
    return k >= 0 && k < 16 ? factors[k] : 0.0;
}

// noValue skips the check entirely; an unreadable or zero value gives the language's input
// message, and 20 and 2000 themselves are accepted.
std::optional<std::string> checkCentreDistance(std::string_view text, bool noValue, int sprachIndex) {
    if (noValue)
        return std::nullopt;
    const double a = readDecimal(text);
    if (a == 0)
        return checkInputMessage(sprachIndex);
    if (a < 20 || a > 2000)
        return "20 mm < a < 2000 mm !";
    return std::nullopt;
}

// A shaft with mode 0 is not read at all.
std::optional<std::string> checkShafts(int mode1, std::string_view text1, int mode2, std::string_view text2,
                                       int sprachIndex) {
    if ((mode1 != 0 && readDecimal(text1) == 0) || (mode2 != 0 && readDecimal(text2) == 0))
        return checkInputMessage(sprachIndex);
    return std::nullopt;
}

} // namespace tbassist
