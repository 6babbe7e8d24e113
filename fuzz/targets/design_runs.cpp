// The V-belt and ribbed-belt design searches run on the inputs an engine reads from a fuzzed exchange table (the
// input is the table's slots, 288 bytes each, at most 96), over the delivered price files.
#include "engines/common/shell/engine_profile.h"
#include "engines/common/shell/input_reader.h"
#include "engines/ribbedcalc/design/ribbed_design.h"
#include "engines/vbeltcalc/design/vbelt_design.h"
#include "fuzz/exchange_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/silent_messages.h"

#include <cstdlib>
#include <filesystem>

namespace {

// A program directory with the delivered price files and an empty result folder, and the engines' messages.
struct DesignData {
    fuzz::SilentMessages silent;
    common::MessageFile vbeltMessages, ribbedMessages;
    platform::TextModeFile protocol;

    DesignData() {
        const std::filesystem::path data = std::filesystem::path(SUITE_SOURCE_DIR) / "data";
        const std::filesystem::path& dir = fuzz::scratchDirectory();
        std::filesystem::copy(data / "PREIS", dir / "PREIS", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(dir / "RESULTAT");
        using engines::EngineKind;
        if (common::LoadMessageFile(vbeltMessages, data / messageFileName(engineProfile(EngineKind::VBelt), 30)) != 0 ||
            common::LoadMessageFile(ribbedMessages, data / messageFileName(engineProfile(EngineKind::Ribbed), 30)) != 0 ||
            !protocol.open(dir / "riemen.log", platform::TextModeFile::Mode::Truncate))
            std::abort();
    }

    engines::DesignContext context(const common::MessageFile& messages, const engines::BeltDriveFlags& flags) {
        engines::DesignContext c;
        c.protocol = &protocol;
        c.messages = &messages;
        c.programDirectory = fuzz::scratchDirectory();
        c.firstProcessingMode = flags.processingMode1;
        c.secondProcessingMode = flags.processingMode2;
        c.svmax = flags.svmax;
        c.sc2 = flags.sc2;
        return c;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DesignData design;
    std::vector<DLL6Variable> table = fuzz::exchangeTable(data, size, 96);
    const common::VariableSlots variables(table.data(), table.size());
    int solutions = 0;
    engines::RejectionCounts counts{};
    const engines::VBeltReadResult vbelt = engines::ReadInputVariables(variables, design.vbeltMessages);
    (void)engines::DesignAllTypes(vbelt.inputs, 0, solutions, counts, design.context(design.vbeltMessages, vbelt.flags));
    solutions = 0;
    counts = {};
    const engines::RibbedReadResult ribbed = engines::ReadRibbedInputs(variables);
    (void)engines::DesignAllRibbedProfiles(ribbed.inputs, 0, solutions, counts,
                                           design.context(design.ribbedMessages, ribbed.flags));
    return 0;
}
