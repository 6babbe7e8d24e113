// A host that is told to quit while a calculation program runs: prints how the start ended.
//
//   host_data_quit_host <file>   starts "varxch_player.exe play wait <file>", quits while waiting, then
//                                prints "result=<n> working=<0|1> value=<v>" and lets the program finish
#include "host/data/program_calls.h"
#include "host/model/form_builder.h"
#include "host/model/form_document.h"
#include "platform/varxch/varxch.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    QCoreApplication app(argc, argv);
    host::FormDocument document;
    document.createFormKlassen();
    host::CurrentFormDocument current(document);
    host::FormBuilder form(document.store, document.tables);
    const host::ObjNr variable = form.variable({.Name = "Var0", .Kurz = "v0", .wert = 5.0});
    const host::ObjNr value =
        document.store.FindObjekt(document.tables.VarWert, 0, "VarObj", host::FieldValue(variable));

    QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    const int result = host::StartCalculationProgram(std::string("varxch_player.exe play wait ") + argv[1]);

    double wert = 0;
    document.store.getDouble(document.tables.VarWert, value, "Wert", wert);
    std::printf("result=%d working=%d value=%g\n", result, KALDOR_DLL6_Working() ? 1 : 0, wert);
    std::ofstream(argv[1]).put('1');
    // Let the program finish before the test removes the file it waits for.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
