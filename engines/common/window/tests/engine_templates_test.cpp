// The engines' template files serve the shared engine dialogs in every language.
#include "engines/common/window/engine_templates.h"

#include "platform/ui/testing/template_check.h"

namespace engines {
namespace {

TEST(EngineTemplates, EveryTemplateHoldsTheIdsTheEnginesUse) {
    for (EngineKind kind : {EngineKind::VBelt, EngineKind::Ribbed, EngineKind::Timing})
        platform::ui::testing::expectTemplatesServeProgram(engineDialogs(kind));
}

} // namespace
} // namespace engines
