// The host's form document: the open form's file, its load pipeline, a new form, saving and closing.
#pragma once

#include "host/draw/form_pages.h"
#include "host/model/form_document.h"
#include "host/model/form_languages.h"
#include "host/shell/program/file_chooser.h"
#include "host/shell/program/suite_files.h"
#include "platform/base/file_stamp.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The values a new form starts from (the new-form dialog fills them).
struct NewFormValues {
    std::string directory;
    std::string fileName;
    std::string title;
    std::string description;
    std::string size = "DIN-A4";
};

// Who works with the program: the user mode, the name given at the login and the access level its password
// gave (at most one of the two; the calculation programs read it in BEARB, level 1 also frees the constants).
struct HostSession {
    int BenutzerModus = 1; // 1 user mode, 0 master mode
    std::string BenutzerName;
    bool accessLevel1 = false;
    bool accessLevel2 = false;
};

// The open form of the program. It owns two form documents: a form is read into the spare one and becomes
// the open form only when the read succeeded, so a file that is no form, of another version, truncated or
// missing leaves the open form as it was. The document it makes current is the open one; the drawing state
// is the program's `pages`.
class HostDocument {
public:
    HostDocument(FormPages& pages, HostSession& session);
    ~HostDocument();
    HostDocument(const HostDocument&) = delete;
    HostDocument& operator=(const HostDocument&) = delete;

    // Creates the form tables of both documents and makes the open one current; 1, or 0 when a table could
    // not be made.
    int createTables();

    FormDocument& document() { return *open_; }

    // `LoadFormIntoView`: reads the form and runs the load pipeline; 1 loaded, 0 not (the form file's reader
    // has shown why, and the open form is unchanged).
    int LoadFormIntoView(std::string_view path);
    // `OnOpenDocument`: the load of the form at `path` (a reload when it is the open one).
    int OnOpenDocument(std::string_view path) { return LoadFormIntoView(path); }
    // `NeuesFormularAnlegen`: an empty form of one page from the values; 1, or 0 after message 161.
    int NeuesFormularAnlegen(const NewFormValues& values);
    // `NeueBerechnungsNr`: the calculation number 0, or, when the variable DBSID is placed and the installed
    // archive answers, its highest number + 1, shown as "%06ld" in DBSID's first placement.
    void NeueBerechnungsNr();
    // Save: the open form to its own file; 1 and WerteGeaendert 0, or 0 (the changed flag stays) after the
    // writer's message, or after message 233 when the form was opened from the name of a settings or data file
    // (isSettingsOrDataFile). When the file was changed by someone else since it was opened or saved here, asks
    // first: overwrite it, save under another name (the file dialog), or do not save (0).
    int save();
    // Save As: the open form to `path`, which becomes the open form's path, WerteGeaendert 0. Writes that
    // writeRefused() refuses are refused. Over the form's own file it asks as save() does when the file was
    // changed by someone else.
    int saveAs(std::string_view path);
    // Whether a save to `path` is refused: in every mode a settings or data file of the suite
    // (isSettingsOrDataFile), in user mode also the form's own file unless "Speichern unter mit gleichem Name" is
    // set, and any file isSuiteFile() names. A refusal is told with message 233.
    bool writeRefused(std::string_view path);
    // The file dialog of a save, shown again after each name writeRefused() refuses; `complete` completes a
    // chosen name (a default extension). Nothing on Cancel.
    std::optional<std::string> chooseSaveTarget(const platform::ui::Window* owner, const FileRequest& request,
                                                const std::function<std::string(std::string)>& complete = {});
    // Whether `path` is a file a user may never write over: a shipped project form or one of its language files
    // in the form directory, a file of the installation or a settings file of the suite, whether it exists or not.
    bool isSuiteFile(std::string_view path) const;
    // Whether `path` is a settings file or a data file of the suite (host::isSettingsOrDataFile), which no form is
    // saved over in any mode.
    bool isSettingsOrDataFile(std::string_view path) const;
    // `FormularSchliessen`: empties the form, closes its graphic windows and forgets it.
    void FormularSchliessen();

