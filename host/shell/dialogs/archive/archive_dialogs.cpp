// The small dialogs of the calculation archive.
#include "host/shell/dialogs/archive/archive_dialogs.h"

#include "dialog_ids/ARCHIV_DATENSATZ.h"
#include "dialog_ids/DATENBANK_CONFIG_EDIT.h"
#include "common/window/unstorable_text.h"
#include "dialog_ids/DATENSATZ_INFO.h"
#include "host/data/host_archive.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/language_codes.h"
#include "platform/base/numbers.h"

namespace host {
namespace {

// ARCHIV_DATENSATZ shows the record's fields as DATENSATZ_INFO does: the same names, so the same ids.
using namespace dialog_ids::datensatz_info;
namespace config = dialog_ids::datenbank_config_edit;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

// Texts 1..6, their labels and links are runs of ids.
static_assert(kText6 == kText1 + 5 && kText6Label == kText1Label + 5);
// Both init and ok address the six rows as kLink1 + k and kLabel1 + k, which these checks make
// valid at compile time.
static_assert(config::kLink6 == config::kLink1 + 5 && config::kLabel6 == config::kLabel1 + 5);

// This is item 0 of every link list. ok takes a selection of 0 as no link and leaves that row's
// short name empty.
constexpr const char* kKeine = "Keine";

// Labels are set only when non-empty, so the template's own label text stays otherwise. idFormat
// formats the archive id: "%06ld" turns 42 into "000042", while "%ld" gives "42".
void showRecord(Dialog& dialog, const ArchiveRecord& record, const std::array<std::string, 6>& labels,
                const char* idFormat) {
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (!labels[k].empty())
            dialog.setText(kText1Label + static_cast<int>(k), labels[k]).logIfFailed();
    dialog.setText(kFormTitle, record.produkt).logIfFailed();
    dialog.setText(kFormId, platform::formatC("%ld", record.formId)).logIfFailed();
    dialog.setText(kFormVersion, record.formVersion).logIfFailed();
    dialog.setText(kFormName, record.formName).logIfFailed();
    dialog.setText(kRecordId, platform::formatC(idFormat, record.archiveId)).logIfFailed();
    dialog.setText(kCreated, record.ursprungDatum).logIfFailed();
    dialog.setText(kModified, record.aktuellDatum).logIfFailed();
    dialog.setText(kProcessedBy, record.bearbeiter).logIfFailed();
    for (std::size_t k = 0; k < record.texts.size(); ++k)
        dialog.setText(kText1 + static_cast<int>(k), record.texts[k]).logIfFailed();
}

class EditRecordProcedure final : public platform::ui::DialogProcedure {
public:
    EditRecordProcedure(ArchiveRecord& record, std::array<std::string, 6> labels)
        : record_(record), labels_(std::move(labels)) {}

    // Each of the six texts is limited to 255 characters, matching the cut made when they are
    // taken back.
    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        showRecord(dialog, record_, labels_, "%ld");
        for (int k = 0; k < 6; ++k)
            dialog.setTextLimit(kText1 + k, 255).logIfFailed();
        dialog.setFocus(kText1).logIfFailed();
    }

    // Only clicks count. Cancel ends with 0. OK reads the texts back, but a refused text returns
    // early and keeps the dialog open with nothing copied.
    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL) {
            dialog.end(0);
        } else if (id == dialog_ids::archiv_datensatz::kRecordOk || id == IDOK) {
            // The archive keeps Windows-1252 texts: a character outside it is refused, not stored as "?".
            if (!common::takeStorableTexts(dialog, {kText1, kText1 + 1, kText1 + 2, kText1 + 3, kText1 + 4, kText1 + 5},
                                           platform::language::kEnglish, std::string(kModelCaption)))
                return;
            for (std::size_t k = 0; k < record_.texts.size(); ++k) {
                auto text = dialog.text(kText1 + static_cast<int>(k));
                // A text that cannot be read becomes empty instead of keeping its old value.
                record_.texts[k] = text ? text->substr(0, 255) : std::string();
            }
            dialog.end(1);
        }
    }

private:
    // This refers to the caller's copy: runEditRecordDialog passes a copy, so the edits reach the
    // real record only after a result of 1.
    ArchiveRecord& record_;
    std::array<std::string, 6> labels_;
};

// With no record, only the labels are filled and every field keeps its template text.
class RecordInfoProcedure final : public platform::ui::DialogProcedure {
public:
    RecordInfoProcedure(const ArchiveRecord* record, std::array<std::string, 6> labels)
        : record_(record), labels_(std::move(labels)) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        if (record_) {
            showRecord(dialog, *record_, labels_, "%06ld");
        } else {
            for (std::size_t k = 0; k < labels_.size(); ++k)
                if (!labels_[k].empty())
                    dialog.setText(kText1Label + static_cast<int>(k), labels_[k]).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // The dialog ends with the clicked button's id, so the result is IDOK or IDCANCEL.
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL))
            dialog.end(id);
    }

private:
    const ArchiveRecord* record_;
    std::array<std::string, 6> labels_;
};

