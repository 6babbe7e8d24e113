// The dialogs around form files.
#include "host/shell/dialogs/form/form_dialogs.h"

#include "dialog_ids/D_ANDERN.h"
#include "dialog_ids/D_F_INFO.h"
#include "dialog_ids/D_NEU.h"
#include "dialog_ids/SPRACH_EINGABE.h"
#include "host/model/form_file_paths.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/numbers.h"
#include "platform/ui/message_box.h"

#include <charconv>

namespace host {
namespace {

using namespace dialog_ids::d_andern;
using namespace dialog_ids::d_f_info;
using namespace dialog_ids::d_neu;
using namespace dialog_ids::sprach_eingabe;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// The edit limit of the directory, name, title and description fields.
constexpr int kTextLaenge = 255;

// A failed read gives an empty string, which callers treat as missing input.
std::string textOf(const Dialog& dialog, int id) {
    auto text = dialog.text(id);
    return text.ok() ? *text : std::string();
}

void incomplete(Dialog& dialog, int focus) {
    ShowError(programText(219, "Input is not complete!"));
    dialog.setFocus(focus).logIfFailed();
}

// Offers the first `count` sizes of `kSeitenFormate`: 3 gives only the DIN sizes, 6 gives all. A
// failed lookup sets the selection to -1, clearing it.
void fillSizes(Dialog& dialog, int id, int count, std::string_view selected) {
    for (int k = 0; k < count; ++k)
        (void)dialog.addString(id, kSeitenFormate[k]);
    auto index = dialog.findStringExact(id, selected);
    dialog.setCurrentSelection(id, index.ok() ? *index : -1).logIfFailed();
}

// Empty when nothing is selected or the read fails; `ChangeProcedure` relies on that to refuse OK.
std::string selectedItemText(const Dialog& dialog, int id) {
    auto index = dialog.currentSelection(id);
    if (!index.ok() || *index < 0)
        return {};
    auto text = dialog.itemText(id, *index);
    return text.ok() ? *text : std::string();
}

class NewFormProcedure final : public platform::ui::DialogProcedure {
public:
    explicit NewFormProcedure(NewFormValues& values) : values_(values) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        for (int id : {kNewDirectory, kNewName, kNewTitle, kNewDescription})
            dialog.setTextLimit(id, kTextLaenge).logIfFailed();
        dialog.setText(kNewDirectory, values_.directory).logIfFailed();
        // `"DIN-A4"` is preselected.
        fillSizes(dialog, kNewSize, 6, "DIN-A4");
        dialog.setFocus(kNewName).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        // Both the dialog's own OK button and Enter (`IDOK`) take the values over.
        if (id == kNewOk || id == IDOK)
            takeOver(dialog);
        else if (id == kNewCancel || id == IDCANCEL)
            dialog.end(0);
    }

private:
    void takeOver(Dialog& dialog) {
        // The values are built on a copy, so a refused or declined OK leaves `values_` unchanged.
        NewFormValues next = values_;
        next.directory = textOf(dialog, kNewDirectory);
        next.fileName = textOf(dialog, kNewName);
        if (next.fileName.empty()) {
            incomplete(dialog, kNewName);
            return;
        }
        // `"Rechnung"` becomes `"Rechnung.DLP"`. A name with a '.' anywhere, such as `"a.b"`, is
        // kept as it is.
        if (next.fileName.find('.') == std::string::npos)
            next.fileName += ".DLP";
        if (DateiExistiert(joinPath(next.directory, next.fileName))) {
            platform::ui::beep();
            // Any answer but Yes returns with the dialog still open, so another name can be typed.
            if (askUser(programText(305, "File exists already. Overwrite?"), kModelCaption,
                        common::MessageButtons::YesNo) != common::MessageAnswer::Yes)
                return;
        }
        next.title = textOf(dialog, kNewTitle);
        next.description = textOf(dialog, kNewDescription);
        // Cut to 15 characters. With no size selected it is stored empty, which this dialog
        // accepts.
        next.size = selectedItemText(dialog, kNewSize).substr(0, 15);
        values_ = next;
        dialog.end(1);
    }

    NewFormValues& values_;
};

class InfoProcedure final : public platform::ui::DialogProcedure {
public:
    explicit InfoProcedure(const FormInfo& info) : info_(info) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setText(kInfoPath, info_.pfad).logIfFailed();
        dialog.setText(kInfoTitle, info_.titel).logIfFailed();
        dialog.setText(kInfoDescription, info_.beschreib).logIfFailed();
        dialog.setText(kInfoSize, info_.grosse).logIfFailed();
        dialog.setText(kInfoVersion, info_.version).logIfFailed();
        dialog.setText(kInfoIdNr, std::to_string(info_.idNr)).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // Ends with the button's own id, which `showFormInfo` discards.
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL))
            dialog.end(id);
    }

private:
    const FormInfo& info_;
};

