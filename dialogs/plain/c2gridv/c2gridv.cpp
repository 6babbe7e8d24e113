// c2gridv: the grid on the form's exchange; a chosen factor is written in place into the first c2w.
#include "dialogs/plain/c2gridv/c2gridv.h"

#include "dialogs/plain/c2gridv/exchange_names.h"

#include "dialogs/plain/common/factor_grid.h"

namespace c2gridv {

const platform::ui::ProgramDialogs& gridDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"c2gridv.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    using namespace dialogs::plain;
    return runPlainProgram(*plainProgram("c2gridv"), gridDialogs(), [](PlainRun& program) {
        // Without a c2w the chosen factor is written nowhere.
        const std::optional<int> slot = program.vars.find(kC2gridvNames("c2w"), common::SlotChoice::First);
        double factor = program.vars.value(slot);
        const GridOutcome outcome = showFactorGrid(c2gridvMember(), factor, program.row, program.language);
        if (outcome.result != 0)
            program.vars.StoreVarValue(slot, factor);
        return outcome.result;
    });
}

} // namespace c2gridv
