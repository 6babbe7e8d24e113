// The host's form document: the load pipeline, a new form, save, save as and close.
#include "host/shell/program/host_document.h"

#include "host/data/host_connections.h"
#include "host/data/program_calls.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_elements.h"
#include "host/draw/form_printing.h"
#include "host/draw/form_records.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/input_order.h"
#include "host/draw/page_geometry.h"
#include "host/draw/placed_values.h"
#include "host/model/calculation_archive.h"
#include "host/model/dependencies.h"
#include "host/model/form_file.h"
#include "host/model/form_file_paths.h"
#include "host/model/form_links.h"
#include "host/model/formula_store_adapter.h"
#include "host/model/input_checks.h"
#include "host/model/recalculation.h"
#include "host/model/shaft_file_link.h"
#include "host/model/user_messages.h"
#include "host/shell/program/busy_file_text.h"
#include "host/shell/program/changed_elsewhere_question.h"
#include "host/shell/program/file_chooser.h"
#include "host/shell/program/login.h"
#include "host/shell/program/shipped_forms.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace host {
namespace {

// Each byte goes through unsigned char, so bytes above 127 are valid arguments for std::toupper;
// the path comparisons below ignore case through this.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Splits a Windows-style or Linux path into its directory (no trailing separator) and file name.
void splitPath(std::string_view path, std::string& directory, std::string& fileName) {
    // The last backslash or slash splits the path: "C:\\Forms\\a.dlp" gives "C:\\Forms" and
    // "a.dlp". A path with no separator leaves the directory empty and is all file name.
    const size_t slash = path.find_last_of("\\/");
    if (slash == std::string_view::npos) {
        directory.clear();
        fileName = std::string(path);
        return;
    }
    directory = std::string(path.substr(0, slash));
    fileName = std::string(path.substr(slash + 1));
}

// Walks every element record in the store's order; a record that fails to read is skipped rather
// than ending the search.
bool anyElementOfType(char typ) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().FonElement;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Element element;
        if (readElement(nr, element) && element.Typ == typ)
            return true;
    }
    return false;
}

// Text records whose RgnNr is -2 or -3 are the ones this test counts; LoadFormIntoView runs
// runFormLoadedCommands only when one is found.
bool anyEventCommand() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Text;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        TextRecord text;
        if (readText(nr, text) && (text.RgnNr == -2 || text.RgnNr == -3))
            return true;
    }
    return false;
}

// A variable formula beginning with '$' is what this test looks for; only then does loading call
// VerknuepfungenAufloesen.
bool anyLinkFormula() {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        std::string formel;
        if (store.getText(table, nr, "Formel", formel) && formel.starts_with('$'))
            return true;
    }
    return false;
}

// Linear search by short name: the first match wins and 0 means none, which callers such as
// firstPlacementOf pass straight through.
ObjNr variableByKurz(std::string_view kurz) {
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        VariableView variable;
        if (readVariable(nr, variable) && variable.Kurz == kurz)
            return nr;
    }
    return 0;
}

// 0 in gives 0 out without a lookup, so a missing variable needs no separate check. Otherwise the
// answer is the first placement whose VarObj is the variable.
ObjNr firstPlacementOf(ObjNr variable) {
    if (variable == 0)
        return 0;
    return recordStore().FindObjekt(formTables().Plazierung, 0, "VarObj", FieldValue(variable));
}

// The form's shaft data file: its name with the last three characters replaced by ASC.
std::string shaftFileName(const std::string& formFileName) {
    // "FORM.DLP" becomes "FORM.ASC"; a name shorter than three characters gets ASC appended
    // instead.
    if (formFileName.size() < 3)
        return formFileName + "ASC";
    return formFileName.substr(0, formFileName.size() - 3) + "ASC";
}

// The refusal of a save to a file this user may not write over.
void tellNoAccess() {
    askUser(programText(233, "You have no access permission to this file"), kModelCaption, common::MessageButtons::Ok);
}

} // namespace

