// The dialog core: a dialog built from a template, its controls addressed by id, and the dialog procedure
// that receives its notifications.
#pragma once

#include "platform/base/encoding.h"
#include "platform/base/result.h"
#include "platform/canvas/canvas.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/fonts.h"
#include "platform/ui/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QWidget;

namespace platform::ui {

class Dialog;
class TemplateRegistry;

// A window that can own dialogs and message boxes (dialogs now, frame windows later).
class Window {
public:
    virtual ~Window() = default;
    // The Qt widget of the window, or nullptr while it has none.
    virtual QWidget* qtWidget() const = 0;
};

// What a control reports to its dialog.
// The client area of a window in screen coordinates (empty while the window has no widget).
Rect clientRectOnScreen(const Window& window);

enum class Notification {
    Clicked,       // buttons, notifying statics; list views
    DoubleClicked, // list boxes, list views
    Change,        // edits and combo edits after their text changed, also when the program set it
    Update,        // edits just before Change
    SelChange,     // list and combo boxes, tab controls: the selection changed
    SetFocus,
    KillFocus,   // edits and combo boxes lost the focus
    ColumnClick, // list views: a column header was clicked (the column in Dialog::lastColumn())
};

// One keystroke as a keystroke filter sees it, before the control does.
struct KeyStroke {
    enum class Kind { Char, KeyDown };
    Kind kind = Kind::Char;
    // Char: the typed character as a Windows-1252 byte, or a control code (8 backspace, 3 Ctrl+C, 22 Ctrl+V,
    // 13 Return). KeyDown: the virtual key (112 = F1, 8 backspace, 13 Return, 'A'..'Z', '0'..'9', ...).
    int code = 0;
};

// Returns false to drop the keystroke; may change `stroke.code` of a character before passing it on.
// Filters added later see a keystroke first.
using KeyFilter = std::function<bool(Dialog& dialog, int controlId, KeyStroke& stroke)>;

// An owner-drawn item to paint: a list-box item (itemIndex -1 for an empty list), a button or a static.
struct DrawItem {
    int controlId = 0;
    int itemIndex = -1;
    std::string text; // Windows-1252 text of the item or control
    long itemData = 0;
    Rect rect; // in the control's coordinates
    bool selected = false;
    bool focused = false;
    bool disabled = false;
    // Draws the item; its coordinates are the control's, as `rect` gives them.
    canvas::Canvas* canvas = nullptr;
};

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Track, Top, Bottom };

// A mouse button pressed on the dialog's background or on a static control (statics let clicks through to their
// dialog, as on Windows).
struct DialogMouse {
    enum class Button { Left, Right, Middle };
    Button button = Button::Left;
    int modifiers = 0;             // 1 Shift, 2 Ctrl, 4 Alt, added (as the frame window's KeyModifier)
    bool otherButtonsDown = false; // another mouse button is held as well
    Point at;                      // client pixels
};

// The program side of a dialog: every hook runs synchronously on the user-interface thread.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    // The dialog and its controls exist; not yet shown.
    virtual void init(Dialog& dialog) {}
    // A control notified, or a command was sent (Enter sends the id of the focused push button, else the default
    // button's; Escape sends IDCANCEL).
    virtual void command(Dialog& dialog, int id, Notification code) {}
    // The close box was used. By default sends IDCANCEL.
    virtual void close(Dialog& dialog);
    virtual void drawItem(Dialog& dialog, const DrawItem& item) {}
    // Paints over the dialog's background, behind its controls, through the drawing layer (client pixels).
    virtual void paint(Dialog& dialog, canvas::Canvas& canvas) {}
    virtual void scroll(Dialog& dialog, int id, ScrollAction action, int position) {}
    // An entry the program added to the dialog's window menu (addSystemMenuItem) was chosen.
    virtual void systemCommand(Dialog& dialog, int id) {}
    // The mouse pointer moved onto the control `controlId`, or off the controls onto the dialog (-1).
    virtual void hover(Dialog& dialog, int controlId) {}
    // A mouse button went down on the dialog (see DialogMouse).
    virtual void mouseDown(Dialog& dialog, const DialogMouse& press) {}
};

