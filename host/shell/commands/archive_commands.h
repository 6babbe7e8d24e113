// The document's archive commands: Save (kArchiveSave) stores the open calculation in the archive, Load (kArchiveLoad)
// brings one back through the archive dialog, and the archive configuration (kDatabaseConfig, master mode).
#pragma once

#include "host/data/archive_store.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/host_program.h"
#include "platform/ui/dialog.h"

#include <optional>
#include <string>

namespace host {

// The number a save stores the calculation under, fixed before anything shows or prints it.
struct ArchiveNumber {
    long archiveId = 0;
    ArchiveSave mode = ArchiveSave::New;
    std::string shownBefore; // DBSID's text before the number was fixed
    std::optional<std::string> replacedDate; // DATUM's text before "No" dated the calculation today
};

// The first half of the save: the number from DBSID (110 without it; the remembered number wins when set and
// different); a stored number asks 111 (Yes replaces, No takes a new number, Cancel ends) unless this host only
// proposed it, which takes a new number. DBSID shows the number from then on. Nothing on Cancel or failure.
std::optional<ArchiveNumber> fixArchiveNumber(HostProgram& program);
// The second half: the record, the Edit Record dialog and, on OK, the save in one transaction and the page-image
// file, with the number actually stored in DBSID. A calculation whose page-image file cannot be written is not kept
// (a replaced one is put back), and without the archive's page folder nothing is stored. Without a save DBSID shows
// its text from before the number was fixed. 1 when stored with its pages; the values then count as saved, as after
// a load, so leaving the form does not offer to store the same calculation again.
int storeCalculation(HostProgram& program, const platform::ui::Window* owner, const ArchiveNumber& number);
// DBSID shows the number (its text is left when it already reads that number).
void showArchiveNumber(long archiveId);
// A fixed number that no save took: DBSID shows its text from before again.
void releaseArchiveNumber(const ArchiveNumber& number);

// `OnArchivSpeichern`: with a form open and GetStatu not 0 (else message 376), the calculation number from DBSID
// (110 without it; the remembered number wins when set and different); a stored number asks 111 (Yes replaces, No
// takes a new number, Cancel ends) unless this host only proposed it, which takes a new number; then the record,
// the Edit Record dialog and, on OK, the save in one transaction and the page-image file. A new number goes into
// DBSID. The shaft or language files of forms 104100 and 112001 are copied under the number either way. 1 when
// stored; the values then count as saved (WerteGeaendert 0), as after a load.
int archiveSaveCommand(HostProgram& program, const platform::ui::Window* owner);

// `OnArchivLaden`: the archive dialog; after a load the event commands 6, the calculation when they allow it and
// the formulas are ready, the lists and placements renewed and the values marked unchanged. 1 when loaded.
int archiveLoadCommand(HostProgram& program, const platform::ui::Window* owner);

// `LoadArchivedCalculation`: opens the stored calculation's form and writes its values in; true when loaded. The
// form is unchanged when the load ends before the open.
bool LoadArchivedCalculation(HostProgram& program, long archiveId, const platform::ui::Window* owner);

// `OnDatenbankKonfig`: `DATENBANK_CONFIG_EDIT` in master mode only.
int databaseConfigCommand(HostProgram& program, const platform::ui::Window* owner);

// Before another form replaces a calculation with changed values that may be stored (GetStatu not 0): "Do you want
// to save the calculation?"; Yes archives it. False when the archive save was wanted and did not happen.
bool askToArchiveChanges(HostProgram& program, const platform::ui::Window* owner);

} // namespace host
