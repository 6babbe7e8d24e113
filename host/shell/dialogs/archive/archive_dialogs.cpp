// The small dialogs of the calculation archive.
#include "host/shell/dialogs/archive/archive_dialogs.h"

#include "host/data/host_archive.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/numbers.h"

namespace host {
namespace {

using namespace archive_control;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::Notification;

constexpr const char* kKeine = "Keine";

std::vector<int> recordFieldIds() {
    std::vector<int> ids;
    for (int id = 720; id <= 733; ++id)
        ids.push_back(id);
    for (int id = kFirstLabel; id < kFirstLabel + 6; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<int> withButtons(std::vector<int> ids, std::initializer_list<int> buttons) {
    ids.insert(ids.end(), buttons);
    return ids;
}

void showRecord(Dialog& dialog, const ArchiveRecord& record, const std::array<std::string, 6>& labels,
                const char* idFormat) {
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (!labels[k].empty())
            dialog.setText(kFirstLabel + static_cast<int>(k), labels[k]).logIfFailed();
    dialog.setText(727, record.produkt).logIfFailed();
    dialog.setText(721, platform::formatC("%ld", record.formId)).logIfFailed();
    dialog.setText(722, record.formVersion).logIfFailed();
    dialog.setText(723, record.formName).logIfFailed();
    dialog.setText(kRecordId, platform::formatC(idFormat, record.archiveId)).logIfFailed();
    dialog.setText(724, record.ursprungDatum).logIfFailed();
    dialog.setText(725, record.aktuellDatum).logIfFailed();
    dialog.setText(726, record.bearbeiter).logIfFailed();
    for (std::size_t k = 0; k < record.texts.size(); ++k)
        dialog.setText(kFirstText + static_cast<int>(k), record.texts[k]).logIfFailed();
}

class EditRecordProcedure final : public platform::ui::DialogProcedure {
public:
    EditRecordProcedure(ArchiveRecord& record, std::array<std::string, 6> labels)
        : record_(record), labels_(std::move(labels)) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        showRecord(dialog, record_, labels_, "%ld");
        for (int k = 0; k < 6; ++k)
            dialog.setTextLimit(kFirstText + k, 255).logIfFailed();
        dialog.setFocus(kFirstText).logIfFailed();
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == IDCANCEL) {
            dialog.end(0);
        } else if (id == kRecordOk || id == IDOK) {
            for (std::size_t k = 0; k < record_.texts.size(); ++k) {
                auto text = dialog.text(kFirstText + static_cast<int>(k));
                record_.texts[k] = text ? text->substr(0, 255) : std::string();
            }
            dialog.end(1);
        }
    }

private:
    ArchiveRecord& record_;
    std::array<std::string, 6> labels_;
};

class RecordInfoProcedure final : public platform::ui::DialogProcedure {
public:
    RecordInfoProcedure(const ArchiveRecord* record, std::array<std::string, 6> labels, long archiveId)
        : record_(record), labels_(std::move(labels)), archiveId_(archiveId) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        if (record_) {
            showRecord(dialog, *record_, labels_, "%06ld");
        } else {
            for (std::size_t k = 0; k < labels_.size(); ++k)
                if (!labels_[k].empty())
                    dialog.setText(kFirstLabel + static_cast<int>(k), labels_[k]).logIfFailed();
        }
    }

