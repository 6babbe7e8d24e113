// What the assistant's pages decide, apart from their windows: reading numbers, the checks and their messages,
// the profile selection text, the factor table.
#pragma once

#include "dialogs/framework/common/timing/drive_data.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tbassist {

// A number as the pages read a text: leading blanks skipped, reading stops at the first character that does not
// belong to the number; 0 for an empty or unreadable text.
double readDecimal(std::string_view text);

// "Please check your input" of a language (German for any unknown index).
std::string checkInputMessage(int sprachIndex);

// The power page: power (kW) or torque (Nm) as typed. Refused (false, drive unchanged) when the value reads as 0.
bool acceptPower(DriveData& drive, bool powerChosen, std::string_view powerText, std::string_view torqueText);

// The profile page.
std::string noProfileMessage(int sprachIndex);
// The selection text of the ticked profiles, split into TypRNOut / TypR1Out (and TypRN / TypR1).
void BuildSelection(DriveData& drive, int sprachIndex);

// The speeds page: the fields it checks.
struct SpeedFields {
    double i = 0, n1 = 0, n2 = 0;
    double plus = 0, minus = 0; // tolerances in percent of i
    double d1 = 0, d2 = 0;
    int z1 = 0, z2 = 0;
    int mode1 = 0, mode2 = 0;
};
struct PageMessage {
    std::string text;
    std::string caption; // empty: the program title
};
// Whether the values fit the ratio; the message when not.
std::optional<PageMessage> CheckRatio(const SpeedFields& fields, int sprachIndex);
// The limits of teeth, diameters, speeds, ratio and tolerances; the message of the first one broken.
std::optional<std::string> CheckLimits(const SpeedFields& fields);

// Which two of i, n1 and n2 are given; the third follows.
struct SpeedsGiven {
    bool i = false, n1 = true, n2 = true;
};
enum class SpeedBox { I, N1, N2 };
// The boxes after a click on one of them (decided by the state before the click).
SpeedsGiven clickSpeedBox(SpeedsGiven before, SpeedBox clicked);
// The field that follows when one of the three changed; the fields as they are after it.
void recomputeSpeeds(SpeedFields& fields, const SpeedsGiven& given, SpeedBox changed);

// A pulley's pitch diameter from its teeth (the 1/3.14159265 of the catalogue, not 1/pi), and its teeth from a
// diameter: the whole part of d * 3.14159265 / pitch taken to two decimals first.
double pulleyDiameter(int teeth, double pitch);
int pulleyTeeth(double diameter, double pitch);

// Percent mode: the range of the driven speed that the tolerances give.
struct SpeedRange {
    double n2Min = 0, n2Max = 0;
};
SpeedRange rangeOfPercent(double n1, double i, double plus, double minus);
// Range mode: the tolerances in percent of i that a range of the driven speed gives (0 where a bound or i is
// 0). These are what the engine reads from iplus and imin.
struct Tolerances {
    double plus = 0, minus = 0;
};
Tolerances percentOfRange(double n1, double i, double n2Min, double n2Max);

// The pitch group that the chosen profiles share (1 to 9; 0 for one profile outside the groups), or nothing:
// then the page offers no pulley lists.
std::optional<int> sharedPitchGroup(const std::vector<int>& codes);
// Profiles without a pulley table: their lists stay empty.
bool hasNoPulleyTable(int code);

// The load factor page: the factor of its k-th factor button.
double factorOfButton(int button);

// The centre distance (text as typed, the "no value" box); refused with the message.
std::optional<std::string> checkCentreDistance(std::string_view text, bool noValue, int sprachIndex);
// The shaft diameters: refused when a given mode has a value that reads as 0.
std::optional<std::string> checkShafts(int mode1, std::string_view text1, int mode2, std::string_view text2,
                                       int sprachIndex);

} // namespace tbassist
