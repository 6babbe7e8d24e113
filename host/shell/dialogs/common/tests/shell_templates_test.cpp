// Every template file of the host loads (each id it declares keeps one number through the file, which the code's
// dialog_ids constants were made from) and every template in it opens.
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "host/shell/dialogs/elements/graphic_import_dialog.h"
#include "host/shell/dialogs/elements/text_dialog.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/dialogs/form/window_dialogs.h"
#include "host/shell/dialogs/variables/variable_dialogs.h"

#include "platform/ui/testing/template_check.h"

#include <string>

namespace host {
namespace {

TEST(HostTemplates, EveryTemplateFileLoadsAndEachOfItsTemplatesOpens) {
    for (const platform::ui::ProgramDialogs* file :
         {&shellDialogs(), &archiveDialogs(), &variableDialogs(), &formDialogs(), &windowDialogs(), &editorDialogs(),
          &graphicDialogs(), &outsideCallDialogs(), &textDialogs()}) {
        SCOPED_TRACE(std::string(file->file));
        platform::ui::testing::expectTemplatesServeProgram(*file);
    }
}

} // namespace
} // namespace host
