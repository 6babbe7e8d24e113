// The scripted driver: runs dialogs and message boxes without a user, for tests in-process and in child processes.
//
// In a test, make a ScriptedDriver (it is active while it lives), queue what the user would do, then run the code
// that opens the dialogs:
//
//     ScriptedDriver driver;
//     driver.onDialog("D_FEHLER", [](DialogDriver& d) { d.click(IDOK); })
//           .answerMessageBox(IDYES);
//     ...
//
// Each onDialog entry serves the next opening of that template (names compared without regard to case), in the
// order queued. A modal dialog that opens without an entry, or that is still open after its actions, is a
// failure and ended with IDCANCEL, so a test never hangs; a modeless one waits for no one and needs no entry
// (a box that shows that work goes on). Message boxes take the queued answers in order; a box without
// one is a failure and answered IDOK (OK), IDNO (Yes/No) or IDCANCEL (the others). An answer may carry actions on
// the shown box (keys, capture); a key that closes the box gives the answer.
// The driver's failures (those above, an unanswered popup, print, file, colour or font dialog, a failed capture or
// script step, an entry or answer still unused when the driver ends) go to the failure log
// (platform/base/failure_log.h), so they fail the running test as a failed control call does; a test that
// provokes them on purpose catches them (platform/testing/logged_failures.h). Every failure logged while the
// driver is active is kept in failures() and written to the log as a "failure" line.
//
// In a test (platform/base/under_test.h) a window that opens while no driver is active is handled as by a driver
// without entries: it is a failure and closed at once, never shown to wait for a user. In a program a test started
// without a script, that failure goes to the test program as every failure such a program logs (launcher.h).
//
// A child process is driven by a script file named in the environment variable SUITE_UI_SCRIPT, which the program
// launcher reads at start; what was shown is appended to the file named in SUITE_UI_LOG. Script format (UTF-8,
// one command a line, blank lines and lines starting with '#' skipped, texts run to the end of the line):
//
//     dialog <template>          the lines that follow, up to the next "dialog" or "messagebox", act on the next
//                                opening of <template>
//     text <id> <text>           sets the text as if typed in one go (notifies)
//     type <id> <text>           types the text key by key through the control's keystroke filters
//     unicode <id> <text>        sets the text as the keyboard gives it, characters outside Windows-1252 kept
//     key <id> <virtual key> [<modifiers>]   presses a key (112 = F1, 9 = Tab, 40 = Down) on the control, with
//                                modifiers 1 Shift, 2 Ctrl, 4 Alt, added
//     check <id> 0|1             clicks a check box or radio button when its state differs
//     click <id>                 clicks a button (also check boxes and radio buttons)
//     select <id> <index>        selects an item of a list or combo box as the user does
//     selecttext <id> <text>     selects the item with that text
//     capture <file.png>         saves a picture of the dialog
//     enter | escape | close     the Enter key, the Escape key, the close box
//     alt <letter>               the mnemonic Alt+<letter>
//     messagebox ok|cancel|yes|no   the answer to the next message box; "capture <file.png>" lines that follow
//                                save pictures of that box
//     popup <id>                 the item chosen in the next popup menu (0: dismissed)
//     printdialog print|cancel   the answer to the next print dialog; lines that follow, up to the next section:
//       pdf <file>               the chosen printer writes the PDF file <file>
//       orientation portrait|landscape   the sheets chosen in the dialog
//       capture <file.png>       saves a picture of the dialog
//     filedialog <path>|cancel   the answer to the next file dialog: the file chosen (a relative path is taken
//                                from the dialog's directory; an open dialog takes only a file that exists) or
//                                Cancel; lines that follow, up to the next section:
//       check 0|1                sets the dialog's check box
//       capture <file.png>       saves a picture of the dialog
//     preview print|close        the answer to the next print preview; "capture <file.png>" lines that follow
//                                save pictures of it
//     colourdialog <red> <green> <blue>|cancel   the answer to the next colour dialog; "capture <file.png>" lines
//                                that follow save pictures of it
//     fontdialog <height> <weight> <face>|cancel   the answer to the next font dialog (the height in pixels);
//                                "capture <file.png>" lines that follow save pictures of it
//     optional                   in a section: the section may go unused (see below)
//     window <name>              the lines that follow act on the next showing of the frame or help window
//                                <name> ("main", "help"), once the event loop runs and no modal dialog is open
//                                (or the window itself is the modal one on top):
//       menu <id>                chooses a menu item
//       toolbutton <id>          presses a toolbar button
//       command <id>             sends a command to the frame as the program's own message would
//       key <virtual key> [<modifiers>]   1 Shift, 2 Ctrl, 4 Alt, added
//       tab <bar id> <index>     clicks a tab
//       viewclick <view id> <x> <y>  left click at a client point of a view
//       viewpress | viewrelease | viewrightclick <view id> <x> <y> [<modifiers>]   the left button pressed or
//                                released, a right click, at a client point of a view (modifiers as for key)
//       viewdrag | viewmove <view id> <x> <y> [<modifiers>]   the mouse moved with the left button held or not
//       type <text>              types the text where the window has its focus
//       resize <width> <height>  gives the window a new size
//       rightclick <tree id> <item> / doubleclick <tree id> <item>
//       drop <file>              drags the file onto the window and drops it there
//       menucapture <position> <file.png>   a picture of the menu bar's submenu at <position> (0 = first)
//       capture <file.png>  |  close
//       touch <file>             creates the file (a sign to a test or to another program's script)
//       waitfile <file>          serves events until the file exists (at most 60 s), to meet another program
//
// The log has one line per event: "dialog <template>", "messagebox <caption> | <text> -> <answer>",
// "window <name> <what it shows>", "popup -> <id>", "printdialog <caption> -> print|cancel",
// "filedialog <caption> -> <path>|cancel",
// "preview <caption> <n> pages -> print|close", "colourdialog -> <red> <green> <blue>|cancel",
// "fontdialog -> <height> <weight> <face>|cancel", "beep", "failure <what>".
// The programs of a chain share one script, each taking the sections of its own windows: each appends the number
// of the line that starts a section it used to the file named in SUITE_UI_USED, so that the test that runs them
// fails a section none of them used (platform/testing/scripted_run.h) unless it has an "optional" line.
#pragma once

