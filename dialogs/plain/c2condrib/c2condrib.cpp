// c2condrib: the shared dialog with this program's row.
#include "dialogs/plain/c2condrib/c2condrib.h"

#include "dialogs/plain/common/operating_conditions.h"

namespace c2condrib {

int run(const platform::ui::ProgramArguments& arguments) {
    return dialogs::plain::runConditions(dialogs::plain::ribbedConditions(), arguments.commandTail());
}

} // namespace c2condrib