// localtime_r fills a local struct instead of a shared static one. The text is
// day.month.four-digit year with leading zeros, 10 characters plus the terminator, well inside the
// 16-byte buffer.
std::string todayLocal() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// Writes today's date into every placement of the variable DATUM and refreshes each one written.
// The answer is 1 if at least one write succeeded, and 0 when there is no such variable or nothing
// was written.
int DatumHeuteSetzen() {
    const ObjNr datum = variableByKurz("DATUM");
    if (datum == 0)
        return 0;
    const std::string today = todayLocal();
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Plazierung;
    int set = 0;
    for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
        Placement placement;
        if (!readPlacement(nr, placement) || placement.VarObj != datum)
            continue;
        placement.Inhalt = today;
        if (writePlacement(placement)) {
            PlazierObjAktuell(nr);
            set = 1;
        }
    }
    return set;
}

// Unlike DatumHeuteSetzen, only the first placement of DATUM gets the text. The answer is 0 when
// there is no such placement or the write fails.
int DatumSetzen(const std::string& text) {
    const ObjNr placement = firstPlacementOf(variableByKurz("DATUM"));
    if (placement == 0 || !recordStore().setText(formTables().Plazierung, placement, "Inhalt", text))
        return 0;
    PlazierObjAktuell(placement);
    return 1;
}

// Two documents are kept: open_ is the form shown, and spare_ receives the next load, so a failed
// read leaves the open form untouched.
HostDocument::HostDocument(FormPages& pages, HostSession& session)
    : pages_(pages), session_(session), open_(std::make_unique<FormDocument>()),
      spare_(std::make_unique<FormDocument>()) {}

// The global current document is cleared only if it still points at this object's open form, so it
// is not left pointing at a destroyed document.
HostDocument::~HostDocument() {
    if (open_->isCurrent())
        setCurrentFormDocument(nullptr);
}

// Both documents need their tables before any load swaps them; the open one becomes current only
// when both succeed.
int HostDocument::createTables() {
    if (!spare_->createFormKlassen() || !open_->createFormKlassen())
        return 0;
    setCurrentFormDocument(open_.get());
    return 1;
}

// Reports each stage of a load to the optional hook; without a hook the steps are silent.
void HostDocument::step(std::string_view name) const {
    if (onLoadStep)
        onLoadStep(name);
}

// Drops what the view held of the previous form (graphic windows, regions, scroll offsets, input
// order, marked to be rebuilt, the edited region) and takes over the session's mode.
void HostDocument::resetView() {
    closeAllGraphicWindows();
    pages_.regions.clear();
    pages_.ScrollX = 0;
    pages_.ScrollY = 0;
    pages_.EingabeReihenfolge.clear();
    pages_.ReihenfolgeNeu = true;
    pages_.EingabeIndex = 0;
    pages_.editedRegion = -1;
    pages_.reported.clear();
    pages_.BenutzerModus = session_.BenutzerModus;
}

