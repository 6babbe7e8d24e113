// The template file, strings and icon of the host's shared dialogs.
#include "host/shell/dialogs/common/shell_dialogs.h"

#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/string_table.h"
#include "platform/ui/bitmaps.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace host {

// A function-local static, built on the first call and shared by every later caller.
const platform::ui::ProgramDialogs& shellDialogs() {
    static const platform::ui::ProgramDialogs dialogs{"zervolan.dlg"};
    return dialogs;
}

platform::Status registerShellDialogs(const std::filesystem::path& directory) {
    // If the templates fail to load, the error is returned before any string or bitmap is added.
    if (platform::Status loaded = platform::ui::loadProgramTemplates(shellDialogs(), directory); !loaded)
        return loaded;
    auto& strings = platform::programStrings();
    // Both languages get the same English labels.
    for (int language : {platform::language::kEnglish, platform::language::kGerman}) {
        strings.add(language,
                    {{kGreekLetterLabel, "<F1> : greek letter"}, {kNormalLetterLabel, "<F1> : normal letter"}});
    }
    // The error icon is the style's critical message-box icon at 32 by 32 pixels, stored as bitmap
    // "640".
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    platform::ui::programBitmaps().add("640", icon.pixmap(32, 32).toImage());
    return {};
}

} // namespace host
