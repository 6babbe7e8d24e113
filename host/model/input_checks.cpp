// Checks and resets of a form's values.
#include "host/model/input_checks.h"

#include "host/model/table_link_formula.h"
#include "host/model/user_messages.h"
#include "host/model/var_typ.h"
#include "platform/base/numbers.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace host {
namespace {

enum class Bound { Lower, Upper };
// Which limit is tested first: as the variable's `Typ` says, or the upper one.
enum class LimitOrder { ByTyp, UpperFirst };

// A limit message's format with its two numbers "%3.2lf" turned into "%s"; false (the format unchanged) for a
// text that has them otherwise.
bool withNumbersAsText(std::string& format) {
    constexpr std::string_view number = "%3.2lf";
    std::vector<std::size_t> at;
    for (std::size_t found = format.find(number); found != std::string::npos; found = format.find(number, found + 1))
        at.push_back(found);
    if (at.size() != 2)
        return false;
    for (auto it = at.rbegin(); it != at.rend(); ++it)
        format.replace(*it, number.size(), "%s");
    return true;
}

// A value as the limit messages show it: two decimals, and beyond 1e15 six digits with an exponent.
std::string shownNumber(double value) {
    return std::fabs(value) < 1e15 ? platform::formatC("%3.2lf", value) : platform::formatC("%.6g", value);
}

// How a variable's `Typ` combines its limits: a lower code (1 a short name, 2 a number) and an upper
// code (8 a short name, 16 a number).
struct LimitKinds {
    int lower = 0;
    int upper = 0;
    bool upperFirst = false;
};

std::optional<LimitKinds> limitKinds(int typ) {
    switch (typ) {
    case 1:
    case 2:
        return LimitKinds{typ, 0, false};
    case 8:
    case 16:
        return LimitKinds{0, typ, true};
    case 9:
    case 10:
        return LimitKinds{typ - 8, 8, false};
    case 17:
        return LimitKinds{1, 16, true};
    case 18:
        return LimitKinds{2, 16, false};
    default:
        return std::nullopt;
    }
}

class LimitCheck {
public:
    explicit LimitCheck(CalculationContext& context) : c_(context) {}

    // The limit a value at list position `index` is tested against; nothing when there is none.
    std::optional<double> limit(const std::string& text, bool byName, int index) const {
        if (!byName)
            return platform::atofC(text);
        std::string_view name = text;
        const bool negated = !name.empty() && name.front() == '-';
        if (negated)
            name.remove_prefix(1);
        const ObjNr variable = c_.form.variableByShortName(name);
        const ObjNr first = c_.form.firstValueRecord(variable);
        if (first == 0)
            return std::nullopt;
        ObjNr record = first;
        for (int step = 0; step < index && record != 0; ++step)
            record = c_.store.NextObjekt(c_.tables.VarWert, record);
        if (record == 0 || c_.intOf(c_.tables.VarWert, record, "VarObj") != variable)
            record = first;
        if (c_.intOf(c_.tables.VarWert, record, "Status") == 0)
            return std::nullopt;
        const double value = c_.doubleOf(c_.tables.VarWert, record, "Wert");
        return negated ? -value : value;
    }

    // A limit that a value breaks: which side and the limit's value.
    struct Broken {
        Bound bound;
        double limit;
    };

    // Whether `value` breaks the limit of `code` on the side `bound`.
    std::optional<Broken> breaks(ObjNr variable, Bound bound, int code, double value, int index) const {
        if (code == 0)
            return std::nullopt;
        const bool byName = code == 1 || code == 8;
        const std::string text = c_.textOf(c_.tables.Variable, variable, bound == Bound::Lower ? "Minimal" : "Maximal");
        const std::optional<double> limitValue = limit(text, byName, index);
        if (!limitValue)
            return std::nullopt;
        if (bound == Bound::Lower ? !(value < *limitValue) : !(value > *limitValue))
            return std::nullopt;
        return Broken{bound, *limitValue};
    }

    // The first limit a value of the variable breaks, in the order of its `Typ` or the upper one first.
    std::optional<Broken> firstBroken(ObjNr variable, double value, int index, LimitOrder order) const {
        const std::optional<LimitKinds> kinds = limitKinds(c_.intOf(c_.tables.Variable, variable, "Typ"));
        if (!kinds)
            return std::nullopt;
        if (tableReferenceKind(c_.textOf(c_.tables.Variable, variable, "Formel")) == reference_kind::kSeriesResult)
            return std::nullopt;
        const auto lower = [&] { return breaks(variable, Bound::Lower, kinds->lower, value, index); };
        const auto upper = [&] { return breaks(variable, Bound::Upper, kinds->upper, value, index); };
        const bool upperFirst = order == LimitOrder::UpperFirst || kinds->upperFirst;
        std::optional<Broken> broken = upperFirst ? upper() : lower();
        if (!broken)
            broken = upperFirst ? lower() : upper();
        return broken;
    }