#include "platform/base/failure_log.h"
#include "platform/base/result.h"
#include "platform/canvas/types.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/window_driver.h"

#include <QImage>

class QColorDialog;
class QDialog;
class QFileDialog;
class QFontDialog;
class QMessageBox;
class QPrinter;

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::ui {

class Menu;

// Acts on an open dialog as a user would. Every call fails when the dialog or control is missing or disabled.
class DialogDriver {
public:
    explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}
    Dialog& dialog() { return dialog_; }

    Status setText(int id, std::string_view text); // Windows-1252
    // UTF-8, for text a keyboard gives that Windows-1252 cannot hold ("\xD0\x9C..." for "Москва").
    Status setUnicodeText(int id, std::string_view utf8);
    Status type(int id, std::string_view text);    // Windows-1252, key by key
    // A key (F1..F24, 8, 9 (Tab), 13, 27, 32..40, 45 (Insert), 46 (Delete), letters, digits) with KeyModifier
    // bits, where the control has its focus.
    Status pressKey(int id, int virtualKey, int modifiers = 0);
    Status check(int id, bool checked);
    Status click(int id);
    Status select(int id, int index);
    Status selectText(int id, std::string_view text);
    Status doubleClick(int id, int index);
    // Moves the mouse pointer onto the control `id`, or off the controls onto the dialog (-1).
    Status hover(int id);
    // Presses a mouse button at a client point of the dialog, as the user does (the control under the point sees
    // it first; statics pass it on to the dialog).
    Status mouseDown(const DialogMouse& press);
    // Clicks the header of `column` of a report-style list view.
    Status clickColumn(int id, int column);
    void enter();
    void escape();
    void closeBox();
    // Chooses an entry of the dialog's window menu (Dialog::addSystemMenuItem).
    Status systemCommand(int id);
    // Alt+`letter` as the keyboard sends it, through the window's mnemonics.
    void altKey(char letter);
    // What the control shows, in UTF-8 (a control in the symbol face shows its Greek codes as Greek letters):
    // the text of an edit, static or button, the chosen text of a combo box, or with `item` the item of a list
    // or combo box.
    Result<std::string> shownText(int id, std::optional<int> item = std::nullopt) const;
    Result<QImage> grab() const;
    Status capture(const std::filesystem::path& pngFile) const;

private:
    Dialog& dialog_;
};

// Acts on a shown message box as a user would.
class MessageBoxDriver {
public:
    explicit MessageBoxDriver(QMessageBox& box) : box_(box) {}
    QMessageBox& box() { return box_; }
    void enter();
    void escape();
    // Whether a key closed the box.
    bool answered() const;
    Result<QImage> grab() const;
    Status capture(const std::filesystem::path& pngFile) const;

private:
    QMessageBox& box_;
};

class ScriptedDriver {
public:
    using Actions = std::function<void(DialogDriver&)>;
    using WindowActions = std::function<void(WindowDriver&)>;
    using BoxActions = std::function<void(MessageBoxDriver&)>;

