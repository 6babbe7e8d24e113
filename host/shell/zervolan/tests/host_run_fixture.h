// A folder for a run of the real host: the program and its dialog files from the build, a form folder, and the
// forms a test writes into it from a document of their own.
#pragma once

#include "common/testing/recording_messages.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

namespace host::testing {

class HostRunTest : public ::testing::Test {
protected:
    // ZERVOLAN, zervolan.dlg, host_forms.dlg and `dialogFiles` copied from the build; the folder FORMULAR made.
    void prepareHost(std::initializer_list<const char*> dialogFiles) {
        namespace fs = std::filesystem;
        for (const char* name : {"ZERVOLAN", "zervolan.dlg", "host_forms.dlg"})
            fs::copy_file(fs::path(SUITE_BUILD_DIR) / name, dir / name);
        for (const char* name : dialogFiles)
            fs::copy_file(fs::path(SUITE_BUILD_DIR) / name, dir / name);
        fs::create_directories(dir / "FORMULAR");
    }

    // FORMULAR/<name> with the title `titel`; `build` adds its variables and elements.
    void writeForm(const std::string& name, const std::string& titel, const std::function<void(FormBuilder&)>& build) {
        FormDocument document;
        document.createFormKlassen();
        CurrentFormDocument current(document);
        common::testing::RecordingMessages messages;
        FormBuilder form;
        form.header(1, "Be1.0");
        form.formular({.Titel = titel});
        build(form);
        ASSERT_EQ(form.save((dir / "FORMULAR" / name).string()), 1);
    }

    // A file of the folder as it stands ("ui.log" is the run's log).
    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string log() const { return read("ui.log"); }

    platform::testing::TempDir dir;
};

} // namespace host::testing
