// The ribbed-belt engine program.
#include "engines/ribbedcalc/ribbed_main.h"

#include "engines/common/pricefiles/catalog_standard_parts.h"
#include "engines/common/shell/input_reader.h"
#include "engines/common/window/belt_engine.h"

namespace engines {

int RibbedMain(const platform::ui::ProgramArguments& arguments, const RibbedDesignSearch& design) {
    std::error_code ec;
    // The standard parts read their price files relative to the current directory; if that cannot
    // be found, ec is set and the path stays empty.
    RibbedCatalogParts standardParts(PriceFileContext{std::filesystem::current_path(ec), nullptr, nullptr});

    BeltEngine<RibbedInputs> engine;
    engine.kind = EngineKind::Ribbed;
    // The message file goes unused when reading; only the inputs and their flags travel on to the
    // engine.
    engine.read = [](common::VariableSlots variables, const common::MessageFile&) {
        RibbedReadResult read = ReadRibbedInputs(variables);
        return std::pair{read.inputs, read.flags};
    };
    // standardParts is captured by reference, which holds because it lives until runBeltEngine
    // returns; preparation has to come before the check, which sees the prepared inputs.
    engine.prepareAndCheck = [&standardParts](RibbedInputs& in, const common::MessageFile& messages,
                                              const std::filesystem::path& errorFile) {
        PrepareRibbedInputs(in);
        return CheckRibbedInputs(in, messages, standardParts, errorFile);
    };
    engine.design = design;
    engine.clearResults = ClearRibbedResults;
    // No system error numbers here: the reason of the failed start stands in for one.
    engine.reportStartFailure = [](const std::string&, const std::string& reason) {
        common::showMessage("Error = " + reason, std::string("Error CreateProcess"), common::MessageIcon::Error);
        return 0;
    };
    // A non-empty command tail starts the engine in update mode.
    return runBeltEngine(engine, !arguments.commandTail().empty());
}

} // namespace engines
