// The dialogs of the series calculation.
#include "host/shell/dialogs/common/series_dialogs.h"

#include "dialog_ids/LOOP_BLATTE.h"
#include "dialog_ids/WARTEN.h"
#include "host/model/calculation_services.h"
#include "host/model/form_document.h"
#include "host/model/recalculation.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "platform/base/numbers.h"
#include "platform/ui/window_focus.h"

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;
using namespace dialog_ids::loop_blatte;

// Routes the bar's events to the browser that owns it. Only a click on one of the four step
// buttons moves the position. Any mouse press on the bar gives the focus back to the view. Closing
// the window closes the browser, which clears its variable, count and position.
class BrowserProcedure final : public platform::ui::DialogProcedure {
public:
    explicit BrowserProcedure(SolutionBrowser& browser) : browser_(browser) {}
    void command(Dialog&, int id, Notification code) override {
        // Other notifications, and clicks on any other control such as the position text, are
        // ignored.
        if (code != Notification::Clicked || (id != kFirst && id != kPrevious && id != kNext && id != kLast))
            return;
        // The focus goes back to the view after every step click, even one that did not move.
        browser_.step(id);
        browser_.focusView();
    }
    void mouseDown(Dialog&, const platform::ui::DialogMouse&) override { browser_.focusView(); }
    void close(Dialog&) override { browser_.close(); }

private:
    // The browser creates this procedure with itself and keeps it in procedure_, so the browser
    // outlives it.
    SolutionBrowser& browser_;
};

// Sets the escaped flag that ShellSeriesProgress owns. These callbacks run only while events are
// served, which escapePressed does before it reads the flag.
class WaitProcedure final : public platform::ui::DialogProcedure {
public:
    explicit WaitProcedure(bool& escaped) : escaped_(escaped) {}
    void init(Dialog& dialog) override { CentreDialog(dialog, 0); }
    // Escape comes as Cancel.
    void command(Dialog&, int id, Notification) override {
        if (id == platform::ui::IDCANCEL)
            escaped_ = true;
    }
    void close(Dialog&) override { escaped_ = true; }

private:
    // Refers to ShellSeriesProgress::escaped_. That object resets procedure_ in close and in its
    // destructor, so the flag outlives this procedure.
    bool& escaped_;
};

} // namespace

// For example, a view whose client area on screen has left 100, top 200 and right 900 puts the
// bar's corner at (720, 182).
platform::ui::Point solutionBrowserOrigin(const platform::ui::Rect& viewOnScreen) {
    return {viewOnScreen.right - 180, viewOnScreen.top - 18};
}

// Closing here keeps an open modeless bar from outliving the browser that its procedure points to.
SolutionBrowser::~SolutionBrowser() { close(); }

// An open browser keeps its variable and position. A form with no series variable (0) opens
// nothing.
void SolutionBrowser::openForForm() {
    if (isOpen())
        return;
    const ObjNr variable = data_.findSeriesVariable();
    if (variable != 0)
        show(variable, data_.countSeriesResultLines(variable));
}

// Does nothing while the bar is closed or no view is set.
void SolutionBrowser::place() {
    if (!isOpen() || view_ == nullptr)
        return;
    const platform::ui::Rect view = platform::ui::clientRectOnScreen(*view_);
    // An empty or inverted rectangle gives no usable edge, so the bar stays where it is.
    if (view.right <= view.left)
        return;
    const platform::ui::Point origin = solutionBrowserOrigin(view);
    // A failed move is only logged, and the bar keeps its old place.
    dialog_->moveTo(origin.x, origin.y).logIfFailed();
}

bool SolutionBrowser::isOpen() const { return dialog_ && dialog_->isOpen(); }

// The first call creates the window and places it. Later calls on an open bar reuse it, replacing
// only the variable, the count and the position. If creation fails, nothing is remembered and the
// previous values stay.
void SolutionBrowser::show(ObjNr variable, int resultLines) {
    if (!isOpen()) {
        // The procedure must exist before the Dialog that is given its raw pointer.
        procedure_ = std::make_unique<BrowserProcedure>(*this);
        dialog_ = std::make_unique<Dialog>("LOOP_BLATTE", procedure_.get());
        if (!dialog_->createModeless(owner_)) {
            dialog_.reset();
            return;
        }
        // Only a new bar is placed here; an already open bar keeps wherever it is.
        place();
    }
    variable_ = variable;
    count_ = resultLines;
    // The data layer gives the line currently shown for the variable, which may be 0.
    position_ = data_.findSeriesResultPosition(variable);
    showPosition();
}

