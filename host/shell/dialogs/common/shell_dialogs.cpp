// The template file, strings and icon of the host's shared dialogs.
#include "host/shell/dialogs/common/shell_dialogs.h"

#include "host/shell/dialogs/common/about_box.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/common/print_abort_dialog.h"
#include "host/shell/dialogs/common/series_dialogs.h"
#include "host/shell/dialogs/values/table_choice_dialogs.h"
#include "host/shell/dialogs/common/wait_box.h"
#include "host/shell/dialogs/form/language_file_ids.h"
#include "host/shell/dialogs/common/login_dialogs.h"
#include "host/shell/dialogs/values/value_dialogs.h"
#include "platform/base/string_table.h"
#include "platform/ui/bitmaps.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace host {

const std::vector<int> kTableChoiceControls = {table_choice_control::kRows, table_choice_control::kHelp,
                                               platform::ui::IDOK, platform::ui::IDCANCEL};

const platform::ui::ProgramDialogs& shellDialogs() {
    static const platform::ui::ProgramDialogs dialogs{
        "zervolan.dlg",
        {{"ERROR_TEXT", shell_control::kErrorText},
         {"HELP_TEXT", shell_control::kHelpText},
         {"GREEK_LABEL", kGreekLabelControl},
         {"VALUE_PROMPT", value_control::kPrompt},
         {"VALUE_TEXT", value_control::kText},
         {"VALUE_PREVIOUS", value_control::kPrevious},
         {"VALUE_PREVIOUS_LABEL", value_control::kPreviousLabel},
         {"VALUE_MINIMUM_LABEL", value_control::kMinimumLabel},
         {"VALUE_MAXIMUM_LABEL", value_control::kMaximumLabel},
         {"VALUE_MINIMUM", value_control::kMinimum},
         {"VALUE_MAXIMUM", value_control::kMaximum},
         {"VALUE_LIST_OK", value_control::kListOk},
         {"VALUE_HELP", value_control::kHelp},
         {"VALUE_NO_INPUT", value_control::kNoInput},
         {"VALUE_LIST", value_control::kList},
         {"LIST_START", value_control::kStart},
         {"LIST_STEP", value_control::kStep},
         {"LIST_FROM", value_control::kFrom},
         {"LIST_TO", value_control::kTo},
         {"SPRACH_FOLDER", sprach_dialog_control::kFolder},
         {"SPRACH_FILES", sprach_dialog_control::kFiles},
         {"SPRACH_LIST", sprach_dialog_control::kList},
         {"SPRACH_REMOVE", sprach_dialog_control::kRemove},
         {"SPRACH_RUN_EXPORT", sprach_dialog_control::kExport},
         {"SPRACH_RUN_IMPORT", sprach_dialog_control::kImport}},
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
           platform::ui::IDCANCEL}},
         {"DLG_DRUCKEN", {print_abort_control::kTitel, platform::ui::IDCANCEL}},
         {"WARTE_DIALOG", {wait_control::kText}},
         {"D_EINGABE",
          {value_control::kPrompt, value_control::kText, value_control::kPrevious, value_control::kPreviousLabel,
           value_control::kMinimumLabel, value_control::kMaximumLabel, value_control::kMinimum,
           value_control::kMaximum, value_control::kHelp, value_control::kNoInput, platform::ui::IDOK,
           platform::ui::IDCANCEL}},
         {"D_STRING_EINGABE",
          {value_control::kPrompt, value_control::kText, value_control::kHelp, kGreekLabelControl, platform::ui::IDOK,
           platform::ui::IDCANCEL}},
         {"D_LIST_EINGABE",
          {value_control::kPrompt, value_control::kText, value_control::kList, value_control::kHelp,
           value_control::kMinimum, value_control::kMaximum, value_control::kListOk, platform::ui::IDCANCEL}},
         {"LIST_EINGABE",
          {value_control::kStart, value_control::kStep, value_control::kFrom, value_control::kTo, platform::ui::IDOK,
           platform::ui::IDCANCEL}},
         {"START_BENUTZER_NAME",
          {login_control::kName, login_control::kDate, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"BENUTZER_NAME",
          {login_control::kName, login_control::kPassword, login_control::kDate, platform::ui::IDOK,
           platform::ui::IDCANCEL}},
         {"MASTERNAME_EINGABE", {login_control::kName, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"MASTERNAME_WIEDERHOLUNG", {login_control::kName, platform::ui::IDOK}},
         {"SPRACH_EXPORT",
          {sprach_dialog_control::kFolder, sprach_dialog_control::kFiles, sprach_dialog_control::kList,
           sprach_dialog_control::kRemove, sprach_dialog_control::kExport, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"SPRACH_IMPORT",
          {sprach_dialog_control::kFolder, sprach_dialog_control::kFiles, sprach_dialog_control::kList,
           sprach_dialog_control::kRemove, sprach_dialog_control::kImport, platform::ui::IDOK, platform::ui::IDCANCEL}},
         {"D_INFO",
          {about_control::kPicture, about_control::kEmpty, about_control::kSeparator, about_control::kVersion,
           about_control::kCredits, platform::ui::IDOK}},
         {"TAB_EINGABE", kTableChoiceControls},
         {"TAB_FREI_EINGABE", kTableChoiceControls},
         {"ERG_TAB_EINGABE", kTableChoiceControls},
         {"WARTEN", {series_control::kProgress}},
         {"LOOP_BLATTE",
          {series_control::kFirst, series_control::kPrevious, series_control::kPosition, series_control::kNext,
           series_control::kLast}}},
    };
    return dialogs;
}

platform::Status registerShellDialogs(const std::filesystem::path& directory) {
    if (platform::Status loaded = platform::ui::loadProgramTemplates(shellDialogs(), directory); !loaded)
        return loaded;
    auto& strings = platform::programStrings();
    for (int language : {platform::language::kEnglish, platform::language::kGerman}) {
        strings.add(language,
                    {{kGreekLetterLabel, "<F1> : greek letter"}, {kNormalLetterLabel, "<F1> : normal letter"}});
    }
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    platform::ui::programBitmaps().add("640", icon.pixmap(32, 32).toImage());
    return {};
}

} // namespace host
