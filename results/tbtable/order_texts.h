// The order texts and price texts of a timing-belt transfer: the belt, pulley and taper-bush or bore texts a
// form prints on an order, and the price lines with and without discount.
#pragma once

#include "common/message_file.h"
#include "engines/common/solutions/solution_records.h"

#include <map>
#include <string>

namespace tbtable {

// The index of the fixed words for a language code: 30 English (1), 36 French (2), 112 Swedish (3), 109
// Spanish (4), every other code German (0).
int languageIndex(int languageCode);

// The fixed words of a language index (Windows-1252).
struct FixedWords {
    std::string belt, pulley, taperBushPrefix, bore, plainBore;
};
FixedWords fixedWords(int languageIndex);

// Messages the texts use.
namespace message {
inline constexpr int kSpecialPulleyNote = 28, kGross = 35, kNet = 36, kNoPrice = 37, kPriceHeading = 38;
} // namespace message

// `rtext`, `s1tex` and `s2tex` of the solution as read from the file.
struct OrderTexts {
    std::string rtext, s1tex, s2tex;
};
OrderTexts BeltAndPulleyTexts(const engines::TimingSolution& solution, const FixedWords& words);

// `t1tex` and `t2tex` of the solution after the flange rule; `taper`: taper-bush pulleys.
struct BushTexts {
    std::string t1tex, t2tex;
};
BushTexts BushOrBoreTexts(const engines::TimingSolution& solution, bool taper, const FixedWords& words,
                          const common::MessageFile& messages);

// What the form asks of the prices: the price and taper switches and the discounts in percent on belts
// (`rabRi`), pulleys (`rabSc`) and taper bushes (`rabBu`).
struct PriceInputs {
    bool prices = false, taper = false;
    double rabRi = 0, rabSc = 0, rabBu = 0;
};

// The fifteen price texts by variable name (prb, prn, ps1b, ps1n, ps2b, ps2n, pt1b, pt1n, pt2b, pt2n, pgb, pgn,
// ptext, brutt, netto), every one present.
std::map<std::string, std::string> PriceTexts(const engines::TimingSolution& solution, const PriceInputs& inputs,
                                              const common::MessageFile& messages);

} // namespace tbtable
