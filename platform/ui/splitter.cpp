// Splitters on QSplitter and window columns on a box layout.
#include "platform/ui/splitter.h"

#include <QSplitter>
#include <QVBoxLayout>

#include <vector>

namespace platform::ui {
namespace {

// The program owns the panes: a pane still in the container when it goes is handed back, not deleted.
void releaseChildren(QWidget* container) {
    if (!container)
        return;
    // Collected first: a splitter deletes a pane's handle when the pane leaves.
    std::vector<QPointer<QWidget>> panes;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property("suitePane").toBool())
            panes.emplace_back(child);
    for (const QPointer<QWidget>& pane : panes)
        if (pane)
            pane->setParent(nullptr);
}

} // namespace

// The QSplitter is created without a parent and is owned by this object until the destructor
// deletes it.
Splitter::Splitter(Orientation orientation)
    : splitter_(new QSplitter(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical)) {
    // Lets the user drag a border past a pane's minimum size to collapse that pane to 0.
    splitter_->setChildrenCollapsible(true);
    // The splitter is the connection's context, so the lambda stops running once the splitter is
    // destroyed. resized_ is read at each move, so a handler set later still receives the next
    // drag.
    QObject::connect(splitter_, &QSplitter::splitterMoved, splitter_, [this](int, int) {
        if (!resized_)
            return;
        std::vector<int> sizes;
        // QSplitter returns a QList. It is copied in pane order into the std::vector the handler
        // takes.
        for (int s : splitter_->sizes())
            sizes.push_back(s);
        resized_(sizes);
    });
}

Splitter::~Splitter() {
    // Releasing the marked panes first keeps Qt's rule that a parent deletes its children from
    // destroying windows the program owns.
    releaseChildren(splitter_);
    // If the QSplitter was already destroyed, data() is null and the delete does nothing.
    delete splitter_.data();
}

QWidget* Splitter::qtWidget() const { return splitter_; }

void Splitter::addPane(Window& pane) {
    QWidget* w = pane.qtWidget();
    // The property marks the widget as a program-owned pane, so releaseChildren hands it back
    // instead of letting it die with the splitter.
    w->setProperty("suitePane", true);
    splitter_->addWidget(w);
    // The first pane gets stretch 0 and every later pane gets 1. When the splitter grows, the
    // extra room is shared equally among the panes after the first. With three panes the factors
    // are 0, 1, 1.
    splitter_->setStretchFactor(splitter_->count() - 1, splitter_->count() > 1 ? 1 : 0);
}

int Splitter::paneCount() const { return splitter_->count(); }

Result<int> Splitter::paneSize(int index) const {
    if (index < 0 || index >= splitter_->count())
        return Error{"paneSize: the splitter has no pane " + std::to_string(index)};
    QWidget* w = splitter_->widget(index);
    // A hidden pane reports 0 without consulting sizes().
    if (w->isHidden())
        return 0;
    return static_cast<int>(splitter_->sizes().at(index));
}

Status Splitter::setPaneSizes(const std::vector<int>& sizes) {
    // The vector must give exactly one size per pane. A shorter or longer one is refused and no
    // size changes.
    if (static_cast<int>(sizes.size()) != splitter_->count())
        return Error{"setPaneSizes: the splitter has " + std::to_string(splitter_->count()) + " panes"};
    QList<int> list(sizes.begin(), sizes.end());
    splitter_->setSizes(list);
    return {};
}

Status Splitter::setMinimumPaneSize(int index, int pixels) {
    if (index < 0 || index >= splitter_->count())
        return Error{"setMinimumPaneSize: the splitter has no pane " + std::to_string(index)};
    QWidget* w = splitter_->widget(index);
    // The minimum is set only along the splitter's axis: the width when horizontal, the height
    // when vertical.
    if (splitter_->orientation() == Qt::Horizontal)
        w->setMinimumWidth(pixels);
    else
        w->setMinimumHeight(pixels);
    return {};
}

Status Splitter::showPane(int index, bool shown) {
    if (index < 0 || index >= splitter_->count())
        return Error{"showPane: the splitter has no pane " + std::to_string(index)};
    splitter_->widget(index)->setVisible(shown);
    return {};
}

Result<bool> Splitter::isPaneShown(int index) const {
    if (index < 0 || index >= splitter_->count())
        return Error{"isPaneShown: the splitter has no pane " + std::to_string(index)};
    // isHidden reads the pane's own hidden flag, so the answer does not depend on whether the
    // splitter itself is on screen.
    return !splitter_->widget(index)->isHidden();
}

void Splitter::setResizeHandler(std::function<void(const std::vector<int>&)> handler) { resized_ = std::move(handler); }

PaneColumn::PaneColumn() : widget_(new QWidget) {
    // The layout is parented to widget_. add relies on this when it casts widget_->layout() back
    // to a QVBoxLayout.
    auto* box = new QVBoxLayout(widget_);
    // With no margins and no spacing, the stacked windows touch and take the column's full width.
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
}

PaneColumn::~PaneColumn() {
    releaseChildren(widget_);
    delete widget_.data();
}

QWidget* PaneColumn::qtWidget() const { return widget_; }

void PaneColumn::add(Window& window) {
    auto* box = static_cast<QVBoxLayout*>(widget_->layout());
    // The window added last stretches; those before keep their own height.
    for (int i = 0; i < box->count(); ++i)
        box->setStretch(i, 0);
    QWidget* w = window.qtWidget();
    w->setProperty("suitePane", true);
    // Adding a third window leaves the stretches at 0, 0, 1. addWidget reparents the window to
    // widget_, and the suitePane mark lets the destructor hand it back.
    box->addWidget(w, 1);
}

} // namespace platform::ui
