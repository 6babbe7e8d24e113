// The belt-length program's data: the drive and what was given, read from the form and written back, its
// message texts, and the calculation that turns a result code into the status text.
#pragma once

#include "dialogs/framework/Lumo/geometry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dialogs::framework {
class FormData;
}

namespace lumo {

inline constexpr char kBerechnungOk[] = "Berechnung OK";
// The pages use messages 0 to 39.
inline constexpr int kMeldungen = 40;

// The layout read when the form's slot holds no value: no layout chosen.
inline constexpr int kKeinTyp = 9999;

struct LaengenDaten {
    int sprachCode = 0;
    int iTyp = 0;                  // 0 two pulleys, 1 with an inside idler, 2 with a back-side idler
    int aEin = 0;                  // 0 centre distance given, 1 belt length given
    int nEin = 0;                  // 0 diameter of pulley 2 given, 1 it follows from the speeds
    double d1 = 6, d2 = 8, dS = 4; // inch
    double n1 = 0, n2 = 0;         // rpm
    double a = 20;                 // centre distance, inch
    double l = 40;                 // belt length, inch
    double x = 0, y = 0;           // idler centre, inch
    std::string status;
    std::vector<std::string> meldungen;

    // Message n, empty beyond the file.
    const std::string& meldung(int n) const;
    Rolle rolle() const { return iTyp == 1 ? Rolle::Innen : Rolle::Ruecken; }
};

// The language of the messages of a language code: 30 and 31 English, 36 French, 109 Spanish, 112 Swedish, else
// German (40).
int MeldungsSprache(int sprachCode);
// The message file of that language.
std::string MeldungsDateiName(int sprachCode);

// Reads up to 40 messages: message n is line n + 1 without its four-character number column and its line end
// (LF or CR LF); a line of 4 bytes or fewer is an empty message; a line longer than 179 bytes is read in pieces
// that count as lines, no byte of a piece lost. Returns 0 when all 40 were read, 1 when the file cannot be
// opened, 2 when it holds fewer lines (the messages read are kept).
enum MeldungsDateiFehler { kGelesen = 0, kNichtGefunden = 1, kUnvollstaendig = 2 };
int MeldungsDateiLesen(const std::filesystem::path& datei, std::vector<std::string>& meldungen);

// Reads the twelve variables; the last slot of a name counts. A slot without a value (status not 2) gives the
// fallback: `iTyp` 9999, `a` 20, `d1` 6, `d2` 8, `dS` 4, `l` 0, the others 0.
void WerteAusFormularLesen(LaengenDaten& daten, const dialogs::framework::FormData& form);
// Writes status byte and value of every slot of the results (texts untouched), `STATU` 2 and 1.0; `dS`, `x`, `y`
// cleared for two pulleys. A value that is not finite is not written.
void WerteInFormularSchreiben(const LaengenDaten& daten, dialogs::framework::FormData& form);

// Computes the value not given (`l` for aEin 0, else `a`; 0 on failure), sets the status text: "Berechnung OK",
// message 21 + code for codes 1 to 4, else message 21. Leaves the spans in `geo`. Returns the code.
int BerechneTrieb(LaengenDaten& daten, TriebGeometrie& geo);

} // namespace lumo