class ChangeProcedure final : public platform::ui::DialogProcedure {
public:
    ChangeProcedure(FormInfo& info, bool kopfModus) : info_(info), kopfModus_(kopfModus) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        dialog.setText(kChangePath, info_.pfad).logIfFailed();
        dialog.setTextLimit(kChangeTitle, kTextLaenge).logIfFailed();
        dialog.setTextLimit(kChangeDescription, kTextLaenge).logIfFailed();
        // The version takes at most 7 characters and the ID number at most 10, with
        // `DigitEditProc` filtering its keys.
        dialog.setTextLimit(kChangeVersion, 7).logIfFailed();
        dialog.setTextLimit(kChangeIdNumber, 10).logIfFailed();
        dialog.addKeyFilter(kChangeIdNumber, DigitEditProc).logIfFailed();
        dialog.setText(kChangeTitle, info_.titel).logIfFailed();
        dialog.setText(kChangeDescription, info_.beschreib).logIfFailed();
        dialog.setText(kChangeVersion, info_.version).logIfFailed();
        dialog.setText(kChangeIdNumber, std::to_string(info_.idNr)).logIfFailed();
        // The present size is found by its text, so a size the list does not offer selects nothing.
        fillSizes(dialog, kChangeSize, kopfModus_ ? 3 : 6, info_.grosse);
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        // Enter moves the focus to the title instead of closing. Only `kChangeOk` takes the values
        // over.
        if (id == IDOK) // Enter
            dialog.setFocus(kChangeTitle).logIfFailed();
        else if (id == kChangeOk)
            takeOver(dialog);
        else if (id == kChangeCancel || id == IDCANCEL)
            dialog.end(0);
    }

private:
    void takeOver(Dialog& dialog) {
        FormInfo next = info_;
        next.grosse = selectedItemText(dialog, kChangeSize);
        if (next.grosse.empty()) {
            incomplete(dialog, kChangeSize);
            return;
        }
        next.titel = textOf(dialog, kChangeTitle);
        next.beschreib = textOf(dialog, kChangeDescription);
        const std::string idText = textOf(dialog, kChangeIdNumber);
        // `std::from_chars` must consume the whole text as a 32-bit number: `"123"` gives 123.
        // Text out of range (`"99999999999"`) or with trailing characters is refused with `info_`
        // unchanged.
        const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), next.idNr);
        if (idText.empty() || error != std::errc() || end != idText.data() + idText.size()) {
            incomplete(dialog, kChangeIdNumber);
            return;
        }
        // Cut to 7 characters as the field's limit already is.
        next.version = textOf(dialog, kChangeVersion).substr(0, 7);
        info_ = next;
        dialog.end(1);
    }

    FormInfo& info_;
    bool kopfModus_;
};

class LanguageProcedure final : public platform::ui::OkCancelProcedure {
public:
    LanguageProcedure(const std::vector<FormLanguage>& languages, FormLanguage& chosen)
        : languages_(languages), chosen_(chosen) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        for (const FormLanguage& language : languages_)
            (void)dialog.addString(kLanguage, platform::formatC("%-80s%d", language.name.c_str(), language.nummer));
        // The first language is preselected. An empty table selects nothing, so `ok` then never
        // ends the dialog.
        dialog.setCurrentSelection(kLanguage, languages_.empty() ? -1 : 0).logIfFailed();
    }

    void ok(Dialog& dialog) override {
        auto index = dialog.currentSelection(kLanguage);
        // List positions match `languages_` because the entries were added in order. Any index
        // outside it keeps the dialog open.
        if (!index.ok() || *index < 0 || *index >= static_cast<int>(languages_.size()))
            return;
        chosen_ = languages_[static_cast<size_t>(*index)];
        dialog.end(1);
    }

private:
    const std::vector<FormLanguage>& languages_;
    FormLanguage& chosen_;
};

int runDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    // Registration is repeated before each dialog, and `registerFormDialogs` loads the templates
    // only once per run.
    return runProgramDialog(registerFormDialogs(), name, procedure, owner);
}

} // namespace

const platform::ui::ProgramDialogs& formDialogs() {
    // One object is built on the first call and shared by every later call.
    static const platform::ui::ProgramDialogs dialogs{"host_forms.dlg"};
    return dialogs;
}

platform::Status registerFormDialogs(const std::filesystem::path& directory) {
    return loadTemplatesOnce(formDialogs(), directory);
}

int runNewFormDialog(const platform::ui::Window* owner, NewFormValues& values) {
    NewFormProcedure procedure(values);
    return runDialog("D_NEU", procedure, owner);
}

void showFormInfo(const platform::ui::Window* owner, const FormInfo& info) {
    InfoProcedure procedure(info);
    // The dialog's result is discarded.
    runDialog("D_F_INFO", procedure, owner);
}

int runFormChangeDialog(const platform::ui::Window* owner, FormInfo& info, bool kopfModus) {
    ChangeProcedure procedure(info, kopfModus);
    return runDialog("D_ANDERN", procedure, owner);
}

int chooseFormLanguage(const platform::ui::Window* owner, const std::filesystem::path& table, FormLanguage& chosen) {
    const auto languages = readLanguageTable(table);
    if (!languages) {
        // The message names `kSprachTabelle`, not the `table` path that was given, and no dialog
        // is shown.
        ShowError(platform::formatC(programText(268, "File %s is not available!").c_str(), kSprachTabelle));
        return 0;
    }
    LanguageProcedure procedure(*languages, chosen);
    return runDialog("SPRACH_EINGABE", procedure, owner);
}

} // namespace host
