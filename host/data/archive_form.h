// The open form and the calculation archive: the record and value rows collected from the form for a save, and
// stored value rows written back into the form by a load.
#pragma once

#include "host/data/archive_store.h"
#include "host/model/record_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The first `Variable` with that `Kurz`, and its first `Plazierung`; 0 when there is none.
ObjNr archiveVariable(std::string_view kurz);
ObjNr archivePlacementOf(ObjNr variable);
// The placement text of the variable `kurz`; nullopt when it has no variable or no placement.
std::optional<std::string> archivePlacementText(std::string_view kurz);

// What a record takes from outside the form's records.
struct ArchiveFormFacts {
    ObjNr formular = 0;      // the form's `Formular` record (its `Titel`)
    std::string formName;    // `FormularDatei`
    long formId = 0;         // `FormularKennung`
    std::string formVersion; // `FormularVersion`
    int gedruckt = 0;        // `Gedruckt`
    std::string today;       // "%d.%m.%Y"
};

// `CollectArchiveRecord`: the record for the open form; 1, or 0 when DBSID, DATUM or BEARB lacks its variable or
// placement (no message) or when `kaldordb.sys` cannot be read (message 61453). A linked variable that is too
// long, missing or not placed gets its message (212 to 214) and leaves its text empty.
int CollectArchiveRecord(const ArchiveFormFacts& facts, const std::filesystem::path& programDirectory,
                         ArchiveRecord& record);

// One row per value record of the form in store order: its value, index and status, the `Kurz` of its variable
// and the text of its placement (empty without one).
std::vector<ArchiveValue> archiveValuesOfForm();

// What a load did with the stored rows.
struct ArchiveApplied {
    std::optional<int> language; // the language the rows decided (SD_01, or a yes/no answer text)
    int applied = 0;             // rows written into the form
};

// Writes stored rows into the form: each row finds its variable's value record of the row's index (the first one,
// else the next of that index of the same variable) and sets its value, status and placement text; DBSID takes the
// archive id as "%06ld". Rows of variables the form lacks are skipped. The first "SD_01" row, or the first answer
// text ("ja"/"nein", "yes"/"no", "oui"/"non"), decides the language.
ArchiveApplied applyArchiveValues(const std::vector<ArchiveValue>& values, long archiveId);

} // namespace host
