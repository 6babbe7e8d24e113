// The mail binding on xdg-email.
#include "platform/mail/mail.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <fstream>

namespace platform::mail {
namespace {

constexpr const char* kComposer = "xdg-email";

QString composer() { return QStandardPaths::findExecutable(kComposer); }

} // namespace

int BindMapi() { return composer().isEmpty() ? 2 : 0; }

Result<std::filesystem::path> mailFolder() {
    static std::filesystem::path folder;
    if (!folder.empty() && std::filesystem::is_directory(folder))
        return folder;
    std::string pattern = (std::filesystem::temp_directory_path() / "zervolan-mail-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return Error{"Cannot create a folder for mail in " + std::filesystem::temp_directory_path().string()};
    folder = pattern;
    return folder;
}

Status sendDocument(const std::filesystem::path& file, std::function<void(const std::string&)> onFailure) {
    const QString program = composer();
    if (program.isEmpty())
        return Error{"No mail composer (xdg-email) found"};
    auto* process = new QProcess();
    process->setProgram(program);
    process->setArguments({"--attach", QString::fromStdString(file.string())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && onFailure)
                             onFailure("The mail composer ended with exit code " + std::to_string(exitCode) +
                                       ": the mail was not sent.");
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        const std::string reason = process->errorString().toStdString();
        delete process;
        return Error{"Cannot start the mail composer: " + reason};
    }
    return {};
}

WaitEnd waitForFile(const std::filesystem::path& file, const std::function<bool()>& cancelled,
                    std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit.count());
    for (;;) {
        if (std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).is_open())
            return WaitEnd::Ready;
        if (cancelled && cancelled())
            return WaitEnd::Cancelled;
        if (deadline.hasExpired())
            return WaitEnd::TimedOut;
        // Sleeps between the checks while windows stay alive.
        if (QCoreApplication::instance()) {
            QEventLoop loop;
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            QThread::msleep(200);
        }
    }
}

} // namespace platform::mail
