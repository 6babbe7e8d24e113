// vspecial: the shared dialog with this program's row.
#include "dialogs/plain/vspecial/vspecial.h"

#include "dialogs/plain/common/special_designs.h"

namespace vspecial {

int run(const platform::ui::ProgramArguments&) {
    return dialogs::plain::runSpecialDesign(dialogs::plain::vBeltSpecial());
}

} // namespace vspecial
