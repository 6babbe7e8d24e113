// Dialogs that draw through the drawing layer (the paint hook and picture controls), their icon and their window
// menu.
#include "platform/testing/logged_failures.h"
#include "platform/ui/dialog.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using testing::testApplication;

// Control ids of the picture template; kAbout is the command id of the item the procedure adds to
// the window menu.
constexpr int kPicture = 200;
constexpr int kLabel = 201;
constexpr int kEdit = 202;
constexpr int kAbout = 0x10;

// The frame kPicture is the control the procedure draws into. The label and the edit check which
// controls give a canvas: the label does, the bordered edit does not.
DialogTemplate pictureTemplate() {
    DialogTemplate t;
    t.name = "TEST_PICTURE";
    t.caption = "Picture";
    t.width = 200;
    t.height = 120;
    t.controls = {
        {kPicture, ControlKind::Frame, "", 100, 10, 60, 40, 0},
        {kLabel, ControlKind::Static, "Label", 100, 60, 60, 10, 0},
        {kEdit, ControlKind::Edit, "", 100, 75, 60, 12, style::Border},
        {IDOK, ControlKind::DefaultButton, "OK", 140, 100, 50, 14, 0},
    };
    return t;
}

// Paints a red square on the background, draws a black band into the picture at init, and records the window
// menu's commands.
class PictureProcedure : public DialogProcedure {
public:
    // Ids of the window menu commands the procedure received, in the order they came.
    std::vector<int> systemCommands;

    void init(Dialog& dialog) override {
        EXPECT_TRUE(dialog.addSystemMenuItem(0, ""));
        EXPECT_TRUE(dialog.addSystemMenuItem(kAbout, "&About..."));
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        EXPECT_TRUE(dialog.setIcon(icon));
        // The band lies at the picture's left edge: the test finds black 5 pixels in from the left
        // and white 20 pixels in, where nothing was drawn.
        auto canvas = dialog.controlCanvas(kPicture);
        ASSERT_TRUE(canvas) << canvas.error();
        (*canvas)->fillRect({0, 0, 10, 60}, canvas::Brush::solid({0, 0, 0}));
    }
    // Runs whenever the background is painted; the red square covers pixel (20, 20), which the
    // test checks.
    void paint(Dialog&, canvas::Canvas& canvas) override {
        canvas.fillRect({10, 10, 30, 30}, canvas::Brush::solid({255, 0, 0}));
    }
    void systemCommand(Dialog&, int id) override { systemCommands.push_back(id); }
    void command(Dialog& dialog, int id, Notification) override {
        if (id == IDOK)
            dialog.end(IDOK);
    }
};

// Grabs the dialog again on every call, so each check sees what is drawn at that moment.
QColor pixelAt(DialogDriver& d, int x, int y) { return d.grab()->pixelColor(x, y); }

TEST(DialogCanvas, PaintHookAndPictureControlDrawThroughTheCanvas) {
    testApplication();
    PictureProcedure procedure;
    ScriptedDriver driver;
    // The handler runs while the dialog is shown modally, so the window and its controls exist
    // here.
    driver.onDialog("TEST_PICTURE", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_EQ(pixelAt(d, 20, 20), QColor(Qt::red)) << "the paint hook draws on the background";
        const Rect picture = *dialog.controlRect(kPicture);
        EXPECT_EQ(pixelAt(d, picture.left + 5, picture.top + 5), QColor(Qt::black));
        EXPECT_EQ(pixelAt(d, picture.left + 20, picture.top + 5), QColor(Qt::white));

        // Drawing into the picture after it is shown, outside any paint.
        (*dialog.controlCanvas(kPicture))->fillRect({20, 0, 30, 10}, canvas::Brush::solid({0, 0, 255}));
        // Lets the repaint that the drawing outside a paint asked for happen before the next grab.
        processPendingEvents();
        EXPECT_EQ(pixelAt(d, picture.left + 25, picture.top + 5), QColor(Qt::blue));
        EXPECT_EQ(pixelAt(d, picture.left + 5, picture.top + 5), QColor(Qt::black)) << "earlier drawing stays";

        EXPECT_TRUE(dialog.controlCanvas(kLabel)) << "any static can be drawn into";
        // The edit and the missing id 999 must both be refused, and each refusal is logged once,
        // so failuresOf collects exactly two messages.
        EXPECT_EQ(platform::testing::failuresOf([&] {
                      EXPECT_FALSE(dialog.controlCanvas(kEdit));
                      EXPECT_FALSE(dialog.controlCanvas(999));
                  }).size(),
                  2u);
        EXPECT_TRUE(d.click(IDOK));
    });
    Dialog dialog(pictureTemplate(), &procedure);
    ASSERT_TRUE(dialog.runModal());
    // The two refusals made on purpose inside the handler are kept among the driver's failures
    // too.
    EXPECT_EQ(driver.failures().size(), 2u) << "the two calls that failed on purpose are kept";
    // Once runModal has returned the window is gone, so a canvas is refused and that refusal is
    // logged once.
    EXPECT_EQ(platform::testing::failuresOf([&] { EXPECT_FALSE(dialog.controlCanvas(kPicture)) << "closed"; }).size(),
              1u);
}

