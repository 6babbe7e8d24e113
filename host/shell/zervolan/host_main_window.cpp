// The host's main window with the form view, and the program's run.
#include "host/shell/zervolan/host_main_window.h"

#include "host/data/host_archive.h"
#include "host/data/host_data_services.h"
#include "host/data/program_calls.h"
#include "host/data/shaft_link.h"
#include "host/data/user_libraries.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/page_painter.h"
#include "host/model/form_languages.h"
#include "host/model/input_checks.h"
#include "host/model/user_messages.h"
#include "host/shell/commands/archive_commands.h"
#include "host/shell/commands/document_commands.h"
#include "host/shell/commands/editor_commands.h"
#include "host/shell/dialogs/archive/archive_busy_box.h"
#include "host/shell/dialogs/common/busy_box.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/dialogs/common/login_dialogs.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/commands/header_mode.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/commands/language_file_dialogs.h"
#include "host/shell/commands/login_commands.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/program/command_rules.h"
#include "host/shell/program/mode_menus.h"
#include "host/shell/commands/print_commands.h"
#include "host/shell/view/series_button_services.h"
#include "host/shell/dialogs/common/series_dialogs.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/values/table_choice_dialogs.h"
#include "host/shell/dialogs/variables/variable_program_links.h"
#include "host/shell/commands/variable_commands.h"
#include "host/shell/dialogs/common/wait_box.h"
#include "host/shell/commands/window_commands.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/help/help.h"
#include "platform/help/help_pages.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/placement.h"
#include "platform/ui/template_file.h"

#include <QApplication>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace host {

using platform::ui::Orientation;

