// The timing-belt assistant's drive data: read from the form, completed by the pages, written back by the
// pages reached.
#pragma once

#include "dialogs/framework/common/form_data.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tbassist {

inline constexpr int kProfileSlots = 36;

// One slot of the profile table: its check box, label, pitch, code and pulley table.
struct ProfileSlot {
    int box; // 0: no box (the STD profiles)
    const char* label;
    double pitch;       // mm; 0 for the STD profiles
    int code;           // 0 for the STD profiles
    const char* suffix; // nullptr: no pulley table
    bool taperTable;    // taper-bush pulleys have a table of their own
};
const std::array<ProfileSlot, kProfileSlots>& profileTable();

// The slot of a profile code; nothing for an unknown code.
std::optional<int> slotOfCode(int code);

// The text of a kind-of-input code in a language: empty for 0, "Fehler" outside 0 to 3.
std::string modeWord(int mode, int sprachIndex);

// round4(x): to four decimals, halves up.
double round4(double x);

// The query of the pulley table of a profile code; nothing for a code without table.
std::optional<std::string> pulleyQuery(int code, bool taper);

inline constexpr const char* kCatalogueDataSource = "ZERVOLAN_ZAHNRIEMEN32";
// At most this many pulleys of one profile are kept.
inline constexpr int kMaxPulleys = 110;

// The pulleys of a profile: numbers of teeth strictly ascending and their diameters.
struct PulleyTable {
    std::vector<int> teeth;
    std::vector<double> diameters;
};

// Queries the pulley table of a profile code from the catalogue. On a catalogue fault the message is shown
// (a damaged catalogue is named as one, in the language of `languageCode`) and nothing is returned; a profile
// without table returns an empty table.
std::optional<PulleyTable> LoadPulleyTable(int code, int taper, int languageCode);

struct DriveData {
    double P = 0.0, M = 0.0;
    int PowerGiven = 1;
    std::string arbeiName, antriName;
    int arbeiClass = 0, antriClass = 0;
    std::array<int, kProfileSlots> riemtFlags{};
    std::vector<int> profileCodes;
    std::string TypRNOut, TypR1Out;
    double i = 0.0, n1 = 0.0, n2 = 0.0, d1 = 0.0, d2 = 0.0;
    int z1 = 0, z2 = 0, mode1 = 0, mode2 = 0;
    double iplusIn = 0.0, iminIn = 0.0;
    int taper = 0;
    std::string TypRN, TypR1;
    double pitch = 0.0;
    double iplusOut = 0.0, iminOut = 0.0;
    double c0 = 1.4;
    double a = 0.0;
    double w1val = 0.0, w2val = 0.0;
    int w1tab = 0, w2tab = 0;
    bool showHL = false;

    // Reads riemt (its first run of 36, bounded by the form), taper, iplus, imin, TypRN, TypR1 and the status
    // of BEARB. 0 when the form holds no variables.
    int WerteAusFormularLesen(const dialogs::framework::FormData& form);
    // The start of a run without a form: VELTA 5M chosen, both tolerances 2.
    void SetDefaults();
    // c0 set to 1.4; a, w1val, w2val, w1tab, w2tab cleared. Reaches the form also when the user cancels; the
    // engine's copies (c2, M1) are left alone.
    void ResetLaterResults(dialogs::framework::FormData& form) const;
    // The codes of the chosen profiles and the pitch of the last; 0, with the message, when an STD profile
    // is chosen.
    int ProfileNames();
    // The groups of the pages reached: 2 and 3 always, 4 to 7 while lastPageLeft is at least the page. The
    // torque goes into M1 as well as M, and the load factor the form holds (c0 of page 5 when it was left, else
    // 1.4) into c2, where the form holds them: the engine reads those before the form computes them.
    int WerteInFormularSchreiben(dialogs::framework::FormData& form, int lastPageLeft, int sprachIndex);
};

} // namespace tbassist
