// The context actions of the form view.
#include "host/shell/view/context_actions.h"

#include "host/data/user_libraries.h"
#include "host/draw/draw_services.h"
#include "host/draw/form_records.h"
#include "host/draw/input_order.h"
#include "host/draw/placed_values.h"
#include "host/draw/text_measures.h"
#include "host/draw/text_objects.h"
#include "host/model/dependencies.h"
#include "host/model/form_file_paths.h"
#include "host/model/input_checks.h"
#include "host/model/parameter_file.h"
#include "host/model/recalculation.h"
#include "host/model/user_messages.h"
#include "host/shell/view/form_view.h"
#include "platform/base/numbers.h"
#include "platform/process/command_line.h"
#include "platform/process/program_start.h"
#include "platform/process/text_editor.h"
#include "platform/ui/event_loop.h"

#include <cerrno>

namespace host {
namespace {

using platform::canvas::Rect;
using platform::canvas::Size;

// The error number reported when the editor does not start and the system gave none: file not found.
constexpr unsigned kFileNotFound = 2;

struct DirectoryAndFile {
    std::string directory; // drive and directory, without the last separator
    std::string file;      // name and extension
};

// Splits at the last backslash or slash: "C:\forms\help.hlp" gives "C:\forms" and "help.hlp",
// "help.hlp" gives an empty directory and the whole name, and a trailing separator leaves the file
// empty.
DirectoryAndFile splitFilePath(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return {{}, path};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

// The directory and the name as a path; the name alone without a directory.
std::string joinedTarget(const std::string& directory, const std::string& file) {
    // With splitFilePath this brings a backslash path back unchanged; a slash as the last
    // separator comes back as a backslash, so "a/b.hlp" becomes "a\b.hlp".
    return directory.empty() ? file : directory + "\\" + file;
}

void missingText() {
    askUser(programText(161, "Insufficient memory available!"), kModelCaption, common::MessageButtons::Ok);
}

// Each of the three button editors starts here: an unreadable text record is reported with text
// 161 and an information icon, and the edit stops with false before any dialog opens.
bool readButtonText(int region, TextRecord& text) {
    if (readText(textOfRegion(region), text))
        return true;
    common::messageSink().ask(programText(161, "Insufficient memory available!"), std::string(kModelCaption),
                              common::MessageButtons::Ok, common::MessageIcon::Information);
    return false;
}

// The button takes the size of its caption at its place; its element and region follow.
void resizeButton(HostProgram& program, int region, Element element, const std::string& caption) {
    // The hit region keeps its top-left corner and takes the new size, and the element copy gets
    // the same size from x1, y1 before it is written. Example: 80 x 17 on a region at left 10, top
    // 20 gives right 90, bottom 37.
    const Size size = buttonSizeFor(element.Typ, caption);
    Rect hit = program.pages.regions.at(region);
    hit.right = hit.left + size.cx;
    hit.bottom = hit.top + size.cy;
    program.pages.regions.set(region, hit);
    element.x2 = element.x1 + size.cx;
    element.y2 = element.y1 + size.cy;
    writeElement(element);
}

// The text record is written before the element and region are sized to its caption; the flags
// make the regions and the form count as changed.
void buttonChanged(HostProgram& program, int region, const Element& element, const TextRecord& text) {
    writeText(text);
    resizeButton(program, region, element, text.font.faceName);
    program.editing.RegionenGeaendert = true;
    program.document.markFormEdited();
}

// Toggles a placed value between VarTyp 2 and VarTyp 0 or 1; an unreadable placement or variable,
// or any other VarTyp, changes nothing.
void switchValue(HostProgram& program, const EntrySettings& settings, int region) {
    Placement placement;
    VariableView variable;
    if (!readPlacement(placementOfRegion(region), placement) || !readVariable(placement.VarObj, variable))
        return;
    RecordStore& store = recordStore();
    const KlasseHandle table = formTables().Variable;
    FormPages& pages = program.pages;
    // VarTyp 2 becomes 0; after the placement and the input order are refreshed, the focus goes to
    // this field's position in the new order.
    if (variable.VarTyp == 2) {
        platform::ui::WaitCursor cursor;
        store.setInt(table, variable.nr, "VarTyp", 0);
        PlazierObjAktuell(placement.nr);
        EingabeReihenfolgeBilden();
        pages.EingabeIndex = EingabeFeldIndex(region);
        return;
    }
    // Only a VarTyp 0 or 1 with a formula can become VarTyp 2; an empty formula leaves the
    // variable as it is.
    if ((variable.VarTyp != 0 && variable.VarTyp != 1) || variable.Formel.empty())
        return;
    platform::ui::WaitCursor cursor;
    store.setInt(table, variable.nr, "VarTyp", 2);
    // The field's position is read before the order is rebuilt. When it lies before the focus, the
    // index moves down by one, the shift one fewer earlier entry causes: position 2 with focus 5
    // gives focus 4.
    const int position = EingabeFeldIndex(region);
    if (position >= 0 && position < pages.EingabeIndex)
        --pages.EingabeIndex;
    PlazierObjAktuell(placement.nr);
    EingabeReihenfolgeBilden();
    // The formulas are translated again; only a result of 1 with automatic calculation on
    // recalculates the form, and the limit check runs only after such a recalculation.
    program.document.FormelnUebersetzt = BuildZuordnung();
    if (program.document.FormelnUebersetzt == 1 && settings.AutoBerechnung != 0) {
        FormularBerechnen();
        if (settings.GrenzwertPruefung != 0)
            EingabenPruefen();
    }
}

// The file opens in the configured text editor, started with an argument vector.
void openTextFile(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text)) {
        missingText();
        return;
    }
    const std::string named = textFilePath(text.Inhalt);
    const std::optional<std::filesystem::path> existing = existingFile(named);
    // A file found under the name is opened where it is; otherwise the editor gets the path
    // pathToWrite gives for the name.
    const std::string path = existing ? existing->string() : pathToWrite(named).string();
    const std::string editor = parameter().EditorProgramm;
    const std::string command = platform::textEditorCommandText(editor, path);
    platform::StartOptions options;
    options.chain = platform::ChainMembership::leave;
    // errno is cleared so that a value left by an earlier call is not reported; a failed start
    // without errno reports 2, as "<command> Err-nr.:2.".
    errno = 0;
    if (platform::startTextEditor(editor, path, options).ok())
        return;
    const unsigned number = errno != 0 ? static_cast<unsigned>(errno) : kFileNotFound;
    askUser(platform::formatC("%s Err-nr.:%u.", command.c_str(), number), kModelCaption, common::MessageButtons::Ok);
}

bool isLabelOfValue(int region) {
    Element next;
    return readElement(elementOfRegion(region + 1), next) && next.Typ == 'V';
}

// The help button keeps its path in Inhalt, its caption in the font face, its topic in the font
// height and its controlling variable in Color, the fields pressHelpButton reads; the tool
// defaults take them before the dialog, so they keep them even when it is not confirmed.
void editHelpButton(HostProgram& program, const platform::ui::Window* owner, ButtonTargetDialogs& dialogs, int region,
                    const Element& element) {
    TextRecord text;
    if (!readButtonText(region, text))
        return;
    const DirectoryAndFile target = splitFilePath(text.Inhalt);
    WerkzeugVorgaben& vorgaben = program.editing.vorgaben;
    vorgaben.Verzeichnis = target.directory;
    vorgaben.Datei = target.file;
    vorgaben.Beschriftung = text.font.faceName;
    vorgaben.HilfeThema = text.font.height;
    vorgaben.SteuerVariable = text.Color;
    HelpLinkRequest request{vorgaben.Verzeichnis, vorgaben.Datei, vorgaben.Beschriftung, vorgaben.HilfeThema,
                            vorgaben.SteuerVariable};
    if (dialogs.helpLink(owner, request) != 1)
        return;
    vorgaben.Verzeichnis = request.Directory;
    vorgaben.Datei = request.FileName;
    vorgaben.Beschriftung = request.Caption;
    vorgaben.HilfeThema = request.Index;
    vorgaben.SteuerVariable = request.Variable;
    // Only a dialog result of 1 reaches here; the record takes the joined path and the new values,
    // and buttonChanged sizes the button to the new caption.
    text.Inhalt = joinedTarget(request.Directory, request.FileName);
    text.font.faceName = request.Caption;
    text.font.height = request.Index;
    text.Color = static_cast<std::int32_t>(request.Variable);
    buttonChanged(program, region, element, text);
}

// A program button's Inhalt is a command, program then parameters; the font width holds the call
// kind, which is mirrored into the element's Pen.
void editProgramButton(HostProgram& program, const platform::ui::Window* owner, ButtonTargetDialogs& dialogs,
                       int region, Element element) {
    TextRecord text;
    if (!readButtonText(region, text))
        return;
    WerkzeugVorgaben& vorgaben = program.editing.vorgaben;
    vorgaben.Aufrufart = text.font.width;
    const ProgramAndParameter command = splitProgramCommand(text.Inhalt);
    // Only the program part is split into directory and file; the parameters follow the file after
    // one blank, so "calc.exe" with "-x" becomes "calc.exe -x".
    const DirectoryAndFile target = splitFilePath(command.program);
    vorgaben.Verzeichnis = target.directory;
    vorgaben.Datei = command.parameter.empty() ? target.file : target.file + " " + command.parameter;
    vorgaben.Beschriftung = text.font.faceName;
    ProgramCallSettings settings = programCallSettings();
    settings.programName = vorgaben.Datei;
    settings.directory = vorgaben.Verzeichnis;
    settings.label = vorgaben.Beschriftung;
    settings.autoCall = false;
    settings.languageChange = vorgaben.Aufrufart != 0;
    if (dialogs.programCall(owner, settings) != 1)
        return;
    vorgaben.Verzeichnis = settings.directory;
    vorgaben.Datei = settings.programName;
    vorgaben.Beschriftung = settings.label.empty() ? programText(301, "Program interface") : settings.label;
    vorgaben.Aufrufart = settings.languageChange ? 1 : 0;
    // The stored command is the directory joined to the program name with its parameters; an empty
    // label has already fallen back to text 301, so the button always has a caption.
    text.Inhalt = joinedTarget(vorgaben.Verzeichnis, vorgaben.Datei);
    text.font.faceName = vorgaben.Beschriftung;
    text.font.width = vorgaben.Aufrufart;
    element.Pen = vorgaben.Aufrufart;
    buttonChanged(program, region, element, text);
}

// A library button's Inhalt is a call text that DllAufruf parses into library, function and
// parameter; caption and call kind sit in the font as with program buttons.
void editLibraryButton(HostProgram& program, const platform::ui::Window* owner, ButtonTargetDialogs& dialogs,
                       int region, Element element) {
    TextRecord text;
    if (!readButtonText(region, text))
        return;
    const DllAufruf parts(text.Inhalt);
    WerkzeugVorgaben& vorgaben = program.editing.vorgaben;
    vorgaben.Beschriftung = text.font.faceName;
    vorgaben.Aufrufart = text.font.width;
    DllCall call{parts.library, parts.function, parts.parameter, vorgaben.Beschriftung};
    ProgramCallSettings settings = programCallSettings();
    settings.autoCall = false;
    settings.languageChange = vorgaben.Aufrufart != 0;
    if (dialogs.libraryCall(owner, call, settings) != 1)
        return;
    // After OK the call is stored as dllCallText writes it, in both the tool defaults' directory
    // field and Inhalt.
    vorgaben.Verzeichnis = dllCallText(call);
    vorgaben.Beschriftung = call.caption.empty() ? programText(301, "Program interface") : call.caption;
    vorgaben.Aufrufart = settings.languageChange ? 1 : 0;
    text.Inhalt = vorgaben.Verzeichnis;
    text.font.faceName = vorgaben.Beschriftung;
    text.font.width = vorgaben.Aufrufart;
    element.Pen = vorgaben.Aufrufart;
    buttonChanged(program, region, element, text);
}

} // namespace

