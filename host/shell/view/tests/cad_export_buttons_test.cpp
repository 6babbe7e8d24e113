// The export symbols' question before an existing export is replaced: Yes, No with the save dialog, Cancel.
#include "host/shell/view/cad_export_buttons.h"

#include "common/testing/recording_messages.h"
#include "host/model/parameter_file.h"
#include "host/model/tests/test_document.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class CadExportCommandsTest : public ::testing::Test {
protected:
    // Each test gets the test application, the form classes, BildOrdner set to the temporary
    // folder holding the drive.cad source, and a file chooser that records every request and
    // answers with `chosen`; TearDown puts the previous chooser back.
    void SetUp() override {
        platform::ui::testing::testApplication();
        document.createFormKlassen();
        parameter().BildOrdner = dir.path().string();
        dir.write("drive.cad", "KALDOR 5.11-Grafik\r\nARC     0,0,0,5,0,360\r\n");
        previous = setFileChooser([this](const platform::ui::Window*, const FileRequest& request) {
            requests.push_back(request);
            return chosen;
        });
    }
    void TearDown() override { setFileChooser(previous); }

    std::string contents(const std::string& name) {
        auto bytes = platform::readFileBytes(dir / name);
        // An unreadable file reads as "<missing>", so it can never equal "old".
        return bytes ? *bytes : std::string("<missing>");
    }

    testing::TestDocument document;
    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    std::vector<FileRequest> requests;
    std::optional<FileChoice> chosen;
    FileChooser previous;
};

TEST_F(CadExportCommandsTest, AnExistingExportIsReplacedOnlyAfterYes) {
    struct Case {
        const char* name;
        common::MessageAnswer answer;
        bool dialogChoosesFile;
        int result;
        const char* oldFileAfter; // "old" when kept
        bool otherWritten;
    };
    // Yes overwrites and returns 1; Cancel returns 0 and keeps the file; No asks for another name
    // in the save dialog, where cancelling returns 0 and choosing other.out writes there, returns
    // 1 and keeps the old file.
    const Case cases[] = {
        {"yes", common::MessageAnswer::Yes, false, 1, "new", false},
        {"cancel", common::MessageAnswer::Cancel, false, 0, "old", false},
        {"no, dialog cancelled", common::MessageAnswer::No, false, 0, "old", false},
        {"no, other file", common::MessageAnswer::No, true, 1, "old", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dxf : {false, true}) {
            // Each export names its output after the source with its own extension; writing "old"
            // there first is what makes the question come up.
            const std::string output = dxf ? "drive.DXF" : "drive.CDL";
            dir.write(output, "old");
            // Removed each round, so its presence shows that this run wrote it.
            std::filesystem::remove(dir / "other.out");
            messages.clear();
            requests.clear();
            messages.answer = c.answer;
            chosen = c.dialogChoosesFile ? std::optional<FileChoice>(FileChoice{(dir / "other.out").string()})
                                         : std::nullopt;
            const int result = dxf ? DxfExportieren("drive.cad")
                                   : MegaCadExportieren("drive.cad", OverwriteQuestion::Ask, "");
            EXPECT_EQ(result, c.result);
            ASSERT_EQ(messages.boxes(), std::vector<std::string>{"File exists already. Overwrite?"});
            EXPECT_EQ(messages.shown[0].buttons, common::MessageButtons::YesNoCancel);
            EXPECT_EQ(contents(output) == "old", std::string(c.oldFileAfter) == "old");
            EXPECT_EQ(std::filesystem::exists(dir / "other.out"), c.otherWritten);
            // The save dialog opens only after No, with the export's title, the picture folder and
            // that export's filter first.
            if (c.answer == common::MessageAnswer::No) {
                ASSERT_EQ(requests.size(), 1u);
                EXPECT_EQ(requests[0].kind, FileRequest::Kind::Save);
                EXPECT_EQ(requests[0].title, "ZERVOLAN - CAD-Exportieren");
                EXPECT_EQ(requests[0].directory, dir.path().string());
                EXPECT_EQ(requests[0].filters[0].second.substr(0, 5), dxf ? "*.DXF" : "*.CDL");
            } else {
                EXPECT_TRUE(requests.empty());
            }
        }
    }
}

TEST_F(CadExportCommandsTest, WithoutQuestionOrFileNothingIsAsked) {
    // With no output yet there is no question; with OverwriteQuestion::No an existing file is
    // replaced without asking, and the third argument's text appears in it in the form checked
    // below.
    EXPECT_EQ(MegaCadExportieren("drive.cad", OverwriteQuestion::Ask, ""), 1);
    dir.write("drive.CDL", "old");
    EXPECT_EQ(MegaCadExportieren("drive.cad", OverwriteQuestion::No, "KELMO"), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(contents("drive.CDL").find("........<KELMO>"), std::string::npos);
}

} // namespace
} // namespace host
