// c0grid: the grid on the form's exchange; a chosen factor is written in place into the first c0.
#include "dialogs/plain/c0grid/c0grid.h"

#include "dialogs/plain/c0grid/exchange_names.h"

#include "dialogs/plain/common/factor_grid.h"

namespace c0grid {

const platform::ui::ProgramDialogs& gridDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"c0grid.dlg"};
    return dialogs;
}

int run(const platform::ui::ProgramArguments&) {
    using namespace dialogs::plain;
    return runPlainProgram(*plainProgram("c0grid"), gridDialogs(), [](PlainRun& program) {
        // Without a c0 the chosen factor is written nowhere.
        const std::optional<int> slot = program.vars.find(kC0gridNames("c0"), common::SlotChoice::First);
        double factor = program.vars.value(slot);
        const GridOutcome outcome = showFactorGrid(c0gridMember(), factor, program.row, program.language);
        if (outcome.result != 0)
            program.vars.StoreVarValue(slot, factor);
        return outcome.result;
    });
}

} // namespace c0grid
