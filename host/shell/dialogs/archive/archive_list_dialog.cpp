// The archive dialog.
#include "host/shell/dialogs/archive/archive_list_dialog.h"

#include "common/message_sink.h"
#include "dialog_ids/ARCHIV_LISTE.h"
#include "host/data/host_archive.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/archive/archive_search_dialogs.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/file_changes.h"
#include "platform/base/numbers.h"
#include "platform/ui/event_loop.h"

#include <cstdlib>
#include <optional>

namespace host {
namespace {

using namespace dialog_ids::archiv_liste;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::Notification;

// Drives the ARCHIV_LISTE dialog. It fills the list from the archive store, reads the id back from
// the start of the selected line, and passes that id to the setup callbacks or to the archive. It
// keeps references to the setup and the archive, so both must outlive the dialog run, as they do
// in runArchiveListDialog.
class ArchiveListProcedure final : public platform::ui::DialogProcedure {
public:
    ArchiveListProcedure(const ArchiveListSetup& setup, HostArchive& archive) : setup_(setup), archive_(archive) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        // If kaldordb.sys cannot be read, six empty labels are used. The labels are kept for the
        // search dialog, which builds its field list from them.
        const auto labels = ReadDatabaseConfig(setup_.programDirectory).value_or(std::array<std::string, 6>{});
        labels_ = labels;
        dialog.setText(kHeader, archiveListHeader(labels)).logIfFailed();
        // A monospaced font on the header, the list and the count keeps the fixed-width columns of
        // archiveListHeader and archiveListLine lined up under each other.
        for (int id : {kHeader, kList, kCount})
            dialog.setFont(id, {.face = "Courier New", .height = -12}).logIfFailed();
        // The buttons stay off until fill finds rows. The first fill shows only the current user's
        // calculations.
        enableButtons(dialog, false);
        fill(dialog, userArchiveQuery(setup_.user));
    }

    void command(Dialog& dialog, int id, Notification code) override {
        // A double click on a list line does the same as the Load button. Every other notification
        // apart from Clicked is ignored.
        if (id == kList && code == Notification::DoubleClicked) {
            load(dialog);
            return;
        }
        if (code != Notification::Clicked)
            return;
        switch (id) {
        case kLoad: load(dialog); break;
        case kView: withSelected(dialog, [&](long archiveId) { if (setup_.view) setup_.view(archiveId, &dialog); }); break;
        case kPrint: withSelected(dialog, [&](long archiveId) { if (setup_.print) setup_.print(archiveId, &dialog); }); break;
        case kSearch: search(dialog); break;
        case kInfo:
            withSelected(dialog, [&](long archiveId) { showRecordInfo(&dialog, archiveId, setup_.programDirectory); });
            break;
        case kErase: erase(dialog); break;
        case IDCANCEL: dialog.end(0); break;
        default: break;
        }
    }

private:
    void enableButtons(Dialog& dialog, bool on) {
        for (int id : {kPrint, kInfo, kLoad, kView})
            dialog.enable(id, on).logIfFailed();
        // Erase follows the other buttons but is enabled only in master mode.
        dialog.enable(kErase, on && setup_.masterMode).logIfFailed();
    }

    // `FillArchiveList`.
    bool fill(Dialog& dialog, const ArchiveQuery& query) {
        // The list is emptied first, so a failed or empty search never leaves lines from the
        // previous query.
        dialog.resetContent(kList).logIfFailed();
        ArchiveStore* store = archive_.store();
        if (!store) {
            enableButtons(dialog, false);
            dialog.setText(kCount, programText(371, "No records were found")).logIfFailed();
            return false;
        }
        // The wait cursor is held in an optional so it can be dropped before an error box appears
        // or the count text is written.
        std::optional<platform::ui::WaitCursor> busy(std::in_place);
        auto rows = store->list(query);
        if (!rows) {
            busy.reset();
            archive_.ShowArchiveError(rows.error());
            return false;
        }
        for (const ArchiveListRow& row : *rows)
            (void)dialog.addString(kList, archiveListLine(row));
        busy.reset();
        const long found = static_cast<long>(rows->size());
        if (found == 0) {
            enableButtons(dialog, false);
            dialog.setText(kCount, programText(371, "No records were found")).logIfFailed();
            return true;
        }
        enableButtons(dialog, true);
        // Text 369 is used for exactly one row and text 370 for any other count. The first "%ld"
        // is replaced by the number, so 12 rows give "12 records were found".
        const std::string format = found == 1 ? programText(369, "%ld record was found")
                                              : programText(370, "%ld records were found");
        std::string count = format;
        if (const std::size_t at = count.find("%ld"); at != std::string::npos)
            count.replace(at, 3, std::to_string(found));
        dialog.setText(kCount, count).logIfFailed();
        // Selects the last line, index found - 1. For 12 rows that is index 11.
        dialog.setCurrentSelection(kList, static_cast<int>(found - 1)).logIfFailed();
        dialog.setFocus(kList).logIfFailed();
        return true;
    }

