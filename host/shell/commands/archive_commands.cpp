// The document's archive commands.
#include "host/shell/commands/archive_commands.h"

#include "host/shell/program/command_rules.h"
#include "common/message_sink.h"
#include "host/data/archive_form.h"
#include "host/data/extra_dirs.h"
#include "host/data/host_archive.h"
#include "host/data/program_calls.h"
#include "host/data/shaft_link.h"
#include "host/draw/page_metafiles.h"
#include "host/draw/placed_values.h"
#include "host/model/calculation_context.h"
#include "host/model/input_checks.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/archive/archive_list_dialog.h"
#include "host/shell/dialogs/archive/archive_pages.h"
#include "host/shell/commands/header_mode.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/program/host_document.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>

namespace host {
namespace {

namespace fs = std::filesystem;

// Form ids whose saves and loads also copy side files: the shaft files, or the language file.
constexpr long kShaftForm = 104100;
constexpr long kLanguageFileForm = 112001;

// An empty setting means the program directory. Otherwise the setting is resolved against that
// directory to an existing path, or to a path to write when none exists.
fs::path directoryOf(const std::string& setting) {
    const fs::path program = platform::programDirectory();
    if (setting.empty())
        return program;
    auto found = platform::resolveExisting(setting, program);
    return found ? *found : platform::resolveForWrite(setting, program);
}

fs::path programDirectory(HostProgram& program) {
    return directoryOf(program.document.document().settings.ProgrammVerzeichnis);
}
fs::path formDirectory(HostProgram& program) {
    return directoryOf(program.document.document().settings.FormularOrdner);
}
fs::path pictureDirectory(HostProgram& program) {
    return directoryOf(program.document.document().settings.BildOrdner);
}

// Copies `from` over `to`, both found without regard to case; reports nothing, as the copies always did.
void copyQuietly(const fs::path& directory, const std::string& from, const fs::path& toDirectory,
                 const std::string& to) {
    auto source = platform::resolveExisting(from, directory);
    if (!source)
        return;
    (void)platform::copyFileAtomically(*source, platform::resolveForWrite(to, toDirectory));
}

// For the shaft form, KELMO.SHA and KELMO.ASC are copied beside themselves under the number; for
// archive id 42 they become 42.SHA and 42.ASC in the shaft folder. For the language file form,
// KALDOR.SDA becomes 42.SDA in the form directory.
void copyFilesOfSave(HostProgram& program, long formId, long archiveId) {
    if (formId == kShaftForm) {
        const fs::path welle = programDirectory(program) / kShaftFolder;
        for (const char* ext : {"SHA", "ASC"})
            copyQuietly(welle, std::string("KELMO.") + ext, welle, platform::formatC("%ld.%s", archiveId, ext));
    } else if (formId == kLanguageFileForm) {
        const fs::path forms = formDirectory(program);
        copyQuietly(forms, "KALDOR.SDA", forms, platform::formatC("%ld.SDA", archiveId));
    }
}

// The shaft files of a load: backed up before the stored ones are copied over them, restored after the open, and
// restored as well when the load ends early.
class ShaftFilesOfLoad {
public:
    // The language file form copies its stored .SDA back at once and has nothing to restore. The
    // shaft form saves WELLE.SHA and WELLE.ASC as $$$WELLE.* in the form directory, then copies
    // the stored files over them.
    ShaftFilesOfLoad(HostProgram& program, long formId, long archiveId) : active_(formId == kShaftForm) {
        if (formId == kLanguageFileForm) {
            const fs::path forms = formDirectory(program);
            copyQuietly(forms, platform::formatC("%ld.SDA", archiveId), forms, "KALDOR.SDA");
        }
        if (!active_)
            return;
        forms_ = formDirectory(program);
        const fs::path welle = programDirectory(program) / kShaftFolder;
        for (const char* ext : {"SHA", "ASC"}) {
            copyQuietly(forms_, std::string("WELLE.") + ext, forms_, std::string("$$$WELLE.") + ext);
            copyQuietly(welle, platform::formatC("%ld.%s", archiveId, ext), forms_, std::string("WELLE.") + ext);
        }
    }
    // Restoring on destruction means every early return in LoadArchivedCalculation puts the saved
    // shaft files back.
    ~ShaftFilesOfLoad() { restore(); }

