// ribspecial: the shared dialog with this program's row.
#include "dialogs/plain/ribspecial/ribspecial.h"

#include "dialogs/plain/common/special_designs.h"

namespace ribspecial {

int run(const platform::ui::ProgramArguments&) {
    return dialogs::plain::runSpecialDesign(dialogs::plain::ribbedSpecial());
}

} // namespace ribspecial
