// The dialog templates of the host's shared dialogs.
#include "host/shell/shell_dialogs.h"

#include "host/shell/dialog_utilities.h"
#include "platform/base/string_table.h"
#include "platform/ui/bitmaps.h"
#include "platform/ui/template_registry.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace host {
namespace {

using platform::ui::ControlKind;
using platform::ui::DialogTemplate;
namespace style = platform::ui::style;

DialogTemplate errorBoxTemplate() {
    DialogTemplate t;
    t.name = "D_FEHLER";
    t.caption = "ZERVOLAN";
    t.font = {"Helv", 8};
    t.width = 220;
    t.height = 74;
    t.controls = {
        {platform::ui::IDOK, ControlKind::DefaultButton, "OK", 168, 5, 46, 14, 0},
        {-1, ControlKind::Picture, "640", 98, 4, 24, 20, 0},
        {170, ControlKind::Static, "", 6, 28, 208, 40, style::AlignCenter},
    };
    return t;
}

DialogTemplate helpTextEditorTemplate() {
    DialogTemplate t;
    t.name = "D_HILFTEXT_EDIT";
    t.caption = "Help text";
    t.font = {"Helv", 8};
    t.width = 240;
    t.height = 150;
    t.controls = {
        {170, ControlKind::Edit, "", 6, 6, 228, 108,
         style::MultiLine | style::Border | style::VScroll | style::WantReturn},
        {kGreekLabelControl, ControlKind::Static, "", 6, 118, 228, 10, style::AlignCenter},
        {platform::ui::IDCANCEL, ControlKind::PushButton, "Cancel", 6, 131, 50, 14, 0},
        {platform::ui::IDOK, ControlKind::DefaultButton, "OK", 184, 131, 50, 14, 0},
    };
    return t;
}

} // namespace

void registerShellDialogs() {
    auto& templates = platform::ui::programTemplates();
    templates.add(errorBoxTemplate());
    templates.add(helpTextEditorTemplate());
    auto& strings = platform::programStrings();
    for (int language : {platform::language::kEnglish, platform::language::kGerman}) {
        strings.add(language, {{kGreekLetterLabel, "<F1> : greek letter"}, {kNormalLetterLabel, "<F1> : normal letter"}});
    }
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    platform::ui::programBitmaps().add("640", icon.pixmap(32, 32).toImage());
}

} // namespace host
