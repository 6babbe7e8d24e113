// A stand-in calculation program for the exchange tests: reads the table, answers, and releases it (or not).
//
//   play [wait <file>]  answer every variable and release the exchange (after <file> exists)
//   handover            start "varxch_player.exe play" on the open exchange and end without releasing
//   linger <file>       start "varxch_player.exe play", then release after <file> exists
//   die                 answer, then end without releasing
//   note <file> <word>  append <word> as a line to <file>, answer every variable and release
//   garbage             answer, then leave a NaN in slot 0, a text without its zero in slot 1 and an
//                       infinity in slot 2, and release
//   noinit              end at once
//   report              print "count=<n>" and release
//   release             release twice, without opening the table
//   host <id>           act as a host: fill its own table, run "varxch_player.exe play", check the answers
//   host-quit <file>    act as a host that quits while it waits; print how the wait ended
#include "platform/process/exchange_wait.h"
#include "platform/varxch/tests/player_protocol.h"
#include "platform/varxch/varxch.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

void waitForFile(const char* path) {
    for (int i = 0; i < 2000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string joinedArgs(int argc, char** argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i)
        joined += (i > 1 ? "|" : "") + std::string(argv[i]);
    return joined;
}

void answer(int argc, char** argv) {
    int count = 0;
    DLL6Variable* table = KALDOR_Init_DLL6(&count);
    for (int i = 0; i < count; ++i) {
        char status = 0;
        double value = 0;
        char text[256];
        KALDOR_DLL6_GetVar(i, &status, &value, text);
        const std::string_view name = table[i].Kurz;
        if (name == varxch_test::kLanguageSlot) {
            KALDOR_DLL6_SetVar(i, 2, table[count].Wert, nullptr);
        } else if (name == varxch_test::kDirectorySlot) {
            KALDOR_DLL6_SetVar(i, 2, 0, std::filesystem::current_path().c_str());
        } else if (name == varxch_test::kArgsSlot) {
            KALDOR_DLL6_SetVar(i, 2, 0, joinedArgs(argc, argv).c_str());
        } else if (name.starts_with('v')) {
            const varxch_test::Answer a = varxch_test::answerFor(i, value, text);
            if (i % 2 == 0) {
                KALDOR_DLL6_SetVar(i, a.status, a.value, a.text.c_str());
            } else {
                table[i].Status = a.status;
                table[i].Wert = a.value;
                std::strcpy(table[i].Text, a.text.c_str());
            }
        }
    }
}

int actAsHost(int hostId, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    constexpr int variables = 20;
    varxch_test::fillHostTable(hostId, variables, hostId);
    const auto run = platform::runChain("varxch_player.exe play", {}, [] { return KALDOR_DLL6_Working(); });
    if (run.end != platform::ChainEnd::released) {
        std::printf("not released: %s\n", run.error.c_str());
        return 1;
    }
    const std::string wrong = varxch_test::firstWrongAnswer(KALDOR_Init_DLL6(nullptr), hostId, variables);
    KALDOR_DLL6_Intern_DelVar();
    std::printf("%s\n", wrong.c_str());
    return wrong.empty() ? 0 : 1;
}

int quitWhileWaiting(const char* file, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    varxch_test::fillHostTable(1, 2, 30);
    auto watch = platform::startChain(std::string("varxch_player.exe play wait ") + file);
    if (!watch)
        return 1;
    QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    const platform::ChainEnd end = platform::waitForRelease(watch.value(), [] { return KALDOR_DLL6_Working(); });
    std::ofstream(file).put('1');
    // Let the program finish before the test removes the file it waits for.
    pollfd ready{watch.value().readFd(), POLLIN, 0};
    char bytes[64];
    while (::poll(&ready, 1, 5000) > 0 && ::read(ready.fd, bytes, sizeof bytes) > 0) {
    }
    std::printf("%s\n", end == platform::ChainEnd::interrupted ? "interrupted" : "other");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play") {
        if (argc > 3 && std::strcmp(argv[2], "wait") == 0)
            waitForFile(argv[3]);
        answer(argc, argv);
        KALDOR_DLL6_Done();
    } else if (mode == "handover" || mode == "linger") {
        KALDOR_Init_DLL6(nullptr);
        if (!platform::startProgram("varxch_player.exe play"))
            return 2;
        if (mode == "linger" && argc > 2) {
            waitForFile(argv[2]);
            KALDOR_DLL6_Done();
        }
    } else if (mode == "note" && argc > 3) {
        std::ofstream(argv[2], std::ios::app) << argv[3] << '\n';
        answer(argc, argv);
        KALDOR_DLL6_Done();
    } else if (mode == "garbage") {
        answer(argc, argv);
        int count = 0;
        DLL6Variable* table = KALDOR_Init_DLL6(&count);
        if (count > 2) {
            table[0].Wert = std::numeric_limits<double>::quiet_NaN();
            std::memset(table[1].Text, 'x', sizeof table[1].Text);
            table[2].Wert = std::numeric_limits<double>::infinity();
        }
        KALDOR_DLL6_Done();
    } else if (mode == "die") {
        answer(argc, argv);
    } else if (mode == "report") {
        int count = -1;
        KALDOR_Init_DLL6(&count);
        std::printf("count=%d\n", count);
        KALDOR_DLL6_Done();
    } else if (mode == "release") {
        KALDOR_DLL6_Done();
        KALDOR_DLL6_Done();
    } else if (mode == "host" && argc > 2) {
        return actAsHost(std::atoi(argv[2]), argc, argv);
    } else if (mode == "host-quit" && argc > 2) {
        return quitWhileWaiting(argv[2], argc, argv);
    } else if (mode != "noinit") {
        return 2;
    }
    return 0;
}
