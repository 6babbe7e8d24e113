// The host's main window: the menu bar, the toolbar "Formular", the status bar, and a splitter with the
// formula-manager pane and the form view under its page tabs. The form view's logic is FormView; the window
// hands it the points, keys and sizes of the view and shows what it asks for.
#pragma once

#include "host/draw/draw_services.h"
#include "host/draw/form_printing.h"
#include "host/draw/graphic_windows.h"
#include "host/shell/dialogs/common/about_box.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/view/form_view.h"
#include "host/shell/commands/formula_manager.h"
#include "host/shell/program/host_program.h"
#include "host/shell/tools/marking_tools.h"
#include "host/shell/dialogs/form/page_label_dialog.h"
#include "host/shell/tools/placing_tools.h"
#include "host/shell/dialogs/common/series_dialogs.h"
#include "host/shell/tools/tool_commands.h"
#include "host/shell/tools/shape_tools.h"
#include "host/shell/dialogs/values/value_dialogs.h"
#include "host/shell/view/view_feedback.h"
#include "host/shell/zervolan/main_bars.h"
#include "host/shell/zervolan/toolbox.h"
#include "host/shell/zervolan/user_menu_bar.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/splitter.h"
#include "platform/ui/tab_bar.h"
#include "platform/ui/tree_view.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

class HostMainWindow final : public FormWindow, public GraphicWindowHost, public PrintJobWatch {
public:
    // The window name the scripted driver knows it by.
    static constexpr const char* kName = "main";
    // `AFX_IDW_PANE_FIRST`: the id of the form view.
    static constexpr int kViewId = 59648;

    // A command of the main window: 1 when it did its work, else 0.
    using Command = std::function<int(HostProgram& program, const platform::ui::Window* owner)>;

    explicit HostMainWindow(HostProgram& program);
    ~HostMainWindow() override;
    HostMainWindow(const HostMainWindow&) = delete;
    HostMainWindow& operator=(const HostMainWindow&) = delete;

    // Caption, scroll ranges from the top, page tabs, menu states and a repaint after the open form changed.
    void formChanged();
    // Shows the window with the about box over it and runs the login at start; the about box closes after it.
    // False when the login was cancelled (the program ends).
    bool logInAtStart();
    // Shows the window and serves events until it is closed.
    void run();
    AboutBox& aboutBox() { return aboutBox_; }

    // Whether a command is hooked into the menu, toolbar and keys; items without a command stay grey.
    bool hasCommand(int id) const { return commands_.count(id) != 0; }
    // Whether the command `id` has a handler and may run in the mode and with the form of now.
    bool mayRun(int id) const;
    // The ids of the commands the window has.
    std::vector<int> commandIds() const;
    // Puts `command` in place of the handler of `id` (tests record what ran); the rules still decide whether it
    // runs.
    void replaceCommand(int id, Command command) { commands_[id] = std::move(command); }

    platform::ui::FrameWindow& frame() { return frame_; }
    platform::ui::ScrollView& view() { return view_; }
    FormView& formView() { return formView_; }
    Toolbox& toolbox() { return toolbox_; }
    // `EingabeWerkzeugWaehlen`: when the toolbox exists, presses its input button and selects input mode.
    void EingabeWerkzeugWaehlen();
    FormulaManager& formulaManager() { return formulaManager_; }

    // FormWindow
    platform::canvas::Size clientSize() const override;
    void invalidate(const platform::canvas::Rect& windowRect) override;
    void moveGraphicWindow(int index, int x, int y) override;
    void beep() override;
    void showResultBrowser(ObjNr variable, int resultLines) override;
    void closeResultBrowser() override;
    void openResultBrowserForForm() override;
    // The series' solution browser, placed by the form view; nullptr: none.
    void setSolutionBrowser(SolutionBrowser* browser);

    // GraphicWindowHost: the drawings are painted into the view over their rectangles.
    void create(int index, const platform::canvas::Rect& rect) override;
    void destroy(int index) override;
    void invalidate(int index) override;
    platform::canvas::Size clientSize(int index) const override;