// A dialog whose buttons are OK and Cancel: Cancel ends it with 0, OK calls `ok`; other notifications go to
// `other`.
class OkCancelProcedure : public DialogProcedure {
public:
    void command(Dialog& dialog, int id, Notification code) final;

protected:
    virtual void ok(Dialog& dialog) = 0;
    virtual void other(Dialog& dialog, int id, Notification code) {}
};

class Dialog : public Window {
public:
    enum class Mode { Modal, Modeless };

    // A dialog of the template `templateName` in `registry` (the program's templates by default). The object
    // exists without its window; the window is built from the template each time the dialog is shown.
    explicit Dialog(std::string templateName, DialogProcedure* procedure = nullptr,
                    const TemplateRegistry* registry = nullptr);
    // A dialog of a template given as data.
    Dialog(const DialogTemplate& tmpl, DialogProcedure* procedure);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    void setProcedure(DialogProcedure* procedure);

    // Builds the window, runs init, shows it and waits until end(). Returns the value given to end(); an error,
    // logged here, when the template does not exist or the dialog is already open.
    Result<int> runModal(const Window* owner = nullptr);
    // Builds the window, runs init and shows it; returns at once. Fails and logs as runModal does.
    Status createModeless(const Window* owner = nullptr);
    // Ends the dialog with `result`: a modal dialog returns from runModal, a modeless one is closed.
    void end(int result);
    // Closes the window without a result (modeless dialogs).
    void destroy();

    bool isOpen() const;
    Mode mode() const;
    const std::string& templateName() const;
    // The template the dialog was or will be built from; an error when it does not exist.
    Result<const DialogTemplate*> dialogTemplate() const;

    // Delivers a command to the procedure as if the control `id` had notified.
    void sendCommand(int id, Notification code = Notification::Clicked);

    // The window.
    QWidget* qtWidget() const override;
    Status setCaption(std::string_view text);
    std::string caption() const;
    Rect windowRect() const; // screen coordinates, frame included as far as known
    Rect clientRect() const; // client size, origin 0,0
    Status moveTo(int left, int top);
    Status setWindowRect(const Rect& rect);
    Status setTopmost(bool topmost);
    bool isTopmost() const; // false when the dialog is not open
    // Raises the window above the program's other windows and gives it the focus.
    Status bringToTop();
    Status invalidate(); // repaints the dialog
    // The window's icon: a bitmap of the program's bitmap registry (bitmaps.h), or an image.
    Status setIcon(std::string_view bitmapName);
    Status setIcon(const QImage& image);
    // Adds an entry (id > 0; id 0 adds a separator) to the dialog's window menu, the place of the system menu:
    // it opens with a right click on the dialog's background or with Alt+Space, and a chosen entry goes to
    // DialogProcedure::systemCommand. Entries last while the window is open, as the system menu's did.
    Status addSystemMenuItem(int id, std::string_view text);
    // Whether the window menu has the entry `id`.
    bool hasSystemMenuItem(int id) const;

