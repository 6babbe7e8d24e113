// An engine program with a scripted design search:  engine_scripted vbelt|ribbed|timing [command line]
// A pass finds one drive only when "standard pulleys only" is off; otherwise it rejects three candidates.
// The timing search reports progress and ends with 410 when Escape was pressed in the wait dialog.
#include "common/window/launcher.h"
#include "engines/common/solutions/solution_format.h"
#include "engines/ribbedcalc/ribbed_main.h"
#include "engines/timingcalc/timing_main.h"
#include "engines/vbeltcalc/vbelt_main.h"
#include "platform/base/paths.h"
#include "platform/base/text_mode_file.h"

#include <string_view>

namespace {

using namespace engines;

// Notes the pass in the protocol; appends a stand-in solution when the pass finds one.
template <typename Counts>
void scriptedPass(int standardPulleysOnly, int standardLengthsOnly, const char* solutionsFile, int& solutions,
                  Counts& counts, const DesignContext& context) {
    context.protocol->print("pass standard pulleys %d lengths %d\n", standardPulleysOnly, standardLengthsOnly);
    if (standardPulleysOnly) {
        counts[0] = 3;
        return;
    }
    platform::TextModeFile file;
    if (file.open(platform::resolveForWrite(solutionsFile, context.programDirectory),
                  platform::TextModeFile::Mode::Append))
        file.write("scripted drive\n");
    solutions = 1;
}

int runScripted(std::string_view engine, const platform::ui::ProgramArguments& engineArguments) {
    if (engine == "vbelt")
        return VBeltMain(engineArguments, [](VBeltInputs in, int, int& solutions, RejectionCounts& counts,
                                             const DesignContext& context) {
            scriptedPass(in.standardPulleysOnly, in.standardLengthsOnly, solution_format::kVBeltFile, solutions, counts,
                         context);
            return 0;
        });
    if (engine == "ribbed")
        return RibbedMain(engineArguments, [](RibbedInputs in, int, int& solutions, RejectionCounts& counts,
                                              const DesignContext& context) {
            scriptedPass(in.standardPulleysOnly, in.standardLengthsOnly, solution_format::kRibbedFile, solutions,
                         counts, context);
            return 0;
        });
    return TimingMain(engineArguments, [](TimingInputs in, int, int& solutions, TimingRejectionCounts& counts,
                                          double& power, double& width, const DesignContext& context) {
        power = 4.5;
        width = 20;
        context.showStatus("z2 = 20");
        if (context.escapePressed())
            return 410;
        scriptedPass(in.standardPulleysOnly, in.standardLengthsOnly, solution_format::kTimingFile, solutions, counts,
                     context);
        return 0;
    });
}

} // namespace

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"engine_scripted", 1}, [](const platform::ui::ProgramArguments& args) {
        platform::ui::ProgramArguments engineArguments = args;
        const std::string engine = args.arguments.empty() ? "" : args.arguments.front();
        if (!engineArguments.arguments.empty())
            engineArguments.arguments.erase(engineArguments.arguments.begin());
        return runScripted(engine, engineArguments);
    });
}
