// Header mode on a running program: the open form kept while a head is edited, the head saved as a template
// and put into another form, and the ways the master keeps both the form and the head when a step is
// cancelled or fails.
#include "host/draw/tests/current_elements.h"
#include "host/shell/commands/header_mode.h"
#include "common/testing/recording_messages.h"

#include "host/draw/form_elements.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/shell/commands/form_commands.h"
#include "host/shell/program/command_ids.h"
#include "platform/base/program_dir.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <deque>

namespace host {
namespace {

using common::MessageAnswer;
namespace fs = std::filesystem;

// Each test gets a started program rooted in a temporary directory with a FORMULAR folder, tool
// presses recorded, and a file chooser that replays the scripted answers.
class HeaderModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        // The program directory is set for the whole process, so the old one is kept and restored
        // in TearDown.
        previousProgramDirectory = platform::programDirectory();
        platform::setProgramDirectory(dir.path());
        // The placeholder file makes FORMULAR exist before the program starts.
        dir.write("FORMULAR/.keep", "");
        ASSERT_TRUE(program.start({}, dir.path()));
        program.session.BenutzerModus = 0;
        program.editing.pressToolButton = [this](int id) { pressed.push_back(id); };
        // Each file dialog takes the next answer from the front of the queue. A nullopt answer
        // cancels the dialog, and a name is taken relative to FORMULAR. A dialog with no answer
        // queued fails the test and is cancelled.
        setFileChooser([this](const platform::ui::Window*, const FileRequest& request) -> std::optional<FileChoice> {
            requests.push_back(request);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected file dialog " << request.title;
                return std::nullopt;
            }
            const std::optional<std::string> answer = answers.front();
            answers.pop_front();
            if (!answer)
                return std::nullopt;
            return FileChoice{(forms() / *answer).string()};
        });
        // Messages shown while the program started are cleared, so each test sees only its own.
        messages.clear();
    }
    void TearDown() override {
        setFileChooser(nullptr);
        // The header-mode memory lasts across tests, so it is reset here to keep a head or a
        // stored form from carrying over.
        headerModeMemory() = {};
        platform::setProgramDirectory(previousProgramDirectory);
    }

    fs::path forms() { return dir.path() / "FORMULAR"; }

    // A form with a rectangle, saved as FORMULAR/name.
    void saveForm(const std::string& name) {
        FormDocument scratch;
        scratch.createFormKlassen();
        scratch.settings = program.document.document().settings;
        // For this scope the scratch document is the current one, so building the file leaves the
        // program's open form alone.
        CurrentFormDocument current(scratch);
        FormBuilder form;
        form.header(7, "1.0");
        form.formular({.Titel = name});
        form.element({.Typ = 'R', .x1 = 10, .y1 = 100, .x2 = 600, .y2 = 200});
        ASSERT_EQ(form.save((forms() / name).string()), 1);
    }
    void openForm(const std::string& name) {
        saveForm(name);
        ASSERT_EQ(program.document.LoadFormIntoView((forms() / name).string()), 1);
    }
    // drawLine adds one line element, shown as 'L', to the page being edited.
    void drawLine(int y = 20) { ASSERT_EQ(LinienElementAnlegen({.x1 = 10, .y1 = y, .x2 = 300, .y2 = y}), 1); }

    platform::testing::TempDir dir;
    fs::path previousProgramDirectory;
    common::testing::RecordingMessages messages;
    HostProgram program;
    std::deque<std::optional<std::string>> answers;
    std::vector<FileRequest> requests;
    std::vector<int> pressed;
};