    // Controls by id. Every call fails with a message naming the dialog and id when the dialog is not open or
    // has no such control, or when the control is of a kind the call does not apply to.
    bool hasControl(int id) const;
    // Whether the control takes typed text: an edit, or a combo box with an edit field (a drop-down list has none).
    bool hasEditField(int id) const;
    Status setText(int id, std::string_view text); // Windows-1252; edits notify Update and Change
    Result<std::string> text(int id) const;
    // Edits: whether every character of the text has a Windows-1252 byte (text() shows the others as '?').
    Result<bool> textFitsCodePage(int id) const;
    // The first character of an edit's or combo box's text that the control's encoding (Windows-1252, or the
    // symbol face) cannot hold, so that text() would turn it into "?"; nothing when every one fits or the
    // control holds no typed text. A program checks this where it takes a value, before storing it.
    std::optional<UnencodableCharacter> unstorableCharacter(int id) const;
    // Statics: the number of lines their text takes at the control's width and font, wrapped as shown (1 for an
    // empty text).
    Result<int> textLineCount(int id) const;
    Status setInt(int id, int value);
    Result<int> intValue(int id) const; // the number at the front of the text (0 when none)
    Status setCheck(int id, bool checked);
    Result<bool> isChecked(int id) const;
    Status checkRadio(int firstId, int lastId, int checkId); // checks one, unchecks the others of the range
    // The radio buttons of the group that `firstId` belongs to, in template order.
    Result<std::vector<int>> radioGroup(int firstId) const;
    Status enable(int id, bool enabled);
    Result<bool> isEnabled(int id) const;
    Status show(int id, bool visible);
    Result<bool> isShown(int id) const; // as last set, whether or not the dialog is visible
    // The first focus is on the first control that takes input and is not a read-only edit (a radio group's
    // checked button); init may move it. Tab follows template order with one stop per radio group.
    Status setFocus(int id);
    int focusedControl() const;                // -1 when none
    Status setTextLimit(int id, int maxBytes); // 0 lifts the limit
    Status setReadOnly(int id, bool readOnly);
    Status setEditSelection(int id, int start, int end); // end -1: to the end
    Status setFont(int id, const FontSpec& font);        // the symbol face shows its Greek codes as Greek letters
    Status addKeyFilter(int id, KeyFilter filter);
    Status setHandCursor(int id);                          // the pointing hand while the pointer is over the control
    // A canvas that draws into a static, picture or frame control at any time, in the control's pixels; the
    // control keeps what was drawn (a picture the program draws) until the dialog closes. One canvas at a time;
    // the control shows it when the canvas is destroyed.
    Result<std::unique_ptr<canvas::Canvas>> controlCanvas(int id);
    Status invalidate(int id);
    Result<Rect> controlRect(int id) const; // in client coordinates
    Status setControlRect(int id, const Rect& rect);

    // List and combo boxes (and the first column of list views for count / selection).
    Status resetContent(int id);
    Result<int> addString(int id, std::string_view text);               // index of the new item
    Result<int> insertString(int id, int index, std::string_view text); // index -1 appends; index > count fails
    Status deleteString(int id, int index);
    Result<int> count(int id) const;
    Result<std::string> itemText(int id, int index) const;
    Result<int> currentSelection(int id) const;    // -1 when none (or when a combo edit was typed into)
    Status setCurrentSelection(int id, int index); // -1 clears
    // Index of the first item after `startAfter` equal to `text` without regard to case; -1 when none.
    Result<int> findStringExact(int id, std::string_view text, int startAfter = -1) const;
    Status setItemData(int id, int index, long data);
    Result<long> itemData(int id, int index) const;
    Status setItemSelected(int id, int index, bool selected); // multiple-selection lists and list views
    Result<std::vector<int>> selectedItems(int id) const;
    Status setHorizontalExtent(int id, int pixels);

    // Scroll bars.
    Status setScrollRange(int id, int minimum, int maximum);
    Status setScrollPos(int id, int position);
    Result<int> scrollPos(int id) const;

    // List views (report style) and tree views.
    Status insertColumn(int id, int column, std::string_view title, int widthPixels);
    Result<int> insertItem(int id, int row, std::string_view text); // row -1 appends
    Status setItemText(int id, int row, int column, std::string_view text);
    Result<std::string> itemText(int id, int row, int column) const;
    Status deleteItem(int id, int row);
    // Sorts the rows by their item data with `less`.
    Status sortItems(int id, const std::function<bool(long a, long b)>& less);
    int lastColumn() const; // the column of the last ColumnClick
    // Tree views: adds an item under `parent` (0 for the root level); returns its handle (> 0).
    Result<int> insertTreeItem(int id, int parent, std::string_view text);

    // Tab controls.
    Result<int> insertTab(int id, int index, std::string_view text);
    Status setCurrentTab(int id, int index);
    Result<int> currentTab(int id) const;

    struct Impl;

private:
    friend class DialogDriver;
    std::unique_ptr<Impl> d;
};

} // namespace platform::ui
