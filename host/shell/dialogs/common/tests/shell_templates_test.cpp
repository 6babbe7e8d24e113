// The host's template file serves the shared dialogs with every id their code uses.
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/form/window_dialogs.h"

#include "platform/ui/testing/template_check.h"

namespace host {
namespace {

TEST(ShellTemplates, EveryTemplateHoldsTheIdsTheShellUses) {
    platform::ui::testing::expectTemplatesServeProgram(shellDialogs());
}

TEST(ShellTemplates, TheFormDialogsHoldTheIdsTheirCodeUses) {
    platform::ui::testing::expectTemplatesServeProgram(formDialogs());
}

TEST(ShellTemplates, TheMainWindowsDialogsHoldTheIdsTheirCodeUses) {
    platform::ui::testing::expectTemplatesServeProgram(windowDialogs());
}

} // namespace
} // namespace host
