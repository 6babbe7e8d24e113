// A results dialog whose list needs its vertical scroll bar: every line of it must show whole beside that bar,
// with no horizontal scroll bar. A picture of the dialog goes to the capture folder.
#pragma once

#include "platform/canvas/recording_canvas.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/scripted_driver.h"
#include "results/common/marked_line.h"
#include "results/common/results_dialog.h"

#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace results::testing {

// Checks the list of the open dialog `d`, which holds more lines than it shows, and saves its picture as `png`.
inline void expectLinesShownWhole(platform::ui::DialogDriver& d, const std::string& png) {
    auto* list = d.dialog().qtWidget()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    platform::canvas::RecordingCanvas canvas;
    canvas.selectFont(listLogFont());
    std::string widest;
    for (int i = 0; i < list->count(); ++i) {
        const std::string line = withoutMarks(*d.dialog().itemText(kSolutionList, i));
        if (canvas.textExtent(line).cx > canvas.textExtent(widest).cx)
            widest = line;
    }
    EXPECT_LE(canvas.textExtent(widest).cx, list->viewport()->width()) << widest;
    static const platform::testing::CaptureFolder captures;
    EXPECT_TRUE(d.capture(captures / png));
}

} // namespace results::testing