int HostDocument::LoadFormIntoView(std::string_view path) {
    // A print or its dialogs are using the open form.
    if (printJobRunning())
        return 0;
    std::string folder, name;
    splitPath(path, folder, name);
    // The wait indicator lasts as long as this shared_ptr, that is, to the end of the load on
    // every return path. Without a showWait hook there is none.
    const std::shared_ptr<void> wait =
        showWait ? showWait(platform::formatC(programText(117, "Load File: %s").c_str(), name.c_str())) : nullptr;
    // The form is read into the spare document; the open form is replaced only once the file has been read.
    step("read");
    // The spare takes the open document's settings and header before its records are cleared, so
    // the read starts from the same settings.
    spare_->settings = open_->settings;
    spare_->header = open_->header;
    spare_->clear();
    ObjNr formular = 0;
    platform::FileStamp readStamp;
    {
        // The spare is current only inside this scope. The guard ends before the swap, which then
        // makes the new open document current.
        CurrentFormDocument reading(*spare_);
        formular = FormularLadenErstesObjekt(path, spare_->tables.Formular, &readStamp);
    }
    // A failed read returns before the swap, so the open form, its view state and its file version
    // stay as they were.
    if (formular == 0)
        return 0;
    // After the swap the old form sits in spare_ and is cleared, ready to receive the next load.
    std::swap(open_, spare_);
    setCurrentFormDocument(open_.get());
    spare_->clear();

    FormDocument& document = *open_;
    document.AktuelleSprache = 30;
    splitPath(path, FormularVerzeichnis, FormularDateiName);
    loadedFileName = FormularDateiName;
    // The version that was read: a save by another host since then must not go unnoticed.
    fileVersion_ = readStamp;
    AktuellesFormular = formular;
    step("languages");
    sprachen.clear();
    const std::filesystem::path programDirectory = platform::programDirectory();
    // Languages are looked up only when the form's directory resolves to an existing one; a
    // relative directory is resolved against the program directory.
    if (auto directory = platform::resolveExisting(FormularVerzeichnis, programDirectory))
        sprachen = formLanguages(*directory, FormularDateiName, programDirectory / kSprachTabelle);
    resetView();
    SeitenAnzahlErmitteln();
    formWindow().closeResultBrowser();
    WerteGeaendert = 0;
    TexteGeaendert = 0;
    formEdited = false;

    step("regions");
    buildRegionTable();
    step("graphic windows");
    createGraphicWindowsOfForm();
    // Page-end elements are created only when the form has no element of type 'P'.
    if (!anyElementOfType('P')) {
        step("page ends");
        SeitenMarkenAnlegen();
    }
    step("date");
    DatumHeuteSetzen();
    step("input order");
    readInputOrderOfForm(path);
    step("compile");
    // The compile result gates the calculation below and is passed on to the form-loaded commands.
    FormelnUebersetzt = BuildZuordnung(document.calculation);
    bool linked = false;
    if (anyLinkFormula()) {
        step("links");
        linked = VerknuepfungenAufloesen() != 0;
    }
    const bool hasPlacements = document.store.NextObjekt(document.tables.Plazierung, 0) != 0;
    // Calculation runs only when links were resolved or the header asks for calculation after
    // loading. It also needs compiled formulas and at least one placement.
    if ((linked || document.header.BerechnenNachLaden) && FormelnUebersetzt && hasPlacements) {
        step("calculate");
        FormularBerechnen(document.calculation);
        AllePlazierungenAktualisieren();
    }
    Gedruckt = 0;
    // Only the step report depends on DBSID here, since the if has no braces. NeueBerechnungsNr
    // runs on every load and checks for DBSID itself.
    if (firstPlacementOf(variableByKurz("DBSID")) != 0)
        step("calculation number");
    NeueBerechnungsNr();
    // The output status is reset only when automatic calculation is off.
    if (!document.settings.AutoBerechnung) {
        step("output status");
        AusgabeStatusZuruecksetzen(document.calculation);
    }
    if (anyEventCommand()) {
        step("event commands");
        runFormLoadedCommands(FormelnUebersetzt != 0);
    }
    step("pages");
    pageCount = SeitenAnzahlBerechnen();
    document.header.hasShaftFile = false;
    // The shaft program runs only when the shaft data file exists beside the form; hasShaftFile
    // records whether that run answered non-zero.
    if (existingFile(joinPath(FormularVerzeichnis, shaftFileName(FormularDateiName)))) {
        step("shaft program");
        document.header.hasShaftFile =
            common::installed<ShaftFileLink>().RunShaftProgram(FormularVerzeichnis, FormularDateiName) != 0;
    }
    if (variableByKurz("BEARB") != 0) {
        // The user's name and access level, as a login puts them in.
        step("user");
        BearbStatusSetzen(session_);
        StoreUserInForm(session_);
    }
    step("list values");
    ListenWerteAktualisieren();
    step("repaint");
    if (repaint)
        repaint();
    formWindow().openResultBrowserForForm();
    step("status");
    // The status is 0 only in user mode with a STATU variable; master mode, or a form without
    // STATU, gets 1.
    const bool userStatus = session_.BenutzerModus == 1 && variableByKurz("STATU") != 0;
    SetStatu(document.calculation, userStatus ? 0 : 1);
    // Cleared a second time so that values the load itself wrote do not count as the user's
    // changes.
    WerteGeaendert = 0;
    return 1;
}

