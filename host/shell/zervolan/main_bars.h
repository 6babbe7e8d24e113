// The bars of the host's main window: the menu bar with its command ids, the accelerator table, the toolbar
// "Formular" with its pictures, the status bar's panes, and the ids of the commands.
#pragma once

#include "platform/ui/frame_window.h"

#include <QImage>

#include <vector>

namespace host {

// Command ids of the main window.
namespace command {
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrint = 57607;
inline constexpr int kPreview = 57609;
inline constexpr int kLastFile = 57616; // the first of the recent files
inline constexpr int kRecentFilesEnd = 57647; // the separator after the recent files
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kClose = 40071;
inline constexpr int kArchiveSave = 40056;
inline constexpr int kArchiveLoad = 40057;
inline constexpr int kDatabaseConfig = 40058;
inline constexpr int kNewId = 40073;
inline constexpr int kNewIdDeleteValues = 40072;
inline constexpr int kXmlExport = 40059;
inline constexpr int kPageTitle = 32799;
inline constexpr int kParameters = 32797;
inline constexpr int kPrintBasics = 40051;
inline constexpr int kInformation = 40036;
inline constexpr int kMail = 40037;
inline constexpr int kMailPages = 40065;
inline constexpr int kHtmlExport = 40062;
inline constexpr int kLanguageExport = 40063;
inline constexpr int kLanguageImport = 40064;
inline constexpr int kLimitCheck = 40053;
inline constexpr int kTips = 40031;
inline constexpr int kTipColour = 40032;
inline constexpr int kGrid = 40034;
inline constexpr int kGridModify = 40035;
inline constexpr int kColourVariables = 32798;
inline constexpr int kPassword = 40054;
inline constexpr int kNewUserName = 3500;
inline constexpr int kToolbar = 59392;
inline constexpr int kStatusBar = 59393;
inline constexpr int kFormulaManager = 32775;
inline constexpr int kToolbox = 32773;
inline constexpr int kHelp = 40050;
inline constexpr int kTutorial = 40049;
inline constexpr int kInsertMode = 32790;
inline constexpr int kDebugList = 40033;
inline constexpr int kMaterialDb = 40040;
inline constexpr int kStatusSwitchTool = 40079;
inline constexpr int kDefine = 32776;
inline constexpr int kEdit = 40044;
inline constexpr int kDelete = 32791;
inline constexpr int kStatus = 32779;
inline constexpr int kOverview = 32796;
inline constexpr int kFont = 40043;
inline constexpr int kHeader = 40001;
inline constexpr int kHeaderLoad = 40004;
inline constexpr int kFormLink = 40005;
inline constexpr int kLanguagesEnd = 50000;
inline constexpr int kNewLanguage = 50100;
inline constexpr int kInputMode = 32771;
} // namespace command

// The toolbar "Formular" and the page-tab bar.
inline constexpr int kFormToolbarId = 163;
inline constexpr int kPageTabsId = 1006;
// The formula-manager pane.
inline constexpr int kFormulaTreeId = 59649;

// Builds the menu bar: the items, their start states and the line pictures. The command ids of its items.
std::vector<int> buildMainMenu(platform::ui::Menu& bar);
// The accelerator table 128.
std::vector<platform::ui::Accelerator> mainAccelerators();
// The buttons of the toolbar "Formular" with 16 x 15 pictures.
std::vector<platform::ui::ToolButton> formToolbarButtons();
// A 36 x 13 picture of a line style (32811..32815) or width (32818..32822).
QImage linePicture(int id);
// The status bar's panes: the message pane and the indicators "UF" and "NUM".
std::vector<platform::ui::StatusPane> statusPanes();

} // namespace host
