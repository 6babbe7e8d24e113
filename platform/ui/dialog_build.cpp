// Builds a dialog's window and controls from its template and wires the controls' notifications.
#include "platform/ui/dialog_internal.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"
#include "platform/canvas/painter_canvas.h"
#include "platform/ui/bitmaps.h"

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

// A button or static painted by the dialog procedure.
template <typename Base>
class OwnerDrawn : public Base {
public:
    OwnerDrawn(Dialog::Impl& impl, int id, QWidget* parent) : Base(parent), impl_(impl), id_(id) {}

protected:
    void paintEvent(QPaintEvent*) override {
        auto it = impl_.controls.find(id_);
        if (it == impl_.controls.end())
            return;
        QPainter painter(this);
        DrawItem item = drawItemOf(it->second, this->rect());
        if constexpr (std::is_base_of_v<QAbstractButton, Base>)
            item.selected = this->isDown();
        drawThroughCanvas(impl_, painter, this->rect(), this->palette().color(QPalette::Window), item);
    }

private:
    Dialog::Impl& impl_;
    int id_;
};

// The items of an owner-drawn list box, painted by the dialog procedure.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(Dialog::Impl& impl, int id, QObject* parent) : QStyledItemDelegate(parent), impl_(impl), id_(id) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        auto it = impl_.controls.find(id_);
        if (it == impl_.controls.end())
            return;
        DrawItem item = drawItemOf(it->second, option.rect);
        item.itemIndex = index.row();
        item.text = it->second.fromQt(index.data(Qt::DisplayRole).toString());
        item.itemData = index.data(Qt::UserRole).toLongLong();
        item.selected = option.state & QStyle::State_Selected;
        item.focused = option.state & QStyle::State_HasFocus;
        painter->save();
        drawThroughCanvas(impl_, *painter, option.rect, option.palette.color(QPalette::Base), item);
        painter->restore();
    }

private:
    Dialog::Impl& impl_;
    int id_;
};

// Sees every keystroke and focus change of a control before the control does.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(Dialog::Impl& impl, int id, QObject* parent) : QObject(parent), impl_(impl), id_(id) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        auto it = impl_.controls.find(id_);
        if (it == impl_.controls.end())
            return false;
        Control& control = it->second;
        if (event->type() == QEvent::FocusOut &&
            (control.kind == ControlKind::Edit || control.kind == ControlKind::ComboBox)) {
            auto* focusEvent = static_cast<QFocusEvent*>(event);
            if (focusEvent->reason() != Qt::PopupFocusReason)
                impl_.notify(id_, Notification::KillFocus);
            return false;
        }
        if (event->type() == QEvent::FocusIn && control.kind == ControlKind::Edit) {
            impl_.notify(id_, Notification::SetFocus);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        bool consumed = false;
        impl_.runFilters(control, target, event, consumed);
        return consumed;
    }

private:
    Dialog::Impl& impl_;
    int id_;
};

int virtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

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

} // namespace

void Dialog::Impl::runFilters(Control& control, QObject* target, QEvent* event, bool& consumed) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->nativeScanCode() == kChangedCharacterMark)
        return; // a character this filter chain already let through in changed form
    const bool multiLine = control.style & style::MultiLine;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(multiLine && (control.style & style::WantReturn)))
        return; // Enter presses the default button
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return;
    QPointer<QObject> alive = target;
    if (!control.filters.empty()) {
        KeyStroke down{KeyStroke::Kind::KeyDown, virtualKeyOf(*key)};
        if (!passesFilters(*self, control, down)) {
            consumed = true;
            return;
        }
    }
    if (!alive)
        return;
    auto found = controls.find(control.id);
    if (found == controls.end() || found->second.filters.empty())
        return;
    Control& current = found->second;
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
    found = controls.find(control.id);
    if (found == controls.end())
        return;
    const char byte = static_cast<char>(stroke.code);
    const QString replaced = found->second.toQt(std::string_view(&byte, 1));
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, kChangedCharacterMark, 0, 0, replaced);
    QCoreApplication::sendEvent(target, &changed);
    consumed = true;
}