TEST_F(HeaderModeTest, ANeverSavedFormGetsANameFirstAndComesBackAfterAnEmptyHead) {
    ASSERT_EQ(program.document.NeuesFormularAnlegen({.directory = forms().string()}), 1);
    drawLine();
    // Marking the form changed forces it to be saved before the head can be edited.
    program.document.WerteGeaendert = 1;
    // Answering "NEW" without an extension produces NEW.DLP, so the form extension is added when
    // the name lacks one.
    answers = {"NEW"};
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    EXPECT_TRUE(program.pages.KopfModus);
    EXPECT_TRUE(fs::exists(forms() / "NEW.DLP"));
    EXPECT_EQ(requests.front().kind, FileRequest::Kind::Save);
    EXPECT_EQ(testing::currentElementKinds(), "") << "the head starts on an empty page";
    EXPECT_EQ(program.document.title().substr(0, 27), "Create KALDOR - File-Header")
        << "the caption says a header is being edited";
    EXPECT_EQ(pressed, std::vector<int>{command::kInputMode});

    // An empty head asks for no file.
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(program.document.FormularDateiName, "NEW.DLP");
    EXPECT_EQ(testing::currentElementKinds(), "L") << "the form came back";
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

// In each case KopfBearbeiten returns 0 and does not enter head mode. The form keeps its line and
// stays marked changed, and every queued file answer is used up.
TEST_F(HeaderModeTest, AFormThatCannotBeKeptStaysOpenAndChanged) {
    struct Case {
        const char* name;
        bool saved;                        // the form has a file
        std::optional<std::string> chosen; // the name chosen for an unsaved form
        // This is the answer to the question about saving the changed form, which is asked only
        // when the form already has a file.
        MessageAnswer saveQuestion;
    };
    // "gone" is no folder in FORMULAR, so saving there fails. In the third case no name is queued,
    // because a form with a file opens no chooser.
    const Case cases[] = {{"name cancelled", false, std::nullopt, MessageAnswer::Ok},
                          {"save failed", false, "gone/NEW.DLP", MessageAnswer::Ok},
                          {"save question cancelled", true, std::nullopt, MessageAnswer::Cancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved)
            openForm("PUMP.DLP");
        else
            ASSERT_EQ(program.document.NeuesFormularAnlegen({.directory = forms().string()}), 1);
        drawLine();
        program.document.WerteGeaendert = 1;
        if (!c.saved)
            answers = {c.chosen};
        messages.answer = c.saveQuestion;
        EXPECT_EQ(KopfBearbeiten(program, nullptr), 0);
        EXPECT_FALSE(program.pages.KopfModus);
        EXPECT_EQ(program.document.WerteGeaendert, 1);
        EXPECT_NE(testing::currentElementKinds().find('L'), std::string::npos) << "the form is as it was";
        EXPECT_TRUE(answers.empty());
    }
}

// Leaving a head that has elements asks for a template name in FORMULAR, filtered to *.kop, with
// an overwrite prompt. The open form then comes back.
TEST_F(HeaderModeTest, TheHeadBecomesATemplateThatAnotherFormTakes) {
    openForm("PUMP.DLP");
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    drawLine(30);
    answers = {"HEAD"};
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Kopf Speichern");
    EXPECT_EQ(requests[0].directory, forms().string());
    EXPECT_EQ(requests[0].filters.front().second, "*.kop");
    EXPECT_TRUE(requests[0].overwritePrompt);
    // Answering "HEAD" produces HEAD.KOP, so the template extension is added when the name lacks
    // one.
    EXPECT_TRUE(fs::exists(forms() / "HEAD.KOP")) << "the default extension";
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(testing::currentElementKinds(), "R");

    saveForm("GEAR.DLP");
    ASSERT_EQ(program.document.LoadFormIntoView((forms() / "GEAR.DLP").string()), 1);
    answers = {"HEAD.KOP"};
    // KopfLaden opens a template and adds its elements to the open form, after the form's own
    // rectangle, and marks the form changed.
    ASSERT_EQ(KopfLaden(program, nullptr), 1);
    EXPECT_EQ(requests.back().kind, FileRequest::Kind::Open);
    EXPECT_EQ(testing::currentElementKinds(), "RL*");
    EXPECT_EQ(program.document.WerteGeaendert, 1);

    // A file that is no template leaves the form unchanged and not marked changed.
    dir.write("FORMULAR/BAD.KOP", "no template");
    program.document.WerteGeaendert = 0;
    answers = {"BAD.KOP"};
    EXPECT_EQ(KopfLaden(program, nullptr), 0);
    EXPECT_EQ(testing::currentElementKinds(), "RL*");
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    EXPECT_FALSE(messages.shown.empty());
}

// Leaving a changed head asks for a name first. With that cancelled, a message box decides: No
// keeps head mode and returns 0, and Yes leaves without a template and brings back PUMP.DLP.
TEST_F(HeaderModeTest, AnUnsavedHeadGoesOnlyWhenTheMasterSaysSo) {
    openForm("PUMP.DLP");
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    drawLine();
    answers = {std::nullopt};
    messages.answer = MessageAnswer::No;
    EXPECT_EQ(KopfBearbeiten(program, nullptr), 0);
    EXPECT_TRUE(program.pages.KopfModus) << "the head stays to be saved";
    EXPECT_EQ(testing::currentElementKinds(), "L*");
    ASSERT_EQ(messages.boxes().size(), 1u);

    answers = {std::nullopt};
    messages.answer = MessageAnswer::Yes;
    EXPECT_EQ(KopfBearbeiten(program, nullptr), 1);
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP") << "the form comes back";
}

TEST_F(HeaderModeTest, OpeningAnotherFormEndsTheHeadWithoutReopeningTheFormer) {
    saveForm("GEAR.DLP");
    openForm("PUMP.DLP");
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    drawLine();
    // The master keeps the head: the other form is not opened.
    answers = {std::nullopt};
    messages.answer = MessageAnswer::No;
    EXPECT_EQ(openFormPath(program, nullptr, (forms() / "GEAR.DLP").string()), 0);
    EXPECT_TRUE(program.pages.KopfModus);

    answers = {"GEARHEAD.KOP"};
    EXPECT_EQ(openFormPath(program, nullptr, (forms() / "GEAR.DLP").string()), 1);
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_TRUE(fs::exists(forms() / "GEARHEAD.KOP"));
    EXPECT_EQ(program.document.FormularDateiName, "GEAR.DLP");
    // The empty queue shows that one file dialog was enough: the head's save name, with none
    // needed for GEAR.DLP.
    EXPECT_TRUE(answers.empty());
}

// When the form's file has disappeared during head mode, leaving still succeeds and ends head
// mode, and a single message names the file that could not be loaded.
TEST_F(HeaderModeTest, AFormThatCannotComeBackIsNamed) {
    openForm("PUMP.DLP");
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    fs::remove(forms() / "PUMP.DLP");
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    EXPECT_FALSE(program.pages.KopfModus);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts().front().find("PUMP.DLP"), std::string::npos) << messages.texts().front();
}

} // namespace
} // namespace host
