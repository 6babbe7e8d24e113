// The login in the main window: the about box under the login at start, the caption with the user's name, the
// menu states of each mode, a new login as master and the about box of the Info command.
#include "common/testing/recording_messages.h"
#include "dialog_ids/BENUTZER_NAME.h"
#include "dialog_ids/START_BENUTZER_NAME.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

namespace login_ids = dialog_ids::benutzer_name;
namespace start_login_ids = dialog_ids::start_benutzer_name;
using namespace platform::ui;

// Unlike MainWindowTest, this fixture sets neither the mode nor the user name, so the login alone
// decides them.
class MainWindowLogin : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        std::filesystem::create_directories(dir / "FORMULAR");
        ASSERT_TRUE(program.start({}, dir.path()));
        window = std::make_unique<HostMainWindow>(program);
    }

    bool enabled(int id) {
        auto state = window->frame().menuBar().isEnabled(id);
        return state && *state;
    }
    // Whether the user can reach the item: it and its menu are not grey.
    bool reachable(int id) {
        const platform::Status chosen = window->frame().menuBar().choose(id);
        return chosen.ok() || chosen.error().find("grey") == std::string::npos;
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    std::unique_ptr<HostMainWindow> window;
};

// The about box with the start login over it, as the screen shows them.
void keepStartPicture(Dialog& about, Dialog& login) {
    // The picture is made only when SUITE_CAPTURE_DIR is set.
    const char* keep = std::getenv("SUITE_CAPTURE_DIR");
    if (!keep)
        return;
    // The canvas spans the union of both window rectangles. For example, with the about box's left
    // at 100 and the login's at 150, the left edge is 100 and the login is drawn 50 pixels in. The
    // fill covers any part outside both windows, and the login is drawn second so it lies on top.
    const Rect a = about.windowRect(), l = login.windowRect();
    const int left = std::min(a.left, l.left), top = std::min(a.top, l.top);
    QImage screen(std::max(a.right, l.right) - left, std::max(a.bottom, l.bottom) - top, QImage::Format_RGB32);
    screen.fill(QColor(58, 110, 165));
    QPainter painter(&screen);
    painter.drawImage(a.left - left, a.top - top, *DialogDriver(about).grab());
    painter.drawImage(l.left - left, l.top - top, *DialogDriver(login).grab());
    painter.end();
    EXPECT_TRUE(screen.save(QString::fromStdString((std::filesystem::path(keep) / "D_INFO-start-login.png").string())));
}

TEST_F(MainWindowLogin, TheAboutBoxStandsUnderTheStartLoginAndGoesWithIt) {
    ScriptedDriver driver;
    // The handler runs while the start login is open, so the state of the window at that moment is
    // checked from inside it.
    driver.onDialog("START_BENUTZER_NAME", [&](DialogDriver& d) {
        EXPECT_TRUE(window->frame().isMaximized()) << "maximised before the login";
        ASSERT_TRUE(window->aboutBox().isOpen());
        Dialog& about = window->aboutBox().dialog();
        const Rect a = about.windowRect(), l = d.dialog().windowRect();
        // The login's centre lies 200 pixels above the about box's centre. The tolerance of 1
        // allows for the integer halving of the two rectangles.
        EXPECT_NEAR((l.top + l.bottom) / 2, (a.top + a.bottom) / 2 - 200, 1) << "200 pixels above the box's centre";
        keepStartPicture(about, d.dialog());
        EXPECT_TRUE(d.setText(start_login_ids::kName, "Tester"));
        EXPECT_TRUE(d.click(IDOK));
    });
    // Confirming the start login returns true and closes the about box together with the login.
    ASSERT_TRUE(window->logInAtStart());
    EXPECT_FALSE(window->aboutBox().isOpen());
    EXPECT_EQ(program.session.BenutzerName, "Tester");
    EXPECT_EQ(window->frame().caption(), "Tester - ZERVOLAN");
    EXPECT_FALSE(enabled(command::kNew)) << "New";
    EXPECT_FALSE(enabled(command::kChangePassword)) << "Change Password";
    EXPECT_TRUE(enabled(command::kNewUserName)) << "New User Name";
    EXPECT_TRUE(enabled(command::kOpen)) << "Open";
    // Choosing the item is used here, because what is grey is the whole Variables menu rather than
    // this one item.
    EXPECT_FALSE(reachable(command::kDefineVariables)) << "the Variables menu is grey";

    // Again as master: the editing commands open.
    driver.onDialog("BENUTZER_NAME", [](DialogDriver& d) {
        EXPECT_EQ(*d.dialog().text(login_ids::kName), "Tester");
        EXPECT_TRUE(d.type(login_ids::kPassword, "Kobalt"));
        EXPECT_TRUE(d.click(IDOK));
    });
    ASSERT_TRUE(window->frame().menuBar().choose(command::kNewUserName));
    EXPECT_EQ(program.session.BenutzerModus, 0);
    EXPECT_TRUE(enabled(command::kNew));
    EXPECT_TRUE(enabled(command::kChangePassword));
    // In master mode, Save stays grey while no form is open.
    EXPECT_FALSE(enabled(command::kSave)) << "Save needs a form";
    EXPECT_FALSE(reachable(command::kDefineVariables)) << "the Variables menu needs a form";

    // Info opens the box; Info again keeps the one box.
    ASSERT_TRUE(window->frame().menuBar().choose(command::kAbout));
    ASSERT_TRUE(window->aboutBox().isOpen());
    // The dialog's address is kept so that the second Info can be shown to reuse the same box
    // rather than open another.
    Dialog* first = &window->aboutBox().dialog();
    ASSERT_TRUE(window->frame().menuBar().choose(command::kAbout));
    EXPECT_EQ(&window->aboutBox().dialog(), first);
    EXPECT_TRUE(window->aboutBox().isOpen());
}

// Escaping the start login makes logInAtStart return false and leaves the user name empty.
TEST_F(MainWindowLogin, CancellingTheStartLoginEndsTheStart) {
    ScriptedDriver driver;
    driver.onDialog("START_BENUTZER_NAME", [](DialogDriver& d) { d.escape(); });
    EXPECT_FALSE(window->logInAtStart());
    EXPECT_EQ(program.session.BenutzerName, "");
}

} // namespace
} // namespace host
