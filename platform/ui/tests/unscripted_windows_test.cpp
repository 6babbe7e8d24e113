// Windows that no script answers, and scripts that no window meets: in a test each is a failure at once, never a
// window that waits for a user.
#include "platform/ui/common_choosers.h"
#include "platform/ui/dialog.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include "platform/testing/logged_failures.h"
#include "platform/testing/temp_dir.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

namespace fs = std::filesystem;

DialogTemplate smallTemplate() {
    DialogTemplate t;
    t.name = "TEST_SMALL";
    t.width = 100;
    t.height = 40;
    t.controls = {{IDOK, ControlKind::DefaultButton, "OK", 10, 10, 50, 14, 0}};
    return t;
}

// Closes whatever modal window or popup still waits for a user after a while, and says whether one did.
class Watchdog {
public:
    Watchdog() {
        timer_.setInterval(3000);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* waiting : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
                if (waiting) {
                    waited_ = true;
                    waiting->close();
                }
        });
        timer_.start();
    }
    bool waited() const { return waited_; }

private:
    QTimer timer_;
    bool waited_ = false;
};

// Each kind of window the layer shows, with what its opening without a script answers.
struct WindowKind {
    const char* name;
    const char* failure; // a part of the failure it logs
    std::function<bool()> open; // true when it answered as Cancel does
};

std::vector<WindowKind> windowKinds() {
    return {
        {"modal dialog", "unexpected dialog TEST_SMALL",
         [] {
             Dialog dialog(smallTemplate(), nullptr);
             const auto result = dialog.runModal();
             return result && *result == IDCANCEL;
         }},
        {"message box", "unexpected message box \"Go on?\"",
         [] { return messageBox(nullptr, "Go on?", "Test", MessageButtons::YesNo, MessageIcon::Question) == IDNO; }},
        {"popup menu", "unexpected popup menu",
         [] {
             Menu menu(Menu::Kind::Popup);
             menu.appendItem(100, "One");
             return menu.trackPopup({10, 10}) == 0;
         }},
        {"print dialog", "unexpected print dialog \"Print\"",
         [] {
             PrinterChoice choice;
             return !choice.exec(nullptr, {.caption = "Print"});
         }},
        {"print preview", "unexpected print preview \"Preview\"",
         [] {
             PrinterChoice choice;
             return showPrintPreview(nullptr, choice, "Preview", [](canvas::PrinterCanvas&) { return true; }) ==
                    PreviewResult::Closed;
         }},
        {"file dialog", "unexpected file dialog \"Open\"",
         [] { return !chooseFile(nullptr, {.caption = "Open"}); }},
        {"colour dialog", "unexpected colour dialog",
         [] {
             std::array<canvas::Rgb, 16> custom{};
             return !chooseColour(nullptr, {1, 2, 3}, custom);
         }},
        {"font dialog", "unexpected font dialog",
         [] {
             canvas::LogFont font;
             font.height = -12;
             font.faceName = "DejaVu Sans";
             return !chooseFont(nullptr, font);
         }},
    };
}

// With no driver active as with one that holds nothing for them: one failure each, answered as Cancel, at once.
TEST(UnscriptedWindows, FailAtOnceInATest) {
    testing::testApplication();
    for (const bool withDriver : {false, true}) {
        for (const WindowKind& kind : windowKinds()) {
            SCOPED_TRACE(std::string(kind.name) + (withDriver ? " with an empty driver" : " without a driver"));
            std::unique_ptr<ScriptedDriver> driver = withDriver ? std::make_unique<ScriptedDriver>() : nullptr;
            Watchdog watchdog;
            bool cancelled = false;
            const auto failures = platform::testing::failuresOf([&] { cancelled = kind.open(); });
            EXPECT_FALSE(watchdog.waited()) << "the window waited for a user";
            EXPECT_TRUE(cancelled);
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find(kind.failure), std::string::npos) << failures[0];
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the windows go with the case
        }
    }
}

