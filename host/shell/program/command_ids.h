// The command ids of the host's main window, each declared once: the menu items, the accelerator keys, the
// toolbar, the toolbox and its tools, the user menu's buttons, the form's language items, the recent files and
// the formula manager's context menu. The rules, the mode table, the menus, the handlers and the tests use these
// names; the tools' ids are also the values of `Werkzeug`.
#pragma once

#include "host/data/user_menu.h"

namespace host::command {

// "&Form"
inline constexpr int kNew = 57600;         // "&New" (Ctrl+N, F3)
inline constexpr int kOpen = 57601;        // "&Open .." (Ctrl+O, F4)
inline constexpr int kClose = 40071;       // "Close"
inline constexpr int kSave = 57603;        // "&Save" (Ctrl+S, F7)
inline constexpr int kSaveAs = 57604;      // "Save &As..." (F8)
inline constexpr int kInformation = 40036; // "&Information .." (Ctrl+I, F5)
inline constexpr int kPrint = 57607;       // "&Print Form..." (Ctrl+P)
inline constexpr int kPreview = 57609;     // "Page Pre&view"
inline constexpr int kPrintBasics = 40051; // "Print &Basics..."
// "Last File": the first recent file; the k-th is kFirstRecentFile + k, up to RecentFileList::kSize of them.
inline constexpr int kFirstRecentFile = 57616;
inline constexpr int kRecentFilesEnd = 57647; // the separator after the recent files
inline constexpr int kMail = 40037;           // "&E-Mail" > "Zervolan" (Ctrl+M, F6)
inline constexpr int kMailPages = 40065;      // "&E-Mail" > "Word"
inline constexpr int kXmlExport = 40059;      // "E&xport" > "XML-File"
inline constexpr int kHtmlExport = 40062;     // "E&xport" > "HTML Export .."
inline constexpr int kLanguageExport = 40063; // "E&xport" > "Language export .."
inline constexpr int kLanguageImport = 40064; // "E&xport" > "Language import .."
inline constexpr int kExit = 57665;           // "&Exit" (F10)

// The editing keys of the accelerator table (Ctrl+C, Ctrl+V, Ctrl+Z, Ctrl+X and their old twins).
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;

// "&Calculation"
inline constexpr int kArchiveSave = 40056;       // "Save..."
inline constexpr int kArchiveLoad = 40057;       // "Load..."
inline constexpr int kDatabaseConfig = 40058;    // "Database &configuration .."
inline constexpr int kNewIdDeleteValues = 40072; // "&New ID-No.(delete values)"
inline constexpr int kNewIdKeepValues = 40073;   // "New &ID-No.(retain values)"
inline constexpr int kLimitCheck = 40053;        // "Grenzwerte prüfen"
inline constexpr int kClearInputs = 40052;       // clearing the input values

// "&Variables"
inline constexpr int kDefineVariables = 32776;   // "&Definieren .." (Ctrl+D)
inline constexpr int kEditVariables = 40044;     // "&Editieren .." (Ctrl+E)
inline constexpr int kDeleteVariables = 32791;   // "&Löschen .." (Ctrl+L)
inline constexpr int kVariableStatus = 32779;    // "&Status .." (Ctrl+T); also the toolbox's status button
inline constexpr int kVariablesOverview = 32796; // "Ü&bersicht .." (Ctrl+U)
inline constexpr int kConditions = 32816;        // "&Bedingung .."
inline constexpr int kBranches = 32817;          // "&Verzweigung .."
inline constexpr int kSolveFormula = 32830;      // "Formel &auflösen .."
inline constexpr int kFormLink = 40005;          // "&mit DLL-Verknüpfung .."
inline constexpr int kDllCallBuilder = 40066;    // "DLL-Aufr&uf ..": the button that calls a user library
inline constexpr int kStatusSwitchTool = 40079;  // "Status-Umschalte&r ..": the button that switches statuses

// "&Options": the line styles (LinienStil 0..4) and widths (LinienBreite 1..5), one item each.
inline constexpr int kFirstLineStyle = 32811;
inline constexpr int kLastLineStyle = 32815;
inline constexpr int kFirstLineWidth = 32818;
inline constexpr int kLastLineWidth = 32822;
// The form's languages have their language numbers as ids, inserted before the separator kLanguagesEnd.
inline constexpr int kFirstLanguage = 1;
inline constexpr int kLastLanguage = 136;
inline constexpr int kLanguagesEnd = 50000;
inline constexpr int kNewLanguage = 50100;     // "New Language..."
inline constexpr int kParameters = 32797;      // "&Parameters..."
inline constexpr int kPageLabels = 32799;      // "Page Title .."
inline constexpr int kGrid = 40034;            // "&Raster on/off"
inline constexpr int kGridModify = 40035;      // "&Raster modify.."
inline constexpr int kColourVariables = 32798; // "&Colour variables..."
inline constexpr int kFont = 40043;            // "&Font...": the font of the marked texts
inline constexpr int kHeader = 40001;          // "Form &header .."
inline constexpr int kHeaderLoad = 40004;      // "Load form header .."
inline constexpr int kTips = 40031;            // "Help &tips"
inline constexpr int kTipColour = 40032;       // "Tip c&olour..."
inline constexpr int kNewUserName = 3500;      // "&New User Name.."
inline constexpr int kChangePassword = 40054;  // "Change Password..."

// "&View"
inline constexpr int kToolbar = 59392;        // "&toolbar"
inline constexpr int kStatusBar = 59393;      // "statusbar"
inline constexpr int kFormulaManager = 32775; // "formula manager"
inline constexpr int kToolbox = 32773;        // "formula toolbox"
inline constexpr int kUserMenuToggle = 40009; // "&application menu"
inline constexpr int kEditUserMenu = 40030;   // "Edit application menu.."
inline constexpr int kWindowHelp = 40060;     // "Window" > "Hilfe"
inline constexpr int kWindowFormulas = 40061; // "Window" > "Formeln"
inline constexpr int kWindowOff = 40067;      // "Window" > "Aus"
// The buttons of the form's user menu: kFirstUserMenuButton + i runs entry i.
inline constexpr int kFirstUserMenuButton = 40010;
inline constexpr int kLastUserMenuButton = kFirstUserMenuButton + static_cast<int>(kMaxUserMenuEntries) - 1;

// "&?"
inline constexpr int kHelp = 40050;     // "&Help" (F1)
inline constexpr int kTutorial = 40049; // "&Tutorial"
inline constexpr int kAbout = 57664;    // "Inf&o"

// Commands of keys only, and of the command message.
inline constexpr int kInsertMode = 32790; // the Insert key
inline constexpr int kDebugList = 40033;  // the debug listing (Ctrl+Alt+F12)
inline constexpr int kMaterialDb = 40040; // the material database program

// The formula manager's context menu.
inline constexpr int kFormulaLoad = 40038; // "Load"
inline constexpr int kFormulaInfo = 40039; // "Info..."

// The toolbox: the tools (each also a value of `Werkzeug`) and the commands on marked elements.
inline constexpr int kInputMode = 32771; // the input tool: the user's own, where the form takes values
inline constexpr int kFieldLength = 32778;
inline constexpr int kPlaceVariable = 32780;
inline constexpr int kMove = 32781;
inline constexpr int kEditVariable = 32782; // a placed variable, through its label
inline constexpr int kProgramButton = 32783;
inline constexpr int kProgramCallList = 32784; // the list of event commands ("Programm-Einbindung editieren")
inline constexpr int kGraphicImport = 32785;
inline constexpr int kDllButton = 32786;
inline constexpr int kFontTool = 32788; // the font of a text or label clicked on
inline constexpr int kText = 32789;
inline constexpr int kDeleteTool = 32793; // deletes the element clicked on
inline constexpr int kGraphicWindow = 32794;
inline constexpr int kMark = 32795;
inline constexpr int kColour = 32800;
inline constexpr int kDesignButton = 32801;
inline constexpr int kHelpButton = 32802;
inline constexpr int kEditText = 32803;
inline constexpr int kLine = 32804;
inline constexpr int kRectangle = 32805;
inline constexpr int kArc = 32806;
inline constexpr int kFilledRectangle = 32807;
inline constexpr int kEllipse = 32808;
inline constexpr int kFilledEllipse = 32809;
inline constexpr int kStatusButton = 32827;
inline constexpr int kTextLinks = 40046; // the list of linked texts
inline constexpr int kTextFile = 40048;
inline constexpr int kPlacementOptions = 40055;
inline constexpr int kAlignLeft = 32823;
inline constexpr int kAlignRight = 32824;
inline constexpr int kCentre = 32825;
inline constexpr int kLineSpacing = 32826;
inline constexpr int kJoinTexts = 40045;

} // namespace host::command
