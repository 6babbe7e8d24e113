// The timing-belt design search over all selected profile slots.
#include "engines/timingcalc/ruriveri/timing_design.h"

#include "common/message_sink.h"
#include "engines/timingcalc/ruriveri/catalogue_query.h"
#include "engines/timingcalc/ruriveri/profile_design.h"
#include "engines/timingcalc/ruriveri/timing_catalogue.h"
#include "engines/timingcalc/ruriveri/timing_profiles.h"
#include "engines/timingcalc/ruriveri/timing_rating.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace engines {

namespace {

constexpr const char* kDashes = "-------------------------------------------------\n";

void debugBox(const DesignContext& context, const std::string& text, const common::Caption& caption = std::nullopt) {
    if (context.debug)
        common::showMessage(text, caption);
}

// Writes the profile name and the message text, then a dash rule, to the protocol. Nothing is
// written without a protocol, and the text is empty without messages.
void writeLimitLine(const DesignContext& context, const char* displayName, int message) {
    if (!context.protocol)
        return;
    context.protocol->print("%s: %s\n", displayName, context.messages ? context.messages->text(message).c_str() : "");
    context.protocol->write(kDashes);
}

// The preselection's limits are widened by half in the first processing mode.
double limitFactor(bool firstProcessingMode) { return firstProcessingMode ? 1.5 : 1.0; }

} // namespace

// Lists the table and power queries of each selected profile that passes both preselection and
// CheckProfileConditions, without duplicates and in first-seen order. pb is power times service
// factor, as in the design pass.
std::vector<std::string> CatalogueQueriesOfPass(const TimingInputs& inputs, bool firstProcessingMode) {
    const double pb = inputs.power * inputs.serviceFactor;
    std::vector<std::string> queries;
    auto add = [&queries](std::string query) {
        if (std::find(queries.begin(), queries.end(), query) == queries.end())
            queries.push_back(std::move(query));
    };
    for (size_t slot = 0; slot < kTimingProfileTable.size(); ++slot) {
        const TimingProfileSlot& profile = kTimingProfileTable[slot];
        // Stricter than DesignAllProfiles, which skips only power or speed too high: here any
        // result but kProfileAdmissible leaves the profile out.
        if (inputs.profileFlags[slot] == 0 || IsUnsupportedProfile(profile.code) ||
            PreselectProfile(profile.code, pb, inputs.speed1, limitFactor(firstProcessingMode)) != kProfileAdmissible ||
            CheckProfileConditions(inputs, profile.code, profile.family) != kProfileAdmissible)
            continue;
        for (const std::string& table : ProfileCatalogueTables(profile.code, profile.family, inputs.bushKind))
            add(TableQuery(table));
        for (const std::string& table : PowerTableNames(profile.code))
            add(PowerTableQuery(table));
    }
    return queries;
}

// Designs each selected profile slot in table order. solutions, counts and the entered power and
// width accumulate across profiles through the references; inputs is taken by value.
int DesignAllProfiles(TimingInputs inputs, int, int& solutions, TimingRejectionCounts& counts,
                      double& nominalPowerEntered, double& beltWidthEntered, const DesignContext& context) {
    nominalPowerEntered = 0;
    beltWidthEntered = 0;
    // Rating tables and catalogue parts are asked of the catalogue once per pass.
    const CatalogueQueryMemo memo;
    const double pb = inputs.power * inputs.serviceFactor;
    debugBox(context, platform::formatC("dPb = %f", pb), std::string("Berechnungsleistung"));
    // Holds the code of the last selected slot, unsupported ones included, for the closing debug
    // box; it is 0 when no slot is selected.
    int lastCode = 0;
    for (size_t slot = 0; slot < kTimingProfileTable.size(); ++slot) {
        if (inputs.profileFlags[slot] == 0)
            continue;
        const TimingProfileSlot& profile = kTimingProfileTable[slot];
        lastCode = profile.code;
        if (IsUnsupportedProfile(profile.code)) {
            // The message names the profile that is left out; the other selected profiles are still designed.
            common::showMessage(platform::formatC("Profil %s zur Zeit nicht implementiert", profile.displayName),
                                std::string("ZERVOLAN-INFO"));
            continue;
        }
        debugBox(context,
                 platform::formatC("index:%d \nProfil:%d\tProfilbez.:%s\nPb=%8.2f\nn=%8.2f", static_cast<int>(slot),
                                   profile.code, profile.displayName, pb, inputs.speed1));
        const int preselection =
            PreselectProfile(profile.code, pb, inputs.speed1, limitFactor(context.firstProcessingMode));
        debugBox(context, platform::formatC("Ergebnis Vorauswahl Profil(%d) = %d\tProfilbez.:%s ", profile.code,
                                            preselection, profile.displayName));
        // Only these two results skip the profile, each with its own protocol message; any other
        // preselection result goes on to ProfilAuslegen.
        if (preselection == kPowerTooHigh) {
            debugBox(context, "P_ZU_GROSS");
            writeLimitLine(context, profile.displayName, 5);
            continue;
        }
        if (preselection == kSpeedTooHigh) {
            debugBox(context, "N_ZU_GROSS");
            writeLimitLine(context, profile.displayName, 4);
            continue;
        }
        debugBox(context, "Vorauswahl ok-> jetzt ProfilAuslegen");
        // kDesignEscaped or kDesignNotWritten ends the whole pass at once, leaving the later slots
        // undesigned; any other result continues with the next slot.
        if (const int ended = ProfilAuslegen(profile.code, profile.family, profile.displayName, inputs, pb, solutions,
                                             counts, nominalPowerEntered, beltWidthEntered, context);
            ended == kDesignEscaped || ended == kDesignNotWritten)
            return ended;
    }
    debugBox(context, platform::formatC("Berechnungsschleife beendet mit iProfil=%d", lastCode));
    return 0;
}

} // namespace engines