// The number is reset first, so without a DBSID placement or an archive answer the form has no
// calculation number. If the highest archive id is 41, "000042" goes into the placement and 42
// becomes the current number.
void HostDocument::NeueBerechnungsNr() {
    AktuelleBerechnungsNr = 0;
    calculationNrOffered = false;
    const ObjNr placement = firstPlacementOf(variableByKurz("DBSID"));
    long highest = 0;
    if (placement == 0 || !common::installed<CalculationArchive>().NextArchiveId(highest))
        return;
    const long next = highest + 1;
    recordStore().setText(formTables().Plazierung, placement, "Inhalt", platform::formatC("%06ld", next));
    AktuelleBerechnungsNr = static_cast<int>(next);
    calculationNrOffered = true;
    PlazierObjAktuell(placement);
}

// Refused while a print uses the form. Otherwise the open document is emptied and its object
// counter restarted at 0 before the form object is inserted.
int HostDocument::NeuesFormularAnlegen(const NewFormValues& values) {
    if (printJobRunning())
        return 0;
    FormDocument& document = *open_;
    document.clear();
    document.store.setObjNrZaehler(0);
    WerteGeaendert = 0;
    TexteGeaendert = 0;
    formEdited = false;
    auto& newForm = document.header.newForm;
    newForm.Pfad = values.directory;
    newForm.FileName = values.fileName;
    newForm.Titel = values.title;
    newForm.Beschreib = values.description;
    newForm.Grosse = values.size;
    AktuellesFormular = InsertFormularObjekt(document.tables.Formular);
    // An InsertFormularObjekt answer of 0 is reported as lack of memory; the emptied document is
    // then left without a form object.
    if (AktuellesFormular == 0) {
        ShowError(programText(161, "Insufficient memory available!"));
        return 0;
    }
    FormularVerzeichnis = values.directory;
    // Trailing separators are stripped so that formPath joins with exactly one: "C:\\Forms\\"
    // becomes "C:\\Forms".
    while (!FormularVerzeichnis.empty() && (FormularVerzeichnis.back() == '\\' || FormularVerzeichnis.back() == '/'))
        FormularVerzeichnis.pop_back();
    FormularDateiName = values.fileName;
    // A new form has no file version, so its first save to an existing file writes without the
    // changed-elsewhere question.
    fileVersion_.reset();
    resetView();
    pageCount = 1;
    SeitenBeschriftungVorgeben();
    SeitenMarkenAnlegen();
    SeitenAnzahlErmitteln();
    writeHeaderColours(document.header.FormularKopf, document.settings);
    if (repaint)
        repaint();
    return 1;
}

// The separator follows the directory: a backslash anywhere in it joins with a backslash,
// otherwise a slash. An empty file name gives an empty path, and an empty directory gives the bare
// name.
std::string HostDocument::formPath() const {
    if (FormularDateiName.empty())
        return {};
    if (FormularVerzeichnis.empty())
        return FormularDateiName;
    const char separator = FormularVerzeichnis.find('\\') != std::string::npos ? '\\' : '/';
    return FormularVerzeichnis + separator + FormularDateiName;
}

// No file means no stamp, which makes the next saveOwnFile write without asking.
void HostDocument::rememberFileVersion() {
    const auto file = existingFile(formPath());
    fileVersion_ = file ? platform::fileStamp(*file) : std::nullopt;
}

