// The values each design writes into its form, and their clearing when the design's inputs change.
#include "host/data/design_results.h"

#include "host/draw/form_records.h"
#include "host/model/form_document.h"
#include "host/model/var_typ.h"
#include "platform/process/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace host {
namespace {

// What both belt engines clear when they find no drive; their results tables write these too.
constexpr std::string_view kBeltDriveResults[] = {
    "nr",    "nz",    "dw1",   "dw2",   "ieff",  "n1a",   "n2a",   "anom",  "lwst",  "v",     "T",
    "PN",    "fb",    "c1",    "c3",    "sa",    "sadyn", "x",     "y",     "b2",    "c2Res", "ltrum",
    "beta",  "Fp",    "Ea",    "EaEin", "R",     "REin",  "f",     "rtext", "rtex2", "r2txt", "r2tx2",
    "s1tex", "s2tex", "t1tex", "t2tex", "ptext", "brutt", "netto", "prn",   "prb",   "ps1n",  "ps1b",
    "ps2n",  "ps2b",  "pt1n",  "pt1b",  "pt2n",  "pt2b",  "pgb",   "pgn",   "gewic"};
// The V-belt engine's warnings and the rest of what its results table writes; `zgew` is the chosen solution.
constexpr std::string_view kVBeltResults[] = {"warnd", "warnD", "warnA", "warnV", "warTW", "txtSL", "warnZ", "prtxt",
                                              "s1ktx", "s2ktx", "rktxt", "zgew",  "arami", "RedPo", "txtTr", "hinLh",
                                              "c2Txt", "warnC", "warnB", "warnF", "SaTxt", "SaEin", "SaWrt", "atext",
                                              "kbMon", "typme", "bezdu", "kbezd", "bezDu", "kbezD", "txtL",  "kbezL"};
// The ribbed-belt engine's own results; it shares the belt-drive list with the V-belt engine.
constexpr std::string_view kRibbedResults[] = {"zgew",  "gwtxt", "txtTr", "warnV", "warTW", "warnA", "warnd", "warnD",
                                               "hinLh", "c2Txt", "warnC", "kbMon", "SaTxt", "SaEin", "SaWrt", "txtSL",
                                               "atext", "typme", "bezdu", "kbezd", "bezDu", "kbezD", "txtL",  "kbezL"};
// The timing engine's results and its results table's.
constexpr std::string_view kTimingResults[] = {
    "rtext", "s1tex", "s2tex", "t1tex", "t2tex", "dw1",   "dw2",   "z1",    "z2",    "ze1",   "ze2",  "ieff", "bst",
    "zr",    "anom",  "lwth",  "lwst",  "v",     "stbed", "MU1",   "MU2",   "st1",   "st2",   "bs1",  "bs2",  "wks1",
    "wks2",  "PU",    "c2v",   "x",     "y",     "sn3",   "sa",    "Fv",    "ev",    "T",     "f",    "bkr1", "bkr2",
    "neff1", "neff2", "st1tx", "st2tx", "wst1",  "wst2",  "SORT1", "SORT2", "prb",   "ps1b",  "ps2b", "pt1b", "pt2b",
    "pgb",   "rtyp",  "t",     "mr",    "SORTI", "profi", "b1S1S", "b1S2S", "b1txt", "prn",   "ps1n", "ps2n", "pt1n",
    "pt2n",  "pgn",   "ptext", "brutt", "netto", "WH1",   "WHT1",  "WH2",   "WHT2",  "aeffS", "zgew"};

// The engine and results-table program for each design; the timing design has no shared list, so
// its span is empty.
constexpr std::array<DesignFamily, 3> kFamilies{{
    {"vbeltcalc", "vbtable", kBeltDriveResults, kVBeltResults},
    {"ribbedcalc", "ribbedresults", kBeltDriveResults, kRibbedResults},
    {"timingcalc", "tbtable", {}, kTimingResults},
}};

// A cleared text: blank, as the engines write a text they clear.
constexpr const char* kBlankText = " ";

// The unsigned char parameter keeps std::tolower defined for bytes above 127.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The program a command text starts, lower case, without its folder and its ".exe", ".bat" or ".com".
std::string programOf(std::string_view commandText) {
    // The first argument is the program; an empty command gives an empty name, which
    // formDesignFamily skips.
    const std::vector<std::string> arguments = platform::splitCommandLine(commandText);
    if (arguments.empty())
        return {};
    std::string program = lowered(arguments.front());
    // Drops everything up to the last slash, backslash or drive colon: "C:\Tools\VBeltCalc.EXE"
    // becomes "vbeltcalc.exe", then "vbeltcalc".
    const std::size_t folder = program.find_last_of("/\\:");
    if (folder != std::string::npos)
        program.erase(0, folder + 1);
    // Endings are tried in order, each on what the previous one left, and only when something
    // stays in front, so ".exe" alone is kept as it is.
    for (std::string_view ending : {".exe", ".bat", ".com"})
        if (program.size() > ending.size() && program.ends_with(ending))
            program.resize(program.size() - ending.size());
    return program;
}

bool isText(const VariableView& variable) {
    return variable.VarTyp == var_typ::kTextInput || variable.VarTyp == var_typ::kTextOutput;
}

// Scans all placements, since more than one may show the same value record.
void blankPlacementsOf(ObjNr valueRecord) {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    for (ObjNr p = store.NextObjekt(document.tables.Plazierung, 0); p != 0;
         p = store.NextObjekt(document.tables.Plazierung, p)) {
        std::int32_t wertObj = 0;
        // Placements whose WertObj cannot be read are skipped.
        if (store.getInt(document.tables.Plazierung, p, "WertObj", wertObj) != 0 && wertObj == valueRecord)
            store.setText(document.tables.Plazierung, p, "Inhalt", kBlankText);
    }
}

} // namespace

