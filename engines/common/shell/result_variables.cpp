// Writing the engines' result and option variables.
#include "engines/common/shell/result_variables.h"

#include "engines/common/shell/engine_names.h"

namespace engines {
namespace {

// Text given to cleared text variables, so each one holds a single blank.
constexpr const char* kBlank = " ";

// Shared by the V-belt and ribbed clears: numeric results get status 0 and value 0 with no text,
// text results status 0 and the blank.
void clearBeltDriveResults(common::VariableSlots slots, common::VariableWriter& writer) {
    // The three arguments after the names are the status, the value and the text.
    common::writeNamed(
        slots, writer,
        kBeltDriveResultNames.list({"nr",    "nz",    "dw1",  "dw2", "ieff", "n1a",   "n2a",   "anom", "lwst", "v",
                                    "T",     "PN",    "fb",   "c1",  "c3",   "sa",    "sadyn", "x",    "y",    "b2",
                                    "c2Res", "ltrum", "beta", "Fp",  "Ea",   "EaEin", "R",     "REin", "f"}),
        0, 0, nullptr);
    // The result, price and part texts get the blank as their text, unlike the numbers above.
    common::writeNamed(slots, writer, kBeltDriveResultNames.list({"rtext", "rtex2", "r2txt", "r2tx2", "s1tex", "s2tex",
                                                                  "t1tex", "t2tex", "ptext", "brutt", "netto", "prn",
                                                                  "prb",   "ps1n",  "ps1b",  "ps2n",  "ps2b",  "pt1n",
                                                                  "pt1b",  "pt2n",  "pt2b",  "pgb",   "pgn"}),
                       0, 0, kBlank);
}

} // namespace

// Belt-drive results first, then the V-belt warning texts, then gewic; any name a form lacks is
// skipped and the rest are still written.
void ClearResultVariables(common::VariableSlots slots, common::VariableWriter& writer) {
    clearBeltDriveResults(slots, writer);
    // Unlike every other cleared variable, the warning texts get status 2.
    common::writeNamed(slots, writer,
                       kVBeltNames.list({"warnd", "warnD", "warnA", "warnV", "warTW", "txtSL", "warnZ", "prtxt",
                                         "s1ktx", "s2ktx", "rktxt"}),
                       2, 0, kBlank);
    // gewic is cleared here and in the ribbed clear but is not part of the shared belt-drive list.
    common::writeNamed(slots, writer, {kBeltDriveResultNames("gewic")}, 0, 0, kBlank);
}

// The same order as the V-belt clear with the warning step left out.
void ClearRibbedResults(common::VariableSlots slots, common::VariableWriter& writer) {
    clearBeltDriveResults(slots, writer);
    common::writeNamed(slots, writer, {kBeltDriveResultNames("gewic")}, 0, 0, kBlank);
}

// Timing uses only kTimingNames; its texts are cleared in two groups, before and after the
// numbers, all with status 0.
void ClearTimingResults(common::VariableSlots slots, common::VariableWriter& writer) {
    common::writeNamed(slots, writer, kTimingNames.list({"rtext", "s1tex", "s2tex", "t1tex", "t2tex"}), 0, 0, kBlank);
    common::writeNamed(slots, writer,
                       kTimingNames.list({"dw1",  "dw2",  "z1",   "z2",   "ze1",   "ze2",  "ieff", "bst",   "zr",
                                          "anom", "lwth", "lwst", "v",    "stbed", "MU1",  "MU2",  "st1",   "st2",
                                          "bs1",  "bs2",  "wks1", "wks2", "PU",    "c2v",  "x",    "y",     "sn3",
                                          "sa",   "Fv",   "ev",   "T",    "f",     "bkr1", "bkr2", "neff1", "neff2"}),
                       0, 0, nullptr);
    common::writeNamed(slots, writer,
                       kTimingNames.list({"st1tx", "st2tx", "wst1", "wst2", "SORT1", "SORT2", "prb", "ps1b", "ps2b",
                                          "pt1b", "pt2b", "pgb"}),
                       0, 0, kBlank);
}

// Each option is written back with status 2 and the engine's current value, so a bush kind the
// reader reset to 0 reaches the form as 0.
void WriteBackOptions(common::VariableSlots slots, common::VariableWriter& writer, int standardPulleysOnly,
                      int standardLengthsOnly, int bushKind) {
    common::writeNamed(slots, writer, {kBeltDriveNames("stdSc")}, 2, standardPulleysOnly, nullptr);
    common::writeNamed(slots, writer, {kBeltDriveNames("StdLa")}, 2, standardLengthsOnly, nullptr);
    common::writeNamed(slots, writer, {kBeltDriveNames("taper")}, 2, bushKind, nullptr);
}

void WriteBackTimingOptions(common::VariableSlots slots, common::VariableWriter& writer,
                            const common::MessageFile& messages, int standardPulleysOnly, int standardLengthsOnly,
                            int bushKind) {
    // The flag is reduced to 1 or 0 and paired with message 29 when set or 30 when clear; for
    // example standardLengthsOnly 5 writes lrsjn as 1 with message 29's text.
    const auto option = [&](const char* name, int flag) {
        const std::string& text = messages.text(flag ? 29 : 30);
        common::writeNamed(slots, writer, {name}, 2, flag ? 1 : 0, text.c_str());
    };
    option(kTimingNames("ssjn"), standardPulleysOnly);
    option(kTimingNames("lrsjn"), standardLengthsOnly);
    // taper carries the bush kind unchanged and without a text.
    common::writeNamed(slots, writer, {kTimingNames("taper")}, 2, bushKind, nullptr);
}

// The value goes in as given, so any conversion to the form's units has to happen before this
// call.
void WriteStartingCentreDistance(common::VariableSlots slots, common::VariableWriter& writer, double centreDistance) {
    common::writeNamed(slots, writer, {kBeltDriveNames("a")}, 2, centreDistance, nullptr);
}

// Both values are written with status 2 and without text.
void WriteInternalPower(common::VariableSlots slots, common::VariableWriter& writer, double powerEntered,
                        double widthEntered) {
    common::writeNamed(slots, writer, {kTimingNames("Pint")}, 2, powerEntered, nullptr);
    common::writeNamed(slots, writer, {kTimingNames("Bint")}, 2, widthEntered, nullptr);
}

} // namespace engines
