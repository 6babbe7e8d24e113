// The dialogs around form files: a new form (D_NEU), the form information (D_F_INFO), the form change (D_ANDERN)
// and the choice of a language (SPRACH_EINGABE).
#pragma once

#include "host/model/form_languages.h"
#include "host/shell/program/host_document.h"
#include "platform/base/result.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <filesystem>
#include <string>

namespace host {

// The page sizes in the order the size lists show them.
inline constexpr const char* kSeitenFormate[] = {"DIN-A3", "DIN-A4", "DIN-A5", "EL.-A3", "EL.-A4", "EL.-A5"};

// The template file of these dialogs, "host_forms.dlg".
const platform::ui::ProgramDialogs& formDialogs();
// Adds the templates from `directory` to the program's templates, once per run; an error names the file and line.
platform::Status registerFormDialogs(const std::filesystem::path& directory = platform::programDirectory());

// D_NEU: asks for directory (starting with `values.directory`), file name, title, description and size of a new
// form. A file name without '.' gets ".DLP"; an existing file is overwritten only after a Yes. 1 on OK with
// `values` filled, 0 on Cancel (`values` as they were).
int runNewFormDialog(const platform::ui::Window* owner, NewFormValues& values);

// What D_F_INFO shows and D_ANDERN edits.
struct FormInfo {
    std::string pfad;
    std::string titel;
    std::string beschreib;
    std::string grosse;
    std::string version;
    std::int32_t idNr = 0;
};

// D_F_INFO: shows the form's information until OK or Cancel.
void showFormInfo(const platform::ui::Window* owner, const FormInfo& info);

// D_ANDERN: edits title, description, size (only the three DIN sizes in header-template mode), version (at most
// 7 characters) and ID number (digits only). OK stays while no size is chosen or the ID number is not a number
// ("Input is not complete!"); Enter moves to the title. 1 on OK with `info` changed, 0 on Cancel.
int runFormChangeDialog(const platform::ui::Window* owner, FormInfo& info, bool kopfModus);

// SPRACH_EINGABE: offers the languages of sprachen.tab `table`; 1 with the chosen one, 0 on Cancel or when the
// table is missing (message 268).
int chooseFormLanguage(const platform::ui::Window* owner, const std::filesystem::path& table, FormLanguage& chosen);

} // namespace host