    // A print shows one state of the form: the view and the toolbox take no input while a job runs.
    void jobStarted() override;
    void jobEnded() override;

private:
    void buildBars();
    void buildCommands();
    // The marking, moving, deleting and shape tools: their handlers, the feedback and the marking hook.
    void wireEditingTools();
    // A mouse event of the view outside the tips and cursor of input mode.
    void viewMouse(const platform::ui::ViewMouseEvent& event);
    // Line style and width, page labels, clearing inputs, new calculation numbers, XML and HTML export.
    void buildDocumentCommands();
    // The toolbox's commands and its toggle.
    void buildToolCommands();
    // The toolbox as the mode and the open form want it: shown in master mode with a form, hidden in user mode,
    // input mode selected; after a login and when another form was opened or closed.
    void applyToolboxForMode();
    void showToolbox(bool visible);
    // Makes the form view the active view.
    void focusFormView();
    // The form view and the toolbox take mouse and keys, or neither does.
    void enableFormInput(bool enabled);
    void wireView();
    void wireFormulaManager();
    void paint(platform::canvas::Canvas& canvas);
    void runCommand(int id);
    // The command states of the mode and the open form: commands without a handler stay grey.
    void updateMenus();
    // "title - user - ZERVOLAN", or "user - ZERVOLAN" without a form.
    void showCaption();
    // The new mode in the window: caption, menus, the free constants of access level 1, the form repainted.
    void afterLogin();
    // The language items of the menu after the open form changed.
    void refreshLanguageItems();
    // The recent files in the File menu, each opening its form.
    void refreshRecentFileItems();
    void syncScrollBars();
    void refreshPageTabs();
    void selectTabOfPage(int page);
    bool askToClose();
    void toggleCheck(int id, bool& flag);
    void toggleFormulaManager();
    void showHelpTopic(const std::string& file, int topic);
    // The user-menu bar's commands and the mail; the bar's reload when another form was opened.
    void buildOutsideCallCommands();
    // The grid, the colours, the tips' colour, the debug listing, the material database, the status toggle tool.
    void buildWindowCommands();
    void loadUserMenu();
    void loadUserMenuOfNewForm();
    // The header mode and templates, the commands on the marked elements, the user-library call builder and
    // the context actions of the form view.
    void buildEditingCommands();

    HostProgram& program_;
    platform::ui::FrameWindow frame_{kName};
    platform::ui::Splitter splitter_;
    platform::ui::TreeView tree_{kFormulaTreeId};
    FormulaManager formulaManager_{tree_, program_, &frame_};
    platform::ui::PaneColumn column_;
    platform::ui::TabBar tabs_{kPageTabsId};
    platform::ui::ScrollView view_{kViewId};
    ShellValueDialogs dialogs_;
    FormView formView_;
    // The tools that place and edit elements in place (the editing session holds them while the window lives).
    ShellPlacingServices placingServices_{program_.editing, &frame_};
    PlacingTools placingTools_{program_, placingServices_};
    ViewFeedback feedback_{view_};
    MarkingTools markingTools_{program_};
    ShapeTools shapeTools_{program_};
    AboutBox aboutBox_;
    UserMenuBar userMenuBar_;
    std::string userMenuForm_; // the form whose menu the bar shows
    std::vector<int> menuIds_;
    std::vector<int> languageItems_; // the open form's languages in the menu
    int recentFileItems_ = 0;        // the recent files shown in the menu
    std::map<int, Command> commands_;
    std::vector<PageTab> pageTabs_;
    std::map<int, platform::canvas::Rect> graphicWindows_;
    std::string shownTip_;
    bool formulaManagerShown_ = true;
    int treeWidth_ = 150;
    bool toolbarShown_ = true;
    bool statusBarShown_ = true;
    FormWindow* previousWindow_ = nullptr;
    SolutionBrowser* browser_ = nullptr;
    Toolbox toolbox_{frame_, program_.editing};
    ShellToolDialogs toolDialogs_{program_.document, &frame_};
    ToolCommands toolCommands_{program_, toolDialogs_};
    // The form and mode the toolbox was last set for.
    std::string toolboxForm_;
    int toolboxMode_ = -1;
    ShellPageLabelDialog pageLabels_;
    PageLabelDialog* previousPageLabels_ = nullptr;
    GraphicWindowHost* previousGraphics_ = nullptr;
    FileChooser previousChooser_;
    common::ScopedInstall<PrintJobWatch> printWatch_{*this};
};

// The program: start-up, the main window until it is closed, shut-down. The process's exit code.
int runHost(const std::vector<std::string>& arguments);

} // namespace host