int ButtonTargetDialogs::helpLink(const platform::ui::Window* owner, HelpLinkRequest& request) {
    return runHelpLinkDialog(owner, request);
}

int ButtonTargetDialogs::programCall(const platform::ui::Window* owner, ProgramCallSettings& settings) {
    return runProgramInterfaceDialog(owner, settings);
}

int ButtonTargetDialogs::libraryCall(const platform::ui::Window* owner, DllCall& call, ProgramCallSettings& settings) {
    return runDllFileDialog(owner, userLibraryDirectory(), call, settings);
}

// Leading blanks are skipped. A leading quote runs the program to the closing quote, quotes kept;
// otherwise the program ends at the next blank. Example: '  "C:\P F\c.exe"  -x 1' gives '"C:\P
// F\c.exe"' and '-x 1'.
ProgramAndParameter splitProgramCommand(const std::string& command) {
    const std::size_t start = command.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    std::size_t end = std::string::npos;
    if (command[start] == '"') {
        const std::size_t closing = command.find('"', start + 1);
        // An unclosed quote makes the whole rest the program and leaves the parameter empty.
        end = closing == std::string::npos ? std::string::npos : closing + 1;
    } else {
        end = command.find(' ', start);
    }
    ProgramAndParameter parts;
    parts.program = command.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end != std::string::npos) {
        // The parameter starts at the first non-blank after the program and keeps trailing blanks;
        // only blanks after the program give an empty parameter, and an empty or all-blank command
        // gives two empty parts.
        const std::size_t rest = command.find_first_not_of(' ', end);
        if (rest != std::string::npos)
            parts.parameter = command.substr(rest);
    }
    return parts;
}

