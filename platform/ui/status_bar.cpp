// Status bar panes on QStatusBar.
#include "platform/ui/status_bar.h"

#include "platform/base/encoding.h"
#include "platform/base/qt/qt_text.h"

#include <QLabel>
#include <QStatusBar>

namespace platform::ui {

// bar_ is a QPointer. If the QStatusBar is destroyed first, it reads null and setPanes adds
// nothing.
StatusBar::StatusBar(QStatusBar* bar) : bar_(bar) {}

QStatusBar* StatusBar::qtWidget() const { return bar_; }

StatusBar::~StatusBar() {
    // Labels that were already deleted along with the bar read as null through their QPointer, and
    // deleting null does nothing.
    for (auto& pane : panes_)
        delete pane.second.data();
}

void StatusBar::setPanes(const std::vector<StatusPane>& panes) {
    // Deleting the old labels also takes them off the bar before the new ones are added.
    for (auto& pane : panes_)
        delete pane.second.data();
    panes_.clear();
    // Without a bar the pane list stays empty, so paneCount is 0 and every text call fails.
    if (!bar_)
        return;
    for (size_t i = 0; i < panes.size(); ++i) {
        auto* label = new QLabel(cp1252ToQString(panes[i].text));
        label->setMinimumWidth(panes[i].minimumWidth);
        if (i == 0) {
            // Stretch 1 lets the message pane fill whatever room the permanent panes leave. As a
            // normal widget, it is covered while the bar shows a temporary message.
            bar_->addWidget(label, 1);
        } else {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // Permanent widgets line up on the right in the order given.
            bar_->addPermanentWidget(label);
        }
        panes_.emplace_back(panes[i].id, label);
    }
}

int StatusBar::paneIndex(int id) const {
    // Linear search. When ids repeat, the first pane with that id wins.
    for (size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].first == id)
            return static_cast<int>(i);
    return -1;
}

Status StatusBar::setPaneText(int index, std::string_view text) {
    // The QPointer check also refuses a pane whose label was destroyed together with the bar.
    if (index < 0 || index >= paneCount() || !panes_[index].second)
        return Error{"setPaneText: the status bar has no pane " + std::to_string(index)};
    panes_[index].second->setText(cp1252ToQString(text));
    return {};
}

Result<std::string> StatusBar::paneText(int index) const {
    if (index < 0 || index >= paneCount() || !panes_[index].second)
        return Error{"paneText: the status bar has no pane " + std::to_string(index)};
    return qStringToCp1252(panes_[index].second->text());
}

} // namespace platform::ui
