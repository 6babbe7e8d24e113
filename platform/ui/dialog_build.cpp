// Builds a dialog's window and controls from its template and wires the controls' notifications.
#include "platform/ui/dialog_internal.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/ui/bitmaps.h"
#include "platform/ui/scroll_actions.h"
#include "platform/ui/virtual_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>

namespace platform::ui {
namespace {

// Marks a key event that carries a character changed by a keystroke filter.
constexpr quint32 kChangedCharacterMark = 0xFFFF;

DrawItem drawItemOf(const Control& control, const QRect& rect) {
    DrawItem item;
    item.controlId = control.id;
    item.text = control.text;
    item.rect = {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    item.disabled = !control.widget->isEnabled();
    item.focused = control.widget->hasFocus();
    return item;
}

// Lets the dialog procedure draw `item` through the drawing layer: into an image of the item's size whose
// coordinates are the control's, then onto the control.
void drawThroughCanvas(Dialog::Impl& impl, QPainter& painter, const QRect& rect, const QColor& background,
                       DrawItem& item) {
    if (rect.isEmpty())
        return;
    QImage image = canvas::makeCanvasImage(rect.width(), rect.height());
    image.fill(background);
    {
        canvas::ImageCanvas itemCanvas(image);
        itemCanvas.setViewportOrg(-rect.left(), -rect.top());
        item.canvas = &itemCanvas;
        impl.proc().drawItem(*impl.self, item);
        item.canvas = nullptr;
    }
    painter.drawImage(rect.topLeft(), image);
}

// The control at `index` of the dialog of `window`, with that dialog; nothing once the window is detached.
struct LiveControl {
    Dialog::Impl* impl = nullptr;
    Control* control = nullptr;
    explicit operator bool() const { return control != nullptr; }
};
LiveControl liveControl(const DialogWindow& window, int index) {
    Dialog::Impl* impl = window.dialog();
    Control* control = impl ? impl->at(index) : nullptr;
    return {impl, control};
}

// A button or static painted by the dialog procedure.
template <typename Base>
class OwnerDrawn : public Base {
public:
    OwnerDrawn(DialogWindow& window, int index) : Base(&window), window_(window), index_(index) {}

protected:
    void paintEvent(QPaintEvent*) override {
        auto live = liveControl(window_, index_);
        if (!live)
            return;
        QPainter painter(this);
        DrawItem item = drawItemOf(*live.control, this->rect());
        if constexpr (std::is_base_of_v<QAbstractButton, Base>)
            item.selected = this->isDown();
        drawThroughCanvas(*live.impl, painter, this->rect(), this->palette().color(QPalette::Window), item);
    }

private:
    DialogWindow& window_;
    int index_;
};

// A group box as Windows draws one: an etched frame whose top line runs through the middle of the title.
class FramedGroupBox : public QGroupBox {
public:
    FramedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        if (title().isEmpty())
            return;
        const int left = metrics.averageCharWidth();
        const QRect text(left, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        style()->drawItemText(&painter, text, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
    }
};

// The items of an owner-drawn list box, painted by the dialog procedure.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(DialogWindow& window, int controlIndex, QObject* parent)
        : QStyledItemDelegate(parent), window_(window), index_(controlIndex) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        auto live = liveControl(window_, index_);
        if (!live)
            return;
        DrawItem item = drawItemOf(*live.control, option.rect);
        item.itemIndex = index.row();
        item.text = live.control->fromQt(index.data(Qt::DisplayRole).toString());
        item.itemData = index.data(Qt::UserRole).toLongLong();
        item.selected = option.state & QStyle::State_Selected;
        item.focused = option.state & QStyle::State_HasFocus;
        painter->save();
        drawThroughCanvas(*live.impl, *painter, option.rect, option.palette.color(QPalette::Base), item);
        painter->restore();
    }

    // The procedure draws the items, so their width is not that of the text in the list's font: as on Windows,
    // the list is as wide as its horizontal extent (none unless the program sets one) and scrolls no further.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        auto live = liveControl(window_, index_);
        size.setWidth(live ? live.control->horizontalExtent : 0);
        return size;
    }

private:
    DialogWindow& window_;
    int index_;
};

// Moves the focus inside the radio group of `control` by an arrow key, as on Windows: to the next or previous
// enabled button of the group (round), which is clicked. False when the key is no arrow key.
bool moveInRadioGroup(Dialog::Impl& impl, const Control& control, int key) {
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    if (step == 0)
        return false;
    const std::vector<Control*> group = impl.radioGroupMembers(control.radioGroup);
    const int size = static_cast<int>(group.size());
    int position = 0;
    while (position < size && group[static_cast<size_t>(position)] != &control)
        ++position;
    for (int n = 1; n < size; ++n) {
        Control* next = group[static_cast<size_t>(((position + step * n) % size + size) % size)];
        if (!takesFocus(*next))
            continue;
        next->widget->setFocus(Qt::OtherFocusReason);
        static_cast<QAbstractButton*>(next->widget)->click();
        return true;
    }
    return true;
}

// Sees every keystroke and focus change of a control before the control does.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(DialogWindow& window, int index, QObject* parent)
        : QObject(parent), window_(window), index_(index) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        auto live = liveControl(window_, index_);
        if (!live)
            return false;
        Dialog::Impl& impl = *live.impl;
        Control& control = *live.control;
        const int id = control.id;
        if (event->type() == QEvent::FocusOut &&
            (control.kind == ControlKind::Edit || control.kind == ControlKind::ComboBox)) {
            auto* focusEvent = static_cast<QFocusEvent*>(event);
            if (focusEvent->reason() != Qt::PopupFocusReason)
                impl.notify(id, Notification::KillFocus);
            return false;
        }
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            if (impl.procedure && impl.self)
                impl.procedure->hover(*impl.self, event->type() == QEvent::Enter ? id : -1);
            return false;
        }
        if ((control.kind == ControlKind::Static || control.kind == ControlKind::Picture) &&
            (control.style & style::Notify) &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
            // A static that reports clicks: the press is taken, so that the release comes here too; a release
            // inside the control is the click.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (event->type() == QEvent::MouseButtonRelease && control.widget &&
                control.widget->rect().contains(mouse->position().toPoint()))
                impl.notify(id, Notification::Clicked);
            return true;
        }
        if (event->type() == QEvent::FocusIn && control.kind == ControlKind::Edit) {
            impl.notify(id, Notification::SetFocus);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (control.kind == ControlKind::RadioButton && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return moveInRadioGroup(impl, control, key->key());
        bool consumed = false;
        impl.runFilters(control, target, event, consumed);
        return consumed;
    }

private:
    DialogWindow& window_;
    int index_;
};