TEST(DialogCanvas, WindowMenuAndIcon) {
    testApplication();
    PictureProcedure procedure;
    ScriptedDriver driver;
    // Answers for the three window menus the test opens: the right click and Alt+Space choose
    // kAbout, and the last right click gets 0, which chooses nothing.
    driver.choosePopupItem(kAbout).choosePopupItem(kAbout).choosePopupItem(0);
    driver.onDialog("TEST_PICTURE", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        EXPECT_FALSE(dialog.qtWidget()->windowIcon().isNull());
        EXPECT_TRUE(dialog.hasSystemMenuItem(kAbout));
        EXPECT_TRUE(d.systemCommand(kAbout));
        // 0x20 was never added to the window menu, so the command is refused and never reaches the
        // procedure.
        EXPECT_FALSE(d.systemCommand(0x20));

        // A right click on the background and Alt+Space open the window menu.
        QWidget* window = dialog.qtWidget();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window, &rightClick);
        QKeyEvent altSpace(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, " ");
        QApplication::sendEvent(window, &altSpace);
        QApplication::sendEvent(window, &rightClick); // dismissed
        EXPECT_TRUE(d.click(IDOK));
    });
    Dialog dialog(pictureTemplate(), &procedure);
    ASSERT_TRUE(dialog.runModal());
    // One kAbout comes from d.systemCommand and one from each of the two menus answered with
    // kAbout; the refused 0x20 and the dismissed menu add nothing.
    EXPECT_EQ(procedure.systemCommands, (std::vector<int>{kAbout, kAbout, kAbout}));
    EXPECT_FALSE(dialog.addSystemMenuItem(kAbout, "About")) << "only while the window is open";
}

// An owner-drawn list scrolls across as far as its horizontal extent, whatever the width of its items' text in
// the list's font: the procedure draws them.
TEST(DialogCanvas, OwnerDrawnListScrollsAcrossToItsExtentOnly) {
    testApplication();
    constexpr int kList = 300;
    DialogTemplate t;
    t.name = "TEST_OWNER_LIST";
    t.width = 200;
    t.height = 120;
    t.controls = {{kList, ControlKind::ListBox, "", 5, 5, 100, 60, style::Border | style::VScroll | style::OwnerDraw}};
    // The base procedure with no overrides: nothing draws the items, and the test only looks at
    // the scroll bars.
    DialogProcedure procedure;
    ScriptedDriver driver;
    driver.onDialog("TEST_OWNER_LIST", [&](DialogDriver& d) {
        Dialog& dialog = d.dialog();
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(dialog.addString(kList, std::string(200, 'W')));
        auto* list = dialog.qtWidget()->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        processPendingEvents();
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "no extent: nothing to scroll across";

        // An extent 100 pixels wider than the viewport, so the horizontal maximum expected below
        // is extent minus viewport width, that is 100.
        const int extent = list->viewport()->width() + 100;
        EXPECT_TRUE(dialog.setHorizontalExtent(kList, extent));
        processPendingEvents();
        EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), extent - list->viewport()->width());
        // Ends the dialog from inside the handler, because this procedure has no button that would
        // end it.
        dialog.end(0);
    });
    Dialog dialog(t, &procedure);
    ASSERT_TRUE(dialog.runModal());
}

} // namespace
} // namespace platform::ui
