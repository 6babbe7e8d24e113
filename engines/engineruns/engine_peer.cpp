// A stand-in for the programs the engines start, installed under their names: notes its name and
// arguments in started.log of its working directory; as a results table it then ends the exchange.
#include "platform/varxch/varxch.h"

#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::string line = name;
    for (int i = 1; i < argc; ++i)
        line += std::string(" ") + argv[i];
    {
        std::ofstream log("started.log", std::ios::app);
        log << line << '\n';
    }
    if (name == "vbtable" || name == "ribbedresults" || name == "tbtable") {
        int count = 0;
        KALDOR_Init_DLL6(&count);
        KALDOR_DLL6_Done();
    }
    return 0;
}
