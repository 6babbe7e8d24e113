// The engines' template files load, and every template of them opens in every language.
#include "engines/common/window/engine_templates.h"

#include "platform/ui/testing/template_check.h"

namespace engines {
namespace {

TEST(EngineTemplates, EveryTemplateOpens) {
    for (EngineKind kind : {EngineKind::VBelt, EngineKind::Ribbed, EngineKind::Timing})
        platform::ui::testing::expectTemplatesServeProgram(engineDialogs(kind));
}

} // namespace
} // namespace engines
