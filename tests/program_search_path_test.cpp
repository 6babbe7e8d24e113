// The suite's programs look for their libraries in their own folder only, so that an installed copy never
// looks up, or loads, a library of the build tree.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool isElfProgram(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return in && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F' &&
           file.extension() != ".so";
}

// The RUNPATH and RPATH lines of the program's dynamic section.
std::string searchPaths(const fs::path& program) {
    QProcess readelf;
    readelf.start("readelf", {"-d", QString::fromStdString(program.string())});
    if (!readelf.waitForFinished(30000))
        return "readelf did not run";
    std::string paths;
    for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split('\n'))
        if (line.contains("(RUNPATH)") || line.contains("(RPATH)"))
            paths += line.trimmed().toStdString() + "\n";
    return paths;
}

} // namespace

TEST(ProgramSearchPath, EveryProgramSearchesItsOwnFolderOnly) {
    int programs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(SUITE_BUILD_DIR)) {
        if (!entry.is_regular_file() || !isElfProgram(entry.path()))
            continue;
        ++programs;
        const std::string paths = searchPaths(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_NE(paths.find("[$ORIGIN]"), std::string::npos) << paths;
        EXPECT_EQ(paths.find(SUITE_BUILD_DIR), std::string::npos) << paths;
    }
    EXPECT_GT(programs, 0);
}