// The character a key press types, as a Windows-1252 byte or control code; -1 when it types none.
int characterOf(const Control& control, const QKeyEvent& event) {
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    if (ctrl && event.key() == Qt::Key_C)
        return 3;
    if (ctrl && event.key() == Qt::Key_V)
        return 22;
    if (ctrl && event.key() == Qt::Key_X)
        return 24;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    const QString text = event.text();
    if (ctrl || text.isEmpty() || !text.at(0).isPrint())
        return -1;
    const std::string bytes = control.fromQt(text.left(1));
    return bytes.empty() ? -1 : static_cast<unsigned char>(bytes[0]);
}

bool passesFilters(Dialog& dialog, Control& control, KeyStroke& stroke) {
    // Copies: a filter may add filters or close the dialog.
    const std::vector<KeyFilter> filters = control.filters;
    const int id = control.id;
    for (auto it = filters.rbegin(); it != filters.rend(); ++it)
        if (!(*it)(dialog, id, stroke))
            return false;
    return true;
}

void setAlignment(QLabel* label, std::uint32_t styleBits) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (styleBits & style::AlignCenter)
        horizontal = Qt::AlignHCenter;
    else if (styleBits & style::AlignRight)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
}

// Title, font, frame, size and place of a dialog's window.
void shapeWindow(DialogWindow& w, const DialogTemplate& tmpl, QWidget* parent) {
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.setWindowTitle(cp1252ToQString(tmpl.caption));
    w.setFont(qtDialogFont(tmpl.font.face, tmpl.font.pointSize));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & dialog_style::NoCaption)
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (tmpl.style & dialog_style::Topmost)
        flags |= Qt::WindowStaysOnTopHint;
    w.setWindowFlags(flags);
    const BaseUnits units = baseUnitsFor(tmpl.font);
    const QSize size(unitsToPixelsX(units, tmpl.width), unitsToPixelsY(units, tmpl.height));
    if (tmpl.style & dialog_style::Resizable)
        w.resize(size);
    else
        w.setFixedSize(size);
    if (!(tmpl.style & dialog_style::Centred))
        return;
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    w.move(desk.left() + (desk.width() - size.width()) / 2, desk.top() + (desk.height() - size.height()) / 2);
}

