// The user-menu bar: one button per entry of the form's menu, also for an entry whose picture does not load,
// and none left over from the form before.
#include "host/shell/program/command_ids.h"

#include "host/shell/zervolan/user_menu_bar.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <QImage>

namespace host {
namespace {

TEST(UserMenuBarTest, EveryEntryGetsAButtonEvenWithoutItsPicture) {
    platform::ui::testing::testApplication();
    platform::testing::TempDir dir;
    QImage picture(16, 15, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "calc.bmp").string()), "BMP"));
    ASSERT_TRUE(writeUserMenu(dir / "A.MEN", {{kMenuProgram, "calc.exe", "calc.bmp", "Calculate"},
                                              {kMenuProgram, "plot.exe", "u_menu.bmp", "Plot"},
                                              {kMenuProgram, "note.exe", "missing.bmp", "Notes"}}));
    ASSERT_TRUE(writeUserMenu(dir / "B.MEN", {{kMenuProgram, "calc.exe", "calc.bmp", "Calculate"}}));

    platform::ui::FrameWindow frame("main");
    UserMenuBar bar;
    bar.build(frame);
    platform::ui::ToolBar& buttons = *frame.toolBar(kUserMenuBarId);

    bar.AnwenderMenueLaden(dir.path(), "A.DLP", dir.path());
    EXPECT_TRUE(bar.visible());
    const char* tips[] = {"Calculate", "Plot", "Notes"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(tips[i]);
        EXPECT_TRUE(*buttons.isEnabled(command::kFirstUserMenuButton + i));
        EXPECT_EQ(*buttons.tooltip(command::kFirstUserMenuButton + i), tips[i]);
    }

    // A form with fewer entries leaves no button of the one before.
    bar.AnwenderMenueLaden(dir.path(), "B.DLP", dir.path());
    EXPECT_TRUE(*buttons.isEnabled(command::kFirstUserMenuButton));
    EXPECT_FALSE(*buttons.isEnabled(command::kFirstUserMenuButton + 1));
    EXPECT_FALSE(*buttons.isEnabled(command::kFirstUserMenuButton + 2));

    bar.AnwenderMenueLaden(dir.path(), "NONE.DLP", dir.path());
    EXPECT_FALSE(bar.visible());
}

} // namespace
} // namespace host
