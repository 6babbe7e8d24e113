// The fixture of the editors' and element dialogs' tests: an application, their templates, English texts, a
// recording message sink, and an open form of the test's own.
#pragma once

#include "host/draw/form_pages.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"

#include "common/testing/recording_messages.h"
#include "platform/base/string_table.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace host::testing {

class EditorDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerEditorDialogs(SUITE_BUILD_DIR));
        previousLanguage_ = platform::programStrings().currentLanguage();
        platform::programStrings().setLanguage(platform::language::kEnglish);
        document.createFormKlassen();
    }
    void TearDown() override { platform::programStrings().setLanguage(previousLanguage_); }

    // Saves a picture of the dialog when SUITE_CAPTURE_DIR names a folder.
    static void keepCapture(platform::ui::DialogDriver& d, const char* name) {
        if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
            EXPECT_TRUE(d.capture(std::filesystem::path(keep) / name));
        }
    }

    TestDocument document;
    FormPages pages;
    CurrentFormPages currentPages{pages};
    common::testing::RecordingMessages messages;

private:
    int previousLanguage_ = 0;
};

} // namespace host::testing
