// The object listing.
#include "host/shell/dialogs/variables/object_listing.h"

#include "dialog_ids/D_V_DEBUG.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {
namespace {

using namespace dialog_ids::d_v_debug;
using platform::formatC;
using platform::ui::Dialog;
using platform::ui::Notification;

// Reads fields of one record by name; a missing field reads as 0 or "".
class Record {
public:
    // Keeps only the class handle and the record number; each accessor asks the record store again
    // by field name.
    Record(KlasseHandle klasse, ObjNr nr) : klasse_(klasse), nr_(nr) {}
    int i(std::string_view name) const {
        std::int32_t value = 0;
        recordStore().getInt(klasse_, nr_, name, value);
        return value;
    }
    // Read through i, so the value is limited to the 32-bit integer that getInt fills.
    long l(std::string_view name) const { return i(name); }
    double d(std::string_view name) const {
        double value = 0;
        recordStore().getDouble(klasse_, nr_, name, value);
        return value;
    }
    std::string s(std::string_view name) const {
        std::string value;
        recordStore().getText(klasse_, nr_, name, value);
        return value;
    }

private:
    KlasseHandle klasse_;
    ObjNr nr_;
};

// Visits the records in store order and passes a position that starts at 1, together with the
// record number and a Record for it.
template <typename Line>
void eachRecord(KlasseHandle klasse, Line line) {
    RecordStore& store = recordStore();
    int position = 0;
    for (ObjNr nr = store.NextObjekt(klasse, 0); nr != 0; nr = store.NextObjekt(klasse, nr))
        line(++position, nr, Record(klasse, nr));
}

// "VORX" is shown for variable 0 or for a variable whose Kurz text cannot be read.
std::string kurzOf(ObjNr variable) {
    std::string kurz;
    if (variable == 0 || !recordStore().getText(formTables().Variable, variable, "Kurz", kurz))
        return "VORX";
    return kurz;
}

// The debug level adds one section. Levels 6, 8, 9 and 10 list record tables; any other level
// lists the calculation list with each entry's short name and formula.
void listDebugSection(int debugLevel, const Berechnungsliste& calculation, std::vector<std::string>& out) {
    const FormTables& t = formTables();
    switch (debugLevel) {
    case 6:
        out.push_back("PicK:");
        eachRecord(t.FonElement, [&](int, ObjNr nr, const Record& r) {
            out.push_back(formatC("%3d.ObjNr: %5ld Typ:%c x1:%d. y1:%d. x2:%d. y2:%d. Rgn:%d. Pen:%d. PD:%d. R:%d. "
                                  "G:%d. B:%d. Bd:%d. xR:%d. yR:%d.",
                                  r.i("RgnNr"), static_cast<long>(nr), r.i("Typ"), r.i("x1"), r.i("y1"), r.i("x2"),
                                  r.i("y2"), r.i("RgnNr"), r.i("Pen"), r.i("PenDich"), r.i("Rot"), r.i("Gruen"),
                                  r.i("Blau"), r.i("Buendig"), r.i("XRef"), r.i("YRef")));
        });
        out.push_back("TextAttributK:");
        eachRecord(t.TextAttribut, [&](int position, ObjNr nr, const Record& r) {
            out.push_back(formatC("%3d.ObjNr: %5ld PicObj1:%5ld. PicObj2:%5ld. x:%d. y:%d. l:%ld.", position,
                                  static_cast<long>(nr), r.l("1.TextObj"), r.l("2.TextObj"), r.i("X"), r.i("Y"),
                                  r.l("Res")));
        });
        return;
    case 8:
        out.push_back("TextK:");
        eachRecord(t.Text, [&](int position, ObjNr nr, const Record& r) {
            (void)nr;
            // "%10.10s" pads or cuts the text to exactly 10 characters.
            out.push_back(formatC(
                "%3d.%10.10s. Rgn:%d. %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %s. %ld.", position,
                r.s("Inhalt").c_str(), r.i("RgnNr"), r.i("Height"), r.i("Width"), r.i("Esc"), r.i("Orien"),
                r.i("Weight"), r.i("Italic"), r.i("Underline"), r.i("Strike"), r.i("CharSet"), r.i("OutPrec"),
                r.i("ClipPrec"), r.i("Quality"), r.i("Pitch"), r.s("FaceName").c_str(), r.l("Color")));
        });
        return;
    case 9:
        out.push_back("PlazierK:");
        eachRecord(t.Plazierung, [&](int position, ObjNr nr, const Record& r) {
            out.push_back(formatC("%3d.Objnr: %5ld %5ld %5ld %20s %5d %5d %5ld %5ld", position, static_cast<long>(nr),
                                  r.l("WertObj"), r.l("VarObj"), r.s("Inhalt").c_str(), r.i("RgnNr"), r.i("TextNr"),
                                  r.l("TextObj"), r.l("PicObj")));
        });
        return;
    case 10:
        out.push_back("HilfText:");
        eachRecord(t.HilfText, [&](int, ObjNr nr, const Record& r) {
            out.push_back(formatC("HilfText-Obj: %5ld %5d", static_cast<long>(nr), r.i("Size")));
        });
        return;
    default:
        out.push_back("Berechnen Obj:  Index:  Formel:");
        int position = 0;
        for (const ListEntry& entry : calculation) {
            // The short name and formula are read from the variable record; a missing field prints
            // empty.
            const Record v(t.Variable, entry.variable);
            out.push_back(formatC("%3d.%-5ld %2d %5s = %s.", ++position, static_cast<long>(entry.variable),
                                  entry.index, v.s("Kurz").c_str(), v.s("Formel").c_str()));
        }
        return;
    }
}

// Shows the listing in one list box. OK and Cancel both close it with 1.
class ObjectListingProcedure final : public platform::ui::DialogProcedure {
public:
    ObjectListingProcedure(int debugLevel, bool doppelWerte, const Berechnungsliste& calculation)
        : debugLevel_(debugLevel), doppelWerte_(doppelWerte), calculation_(calculation) {}
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // The caption reports whether multiple placements were found.
        dialog.setCaption(doppelWerte_ ? "Mehrfach Plazierung" : "keine Mehrfach Plazierung").logIfFailed();
        if (DialogTextFont)
            dialog.setFont(kObjectList, *DialogTextFont).logIfFailed();
        const std::vector<std::string> lines = objectListingLines(debugLevel_, calculation_);
        // Finds the "WertK:" marker. Only lines from there on set the horizontal extent, so the
        // variable lines above it never widen it.
        const size_t variables = static_cast<size_t>(std::find(lines.begin(), lines.end(), "WertK:") - lines.begin());
        size_t longest = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            if (n >= variables)
                longest = std::max(longest, lines[n].size());
            (void)dialog.addString(kObjectList, lines[n]);
        }
        // The extent is one character more than the longest line. For example, 80 characters at
        // width 9 give 729. The width falls back to 9 when TextFontCharWidth is not positive.
        const int charWidth = TextFontCharWidth > 0 ? TextFontCharWidth : 9;
        dialog.setHorizontalExtent(kObjectList, static_cast<int>(longest + 1) * charWidth).logIfFailed();
    }
    void command(Dialog& dialog, int id, Notification code) override {
        if (code == Notification::Clicked && (id == platform::ui::IDOK || id == platform::ui::IDCANCEL))
            dialog.end(1);
    }

