// The assistant's pages in-process, driven by script: what their windows add to the page logic.
#include "dialogs/framework/tbassist/pages.h"

#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"
#include "platform/ui/testing/template_check.h"

#include <gtest/gtest.h>

namespace tbassist {
namespace {

TEST(TbassistTemplates, EveryLanguageHoldsTheControlsTheCodeUses) {
    platform::ui::testing::expectTemplatesServeProgram(tbassistDialogs());
}

} // namespace
} // namespace tbassist
