// The main road of each project form as the user waits for it, from the assistant's last page finished to the
// values back in the form: the assistant's values handed to the exchange table, the engine started as a real
// process with its results table (OK on the first line, by script), the values read back and the form
// recalculated. The belt-length form has no engine: its road is Lumo's results page to its calculation and
// drawing read back. Each road is also given in
// process starts (counters bare_starts and program_starts, see ProcessStarts): programs started and ended
// through the same process layer.
#include "bench/bench_once.h"
#include "host/data/tests/form_road_suite.h"

#include "platform/process/exchange_wait.h"
#include "platform/testing/temp_dir.h"
#include "platform/varxch/varxch.h"

#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;
using host::testing::kBeltLengthPages;
using host::testing::kRibbedAssistantPages;
using host::testing::kTimingAssistantPages;
using host::testing::kVBeltAssistantPages;
using Clock = std::chrono::steady_clock;

// HOME and the XDG directories of this process and the programs it starts in a temporary place, for the life
// of the object.
class ScratchHome {
public:
    ScratchHome() {
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    }

private:
    platform::testing::TempDir dir_;
    fs::path runtime_ = dir_ / "runtime";
    platform::testing::ScopedEnvironmentVariable home_{"HOME", dir_.path().string()};
    platform::testing::ScopedEnvironmentVariable config_{"XDG_CONFIG_HOME", (dir_ / "config").string()};
    platform::testing::ScopedEnvironmentVariable data_{"XDG_DATA_HOME", (dir_ / "data").string()};
    platform::testing::ScopedEnvironmentVariable runtimeVariable_{"XDG_RUNTIME_DIR", runtime_.string()};
};

