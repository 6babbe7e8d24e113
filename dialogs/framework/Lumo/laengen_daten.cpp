// The belt-length program's data.
#include "dialogs/framework/Lumo/laengen_daten.h"

#include "dialogs/framework/Lumo/exchange_names.h"
#include "dialogs/framework/common/form_data.h"
#include "platform/base/language_codes.h"
#include "platform/base/text_file.h"

#include <cmath>

namespace lumo {
namespace {

// A line longer than this is split into pieces of at most 179 bytes, and each piece takes its own
// message slot. For example, a 400-byte line with its line feed gives pieces of 179, 179 and 42
// bytes.
constexpr size_t kStueck = 179; // bytes read at a time, line feed included
// Every piece, including each piece of a split line, loses these first four bytes as its number
// column.
constexpr size_t kNummernSpalte = 4;

struct Variable {
    const char* name;
    double fallback;
};

// A value that is not finite is no value: the drive could not be computed or drawn from it.
double wertOder(const dialogs::framework::FormVariable& v, double fallback) {
    // Only a slot of status 2 holding a finite value gives its value. Any other status, and any
    // NaN or infinity, gives the fallback.
    return v.status == 2 && std::isfinite(v.value) ? v.value : fallback;
}

} // namespace

// A negative index or one past the messages read returns a reference to a static empty string.
// Callers may therefore ask for a message before the file is loaded, or beyond what it held, and
// get an empty text.
const std::string& LaengenDaten::meldung(int n) const {
    static const std::string leer;
    if (n < 0 || n >= static_cast<int>(meldungen.size()))
        return leer;
    return meldungen[static_cast<size_t>(n)];
}

// Any code outside the five listed falls back to German, so MeldungsDateiName always picks one of
// five files.
int MeldungsSprache(int sprachCode) {
    namespace lang = platform::language;
    switch (sprachCode) {
    case lang::kEnglish:
    case lang::kEnglishUs:
    case lang::kFrench:
    case lang::kSpanish:
    case lang::kSwedish:
        return sprachCode;
    default:
        return lang::kGerman;
    }
}

// English and US English share one file, because both pass through MeldungsSprache unchanged.
std::string MeldungsDateiName(int sprachCode) {
    namespace lang = platform::language;
    switch (MeldungsSprache(sprachCode)) {
    case lang::kEnglish:
    case lang::kEnglishUs:
        return "En_messl.txt";
    case lang::kFrench:
        return "Fr_messl.txt";
    case lang::kSpanish:
        return "Es_messl.txt";
    case lang::kSwedish:
        return "Sw_messl.txt";
    default:
        return "De_messl.txt";
    }
}

int MeldungsDateiLesen(const std::filesystem::path& datei, std::vector<std::string>& meldungen) {
    // Cleared first, so a missing file leaves no messages from an earlier read.
    meldungen.clear();
    auto roh = platform::readFileBytes(datei);
    if (!roh)
        return kNichtGefunden;
    // CR LF pairs become LF before splitting. A lone CR is kept as a byte of the text.
    std::string bytes;
    bytes.reserve(roh.value().size());
    for (size_t i = 0; i < roh.value().size(); ++i) {
        const char c = roh.value()[i];
        if (c == '\r' && i + 1 < roh.value().size() && roh.value()[i + 1] == '\n')
            continue;
        bytes += c;
    }
    size_t pos = 0;
    // Reading stops after kMeldungen slots, and the rest of the file is ignored.
    while (meldungen.size() < kMeldungen && pos < bytes.size()) {
        const size_t zeilenEnde = bytes.find('\n', pos);
        // The length includes the LF. A last line without an LF takes the rest of the bytes.
        size_t laenge = zeilenEnde == std::string::npos ? bytes.size() - pos : zeilenEnde - pos + 1;
        laenge = std::min(laenge, kStueck);
        std::string_view stueck(bytes.data() + pos, laenge);
        pos += laenge;
        // A piece of four bytes or fewer, such as "12\n", still takes a slot as an empty message,
        // so later lines keep their index.
        if (stueck.size() <= kNummernSpalte) {
            meldungen.emplace_back();
            continue;
        }
        stueck.remove_prefix(kNummernSpalte);
        // Only the line end goes; a piece cut from a long line keeps its last byte.
        if (stueck.back() == '\n')
            stueck.remove_suffix(1);
        meldungen.emplace_back(stueck);
    }
    // Fewer than 40 slots means the file ran out of bytes first. The slots filled so far stay in
    // `meldungen`.
    return meldungen.size() < kMeldungen ? kUnvollstaendig : kGelesen;
}

void WerteAusFormularLesen(LaengenDaten& d, const dialogs::framework::FormData& form) {
    d.sprachCode = form.languageCode();
    // A name the form does not hold keeps the current value. A name it holds without a usable
    // value gives the fallback.
    auto lies = [&](const char* name, double fallback, double current) {
        const auto v = form.read(name, common::SlotChoice::Last);
        return v.present() ? wertOder(v, fallback) : current;
    };
    auto liesInt = [&](const char* name, int fallback, int current) {
        const auto v = form.read(name, common::SlotChoice::Last);
        if (!v.present())
            return current;
        // Unlike `lies`, only the status is checked here before the value is passed to intValue.
        return v.status == 2 ? v.intValue(fallback) : fallback;
    };
    // The fallback 9999 is outside 0..2. The layout page then starts with no button checked, and
    // next is refused until one is chosen.
    d.iTyp = liesInt(kLumoNames("iTyp"), kKeinTyp, d.iTyp);
    d.a = lies(kLumoNames("a"), 20, d.a);
    d.d1 = lies(kLumoNames("d1"), 6, d.d1);
    d.d2 = lies(kLumoNames("d2"), 8, d.d2);
    d.dS = lies(kLumoNames("dS"), 4, d.dS);
    d.x = lies(kLumoNames("x"), 0, d.x);
    d.y = lies(kLumoNames("y"), 0, d.y);
    d.aEin = liesInt(kLumoNames("aEin"), 0, d.aEin);
    d.l = lies(kLumoNames("l"), 0, d.l);
    d.n1 = lies(kLumoNames("n1"), 0, d.n1);
    d.n2 = lies(kLumoNames("n2"), 0, d.n2);
    d.nEin = liesInt(kLumoNames("nEin"), 0, d.nEin);
}

void WerteInFormularSchreiben(const LaengenDaten& d, dialogs::framework::FormData& form) {
    auto schreibe = [&](const char* name, double value) {
        if (std::isfinite(value))
            form.write(name, 2, value);
    };
    // For two pulleys the idler slots get status 0. Read back, they then give the fallbacks: `dS`
    // 4, `x` 0, `y` 0.
    auto schreibeRolle = [&](const char* name, double value) {
        if (d.iTyp == 0)
            form.write(name, 0, 0.0);
        else
            schreibe(name, value);
    };
    // `iTyp`, `aEin` and `nEin` are written as doubles.
    schreibe(kLumoNames("iTyp"), d.iTyp);
    schreibe(kLumoNames("a"), d.a);
    schreibe(kLumoNames("d1"), d.d1);
    schreibe(kLumoNames("d2"), d.d2);
    schreibeRolle(kLumoNames("dS"), d.dS);
    schreibeRolle(kLumoNames("x"), d.x);
    schreibeRolle(kLumoNames("y"), d.y);
    schreibe(kLumoNames("aEin"), d.aEin);
    schreibe(kLumoNames("l"), d.l);
    schreibe(kLumoNames("n1"), d.n1);
    schreibe(kLumoNames("n2"), d.n2);
    schreibe(kLumoNames("nEin"), d.nEin);
    schreibe(kLumoNames("STATU"), 1.0);
}

int BerechneTrieb(LaengenDaten& d, TriebGeometrie& geo) {
    LaengenErgebnis e;
    // The two-pulley length routine takes diameters, while the other three routines take radii,
    // hence the halving below.
    if (d.iTyp == 0) {
        if (d.aEin == 0)
            e = RiemenLaengeZweiScheiben(d.d1, d.d2, d.a, geo);
        else
            e = AchsabstandZweiScheiben(d.l, d.d1 / 2, d.d2 / 2, geo);
    } else if (d.aEin == 0) {
        // With the position check on, a misplaced idler returns its code with `geo` left as it
        // was.
        e = RiemenLaengeMitRolle(d.d1 / 2, d.d2 / 2, d.dS / 2, d.a, d.x, d.y, d.rolle(), LagePruefung::An, geo);
    } else {
        e = AchsabstandMitRolle(d.d1 / 2, d.d2 / 2, d.dS / 2, d.l, d.x, d.y, d.rolle(), geo);
    }
    // A value that is not a number is no result, whatever the routine said.
    if (!std::isfinite(e.wert))
        e = {kKeineKonvergenz, 0};
    (d.aEin == 0 ? d.l : d.a) = e.wert;
    // Codes 1 to 4 map to messages 22 to 25; for example, code 3 gives message 24. Codes 5 and 6
    // share message 21.
    if (e.code == kOk)
        d.status = kBerechnungOk;
    else if (e.code >= 1 && e.code <= 4)
        d.status = d.meldung(21 + e.code);
    else
        d.status = d.meldung(21);
    return e.code;
}

} // namespace lumo
