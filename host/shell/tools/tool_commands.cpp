// The editing toolbox's commands.
#include "host/shell/tools/tool_commands.h"

#include "common/message_sink.h"
#include "host/draw/form_pages.h"
#include "host/draw/input_order.h"
#include "host/draw/picture_files.h"
#include "host/model/dependencies.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/calls/event_command_insert.h"
#include "host/shell/dialogs/calls/event_command_list.h"
#include "host/shell/dialogs/common/colour_font_choice.h"
#include "host/shell/dialogs/editors/text_link_list_dialog.h"
#include "host/shell/dialogs/elements/graphic_import_dialog.h"
#include "host/shell/dialogs/variables/placement_dialogs.h"
#include "host/shell/dialogs/variables/variable_status_dialogs.h"
#include "host/shell/program/after_dialog_rules.h"

#include <algorithm>

namespace host {

using namespace command;

// Each entry pairs a command id with two texts. Some ids here, such as kFontTool, kGrid, the
// alignments and the header commands, are not in `ids()`, so `handles` is false for them and `run`
// returns 0.
const std::vector<ToolboxButton>& toolboxButtons() {
    static const std::vector<ToolboxButton> buttons{
        {kInputMode, "Eingabe", "Eingabe."},
        {kPlacementOptions, "Variable-Plazierung Option", "Varibale-Plazierung Option einstellen."},
        {kVariableStatus, "Status ändern", "Status ändern."},
        {kFieldLength, "Feldlänge einstellen", "Variable-Feldlänge einstellen."},
        {kPlaceVariable, "Variable plazieren", "Variable plazieren."},
        {kEditVariable, "Variable editieren", "Variable editieren."},
        {kMove, "Element verschieben", "Element verschieben."},
        {kColour, "Farbeinstellung", "Farbeinstellung."},
        {kFontTool, "Schriftart ändern", "Schriftart ändern."},
        {kText, "Text plazieren", "Text plazieren."},
        {kEditText, "Text editierten", "Text editierten."},
        {kTextFile, "Textdatei einfügen", "Textdatei einfügen."},
        {kDeleteTool, "Element löschen", "Löschent."},
        {kMark, "Element(e) markieren", "Element(e) markieren."},
        {kGrid, "Raster ein/aus", "Raster ein/aus."},
        {kProgramButton, "Programm einbinden", "Extern Programm einbinden."},
        {kProgramCallList, "Programm-Einbindung editieren", "Programm-Einbindung editieren."},
        {kGraphicImport, "Grafik im-/exportieren", "Grafik im-/exportieren."},
        {kGraphicWindow, "Dynamische Grafik", "Dynamische Grafik."},
        {kDesignButton, "Auslegungsberechung", "Auslegungsberechung."},
        {kHelpButton, "Online-Hilfe plazieren", "Online-Hilfe plazieren."},
        {kLine, "Linie zeichnen", "Linie zeichnen."},
        {kArc, "Kreisbogen zeichnen", "Kreisbogen zeichnen."},
        {kRectangle, "Rechteck zeichnen", "Rechteck zeichnen."},
        {kFilledRectangle, "Gefülltes Rechteck zeichnen", "Gefülltes Rechteck zeichnen."},
        {kEllipse, "Kreis zeichnen", "Kreis zeichnen."},
        {kFilledEllipse, "Gefüllten Kreis zeichnen", "Gefüllten Kreis zeichnen."},
        {kAlignLeft, "Linksbündig ausrichten", "Linksbündig ausrichten."},
        {kAlignRight, "Rechtsbündig ausrichten", "Rechtsbündig ausrichten."},
        {kCentre, "Zentrieren", "Zentrieren."},
        {kLineSpacing, "Zeile Abstand", "Zeile Abstand."},
        {kHeader, "Formularkopf erzeugen/editieren", "Formularkopf erzeugen/editieren."},
        {kHeaderLoad, "Formularkopf laden", "Formularkopf laden."},
        {kJoinTexts, "Textblöcke verbinden", "Textblöcke verbinden."},
        {kTextLinks, "Textblockverbindung editieren", "Textblockverbindung editieren."},
    };
    return buttons;
}

// The shell's dialogs.
int ShellToolDialogs::variableStatus(VariableChanges& changes) { return runVariableStatusDialog(owner_, changes); }
int ShellToolDialogs::outputFormat(VariableChanges& changes) { return runOutputFormatDialog(owner_, changes); }
int ShellToolDialogs::placeVariable() { return runPlaceVariableDialog(owner_); }
int ShellToolDialogs::colour() { return FarbeWaehlen(owner_); }
int ShellToolDialogs::textFile(std::string& datei) { return runTextFileDialog(owner_, datei); }
int ShellToolDialogs::programInterface(ProgramCallSettings& settings) {
    return runProgramInterfaceDialog(owner_, settings);
}
// Unlike the other forwarders, the event command list also gets the document it edits.
int ShellToolDialogs::eventCommandList() { return runEventCommandListDialog(owner_, document_); }
int ShellToolDialogs::graphicImport() { return runGraphicImportExportDialog(owner_); }
int ShellToolDialogs::dynamicDrawing(DynamicDrawing& drawing) { return runDynamicDrawingDialog(owner_, drawing); }
int ShellToolDialogs::designCall(ProgramCallSettings& settings) { return runDesignCallDialog(owner_, settings); }
int ShellToolDialogs::helpLink(HelpLinkRequest& request) { return runHelpLinkDialog(owner_, request); }
int ShellToolDialogs::textLinks(bool& formChanged) { return runTextLinkListDialog(owner_, formChanged); }

// Counts the Variable table's records. With zero, placement options, status, field length and
// variable placement all refuse.
bool formHasVariables() { return recordStore().objectCount(formTables().Variable) > 0; }

namespace {

// The status-bar text of the drawing tools.
constexpr const char* kCancelHint = "recht Maustaste : Abbrechen";

// The choice of B_OPEN as the graphic import tool reads it: a picture when it is to be shown on the form,
// else a symbol of the chosen format; at its own size or dragged.
void takeGraphicChoice(WerkzeugVorgaben& v) {
    // The size fields are reset first, so a choice that does not keep the original size never
    // carries a previous picture's size.
    const GraphicChoice& choice = graphicChoice();
    v.Verzeichnis = choice.verzeichnis;
    v.Datei = choice.fileName;
    v.Beschriftung = choice.titel;
    v.SymbolModus = choice.showOnForm ? 1 : 0;
    v.SymbolArt = choice.format;
    v.BildGrosse = 0;
    v.BildBreite.clear();
    v.BildHoehe.clear();
    if (!choice.showOnForm || !choice.originalSize)
        return;
    // For example directory "pics" and file "a.bmp" give "pics\a.bmp". An empty directory leaves
    // the file name alone.
    const std::string path = v.Verzeichnis.empty() ? v.Datei : v.Verzeichnis + "\\" + v.Datei;
    // If the picture file's size cannot be read, `BildGrosse` stays 0 and both sizes stay empty.
    if (const auto info = BildDateiInfo(path)) {
        v.BildGrosse = 1;
        v.BildBreite = info->width;
        v.BildHoehe = info->height;
    }
}

// The call settings as the program button tool reads them.
void takeProgramCall(WerkzeugVorgaben& v, const ProgramCallSettings& settings) {
    v.Verzeichnis = settings.directory;
    v.Datei = settings.programName;
    v.Beschriftung = settings.label;
    // A placed button keeps the language-change flag as its call setting (the event applies to unplaced calls).
    v.Aufrufart = settings.languageChange ? 1 : 0;
}

} // namespace

const std::vector<int>& ToolCommands::ids() {
    // The commands `run` can act on. The test requires every id outside the kLine to
    // kFilledEllipse range to appear in its table.
    static const std::vector<int> served{kInputMode,
                                         kPlacementOptions,
                                         kVariableStatus,
                                         kFieldLength,
                                         kPlaceVariable,
                                         kEditVariable,
                                         kMove,
                                         kColour,
                                         kText,
                                         kEditText,
                                         kTextFile,
                                         kDeleteTool,
                                         kMark,
                                         kProgramButton,
                                         kProgramCallList,
                                         kGraphicImport,
                                         kGraphicWindow,
                                         kDesignButton,
                                         kHelpButton,
                                         kLine,
                                         kRectangle,
                                         kArc,
                                         kFilledRectangle,
                                         kEllipse,
                                         kFilledEllipse,
                                         kTextLinks};
    return served;
}

// A linear search over the short list from `ids()`.
bool ToolCommands::handles(int id) { return std::find(ids().begin(), ids().end(), id) != ids().end(); }

void ToolCommands::selectInput() {
    // The marking is left before input mode is selected, so no marked element stays marked in
    // input mode.
    leaveMarking(program_.editing);
    selectTool(program_.editing, kInputMode);
}

int ToolCommands::run(int id) {
    // Before the switch, user mode (`BenutzerModus` nonzero) or no current form refuses every id
    // but kInputMode with 0. No dialog opens and no tool changes.
    EditingSession& session = program_.editing;
    // Editing is master mode's, over a form; input mode stays reachable.
    if (id != kInputMode && (program_.session.BenutzerModus != 0 || program_.document.AktuellesFormular == 0))
        return 0;
    switch (id) {
    case kInputMode:
        selectInput();
        return 1;
    case kPlacementOptions:
        // Returns before `leaveMarking` and `selectTool`, so the marking and the current tool stay
        // untouched.
        if (!formHasVariables())
            return 0;
        leaveMarking(session);
        selectTool(session, id);
        return 1;
    case kVariableStatus:
        return variableStatus();
    case kFieldLength:
        return fieldLength();
    case kPlaceVariable:
        return placeVariable();
    case kMove:
        // The marked elements stay marked: the move tool moves them together.
        selectTool(session, id);
        return 1;
    case kColour:
        return colour();
    case kEditVariable:
    case kText:
    case kEditText:
    case kDeleteTool:
        leaveMarking(session);
        selectTool(session, id);
        return 1;
    case kTextFile:
        return textFile();
    case kMark:
        // The marking tool keeps the present marking so it can add to it.
        selectTool(session, id);
        return 1;
    case kProgramButton:
        return programButton();
    case kProgramCallList:
        return programCallList();
    case kGraphicImport:
        return graphicImport();
    case kGraphicWindow:
        return graphicWindow();
    case kDesignButton:
        return designButton();
    case kHelpButton:
        return helpButton();
    case kLine:
    case kRectangle:
    case kArc:
    case kFilledRectangle:
    case kEllipse:
    case kFilledEllipse:
        return shape(id);
    case kTextLinks:
        return textLinks();
    default:
        // Ids not served here, such as kGrid, return 0.
        return 0;
    }
}

// An answer of 1 arms the tool, keeping the previous tool so a cancel can return to it. Any other
// answer, including an error value, resets to the previous tool and gives 0.
int ToolCommands::armOrReset(int answer, int tool) {
    if (answer == 1) {
        armTool(program_.editing, tool);
        return 1;
    }
    resetTool(program_.editing);
    return 0;
}

void ToolCommands::changed() {
    program_.document.markFormEdited();
    // Repaints only when the owner has set the `repaint` hook. The edit mark is set either way.
    if (repaint)
        repaint();
}

int ToolCommands::variableStatus() {
    EditingSession& session = program_.editing;
    if (!formHasVariables()) {
        resetTool(session);
        return 0;
    }
    leaveMarking(session);
    VariableChanges changes;
    // The dialog's answer is ignored. With variables present the command always restores the tool
    // and returns 1, so only the two change flags decide the rest.
    dialogs_.variableStatus(changes);
    if (changes.dialog || changes.values) {
        // A field that changed between input and computed leaves or joins the input order, and a value that is
        // computed again shows the result, not what was typed into it.
        program_.pages.ReihenfolgeNeu = true;
        // Passed by reference to the Edit rule, which applies the after-dialog work to the
        // document. The form is marked through `changed` afterwards in any case.
        bool edited = true;
        applyAfterDialogRule(program_.document, AfterDialogRule::Edit, edited);
        changed();
    }
    repressTool(session);
    return 1;
}

int ToolCommands::fieldLength() {
    EditingSession& session = program_.editing;
    if (!formHasVariables()) {
        resetTool(session);
        return 0;
    }
    leaveMarking(session);
    VariableChanges changes;
    const int answer = dialogs_.outputFormat(changes);
    // "Alle" formats every variable at once and ends the dialog without the tool.
    if (changes.values)
        changed();
    // The default field width and decimals are taken from `ValueFormatSetting` on every answer,
    // including Cancel, before the tool is armed or reset.
    session.vorgaben.VorgabeFeldweite = ValueFormatSetting.Feldweite;
    session.vorgaben.VorgabeNachkomma = ValueFormatSetting.Nachkomma;
    return armOrReset(answer, kFieldLength);
}

int ToolCommands::placeVariable() {
    EditingSession& session = program_.editing;
    if (!formHasVariables()) {
        resetTool(session);
        return 0;
    }
    leaveMarking(session);
    // Any answer but 1 resets to the previous tool and returns 0.
    if (dialogs_.placeVariable() != 1) {
        resetTool(session);
        return 0;
    }
    armTool(session, kPlaceVariable);
    // The tool is armed to go on placing, and the input order is built again at once after the
    // dialog.
    session.vorgaben.PlazierenWeiter = true;
    program_.document.markFormEdited();
    session.RegionenGeaendert = true;
    EingabeReihenfolgeBilden();
    return 1;
}

int ToolCommands::colour() {
    leaveMarking(program_.editing);
    // The colour dialog's result is ignored, and the previous tool's button is pressed again
    // afterwards.
    dialogs_.colour();
    repressTool(program_.editing);
    return 1;
}

int ToolCommands::textFile() {
    // Offered as the pattern. On OK the dialog replaces it with the chosen file. This command
    // never leaves the marking.
    std::string datei = "*.TXT";
    const int answer = dialogs_.textFile(datei);
    if (answer == 1) {
        // The dialog gives directory\name, or the name alone.
        program_.editing.vorgaben.Verzeichnis.clear();
        program_.editing.vorgaben.Datei = datei;
    }
    return armOrReset(answer, kTextFile);
}

int ToolCommands::programButton() {
    EditingSession& session = program_.editing;
    ProgramCallSettings& settings = programCallSettings();
    // The shared settings lose directory, name and both flags before the dialog, so it never
    // starts from the last call. Label and event number are kept.
    settings.directory.clear();
    settings.programName.clear();
    settings.languageChange = false;
    settings.autoCall = false;
    leaveMarking(session);
    if (dialogs_.programInterface(settings) != 1) {
        resetTool(session);
        return 0;
    }
    // Without autoCall the user places a button for the call, so the call is copied into the tool
    // settings and the tool is armed.
    if (!settings.autoCall) {
        takeProgramCall(session.vorgaben, settings);
        armTool(session, kProgramButton);
        return 1;
    }
    // Called by itself at its event: no button to place, the tool stays.
    const std::string command =
        settings.directory.empty() ? settings.programName : settings.directory + "\\" + settings.programName;
    // The command line joins directory and name, for example "C:\calc" and "belt.exe -q" give
    // "C:\calc\belt.exe -q". If the insertion fails, it returns 0 without marking the form, and
    // the tool stays.
    if (!insertEventCommand(kProgramEventCommand, command, settings))
        return 0;
    changed();
    return 1;
}

int ToolCommands::programCallList() {
    leaveMarking(program_.editing);
    // Whatever the list dialog answers, the tool is reset afterwards and the command returns 1.
    dialogs_.eventCommandList();
    resetTool(program_.editing);
    if (repaint)
        repaint();
    return 1;
}

int ToolCommands::graphicImport() {
    EditingSession& session = program_.editing;
    leaveMarking(session);
    const int answer = dialogs_.graphicImport();
    if (answer == 1)
        takeGraphicChoice(session.vorgaben);
    return armOrReset(answer, kGraphicImport);
}

int ToolCommands::graphicWindow() {
    EditingSession& session = program_.editing;
    const auto& used = program_.pages.graphicWindows;
    // Refused once the used windows reach `kMaxGrafikFenster`. With 21, all 21 in use refuses and
    // 20 lets the dialog open. The refusal comes before `leaveMarking`, so the marking and the
    // tool stay.
    if (std::count(std::begin(used), std::end(used), true) > FormPages::kMaxGrafikFenster - 1) {
        std::string text = programText(126, "Max. limit of interactive display is %d.");
        // Only the first %d is replaced with the limit. A text without %d is shown as it is.
        if (const auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(FormPages::kMaxGrafikFenster));
        common::showMessage(text);
        return 0;
    }
    leaveMarking(session);
    DynamicDrawing drawing;
    // Offered as the file pattern. On OK the dialog puts the chosen drawing's name here.
    drawing.name = "*.CAD";
    const int answer = dialogs_.dynamicDrawing(drawing);
    if (answer == 1) {
        WerkzeugVorgaben& v = session.vorgaben;
        v.Beschriftung = drawing.name;
        v.GrafikBreite = drawing.w;
        v.GrafikHoehe = drawing.h;
        v.GrafikBezugX = drawing.ox;
        v.GrafikBezugY = drawing.oy;
    }
    return armOrReset(answer, kGraphicWindow);
}

int ToolCommands::designButton() {
    EditingSession& session = program_.editing;
    leaveMarking(session);
    ProgramCallSettings& settings = programCallSettings();
    // The shared settings go to the design dialog as they are, and only its label reaches the tool
    // settings.
    const int answer = dialogs_.designCall(settings);
    if (answer == 1)
        session.vorgaben.Beschriftung = settings.label;
    return armOrReset(answer, kDesignButton);
}

int ToolCommands::helpButton() {
    EditingSession& session = program_.editing;
    leaveMarking(session);
    ProgramCallSettings& settings = programCallSettings();
    // Directory, name, the request's variable and the tool's controlling variable are cleared
    // before the dialog. After a cancel, `SteuerVariable` stays 0.
    settings.directory.clear();
    settings.programName.clear();
    HelpLinkRequest& request = helpLinkRequest();
    request.Variable = 0;
    session.vorgaben.SteuerVariable = 0;
    const int answer = dialogs_.helpLink(request);
    if (answer == 1) {
        WerkzeugVorgaben& v = session.vorgaben;
        v.Verzeichnis = request.Directory;
        v.Datei = request.FileName;
        v.Beschriftung = request.Caption;
        v.HilfeThema = request.Index;
        v.SteuerVariable = request.Variable;
    }
    return armOrReset(answer, kHelpButton);
}

int ToolCommands::shape(int id) {
    leaveMarking(program_.editing);
    // Shapes are selected as lasting tools, not armed, so no dialog or reset is involved.
    selectTool(program_.editing, id);
    if (statusText)
        statusText(kCancelHint);
    return 1;
}

int ToolCommands::textLinks() {
    bool formChanged = false;
    // The dialog's answer is ignored. The marking and the tool stay, and only a reported change
    // marks the form.
    dialogs_.textLinks(formChanged);
    if (formChanged)
        changed();
    return 1;
}

} // namespace host