// A linear search of both lists.
bool DesignFamily::writes(std::string_view name) const {
    return std::find(shared.begin(), shared.end(), name) != shared.end() ||
           std::find(own.begin(), own.end(), name) != own.end();
}

std::span<const DesignFamily> designFamilies() { return kFamilies; }

// Reads the Inhalt of each Text record as a command line; texts are checked in store order, so the
// first one that starts a known engine or results table decides.
const DesignFamily* formDesignFamily() {
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    for (ObjNr text = store.NextObjekt(document.tables.Text, 0); text != 0;
         text = store.NextObjekt(document.tables.Text, text)) {
        std::string inhalt;
        store.getText(document.tables.Text, text, "Inhalt", inhalt);
        const std::string program = programOf(inhalt);
        if (program.empty())
            continue;
        for (const DesignFamily& family : kFamilies)
            if (program == family.engine || program == family.resultTable)
                return &family;
    }
    return nullptr;
}

// Walks each value record of the open form. Records that cannot be read, whose variable is in
// `kept`, or that the form's design does not write are left alone.
void clearDesignResults(const std::set<ObjNr>& kept) {
    const DesignFamily* family = formDesignFamily();
    if (family == nullptr)
        return;
    FormDocument& document = currentFormDocument();
    RecordStore& store = document.store;
    for (ObjNr nr = store.NextObjekt(document.tables.VarWert, 0); nr != 0;
         nr = store.NextObjekt(document.tables.VarWert, nr)) {
        ValueRecord value;
        VariableView variable;
        if (!readValue(nr, value) || kept.contains(value.VarObj) || !readVariable(value.VarObj, variable) ||
            !family->writes(variable.Kurz))
            continue;
        // Texts are blanked even when their status is already 0.
        if (isText(variable))
            blankPlacementsOf(nr);
        // Only records that still have a status are rewritten.
        if (value.Status == 0)
            continue;
        value.Status = 0;
        writeValue(value);
    }
}

} // namespace host
