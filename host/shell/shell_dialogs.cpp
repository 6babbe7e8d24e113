// The template file, strings and icon of the host's shared dialogs.
#include "host/shell/shell_dialogs.h"

#include "host/shell/dialog_utilities.h"
#include "platform/base/string_table.h"
#include "platform/ui/bitmaps.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace host {

// Built once, on the first call, as a function-local static and returned by reference for the rest
// of the run. It holds the template file's name, the control names mapped to their ids, and, for
// each dialog, the ids its controls are expected to carry; registerShellDialogs loads templates
// from this object and the template test checks against it.
const platform::ui::ProgramDialogs& shellDialogs() {
    static const platform::ui::ProgramDialogs dialogs{
        "zervolan.dlg",
        {{"ERROR_TEXT", shell_control::kErrorText},
         {"HELP_TEXT", shell_control::kHelpText},
         {"GREEK_LABEL", kGreekLabelControl}},
        {{"D_FEHLER", {shell_control::kErrorText, platform::ui::IDOK}},
         {"D_HILFTEXT_EDIT",
          {shell_control::kHelpText, kGreekLabelControl, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"LUMO_DRUCK_SETUP_WD_DLG",
          {1057,
           1058,
           500,
           501,
           502,
           503,
           504,
           505,
           506,
           507,
           508,
           509,
           676,
           680,
           684,
           686,
           688,
           975,
           976,
           platform::ui::IDOK,
           platform::ui::IDCANCEL}}},
    };
    return dialogs;
}

platform::Status registerShellDialogs(const std::filesystem::path& directory) {
    // A failed template load is passed back as it stands, and in that case no strings or icon are
    // added.
    if (platform::Status loaded = platform::ui::loadProgramTemplates(shellDialogs(), directory); !loaded)
        return loaded;
    auto& strings = platform::programStrings();
    // Both language tables get the same English label texts, so the help-text editor's F1 label
    // reads alike in an English and a German session.
    for (int language : {platform::language::kEnglish, platform::language::kGerman}) {
        strings.add(language,
                    {{kGreekLetterLabel, "<F1> : greek letter"}, {kNormalLetterLabel, "<F1> : normal letter"}});
    }
    // The error icon is the Qt style's critical message-box icon, turned into a 32 by 32 image and
    // stored under the key "640".
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    platform::ui::programBitmaps().add("640", icon.pixmap(32, 32).toImage());
    // A default-constructed Status is the success value that callers such as the tests'
    // ASSERT_TRUE accept.
    return {};
}

} // namespace host
