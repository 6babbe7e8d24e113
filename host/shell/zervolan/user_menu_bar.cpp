// The user-menu bar of the main window.
#include "host/shell/zervolan/user_menu_bar.h"

#include "host/shell/program/command_ids.h"
#include "platform/base/paths.h"

#include <QImage>
#include <QPainter>

namespace host {
namespace {

// A raised grey key with three menu lines, 16 x 15 pixels.
QImage defaultEntryPicture() {
    // White top and left edges with grey right and bottom edges give the raised key look. The
    // three dark lines sit at rows 4, 7 and 10, from x 4 to 11.
    QImage image(16, 15, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, 15, 0);
    painter.drawLine(0, 0, 0, 14);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(15, 1, 15, 14);
    painter.drawLine(1, 14, 15, 14);
    painter.setPen(QColor(0, 0, 128));
    for (int y : {4, 7, 10})
        painter.drawLine(4, y, 11, y);
    return image;
}

} // namespace

void UserMenuBar::build(platform::ui::FrameWindow& frame) {
    bar_ = &frame.addToolBar(kUserMenuBarId, {.title = "Anwender", .placement = platform::ui::ToolBarPlacement::Left});
    // Every id in the range gets its button up front, hidden and disabled. Loading a menu later
    // only changes pictures, state and visibility and never adds buttons.
    for (int id = command::kFirstUserMenuButton; id <= command::kLastUserMenuButton; ++id) {
        bar_->addButton({.id = id});
        bar_->showButton(id, false).logIfFailed();
        bar_->enableButton(id, false).logIfFailed();
    }
    bar_->show(false);
}

void UserMenuBar::AnwenderMenueLaden(const std::filesystem::path& formDirectory, const std::string& formFileName,
                                     const std::filesystem::path& pictureDirectory) {
    // Entries are cleared first, so an empty form name leaves none. The menu is read even without
    // a bar, so hasEntries and entryOf still answer.
    entries_.clear();
    if (!formFileName.empty())
        ReadUserMenu(formDirectory, formFileName, entries_);
    if (!bar_)
        return;
    // Slot i belongs to id kFirstUserMenuButton + i. Slots past the last entry are disabled and
    // hidden, so a previous form's buttons do not remain.
    for (std::size_t i = 0; i < kMaxUserMenuEntries; ++i) {
        const int id = command::kFirstUserMenuButton + static_cast<int>(i);
        if (i >= entries_.size()) {
            bar_->enableButton(id, false).logIfFailed();
            bar_->showButton(id, false).logIfFailed();
            continue;
        }
        // An entry whose picture does not load still gets its button, with the default picture: hidden, or
        // showing the picture of another form's entry, it could not be run.
        const auto file = platform::resolveExisting(entries_[i].bitmap, pictureDirectory);
        QImage picture;
        if (!file || !picture.load(QString::fromStdString(file.value().string())))
            picture = defaultEntryPicture();
        bar_->setButtonPicture(id, picture, entries_[i].help).logIfFailed();
        bar_->enableButton(id, true).logIfFailed();
        bar_->showButton(id, true).logIfFailed();
    }
    // The whole bar is hidden when the form has no entries, whatever its state before.
    bar_->show(!entries_.empty());
}

bool UserMenuBar::visible() const { return bar_ && bar_->isShown(); }

void UserMenuBar::toggle() {
    if (bar_)
        bar_->show(!visible());
}

const UserMenuEntry* UserMenuBar::entryOf(int commandId) const {
    // The command id is turned into an entry index: kFirstUserMenuButton + 2 gives index 2, and
    // that entry is returned only if at least three entries were read. Ids below the first button
    // or past the last entry give null.
    const int i = commandId - command::kFirstUserMenuButton;
    if (i < 0 || i >= static_cast<int>(entries_.size()))
        return nullptr;
    return &entries_[static_cast<std::size_t>(i)];
}

} // namespace host