void Dialog::Impl::build(const DialogTemplate& tmpl, const Window* owner) {
    QWidget* parent = owner ? owner->qtWidget() : nullptr;
    window = new DialogWindow(*this, parent);
    DialogWindow* w = window;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(cp1252ToQString(tmpl.caption));
    w->setFont(qtDialogFont(tmpl.font.face, tmpl.font.pointSize));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.style & dialog_style::NoCaption)
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (tmpl.style & dialog_style::Topmost)
        flags |= Qt::WindowStaysOnTopHint;
    w->setWindowFlags(flags);
    const BaseUnits units = baseUnitsFor(tmpl.font);
    const QSize size(unitsToPixelsX(units, tmpl.width), unitsToPixelsY(units, tmpl.height));
    if (tmpl.style & dialog_style::Resizable)
        w->resize(size);
    else
        w->setFixedSize(size);
    if (tmpl.style & dialog_style::Centred) {
        QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect desk = screen->availableGeometry();
            w->move(desk.left() + (desk.width() - size.width()) / 2, desk.top() + (desk.height() - size.height()) / 2);
        }
    }

    defaultId = IDOK;
    int group = -1;
    ControlKind previous = ControlKind::Static;
    bool first = true;
    for (const ControlTemplate& ct : tmpl.controls) {
        Control control;
        control.id = ct.id;
        control.kind = ct.kind;
        control.style = ct.style;
        control.text = ct.text;
        const QString text = cp1252ToQString(ct.text);
        const int id = ct.id;
        QWidget* widget = nullptr;
        switch (ct.kind) {
        case ControlKind::Static: {
            if (ct.style & style::OwnerDraw) {
                widget = new OwnerDrawn<QFrame>(*this, id, w);
                break;
            }
            auto* label = new QLabel(withoutMnemonics(text), w);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            setAlignment(label, ct.style);
            widget = label;
            break;
        }
        case ControlKind::Picture: {
            auto* label = new QLabel(w);
            if (auto image = programBitmaps().find(ct.text))
                label->setPixmap(QPixmap::fromImage(*image));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new QFrame(w);
            frame->setFrameShape(ct.height <= 2 ? QFrame::HLine : ct.width <= 2 ? QFrame::VLine : QFrame::Box);
            frame->setFrameShadow(QFrame::Sunken);
            widget = frame;
            break;
        }
        case ControlKind::Edit:
            if (ct.style & style::MultiLine) {
                auto* edit = new QPlainTextEdit(w);
                edit->setTabChangesFocus(true);
                edit->setReadOnly(ct.style & style::ReadOnly);
                edit->setPlainText(text);
                edit->setVerticalScrollBarPolicy((ct.style & style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                              : Qt::ScrollBarAlwaysOff);
                // A multi-line edit with a horizontal scroll bar keeps long lines whole, as on Windows.
                if (ct.style & style::HScroll)
                    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
                QObject::connect(edit, &QPlainTextEdit::textChanged, w, [this, id] {
                    auto it = controls.find(id);
                    if (it == controls.end())
                        return;
                    auto* e = static_cast<QPlainTextEdit*>(it->second.widget);
                    if (it->second.limit > 0) {
                        const QString plain = e->toPlainText();
                        std::string bytes = it->second.fromQt(plain);
                        const int lineBreaks = static_cast<int>(plain.count('\n'));
                        if (static_cast<int>(bytes.size()) + lineBreaks > it->second.limit) {
                            e->undo();
                            return;
                        }
                    }
                    notify(id, Notification::Update);
                    notify(id, Notification::Change);
                });
                widget = edit;
            } else {
                auto* edit = new QLineEdit(text, w);
                edit->setReadOnly(ct.style & style::ReadOnly);
                if (ct.style & style::Password)
                    edit->setEchoMode(QLineEdit::Password);
                if (ct.style & style::AlignCenter)
                    edit->setAlignment(Qt::AlignHCenter);
                else if (ct.style & style::AlignRight)
                    edit->setAlignment(Qt::AlignRight);
                QObject::connect(edit, &QLineEdit::textChanged, w, [this, id] {
                    notify(id, Notification::Update);
                    notify(id, Notification::Change);
                });
                widget = edit;
            }
            break;
        case ControlKind::PushButton:
        case ControlKind::DefaultButton:
        case ControlKind::OwnerDrawButton: {
            QPushButton* button = ct.kind == ControlKind::OwnerDrawButton
                                      ? new OwnerDrawn<QPushButton>(*this, id, w)
                                      : new QPushButton(text, w);
            button->setAutoDefault(false);
            if (ct.kind == ControlKind::DefaultButton) {
                button->setDefault(true);
                defaultId = id;
            }
            QObject::connect(button, &QPushButton::clicked, w, [this, id] { notify(id, Notification::Clicked); });
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* button = ct.kind == ControlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(text, w))
                                                                       : new QRadioButton(text, w);
            button->setAutoExclusive(false);
            if (ct.style & style::TextLeft)
                button->setLayoutDirection(Qt::RightToLeft);
            const bool automatic = ct.style & style::Automatic;
            const bool radio = ct.kind == ControlKind::RadioButton;
            QObject::connect(button, &QAbstractButton::clicked, w, [this, id, automatic, radio, button](bool checked) {
                if (!automatic) {
                    QSignalBlocker block(button);
                    button->setChecked(!checked); // the program decides
                } else if (radio) {
                    button->setChecked(true);
                    auto it = controls.find(id);
                    const int groupIndex = it == controls.end() ? -1 : it->second.radioGroup;
                    for (auto& [otherId, other] : controls)
                        if (otherId != id && other.kind == ControlKind::RadioButton && other.radioGroup == groupIndex)
                            static_cast<QAbstractButton*>(other.widget)->setChecked(false);
                }
                notify(id, Notification::Clicked);
            });
            if (radio && (first || previous != ControlKind::RadioButton || (ct.style & style::GroupStart)))
                ++group;
            control.radioGroup = radio ? group : -1;
            widget = button;
            break;
        }
        case ControlKind::GroupBox:
            if (ct.style & style::OwnerDraw) {
                widget = new OwnerDrawn<QGroupBox>(*this, id, w);
                static_cast<QGroupBox*>(widget)->setTitle(withoutMnemonics(text));
            } else {
                widget = new QGroupBox(withoutMnemonics(text), w);
            }
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(w);
            list->setSelectionMode((ct.style & style::MultiSelect) ? QAbstractItemView::MultiSelection
                                                                   : QAbstractItemView::SingleSelection);
            list->setSortingEnabled(ct.style & style::Sorted);
            list->setUniformItemSizes(true);
            if (ct.style & style::OwnerDraw)
                list->setItemDelegate(new OwnerDrawDelegate(*this, id, list));
            QObject::connect(list, &QListWidget::itemSelectionChanged, w,
                             [this, id] { notify(id, Notification::SelChange); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, w,
                             [this, id] { notify(id, Notification::DoubleClicked); });
            widget = list;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(w);
            combo->setEditable(ct.style & style::ComboEdit);
            combo->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(combo, &QComboBox::activated, w, [this, id] {
                auto it = controls.find(id);
                if (it != controls.end())
                    it->second.typedIntoCombo = false;
                notify(id, Notification::SelChange);
            });
            if (combo->lineEdit()) {
                QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, w, [this, id] {
                    auto it = controls.find(id);
                    if (it != controls.end())
                        it->second.typedIntoCombo = true;
                    notify(id, Notification::Change);
                });
            }
            widget = combo;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar((ct.style & style::Vertical) ? Qt::Vertical : Qt::Horizontal, w);
            QObject::connect(bar, &QScrollBar::actionTriggered, w, [this, id, bar](int action) {
                ScrollAction what = ScrollAction::Track;
                switch (action) {
                case QAbstractSlider::SliderSingleStepSub: what = ScrollAction::LineUp; break;
                case QAbstractSlider::SliderSingleStepAdd: what = ScrollAction::LineDown; break;
                case QAbstractSlider::SliderPageStepSub: what = ScrollAction::PageUp; break;
                case QAbstractSlider::SliderPageStepAdd: what = ScrollAction::PageDown; break;
                case QAbstractSlider::SliderToMinimum: what = ScrollAction::Top; break;
                case QAbstractSlider::SliderToMaximum: what = ScrollAction::Bottom; break;
                default: break;
                }
                proc().scroll(*self, id, what, bar->sliderPosition());
            });
            widget = bar;
            break;
        }
        case ControlKind::ListView:
        case ControlKind::TreeView: {
            auto* tree = new QTreeWidget(w);
            const bool report = ct.kind == ControlKind::ListView;
            tree->setRootIsDecorated(!report);
            tree->setHeaderHidden(!report);
            tree->setColumnCount(report ? 0 : 1);
            tree->setSelectionMode((ct.style & style::MultiSelect) ? QAbstractItemView::ExtendedSelection
                                                                   : QAbstractItemView::SingleSelection);
            QObject::connect(tree, &QTreeWidget::itemClicked, w, [this, id] { notify(id, Notification::Clicked); });
            QObject::connect(tree, &QTreeWidget::itemDoubleClicked, w,
                             [this, id] { notify(id, Notification::DoubleClicked); });
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged, w,
                             [this, id] { notify(id, Notification::SelChange); });
            if (report) {
                tree->header()->setSectionsClickable(true);
                QObject::connect(tree->header(), &QHeaderView::sectionClicked, w, [this, id](int column) {
                    lastColumn = column;
                    notify(id, Notification::ColumnClick);
                });
            }
            widget = tree;
            break;
        }
        case ControlKind::TabControl: {
            auto* tabs = new QTabBar(w);
            QObject::connect(tabs, &QTabBar::currentChanged, w, [this, id] { notify(id, Notification::SelChange); });
            widget = tabs;
            break;
        }
        }
        previous = ct.kind;
        first = false;
        int x = unitsToPixelsX(units, ct.x), y = unitsToPixelsY(units, ct.y);
        int cw = unitsToPixelsX(units, ct.width), ch = unitsToPixelsY(units, ct.height);
        if (ct.kind == ControlKind::ComboBox) // the template height includes the dropped-down list
            ch = std::min(ch, std::max(widget->sizeHint().height(), unitsToPixelsY(units, 13)));
        widget->setGeometry(x, y, cw, ch);
        widget->setEnabled(!(ct.style & style::Disabled));
        control.shown = !(ct.style & style::Hidden);
        widget->setVisible(control.shown);
        auto* filter = new ControlEventFilter(*this, id, widget);
        widget->installEventFilter(filter);
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(filter);
        control.widget = widget;
        if (ct.id != -1 && !controls.count(ct.id))
            order.push_back(ct.id);
        controls[ct.id] = std::move(control);
    }
    // Lower controls in template order stack below later ones, as group boxes drawn around their buttons expect.
    for (auto& [id, control] : controls)
        if (control.kind == ControlKind::GroupBox || control.kind == ControlKind::Frame)
            control.widget->lower();
}

} // namespace platform::ui