    void command(Dialog& dialog, int id, Notification code) override {
        if (code == Notification::Clicked && (id == IDOK || id == IDCANCEL))
            dialog.end(id);
    }

private:
    const ArchiveRecord* record_;
    std::array<std::string, 6> labels_;
    long archiveId_;
};

class DatabaseConfigProcedure final : public platform::ui::OkCancelProcedure {
public:
    DatabaseConfigProcedure(const std::vector<std::string>& kurzNames, const std::filesystem::path& programDirectory)
        : kurzNames_(kurzNames), programDirectory_(programDirectory) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        const auto config = readDatabaseConfigForEdit(programDirectory_);
        for (int k = 0; k < 6; ++k) {
            const int list = kFirstText + k, edit = kFirstLabel + k;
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
                    if (found && *found >= 0)
                        chosen = *found;
                }
            }
            dialog.setCurrentSelection(list, chosen).logIfFailed();
        }
    }

    void ok(Dialog& dialog) override {
        DatabaseConfig config;
        for (int k = 0; k < 6; ++k) {
            DatabaseConfigLine& line = config[static_cast<std::size_t>(k)];
            auto selection = dialog.currentSelection(kFirstText + k);
            if (selection && *selection > 0) {
                auto kurz = dialog.itemText(kFirstText + k, *selection);
                line.kurz = kurz ? kurz->substr(0, 16) : std::string();
            }
            auto label = dialog.text(kFirstLabel + k);
            line.label = label ? label->substr(0, 255) : std::string();
        }
        // A file that cannot be written is passed over, as the dialog always did.
        writeDatabaseConfig(programDirectory_, config);
        dialog.end(1);
    }

private:
    const std::vector<std::string>& kurzNames_;
    std::filesystem::path programDirectory_;
};

} // namespace

const platform::ui::ProgramDialogs& archiveDialogs() {
    static const platform::ui::ProgramDialogs dialogs{
        "host_archive.dlg",
        {},
        {{"ARCHIV_DATENSATZ", withButtons(recordFieldIds(), {kRecordOk, IDCANCEL})},
         {"DATENSATZ_INFO", withButtons(recordFieldIds(), {IDOK})},
         {"ARCHIV_LISTE", {963, 970, 962, 971, 313, 960, 4200, 1500, 860, IDCANCEL}},
         {"DATENBANK_CONFIG_EDIT",
          {962, 963, 964, 965, 966, 967, 728, 729, 730, 731, 732, 733, IDOK, IDCANCEL}}},
    };
    return dialogs;
}

platform::Status registerArchiveDialogs(const std::filesystem::path& directory) {
    static bool registered = false;
    if (registered)
        return {};
    if (platform::Status loaded = platform::ui::loadProgramTemplates(archiveDialogs(), directory); !loaded)
        return loaded;
    registered = true;
    return {};
}

int runArchiveDialog(const char* name, platform::ui::DialogProcedure& procedure, const platform::ui::Window* owner) {
    if (const platform::Status loaded = registerArchiveDialogs(); !loaded) {
        ShowError(loaded.error());
        return 0;
    }
    Dialog dialog(name, &procedure);
    auto result = dialog.runModal(owner);
    return result ? *result : 0;
}

std::array<std::string, 6> archiveTextLabels(const std::filesystem::path& programDirectory) {
    std::array<std::string, 6> labels;
    if (const auto read = ReadDatabaseConfig(programDirectory))
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (!(*read)[k].empty())
                labels[k] = (*read)[k] + " :";
    return labels;
}

int EditRecordDialog(const platform::ui::Window* owner, ArchiveRecord& record,
                     const std::filesystem::path& programDirectory) {
    ArchiveRecord edited = record;
    EditRecordProcedure procedure(edited, archiveTextLabels(programDirectory));
    if (runArchiveDialog("ARCHIV_DATENSATZ", procedure, owner) != 1)
        return 0;
    record = edited;
    return 1;
}

void RecordInfoDialog(const platform::ui::Window* owner, long archiveId,
                      const std::filesystem::path& programDirectory) {
    std::optional<ArchiveRecord> record;
    if (HostArchive* archive = hostArchive(); archive && archive->store()) {
        auto header = archive->store()->header(archiveId);
        if (!header)
            archive->ShowArchiveError(header.error());
        else
            record = *header;
    }
    RecordInfoProcedure procedure(record ? &*record : nullptr, archiveTextLabels(programDirectory), archiveId);
    runArchiveDialog("DATENSATZ_INFO", procedure, owner);
}

int DatabaseConfigDialog(const platform::ui::Window* owner, const std::vector<std::string>& kurzNames,
                         const std::filesystem::path& programDirectory) {
    DatabaseConfigProcedure procedure(kurzNames, programDirectory);
    return runArchiveDialog("DATENBANK_CONFIG_EDIT", procedure, owner);
}

} // namespace host
