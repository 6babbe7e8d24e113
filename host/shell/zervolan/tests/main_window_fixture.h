// A main window over a started host in master mode, with a form folder of its own, for tests that drive the
// window's commands in-process.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/zervolan/host_main_window.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace host::testing {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        std::filesystem::create_directories(forms());
        ASSERT_TRUE(program.start({}, dir.path()));
        program.document.document().settings.FormularOrdner = forms().string();
        program.session.BenutzerModus = 0; // master: the editing commands are open
        program.session.BenutzerName = userName;
        window = std::make_unique<HostMainWindow>(program);
    }

    std::filesystem::path forms() const { return dir / "FORMULAR"; }
    bool enabled(int id) {
        auto state = window->frame().menuBar().isEnabled(id);
        return state && *state;
    }
    bool checked(int id) {
        auto state = window->frame().menuBar().isChecked(id);
        return state && *state;
    }

    std::string userName = "Tester";
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    HostProgram program;
    std::unique_ptr<HostMainWindow> window;
};

} // namespace host::testing
