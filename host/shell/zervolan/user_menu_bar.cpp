// The user-menu bar of the main window.
#include "host/shell/zervolan/user_menu_bar.h"

#include "platform/base/paths.h"

#include <QImage>

namespace host {

void UserMenuBar::build(platform::ui::FrameWindow& frame) {
    bar_ = &frame.addToolBar(kUserMenuBarId, {.title = "Anwender", .placement = platform::ui::ToolBarPlacement::Left});
    for (int id = kFirstUserMenuButton; id <= kLastUserMenuButton; ++id) {
        bar_->addButton({.id = id});
        bar_->showButton(id, false).logIfFailed();
        bar_->enableButton(id, false).logIfFailed();
    }
    bar_->show(false);
}

void UserMenuBar::AnwenderMenueLaden(const std::filesystem::path& formDirectory, const std::string& formFileName,
                                     const std::filesystem::path& pictureDirectory) {
    entries_.clear();
    if (!formFileName.empty())
        ReadUserMenu(formDirectory, formFileName, entries_);
    if (!bar_)
        return;
    if (entries_.empty())
        bar_->show(false);
    bool anyShown = false;
    for (std::size_t i = 0; i < kMaxUserMenuEntries; ++i) {
        const int id = kFirstUserMenuButton + static_cast<int>(i);
        if (i >= entries_.size()) {
            bar_->enableButton(id, false).logIfFailed();
            bar_->showButton(id, false).logIfFailed();
            continue;
        }
        // A picture that does not load leaves its button as it was.
        const auto file = platform::resolveExisting(entries_[i].bitmap, pictureDirectory);
        QImage picture;
        if (!file || !picture.load(QString::fromStdString(file.value().string())))
            continue;
        bar_->setButtonPicture(id, picture, entries_[i].help).logIfFailed();
        bar_->enableButton(id, true).logIfFailed();
        bar_->showButton(id, true).logIfFailed();
        anyShown = true;
    }
    // Without a picture the bar stays as it was.
    if (anyShown)
        bar_->show(true);
}

bool UserMenuBar::visible() const { return bar_ && bar_->isShown(); }

void UserMenuBar::toggle() {
    if (bar_)
        bar_->show(!visible());
}

const UserMenuEntry* UserMenuBar::entryOf(int commandId) const {
    const int i = commandId - kFirstUserMenuButton;
    if (i < 0 || i >= static_cast<int>(entries_.size()))
        return nullptr;
    return &entries_[static_cast<std::size_t>(i)];
}

} // namespace host
