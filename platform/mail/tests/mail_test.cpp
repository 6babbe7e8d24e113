// The mail binding with a fake xdg-email first on PATH: found or not, its argument vector, a failing exit code,
// and the cancellable wait for a file.
#include "platform/mail/mail.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test saves PATH when it is constructed and restores it in the destructor, so a fake
// composer put first on PATH never reaches the next test.
class Mail : public ::testing::Test {
protected:
    // QCoreApplication keeps references to argc and argv, so both are statics; it is made once for
    // the suite and never deleted, which lets QProcess signals and waitForFile's event loop run.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "platform_mail_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    // A missing PATH is saved as an empty string, so the destructor then sets PATH to empty.
    Mail() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {}
    ~Mail() override { ::setenv("PATH", oldPath_.c_str(), 1); }

    // A fake composer that writes its arguments, one a line, next to itself and ends with `exitCode`.
    void fakeComposer(int exitCode) {
        // The script writes one argument per line into "arguments.part" and then renames it to
        // "arguments", so the file only appears once it is whole and waitForFile never reads half
        // of it.
        const fs::path script = dir.write("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                               (dir / "arguments").string() + ".part\"\nmv \"" +
                                                               (dir / "arguments").string() + ".part\" \"" +
                                                               (dir / "arguments").string() + "\"\nexit " +
                                                               std::to_string(exitCode) + "\n");
        // The script must be executable, or findExecutable skips it and the composer counts as
        // missing.
        fs::permissions(script, fs::perms::owner_all);
        ::setenv("PATH", ((dir / "bin").string() + ":" + oldPath_).c_str(), 1);
    }
    // Waits up to 10 s for the fake composer's record; a timeout is reported as a failure, but
    // reading continues and gives empty text.
    std::string recordedArguments() {
        EXPECT_EQ(platform::mail::waitForFile(dir / "arguments", nullptr, 10s), platform::mail::WaitEnd::Ready);
        std::ifstream in(dir / "arguments");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    platform::testing::TempDir dir;
    std::string oldPath_;
};

TEST_F(Mail, TheComposerGetsTheFileAsOneArgument) {
    fakeComposer(0);
    EXPECT_EQ(platform::mail::BindMapi(), 0);
    // Blanks and ';' in the path check that the file travels as a single argument and not through
    // a shell.
    const fs::path file = dir.write("with blanks/E Mail;x.dlp", "form");
    bool failed = false;
    // nullopt means the composer started; only a later exit can call the callback.
    ASSERT_FALSE(platform::mail::sendDocument(file, [&](const platform::mail::SendFailure&) { failed = true; }));
    // One line per argument: exactly "--attach" and then the whole path.
    EXPECT_EQ(recordedArguments(), "--attach\n" + file.string() + "\n");
    // Runs the event loop for 200 ms so the finished signal for exit 0 is delivered; if exit 0
    // counted as a failure, failed would be set here.
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(failed);
}

// xdg-email's 3 says it found no program to hand the mail to; any other failing code is the composer's failure.
TEST_F(Mail, AFailingComposerIsReportedByWhatFailed) {
    const struct {
        int exitCode;
        platform::mail::SendFault fault;
    } cases[] = {{3, platform::mail::SendFault::NoMailProgram}, {4, platform::mail::SendFault::ComposerFailed}};
    for (const auto& c : cases) {
        // Each case rewrites the same script with its own exit code and puts it first on PATH
        // again.
        fakeComposer(c.exitCode);
        std::optional<platform::mail::SendFailure> reported;
        // The attached file need not exist, because the fake composer only records its arguments.
        ASSERT_FALSE(platform::mail::sendDocument(
            dir / "x.dlp", [&](const platform::mail::SendFailure& failure) { reported = failure; }));
        QEventLoop loop;
        QTimer timeout;
        // Polls every 20 ms and leaves as soon as the callback has run; the 10 s single shot caps
        // the wait if it never runs.
        QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
            if (reported)
                loop.quit();
        });
        timeout.start(20);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(reported) << c.exitCode;
        EXPECT_EQ(reported->fault, c.fault) << c.exitCode;
        // The detail must carry the exit code as text, for example "xdg-email exit code 4".
        EXPECT_NE(reported->detail.find(std::to_string(c.exitCode)), std::string::npos) << reported->detail;
    }
}

// With PATH holding only an empty folder nothing can be found, so sendDocument fails at once and
// never uses the null callback.
TEST_F(Mail, WithoutAComposerNothingIsBound) {
    fs::create_directories(dir / "empty");
    ::setenv("PATH", (dir / "empty").string().c_str(), 1);
    EXPECT_EQ(platform::mail::BindMapi(), 2);
    const auto failure = platform::mail::sendDocument(dir / "x.dlp", nullptr);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->fault, platform::mail::SendFault::NoMailProgram);
}

// The folder is removed together with a file inside it; a second removal is harmless, and a later
// mailFolder makes a new folder.
TEST_F(Mail, TheMailFolderGoesWithItsFilesAndComesBackWhenAskedFor) {
    const auto folder = platform::mail::mailFolder();
    ASSERT_TRUE(folder.ok()) << folder.error();
    std::ofstream(*folder / "EMail.dlp") << "form";
    platform::mail::removeMailFolder();
    EXPECT_FALSE(fs::exists(*folder));
    platform::mail::removeMailFolder();
    const auto again = platform::mail::mailFolder();
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_TRUE(fs::is_directory(*again));
    platform::mail::removeMailFolder();
}

TEST_F(Mail, TheWaitForAFileEndsWhenCancelledOrTimedOut) {
    int asked = 0;
    // The callback returns true on its second call, after one 200 ms pause, so the result is
    // Cancelled long before 10 s.
    EXPECT_EQ(platform::mail::waitForFile(dir / "never", [&] { return ++asked == 2; }, 10s),
              platform::mail::WaitEnd::Cancelled);
    EXPECT_EQ(platform::mail::waitForFile(dir / "never", nullptr, 300ms), platform::mail::WaitEnd::TimedOut);
    dir.write("there", "");
    // A zero limit still finds an existing file, because the file is checked before the deadline.
    EXPECT_EQ(platform::mail::waitForFile(dir / "there", nullptr, 0ms), platform::mail::WaitEnd::Ready);
}

} // namespace