// Each of the six rows pairs a list holding kKeine and then every short name, in the given order,
// with a label edit limited to 40 characters.
class DatabaseConfigProcedure final : public platform::ui::OkCancelProcedure {
public:
    DatabaseConfigProcedure(const std::vector<std::string>& kurzNames, const std::filesystem::path& programDirectory)
        : kurzNames_(kurzNames), programDirectory_(programDirectory) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // When no configuration is read, every list stays at kKeine and the labels stay empty.
        const auto config = readDatabaseConfigForEdit(programDirectory_);
        for (int k = 0; k < 6; ++k) {
            const int list = config::kLink1 + k, edit = config::kLabel1 + k;
            dialog.setTextLimit(edit, 40).logIfFailed();
            dialog.resetContent(list).logIfFailed();
            (void)dialog.addString(list, kKeine);
            for (const std::string& kurz : kurzNames_)
                (void)dialog.addString(list, kurz);
            int chosen = 0;
            if (config) {
                const DatabaseConfigLine& line = (*config)[static_cast<std::size_t>(k)];
                dialog.setText(edit, line.label).logIfFailed();
                if (!line.kurz.empty()) {
                    auto found = dialog.findStringExact(list, line.kurz);
                    // A stored short name that is no longer in kurzNames leaves the row at kKeine.
                    if (found && *found >= 0)
                        chosen = *found;
                }
            }
            dialog.setCurrentSelection(list, chosen).logIfFailed();
        }
    }

    // A refused label keeps the dialog open. Otherwise a selection above 0 stores its item text
    // cut to 16 characters, while kKeine or no selection leaves the short name empty. Labels are
    // cut to 255 characters.
    void ok(Dialog& dialog) override {
        if (!common::takeStorableTexts(dialog,
                                       {config::kLabel1, config::kLabel1 + 1, config::kLabel1 + 2, config::kLabel1 + 3,
                                        config::kLabel1 + 4, config::kLabel1 + 5},
                                       platform::language::kEnglish, std::string(kModelCaption)))
            return;
        DatabaseConfig config;
        for (int k = 0; k < 6; ++k) {
            DatabaseConfigLine& line = config[static_cast<std::size_t>(k)];
            auto selection = dialog.currentSelection(config::kLink1 + k);
            if (selection && *selection > 0) {
                auto kurz = dialog.itemText(config::kLink1 + k, *selection);
                line.kurz = kurz ? kurz->substr(0, 16) : std::string();
            }
            auto label = dialog.text(config::kLabel1 + k);
            line.label = label ? label->substr(0, 255) : std::string();
        }
        // A file that cannot be written is passed over, as the dialog always did.
        writeDatabaseConfig(programDirectory_, config);
        dialog.end(1);
    }

private:
    // This is held by reference: the caller's vector must outlive the procedure, which holds as
    // long as the procedure lives only inside runDatabaseConfigDialog.
    const std::vector<std::string>& kurzNames_;
    std::filesystem::path programDirectory_;
};

} // namespace

const platform::ui::ProgramDialogs& archiveDialogs() {
    // A function-local static, so a single ProgramDialogs for the template file serves every
    // archive dialog of the run.
    static const platform::ui::ProgramDialogs dialogs{"host_archive.dlg"};
    return dialogs;
}

platform::Status registerArchiveDialogs(const std::filesystem::path& directory) {
    // runArchiveDialog calls this before each dialog, so the first dialog run loads the templates.
    return loadTemplatesOnce(archiveDialogs(), directory);
}

int runArchiveDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    return runProgramDialog(registerArchiveDialogs(), name, procedure, owner);
}

std::array<std::string, 6> archiveTextLabels(const std::filesystem::path& programDirectory) {
    std::array<std::string, 6> labels;
    // Only non-empty configured names become labels, each with " :" added, so "Kunde" shows as
    // "Kunde :". A missing configuration leaves all six labels empty.
    if (const auto read = ReadDatabaseConfig(programDirectory))
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (!(*read)[k].empty())
                labels[k] = (*read)[k] + " :";
    return labels;
}

int runEditRecordDialog(const platform::ui::Window* owner, ArchiveRecord& record,
                        const std::filesystem::path& programDirectory) {
    // The dialog works on a copy, so Cancel or a failed run leaves the caller's record as it was.
    ArchiveRecord edited = record;
    EditRecordProcedure procedure(edited, archiveTextLabels(programDirectory));
    if (runArchiveDialog("ARCHIV_DATENSATZ", procedure, owner) != 1)
        return 0;
    record = edited;
    return 1;
}

void showRecordInfo(const platform::ui::Window* owner, long archiveId, const std::filesystem::path& programDirectory) {
    std::optional<ArchiveRecord> record;
    // Without an archive or store, or after a failed header read (whose error is shown first), the
    // dialog still opens with only the labels.
    if (HostArchive* archive = hostArchive(); archive && archive->store()) {
        auto header = archive->store()->header(archiveId);
        if (!header)
            archive->ShowArchiveError(header.error());
        else
            record = *header;
    }
    RecordInfoProcedure procedure(record ? &*record : nullptr, archiveTextLabels(programDirectory));
    // The dialog's result is not used: the info box only shows the record.
    runArchiveDialog("DATENSATZ_INFO", procedure, owner);
}

int runDatabaseConfigDialog(const platform::ui::Window* owner, const std::vector<std::string>& kurzNames,
                            const std::filesystem::path& programDirectory) {
    DatabaseConfigProcedure procedure(kurzNames, programDirectory);
    // The result is the dialog's own: 1 after ok stored the rows.
    return runArchiveDialog("DATENBANK_CONFIG_EDIT", procedure, owner);
}

} // namespace host