// An entry or answer of each kind that no window took fails the test when the driver ends, unless the test said
// that its script may go unused.
TEST(UnusedScript, FailsWhenTheDriverEnds) {
    testing::testApplication();
    struct Case {
        const char* failure;
        std::function<void(ScriptedDriver&)> queue;
    };
    const Case cases[] = {
        {"dialog D_NEVER", [](ScriptedDriver& d) { d.onDialog("D_NEVER", {}); }},
        {"window help", [](ScriptedDriver& d) { d.onWindow("help", {}); }},
        {"message box", [](ScriptedDriver& d) { d.answerMessageBox(IDOK); }},
        {"popup menu", [](ScriptedDriver& d) { d.choosePopupItem(3); }},
        {"print dialog", [](ScriptedDriver& d) { d.answerPrintDialog({}); }},
        {"print preview", [](ScriptedDriver& d) { d.answerPreview({}); }},
        {"file dialog", [](ScriptedDriver& d) { d.answerFileDialog({}); }},
        {"colour dialog", [](ScriptedDriver& d) { d.answerColourDialog({}); }},
        {"font dialog", [](ScriptedDriver& d) { d.answerFontDialog({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        const auto failures = platform::testing::failuresOf([&] {
            ScriptedDriver driver;
            c.queue(driver);
        });
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
        const auto allowed = platform::testing::failuresOf([&] {
            ScriptedDriver driver;
            c.queue(driver.allowUnused());
        });
        EXPECT_TRUE(allowed.empty()) << allowed.front();
    }
}

// The colour and font dialogs take the script's answer, in code and in a script file, and are captured.
TEST(ColourAndFontDialogs, TakeTheScriptsAnswer) {
    testing::testApplication();
    platform::testing::TempDir dir;
    std::array<canvas::Rgb, 16> custom{};
    canvas::LogFont start;
    start.height = -12;
    start.faceName = "DejaVu Sans";
    canvas::LogFont bold;
    bold.height = -20;
    bold.weight = 700;
    bold.italic = 1;
    bold.faceName = "DejaVu Serif";
    {
        ScriptedDriver driver;
        driver.answerColourDialog({canvas::Rgb{10, 20, 30}, {dir / "colour.png"}}).answerColourDialog({});
        driver.answerFontDialog({bold, {dir / "font.png"}}).answerFontDialog({});
        EXPECT_EQ(chooseColour(nullptr, {1, 2, 3}, custom), (canvas::Rgb{10, 20, 30}));
        EXPECT_EQ(chooseColour(nullptr, {1, 2, 3}, custom), std::nullopt);
        const auto font = chooseFont(nullptr, start);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->height, -20);
        EXPECT_EQ(font->weight, 700);
        EXPECT_EQ(font->italic, 1);
        EXPECT_EQ(font->faceName, "DejaVu Serif");
        EXPECT_EQ(chooseFont(nullptr, start), std::nullopt);
    }
    EXPECT_GT(fs::file_size(dir / "colour.png"), 0u);
    EXPECT_GT(fs::file_size(dir / "font.png"), 0u);

    auto scripted = ScriptedDriver::fromScript("colourdialog 200 100 0\n  capture " + (dir / "c2.png").string() +
                                               "\ncolourdialog cancel\nfontdialog 16 400 DejaVu Sans Mono\n");
    ASSERT_TRUE(scripted) << scripted.error();
    EXPECT_EQ(chooseColour(nullptr, {1, 2, 3}, custom), (canvas::Rgb{200, 100, 0}));
    EXPECT_EQ(chooseColour(nullptr, {1, 2, 3}, custom), std::nullopt);
    const auto mono = chooseFont(nullptr, start);
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->height, -16);
    EXPECT_EQ(mono->faceName, "DejaVu Sans Mono");
    EXPECT_TRUE(fs::exists(dir / "c2.png"));
    for (const char* wrong : {"colourdialog 1 2\n", "colourdialog 1 2 300\n", "fontdialog 12 400\n"})
        EXPECT_FALSE(ScriptedDriver::fromScript(wrong)) << wrong;
}

} // namespace
} // namespace platform::ui
