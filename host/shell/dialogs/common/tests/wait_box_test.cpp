// The wait box: shown without a caption while its handle lives, with the text it was given or set later, and
// gone after.
#include "host/shell/dialogs/common/wait_box.h"

#include "host/shell/dialogs/common/shell_dialogs.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace host {
namespace {

// The shown top-level window with a label of `text`, or nullptr.
QWidget* shownWindowWith(const QString& text) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QLabel* label : top->findChildren<QLabel*>())
            if (label->text() == text)
                return top;
    }
    return nullptr;
}

TEST(WaitBox, ShowsItsTextWithoutACaptionWhileItsHandleLives) {
    platform::ui::testing::testApplication();
    ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    {
        std::shared_ptr<void> box = showWaitBox(nullptr, "Load File: KEIL.dlp");
        ASSERT_TRUE(box);
        QWidget* shown = shownWindowWith("Load File: KEIL.dlp");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->windowFlags() & Qt::FramelessWindowHint) << "a popup without a caption";
        platform::testing::CaptureFolder captures;
        EXPECT_TRUE(shown->grab().save(QString::fromStdString((captures.path() / "WARTE_DIALOG.png").string())));
        setWaitBoxText(box, "Export: LUMO.dlp");
        EXPECT_EQ(shownWindowWith("Export: LUMO.dlp"), shown) << "the same box shows the new text";
    }
    QApplication::processEvents();
    EXPECT_EQ(shownWindowWith("Export: LUMO.dlp"), nullptr) << "released: the box is gone";
    setWaitBoxText(nullptr, "no box");
}

} // namespace
} // namespace host