    // The variable's own help text for a broken side; empty when it has none.
    std::string helpText(ObjNr variable, Bound bound) const {
        const ObjNr help = c_.intOf(c_.tables.Variable, variable, bound == Bound::Lower ? "Hilf_2" : "Hilf_3");
        if (help == 0)
            return {};
        // The block ends with its zero byte, which is not shown.
        std::string_view text = c_.store.textBlock(c_.tables.HilfText, help);
        return std::string(text.substr(0, text.find('\0')));
    }

    // The message of a broken limit after a calculation: the help text, or message 297 to 300.
    std::string calculationMessage(ObjNr variable, const Broken& broken, double value, int index) const {
        if (std::string help = helpText(variable, broken.bound); !help.empty())
            return help;
        const bool list = c_.intOf(c_.tables.Variable, variable, "List") != 0;
        const std::string name = c_.textOf(c_.tables.Variable, variable, "Name");
        const std::string kurz = c_.textOf(c_.tables.Variable, variable, "Kurz");
        std::string format =
            broken.bound == Bound::Lower
                ? (list ? programText(297, "Invalid value with %s (%s)[%d].%c%cvalue: %3.2lf less than bottom limit "
                                           "(%3.2lf)")
                        : programText(298, "Invalid value with %s (%s).%c%cvalue: %3.2lf less than bottom limit "
                                           "(%3.2lf)"))
                : (list ? programText(299, "Invalid value with %s (%s)[%d].%c%cvalue: %3.2lf larger than top limit "
                                           "(%3.2lf)")
                        : programText(300, "Invalid value with %s (%s).%c%cvalue: %3.2lf larger than top limit "
                                           "(%3.2lf)"));
        // The two numbers as the box can show them: a huge one in exponent form instead of hundreds of digits.
        if (!withNumbersAsText(format))
            return list ? platform::formatC(format.c_str(), name.c_str(), kurz.c_str(), index + 1, 13, 10, value,
                                            broken.limit)
                        : platform::formatC(format.c_str(), name.c_str(), kurz.c_str(), 13, 10, value, broken.limit);
        const std::string shownValue = shownNumber(value), shownLimit = shownNumber(broken.limit);
        return list ? platform::formatC(format.c_str(), name.c_str(), kurz.c_str(), index + 1, 13, 10,
                                        shownValue.c_str(), shownLimit.c_str())
                    : platform::formatC(format.c_str(), name.c_str(), kurz.c_str(), 13, 10, shownValue.c_str(),
                                        shownLimit.c_str());
    }

    // The message of the first broken limit of one value record; empty when it keeps to them.
    std::string check(ObjNr record) const {
        if (c_.intOf(c_.tables.VarWert, record, "Status") == 0)
            return {};
        const ObjNr variable = c_.intOf(c_.tables.VarWert, record, "VarObj");
        return checkValue(variable, c_.doubleOf(c_.tables.VarWert, record, "Wert"),
                          c_.intOf(c_.tables.VarWert, record, "Index"));
    }

    // The message of the first limit a value of the variable breaks.
    std::string checkValue(ObjNr variable, double value, int index) const {
        const std::optional<Broken> broken = firstBroken(variable, value, index, LimitOrder::ByTyp);
        return broken ? calculationMessage(variable, *broken, value, index) : std::string();
    }

    // The message of an entry dialog's value that breaks a limit, the upper one tested first.
    std::string checkEntry(ObjNr variable, double value, int index) const {
        const std::optional<Broken> broken = firstBroken(variable, value, index, LimitOrder::UpperFirst);
        if (!broken)
            return {};
        std::string help = helpText(variable, broken->bound);
        return help.empty() ? programText(200, "Invalid value") : help;
    }

private:
    CalculationContext& c_;
};

bool keptShortName(std::string_view kurz) {
    for (std::string_view prefix : {"DBSID", "BEARB", "DATUM", "PRODU"}) {
        if (kurz.starts_with(prefix))
            return true;
    }
    if (!kurz.starts_with("_D_") || kurz.size() == 3)
        return false;
    const std::string_view digits = kurz.substr(3);
    if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int number = platform::atoiC(digits);
    return number >= 11 && number <= 18;
}

void showInternalError(int step) {
    ShowError(platform::formatC(programText(124, "Internal error no.: %d.").c_str(), step));
}

// The value records in store order, with those of variables that no longer exist deleted on the way.
// `visit` gets each value record and its variable and returns false to stop the walk.
template <typename Visit>
void walkValues(CalculationContext& c, Visit visit) {
    ObjNr record = c.store.NextObjekt(c.tables.VarWert, 0);
    while (record != 0) {
        std::int32_t variable = 0;
        if (!c.store.getInt(c.tables.VarWert, record, "VarObj", variable)) {
            showInternalError(1);
            return;
        }
        if (!c.variableExists(variable)) {
            record = c.store.DeleteObjekt(c.tables.VarWert, record);
            continue;
        }
        if (!visit(record, variable))
            return;
        record = c.store.NextObjekt(c.tables.VarWert, record);
    }
}

ObjNr statuValueRecord(CalculationContext& context) {
    return context.form.firstValueRecord(context.form.variableByShortName("STATU"));
}

} // namespace

