// The help window shown at a topic, and where the help pages live.
#include "platform/help/help.h"

#include "platform/base/program_dir.h"
#include "platform/help/help_window.h"
#include "platform/ui/driver_hooks.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/placement.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace platform::help {
namespace {

std::optional<std::filesystem::path> chosenDirectory;
QPointer<HelpWindow> window;

std::string describe(const HelpPage& page) {
    std::string detail = page.language + "/" + page.file.filename().string();
    if (!page.anchor.empty())
        detail += "#" + page.anchor;
    switch (page.problem) {
    case HelpPage::Problem::None:
        break;
    case HelpPage::Problem::MissingTopic:
        detail += " (missing topic)";
        break;
    case HelpPage::Problem::MissingSection:
        detail += " (missing section)";
        break;
    case HelpPage::Problem::NotInstalled:
        detail += " (not installed)";
        break;
    }
    return detail;
}

// Help asked for from a modal dialog belongs to that dialog: the window manager keeps it above the dialog (also
// above one that stays on top of every window) and it takes input while the dialog waits.
void attachToModalDialog(HelpWindow& help) {
    QWidget* dialog = QApplication::activeModalWidget();
    const bool onTop = dialog && dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (help.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        help.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    help.winId(); // the native window, which carries the owner
    help.windowHandle()->setTransientParent(dialog && dialog != &help ? dialog->windowHandle() : nullptr);
}

} // namespace

std::filesystem::path helpDirectory() { return chosenDirectory ? *chosenDirectory : programDirectory() / "help"; }

void setHelpDirectory(const std::filesystem::path& directory) { chosenDirectory = directory; }

HelpWindow* helpWindow() { return window; }

HelpPage showHelp(std::string_view topic, std::string_view language) {
    const HelpPage page = findHelpPage(helpDirectory(), topic, language);
    if (!window) {
        window = new HelpWindow; // one help window for the process, as the system's help viewer was
        // Opened whole on the screen; later the user's own size and place stay.
        const ui::Rect client = ui::clientRectWithin({window->width(), window->height()}, ui::desktopRect());
        window->setGeometry(client.left, client.top, client.width(), client.height());
    }
    window->open(page, topic);
    attachToModalDialog(*window);
    window->show();
    window->raise();
    ui::hooks::windowShown(*window, "help", describe(page));
    return page;
}

} // namespace platform::help