    template <typename Action>
    void withSelected(Dialog& dialog, Action action) {
        auto selected = dialog.currentSelection(kList);
        if (!selected || *selected < 0) {
            common::showMessage(programText(129, "Select first"));
            return;
        }
        auto line = dialog.itemText(kList, *selected);
        action(line ? std::strtol(line->c_str(), nullptr, 10) : 0L);
    }

    void load(Dialog& dialog) {
        // The dialog ends with 1 only when a load callback is set and reports success. Otherwise
        // it stays open.
        withSelected(dialog, [&](long archiveId) {
            if (setup_.load && setup_.load(archiveId, &dialog))
                dialog.end(1);
        });
    }

    void search(Dialog& dialog) {
        // The list is replaced only when the search dialog returns a query. Cancel, or OK with no
        // query, keeps the current list.
        if (auto query = runArchiveSearchDialog(&dialog, setup_.user, labels_))
            fill(dialog, *query);
    }

    // Erases the selected calculation after checks done in order. First the selection and its id,
    // as in withSelected. Then the store and the record header, returning silently when there is
    // none. Then the owner and a confirmation. Only then the store erase and the list update.
    void erase(Dialog& dialog) {
        auto selected = dialog.currentSelection(kList);
        if (!selected || *selected < 0) {
            common::showMessage(programText(129, "Select first"));
            return;
        }
        auto line = dialog.itemText(kList, *selected);
        const long archiveId = line ? std::strtol(line->c_str(), nullptr, 10) : 0L;
        ArchiveStore* store = archive_.store();
        if (!store)
            return;
        auto header = store->header(archiveId);
        if (!header) {
            archive_.ShowArchiveError(header.error());
            return;
        }
        if (!*header)
            return;
        // The owner check stays exact: a calculation is erased only by the user who made it.
        if ((*header)->bearbeiter != setup_.user) {
            common::showMessage(programText(130, "This calculation was drawn up by another user."));
            return;
        }
        if (common::messageSink().ask(programText(308, "Are you sure!"), std::nullopt, common::MessageButtons::OkCancel,
                                      common::MessageIcon::Error) != common::MessageAnswer::Ok)
            return;
        if (auto erased = store->erase(archiveId); !erased) {
            archive_.ShowArchiveError(erased.error());
            return;
        }
        dialog.deleteString(kList, *selected).logIfFailed();
        // After the line is removed, the selection moves to the line above it, or stays at 0 for
        // the first line. When the list is empty the buttons are switched off.
        auto left = dialog.count(kList);
        if (!left || *left == 0)
            enableButtons(dialog, false);
        else
            dialog.setCurrentSelection(kList, *selected == 0 ? 0 : *selected - 1).logIfFailed();
        // Only this archive's page file inside the picture directory is ever deleted.
        if (auto file = archivedPageFile(archive_, (*header)->metalFilename, setup_.pictureDirectory)) {
            (void)platform::removeFile(*file);
        }
    }

    const ArchiveListSetup& setup_;
    HostArchive& archive_;
    std::array<std::string, 6> labels_{};
};

} // namespace

std::string archiveListLine(const ArchiveListRow& row) {
    // The column widths truncate longer values; a 25-character product shows only its first 20.
    // The id is zero-padded to six digits so withSelected can read it back. gedruckt equal to 1
    // shows "J"; any other value shows "N".
    return platform::formatC("%06ld  %-5.5s %-20.20s %-15.15s %-15.15s %-11.11s %2s", row.archiveId,
                             row.bearbeiter.c_str(), row.produkt.c_str(), row.texts[0].c_str(), row.texts[1].c_str(),
                             row.texts[2].c_str(), row.gedruckt == 1 ? "J" : "N");
}

std::string archiveListHeader(const std::array<std::string, 6>& labels) {
    // Uses the same widths as archiveListLine so the titles stand over their columns. Text 132
    // goes in unpadded as the first column.
    return platform::formatC("%s %-5.5s %-20.20s %-15.15s %-15.15s %-11.11s %2s", programText(132, "ID No. ").c_str(),
                             programText(134, "User").c_str(), programText(61452, "Formular-Titel").c_str(),
                             labels[0].c_str(), labels[1].c_str(), labels[2].c_str(), " GD");
}

int runArchiveListDialog(const platform::ui::Window* owner, const ArchiveListSetup& setup) {
    HostArchive* archive = hostArchive();
    // Without an installed archive or store, no dialog is shown and the result is 0.
    if (!archive || !archive->store())
        return 0;
    ArchiveListProcedure procedure(setup, *archive);
    // Any end code other than 1 becomes 0. This includes the 0 returned when the templates cannot
    // be loaded.
    return runArchiveDialog("ARCHIV_LISTE", procedure, owner) == 1 ? 1 : 0;
}

} // namespace host