private:
    int debugLevel_;
    bool doppelWerte_;
    // A reference: the calculation list must outlive the procedure, which holds for the modal run
    // in showObjectListing.
    const Berechnungsliste& calculation_;
};

} // namespace

// Lines are built in this order: variables, "WertK:", values, the debug section, "ENDE.".
std::vector<std::string> objectListingLines(int debugLevel, const Berechnungsliste& calculation) {
    std::vector<std::string> out;
    const FormTables& t = formTables();
    eachRecord(t.Variable, [&](int position, ObjNr nr, const Record& r) {
        // "%-10.30s" left-aligns the formula in at least 10 and at most 30 characters.
        out.push_back(formatC("%3d.%5ld: %-10.10s %5s %9s %-10.30s %1d %6s %6s %5ld %5ld %5ld %5ld.", position,
                              static_cast<long>(nr), r.s("Name").c_str(), r.s("Kurz").c_str(), r.s("Einheit").c_str(),
                              r.s("Formel").c_str(), r.i("Typ"), r.s("Minimal").c_str(), r.s("Maximal").c_str(),
                              r.l("Hilf_1"), r.l("Hilf_2"), r.l("Hilf_3"), r.l("FormelObj")));
    });
    out.push_back("WertK:");
    eachRecord(t.VarWert, [&](int position, ObjNr nr, const Record& r) {
        // The value is printed with four decimals. A value whose variable is 0 or unreadable shows
        // "VORX" as its name.
        out.push_back(formatC("%3d.ObjNr: %5ld %-6s[%d] %12.4lf %2d Var-Obj: %5ld", position, static_cast<long>(nr),
                              kurzOf(r.l("VarObj")).c_str(), r.i("Index"), r.d("Wert"), r.i("Status"),
                              r.l("VarObj")));
    });
    listDebugSection(debugLevel, calculation, out);
    out.push_back("ENDE.");
    return out;
}

int showObjectListing(const platform::ui::Window* owner, int debugLevel, bool doppelWerte,
                      const Berechnungsliste& calculation) {
    // A registration failure is shown, yet 1 is still returned, as on every path.
    if (const platform::Status loaded = registerVariableDialogs(); !loaded) {
        ShowError(loaded.error());
        return 1;
    }
    ObjectListingProcedure procedure(debugLevel, doppelWerte, calculation);
    Dialog dialog("D_V_DEBUG", &procedure);
    (void)dialog.runModal(owner); // shows only; a failure to open is logged
    return 1;
}

} // namespace host