    void restore() {
        if (!active_)
            return;
        // active_ is cleared first, so an explicit restore() is not repeated by the destructor.
        active_ = false;
        for (const char* ext : {"SHA", "ASC"})
            copyQuietly(forms_, std::string("$$$WELLE.") + ext, forms_, std::string("WELLE.") + ext);
    }

private:
    bool active_;
    fs::path forms_;
};

// The stored form name reduced to its plain name, looked for in the form directory, then in the extra directories.
std::optional<fs::path> storedFormFile(HostProgram& program, const std::string& storedName) {
    // Anything up to the last '/', '\' or ':' is cut, so "C:\forms\a.frm" becomes "a.frm". An
    // empty result, "." or ".." finds nothing. The extra directories are resolved against
    // platform::programDirectory(), not against the ProgrammVerzeichnis setting.
    std::string name = storedName;
    if (const std::size_t cut = name.find_last_of("/\\:"); cut != std::string::npos)
        name.erase(0, cut + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    if (auto found = platform::resolveExisting(name, formDirectory(program)))
        return *found;
    std::vector<std::string> extra;
    ReadExtraDirs(programDirectory(program), extra);
    for (const std::string& directory : extra)
        if (auto base = platform::resolveExisting(directory, platform::programDirectory()))
            if (auto found = platform::resolveExisting(name, *base))
                return *found;
    return std::nullopt;
}

bool askYesNo(const std::string& text) {
    return common::messageSink().ask(text, std::string(kModelCaption), common::MessageButtons::YesNo,
                                     common::MessageIcon::Question) == common::MessageAnswer::Yes;
}

// A replaced calculation keeps what was typed into its record before: a text the form gives nothing for (no link,
// or an empty linked field) starts from the stored one.
void keepStoredTexts(ArchiveStore& store, ArchiveRecord& record) {
    // The record is left as it is when the stored header cannot be read or does not exist.
    auto stored = store.header(record.archiveId);
    if (!stored || !*stored)
        return;
    for (std::size_t k = 0; k < record.texts.size(); ++k)
        if (record.texts[k].empty())
            record.texts[k] = (*stored)->texts[k];
}

// A stored calculation as it was before a replace.
struct StoredCalculation {
    ArchiveRecord record;
    std::vector<ArchiveValue> values;
};

// The calculation stored under `archiveId`, or nothing when none is.
Result<std::optional<StoredCalculation>> storedCalculation(ArchiveStore& store, long archiveId) {
    // A failed read passes its failure on. A missing header is a success holding no calculation,
    // so the caller can tell the two cases apart.
    auto header = store.header(archiveId);
    if (!header)
        return header.failure();
    if (!*header)
        return std::optional<StoredCalculation>();
    auto values = store.values(archiveId);
    if (!values)
        return values.failure();
    return std::optional<StoredCalculation>(StoredCalculation{**header, *values});
}

// Stores the record with the form's values, then its pages, and gives the number it is stored under. A calculation
// whose pages cannot be written is not kept: a new one is erased again and a replaced one put back as it was, after
// the message that names the file and the reason. Without the folder of the archive's pages (a server that does not
// say which database it is) nothing is stored.
std::optional<long> storeWithPages(HostArchive& archive, ArchiveStore& store, const ArchiveRecord& record,
                                   const ArchiveNumber& number) {
    // No folder means nothing is written at all.
    const auto folder = archive.pageFolder();
    if (!folder) {
        ShowError(noPageFolderText());
        return std::nullopt;
    }
    // The stored calculation is read before the write, so a replace can be undone if its pages
    // fail.
    std::optional<StoredCalculation> previous;
    if (number.mode == ArchiveSave::Replace) {
        auto before = storedCalculation(store, number.archiveId);
        if (!before) {
            archive.ShowArchiveError(before.error());
            return std::nullopt;
        }
        previous = std::move(before).value();
    }
    std::optional<platform::ui::WaitCursor> busy(std::in_place);
    auto written = store.write(record, archiveValuesOfForm(), number.mode);
    // The wait cursor is dropped before any message is shown.
    busy.reset();
    if (!written) {
        archive.ShowArchiveError(written.error());
        return std::nullopt;
    }
    // Another host may have stored the number meanwhile; the pages show the one this save got.
    showArchiveNumber(*written);
    // Only a result of 1 from the page export counts as written. Any other value undoes the store.
    if (SeitenMetafileExportieren(archivePageFileName(*written), folder->name) == 1)
        return *written;
    // A replaced calculation is written back as it was, and a new one is erased. A failed undo is
    // reported, and the result is empty either way.
    Status undone = Status::success();
    if (previous) {
        if (auto restored = store.write(previous->record, previous->values, ArchiveSave::Replace); !restored)
            undone = restored.failure();
    } else {
        undone = store.erase(*written);
    }
    if (!undone)
        archive.ShowArchiveError(undone.error());
    return std::nullopt;
}

} // namespace

// Takes the number from the DBSID placement text, but a nonzero AktuelleBerechnungsNr that differs
// wins. For example, text "000042" with current number 57 gives 57.
std::optional<ArchiveNumber> fixArchiveNumber(HostProgram& program) {
    HostDocument& document = program.document;
    const auto number = archivePlacementText("DBSID");
    if (!number) {
        ShowError(programText(110, "ID-No. not found!"));
        return std::nullopt;
    }
    ArchiveNumber fixed;
    fixed.shownBefore = *number;
    fixed.archiveId = std::strtol(number->c_str(), nullptr, 10);
    if (document.AktuelleBerechnungsNr != 0 && document.AktuelleBerechnungsNr != fixed.archiveId)
        fixed.archiveId = document.AktuelleBerechnungsNr;
    HostArchive* archive = hostArchive();
    ArchiveStore* store = archive ? archive->store() : nullptr;
    if (!store)
        return std::nullopt;
    auto exists = store->exists(fixed.archiveId);
    if (!exists) {
        archive->ShowArchiveError(exists.error());
        return std::nullopt;
    }
    // If the number is taken and was only offered, the next free number is used. Otherwise the
    // user chooses: Yes replaces, No stores as new under a fresh number dated today, and Cancel
    // stops.
    if (*exists) {
        if (document.calculationNrOffered) {
            fixed.archiveId = 0; // taken by another host since it was proposed here: the next free number
        } else {
            const auto answer = common::messageSink().ask(
                programText(111, "This calculation already exists. Replace existing calculation ?"),
                std::string(kModelCaption), common::MessageButtons::YesNoCancel, common::MessageIcon::Question);
            if (answer == common::MessageAnswer::Cancel)
                return std::nullopt;
            if (answer == common::MessageAnswer::Yes) {
                fixed.mode = ArchiveSave::Replace;
            } else {
                // Stored as new, the calculation is dated today; a save that ends without storing puts the old
                // date back.
                fixed.replacedDate = archivePlacementText("DATUM").value_or("");
                DatumHeuteSetzen();
                fixed.archiveId = 0;
            }
        }
    }
    // A number of 0 becomes the highest stored id plus one, so a highest of 57 gives 58. If the
    // highest cannot be read, the date changed by a No answer is put back.
    if (fixed.archiveId == 0) {
        long highest = 0;
        if (!archive->NextArchiveId(highest)) {
            if (fixed.replacedDate)
                DatumSetzen(*fixed.replacedDate);
            return std::nullopt;
        }
        fixed.archiveId = highest + 1;
    }
    showArchiveNumber(fixed.archiveId);
    return fixed;
}

// Does nothing without a DBSID placement. The shown text is compared as a number, so "000058"
// equals 58 and nothing is refreshed. Otherwise the number is written with six zero-padded digits,
// and all placements are updated.
void showArchiveNumber(long archiveId) {
    const ObjNr placement = archivePlacementOf(archiveVariable("DBSID"));
    if (!placement)
        return;
    std::string shown;
    recordStore().getText(formTables().Plazierung, placement, "Inhalt", shown);
    if (std::strtol(shown.c_str(), nullptr, 10) == archiveId)
        return;
    recordStore().setText(formTables().Plazierung, placement, "Inhalt", platform::formatC("%06ld", archiveId));
    AllePlazierungenAktualisieren();
}

// Puts back what fixArchiveNumber changed on screen: the date, if a No answer replaced it, and the
// DBSID text as it was shown before.
void releaseArchiveNumber(const ArchiveNumber& number) {
    if (number.replacedDate)
        DatumSetzen(*number.replacedDate);
    if (const ObjNr placement = archivePlacementOf(archiveVariable("DBSID"))) {
        recordStore().setText(formTables().Plazierung, placement, "Inhalt", number.shownBefore);
        AllePlazierungenAktualisieren();
    }
}

// Returns 1 only when the calculation was stored. A failed record collection, a cancelled edit
// dialog or a failed store each release the number. On success, the stored number becomes the
// current one, the changed flag is cleared and the lists and placements are refreshed.
int storeCalculation(HostProgram& program, const platform::ui::Window* owner, const ArchiveNumber& number) {
    HostDocument& document = program.document;
    HostArchive* archive = hostArchive();
    ArchiveStore* store = archive ? archive->store() : nullptr;
    if (!store)
        return 0;
    const FormHeaderValues& header = document.document().header;
    const ArchiveFormFacts facts{document.AktuellesFormular, document.FormularDateiName, header.FormularIdNr,
                                 header.FormularVersion, document.Gedruckt, todayLocal()};
    ArchiveRecord record;
    if (!CollectArchiveRecord(facts, programDirectory(program), record)) {
        releaseArchiveNumber(number);
        return 0;
    }
    record.archiveId = number.archiveId;
    record.metalFilename = archivePageFileName(number.archiveId);
    if (number.mode == ArchiveSave::Replace)
        keepStoredTexts(*store, record);
    long storedId = number.archiveId;
    int stored = 0;
    if (runEditRecordDialog(owner, record, programDirectory(program))) {
        if (const auto written = storeWithPages(*archive, *store, record, number)) {
            storedId = *written;
            stored = 1;
            document.AktuelleBerechnungsNr = static_cast<int>(storedId);
            document.calculationNrOffered = false;
            document.WerteGeaendert = 0;
            ListenWerteAktualisieren();
            AllePlazierungenAktualisieren();
        } else {
            releaseArchiveNumber(number);
        }
    } else {
        releaseArchiveNumber(number);
    }
    // Runs whether or not the calculation was stored. When it was not, the number fixed before is
    // used.
    copyFilesOfSave(program, header.FormularIdNr, storedId);
    return stored;
}

int archiveSaveCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (program.document.AktuellesFormular == 0)
        return 0;
    // A status of 0 from the calculation context blocks saving, and a warning is shown instead.
    if (GetStatu(calculationContext()) == 0) {
        common::showMessage(programText(376, "You have changed the drive details since the last drive "
                                             "calculation.\nThis prevents you printing or saving.\nPlease start "
                                             "a new calculation!"),
                            std::string(kModelCaption), common::MessageIcon::Warning);
        return 0;
    }
    const auto number = fixArchiveNumber(program);
    if (!number)
        return 0;
    return storeCalculation(program, owner, *number);
}

// Returns false without a message when no calculation is stored under archiveId. shaftFiles is
// built before any further check, so every later return restores the shaft files.
bool LoadArchivedCalculation(HostProgram& program, long archiveId, const platform::ui::Window* owner) {
    HostArchive* archive = hostArchive();
    ArchiveStore* store = archive ? archive->store() : nullptr;
    if (!store)
        return false;
    auto stored = store->header(archiveId);
    if (!stored) {
        archive->ShowArchiveError(stored.error());
        return false;
    }
    if (!*stored)
        return false;
    const ArchiveRecord& record = **stored;
    HostDocument& document = program.document;
    ShaftFilesOfLoad shaftFiles(program, record.formId, archiveId);
    if (document.AktuellesFormular != 0) {
        const FormHeaderValues& header = document.document().header;
        if (header.FormularIdNr == record.formId) {
            // Versions are compared as numbers. An open form at 2.1 loading a calculation stored
            // at 2.3 asks first, while an equal or newer form does not.
            if (std::atof(header.FormularVersion.c_str()) < std::atof(record.formVersion.c_str()) &&
                !askYesNo(programText(209, "Incorrect file version !")))
                return false;
        } else {
            std::string title;
            recordStore().getText(formTables().Formular, document.AktuellesFormular, "Titel", title);
            const std::string text = platform::formatC(
                "%s", programText(208, "Calculation data does not coincide with current file!\n current file: %s "
                                       "(%s)\n corresponding file: %s (%s)")
                          .c_str());
            std::string shown = text;
            // Each "%s" is filled in order with the open form's title, its file name, the record's
            // produkt and its form name.
            for (const std::string* part : std::initializer_list<const std::string*>{&title, &document.FormularDateiName,
                                                                             &record.produkt, &record.formName})
                if (const std::size_t at = shown.find("%s"); at != std::string::npos)
                    shown.replace(at, 2, *part);
            if (!askYesNo(shown))
                return false;
        }
    }
    const auto formFile = storedFormFile(program, record.formName);
    if (!formFile) {
        ShowError(programText(197, "File cannot be loaded!") + "\n" + record.formName);
        return false;
    }
    // The open ends the header mode first. The shaft files are restored only after the form has
    // opened, because the open reads the copies placed by ShaftFilesOfLoad.
    if (!KopfBeenden(program, owner) || !document.OnOpenDocument(formFile->string()))
        return false;
    program.rememberOpenedFile(formFile->string());
    shaftFiles.restore();
    document.document().header.FormularVersion = record.formVersion;
    document.Gedruckt = record.gedruckt;
    document.AktuelleBerechnungsNr = static_cast<int>(archiveId);
    document.calculationNrOffered = false;
    std::optional<platform::ui::WaitCursor> busy(std::in_place);
    auto values = store->values(archiveId);
    if (!values) {
        busy.reset();
        archive->ShowArchiveError(values.error());
        return false;
    }
    const ArchiveApplied applied = applyArchiveValues(*values, archiveId);
    busy.reset();
    const int current = document.document().AktuelleSprache;
    // The language is switched only when the stored one differs and its language file exists.
    if (applied.language && *applied.language != current) {
        const std::string path = languageFilePath(document, *applied.language);
        if (!path.empty() && platform::resolveExisting(path, platform::programDirectory()))
            languageSwitchCommand(program, owner, *applied.language);
    }
    return true;
}

int archiveLoadCommand(HostProgram& program, const platform::ui::Window* owner) {
    ArchiveListSetup setup;
    setup.user = program.session.BenutzerName;
    setup.masterMode = program.session.BenutzerModus == 0;
    setup.programDirectory = programDirectory(program);
    setup.pictureDirectory = pictureDirectory(program);
    // The callbacks capture program by reference and are used only while the list dialog runs.
    setup.load = [&program](long archiveId, const platform::ui::Window* dialog) {
        return LoadArchivedCalculation(program, archiveId, dialog);
    };
    setup.view = [&program](long archiveId, const platform::ui::Window* dialog) {
        ViewArchivedPages(archiveId, pictureDirectory(program), dialog);
    };
    setup.print = [&program](long archiveId, const platform::ui::Window* dialog) {
        PrintArchivedPages(archiveId, pictureDirectory(program), dialog);
    };
    // The list dialog returns 1 only when a calculation was loaded. Only then do the load
    // commands, refreshes and the clearing of the changed flag run.
    if (runArchiveListDialog(owner, setup) != 1)
        return 0;
    HostDocument& document = program.document;
    runCalculationLoadedCommands(document.FormelnUebersetzt == 1);
    ListenWerteAktualisieren();
    AllePlazierungenAktualisieren();
    if (document.repaint)
        document.repaint();
    document.WerteGeaendert = 0;
    return 1;
}

// Available only in master mode. Collects the short names of the open form's variables and skips
// any whose Kurz cannot be read.
int databaseConfigCommand(HostProgram& program, const platform::ui::Window* owner) {
    if (!masterMode(program.session))
        return 0;
    std::vector<std::string> kurzNames;
    if (program.document.AktuellesFormular != 0) {
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().Variable;
        for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
            std::string kurz;
            if (store.getText(table, nr, "Kurz", kurz))
                kurzNames.push_back(kurz);
        }
    }
    return runDatabaseConfigDialog(owner, kurzNames, programDirectory(program));
}

// Returns true, letting the caller go on, when there is nothing to save or the user declines. It
// returns false only when a save was attempted and nothing was stored.
bool askToArchiveChanges(HostProgram& program, const platform::ui::Window* owner) {
    HostDocument& document = program.document;
    if (!document.WerteGeaendert || document.AktuellesFormular == 0 || GetStatu(calculationContext()) == 0)
        return true;
    platform::ui::beep();
    const auto answer = askUser(programText(324, "Do you want to save the calculation?"), kModelCaption,
                                common::MessageButtons::YesNo);
    if (answer != common::MessageAnswer::Yes)
        return true;
    return archiveSaveCommand(program, owner) == 1;
}

} // namespace host
