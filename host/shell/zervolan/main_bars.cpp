// The bars of the host's main window.
#include "host/shell/zervolan/main_bars.h"

#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/user_menu_bar.h"
#include "platform/base/encoding.h"

#include <QPainter>

#include <algorithm>
#include <functional>

namespace host {

using platform::ui::Accelerator;
using platform::ui::Menu;
namespace Mod = platform::ui::KeyModifier;

namespace {

// One menu entry; an id of 0 marks a separator, and its text is then never read.
struct Item {
    int id;
    const char* text;
};

// Points at buildMainMenu's result only while that function runs; appendItems adds item ids to it,
// and while it is null nothing is collected.
std::vector<int>* collected = nullptr;

// Appends in the given order; separators are not collected, so the id list holds real items only.
void appendItems(Menu& menu, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        if (item.id == 0) {
            menu.appendSeparator();
            continue;
        }
        // The texts here are UTF-8 source; menus take Windows-1252.
        menu.appendItem(item.id, platform::utf8ToCp1252(item.text));
        if (collected)
            collected->push_back(item.id);
    }
}

// A picture of 16 x 15 pixels for a toolbar button.
QImage buttonPicture(const std::function<void(QPainter&)>& draw) {
    // Starts fully transparent, so only what draw paints shows on the button.
    QImage image(16, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

} // namespace

// Builds the submenus in bar order and returns the ids of every item added through appendItems, in
// that order; submenus and separators, including those given their own ids, are not in the list.
std::vector<int> buildMainMenu(Menu& bar) {
    using namespace command;
    std::vector<int> ids;
    // collected stays set for the whole build and is reset to nullptr just before returning.
    collected = &ids;
    Menu& form = bar.appendSubmenu("&Form");
    appendItems(form, {{kNew, "&New\tStrg+N / F3"},
                       {kOpen, "&Open ..\tStrg+O / F4"},
                       {kClose, "Close"},
                       {kSave, "&Save\tStrg+S / F7"},
                       {kSaveAs, "Save &As...\tF8"},
                       {0, nullptr},
                       {kInformation, "&Information ..\tStrg+I / F5"},
                       {0, nullptr},
                       {kPrint, "&Print Form...\tStrg+P"},
                       {kPreview, "Page Pre&view"},
                       {kPrintBasics, "Print &Basics..."},
                       {0, nullptr},
                       {kFirstRecentFile, "Last File"}});
    // The separator carries the id kRecentFilesEnd, so the recent-file block that starts at
    // kFirstRecentFile has a known end in the menu.
    form.appendSeparator(kRecentFilesEnd);
    Menu& mail = form.appendSubmenu("&E-Mail");
    // Both items run handlers from buildOutsideCallCommands: kMail for the form, kMailPages with
    // the screen size and the view's rectangle.
    appendItems(mail, {{kMail, "Zervolan\tStrg+M / F6"}, {kMailPages, "Word"}});
    Menu& exportMenu = form.appendSubmenu("E&xport");
    appendItems(exportMenu, {{kXmlExport, "XML-File"},
                             {kHtmlExport, "HTML Export .."},
                             {kLanguageExport, "Language export .."},
                             {kLanguageImport, "Language import .."}});
    // Exit goes after the two submenus, as the last entry of Form.
    appendItems(form, {{0, nullptr}, {kExit, "&Exit\tF10"}});

    Menu& calculation = bar.appendSubmenu("&Calculation");
    appendItems(calculation, {{kArchiveSave, "Save..."},
                              {kArchiveLoad, "Load..."},
                              {kDatabaseConfig, "Database &configuration .."},
                              {kNewIdDeleteValues, "&New ID-No.(delete values)"},
                              {kNewIdKeepValues, "New &ID-No.(retain values)"},
                              {0, nullptr},
                              {kLimitCheck, "Grenzwerte prüfen"}});

    Menu& variables = bar.appendSubmenu("&Variables");
    appendItems(variables, {{kDefineVariables, "&Definieren ..\tStrg+D"},
                            {kEditVariables, "&Editieren ..\tStrg+E"},
                            {kDeleteVariables, "&Löschen ..\tStrg+L"},
                            {kVariableStatus, "&Status ..\tStrg+T"},
                            {kVariablesOverview, "Ü&bersicht ..\tStrg+U"},
                            {kConditions, "&Bedingung .."},
                            {kBranches, "&Verzweigung .."},
                            {kSolveFormula, "Formel &auflösen .."},
                            {0, nullptr},
                            {kFormLink, "&mit DLL-Verknüpfung .."},
                            // The buttons that call a user library and switch the status of variables.
                            {kDllCallBuilder, "DLL-Aufr&uf .."},
                            {kStatusSwitchTool, "Status-Umschalte&r .."}});

    Menu& options = bar.appendSubmenu("&Options");
    Menu& style = options.appendSubmenu("&Line Style");
    // Five style ids in a row; linePicture maps id - kFirstLineStyle, from 0 to 4, to a pen style,
    // so the fifth item is kLastLineStyle.
    appendItems(style, {{kFirstLineStyle, "---------"},
                        {kFirstLineStyle + 1, "-- -- -- "},
                        {kFirstLineStyle + 2, "- - - - -"},
                        {kFirstLineStyle + 3, "-- - -- -"},
                        {kLastLineStyle, "-- - - --"}});
    Menu& width = options.appendSubmenu("Line &Width");
    appendItems(width, {{kFirstLineWidth, "1"},
                        {kFirstLineWidth + 1, "2"},
                        {kFirstLineWidth + 2, "3"},
                        {kFirstLineWidth + 3, "4"},
                        {kLastLineWidth, "5"}});
    // Each style and width item gets a picture of its line; a failed call is logged and the build
    // goes on.
    for (int id = kFirstLineStyle; id <= kLastLineStyle; ++id)
        bar.setItemBitmap(id, linePicture(id)).logIfFailed();
    for (int id = kFirstLineWidth; id <= kLastLineWidth; ++id)
        bar.setItemBitmap(id, linePicture(id)).logIfFailed();
    Menu& languages = options.appendSubmenu("Languages");
    appendItems(languages, {{kNewLanguage, "New Language..."}});
    // The languages of a form are inserted before this separator.
    languages.insertSeparator(kNewLanguage, kLanguagesEnd).logIfFailed();
    appendItems(options, {{0, nullptr},
                          {kParameters, "&Parameters..."},
                          {kPageLabels, "Page Title .."},
                          {kGrid, "&Raster on/off"},
                          {kGridModify, "&Raster modify.."},
                          {kColourVariables, "&Colour variables..."},
                          {kFont, "&Font..."},
                          {kHeader, "Form &header .."},
                          {kHeaderLoad, "Load form header .."},
                          {0, nullptr},
                          {kTips, "Help &tips"},
                          {kTipColour, "Tip c&olour..."},
                          {kNewUserName, "&New User Name.."},
                          {kChangePassword, "Change Password..."}});

    Menu& view = bar.appendSubmenu("&View");
    appendItems(view, {{kToolbar, "&toolbar"},
                       {kStatusBar, "statusbar"},
                       {kFormulaManager, "formula manager"},
                       {kToolbox, "formula toolbox"},
                       {command::kUserMenuToggle, "&application menu"},
                       {command::kEditUserMenu, "Edit application menu.."}});
    Menu& window = view.appendSubmenu("Window");
    appendItems(window, {{kWindowHelp, "Hilfe"}, {kWindowFormulas, "Formeln"}, {kWindowOff, "Aus"}});

    Menu& help = bar.appendSubmenu("&?");
    appendItems(help, {{kHelp, "&Help\tF1"}, {kTutorial, "&Tutorial"}, {0, nullptr}, {kAbout, "Inf&o"}});

    for (int id : {kSave, kFirstRecentFile})
        bar.enableItem(id, false).logIfFailed();
    // The first style and width, the limit check, the formula manager, tips, toolbar and status
    // bar start checked, as formulaManagerShown_, toolbarShown_ and statusBarShown_ start true in
    // the window.
    for (int id : {kFirstLineStyle, kFirstLineWidth, kLimitCheck, kFormulaManager, kTips, kToolbar, kStatusBar})
        bar.checkItem(id, true).logIfFailed();
    collected = nullptr;
    return ids;
}

// Each entry binds a key, with the modifiers that must be held, to a command id; letters are
// written as characters, other keys as numeric codes. One command may have several keys
// (kEditCopy, kEditPaste, kEditUndo, kEditCut), and one key may mean different commands by
// modifier: 45 with Control copies, with Shift pastes, and alone runs kInsertMode.
std::vector<Accelerator> mainAccelerators() {
    using namespace command;
    return {
        {'C', Mod::Control, kEditCopy},
        {45, Mod::Control, kEditCopy},
        {'D', Mod::Control, kDefineVariables},
        {'E', Mod::Control, kEditVariables},
        {'I', Mod::Control, kInformation},
        {116, Mod::None, kInformation},
        {'L', Mod::Control, kDeleteVariables},
        {'M', Mod::Control, kMail},
        {117, Mod::None, kMail},
        {'N', Mod::Control, kNew},
        {114, Mod::None, kNew},
        {'O', Mod::Control, kOpen},
        {115, Mod::None, kOpen},
        {'P', Mod::Control, kPrint},
        {'S', Mod::Control, kSave},
        {118, Mod::None, kSave},
        {'T', Mod::Control, kVariableStatus},
        {'U', Mod::Control, kVariablesOverview},
        {'V', Mod::Control, kEditPaste},
        {45, Mod::Shift, kEditPaste},
        {8, Mod::Alt, kEditUndo},
        {'Z', Mod::Control, kEditUndo},
        {46, Mod::Shift, kEditCut},
        {'X', Mod::Control, kEditCut},
        {112, Mod::None, kHelp},
        {119, Mod::None, kSaveAs},
        {121, Mod::None, kExit},
        {123, Mod::Control | Mod::Alt, kDebugList},
        {45, Mod::None, kInsertMode},
    };
}

// The four buttons of the form toolbar in order, each with its command id, a picture drawn here, a
// short text and a longer one.
std::vector<platform::ui::ToolButton> formToolbarButtons() {
    using namespace command;
    // Each picture is drawn by buttonPicture into a 16 x 15 image, so every coordinate below stays
    // inside that size.
    const QImage info = buttonPicture([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 160), 1));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(1, 0, 13, 13);
        p.fillRect(7, 3, 2, 2, QColor(0, 0, 160));
        p.fillRect(7, 6, 2, 5, QColor(0, 0, 160));
    });
    const QImage preview = buttonPicture([](QPainter& p) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(1, 0, 10, 13);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(7, 6, 6, 6);
        p.drawLine(12, 12, 15, 14);
    });
    const QImage print = buttonPicture([](QPainter& p) {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(4, 0, 8, 6);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(4, 10, 8, 4);
    });
    const QImage about = buttonPicture([](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 0), 2));
        // Qt takes arc angles in sixteenths of a degree: start 0 and span 180 * 16 draw the upper
        // half of the ellipse, the top of the question mark.
        p.drawArc(4, 1, 8, 7, 0, 180 * 16);
        p.drawLine(12, 4, 8, 8);
        p.drawLine(8, 8, 8, 10);
        p.fillRect(7, 12, 2, 2, QColor(0, 0, 0));
    });
    return {{kInformation, info, "Information", "Shows and edits the form's information"},
            {kPreview, preview, "Page Preview", "Shows the pages as they will be printed"},
            {kPrint, print, "Print Form", "Prints the form"},
            {kAbout, about, "Info", "Program information, version and copyright"}};
}

// A white 36 x 13 picture with one black line across at y 6, from x 2 to x 33. Width ids get a pen
// of id - kFirstLineWidth + 1 pixels, so kFirstLineWidth + 2 draws 3 pixels wide, as its item "3"
// says. Every other id gets a 2-pixel pen whose style index is id - kFirstLineStyle clamped to
// 0..4; an id below the range draws solid, one above it dash-dot-dot.
QImage linePicture(int id) {
    using namespace command;
    QImage image(36, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(Qt::black);
    if (id >= kFirstLineWidth && id <= kLastLineWidth) {
        pen.setWidth(id - kFirstLineWidth + 1);
    } else {
        pen.setWidth(2);
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        pen.setStyle(styles[std::clamp(id - kFirstLineStyle, 0, 4)]);
    }
    painter.setPen(pen);
    painter.drawLine(2, 6, 33, 6);
    return image;
}

// Three panes, the first with id 0 and an empty text, then two with fixed ids and fixed texts.
std::vector<platform::ui::StatusPane> statusPanes() { return {{0, "", 0}, {59137, "UF", 0}, {59138, "NUM", 0}}; }

} // namespace host
