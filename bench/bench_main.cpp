// Entry point of the suite's benchmarks; each benchmark registers itself in its own file.
//
// The process runs as the suite's programs run: a second thread is alive from the start (the Qt programs
// have several), so that the C library takes the locks of a threaded process (stdio, malloc) and the
// figures are those users see. One widget application, offscreen unless a platform is set, serves every
// benchmark, whichever runs first and whichever are chosen: drawing, windows, dialogs and the event loop of
// program waits all need one, and only one can be made in a process. The ODBC driver list is the run's own, for
// the same reason: the driver manager reads it once per process.
#include "bench/odbc_run_setup.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// A thread that waits, doing nothing, until the object goes.
class CompanionThread {
public:
    CompanionThread() : thread_([this] { waitForEnd(); }) {}
    ~CompanionThread() {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    CompanionThread(const CompanionThread&) = delete;
    CompanionThread& operator=(const CompanionThread&) = delete;

private:
    void waitForEnd() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return ended_; });
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ended_ = false;
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv) {
    const CompanionThread companion;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The programs the benchmarks start inherit the platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    char name[] = "bench";
    char* qtArgv[] = {name, nullptr};
    const QApplication application(qtArgc, qtArgv);
    const bench_support::RunDriverList driverList;
    // A filter that matches nothing is a mistake, not a run.
    const bool ran = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ran ? 0 : 1;
}
