// What the belt-length pages decide, apart from their windows: reading and checking the edited numbers, what
// each next button stores, and the texts of the results page.
#pragma once

#include "dialogs/framework/Lumo/laengen_daten.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// Page ids and end codes of the page sequence.
enum Seite {
    kSeiteTriebart = 102,
    kSeiteAchsabstand = 130,
    kSeiteDurchmesser2 = 131,
    kSeiteDurchmesser3 = 132,
    kSeiteResultat = 133,
    kEndeAbbruch = 2,
    kEndeFertig = 135,
};

// The range of an edit field.
struct Bereich {
    double min;
    double max;
};
inline constexpr Bereich kDurchmesserBereich{0, 100000};
inline constexpr Bereich kAchsabstandBereich{0, 100000};
inline constexpr Bereich kLaengenBereich{0, 1000000};
inline constexpr Bereich kKoordinatenBereich{0, 10000};

// A number typed into an edit: the value, or the framework's message refusing it ("Geben Sie bitte eine Zahl
// ein." for text that is not a number, the range message for a value outside `bereich`).
struct Eingabe {
    double wert = 0;
    std::string fehler; // empty when accepted
    bool ok() const { return fehler.empty(); }
};
Eingabe ZahlLesen(std::string_view text, std::optional<Bereich> bereich);

// A double as an edit shows it (up to 15 significant digits).
std::string ZahlText(double v);

// Page 102: the layout chosen, or nothing when no button is set; the next page.
std::optional<int> TriebartWeiter(LaengenDaten& daten, int layout);

// Pages 131 and 132: the edited fields as text.
struct DurchmesserFelder {
    std::string d1, d2, dS, n1, n2;
    int nEin = 0;
};
// What the page refuses, or nothing when the values were stored. With nEin 1 the diameter of pulley 2 follows
// from the speeds (d2 = n1 d1 / n2); speeds that give no positive finite diameter are refused with message 20.
std::optional<std::string> DurchmesserWeiter(LaengenDaten& daten, const DurchmesserFelder& felder, bool mitRolle);
// Back: the diameters as edited (the speeds are only used on next); what the page refuses, or nothing.
std::optional<std::string> DurchmesserZurueck(LaengenDaten& daten, const DurchmesserFelder& felder, bool mitRolle);

// Page 130.
struct AchsabstandFelder {
    int aEin = 0;
    std::string a, l, x, y;
};
// The values page 130 starts with: `a` and `l` cut to two decimals.
double aufZweiStellenGekuerzt(double v);
// Back stores aEin, x and y; next stores them and computes. What the page refuses, or nothing.
std::optional<std::string> AchsabstandUebernehmen(LaengenDaten& daten, const AchsabstandFelder& felder);
std::optional<std::string> AchsabstandWeiter(LaengenDaten& daten, const AchsabstandFelder& felder, TriebGeometrie& geo);

// Page 133: the texts of its labels.
struct ResultatTexte {
    std::string status; // empty after a successful calculation
    std::string achsabstandLabel, laengenLabel, aLabel, lLabel;
    std::string achsabstand, laenge; // "%7.2f inch", empty after a failed calculation
};
ResultatTexte ResultatTexteBilden(const LaengenDaten& daten);

} // namespace lumo
