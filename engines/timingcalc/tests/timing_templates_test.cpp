// The timing engine's template file serves every dialog of the engine in every language.
#include "engines/timingcalc/timing_main.h"

#include "platform/ui/testing/template_check.h"

namespace engines {
namespace {

TEST(TimingTemplates, EveryTemplateHoldsTheIdsTheEngineUses) {
    platform::ui::testing::expectTemplatesServeProgram(timingDialogs());
}

} // namespace
} // namespace engines
