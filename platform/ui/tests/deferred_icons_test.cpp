// The extension buttons' icons: read when first drawn, and drawn as the style draws them.
#include "platform/ui/deferred_icons.h"
#include "platform/ui/testing/application.h"

#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace platform::ui {
namespace {

// Tells whether a Qt image-format plugin is mapped into this process by scanning /proc/self/maps
// for a path containing "/imageformats/". Where that file cannot be opened the loop reads nothing
// and the answer is false.
bool imageFormatPluginsLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

// Renders the icon at size by size and returns its pixels, so two icons can be compared with ==.
QImage picture(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

TEST(DeferredIcons, ExtensionButtonsDrawTheStylesIconsAndReadThemOnlyThen) {
    testing::testApplication();
    const bool loadedBefore = imageFormatPluginsLoaded();
    const std::unique_ptr<QStyle> deferred(makeStyleWithDeferredIcons("fusion"));
    const QIcon horizontal = deferred->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon vertical = deferred->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    // Only if no plugin was loaded beforehand can the test show that asking the deferred style for
    // the two icons did not read any picture yet.
    if (!loadedBefore) { // a test before this one may have read pictures already
        EXPECT_FALSE(imageFormatPluginsLoaded());
    }

    const std::unique_ptr<QStyle> plain(QStyleFactory::create("fusion"));
    // Drawing each icon at each size must give the same pixels as the plain fusion style, which
    // also forces the deferred icons to be read.
    for (const int size : {8, 16, 32}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(picture(horizontal, size),
                  picture(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), size));
        EXPECT_EQ(picture(vertical, size),
                  picture(plain->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton), size));
    }
    // An icon other than the extension buttons must match the plain style as well.
    EXPECT_EQ(picture(deferred->standardIcon(QStyle::SP_MessageBoxWarning), 32),
              picture(plain->standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

} // namespace
} // namespace platform::ui
