// What the belt-length pages decide.
#include "dialogs/framework/Lumo/page_logic.h"

#include "platform/base/numbers.h"

#include <cmath>

namespace lumo {
namespace {

// Only the first occurrence is replaced. Text without the placeholder comes back unchanged.
std::string ersetze(std::string text, std::string_view platz, const std::string& durch) {
    const size_t pos = text.find(platz);
    if (pos != std::string::npos)
        text.replace(pos, platz.size(), durch);
    return text;
}

// Two decimals, rounded half up: value * 100 + 0.5, truncated, * 0.01.
double aufZweiStellenGerundet(double v) { return std::trunc(v * 100 + 0.5) * 0.01; }

} // namespace

Eingabe ZahlLesen(std::string_view text, std::optional<Bereich> bereich) {
    // Blanks around the number are what an edit may hold; the strict reader takes no "inf", "nan" or hex.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // The text passes through withDecimalPoint before the strict parse.
    const auto wert = platform::parseNumber(platform::withDecimalPoint(text));
    // Unreadable or non-finite text gives the value 0 with the refusal, so ok() is false.
    if (!wert || !std::isfinite(*wert))
        return {0, "Geben Sie bitte eine Zahl ein."};
    // Both bounds are inclusive. An out-of-range value is kept, but the message makes ok() false.
    // For example, "-1" with range 0..100000 gives "Geben Sie bitte eine Zahl zwischen 0 und
    // 100000 ein."
    if (bereich && (*wert < bereich->min || *wert > bereich->max)) {
        std::string meldung = "Geben Sie bitte eine Zahl zwischen %1 und %2 ein.";
        meldung = ersetze(meldung, "%1", ZahlText(bereich->min));
        return {*wert, ersetze(meldung, "%2", ZahlText(bereich->max))};
    }
    return {*wert, {}};
}

// %.15g prints 20 as "20" and 0.1 as "0.1", without trailing zeros.
std::string ZahlText(double v) { return platform::formatC("%.15g", v); }

// A layout outside 0..2, such as the fallback 9999, stores nothing and gives no page.
std::optional<int> TriebartWeiter(LaengenDaten& daten, int layout) {
    if (layout < 0 || layout > 2)
        return std::nullopt;
    daten.iTyp = layout;
    return layout == 0 ? kSeiteDurchmesser2 : kSeiteDurchmesser3;
}

// Every field is checked before anything is stored, so a refusal leaves `daten` unchanged.
std::optional<std::string> DurchmesserWeiter(LaengenDaten& daten, const DurchmesserFelder& felder, bool mitRolle) {
    const Eingabe d1 = ZahlLesen(felder.d1, kDurchmesserBereich);
    if (!d1.ok())
        return d1.fehler;
    Eingabe dS;
    if (mitRolle) {
        dS = ZahlLesen(felder.dS, kDurchmesserBereich);
        if (!dS.ok())
            return dS.fehler;
    }
    double d2 = 0;
    // With the diameter given, the speeds keep their stored values.
    double n1 = daten.n1, n2 = daten.n2;
    if (felder.nEin == 1) {
        // Speeds have no range; only the diameter derived from them is checked.
        const Eingabe e1 = ZahlLesen(felder.n1, std::nullopt);
        if (!e1.ok())
            return e1.fehler;
        const Eingabe e2 = ZahlLesen(felder.n2, std::nullopt);
        if (!e2.ok())
            return e2.fehler;
        n1 = e1.wert;
        n2 = e2.wert;
        // For example, n1 1000, d1 6 and n2 750 give d2 8. An n2 of 0 gives infinity, and 0/0
        // gives NaN; both are refused below.
        d2 = n1 * d1.wert / n2;
        // A speed of 0 gives no diameter: nothing infinite or undefined goes on to the drive.
        if (!std::isfinite(d2) || d2 <= 0 || d2 > kDurchmesserBereich.max)
            return daten.meldung(20);
    } else {
        const Eingabe e2 = ZahlLesen(felder.d2, kDurchmesserBereich);
        if (!e2.ok())
            return e2.fehler;
        d2 = e2.wert;
    }
    daten.d1 = d1.wert;
    daten.d2 = d2;
    if (mitRolle)
        daten.dS = dS.wert;
    daten.n1 = n1;
    daten.n2 = n2;
    daten.nEin = felder.nEin;
    return std::nullopt;
}

std::optional<std::string> DurchmesserZurueck(LaengenDaten& daten, const DurchmesserFelder& felder, bool mitRolle) {
    Eingabe werte[3];
    const std::string* texte[3] = {&felder.d1, &felder.d2, &felder.dS};
    // Two fields for two pulleys and three with the idler. The d2 field is read even when greyed
    // for given speeds.
    for (int i = 0; i < (mitRolle ? 3 : 2); ++i) {
        werte[i] = ZahlLesen(*texte[i], kDurchmesserBereich);
        if (!werte[i].ok())
            return werte[i].fehler;
    }
    daten.d1 = werte[0].wert;
    daten.d2 = werte[1].wert;
    if (mitRolle)
        daten.dS = werte[2].wert;
    return std::nullopt;
}

// Truncates toward zero: 12.349 becomes 1234.9, then 1234, then 12.34. A negative value loses its
// digits toward zero too.
double aufZweiStellenGekuerzt(double v) { return std::trunc(v * 100) * 0.01; }

std::optional<std::string> AchsabstandUebernehmen(LaengenDaten& daten, const AchsabstandFelder& felder) {
    Eingabe werte[2];
    const std::string* texte[2] = {&felder.x, &felder.y};
    for (int i = 0; i < 2; ++i) {
        // Both coordinates are read and range-checked even for two pulleys, where their fields are
        // greyed. The range excludes negative y.
        werte[i] = ZahlLesen(*texte[i], kKoordinatenBereich);
        if (!werte[i].ok())
            return werte[i].fehler;
    }
    daten.aEin = felder.aEin;
    daten.x = werte[0].wert;
    daten.y = werte[1].wert;
    return std::nullopt;
}

std::optional<std::string> AchsabstandWeiter(LaengenDaten& daten, const AchsabstandFelder& felder,
                                             TriebGeometrie& geo) {
    // The value to be computed is greyed; only the given one is read.
    const bool laengeGegeben = felder.aEin == 1;
    const Eingabe gegeben =
        laengeGegeben ? ZahlLesen(felder.l, kLaengenBereich) : ZahlLesen(felder.a, kAchsabstandBereich);
    if (!gegeben.ok())
        return gegeben.fehler;
    // A refused coordinate stops the page before the given value is stored.
    if (auto fehler = AchsabstandUebernehmen(daten, felder))
        return fehler;
    (laengeGegeben ? daten.l : daten.a) = gegeben.wert;
    // The result code is not looked at here. A failed calculation shows through `status` on the
    // results page, not as a refusal.
    BerechneTrieb(daten, geo);
    return std::nullopt;
}

ResultatTexte ResultatTexteBilden(const LaengenDaten& daten) {
    ResultatTexte t;
    // Success is judged by the status text alone, as set by BerechneTrieb.
    const bool ok = daten.status == kBerechnungOk;
    if (!ok)
        t.status = daten.status;
    // The label messages swap with `aEin`: 28 and 14 when the centre distance was given, 13 and 29
    // when the length was.
    t.achsabstandLabel = daten.meldung(daten.aEin == 0 ? 28 : 13);
    t.laengenLabel = daten.meldung(daten.aEin == 0 ? 14 : 29);
    t.aLabel = daten.meldung(30);
    t.lLabel = daten.meldung(31);
    if (ok) {
        // Rounded half up: 40.125 becomes 4012.5 + 0.5, truncated to 4013, giving "  40.13 inch".
        t.achsabstand = platform::formatC("%7.2f inch", aufZweiStellenGerundet(daten.a));
        t.laenge = platform::formatC("%7.2f inch", aufZweiStellenGerundet(daten.l));
    }
    return t;
}

} // namespace lumo
