// The mail binding on xdg-email.
#include "platform/mail/mail.h"

#include "platform/base/file_changes.h"
#include "platform/base/folders.h"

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

// The program searched for on PATH, and also the name put into every failure detail.
constexpr const char* kComposer = "xdg-email";
// xdg-email's exit code when it finds no program to hand the mail to.
constexpr int kNoMethodExitCode = 3;

// Searches PATH again on every call and gives an empty string when nothing is found, so a PATH
// changed at run time is seen by the next BindMapi or sendDocument.
QString composer() { return QStandardPaths::findExecutable(kComposer); }

// The folder of this process, once made.
std::filesystem::path& madeFolder() {
    // One path for the whole process: empty until mailFolder succeeds, and emptied again by
    // removeMailFolder.
    static std::filesystem::path folder;
    return folder;
}

} // namespace

// Repeats the PATH lookup on every call, so the answer follows the current PATH.
int BindMapi() { return composer().isEmpty() ? 2 : 0; }

Result<std::filesystem::path> mailFolder() {
    std::filesystem::path& folder = madeFolder();
    // The remembered folder is reused only while it is still a directory; one deleted from outside
    // is replaced by a new folder.
    if (!folder.empty() && std::filesystem::is_directory(folder))
        return folder;
    // makeNewFolder gets the temporary directory joined with a name prefix.
    const Result<std::filesystem::path> made =
        makeNewFolder((std::filesystem::temp_directory_path() / "zervolan-mail-").string());
    if (!made)
        return Error{"Cannot create a folder for mail in " + std::filesystem::temp_directory_path().string()};
    // Remembered so that later calls return the same folder until removeMailFolder.
    folder = *made;
    return folder;
}

void removeMailFolder() {
    std::filesystem::path& folder = madeFolder();
    // Nothing was made or it was already removed, so a second call does nothing.
    if (folder.empty())
        return;
    // A failed removal is only logged; the path is cleared anyway, so the next mailFolder makes a
    // fresh folder.
    removeFolder(folder).logIfFailed();
    folder.clear();
}

std::optional<SendFailure> sendDocument(const std::filesystem::path& file,
                                        std::function<void(const SendFailure&)> onFailure) {
    const QString program = composer();
    if (program.isEmpty())
        return SendFailure{SendFault::NoMailProgram, std::string(kComposer) + " not found"};
    // Heap-allocated and owns itself: the finished handler frees it with deleteLater, and a
    // process that does not start is deleted below.
    auto* process = new QProcess();
    process->setProgram(program);
    // An argument vector with no shell, so a path with blanks or ';' reaches the composer as one
    // argument.
    process->setArguments({"--attach", QString::fromStdString(file.string())});
    // The composer's output goes straight to this process's stdout and stderr instead of being
    // buffered.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The process is the context object, so the connection ends with it; the lambda holds its own
    // copy of onFailure.
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailure](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // A clean exit, or no callback to tell, ends here; a crash is reported
                         // whatever its code.
                         if ((status == QProcess::NormalExit && exitCode == 0) || !onFailure)
                             return;
                         // Exit 3 becomes NoMailProgram; exit 4 or a crash becomes ComposerFailed.
                         const SendFault fault = status == QProcess::NormalExit && exitCode == kNoMethodExitCode
                                                     ? SendFault::NoMailProgram
                                                     : SendFault::ComposerFailed;
                         onFailure({fault, std::string(kComposer) + " exit code " + std::to_string(exitCode)});
                     });
    process->start();
    // Blocks until the start succeeds or fails; on failure the reason is returned now and the
    // process is freed here.
    if (!process->waitForStarted()) {
        // Read before the delete below, which destroys the object that holds the text.
        const std::string reason = process->errorString().toStdString();
        delete process;
        return SendFailure{SendFault::ComposerFailed, reason};
    }
    return std::nullopt;
}

WaitEnd waitForFile(const std::filesystem::path& file, const std::function<bool()>& cancelled,
                    std::chrono::milliseconds limit) {
    // A limit of 0 is already expired, but the file check runs first, so an existing file still
    // gives Ready.
    const QDeadlineTimer deadline(limit.count());
    for (;;) {
        // in|out neither creates nor truncates, so the open succeeds only when the file exists and
        // can be written.
        if (std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).is_open())
            return WaitEnd::Ready;
        // Checked after the file, so a ready file wins over cancellation and over the deadline.
        if (cancelled && cancelled())
            return WaitEnd::Cancelled;
        if (deadline.hasExpired())
            return WaitEnd::TimedOut;
        // Sleeps between the checks while windows stay alive.
        if (QCoreApplication::instance()) {
            // A local loop keeps queued events such as QProcess signals running during the wait;
            // with a 300 ms limit the file is checked about two or three times.
            QEventLoop loop;
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            loop.exec();
        } else {
            // Without an application object there is no event loop to serve, so the thread simply
            // sleeps.
            QThread::msleep(200);
        }
    }
}

} // namespace platform::mail