    struct ShownMessageBox {
        std::string text;
        std::string caption;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
        int answer = IDOK;
    };

    // Becomes the active driver; the one active before comes back when this one ends.
    ScriptedDriver();
    ~ScriptedDriver();
    ScriptedDriver(const ScriptedDriver&) = delete;
    ScriptedDriver& operator=(const ScriptedDriver&) = delete;

    ScriptedDriver& onDialog(std::string templateName, Actions actions);
    // The answer to the next message box; `actions` run on the shown box first, and a key of theirs that closes
    // the box answers instead.
    ScriptedDriver& answerMessageBox(int answer, BoxActions actions = {});
    // The answer to the next print dialog: print (on a PDF file when `pdfFile` is given, on the sheets of
    // `orientation` when given) or cancel; pictures of the dialog go to `captures` first.
    // A dialog that offers a range of pages prints `pages` when given, and makes `copies` when given.
    struct PrintDialogAnswer {
        bool print = true;
        std::optional<std::filesystem::path> pdfFile;
        std::optional<PageOrientation> orientation;
        std::vector<std::filesystem::path> captures;
        std::optional<PageRange> pages;
        std::optional<int> copies;
    };
    ScriptedDriver& answerPrintDialog(PrintDialogAnswer answer);
    // The answer to the next file dialog: the file chosen, or Cancel when `path` is empty, with its check box set
    // to `checked` when given; pictures of the dialog go to `captures` first. A file dialog without an answer is a
    // failure and cancelled.
    struct FileDialogAnswer {
        std::optional<std::filesystem::path> path;
        std::optional<bool> checked; // the state the check box is given
        std::vector<std::filesystem::path> captures;
    };
    ScriptedDriver& answerFileDialog(FileDialogAnswer answer);
    // The answer to the next print preview (print or close); pictures of it go to `captures` first.
    struct PreviewAnswer {
        bool print = false;
        std::vector<std::filesystem::path> captures;
    };
    ScriptedDriver& answerPreview(PreviewAnswer answer);
    // The answer to the next colour dialog: the colour chosen, or Cancel when `colour` is empty; pictures of the
    // dialog go to `captures` first.
    struct ColourAnswer {
        std::optional<canvas::Rgb> colour;
        std::vector<std::filesystem::path> captures;
    };
    ScriptedDriver& answerColourDialog(ColourAnswer answer);
    // The answer to the next font dialog: the font chosen in it (face, pixel height, weight, italic, underline,
    // strike-out), or Cancel when `font` is empty; pictures of the dialog go to `captures` first.
    struct FontAnswer {
        std::optional<canvas::LogFont> font;
        std::vector<std::filesystem::path> captures;
    };
    ScriptedDriver& answerFontDialog(FontAnswer answer);
    // Entries and answers this driver still holds when it ends are no failure: for a test whose script serves
    // windows that may or may not open.
    ScriptedDriver& allowUnused();
    // Serves the next showing of the frame or help window `name`, once the event loop runs.
    ScriptedDriver& onWindow(std::string name, WindowActions actions);
    // The item chosen in the next popup menu (0: dismissed). A popup without an answer is a failure.
    ScriptedDriver& choosePopupItem(int id);
    // Appends every event to `file` (UTF-8).
    void setLogFile(const std::filesystem::path& file);

    const std::vector<std::string>& shownDialogs() const { return shownDialogs_; }
    const std::vector<ShownMessageBox>& messageBoxes() const { return messageBoxes_; }
    // The captions of the print dialogs shown, and the sheet counts of the previews shown.
    const std::vector<std::string>& printDialogs() const { return printDialogs_; }
    // What each print dialog offered as it opened: the range of pages it lets the user choose from (none when it
    // offers no range), the range preset and the copies preset.
    struct ShownPrintDialog {
        std::optional<PageRange> offered;
        PageRange preset;
        int copies = 1;
    };
    const std::vector<ShownPrintDialog>& shownPrintDialogs() const { return shownPrintDialogs_; }
    const std::vector<int>& previewPages() const { return previewPages_; }
    // The captions of the file dialogs shown.
    const std::vector<std::string>& fileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& failures() const { return failures_; }
    int beeps() const { return beeps_; }
    struct ShownWindow {
        std::string name;
        std::string detail;
    };
    const std::vector<ShownWindow>& shownWindows() const { return shownWindows_; }
    // Dialog entries and answers not used yet.
    int pendingDialogs() const { return static_cast<int>(dialogs_.size()); }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    int pendingWindows() const { return static_cast<int>(windows_.size()); }
    int pendingPrintAnswers() const { return static_cast<int>(printAnswers_.size() + previewAnswers_.size()); }
    int pendingFileAnswers() const { return static_cast<int>(fileAnswers_.size()); }
    int pendingChooserAnswers() const { return static_cast<int>(colourAnswers_.size() + fontAnswers_.size()); }
    // The colours and fonts chosen in the colour and font dialogs shown (nothing: cancelled).
    const std::vector<std::optional<canvas::Rgb>>& colourDialogs() const { return colourDialogs_; }
    const std::vector<std::optional<canvas::LogFont>>& fontDialogs() const { return fontDialogs_; }