    // `SetTitle`: "title - user" of the open form ("(not named)" without a title), empty with no form.
    std::string title() const;
    // The path of the open form's file; empty when none.
    std::string formPath() const;

    // Form state.
    std::string FormularVerzeichnis; // without a trailing separator
    std::string FormularDateiName;   // empty: no form
    std::string loadedFileName;      // as last loaded
    ObjNr AktuellesFormular = 0;
    int WerteGeaendert = 0;
    int TexteGeaendert = 0;
    // An edit of the form itself (elements, variables, texts, conditions) not yet in its file: a load, a new
    // form, a save and a close clear it; a calculation loaded from the archive leaves it.
    bool formEdited = false;
    void markFormEdited() {
        WerteGeaendert = 1;
        formEdited = true;
    }
    int FormelnUebersetzt = 0;
    int AktuelleBerechnungsNr = 0;
    // True while AktuelleBerechnungsNr is a number this host only proposed (at open or by a new number), not one
    // it saved or loaded: another host may have taken it since, so a save never offers to replace it.
    bool calculationNrOffered = false;
    // `Gedruckt`: 1 once the open calculation was printed; a loaded calculation brings its stored flag.
    int Gedruckt = 0;
    int pageCount = 1;
    // The languages the open form has files for (the language menu's items), from the load.
    std::vector<FormLanguage> sprachen;

    // Called with the name of each load step as it starts ("read", "languages", "regions", "graphic windows", "page
    // ends", "date", "input order", "compile", "links", "calculate", "calculation number", "output status", "event
    // commands", "pages", "shaft program", "user", "list values", "repaint", "status"): the view and tests follow
    // the pipeline through it.
    std::function<void(std::string_view step)> onLoadStep;
    // Repaints the form view (the pipeline's last paint, a new form).
    std::function<void()> repaint;
    // Shows the wait box with `text` while a form loads; it goes when the returned handle is released.
    std::function<std::shared_ptr<void>(const std::string& text)> showWait;
    // Makes the wait for the form file `path` while another program holds it: each call of the returned function
    // pauses in a box the user can cancel and answers false once the user gave up; the box goes with the function.
    // Without it a save waits a moment on its own and then gives up.
    std::function<std::function<bool()>(const std::string& path)> waitForBusyFile;

private:
    void step(std::string_view name) const;
    void resetView();
    // Notes the version of the open form's file that this host has read or written.
    void rememberFileVersion();
    enum class OwnFileChoice { Overwrite, OtherName, Cancel };
    // The user's choice for the open form's file, changed by someone else.
    OwnFileChoice askWhenChangedElsewhere() const;
    // Writes the open form over its own file when the file is as this host left it (checked and written under
    // the file's lock), else as the user chooses: overwrite, save under another name, or not at all. 1 saved
    // (WerteGeaendert 0), 0 not.
    int saveOwnFile();
    // Where the suite's settings and data files lie, as the open form's settings and the data sources say.
    SuiteFileLocations suiteFileLocations() const;
    int saveUnderAnotherName();

    FormPages& pages_;
    HostSession& session_;
    std::unique_ptr<FormDocument> open_;
    std::unique_ptr<FormDocument> spare_;
    std::optional<platform::FileStamp> fileVersion_; // of the open form's file when read or written here
};

// Today's local date as "%d.%m.%Y".
std::string todayLocal();

// `DatumHeuteSetzen`: today's local date "%d.%m.%Y" into every placement of the variable DATUM, each redrawn;
// 1 when one was set.
int DatumHeuteSetzen();
// `DatumSetzen`: `text` into the first placement of the variable DATUM, redrawn; 0 when DATUM or its placement is
// missing.
int DatumSetzen(const std::string& text);

} // namespace host
