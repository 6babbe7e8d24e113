// c2cond: the shared dialog with this program's row.
#include "dialogs/plain/c2cond/c2cond.h"

#include "dialogs/plain/common/operating_conditions.h"

namespace c2cond {

int run(const platform::ui::ProgramArguments& arguments) {
    return dialogs::plain::runConditions(dialogs::plain::vBeltConditions(), arguments.commandTail());
}

} // namespace c2cond
