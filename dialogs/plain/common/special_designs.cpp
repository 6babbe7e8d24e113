// The special designs dialog and its writes.
#include "dialogs/plain/common/special_designs.h"

#include "dialogs/plain/common/exchange_names.h"

#include "common/window/centring.h"
#include "common/window/unstorable_text.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace dialogs::plain {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

// The V-belt form finds no rtex2 or r2tx2 but keeps pgb and pgn when the prices sum to none. The
// ribbed form below finds those two belt variables and always writes the sums.
const SpecialDesignVariant kVBelt{"vspecial", "vspecial.dlg", false, true};
const SpecialDesignVariant kRibbed{"ribspecial", "ribspecial.dlg", true, false};

// Gross and net price variables, and the discount that applies to each price.
constexpr std::array<const char*, kSpecialPrices> kGrossNames{
    kSpecialNames("prb"), kSpecialNames("ps1b"), kSpecialNames("ps2b"), kSpecialNames("pt1b"), kSpecialNames("pt2b")};
// Same order as kGrossNames, so index i pairs a gross price with its net variable and with
// kDiscountOf[i].
constexpr std::array<const char*, kSpecialPrices> kNetNames{
    kSpecialNames("prn"), kSpecialNames("ps1n"), kSpecialNames("ps2n"), kSpecialNames("pt1n"), kSpecialNames("pt2n")};
enum Discount { Belt, Pulleys, Bushes };
// Each value indexes the discounts array of writeSpecialDesign, which is built as rabaR, rabaS,
// rabaB, so the enum order must stay Belt, Pulleys, Bushes.
constexpr std::array<Discount, kSpecialPrices> kDiscountOf{Belt, Pulleys, Pulleys, Bushes, Bushes};

// A price sum at or below this, negative sums included, counts as no price at all.
constexpr double kNone = 0.00001;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Longer texts lose their tail; shorter ones come back unchanged. This matches the text limits the
// dialog sets on its edits.
std::string cut(std::string text, size_t length) {
    if (text.size() > length)
        text.resize(length);
    return text;
}

