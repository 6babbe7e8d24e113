// The host's template file serves the shared dialogs with every id their code uses.
#include "host/shell/shell_dialogs.h"

#include "platform/ui/testing/template_check.h"

namespace host {
namespace {

TEST(ShellTemplates, EveryTemplateHoldsTheIdsTheShellUses) {
    platform::ui::testing::expectTemplatesServeProgram(shellDialogs());
}

} // namespace
} // namespace host
