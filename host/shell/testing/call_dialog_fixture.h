// The start of a test of the outside-call dialogs: the Qt application and the calls' templates, a temporary
// directory for the programs and libraries they list, and the messages they show.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/shell/dialogs/calls/outside_call_dialogs.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host::testing {

class CallDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerOutsideCallDialogs(SUITE_BUILD_DIR));
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
};

} // namespace host::testing