namespace {

// The help page of a help file named in a form or by the program ("C:\X\KEILRIEM.HLP" -> "keilriem").
std::string helpPageOf(const std::string& file) {
    // With no separator, find_last_of gives npos and npos + 1 wraps to 0, so a bare "TUTOR.HLP" is
    // taken whole; with a path, only what follows the last slash or backslash is kept.
    std::string name = file.substr(file.find_last_of("\\/") + 1);
    // Without a dot, find gives npos and the whole name stays; with two dots, as in "A.B.HLP",
    // only "A" is kept.
    name = name.substr(0, name.find('.'));
    // The lambda takes unsigned char so that std::tolower never receives a negative value from a
    // byte above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

// Each install and set call returns what it replaces; the kept values are put back by the
// destructor.
HostMainWindow::HostMainWindow(HostProgram& program)
    : program_(program), dialogs_(&frame_), formView_(program, dialogs_), previousWindow_(installFormWindow(this)),
      previousGraphics_(installGraphicWindowHost(this)), previousChooser_(setFileChooser(platformFileChooser())) {
    // The previous page-label dialog is kept the same way and reinstalled on destruction.
    previousPageLabels_ = installPageLabelDialog(&pageLabels_);
    const auto& settings = program_.document.document().settings;
    // The view's calculate-after-input flag starts as the document's setting; kParameters copies
    // it again after its dialog.
    formView_.settings.AutoBerechnung = settings.AutoBerechnung;
    // The bars fill menuIds_ and buildCommands fills commands_; updateMenus and mayRun read both,
    // so these steps come before formChanged at the end.
    buildBars();
    buildCommands();
    wireView();
    wireEditingTools();
    wireFormulaManager();
    // The form view's window exists: dialogs centre over it and show their texts in its symbol font.
    setCentringReferences(&view_, &frame_);
    createDialogTextFont();
    // Shown maximised; restored, 1000 x 720 or what the screen's work area holds with the window's frame.
    const platform::ui::Rect placed = platform::ui::clientRectWithin({1000, 720}, platform::ui::desktopRect());
    frame_.qtWidget()->setGeometry(placed.left, placed.top, placed.width(), placed.height());
    // The tree pane gets treeWidth_ and the form column the rest of the placed width.
    splitter_.setPaneSizes({treeWidth_, placed.width() - treeWidth_}).logIfFailed();
    // These callbacks capture this; the destructor sets each back to nullptr so the document never
    // calls into a destroyed window.
    program_.document.repaint = [this] { view_.invalidate(); };
    placingServices_.repaintView = [this] { view_.invalidate(); };
    program_.document.showWait = [this](const std::string& text) { return showWaitBox(&frame_, text); };
    program_.document.waitForBusyFile = [this](const std::string& path) { return busyFileWait(&frame_, path); };
    // A form opened before this window existed made its graphic windows without it: make them again here.
    if (program_.document.AktuellesFormular != 0) {
        // Closing first keeps a form's graphic windows from being entered twice in
        // graphicWindows_.
        closeAllGraphicWindows();
        createGraphicWindowsOfForm();
    }
    // This brings the caption, tabs, scroll range and menus in line with a form that may already
    // be open.
    formChanged();
}

HostMainWindow::~HostMainWindow() {
    deleteDialogTextFont();
    setCentringReferences(nullptr, nullptr);
    program_.editing.contextAction = nullptr;
    EditingSession& editing = program_.editing;
    // Only this window's two tool handlers are removed; handlers that other code added stay in the
    // list.
    std::erase_if(editing.handlers, [this](ToolHandler* h) { return h == &markingTools_ || h == &shapeTools_; });
    // The feedback pointer is reset only while it still points at this window's feedback.
    if (editing.feedback == &feedback_)
        editing.feedback = nullptr;
    editing.markierungVerlassen = nullptr;
    program_.document.repaint = nullptr;
    program_.document.showWait = nullptr;
    program_.document.waitForBusyFile = nullptr;
    // The hooks are restored in the reverse order of their installation in the constructor.
    setFileChooser(std::move(previousChooser_));
    installGraphicWindowHost(previousGraphics_);
    installPageLabelDialog(previousPageLabels_);
    installFormWindow(previousWindow_);
}

void HostMainWindow::buildBars() {
    // menuIds_ holds the menu item ids that updateMenus enables or greys.
    menuIds_ = buildMainMenu(frame_.menuBar());
    frame_.setAccelerators(mainAccelerators());
    platform::ui::ToolBar& toolbar = frame_.addToolBar(kFormToolbarId, {.title = "Formular"});
    for (const platform::ui::ToolButton& button : formToolbarButtons())
        toolbar.addButton(button);
    userMenuBar_.build(frame_);
    frame_.statusBar().setPanes(statusPanes());
    // The formula-manager pane beside the page tabs over the form view.
    splitter_.addPane(tree_);
    column_.add(tabs_);
    column_.add(view_);
    splitter_.addPane(column_);
    // The form column keeps at least 10 units, the same floor that toggleFormulaManager applies.
    splitter_.setMinimumPaneSize(1, 10).logIfFailed();
    frame_.setClient(splitter_);
    // Menu, accelerator and toolbar ids all arrive here and pass through runCommand's checks.
    frame_.setCommandHandler([this](int id) { runCommand(id); });
    frame_.setCloseHandler([this] { return askToClose(); });
    frame_.setDropHandler([this](const std::vector<std::string>& paths) {
        // One form is open at a time: the first file dropped.
        if (calculationProgramRunning() || printJobRunning()) {
            beep();
            return;
        }
        openDroppedFile(program_, &frame_, paths.front());
        // The view is rebuilt for whatever the drop opened, or left open.
        formChanged();
    });
    tabs_.setClickHandler([this](int, int index) {
        // Tabs and pageTabs_ are rebuilt together in refreshPageTabs, so a valid tab index is also
        // a valid pageTabs_ index.
        if (index < 0 || index >= static_cast<int>(pageTabs_.size()))
            return;
        // The tab shows the page it is labelled with.
        formView_.scroll().showPage(pageTabs_[static_cast<std::size_t>(index)].page);
        // The bars are synced before the repaint so that they show the position of the new page.
        syncScrollBars();
        tabs_.setCurrentTab(index);
        view_.invalidate();
    });
}

void HostMainWindow::buildCommands() {
    using namespace command;
    // own wraps a body that needs neither the program nor the owner window into the common command
    // signature.
    auto own = [this](int id, std::function<int()> body) {
        commands_[id] = [body = std::move(body)](HostProgram&, const platform::ui::Window*) { return body(); };
    };
    // The form commands: each asks to save unsaved values first.
    auto formCommand = [this](int id, int (*body)(HostProgram&, const platform::ui::Window*)) {
        // formChanged runs after every form command, whatever the command returned.
        commands_[id] = [this, body](HostProgram& p, const platform::ui::Window* owner) {
            const int done = body(p, owner);
            formChanged();
            return done;
        };
    };
    formCommand(kNew, newFormCommand);
    formCommand(kOpen, openFormCommand);
    formCommand(kSaveAs, saveAsFormCommand);
    formCommand(kClose, closeFormCommand);
    formCommand(kInformation, formInfoCommand);
    formCommand(kNewLanguage, newLanguageCommand);
    formCommand(kDefineVariables, defineVariablesCommand);
    formCommand(kEditVariables, editVariablesCommand);
    formCommand(kDeleteVariables, deleteVariablesCommand);
    formCommand(kVariablesOverview, variableOverviewCommand);
    formCommand(kArchiveSave, archiveSaveCommand);
    formCommand(kArchiveLoad, archiveLoadCommand);
    commands_[kDatabaseConfig] = databaseConfigCommand;
    // Recent-file command kFirstRecentFile + k opens list entry k; for example, the third item
    // passes k = 2.
    for (int k = 0; k < static_cast<int>(RecentFileList::kSize); ++k)
        commands_[kFirstRecentFile + k] = [this, k](HostProgram& p, const platform::ui::Window* owner) {
            const int done = openRecentFileCommand(p, owner, k);
            formChanged();
            return done;
        };
    // A language command's id is the language number itself, which is also the menu item id used
    // by refreshLanguageItems; only numbers from kFirstLanguage to kLastLanguage get a handler.
    for (int nummer = command::kFirstLanguage; nummer <= command::kLastLanguage; ++nummer)
        commands_[nummer] = [this, nummer](HostProgram& p, const platform::ui::Window* owner) {
            const int done = languageSwitchCommand(p, owner, nummer);
            formChanged();
            return done;
        };
    own(kSave, [this] {
        // Outside master mode, Save returns 0 without touching the document.
        if (!masterMode(program_.session))
            return 0;
        const int saved = program_.document.save();
        // The menus are recomputed from the program state after the save.
        updateMenus();
        return saved;
    });
    // Printing and the preview are the form view's, also when the formula manager has the focus.
    commands_[kPrint] = [this](HostProgram& p, const platform::ui::Window* owner) {
        focusFormView();
        return printCommand(p, owner, DruckArt::Pages);
    };
    commands_[kPrintBasics] = [](HostProgram& p, const platform::ui::Window* owner) {
        // Printing the variables is a master-mode command and returns 0 in any other mode.
        if (!masterMode(p.session))
            return 0;
        return printCommand(p, owner, DruckArt::Variables);
    };
    commands_[kPreview] = [this](HostProgram& p, const platform::ui::Window* owner) {
        focusFormView();
        return previewCommand(p, owner);
    };
    commands_[kConditions] = conditionEditorCommand;
    commands_[kBranches] = branchEditorCommand;
    commands_[kSolveFormula] = solveFormulaCommand;
    commands_[kFormLink] = [](HostProgram& p, const platform::ui::Window* owner) {
        if (!masterMode(p.session))
            return 0;
        return runVariableProgramLinkDialog(owner, p.document);
    };
    own(kLimitCheck, [this] {
        // The setting is an int toggled between 0 and 1; switching it on with a form open checks
        // the present inputs at once.
        formView_.settings.GrenzwertPruefung = formView_.settings.GrenzwertPruefung ? 0 : 1;
        frame_.menuBar().checkItem(kLimitCheck, formView_.settings.GrenzwertPruefung != 0).logIfFailed();
        if (formView_.settings.GrenzwertPruefung && program_.document.AktuellesFormular != 0)
            EingabenPruefen();
        return 1;
    });
    own(kTips, [this] {
        toggleCheck(kTips, formView_.TooltipAktiv);
        // Turning tips off also clears a shown tip by sending empty text.
        if (!formView_.TooltipAktiv)
            view_.showTip({}, "");
        return 1;
    });
    own(kToolbar, [this] {
        toggleCheck(kToolbar, toolbarShown_);
        // The form toolbar was added in buildBars under kFormToolbarId.
        frame_.toolBar(kFormToolbarId)->show(toolbarShown_);
        return 1;
    });
    own(kStatusBar, [this] {
        toggleCheck(kStatusBar, statusBarShown_);
        frame_.statusBar().qtWidget()->setVisible(statusBarShown_);
        return 1;
    });
    own(kFormulaManager, [this] {
        toggleFormulaManager();
        return 1;
    });
    own(kInsertMode, [this] {
        placingTools_.toggleInsertMode();
        return 1;
    });
    own(kHelp, [this] {
        showHelpTopic("ZERVOLAN.HLP", 0);
        return 1;
    });
    own(kTutorial, [this] {
        showHelpTopic("KTUTOR.HLP", 0);
        return 1;
    });
    own(kAbout, [this] {
        // An open box comes to the front instead of a second one.
        const platform::Status opened = aboutBox_.open(&frame_);
        opened.logIfFailed();
        return opened.ok() ? 1 : 0;
    });
    commands_[kNewUserName] = [this](HostProgram& p, const platform::ui::Window* owner) {
        // afterLogin applies the session's mode to the view and menus, whatever the dialog
        // returned.
        const int loggedIn = newUserNameCommand(p, owner);
        afterLogin();
        return loggedIn;
    };
    commands_[kChangePassword] = [](HostProgram& p, const platform::ui::Window* owner) {
        return changePasswordCommand(p, owner);
    };
    // Returns 1 only when the frame actually closes.
    own(kExit, [this] { return frame_.close() ? 1 : 0; });
    // Entries are assigned by id, so a later builder that sets an id already used here replaces
    // the earlier handler.
    buildDocumentCommands();
    buildToolCommands();
    buildOutsideCallCommands();
    buildWindowCommands();
    buildEditingCommands();
}

void HostMainWindow::buildToolCommands() {
    toolCommands_.statusText = [this](const std::string& text) {
        // Tool status texts go to the first status pane.
        frame_.statusBar().setPaneText(0, text).logIfFailed();
    };
    toolCommands_.repaint = [this] { view_.invalidate(); };
    for (int id : ToolCommands::ids())
        commands_[id] = [this, id](HostProgram&, const platform::ui::Window*) {
            // Tool commands return 0 while a print job runs; after a run, the menus and the view
            // are refreshed.
            if (printJobRunning())
                return 0;
            const int done = toolCommands_.run(id);
            updateMenus();
            view_.invalidate();
            return done;
        };
    // The close box of the floating window hides it as the menu item does.
    toolbox_.closedByUser = [this] { showToolbox(false); };
    // The toolbox is created on first use, then its visibility is flipped.
    commands_[command::kToolbox] = [this](HostProgram& p, const platform::ui::Window*) {
        if (!masterMode(p.session))
            return 0;
        toolbox_.WerkzeugkastenErzeugen();
        showToolbox(!toolbox_.visible());
        return 1;
    };
}

void HostMainWindow::focusFormView() {
    if (QWidget* view = view_.qtWidget())
        view->setFocus();
}

// A print job disables the form view and the toolbox until jobEnded enables them again.
void HostMainWindow::jobStarted() { enableFormInput(false); }

void HostMainWindow::jobEnded() { enableFormInput(true); }

void HostMainWindow::enableFormInput(bool enabled) {
    if (QWidget* view = view_.qtWidget())
        view->setEnabled(enabled);
    // The toolbox may not have been created yet; then only the view is switched.
    if (platform::ui::ToolBar* bar = toolbox_.GetWerkzeugkasten(); bar && bar->qtWidget())
        bar->qtWidget()->setEnabled(enabled);
}

void HostMainWindow::showToolbox(bool visible) {
    // The toolbox, its menu check, the view setting and the pages flag are kept in step.
    toolbox_.show(visible);
    frame_.menuBar().checkItem(command::kToolbox, visible).logIfFailed();
    formView_.settings.WerkzeugleisteSichtbar = visible;
    program_.pages.FormelToolboxSichtbar = visible;
}

void HostMainWindow::EingabeWerkzeugWaehlen() {
    // Without a toolbox there is no button to press, so the input tool is not chosen.
    if (!toolbox_.GetWerkzeugkasten())
        return;
    // The button is pressed and its command run, so the button's look and the active tool agree.
    toolbox_.press(command::kInputMode);
    toolCommands_.run(command::kInputMode);
}

void HostMainWindow::applyToolboxForMode() {
    const int mode = program_.session.BenutzerModus;
    // An empty string stands for no open form in the comparison below.
    const std::string form = program_.document.AktuellesFormular != 0 ? program_.document.formPath() : std::string();
    // This work runs only when the user mode or the open form's path changed; reopening the same
    // form in the same mode returns here.
    if (mode == toolboxMode_ && form == toolboxForm_)
        return;
    toolboxMode_ = mode;
    toolboxForm_ = form;
    // UpdateMenusForMode is asked with whether a form is open; Unchanged leaves the toolbox as it
    // is, after the new mode and form are recorded.
    const ItemState bar = UpdateMenusForMode(mode, !form.empty()).formulaToolboxBar;
    if (bar == ItemState::Unchanged)
        return;
    if (bar == ItemState::Enabled)
        toolbox_.WerkzeugkastenErzeugen();
    if (toolbox_.GetWerkzeugkasten())
        showToolbox(bar == ItemState::Enabled);
    // Each change of mode or form that gets this far selects the input tool again.
    EingabeWerkzeugWaehlen();
}

void HostMainWindow::buildDocumentCommands() {
    auto moveCheck = [this](std::optional<CheckMove> move) {
        // With no move, nothing is checked or unchecked and the command returns 0; otherwise the
        // check passes from one item to the other.
        if (!move)
            return 0;
        frame_.menuBar().checkItem(move->uncheck, false).logIfFailed();
        frame_.menuBar().checkItem(move->check, true).logIfFailed();
        return 1;
    };
    // Five line styles and five widths, with ids at the first id + k; for example, k = 2 gives
    // kFirstLineStyle + 2 and kFirstLineWidth + 2.
    for (int k = 0; k <= 4; ++k) {
        const int style = command::kFirstLineStyle + k;
        const int width = command::kFirstLineWidth + k;
        // [=] copies style, width and moveCheck, which holds this, into each handler.
        commands_[style] = [=](HostProgram& p, const platform::ui::Window*) {
            return moveCheck(chooseLineStyle(p.pages, style));
        };
        commands_[width] = [=](HostProgram& p, const platform::ui::Window*) {
            return moveCheck(chooseLineWidth(p.pages, width));
        };
    }
    // Commands that change what the window shows of the form: caption, tabs, scroll range, menus.
    for (auto [id, body] : std::initializer_list<std::pair<int, int (*)(HostProgram&, const platform::ui::Window*)>>{
             {command::kPageLabels, pageLabelsCommand},
             {command::kClearInputs, clearInputsCommand},
             {command::kNewIdDeleteValues, newIdDeleteValuesCommand},
             {command::kNewIdKeepValues, newIdKeepValuesCommand},
             {command::kXmlExport, xmlExportCommand},
             {command::kHtmlExport, htmlExportCommand},
             {command::kLanguageExport, languageExportCommand},
             {command::kLanguageImport, languageImportCommand}})
        commands_[id] = [this, body](HostProgram& p, const platform::ui::Window* owner) {
            const int done = body(p, owner);
            formChanged();
            return done;
        };
    // The view calculates after an input by the setting the dialog may have changed.
    commands_[command::kParameters] = [this](HostProgram& p, const platform::ui::Window* owner) {
        const int done = parametersCommand(p, owner);
        // The setting is copied back even when the dialog was cancelled.
        formView_.settings.AutoBerechnung = p.document.document().settings.AutoBerechnung;
        return done;
    };
}

void HostMainWindow::wireView() {
    view_.setPaintHandler([this](platform::canvas::Canvas& canvas) { paint(canvas); });
    view_.setScrollHandler([this](Orientation bar, platform::ui::ScrollAction action, int track) {
        // The form's scroll object holds the position; the bars only mirror it through
        // syncScrollBars.
        if (bar == Orientation::Vertical)
            formView_.scroll().OnVScroll(action, track);
        else
            formView_.scroll().OnHScroll(action, track);
        syncScrollBars();
        view_.invalidate();
    });
    view_.setResizeHandler([this](platform::ui::Rect client) {
        // Without a form, resizing is ignored; formChanged sets the range once a form opens.
        if (program_.document.AktuellesFormular == 0)
            return;
        formView_.scroll().onSize({client.right - client.left, client.bottom - client.top});
        syncScrollBars();
        refreshPageTabs();
    });
    view_.setMouseHandler([this](const platform::ui::ViewMouseEvent& event) { viewMouse(event); });
    view_.setKeyHandler([this](int virtualKey, int modifiers) {
        // Only a handled key refreshes the bars and menus; the result goes back to the view.
        const bool handled = formView_.keyDown(virtualKey, modifiers, clientSize());
        if (handled) {
            syncScrollBars();
            updateMenus();
        }
        return handled;
    });
    view_.setCharHandler([this](unsigned char ch) {
        // The menus follow every typed character.
        formView_.typed(ch);
        updateMenus();
    });
    formView_.repaint = [this] { view_.invalidate(); };
    // When the form view moves to another page, the bars and the selected tab follow it.
    formView_.pageShown = [this](int page) {
        syncScrollBars();
        selectTabOfPage(page);
    };
    formView_.showHelp = [this](const std::string& file, int topic) { showHelpTopic(file, topic); };
    formView_.beep = [] { QApplication::beep(); };
}

void HostMainWindow::wireEditingTools() {
    EditingSession& editing = program_.editing;
    // The feedback and the two handlers are registered in the shared editing session; the
    // destructor removes them.
    editing.feedback = &feedback_;
    editing.handlers.push_back(&markingTools_);
    editing.handlers.push_back(&shapeTools_);
    editing.markierungVerlassen = [this] {
        // Leaving the marking clears the marks and repaints the view.
        MarkierungAufheben(program_);
        view_.invalidate();
    };
}

void HostMainWindow::viewMouse(const platform::ui::ViewMouseEvent& event) {
    using Kind = platform::ui::ViewMouseEvent::Kind;
    using Button = platform::ui::ViewMouseEvent::Button;
    // Input mode is read once, before the event is dispatched.
    const bool inputMode = formView_.werkzeug() == command::kInputMode;
    switch (event.kind) {
    case Kind::Press:
        if (event.button == Button::Left) {
            // A left press first hides any shown tip.
            view_.showTip(event.at, "");
            formView_.mousePress(event.at, event.modifiers);
            updateMenus();
        } else if (event.button == Button::Right) {
            formView_.rightClick(event.at, event.modifiers);
            updateMenus();
        }
        break;
    case Kind::Move:
        if (inputMode) {
            // In input mode, the cursor points over input fields.
            view_.setPointingCursor(formView_.IstEingabefeld(event.at));
            const std::string tip = formView_.tipAt(event.at);
            // shownTip_ holds the last tip sent, so moving within one field's tip does not show it
            // again.
            if (tip != shownTip_) {
                shownTip_ = tip;
                view_.showTip(event.at, tip);
            }
        } else {
            // In the other tools, mouseMove names the cursor to show.
            view_.setNamedCursor(formView_.mouseMove(event.at, event.modifiers, event.leftDown));
        }
        break;
    case Kind::Release:
        if (event.button == Button::Left && !inputMode) {
            const platform::ui::Rect client = view_.clientRect();
            // The bounds are half-open: a release at x == client.right counts as outside.
            const bool inside = event.at.x >= client.left && event.at.x < client.right && event.at.y >= client.top &&
                                event.at.y < client.bottom;
            formView_.mouseRelease(event.at, event.modifiers, inside);
            updateMenus();
        }
        break;
    case Kind::DoubleClick:
        // A quick second press is a press for the tools; input mode leaves it alone.
        if (event.button == Button::Left && !inputMode)
            formView_.mousePress(event.at, event.modifiers);
        break;
    }
}

void HostMainWindow::wireFormulaManager() {
    // A form opened from the formula manager updates the window as the menu commands do.
    formulaManager_.formOpened = [this] { formChanged(); };
    // The formula manager is created over the program directory.
    formulaManager_.create(program_.programDirectory);
    // A pane the user dragged closed counts as hidden.
    splitter_.setResizeHandler([this](const std::vector<int>& sizes) {
        // A pane with no sizes or a zero first size counts as hidden, and the menu check follows.
        formulaManagerShown_ = !sizes.empty() && sizes.front() > 0;
        frame_.menuBar().checkItem(command::kFormulaManager, formulaManagerShown_).logIfFailed();
    });
}

void HostMainWindow::formChanged() {
    showCaption();
    // A form opened, closed or rebuilt numbers its regions anew.
    program_.editing.markiert.clear();
    // Tool marks drawn over the old form are removed with the overlay.
    feedback_.clear();
    // Without a form, the scroll state is cleared; with one, the range is set and then fitted to
    // the present client size.
    if (program_.document.AktuellesFormular == 0) {
        formView_.scroll().clear();
    } else {
        formView_.scroll().BildlaufBereichSetzen(true, clientSize());
        formView_.scroll().onSize(clientSize());
    }
    syncScrollBars();
    refreshPageTabs();
    refreshLanguageItems();
    refreshRecentFileItems();
    // The formula manager follows the form that is now open.
    formulaManager_.followOpenForm();
    loadUserMenuOfNewForm();
    // The toolbox is settled before updateMenus enables its buttons.
    applyToolboxForMode();
    updateMenus();
    view_.invalidate();
}

void HostMainWindow::refreshRecentFileItems() {
    platform::ui::Menu& menu = frame_.menuBar();
    // Item kFirstRecentFile always stays and only its text changes; recentFileItems_ counts the
    // items shown last time, so with 3 files before, ids +1 and +2 are removed here.
    for (int k = 1; k < recentFileItems_; ++k) {
        menu.removeItem(command::kFirstRecentFile + k).logIfFailed();
        std::erase(menuIds_, command::kFirstRecentFile + k);
    }
    const std::string formDirectory = program_.document.document().settings.FormularOrdner;
    // The form folder resolves against the program directory; when it does not exist, the raw
    // setting is used.
    const auto directory = platform::resolveExisting(formDirectory, platform::programDirectory());
    const std::vector<std::string> texts =
        program_.recentFiles.menuTexts(directory ? *directory : std::filesystem::path(formDirectory));
    recentFileItems_ = static_cast<int>(texts.size());
    // Without recent files the first item stays "Last File", grey.
    menu.setItemText(command::kFirstRecentFile, texts.empty() ? "Last File" : texts.front()).logIfFailed();
    // Only items that were actually inserted join menuIds_, so updateMenus never enables a missing
    // item.
    for (int k = 1; k < recentFileItems_; ++k)
        if (menu.insertItem(command::kRecentFilesEnd, command::kFirstRecentFile + k,
                            texts[static_cast<std::size_t>(k)]))
            menuIds_.push_back(command::kFirstRecentFile + k);
}

void HostMainWindow::refreshLanguageItems() {
    platform::ui::Menu& menu = frame_.menuBar();
    // The previous language items leave both the menu and menuIds_ before the form's present
    // languages are added.
    for (int id : languageItems_)
        menu.removeItem(id).logIfFailed();
    std::erase_if(menuIds_, [this](int id) {
        return std::find(languageItems_.begin(), languageItems_.end(), id) != languageItems_.end();
    });
    languageItems_.clear();
    // The form's languages, by number, before the separator above "New Language...".
    for (const FormLanguage& language : program_.document.sprachen) {
        // A language whose item cannot be inserted is reported, skipped and not recorded.
        if (!menu.insertItem(command::kLanguagesEnd, language.nummer, language.name)) {
            common::showMessage("Sprache-Menu kann nicht hinzuf\xFClgen");
            continue;
        }
        // Only the form's current language is checked.
        menu.checkItem(language.nummer, language.nummer == currentFormDocument().AktuelleSprache).logIfFailed();
        languageItems_.push_back(language.nummer);
        menuIds_.push_back(language.nummer);
    }
}

void HostMainWindow::showCaption() {
    // HostDocument::title() is "title - user" with a form; before the login at start there is no user yet.
    std::string shown = program_.document.title();
    const std::string& user = program_.session.BenutzerName;
    // For example, a title of "Form - " with no user becomes "Form", shown as "Form - ZERVOLAN";
    // with neither title nor user, the caption is "ZERVOLAN".
    if (user.empty() && shown.ends_with(" - "))
        shown.resize(shown.size() - 3);
    if (shown.empty())
        shown = user;
    frame_.setCaption(shown.empty() ? "ZERVOLAN" : shown + " - ZERVOLAN");
}

void HostMainWindow::updateMenus() {
    using namespace command;
    platform::ui::Menu& menu = frame_.menuBar();
    // The state is taken once for the whole pass.
    const CommandState state = commandState(program_);
    const ModeMenus mode = UpdateMenusForMode(state.BenutzerModus, state.formOpen);
    for (int id : menuIds_) {
        // mayRun ignores a running print; the first recent-file item is also grey while the list
        // is empty.
        bool enabled = mayRun(id);
        if (id == kFirstRecentFile)
            enabled = enabled && !program_.recentFiles.files().empty();
        // The material database is an item only where its program lies in the program directory.
        if (id == kMaterialDb)
            enabled = enabled && materialDatabaseProgram(program_.programDirectory).has_value();
        menu.enableItem(id, enabled).logIfFailed();
    }
    // Toolbox checks and buttons are updated only when the toolbox exists.
    if (platform::ui::ToolBar* box = toolbox_.GetWerkzeugkasten()) {
        menu.checkItem(kToolbox, box->isShown()).logIfFailed();
        // A button is enabled where its command may run; one without a command stays grey.
        for (const ToolboxButton& button : toolboxButtons())
            box->enableButton(button.id, mayRun(button.id)).logIfFailed();
    }
    // The user-menu toggle needs entries in the user menu as well as permission to run.
    menu.enableItem(command::kUserMenuToggle, mayRun(command::kUserMenuToggle) && userMenuBar_.hasEntries())
        .logIfFailed();
    menu.checkItem(command::kUserMenuToggle, userMenuBar_.visible()).logIfFailed();
    menu.enableSubmenu(kVariablesMenuPosition, mode.variablesMenu == ItemState::Enabled).logIfFailed();
    // Toolbar buttons follow their menu items.
    for (int id : {kNew, kSave, kSaveAs, kPrint, kPreview, kInformation, kMail, kMaterialDb, kAbout})
        if (platform::ui::ToolBar* toolbar = frame_.toolBarWithButton(id)) {
            // isEnabled has no value when the menu lacks the id; the button then follows mayRun.
            auto enabled = menu.isEnabled(id);
            toolbar->enableButton(id, enabled ? *enabled : mayRun(id)).logIfFailed();
        }
}

std::vector<int> HostMainWindow::commandIds() const {
    // The ids come in commands_'s own iteration order.
    std::vector<int> ids;
    for (const auto& entry : commands_)
        ids.push_back(entry.first);
    return ids;
}

bool HostMainWindow::mayRun(int id) const {
    // The menus keep their look during a print (they are not updated when it ends); runCommand refuses meanwhile.
    CommandState state = commandState(program_);
    state.printing = false;
    // An id without a handler is never enabled.
    return hasCommand(id) && commandAllowed(id, state);
}

void HostMainWindow::afterLogin() {
    const HostSession& session = program_.session;
    // The pages get the session's mode.
    program_.pages.BenutzerModus = session.BenutzerModus;
    // accessLevel1 maps to a KonstantenFrei of 1, otherwise 0.
    formView_.settings.KonstantenFrei = session.accessLevel1 ? 1 : 0;
    // The user mode hides the toolbox; the master mode shows it over an open form.
    if (UpdateMenusForMode(session.BenutzerModus, false).formulaToolboxBar == ItemState::Disabled) {
        program_.pages.FormelToolboxSichtbar = false;
        formView_.settings.WerkzeugleisteSichtbar = false;
    }
    applyToolboxForMode();
    showCaption();
    updateMenus();
    view_.invalidate();
}

bool HostMainWindow::logInAtStart() {
    // The window has its working size from the start: the login and the about box centre over it.
    frame_.show(platform::ui::FrameWindow::ShowState::Maximized);
    // Without the box the start goes on.
    aboutBox_.open(&frame_).logIfFailed();
    // The about box closes whether the login succeeded or was cancelled.
    const bool loggedIn = askUserNameAtStart(program_, &frame_);
    aboutBox_.close();
    if (loggedIn)
        afterLogin();
    return loggedIn;
}

void HostMainWindow::toggleCheck(int id, bool& flag) {
    // The flag and its menu check always change together.
    flag = !flag;
    frame_.menuBar().checkItem(id, flag).logIfFailed();
}

void HostMainWindow::toggleFormulaManager() {
    // The width is kept only while the pane is shown with a positive size, so a pane dragged to
    // zero does not overwrite the last real width.
    auto width = splitter_.paneSize(0);
    if (formulaManagerShown_ && width && *width > 0)
        treeWidth_ = *width;
    formulaManagerShown_ = !formulaManagerShown_;
    splitter_.showPane(0, formulaManagerShown_).logIfFailed();
    if (formulaManagerShown_) {
        // The pane comes back with the width it had when it was hidden.
        auto view = splitter_.paneSize(1);
        // For example, view 900 and tree 200 give {200, 900}; if the view size is unknown, total
        // equals treeWidth_ and the view gets the floor of 10.
        const int total = (view ? *view : 0) + treeWidth_;
        splitter_.setPaneSizes({treeWidth_, std::max(10, total - treeWidth_)}).logIfFailed();
    }
    frame_.menuBar().checkItem(command::kFormulaManager, formulaManagerShown_).logIfFailed();
}

void HostMainWindow::showHelpTopic(const std::string& file, int topic) {
    const std::string page = helpPageOf(file);
    // The help speaks the form's language: its short form without the underscore ("de_" -> "de").
    const std::string language = GetSprachKuerzel(currentFormDocument().AktuelleSprache).substr(0, 2);
    // A positive topic opens a context topic within the page; 0 or less opens the page itself.
    platform::help::showHelp(topic > 0 ? platform::help::contextTopic(page, topic) : page,
                             language.empty() ? "en" : language);
}

void HostMainWindow::runCommand(int id) {
    auto found = commands_.find(id);
    // An id with no handler is ignored without a sound.
    if (found == commands_.end())
        return;
    // Every way to a command ends here: what the mode, the missing form or a running print forbids does not run.
    const CommandState state = commandState(program_);
    if (!commandAllowed(id, state)) {
        // Only a refusal caused by a running print beeps; the other refusals stay silent.
        if (state.printing)
            beep();
        return;
    }
    // The program's values come back when it ends: nothing changes the form meanwhile.
    if (calculationProgramRunning()) {
        beep();
        return;
    }
    // Every command gets the frame as the owner of its dialogs.
    found->second(program_, &frame_);
}

bool HostMainWindow::askToClose() {
    // The window cannot close while a calculation program runs.
    if (calculationProgramRunning()) {
        beep();
        return false;
    }
    // A head being edited is offered as a template first; keeping it keeps the program running.
    if (!KopfBeenden(program_, &frame_))
        return false;
    // The question of New and Open, with Cancel: user mode proposes a new file instead of the form's own.
    return program_.document.AktuellesFormular == 0 || askToSaveChanges(program_, &frame_, SaveQuestion::YesNoCancel);
}

void HostMainWindow::syncScrollBars() {
    // Steps and page units are kept at 1 or more; ranges and positions are passed on as they are.
    const Bildlauf& b = formView_.scroll().state();
    view_.setScrollStep(Orientation::Vertical, std::max(1, b.SchrittV));
    view_.setScrollStep(Orientation::Horizontal, std::max(1, b.SchrittH));
    view_.setScrollRange(Orientation::Vertical, b.MaxV);
    view_.setScrollRange(Orientation::Horizontal, b.MaxH);
    view_.setPageUnits(Orientation::Vertical, std::max(1, b.Seitenschritte));
    view_.setScrollPos(Orientation::Vertical, b.PosV);
    view_.setScrollPos(Orientation::Horizontal, b.PosH);
}

void HostMainWindow::refreshPageTabs() {
    // Without a form, the tab row is emptied and hidden.
    pageTabs_ = program_.document.AktuellesFormular != 0 ? labelledPageTabs() : std::vector<PageTab>{};
    tabs_.clear();
    for (const PageTab& tab : pageTabs_)
        tabs_.insertTab(tabs_.count(), tab.label);
    tabs_.qtWidget()->setVisible(!pageTabs_.empty());
}

void HostMainWindow::selectTabOfPage(int page) {
    // A page without a tab leaves the current tab as it is.
    for (std::size_t i = 0; i < pageTabs_.size(); ++i)
        if (pageTabs_[i].page == page)
            tabs_.setCurrentTab(static_cast<int>(i));
}

void HostMainWindow::paint(platform::canvas::Canvas& canvas) {
    // The painter subtracts the form's scroll offsets itself.
    canvas.setViewportOrg(0, 0);
    if (program_.document.AktuellesFormular == 0)
        return;
    // prepareFormDrawing runs before the form is painted.
    prepareFormDrawing();
    PaintRequest request;
    request.client = clientSize();
    request.markierteRegionen = program_.editing.markiert.regions();
    // Marks are drawn only when regions are marked.
    request.showMarks = !request.markierteRegionen.empty();
    FormularAnsichtZeichnen(canvas, request);
    for (const auto& [index, rect] : graphicWindows_) {
        // Each graphic window is drawn with the origin moved to its top-left corner and with its
        // own size.
        canvas.setViewportOrg(rect.left, rect.top);
        drawCadScriptWindow(canvas, index, {rect.right - rect.left, rect.bottom - rect.top});
    }
    canvas.setViewportOrg(0, 0);
    // The + 1 turns AktuelleSeite into the numbering of PageTab::page.
    selectTabOfPage(program_.pages.AktuelleSeite + 1);
}

platform::canvas::Size HostMainWindow::clientSize() const {
    const platform::ui::Rect client = view_.clientRect();
    return {client.right - client.left, client.bottom - client.top};
}

// The rect is ignored: the whole view is repainted.
void HostMainWindow::invalidate(const platform::canvas::Rect&) { view_.invalidate(); }

void HostMainWindow::moveGraphicWindow(int index, int x, int y) {
    auto found = graphicWindows_.find(index);
    if (found == graphicWindows_.end())
        return;
    platform::canvas::Rect& r = found->second;
    // The size is kept: {10, 10, 110, 60} moved to (40, 20) becomes {40, 20, 140, 70}; an unknown
    // index is ignored and nothing is repainted.
    r = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}

void HostMainWindow::beep() { QApplication::beep(); }

void HostMainWindow::setSolutionBrowser(SolutionBrowser* browser) {
    browser_ = browser;
    // The browser gets the view to place itself against.
    if (browser_)
        browser_->setView(&view_);
}

// The painter asks on every paint: an open browser only follows the view.
void HostMainWindow::showResultBrowser(ObjNr, int) {
    // Both arguments are ignored.
    if (browser_)
        browser_->place();
}

void HostMainWindow::closeResultBrowser() {
    if (browser_)
        browser_->close();
}

void HostMainWindow::openResultBrowserForForm() {
    if (!browser_)
        return;
    const bool wasOpen = browser_->isOpen();
    browser_->openForForm();
    // Focus returns to the view only when this call is the one that opened the browser.
    if (!wasOpen && browser_->isOpen())
        if (QWidget* view = view_.qtWidget())
            view->setFocus();
}

void HostMainWindow::create(int index, const platform::canvas::Rect& rect) {
    // A second create with the same index replaces the earlier rect.
    graphicWindows_[index] = rect;
    view_.invalidate();
}

void HostMainWindow::destroy(int index) {
    graphicWindows_.erase(index);
    view_.invalidate();
}

void HostMainWindow::invalidate(int) { view_.invalidate(); }

platform::canvas::Size HostMainWindow::clientSize(int index) const {
    auto found = graphicWindows_.find(index);
    // An unknown index gives an empty size.
    if (found == graphicWindows_.end())
        return {};
    return {found->second.right - found->second.left, found->second.bottom - found->second.top};
}

void HostMainWindow::run() {
    // The scroll ranges follow the client size, which is known once the window is shown.
    frame_.show(platform::ui::FrameWindow::ShowState::Maximized);
    formChanged();
    frame_.runUntilClosed();
}

int runHost(const std::vector<std::string>& arguments) {
    // The shared dialogs with the texts and the icon they show.
    if (!platform::ui::reportTemplateLoad(registerShellDialogs()))
        return 1;
    HostProgram program;
    HostDataServices dataServices([&program] {
        // The lambda reads FormularVerzeichnis each time it is called, so later changes to the
        // setting are followed.
        const auto directory = platform::resolveExisting(program.document.FormularVerzeichnis, platform::programDirectory());
        return directory ? *directory : std::filesystem::path(program.document.FormularVerzeichnis);
    });
    ProgramCallServices services(dataServices);
    // Each ScopedInstall lasts until runHost returns, and they are undone in the reverse order of
    // their declaration.
    common::ScopedInstall<CalculationServices> installedServices(services);
    UserLibraryCalls libraryCalls;
    common::ScopedInstall<UserDllCalls> installedLibraryCalls(libraryCalls);
    ShaftProgramLink shaftProgram;
    common::ScopedInstall<ShaftFileLink> installedShaftProgram(shaftProgram);
    // Recent files are stored only when a user configuration directory is known.
    if (const std::filesystem::path settings = platform::userConfigDirectory(); !settings.empty())
        program.recentFiles.keepIn(settings / kHostSettingsFile);
    // The calculation archive, over the archive connection of the data sources the start opens.
    HostArchive archive;
    common::ScopedInstall<CalculationArchive> installedArchive(archive);
    // The form of the command line loads before the main window exists: its wait box has no owner.
    program.document.showWait = [](const std::string& text) { return showWaitBox(nullptr, text); };
    ArchiveBusyBox archiveBusyBox(nullptr);
    common::ScopedInstall<ArchiveBusyWait> installedArchiveWait(archiveBusyBox);
    // A failed start returns 1 before the window is built.
    if (!program.start(arguments, platform::programDirectory()))
        return 1;
    // The window is built after the start, so its constructor can rebuild the graphic windows of a
    // form opened from the command line.
    HostMainWindow window(program);
    LoadedLibraries listedLibraries;
    listedLibraries.LoadDllList(platform::programDirectory());
    ShellTableInputDialogs tableDialogs(&window.frame());
    common::ScopedInstall<TableInputDialogs> installedTableDialogs(tableDialogs);
    SolutionBrowser browser(dataServices, &window.frame());
    window.setSolutionBrowser(&browser);
    ShellSeriesProgress seriesProgress(&window.frame(), browser);
    common::ScopedInstall<SeriesProgress> installedSeriesProgress(seriesProgress);
    // installed<FormButtonServices>() is read before the install below replaces it, so
    // seriesButton holds the earlier services.
    SeriesButtonServices seriesButton(dataServices, common::installed<FormButtonServices>());
    common::ScopedInstall<FormButtonServices> installedSeriesButton(seriesButton);
    // A cancelled login ends the program as the user asked.
    if (window.logInAtStart())
        window.run();
    // shutDown runs after a cancelled login too, and runHost still returns 0.
    program.shutDown();
    return 0;
}

} // namespace host
