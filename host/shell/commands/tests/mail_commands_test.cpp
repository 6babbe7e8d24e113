// The mail commands without a mail program: the user is told what failed and what to do, in the form's language
// and under the suite's caption, no page dialog opens for programs that are not there, and no file of the mail
// stays behind.
#include "host/shell/commands/mail_commands.h"

#include "host/shell/dialogs/common/mail_texts.h"
#include "platform/base/language_codes.h"
#include "platform/base/program_dir.h"
#include "platform/testing/scoped_environment.h"
#include "platform/ui/scripted_driver.h"

#include "host/shell/testing/view_fixture.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <filesystem>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace language = platform::language;

class MailCommandsTest : public host::testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        load(makeForm("MAIL.DLP"));
        fs::create_directories(dir / "tmp");
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "programs");
        platform::setProgramDirectory(dir / "programs");
    }
    void TearDown() override {
        platform::setProgramDirectory(oldProgramDirectory_);
        ViewTest::TearDown();
    }

    // A stand-in for xdg-email that ends with `exitCode`, as xdg-email ends with 3 when it finds no mail program.
    void composer(int exitCode) {
        fs::permissions(dir.write("bin/xdg-email", "#!/bin/sh\necho \"xdg-email: no method available\" >&2\nexit " +
                                                       std::to_string(exitCode) + "\n"),
                        fs::perms::owner_all);
    }
    // Serves events until a box was shown (a composer ends on its own time).
    void waitForMessage() {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!messages.shown.empty())
                loop.quit();
        });
        poll.start(20);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The mail folders left in the temporary directory.
    int leftMailFolders() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir / "tmp"))
            count += entry.path().filename().string().starts_with("zervolan-mail-") ? 1 : 0;
        return count;
    }

    platform::testing::ScopedEnvironmentVariable tmp_{"TMPDIR", (dir / "tmp").string()};
    platform::testing::ScopedEnvironmentVariable path_{"PATH", (dir / "bin").string()};
    fs::path oldProgramDirectory_ = platform::programDirectory();
};

TEST_F(MailCommandsTest, WithoutAMailProgramTheFormMailSaysWhatFailedAndLeavesNothing) {
    const struct {
        const char* name;
        int composerExit; // -1: no xdg-email on PATH
        int formLanguage;
        std::string message;
    } cases[] = {
        {"no composer", -1, language::kEnglish, noMailProgramText(language::kEnglish)},
        {"a composer that finds no mail program", 3, language::kEnglish, noMailProgramText(language::kEnglish)},
        {"in German", 3, language::kGerman, noMailProgramText(language::kGerman)},
        {"a composer that fails otherwise", 4, language::kFrench,
         mailNotSentText(language::kFrench, "xdg-email exit code 4")},
    };
    for (const auto& c : cases) {
        fs::remove(dir / "bin" / "xdg-email");
        if (c.composerExit >= 0)
            composer(c.composerExit);
        program.document.document().AktuelleSprache = c.formLanguage;
        messages.clear();
        const int sent = mailFormCommand(program, nullptr);
        EXPECT_EQ(sent, c.composerExit < 0 ? 0 : 1) << c.name;
        waitForMessage();
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown.front().text, c.message) << c.name;
        EXPECT_EQ(messages.shown.front().caption, std::optional<std::string>("ZERVOLAN")) << c.name;
        EXPECT_EQ(leftMailFolders(), 0) << c.name;
    }
}

TEST_F(MailCommandsTest, WordMailNamesTheProgramThatIsNotInstalledBeforeAnyPageIsChosen) {
    composer(0);
    const std::string programs = (dir / "programs").string();
    platform::ui::ScriptedDriver driver; // the page dialog would be unexpected
    EXPECT_EQ(mailPagesCommand(program, nullptr, std::nullopt), 0);
    fs::permissions(dir.write("programs/Wordmail", "#!/bin/sh\n"), fs::perms::owner_all);
    EXPECT_EQ(mailPagesCommand(program, nullptr, std::nullopt), 0);
    const int english = language::kEnglish;
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{programNotInstalledText(english, "Wordmail.exe", programs),
                                                          programNotInstalledText(english, "EMAIL.EXE", programs)}));
    EXPECT_EQ(leftMailFolders(), 0);
}

} // namespace
} // namespace host
