// The text viewer's reading of Windows-1252 files and its window.
#include "engines/textviewer/text_viewer.h"

#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace engines {
namespace {

TEST(TextViewer, DecodesWindows1252AndEveryLineEnd) {
    platform::testing::TempDir dir;
    const auto file = dir.write("riemen.log", "L\xF6sungen: 3\r\nMa\xDF\rEnde\n\x80");
    auto text = viewerText(file);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(text->toStdString(), "L\xC3\xB6sungen: 3\nMa\xC3\x9F\nEnde\n\xE2\x82\xAC");
    EXPECT_FALSE(viewerText(dir / "missing.txt"));
}

TEST(TextViewer, WindowIsReadOnlyAndShowsTheText) {
    platform::ui::testing::testApplication();
    auto window = makeViewerWindow("error.txt", "Fehler\n\tP fehlt");
    EXPECT_TRUE(window->isReadOnly());
    EXPECT_EQ(window->toPlainText(), "Fehler\n\tP fehlt");
    EXPECT_EQ(window->windowTitle(), "error.txt");
}

} // namespace
} // namespace engines