// Yes overwrites, No saves under another name, and Cancel or any other answer cancels.
HostDocument::OwnFileChoice HostDocument::askWhenChangedElsewhere() const {
    const std::string question = changedElsewhereQuestion(open_->AktuelleSprache, formPath());
    switch (askUser(question, kModelCaption, common::MessageButtons::YesNoCancel)) {
    case common::MessageAnswer::Yes:
        return OwnFileChoice::Overwrite;
    case common::MessageAnswer::No:
        return OwnFileChoice::OtherName;
    default:
        return OwnFileChoice::Cancel;
    }
}

int HostDocument::saveOwnFile() {
    const std::string path = formPath();
    // Loops until a write or a refusal. After Overwrite the check repeats under a fresh lock, and
    // the write happens only if the file still carries the stamp the user was asked about.
    for (;;) {
        std::optional<platform::FileStamp> seen;
        {
            // Check and write under the file's lock: another host saving the same form at the same moment
            // either writes first (this one then sees the change) or waits until this write is in place.
            const auto file = existingFile(path);
            platform::FileVersionLock::Waiting waiting;
            if (waitForBusyFile)
                waiting.waitAgain = waitForBusyFile(path);
            // A file that does not exist yet is locked by its plain path.
            const platform::FileVersionLock lock(file ? *file : std::filesystem::path(path), waiting);
            if (lock.outcome() == platform::FileVersionLock::Outcome::Cancelled ||
                lock.outcome() == platform::FileVersionLock::Outcome::TimedOut) {
                // Nothing written: the form stays open with its changes, to be saved once the file is free.
                askUser(busyFileText(open_->AktuelleSprache, path), kModelCaption, common::MessageButtons::Ok);
                return 0;
            }
            const std::optional<platform::FileStamp> now = file ? platform::fileStamp(*file) : std::nullopt;
            // Writes when no version was remembered, when the file has no stamp (it does not
            // exist), or when it is unchanged since it was read or last saved.
            if (!fileVersion_ || !now || *now == *fileVersion_) {
                if (!FormularSpeichern(path))
                    return 0;
                rememberFileVersion();
                WerteGeaendert = 0;
                formEdited = false;
                return 1;
            }
            // Overwrite means this version, as the user was told of it; a later change asks again.
            seen = now;
        }
        // The question waits for the user without the lock, so other hosts can save meanwhile.
        switch (askWhenChangedElsewhere()) {
        case OwnFileChoice::Cancel:
            return 0;
        case OwnFileChoice::OtherName:
            return saveUnderAnotherName();
        case OwnFileChoice::Overwrite:
            fileVersion_ = seen;
            break;
        }
    }
}

// Proposes the current name with "1_" in front, in the same directory: a.dlp proposes 1_a.dlp. The
// chosen path goes on to saveAs, which may itself end in saveOwnFile when it names the open form.
int HostDocument::saveUnderAnotherName() {
    const FileRequest request{.kind = FileRequest::Kind::Save,
                              .directory = FormularVerzeichnis,
                              .proposedName = "1_" + FormularDateiName,
                              .filters = {{"Formular (*.dlp)", "*.dlp"}, {"Alle Dateien (*.*)", "*.*"}},
                              .overwritePrompt = true};
    const std::optional<std::string> path = chooseSaveTarget(nullptr, request);
    if (!path || !saveAs(*path))
        return 0;
    WerteGeaendert = 0;
    return 1;
}

// An empty picture-folder setting gives an empty path. A set folder that does not exist still gets
// the path it would be written to.
SuiteFileLocations HostDocument::suiteFileLocations() const {
    const std::filesystem::path programDirectory = platform::programDirectory();
    const std::string& pictures = open_->settings.BildOrdner;
    const auto pictureDirectory = platform::resolveExisting(pictures, programDirectory);
    return {.programDirectory = programDirectory,
            .settingsDirectory = platform::userConfigDirectory(),
            .pictureDirectory = pictures.empty()   ? std::filesystem::path()
                                : pictureDirectory ? *pictureDirectory
                                                   : platform::resolveForWrite(pictures, programDirectory),
            .databaseFiles = sourceDatabaseFiles(programDirectory)};
}