Size buttonSizeFor(char typ, const std::string& caption) {
    WindowTextMeasures measures;
    return buttonSize(typ, caption, measures);
}

// The leave callback, when set, runs before the marks are cleared. Without a current form, a
// region or a readable element the function returns before the repaint.
void runContextAction(HostProgram& program, const EntrySettings& settings, const platform::ui::Window* owner,
                      platform::canvas::Point at, ButtonTargetDialogs& dialogs) {
    EditingSession& editing = program.editing;
    if (editing.markiert.any()) {
        if (editing.markierungVerlassen)
            editing.markierungVerlassen();
        editing.markiert.clear();
    }
    if (program.document.AktuellesFormular == 0)
        return;
    const int region = RegionUnterPunkt(program.pages.regions, at);
    Element element;
    if (region < 0 || !readElement(elementOfRegion(region), element))
        return;
    // Help, program and library buttons are edited only with BenutzerModus 0 and the toolbox
    // shown; otherwise their click does nothing.
    const bool editsButtons = program.session.BenutzerModus == 0 && settings.WerkzeugleisteSichtbar;
    switch (element.Typ) {
    case 'V':
        switchValue(program, settings, region);
        break;
    case 't':
        openTextFile(region);
        break;
    case 'T':
        // A text whose next region holds a 'V' element is not edited in place, and nothing is
        // edited without the callback.
        if (!isLabelOfValue(region) && editing.editTextInPlace)
            editing.editTextInPlace(region);
        break;
    case 'H':
        if (editsButtons)
            editHelpButton(program, owner, dialogs, region, element);
        break;
    case 'S':
        if (editsButtons)
            editProgramButton(program, owner, dialogs, region, element);
        break;
    case 's':
        if (editsButtons)
            editLibraryButton(program, owner, dialogs, region, element);
        break;
    default:
        break;
    }
    if (program.document.repaint)
        program.document.repaint();
}

} // namespace host