    // A driver made from the script text (format above); an error names the line that is wrong.
    static Result<std::unique_ptr<ScriptedDriver>> fromScript(std::string_view script);
    // The driver of the script file named in SUITE_UI_SCRIPT (logging to SUITE_UI_LOG); nullptr when the
    // variable is not set; an error when the file cannot be read or is wrong.
    static Result<std::unique_ptr<ScriptedDriver>> fromEnvironment();

    static ScriptedDriver* active();
    // The driver that serves the windows opening now: the active one, or in a test, when none is active, one
    // without entries; nothing outside a test with no driver active.
    static ScriptedDriver* serving();

    // Called by the layer.
    void dialogShown(Dialog& dialog);
    int messageBoxShown(ShownMessageBox shown, QMessageBox& box);
    void beepHeard();
    void windowShown(Window& window, const std::string& name, const std::string& detail);
    int popupMenuShown(const Menu& menu);
    bool printDialogShown(QDialog& dialog, QPrinter& printer, const std::string& caption);
    bool previewShown(QDialog& preview, int pageCount, const std::string& caption);
    std::optional<std::filesystem::path> fileDialogShown(QFileDialog& dialog);
    bool colourDialogShown(QColorDialog& dialog);
    bool fontDialogShown(QFontDialog& dialog);

private:
    // The driver of a test that has none active: it serves no window and is never active.
    struct Unscripted {};
    explicit ScriptedDriver(Unscripted);
    // Notes that the section of the script that starts on `scriptLine` served a window.
    void used(int scriptLine);
    // Fails every entry and answer still held.
    void failUnused();
    void record(const std::string& line);
    // Logs a failure of the script or of the shown windows; every failure logged while the driver watches is kept.
    void fail(const std::string& what);
    void keepFailure(const std::string& what);
    // Whether the driver's watch keeps the failures logged now: it is active, and this is its thread.
    bool watches() const;
    // Runs the window's actions once the event loop runs and no modal dialog is open.
    void runWindowActionsWhenFree(Window& window, WindowActions actions, int delayMs = 0);

    // A queued entry or answer with the script line its section starts on (0: queued by a test's code).
    template <class T>
    struct Queued {
        T value;
        int scriptLine = 0;
    };
    struct DialogEntry {
        std::string templateName;
        Actions actions;
    };
    ScriptedDriver* previous_ = nullptr;
    std::deque<Queued<DialogEntry>> dialogs_;
    struct AnswerEntry {
        int answer = IDOK;
        BoxActions actions;
    };
    std::deque<Queued<AnswerEntry>> answers_;
    struct WindowEntry {
        std::string name;
        WindowActions actions;
    };
    std::deque<Queued<WindowEntry>> windows_;
    std::deque<Queued<int>> popupAnswers_;
    std::deque<Queued<PrintDialogAnswer>> printAnswers_;
    std::deque<Queued<PreviewAnswer>> previewAnswers_;
    std::deque<Queued<FileDialogAnswer>> fileAnswers_;
    std::deque<Queued<ColourAnswer>> colourAnswers_;
    std::deque<Queued<FontAnswer>> fontAnswers_;
    std::vector<std::optional<canvas::Rgb>> colourDialogs_;
    std::vector<std::optional<canvas::LogFont>> fontDialogs_;
    bool unusedAllowed_ = false;
    std::vector<std::string> fileDialogs_;
    std::vector<std::string> printDialogs_;
    std::vector<ShownPrintDialog> shownPrintDialogs_;
    std::vector<int> previewPages_;
    std::vector<ShownWindow> shownWindows_;
    std::vector<std::string> shownDialogs_;
    std::vector<ShownMessageBox> messageBoxes_;
    std::vector<std::string> failures_;
    int beeps_ = 0;
    std::filesystem::path logFile_;
    std::filesystem::path usedFile_; // where the lines of the sections used go
    std::thread::id thread_ = std::this_thread::get_id();
    FailureWatch loggedFailures_;
};

} // namespace platform::ui