void SolutionBrowser::showPosition() {
    if (!dialog_)
        return;
    // Reads "keine" only when both position and count are 0. Otherwise the position and count are
    // formatted, for example "3 / 12", or "0 / 5" when no line is shown yet.
    const std::string text =
        position_ == 0 && count_ == 0 ? std::string("keine") : platform::formatC("%d / %d", position_, count_);
    dialog_->setText(kPosition, text).logIfFailed();
}

void SolutionBrowser::choose(ObjNr variable, int line) {
    if (!isOpen() || variable != variable_ || line < 1 || line > count_)
        return;
    position_ = line;
    showPosition();
}

void SolutionBrowser::focusView() {
    if (view_ != nullptr)
        platform::ui::focusWindow(*view_).logIfFailed();
}

// Works out the target line from the button. At position 1 of 5, Next gives 2 and Last gives 5,
// while Previous and First stay at 1. At 5 of 5, Next and Last stay. An unknown button id leaves
// the target equal to the position.
void SolutionBrowser::step(int button) {
    int wanted = position_;
    if (button == kNext && position_ < count_)
        wanted = position_ + 1;
    else if (button == kLast && position_ < count_)
        wanted = count_;
    else if (button == kPrevious && position_ >= 2)
        wanted = position_ - 1;
    else if (button == kFirst && position_ > 1)
        wanted = 1;
    // If there is no move, or the data layer reports 0 for showing the line, the position, the
    // text and the form stay as they were.
    if (wanted == position_ || data_.showSeriesResult(variable_, wanted) == 0)
        return;
    // The new position is shown before the recalculation, so the text is already right while the
    // wait cursor is up.
    position_ = wanted;
    showPosition();
    {
        // Scoped so that the wait cursor covers only the recalculation.
        const platform::ui::WaitCursor cursor;
        FormularBerechnen();
    }
    // Finds the VarWert record of the variable, then the Plazierung record whose WertObj is that
    // record. The placed-value display is told only when such a placement exists.
    const ObjNr record = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(variable_));
    const ObjNr placement = recordStore().FindObjekt(formTables().Plazierung, 0, "WertObj", FieldValue(record));
    if (placement != 0)
        common::installed<PlacedValueDisplay>().PlazierObjAktuell(placement);
}

// Can be called with nothing open. The dialog is destroyed before the procedure it points to is
// released. The zeroed fields make position() and count() report 0 until the next show.
void SolutionBrowser::close() {
    if (dialog_ && dialog_->isOpen())
        dialog_->destroy();
    dialog_.reset();
    procedure_.reset();
    variable_ = 0;
    count_ = 0;
    position_ = 0;
}

// The browser is held by reference and must outlive this progress box.
ShellSeriesProgress::ShellSeriesProgress(const platform::ui::Window* owner, SolutionBrowser& browser)
    : owner_(owner), browser_(browser) {}

ShellSeriesProgress::~ShellSeriesProgress() { close(); }

// Closes any previous box first, so each run gets a fresh flag, procedure and cursor. If creation
// fails, there is no box and no cursor: update then does nothing and escapePressed stays false.
void ShellSeriesProgress::open(std::string_view text) {
    close();
    escaped_ = false;
    procedure_ = std::make_unique<WaitProcedure>(escaped_);
    dialog_ = std::make_unique<Dialog>("WARTEN", procedure_.get());
    if (!dialog_->createModeless(owner_)) {
        dialog_.reset();
        return;
    }
    // The wait cursor is set only once the box exists, and it is held until close.
    cursor_.emplace();
    dialog_->setText(dialog_ids::warten::kProgress, text).logIfFailed();
    // Serving events here lets the new box and its text appear before the run goes on.
    platform::ui::processPendingEvents();
}

// Does nothing when open failed or the box is already closed.
void ShellSeriesProgress::update(std::string_view text) {
    if (dialog_)
        dialog_->setText(dialog_ids::warten::kProgress, text).logIfFailed();
}

bool ShellSeriesProgress::escapePressed() {
    // Commands that would change the form are refused while the series runs; the box itself is served.
    platform::ui::processPendingEvents();
    // The flag stays true until the next open resets it.
    return escaped_;
}

void ShellSeriesProgress::close() {
    // The cursor is released first. The dialog is then destroyed before the procedure it points
    // to.
    cursor_.reset();
    if (dialog_ && dialog_->isOpen())
        dialog_->destroy();
    dialog_.reset();
    procedure_.reset();
}

// When a run ends, the browser is opened or refreshed with the variable's result list.
void ShellSeriesProgress::seriesFinished(ObjNr variable, int resultLines) { browser_.show(variable, resultLines); }

// A line chosen during the run moves an open browser of that variable, without recalculating.
void ShellSeriesProgress::seriesResultChosen(ObjNr variable, int line) { browser_.choose(variable, line); }

} // namespace host