// Numbers the radio groups in template order: a group starts at a radio button that follows a control of
// another kind, or that has the group style.
class RadioGroupCounter {
public:
    // The group of the control `ct` (-1 for any other kind than a radio button); call once per control, in order.
    int groupOf(const ControlTemplate& ct) {
        const bool radio = ct.kind == ControlKind::RadioButton;
        if (radio && (previous_ != ControlKind::RadioButton || (ct.style & style::GroupStart)))
            ++group_;
        previous_ = ct.kind;
        return radio ? group_ : -1;
    }

private:
    int group_ = -1;
    std::optional<ControlKind> previous_;
};

// What the factory of a control's widget works with.
struct ControlSetup {
    Dialog::Impl& impl;
    DialogWindow& window;
    const ControlTemplate& ct;
    int index = 0;
    QString text; // the template's text for Qt
};

QWidget* makeStatic(const ControlSetup& c) {
    if (c.ct.style & style::OwnerDraw)
        return new OwnerDrawn<QFrame>(c.window, c.index);
    // The mnemonic marks stay while the label has a buddy (set once every control exists).
    auto* label = new QLabel(withoutMnemonics(c.text), &c.window);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setAlignment(label, c.ct.style);
    return label;
}

QWidget* makePicture(const ControlSetup& c) {
    auto* label = new QLabel(&c.window);
    if (auto image = programBitmaps().find(c.ct.text))
        label->setPixmap(QPixmap::fromImage(*image));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* makeFrame(const ControlSetup& c) {
    auto* frame = new QFrame(&c.window);
    frame->setFrameShape(c.ct.height <= 2 ? QFrame::HLine : c.ct.width <= 2 ? QFrame::VLine : QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QWidget* makeMultiLineEdit(const ControlSetup& c) {
    const std::uint32_t styleBits = c.ct.style;
    auto* edit = new QPlainTextEdit(&c.window);
    edit->setTabChangesFocus(true);
    edit->setReadOnly(styleBits & style::ReadOnly);
    edit->setPlainText(c.text);
    edit->setVerticalScrollBarPolicy((styleBits & style::VScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A multi-line edit with a horizontal scroll bar keeps long lines whole, as on Windows.
    if (styleBits & style::HScroll)
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    Dialog::Impl* impl = &c.impl;
    QObject::connect(edit, &QPlainTextEdit::textChanged, &c.window, [impl, id = c.ct.id, index = c.index] {
        Control* self = impl->at(index);
        if (!self)
            return;
        auto* e = static_cast<QPlainTextEdit*>(self->widget);
        if (self->limit > 0) {
            const QString plain = e->toPlainText();
            std::string bytes = self->fromQt(plain);
            const int lineBreaks = static_cast<int>(plain.count('\n'));
            if (static_cast<int>(bytes.size()) + lineBreaks > self->limit) {
                e->undo();
                return;
            }
        }
        impl->notify(id, Notification::Update);
        impl->notify(id, Notification::Change);
    });
    return edit;
}

QWidget* makeLineEdit(const ControlSetup& c) {
    const std::uint32_t styleBits = c.ct.style;
    auto* edit = new QLineEdit(c.text, &c.window);
    edit->setReadOnly(styleBits & style::ReadOnly);
    if (styleBits & style::Password)
        edit->setEchoMode(QLineEdit::Password);
    if (styleBits & style::AlignCenter)
        edit->setAlignment(Qt::AlignHCenter);
    else if (styleBits & style::AlignRight)
        edit->setAlignment(Qt::AlignRight);
    Dialog::Impl* impl = &c.impl;
    QObject::connect(edit, &QLineEdit::textChanged, &c.window, [impl, id = c.ct.id] {
        impl->notify(id, Notification::Update);
        impl->notify(id, Notification::Change);
    });
    return edit;
}

QWidget* makeEdit(const ControlSetup& c) {
    return (c.ct.style & style::MultiLine) ? makeMultiLineEdit(c) : makeLineEdit(c);
}

// Push, default and owner-drawn buttons; a default button becomes the dialog's default.
QWidget* makePushButton(const ControlSetup& c) {
    const ControlKind kind = c.ct.kind;
    QPushButton* button = kind == ControlKind::OwnerDrawButton ? new OwnerDrawn<QPushButton>(c.window, c.index)
                                                               : new QPushButton(c.text, &c.window);
    button->setAutoDefault(false);
    if (kind == ControlKind::DefaultButton) {
        button->setDefault(true);
        c.impl.defaultId = c.ct.id;
    }
    Dialog::Impl* impl = &c.impl;
    QObject::connect(button, &QPushButton::clicked, &c.window,
                     [impl, id = c.ct.id] { impl->notify(id, Notification::Clicked); });
    return button;
}

// Check boxes and radio buttons: an automatic one changes its own state (a radio button clears the others of
// its group), any other is set by the program alone.
QWidget* makeCheckOrRadio(const ControlSetup& c) {
    const bool radio = c.ct.kind == ControlKind::RadioButton;
    QAbstractButton* button =
        radio ? static_cast<QAbstractButton*>(new QRadioButton(c.text, &c.window)) : new QCheckBox(c.text, &c.window);
    button->setAutoExclusive(false);
    if (c.ct.style & style::TextLeft)
        button->setLayoutDirection(Qt::RightToLeft);
    const bool automatic = c.ct.style & style::Automatic;
    Dialog::Impl* impl = &c.impl;
    QObject::connect(button, &QAbstractButton::clicked, &c.window,
                     [impl, id = c.ct.id, index = c.index, automatic, radio, button](bool checked) {
                         if (!automatic) {
                             QSignalBlocker block(button);
                             button->setChecked(!checked); // the program decides
                         } else if (radio) {
                             button->setChecked(true);
                             if (Control* self = impl->at(index))
                                 for (Control* other : impl->radioGroupMembers(self->radioGroup))
                                     if (other != self)
                                         static_cast<QAbstractButton*>(other->widget)->setChecked(false);
                         }
                         impl->notify(id, Notification::Clicked);
                     });
    return button;
}

QWidget* makeGroupBox(const ControlSetup& c) {
    QWidget* widget = nullptr;
    if (c.ct.style & style::OwnerDraw) {
        auto* box = new OwnerDrawn<QGroupBox>(c.window, c.index);
        box->setTitle(withoutMnemonics(c.text));
        widget = box;
    } else {
        widget = new FramedGroupBox(withoutMnemonics(c.text), &c.window);
    }
    // Group boxes only frame other controls: clicks go through to what lies below.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

QWidget* makeListBox(const ControlSetup& c) {
    const std::uint32_t styleBits = c.ct.style;
    auto* list = new QListWidget(&c.window);
    list->setSelectionMode((styleBits & style::MultiSelect) ? QAbstractItemView::MultiSelection
                                                            : QAbstractItemView::SingleSelection);
    list->setSortingEnabled(styleBits & style::Sorted);
    list->setUniformItemSizes(true);
    if (styleBits & style::OwnerDraw)
        list->setItemDelegate(new OwnerDrawDelegate(c.window, c.index, list));
    Dialog::Impl* impl = &c.impl;
    const int id = c.ct.id;
    QObject::connect(list, &QListWidget::itemSelectionChanged, &c.window,
                     [impl, id] { impl->notify(id, Notification::SelChange); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &c.window,
                     [impl, id] { impl->notify(id, Notification::DoubleClicked); });
    return list;
}

// A combo box remembers whether its text was typed or chosen from the list.
QWidget* makeComboBox(const ControlSetup& c) {
    auto* combo = new QComboBox(&c.window);
    combo->setEditable(c.ct.style & style::ComboEdit);
    combo->setInsertPolicy(QComboBox::NoInsert);
    Dialog::Impl* impl = &c.impl;
    const int id = c.ct.id;
    const int index = c.index;
    QObject::connect(combo, &QComboBox::activated, &c.window, [impl, id, index] {
        if (Control* self = impl->at(index))
            self->typedIntoCombo = false;
        impl->notify(id, Notification::SelChange);
    });
    if (combo->lineEdit()) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &c.window, [impl, id, index] {
            if (Control* self = impl->at(index))
                self->typedIntoCombo = true;
            impl->notify(id, Notification::Change);
        });
    }
    return combo;
}

QWidget* makeScrollBar(const ControlSetup& c) {
    auto* bar = new QScrollBar((c.ct.style & style::Vertical) ? Qt::Vertical : Qt::Horizontal, &c.window);
    Dialog::Impl* impl = &c.impl;
    QObject::connect(bar, &QScrollBar::actionTriggered, &c.window, [impl, id = c.ct.id, bar](int action) {
        impl->proc().scroll(*impl->self, id, scrollActionOf(action).value_or(ScrollAction::Track),
                            bar->sliderPosition());
    });
    return bar;
}

// A report-style list view (columns with clickable headers) or a tree view.
QWidget* makeListOrTreeView(const ControlSetup& c) {
    auto* tree = new QTreeWidget(&c.window);
    const bool report = c.ct.kind == ControlKind::ListView;
    tree->setRootIsDecorated(!report);
    tree->setHeaderHidden(!report);
    tree->setColumnCount(report ? 0 : 1);
    tree->setSelectionMode((c.ct.style & style::MultiSelect) ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
    Dialog::Impl* impl = &c.impl;
    const int id = c.ct.id;
    QObject::connect(tree, &QTreeWidget::itemClicked, &c.window,
                     [impl, id] { impl->notify(id, Notification::Clicked); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &c.window,
                     [impl, id] { impl->notify(id, Notification::DoubleClicked); });
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, &c.window,
                     [impl, id] { impl->notify(id, Notification::SelChange); });
    if (report) {
        tree->header()->setSectionsClickable(true);
        QObject::connect(tree->header(), &QHeaderView::sectionClicked, &c.window, [impl, id](int column) {
            impl->lastColumn = column;
            impl->notify(id, Notification::ColumnClick);
        });
    }
    return tree;
}

QWidget* makeTabControl(const ControlSetup& c) {
    auto* tabs = new QTabBar(&c.window);
    Dialog::Impl* impl = &c.impl;
    QObject::connect(tabs, &QTabBar::currentChanged, &c.window,
                     [impl, id = c.ct.id] { impl->notify(id, Notification::SelChange); });
    return tabs;
}

// The widget of a control, made by the factory of its kind.
QWidget* makeControlWidget(const ControlSetup& c) {
    switch (c.ct.kind) {
    case ControlKind::Static:
        return makeStatic(c);
    case ControlKind::Picture:
        return makePicture(c);
    case ControlKind::Frame:
        return makeFrame(c);
    case ControlKind::Edit:
        return makeEdit(c);
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
    case ControlKind::OwnerDrawButton:
        return makePushButton(c);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return makeCheckOrRadio(c);
    case ControlKind::GroupBox:
        return makeGroupBox(c);
    case ControlKind::ListBox:
        return makeListBox(c);
    case ControlKind::ComboBox:
        return makeComboBox(c);
    case ControlKind::ScrollBar:
        return makeScrollBar(c);
    case ControlKind::ListView:
    case ControlKind::TreeView:
        return makeListOrTreeView(c);
    case ControlKind::TabControl:
        return makeTabControl(c);
    }
    return nullptr;
}

// Places the new `widget` of `control` where its template line says, enabled, shown and watched as it says.
void placeControl(Dialog::Impl& impl, Control& control, QWidget* widget, const ControlTemplate& ct,
                  const BaseUnits& units) {
    const Rect r = dialogUnitsToPixels(units, ct.x, ct.y, ct.width, ct.height);
    QRect geometry(r.left, r.top, r.width(), r.height());
    if (ct.kind == ControlKind::ComboBox) // the template height includes the dropped-down list
        geometry.setHeight(
            std::min(geometry.height(), std::max(widget->sizeHint().height(), unitsToPixelsY(units, 13))));
    widget->setGeometry(geometry);
    widget->setEnabled(!(ct.style & style::Disabled));
    control.shown = !(ct.style & style::Hidden);
    widget->setVisible(control.shown);
    auto* filter = new ControlEventFilter(*impl.window, control.index, widget);
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
    control.widget = widget;
    if (ct.kind == ControlKind::ListBox) {
        control.templateHeight = geometry.height();
        impl.fitListBoxHeight(control);
    }
}

} // namespace

void Dialog::Impl::runFilters(Control& control, QObject* target, QEvent* event, bool& consumed) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->nativeScanCode() == kChangedCharacterMark)
        return; // a character this filter chain already let through in changed form
    const bool multiLine = control.style & style::MultiLine;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(multiLine && (control.style & style::WantReturn)))
        return; // Enter presses the default button
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return;
    QPointer<QObject> alive = target;
    const int index = control.index; // the filters may close the dialog and take `control` with it
    if (!control.filters.empty()) {
        KeyStroke down{KeyStroke::Kind::KeyDown, virtualKeyOfQtKey(key->key())};
        if (!passesFilters(*self, control, down)) {
            consumed = true;
            return;
        }
    }
    if (!alive || !window)
        return;
    Control* found = at(index);
    if (!found || found->filters.empty())
        return;
    Control& current = *found;
    const int typed = characterOf(current, *key);
    if (typed < 0)
        return;
    KeyStroke stroke{KeyStroke::Kind::Char, typed};
    if (!passesFilters(*self, current, stroke)) {
        consumed = true;
        return;
    }
    if (stroke.code == typed || !alive)
        return;
    // A filter changed the character: type the new one instead.
    found = window ? at(index) : nullptr;
    if (!found)
        return;
    const char byte = static_cast<char>(stroke.code);
    const QString replaced = found->toQt(std::string_view(&byte, 1));
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, kChangedCharacterMark, 0, 0, replaced);
    QCoreApplication::sendEvent(target, &changed);
    consumed = true;
}

void Dialog::Impl::build(const DialogTemplate& tmpl, const Window* owner) {
    QWidget* parent = owner ? owner->qtWidget() : nullptr;
    window = new DialogWindow(*this, parent);
    shapeWindow(*window, tmpl, parent);
    const BaseUnits units = baseUnitsFor(tmpl.font);
    defaultId = IDOK;
    RadioGroupCounter radioGroups;
    for (const ControlTemplate& ct : tmpl.controls) {
        const int index = static_cast<int>(controls.size());
        controls.push_back(std::make_unique<Control>());
        Control& control = *controls.back();
        control.index = index;
        control.id = ct.id;
        control.kind = ct.kind;
        control.style = ct.style;
        control.text = ct.text;
        control.radioGroup = radioGroups.groupOf(ct);
        QWidget* widget = makeControlWidget({*this, *window, ct, index, cp1252ToQString(ct.text)});
        placeControl(*this, control, widget, ct, units);
    }
    // Group boxes and frames lie behind the controls they frame, the first of them lowest.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->kind == ControlKind::GroupBox || (*it)->kind == ControlKind::Frame)
            (*it)->widget->lower();
    setMnemonicBuddies();
}

} // namespace platform::ui