std::string entryLimitMessage(CalculationContext& context, ObjNr variable, double value, int index) {
    return LimitCheck(context).checkEntry(variable, value, index);
}

int EingabenPruefen(CalculationContext& context) {
    context.checkedCalculation = context.calculationNumber;
    context.form.refresh();
    const LimitCheck check(context);
    for (ObjNr record = context.store.NextObjekt(context.tables.VarWert, 0); record != 0;
         record = context.store.NextObjekt(context.tables.VarWert, record)) {
        const std::string message = check.check(record);
        if (!message.empty())
            return common::installed<LimitMessageDialog>().AbfrageZeigen(message, "ZERVOLAN");
    }
    return 0;
}

int EingabenPruefen() { return EingabenPruefen(calculationContext()); }

int EingabenPruefenNachBerechnung(CalculationContext& context) {
    if (context.checkedCalculation == context.calculationNumber)
        return 0;
    return EingabenPruefen(context);
}

void EingabenLoeschen(CalculationContext& context) {
    context.form.refresh();
    CalculationContext& c = context;
    walkValues(c, [&](ObjNr record, ObjNr variable) {
        if (const ObjNr placement = c.form.placementOfVariable(variable)) {
            const ObjNr picture = c.intOf(c.tables.Plazierung, placement, "PicObj");
            std::int32_t penDich = -1;
            if (picture != 0 && c.store.getInt(c.tables.FonElement, picture, "PenDich", penDich) && penDich == 0)
                return true;
        }
        if (keptShortName(c.textOf(c.tables.Variable, variable, "Kurz")))
            return true;
        std::int32_t varTyp = 0;
        if (!c.store.getInt(c.tables.Variable, variable, "VarTyp", varTyp)) {
            showInternalError(2);
            return false;
        }
        switch (c.varTyp(variable)) {
        case var_typ::kUndefined:
        case var_typ::kInput:
        case var_typ::kOutput:
        case var_typ::kList:
            if (!c.store.setInt(c.tables.VarWert, record, "Status", 0)) {
                showInternalError(3);
                return false;
            }
            return true;
        case var_typ::kTable:
        case var_typ::kTextInput:
        case var_typ::kTextOutput:
            if (const ObjNr placement = c.form.placementOfVariable(variable)) {
                if (!c.store.setText(c.tables.Plazierung, placement, "Inhalt", "********")) {
                    showInternalError(4);
                    return false;
                }
                if (!c.store.setInt(c.tables.VarWert, record, "Status", 0)) {
                    showInternalError(5);
                    return false;
                }
            }
            return true;
        default:
            return true;
        }
    });
    context.display().AllePlazierungenAktualisieren();
}

void AusgabeStatusZuruecksetzen(CalculationContext& context) {
    context.form.refresh();
    walkValues(context, [&](ObjNr record, ObjNr variable) {
        if (context.varTyp(variable) != var_typ::kOutput)
            return true;
        if (!context.store.setInt(context.tables.VarWert, record, "Status", 0)) {
            showInternalError(2);
            return false;
        }
        context.repaintValue(record);
        return true;
    });
}

int GetStatu(CalculationContext& context) {
    const ObjNr record = statuValueRecord(context);
    if (record == 0)
        return 1;
    const double value = std::trunc(context.doubleOf(context.tables.VarWert, record, "Wert"));
    return value != 0.0 ? 1 : 0;
}

void SetStatu(CalculationContext& context, int value) {
    const ObjNr record = statuValueRecord(context);
    if (record == 0)
        return;
    context.store.setDouble(context.tables.VarWert, record, "Wert", value);
    context.repaintValue(record);
}

} // namespace host