// One start of `command` through the process layer, waited for until it has ended; its seconds, or nothing
// when it could not be started.
std::optional<double> startSeconds(const std::string& command) {
    const Clock::time_point start = Clock::now();
    const platform::ChainRun run = platform::runChain(command, {}, [] { return true; });
    if (run.end != platform::ChainEnd::chainDied)
        return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The two process starts the roads are measured in: a bare program that ends at once, and the suite's
// smallest program round, the text viewer started on a one-line file and closed by script.
class ProcessStarts {
public:
    ProcessStarts() {
        host::testing::layOutRoadSuite(viewerDir_.path(), {"anzeig"});
        viewerDir_.write("view.txt", "A line to show.\r\n");
        viewerDir_.write("script.txt", "dialog ANZEIG\nclick 1\n");
    }

    std::optional<double> bare() const { return startSeconds("/bin/true"); }

    std::optional<double> viewer() const {
        const host::testing::RoadEnvironment environment(viewerDir_.path());
        fs::remove(viewerDir_ / "ui.log");
        const auto seconds =
            startSeconds("\"" + (viewerDir_ / "anzeig").string() + "\" \"" + (viewerDir_ / "view.txt").string() + "\"");
        const std::string log = host::testing::roadFileText(viewerDir_ / "ui.log");
        if (log.find("dialog ANZEIG") == std::string::npos || log.find("failure") != std::string::npos)
            return std::nullopt;
        return seconds;
    }

private:
    platform::testing::TempDir viewerDir_;
};

template <typename Start>
void runStarts(benchmark::State& state, Start start) {
    const ScratchHome home;
    const ProcessStarts starts;
    for (auto _ : state) {
        const auto seconds = start(starts);
        if (!seconds) {
            state.SkipWithError("the program did not start and end");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_BareProcessStart(benchmark::State& state) {
    runStarts(state, [](const ProcessStarts& starts) { return starts.bare(); });
}
void BM_SuiteProgramStart(benchmark::State& state) {
    runStarts(state, [](const ProcessStarts& starts) { return starts.viewer(); });
}
BENCHMARK(BM_BareProcessStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.2);
BENCHMARK(BM_SuiteProgramStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench_support::iterations(10));

// The moment a line shows up in a program's log: a thread that follows the log's writes (inotify) and notes
// the time of the first one after which the log holds `line`. The programs log a dialog as it opens, and the
// scripts press its button right after.
class LogLineWatch {
public:
    LogLineWatch(const fs::path& log, std::string line)
        : log_(log), line_(std::move(line)), inotify_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (inotify_ < 0 || inotify_add_watch(inotify_, log.parent_path().c_str(), IN_MODIFY | IN_CREATE) < 0)
            return;
        thread_ = std::thread([this] { follow(); });
    }
    ~LogLineWatch() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (inotify_ >= 0)
            close(inotify_);
    }
    LogLineWatch(const LogLineWatch&) = delete;
    LogLineWatch& operator=(const LogLineWatch&) = delete;

    // When the line was seen, once the watch has ended (after the road).
    std::optional<Clock::time_point> seen() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return seen_;
    }

private:
    void follow() {
        alignas(inotify_event) char events[4096];
        pollfd wait{inotify_, POLLIN, 0};
        while (!stop_) {
            if (poll(&wait, 1, 5) <= 0)
                continue;
            const Clock::time_point at = Clock::now();
            bool logWritten = false;
            for (ssize_t got; (got = read(inotify_, events, sizeof events)) > 0;) {
                for (char* next = events; next < events + got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(next);
                    if (event->len > 0 && log_.filename() == event->name)
                        logWritten = true;
                    next += sizeof(inotify_event) + event->len;
                }
            }
            if (logWritten && host::testing::roadFileText(log_).find(line_) != std::string::npos) {
                seen_ = at;
                return;
            }
        }
    }

    fs::path log_;
    std::string line_;
    int inotify_;
    std::atomic<bool> stop_{false};
    std::optional<Clock::time_point> seen_;
    std::thread thread_;
};

// The catalogue database a road's programs read through ODBC.
enum class Catalogue { none, timingBelts };

// A form's road as the user waits for it: from the last page of its assistant (or of Lumo's pages) finished
// until the values are back in the form and it is recalculated. The button that starts the assistant is pressed
// on the form as installed; the script answers the pages and the results table's dialog.
struct Road {
    const char* form;
    std::initializer_list<const char*> programs;
    Catalogue catalogue;
    const char* command;
    std::string script;
    // The last page: the road is timed from its opening (its button is pressed at once).
    const char* lastPage;
    // A dialog the programs' log holds when the road went as far as it should.
    const char* lastDialog;
};

void runRoad(benchmark::State& state, const Road& road) {
    const ScratchHome home;
    // The host's table is closed and emptied when the benchmark ends, however it ends.
    struct ExchangeCleanup {
        ~ExchangeCleanup() {
            KALDOR_DLL6_Done();
            KALDOR_DLL6_Intern_DelVar();
        }
    } const cleanup;
    std::optional<platform::testing::SqliteDataSource> catalogue;
    if (road.catalogue == Catalogue::timingBelts) {
        catalogue.emplace("ZERVOLAN_ZAHNRIEMEN32");
        fs::copy_file(fs::path(SUITE_BUILD_DIR) / "zahnriem32.mdb", catalogue->databaseFile(),
                      fs::copy_options::overwrite_existing);
    }
    const common::testing::RecordingMessages messages;

    // The suite directory as installed.
    platform::testing::TempDir prepared;
    host::testing::layOutRoadSuite(prepared.path(), road.programs);
    fs::create_directories(prepared / "bild");

    // Each road is followed by one start of each unit, so that road and units are measured under the same load.
    const ProcessStarts starts;
    double seconds = 0;
    double bareSeconds = 0;
    double viewerSeconds = 0;
    for (auto _ : state) {
        platform::testing::TempDir run;
        fs::copy(prepared.path(), run.path(), fs::copy_options::recursive);
        const host::testing::RoadEnvironment environment(run.path());
        host::FormDocument document;
        const host::CurrentFormDocument current(document);
        std::string failure = host::testing::openRoadForm(document, run.path(), road.form);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        std::optional<Clock::time_point> lastPage;
        {
            LogLineWatch watch(run / "ui.log", std::string("dialog ") + road.lastPage + "\n");
            failure = host::testing::pressFormButton(document, run.path(), road.command, road.script, messages);
            host::FormularBerechnen(document.calculation);
            const Clock::time_point end = Clock::now();
            lastPage = watch.seen();
            if (lastPage) {
                const double iteration = std::chrono::duration<double>(end - *lastPage).count();
                state.SetIterationTime(iteration);
                seconds += iteration;
            }
        }
        if (failure.empty() && host::testing::roadFileText(run / "ui.log").find(road.lastDialog) == std::string::npos)
            failure = std::string(road.lastDialog) + " was not shown";
        if (failure.empty() && !lastPage)
            failure = std::string("the last page ") + road.lastPage + " was not seen";
        if (failure.empty() && !messages.shown.empty())
            failure = messages.shown.front().text;
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        const auto bare = starts.bare();
        const auto viewer = starts.viewer();
        if (!bare || !viewer) {
            state.SkipWithError("the programs of the process starts did not start and end");
            break;
        }
        bareSeconds += *bare;
        viewerSeconds += *viewer;
    }
    if (bareSeconds > 0 && viewerSeconds > 0) {
        state.counters["bare_starts"] = seconds / bareSeconds;
        state.counters["program_starts"] = seconds / viewerSeconds;
    }
}

// The results tables' first line: the V-belt table lists from line 0, the others after a heading line.
const std::string kVBeltFirstLine = "dialog USA_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(0);
const std::string kFirstLine = "dialog EN_ANZEIG_MELDUNG\n" + host::testing::chooseSolution(1);

void BM_VBeltRoad(benchmark::State& state) {
    runRoad(state, {.form = "us_keil2.dlp",
                    .programs = {"vwizard", "vbeltcalc", "vbtable"},
                    .catalogue = Catalogue::none,
                    .command = "vwizard.exe",
                    .script = std::string(kVBeltAssistantPages) + kVBeltFirstLine,
                    .lastPage = "IDD_EN_KEILASSI_02",
                    .lastDialog = "ANZEIG_MELDUNG"});
}

void BM_TimingBeltRoad(benchmark::State& state) {
    runRoad(state, {.form = "Lumzahn.dlp",
                    .programs = {"tbassist", "timingcalc", "tbtable"},
                    .catalogue = Catalogue::timingBelts,
                    .command = "tbassist.exe",
                    .script = std::string(kTimingAssistantPages) + kFirstLine,
                    .lastPage = "123",
                    .lastDialog = "ANZEIG_MELDUNG"});
}

void BM_RibbedBeltRoad(benchmark::State& state) {
    runRoad(state, {.form = "Luripp2.dlp",
                    .programs = {"ribwizard", "ribbedcalc", "ribbedresults"},
                    .catalogue = Catalogue::none,
                    .command = "ribwizard.exe",
                    .script = std::string(kRibbedAssistantPages) + kFirstLine,
                    .lastPage = "IDD_EN_RIPPASSI_02",
                    .lastDialog = "ANZEIG_MELDUNG"});
}

// Lumo has no assistant before it: its road runs from its results page to the values in the form.
void BM_BeltLengthRoad(benchmark::State& state) {
    runRoad(state, {.form = "Crestil.dlp",
                    .programs = {"Lumo"},
                    .catalogue = Catalogue::none,
                    .command = "Lumo.exe",
                    .script = kBeltLengthPages,
                    .lastPage = "ResultatDlg",
                    .lastDialog = "ResultatDlg"});
}

// A few iterations each: every one starts two or three programs.
BENCHMARK(BM_VBeltRoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench_support::iterations(5));
BENCHMARK(BM_TimingBeltRoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench_support::iterations(5));
BENCHMARK(BM_RibbedBeltRoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench_support::iterations(5));
BENCHMARK(BM_BeltLengthRoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(bench_support::iterations(5));

} // namespace
