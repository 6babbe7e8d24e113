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
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Mail : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "platform_mail_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    Mail() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {}
    ~Mail() override { ::setenv("PATH", oldPath_.c_str(), 1); }

    // A fake composer that writes its arguments, one a line, next to itself and ends with `exitCode`.
    void fakeComposer(int exitCode) {
        const fs::path script = dir.write("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                               (dir / "arguments").string() + ".part\"\nmv \"" +
                                                               (dir / "arguments").string() + ".part\" \"" +
                                                               (dir / "arguments").string() + "\"\nexit " +
                                                               std::to_string(exitCode) + "\n");
        fs::permissions(script, fs::perms::owner_all);
        ::setenv("PATH", ((dir / "bin").string() + ":" + oldPath_).c_str(), 1);
    }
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
    const fs::path file = dir.write("with blanks/E Mail;x.dlp", "form");
    bool failed = false;
    ASSERT_TRUE(platform::mail::sendDocument(file, [&](const std::string&) { failed = true; }).ok());
    EXPECT_EQ(recordedArguments(), "--attach\n" + file.string() + "\n");
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(failed);
}

TEST_F(Mail, AFailingComposerIsReported) {
    fakeComposer(3);
    std::string reported;
    ASSERT_TRUE(platform::mail::sendDocument(dir / "x.dlp", [&](const std::string& text) { reported = text; }).ok());
    QEventLoop loop;
    QTimer timeout;
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        if (!reported.empty())
            loop.quit();
    });
    timeout.start(20);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_NE(reported.find("exit code 3"), std::string::npos) << reported;
}

TEST_F(Mail, WithoutAComposerNothingIsBound) {
    fs::create_directories(dir / "empty");
    ::setenv("PATH", (dir / "empty").string().c_str(), 1);
    EXPECT_EQ(platform::mail::BindMapi(), 2);
    EXPECT_FALSE(platform::mail::sendDocument(dir / "x.dlp", nullptr).ok());
}

TEST_F(Mail, TheWaitForAFileEndsWhenCancelledOrTimedOut) {
    int asked = 0;
    EXPECT_EQ(platform::mail::waitForFile(dir / "never", [&] { return ++asked == 2; }, 10s),
              platform::mail::WaitEnd::Cancelled);
    EXPECT_EQ(platform::mail::waitForFile(dir / "never", nullptr, 300ms), platform::mail::WaitEnd::TimedOut);
    dir.write("there", "");
    EXPECT_EQ(platform::mail::waitForFile(dir / "there", nullptr, 0ms), platform::mail::WaitEnd::Ready);
}

} // namespace