// A path counts as a suite file when it is a shipped form under the configured form folder or lies
// in one of the suite locations.
bool HostDocument::isSuiteFile(std::string_view path) const {
    return host::isShippedFormFile(path, open_->settings.FormularOrdner, platform::programDirectory()) ||
           host::isSuiteFile(path, suiteFileLocations());
}

bool HostDocument::isSettingsOrDataFile(std::string_view path) const {
    return host::isSettingsOrDataFile(path, suiteFileLocations());
}

// In user mode, suite files are refused, and so is the form's own file unless
// GleicherNameSpeichern allows it. Master mode refuses only settings and data files. The own-file
// test ignores case, and a refusal is told to the user before true is returned.
bool HostDocument::writeRefused(std::string_view path) {
    const bool ownFile = upper(std::string(path)) == upper(formPath());
    if (session_.BenutzerModus == 1 ? isSuiteFile(path) || (ownFile && !open_->settings.GleicherNameSpeichern)
                                    : isSettingsOrDataFile(path)) {
        tellNoAccess();
        return true;
    }
    return false;
}

std::optional<std::string> HostDocument::chooseSaveTarget(const platform::ui::Window* owner,
                                                           const FileRequest& request,
                                                           const std::function<std::string(std::string)>& complete) {
    // A refused name is told, and another one asked for.
    for (;;) {
        std::optional<FileChoice> choice = chooseFile(owner, request);
        if (!choice || choice->path.empty())
            return std::nullopt;
        // The optional complete function may rewrite the chosen path before it is checked, so the
        // refusal test sees the final name.
        std::string path = complete ? complete(std::move(choice->path)) : std::move(choice->path);
        if (!writeRefused(path))
            return path;
    }
}

// An unnamed form answers 0. Only the settings-or-data test applies here, not writeRefused's
// user-mode rules.
int HostDocument::save() {
    if (FormularDateiName.empty())
        return 0;
    // A form opened from a settings or data file's name is not written back there.
    if (isSettingsOrDataFile(formPath())) {
        tellNoAccess();
        return 0;
    }
    return saveOwnFile();
}

int HostDocument::saveAs(std::string_view path) {
    if (writeRefused(path))
        return 0;
    // A target equal to the open form's path, in any letter case, goes through saveOwnFile with
    // its lock and version check.
    const bool ownFile = upper(std::string(path)) == upper(formPath());
    if (ownFile)
        return saveOwnFile();
    if (!FormularSpeichern(path))
        return 0;
    // The form takes the new directory and name only after a successful write, so later saves go
    // there.
    splitPath(path, FormularVerzeichnis, FormularDateiName);
    // The values are in the file now: leaving must not ask to save them again.
    WerteGeaendert = 0;
    formEdited = false;
    rememberFileVersion();
    return 1;
}

// Refused while printing. Clears the document, graphic windows and regions and forgets the name
// and version; the other view fields wait for the next load or new form.
void HostDocument::FormularSchliessen() {
    if (printJobRunning())
        return;
    open_->clear();
    closeAllGraphicWindows();
    AktuellesFormular = 0;
    pages_.regions.clear();
    FormularDateiName.clear();
    fileVersion_.reset();
    formEdited = false;
}

// Empty while no form is open. An empty Titel shows the "(not named)" text, and either way " - "
// and the session's user name follow.
std::string HostDocument::title() const {
    if (AktuellesFormular == 0)
        return {};
    std::string titel;
    recordStore().getText(open_->tables.Formular, AktuellesFormular, "Titel", titel);
    if (titel.empty())
        titel = programText(318, "(not named)");
    return titel + " - " + session_.BenutzerName;
}

} // namespace host
