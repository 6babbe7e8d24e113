// Special designs: the order texts and gross prices of a chosen drive overwritten by hand, the price sums and the
// net prices following. One code serves the V-belt and the ribbed-belt forms; how they differ is one row each.
#pragma once

#include "dialog_ids/SONDER.h"
#include "dialogs/plain/common/plain_program.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs::plain {

// The items in the order of their variables: belt, second belt line, pulley 1, pulley 2, taper bush 1 and 2.
inline constexpr int kSpecialTexts = 6;
// Prices of belt, pulley 1, pulley 2, bush 1, bush 2.
inline constexpr int kSpecialPrices = 5;
inline constexpr size_t kSpecialTextLength = 79;
inline constexpr size_t kSpecialPriceLength = 39;

// The edits of the texts (rtext, r2txt, s1tex, s2tex, t1tex, t2tex) and the prices (prb, ps1b, ps2b, pt1b, pt2b).
inline constexpr std::array<int, kSpecialTexts> kSpecialTextEdits{
    dialog_ids::sonder::kBeltText,    dialog_ids::sonder::kSecondBeltText, dialog_ids::sonder::kPulley1Text,
    dialog_ids::sonder::kPulley2Text, dialog_ids::sonder::kBush1Text,      dialog_ids::sonder::kBush2Text};
inline constexpr std::array<int, kSpecialPrices> kSpecialPriceEdits{
    dialog_ids::sonder::kBeltPrice, dialog_ids::sonder::kPulley1Price, dialog_ids::sonder::kPulley2Price,
    dialog_ids::sonder::kBush1Price, dialog_ids::sonder::kBush2Price};

struct SpecialDesignVariant {
    const char* program;      // "vspecial", "ribspecial"
    const char* dlgFile;      // the template file
    bool secondBeltVariables; // rtex2 and r2tx2 take the belt lines too
    bool sumKeptWhenNone;     // a sum of none leaves pgb (and pgn) as they were
};

const SpecialDesignVariant& vBeltSpecial();
const SpecialDesignVariant& ribbedSpecial();

struct SpecialDesign {
    std::array<std::string, kSpecialTexts> texts;
    std::array<std::string, kSpecialPrices> prices;
};

// A price as the whole text reads it: blanks around it, a sign, digits, and one decimal separator; a text with
// both '.' and ',' takes the last as the decimal separator and the other as the separator of thousands
// ("1.234,50" and "1,234.50" are 1234.5). Anything else is no price.
std::optional<double> priceValue(std::string_view text);

// The price a text starts with, the rest of the text ignored ("12 EUR" is 12, "1.234,50 EUR" 1234.5); 0 for a
// text that does not start with a number.
double leadingPrice(std::string_view text);

// The sum of the prices each text starts with.
double priceSum(const std::array<std::string, kSpecialPrices>& prices);

struct SpecialSlots {
    std::optional<int> rtext, rtex2, r2txt, r2tx2, s1tex, s2tex, t1tex, t2tex;
    std::array<std::optional<int>, kSpecialPrices> gross, net;
    std::optional<int> pgb, pgn, rabaR, rabaS, rabaB;
};
SpecialSlots findSpecialSlots(const ExchangeSlots& vars, const SpecialDesignVariant& variant);

// The texts as the edits show them (cut to what they read back).
SpecialDesign readSpecialDesign(const ExchangeSlots& vars, const SpecialSlots& where);

// The net price of a gross price text with a discount in percent: the gross text unchanged when it is no price,
// empty when it is empty.
std::string netPriceText(std::string_view gross, double discount);

// Writes the texts, the prices, the gross sum and, when the form gives a discount, the net prices and their sum.
// `startSum` and `startNetSum` are what pgb and pgn held when the program started.
void writeSpecialDesign(ExchangeSlots& vars, const SpecialSlots& where, const SpecialDesign& design,
                        const SpecialDesignVariant& variant, const std::string& startSum,
                        const std::string& startNetSum);

// The dialog: 1 after OK (the edits read into the design), 0 after Cancel.
class SonderDlgProc : public platform::ui::DialogProcedure {
public:
    SonderDlgProc(SpecialDesign& design, int language) : design_(design), language_(language) {}
    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    SpecialDesign& design_;
    int language_;
};

const platform::ui::ProgramDialogs& specialDialogs(const SpecialDesignVariant& variant);

int runSpecialDesign(const SpecialDesignVariant& variant);

} // namespace dialogs::plain