// A text of blanks only gives an empty string.
std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The integer part with its separators of thousands: digits in groups of three after the first.
bool groupedDigits(std::string_view part, char separator) {
    // Without a separator the part must be non-empty digits. With one, the first group takes one
    // to three digits and every later group exactly three: with '.', "1.234" passes, while "12.34"
    // and "1..234" fail.
    if (part.find(separator) == std::string_view::npos)
        return !part.empty() && std::all_of(part.begin(), part.end(), isDigit);
    size_t start = 0;
    bool firstGroup = true;
    while (true) {
        const size_t end = part.find(separator, start);
        // For the last group end is npos, and substr with npos takes the rest of the part.
        const std::string_view group = part.substr(start, end == std::string_view::npos ? end : end - start);
        if (group.empty() || !std::all_of(group.begin(), group.end(), isDigit))
            return false;
        if (firstGroup ? group.size() > 3 : group.size() != 3)
            return false;
        firstGroup = false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

// Two decimals, padded to width six: 70 gives " 70.00".
std::string format62(double value) { return platform::formatC("%6.2lf", value); }

} // namespace

const SpecialDesignVariant& vBeltSpecial() { return kVBelt; }
const SpecialDesignVariant& ribbedSpecial() { return kRibbed; }

// Trace of "1.234,50": the last '.' comes before the last ',', so ',' is decimal and '.' groups.
// whole "1.234" passes groupedDigits and becomes "1234"; parseNumber reads "1234.50".
std::optional<double> priceValue(std::string_view text) {
    std::string t = trimmed(text);
    std::string sign;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        sign = t.substr(0, 1);
        t.erase(0, 1);
    }
    if (t.empty())
        return std::nullopt;
    // A separator found only once, and not paired with the other, is decimal, so "1,234" reads as
    // 1.234. A repeated one is a thousands separator: "1.234.567" is 1234567.
    const size_t lastPoint = t.rfind('.');
    const size_t lastComma = t.rfind(',');
    char decimal = 0;
    if (lastPoint != std::string::npos && lastComma != std::string::npos)
        decimal = lastPoint > lastComma ? '.' : ',';
    else if (lastPoint != std::string::npos && t.find('.') == lastPoint)
        decimal = '.';
    else if (lastComma != std::string::npos && t.find(',') == lastComma)
        decimal = ',';
    char group = decimal == '.' ? ',' : '.';
    // With no decimal separator, a comma in the text makes ',' the thousands separator.
    if (!decimal && lastComma != std::string::npos)
        group = ',';
    std::string whole = t;
    std::string fraction;
    if (decimal) {
        const size_t at = t.rfind(decimal);
        whole = t.substr(0, at);
        fraction = t.substr(at + 1);
        // The fraction must be all digits, and a lone "." or "," is no price. "5." reads as 5.
        if (!std::all_of(fraction.begin(), fraction.end(), isDigit) || (whole.empty() && fraction.empty()))
            return std::nullopt;
    }
    // An empty integer part lets ".5" read as 0.5.
    if (whole.empty()) {
        whole = "0";
    }
    if (!groupedDigits(whole, group))
        return std::nullopt;
    std::erase(whole, group);
    // The number is rebuilt with '.' as its decimal point and the sign put back before parsing.
    const std::optional<double> value = platform::parseNumber(sign + whole + (fraction.empty() ? "" : "." + fraction));
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Leading blanks and tabs are skipped, and the run of number characters is tried as a whole price.
// "12 EUR" gives the run "12" and so 12. If that run is no price, parseNumberPrefix reads the text
// instead; no number or a non-finite one gives 0.
double leadingPrice(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return 0;
    text.remove_prefix(begin);
    // When the text has only number characters, end is npos and substr takes all of it.
    const size_t end = text.find_first_not_of("0123456789.,+-");
    if (const std::optional<double> price = priceValue(text.substr(0, end)))
        return *price;
    const auto number = platform::parseNumberPrefix(text);
    return number && std::isfinite(number->value) ? number->value : 0.0;
}

// A text that starts with no number adds 0.
double priceSum(const std::array<std::string, kSpecialPrices>& prices) {
    double sum = 0;
    for (const std::string& price : prices)
        sum += leadingPrice(price);
    return sum;
}

// Texts are looked up with SlotChoice::First; prices, sums and discounts with SlotChoice::Last.
SpecialSlots findSpecialSlots(const ExchangeSlots& vars, const SpecialDesignVariant& variant) {
    using common::SlotChoice;
    SpecialSlots where;
    where.rtext = vars.find(kSpecialNames("rtext"), SlotChoice::First);
    where.r2txt = vars.find(kSpecialNames("r2txt"), SlotChoice::First);
    // Only a variant with secondBeltVariables looks these up, so for the V-belt form they stay
    // empty.
    if (variant.secondBeltVariables) {
        where.rtex2 = vars.find(kSpecialNames("rtex2"), SlotChoice::First);
        where.r2tx2 = vars.find(kSpecialNames("r2tx2"), SlotChoice::First);
    }
    where.s1tex = vars.find(kSpecialNames("s1tex"), SlotChoice::First);
    where.s2tex = vars.find(kSpecialNames("s2tex"), SlotChoice::First);
    where.t1tex = vars.find(kSpecialNames("t1tex"), SlotChoice::First);
    where.t2tex = vars.find(kSpecialNames("t2tex"), SlotChoice::First);
    for (size_t i = 0; i < kSpecialPrices; ++i) {
        where.gross[i] = vars.find(kGrossNames[i], SlotChoice::Last);
        where.net[i] = vars.find(kNetNames[i], SlotChoice::Last);
    }
    where.pgb = vars.find(kSpecialNames("pgb"), SlotChoice::Last);
    where.pgn = vars.find(kSpecialNames("pgn"), SlotChoice::Last);
    where.rabaR = vars.find(kSpecialNames("rabaR"), SlotChoice::Last);
    where.rabaS = vars.find(kSpecialNames("rabaS"), SlotChoice::Last);
    where.rabaB = vars.find(kSpecialNames("rabaB"), SlotChoice::Last);
    return where;
}

SpecialDesign readSpecialDesign(const ExchangeSlots& vars, const SpecialSlots& where) {
    SpecialDesign design;
    // This order matches design.texts, kSpecialTextEdits and the indices that writeSpecialDesign
    // uses.
    const std::array<std::optional<int>, kSpecialTexts> texts{where.rtext, where.r2txt, where.s1tex,
                                                              where.s2tex, where.t1tex, where.t2tex};
    // Cutting to the edit limits makes the dialog show exactly what OK will read back.
    for (size_t i = 0; i < kSpecialTexts; ++i)
        design.texts[i] = cut(vars.text(texts[i]), kSpecialTextLength);
    for (size_t i = 0; i < kSpecialPrices; ++i)
        design.prices[i] = cut(vars.text(where.gross[i]), kSpecialPriceLength);
    return design;
}

// With "      10.00" and a discount of 10 this gives 9 as "       9.00" (width 11). An empty gross
// text fails priceValue and comes back empty.
std::string netPriceText(std::string_view gross, double discount) {
    const std::optional<double> value = priceValue(gross);
    if (!value)
        return std::string(gross);
    return platform::formatC("%11.2lf", *value * (1 - discount / 100));
}

void writeSpecialDesign(ExchangeSlots& vars, const SpecialSlots& where, const SpecialDesign& design,
                        const SpecialDesignVariant& variant, const std::string& startSum,
                        const std::string& startNetSum) {
    // One call writes every variable, texts and prices alike, as text.
    auto write = [&](std::optional<int> slot, const std::string& text) { vars.setVar(slot, 2, 0.0, text.c_str()); };
    const auto& t = design.texts;
    write(where.rtext, t[0]);
    // The first belt line goes to both rtext and rtex2, and the second to both r2txt and r2tx2.
    write(where.rtex2, t[0]);
    write(where.r2txt, t[1]);
    write(where.r2tx2, t[1]);
    write(where.s1tex, t[2]);
    write(where.s2tex, t[3]);
    write(where.t1tex, t[4]);
    write(where.t2tex, t[5]);
    for (size_t i = 0; i < kSpecialPrices; ++i)
        write(where.gross[i], design.prices[i]);

    // With the test form's prices, 10+20+30+5+5 gives 70, written as " 70.00".
    const double sum = priceSum(design.prices);
    // Only a variant with sumKeptWhenNone restores the start sum. A ribbed form writes "  0.00"
    // instead.
    const bool none = variant.sumKeptWhenNone && sum <= kNone;
    write(where.pgb, none ? startSum : format62(sum));

    // The net prices follow the gross ones wherever the form gives a discount, as the results tables write them.
    auto rate = [&](std::optional<int> slot) {
        // A non-finite discount counts as 0.
        const double value = vars.value(slot);
        return std::isfinite(value) ? value : 0.0;
    };
    const std::array<double, 3> discounts{rate(where.rabaR), rate(where.rabaS), rate(where.rabaB)};
    // When no discount is above 0, the net prices and pgn are left as they were.
    if (!std::any_of(discounts.begin(), discounts.end(), [](double d) { return d > 0; }))
        return;
    double netSum = 0;
    for (size_t i = 0; i < kSpecialPrices; ++i) {
        // With discounts 10, 20 and 0, the net prices are 9, 16, 24, 5 and 5, and netSum is 59.
        const double discount = discounts[static_cast<size_t>(kDiscountOf[i])];
        write(where.net[i], netPriceText(design.prices[i], discount));
        // The sum takes the leading price while the net text needs the whole text to be a price.
        // So "12 EUR" with 10 off adds 10.8 here, but its net text stays "12 EUR".
        netSum += leadingPrice(design.prices[i]) * (1 - discount / 100);
    }
    // pgn is restored under the same rule as pgb.
    write(where.pgn, none ? startNetSum : format62(netSum));
}

void SonderDlgProc::init(Dialog& dialog) {
    // The edit limits equal the lengths cut to in readSpecialDesign and in the OK handler.
    common::CenterOnDesktop(dialog, 0);
    for (size_t i = 0; i < kSpecialTexts; ++i) {
        dialog.setTextLimit(kSpecialTextEdits[i], static_cast<int>(kSpecialTextLength)).logIfFailed();
        dialog.setText(kSpecialTextEdits[i], design_.texts[i]).logIfFailed();
    }
    for (size_t i = 0; i < kSpecialPrices; ++i) {
        dialog.setTextLimit(kSpecialPriceEdits[i], static_cast<int>(kSpecialPriceLength)).logIfFailed();
        dialog.setText(kSpecialPriceEdits[i], design_.prices[i]).logIfFailed();
    }
}

// Only button clicks are handled; every other notification is ignored.
void SonderDlgProc::command(Dialog& dialog, int id, Notification code) {
    if (code != Notification::Clicked)
        return;
    if (id == platform::ui::IDOK) {
        // The texts go to the form as Windows-1252: a character outside it is refused, not stored as "?".
        if (!common::takeStorableTexts(dialog, kSpecialTextEdits, language_, std::nullopt) ||
            !common::takeStorableTexts(dialog, kSpecialPriceEdits, language_, std::nullopt))
            return;
        // A control whose text cannot be read gives an empty string.
        auto read = [&](int control, size_t length) {
            const auto text = dialog.text(control);
            return text ? cut(*text, length) : std::string();
        };
        for (size_t i = 0; i < kSpecialTexts; ++i)
            design_.texts[i] = read(kSpecialTextEdits[i], kSpecialTextLength);
        for (size_t i = 0; i < kSpecialPrices; ++i)
            design_.prices[i] = read(kSpecialPriceEdits[i], kSpecialPriceLength);
        // design_ refers to the caller's design, so runSpecialDesign writes the edited values once
        // the dialog ends with 1.
        dialog.end(1);
    } else if (id == platform::ui::IDCANCEL) {
        dialog.end(0);
    }
}

const platform::ui::ProgramDialogs& specialDialogs(const SpecialDesignVariant& variant) {
    // The dialog sets are built once on first use. The variant is matched by address, so anything
    // other than kRibbed gets the V-belt set.
    static const platform::ui::ProgramDialogs vBelt{kVBelt.dlgFile};
    static const platform::ui::ProgramDialogs ribbed{kRibbed.dlgFile};
    return &variant == &kRibbed ? ribbed : vBelt;
}

int runSpecialDesign(const SpecialDesignVariant& variant) {
    return runPlainProgram(*plainProgram(variant.program), specialDialogs(variant), [&](PlainRun& program) {
        const SpecialSlots where = findSpecialSlots(program.vars, variant);
        SpecialDesign design = readSpecialDesign(program.vars, where);
        // The sums are taken before the dialog so writeSpecialDesign can put them back when the
        // new prices sum to none.
        const std::string startSum = program.vars.text(where.pgb);
        const std::string startNetSum = program.vars.text(where.pgn);
        SonderDlgProc procedure(design, program.language);
        platform::ui::Dialog dialog(ResourceNameForLanguage("SONDER", program.row, program.language), &procedure);
        const auto result = dialog.runModal();
        // No result returns 0 and writes nothing. Cancel returns 0 the same way, and only 1 writes
        // the form.
        if (!result)
            return 0;
        if (*result == 1)
            writeSpecialDesign(program.vars, where, design, variant, startSum, startNetSum);
        return *result;
    });
}

} // namespace dialogs::plain
