// c2grid: the grid on the form's exchange; a chosen factor is written in place into the first c2w.
#include "dialogs/plain/c2grid/c2grid.h"

#include "dialogs/plain/c2grid/exchange_names.h"

#include "dialogs/plain/common/factor_grid.h"

namespace c2grid {

const platform::ui::ProgramDialogs& gridDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"c2grid.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    using namespace dialogs::plain;
    return runPlainProgram(*plainProgram("c2grid"), gridDialogs(), [](PlainRun& program) {
        // Without a c2w the chosen factor is written nowhere.
        const std::optional<int> slot = program.vars.find(kC2gridNames("c2w"), common::SlotChoice::First);
        double factor = program.vars.value(slot);
        const GridOutcome outcome = showFactorGrid(c2gridMember(), factor, program.row, program.language);
        if (outcome.result != 0)
            program.vars.StoreVarValue(slot, factor);
        return outcome.result;
    });
}

} // namespace c2grid
