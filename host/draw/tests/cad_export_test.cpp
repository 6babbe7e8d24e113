// CAD exports: the CDL text against fixtures, the DXF read back by a real DXF reader (ezdxf), and the export of
// files (the ".CAD" twin, refused scripts, unwritable outputs, fields without value).
#include "host/draw/cad_export.h"

#include "host/model/parameter_file.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"

#include "draw_fixture.h"

#include <QProcess>

#include <sys/stat.h>

#include <clocale>

namespace host::testing {
namespace {

std::string script(const std::string& body) { return "KALDOR 5.11-Grafik # test\r\n" + body; }

// Each line gets CRLF after it, the last one too, matching the line ends of the exports.
std::string lines(const std::vector<std::string>& all) {
    std::string out;
    for (const std::string& line : all)
        out += line + "\r\n";
    return out;
}

// Every record kind, comments inside and outside a text block, a short "LINE", a short name with a value.
const char* const kEveryKind = "WD      100 50 10 20 1 1\r\n"
                               "# drive\r\n"
                               "LINE    1,2,0,10,90,0,1,4,0,0,1,0\r\n"
                               "LINE    5,5\r\n"
                               "ARC     0,0,0,5,0,360,1,0,0,0,0,0\r\n"
                               "ATTRIB  90,0,1.5,3,0,0\r\n"
                               "# inside the block\r\n"
                               "TEXT    10,20,0,1,4,Belt a,0,0,0,0,3,0\r\n"
                               "POINT   d,d,0,d,2.7\r\n"
                               "POINTS  1\r\n"
                               "EL-ARC  1,2,3,4,5,6,7,8,9.6\r\n"
                               "\r\n"
                               "LINE    0,0,0,10,0,0,7\r\n";

class CadExportTest : public DrawTest {
protected:
    // Exports are written to the temporary directory through BildOrdner. d has the value 12.25 and
    // e0 has none, for the tests of fields without value.
    CadExportTest() {
        parameter().BildOrdner = dir.path().string();
        value(variable({.Name = "Diameter", .Kurz = "d"}), 12.25);
        variable({.Name = "Empty", .Kurz = "e0"});
    }

    platform::testing::TempDir dir;
};

TEST_F(CadExportTest, CdlLinesOfEveryRecordKind) {
    // Integer fields are rounded: d gives 12 and 2.7 gives 3 in POINT, and EL-ARC's 9.6 gives 10.
    // POINTS comes out as POINT. The window line, the blank line and the comment inside the text
    // block are not written, while the first comment is. Every record ends in 1, and the EINFO
    // block with the title closes the text.
    const CadExportText made = cdlAusScript(parseCadScript(script(kEveryKind)), "Drive 1");
    EXPECT_EQ(made.formatErrorLine, 0);
    EXPECT_EQ(made.unreadRecords, 0);
    EXPECT_EQ(made.text,
              lines({"# drive",
                     "LINE    1.00000000, 2.00000000, 0.00000000, 1.00000000, 12.00000000, 0.00000000, 1,4,0,0,1,0,1",
                     // the short record keeps length, angle and pen of the one before
                     "LINE    5.00000000, 5.00000000, 0.00000000, 5.00000000, 15.00000000, 0.00000000, 1,4,0,0,1,0,1",
                     "ARC     0.00000000, 0.00000000, 0.00000000, 5.00000000, 0.00000000, 360.00000000, 1,0,0,0,0,0,1",
                     "ATTRIB  90.00000000, 0.00000000, 1.50000000, 3.00000000, 1",
                     "TEXT    10.00000000, 20.00000000, 0.00000000, 1,4,Belt a,0,0,0,0,3,0,1",
                     "POINT   12.25000000, 12.25000000, 0.00000000, 12,3,1", "POINT   1.00000000, 1",
                     "EL-ARC  1.00000000, 2.00000000, 3.00000000, 4.00000000, 5.00000000, 6.00000000, 7.00000000, "
                     "8.00000000, 10,1",
                     // ending after field 7, the line type is the colour too
                     "LINE    0.00000000, 0.00000000, 0.00000000, 10.00000000, 0.00000000, 0.00000000, 7,7,0,0,1,0,1",
                     "EINFO   1", "........<MegaGenEditInfo>", "........<1000>", "........<Drive 1>",
                     "........<Rechnova>"}));
}

TEST_F(CadExportTest, HeaderOnlyScripts) {
    const CadScript empty = parseCadScript(script(""));
    // An empty title with no records gives an empty CDL; a title alone still gives the EINFO
    // block.
    EXPECT_EQ(cdlAusScript(empty, "").text, "");
    EXPECT_EQ(cdlAusScript(empty, "T").text,
              lines({"EINFO   1", "........<MegaGenEditInfo>", "........<1000>", "........<T>", "........<Rechnova>"}));
    const std::string dxf = dxfAusScript(empty).text;
    // The DXF always has its HEADER section, and with no records an empty ENTITIES section before
    // EOF.
    EXPECT_TRUE(dxf.starts_with("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1004\r\n"));
    EXPECT_TRUE(dxf.ends_with("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    // Without a window every computed header value is 0.
    EXPECT_NE(dxf.find("$EXTMAX\r\n 10\r\n0.0000\r\n 20\r\n0.0000\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("$LTSCALE\r\n 40\r\n0.0000\r\n"), std::string::npos);
}

TEST_F(CadExportTest, FormatErrorsStopBothExports) {
    struct Case {
        const char* body;
        int cdlError;
        int dxfError;
    };
    const Case cases[] = {
        {"LINE    0,0\r\nCIRCLE  1,2\r\n", 3, 3},
        {"LINE    0,0\r\nTEXT    1,2,0,0,1,a\r\n", 3, 3},
        {"LINE    0,0\r\nWD      1 1 0 0\r\n", 0, 3}, // the CDL drops every window line
        {"WD      1 1 0 0\r\nWD      2 2 0 0\r\n", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const CadScript s = parseCadScript(script(c.body));
        const CadExportText cdl = cdlAusScript(s, "T");
        EXPECT_EQ(cdl.formatErrorLine, c.cdlError);
        EXPECT_EQ(cdl.text.empty(), c.cdlError != 0);
        const CadExportText dxf = dxfAusScript(s);
        EXPECT_EQ(dxf.formatErrorLine, c.dxfError);
        EXPECT_TRUE(dxf.text.empty());
    }
}

TEST_F(CadExportTest, FieldsWithoutValueEndTheRecordAndAreCounted) {
    const CadExportText made = cdlAusScript(parseCadScript(script("ARC     1,e0,3\r\n"
                                                                  "POINT   d*2\r\n"
                                                                  "POINT   4\r\n")),
                                            "");
    EXPECT_EQ(made.text, lines({"ARC     1.00000000, 1", "POINT   1", "POINT   4.00000000, 1"}));
    EXPECT_EQ(made.unreadLine, 2);
    EXPECT_EQ(made.unreadField, "e0");
    EXPECT_EQ(made.unreadRecords, 2);
}

TEST_F(CadExportTest, RealsAreWrittenInTheCLocale) {
    // Keeps a copy of the current numeric locale's name, since the string setlocale returns may be
    // overwritten by the next setlocale call.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = previous ? previous : "C";
    // The German numeric locale uses a comma as decimal separator in locale-aware formatting; the
    // export must still write 1.50000000. The test fails when that locale is not installed.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) << "no German locale: scripts/setup.sh generates it";
    const CadExportText made = cdlAusScript(parseCadScript(script("POINT   1.5\r\n")), "");
    // The locale is restored before the check, so a failing expectation does not leave it set for
    // later tests.
    std::setlocale(LC_NUMERIC, kept.c_str());
    EXPECT_EQ(made.text, lines({"POINT   1.50000000, 1"}));
}

// ezdxf through the system's Python: the first interpreter that imports it, else nothing.
std::optional<QString> pythonWithEzdxf() {
    // The absolute path is tried before the PATH lookup. A candidate counts only when it finishes
    // within 60 seconds and exits normally with code 0.
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        QProcess probe;
        probe.start(candidate, {"-c", "import ezdxf"});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return QString(candidate);
    }
    return std::nullopt;
}

// Reads a DXF file with ezdxf and prints its header window, its entities and the audit's error count.
const char* const kReadBack = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def p(v): return '%.4f' % v
for name in ('$EXTMIN', '$EXTMAX'):
    v = doc.header.get(name)
    print(name, p(v[0]), p(v[1]))
for e in doc.modelspace():
    t = e.dxftype()
    head = [t, e.dxf.layer, e.dxf.get('linetype', '-'), str(e.dxf.get('color', 256))]
    if t == 'LINE':
        vals = [e.dxf.start[0], e.dxf.start[1], e.dxf.end[0], e.dxf.end[1]]
    elif t == 'TRACE':
        vals = [c for k in range(4) for c in (e.dxf.get('vtx%d' % k)[0], e.dxf.get('vtx%d' % k)[1])]
    elif t == 'ARC':
        vals = [e.dxf.center[0], e.dxf.center[1], e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle]
    elif t == 'TEXT':
        vals = [e.dxf.insert[0], e.dxf.insert[1], e.dxf.height]
        head.append(e.dxf.text)
    else:
        vals = []
    print(' '.join(head + [p(v) for v in vals]))
auditor = doc.audit()
print('audit errors', len(auditor.errors))
)";

class CadExportEzdxfTest : public CadExportTest {
protected:
    // Every test of this fixture is skipped, not failed, when no interpreter with ezdxf is found.
    void SetUp() override {
        python_ = pythonWithEzdxf();
        if (!python_)
            GTEST_SKIP() << "python3 with ezdxf is not installed (scripts/setup.sh installs python3-ezdxf)";
    }

    // The lines ezdxf prints for the DXF export of `scriptFile`.
    std::vector<std::string> readBack(const std::string& scriptFile) {
        // The export must succeed without any message before its file is read back.
        EXPECT_EQ(writeCadExport({.scriptName = scriptFile, .format = CadFormat::Dxf}), 1);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{});
        QProcess python;
        // The DXF lands next to the script with the name's last three characters replaced, so
        // drive.cad gives drive.DXF.
        const std::string dxf = platform::replaceLastThree((dir / scriptFile).string(), "DXF");
        // The read-back script goes in through -c with the DXF path as its argument. Missing
        // attributes print as '-' for the line type and 256 for the colour, and blank output lines
        // are dropped.
        python.start(*python_, {"-c", kReadBack, QString::fromStdString(dxf)});
        EXPECT_TRUE(python.waitForFinished(120000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        std::vector<std::string> out;
        for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                out.push_back(line.trimmed().toStdString());
        return out;
    }

private:
    std::optional<QString> python_;
};

TEST_F(CadExportEzdxfTest, EveryEntityKindIsReadBack) {
    // In these records field 7 chooses the line type (1 CONTINUOUS, 2 HIDDEN, 3 DASHDOT, 7
    // CONTINUOUS), field 8 the colour and field 9 the layer. Fields 4 and 5 are length and angle,
    // so 10,90 runs from (0,0) to (0,10). The LINE with 2 in field 11 comes back as a TRACE from y
    // -1 to 1.
    dir.write("drive.cad", script("WD      100 50 10 20 1 1\r\n"
                                  "# comment\r\n"
                                  "LINE    0,0,0,10,0,0,1,4,0,0,1,0\r\n"
                                  "LINE    0,0,0,10,0,0,2,1,1,0,1,0\r\n"
                                  "LINE    0,0,0,10,90,0,3,6,2,0,0,0\r\n"
                                  "LINE    0,0,0,10,0,0,7,5,3,0,1,0\r\n"
                                  "LINE    0,0,0,10,0,0,1,3,0,0,2,0\r\n"
                                  "ARC     20,0,0,5,0,90,2,1,1,0,0,0\r\n"
                                  "ATTRIB  90,0,1.5,3.7,0,0\r\n"
                                  "TEXT    10,20,0,1,4,Belt a,1,2,3,0,0,0\r\n"
                                  "TEXT    d,5,0,1,4,d1\r\n"
                                  "POINT   1,2\r\n"
                                  "POINTS  3,4\r\n"
                                  "EL-ARC  1,2,3,4,5,6,7,8\r\n"
                                  "LINE    30,30\r\n"));
    // The window WD 100 50 10 20 gives extents from (-10, -20) to (90, 30). The comment, ATTRIB,
    // POINT, POINTS and EL-ARC add no entities, and the audit finds no errors.
    EXPECT_EQ(readBack("drive.cad"),
              (std::vector<std::string>{
                  "$EXTMIN -10.0000 -20.0000",
                  "$EXTMAX 90.0000 30.0000",
                  "LINE 0 CONTINUOUS 4 0.0000 0.0000 10.0000 0.0000",
                  "LINE 1 HIDDEN 1 0.0000 0.0000 10.0000 0.0000",
                  "LINE 2 DASHDOT 6 0.0000 0.0000 0.0000 10.0000",
                  "LINE 3 CONTINUOUS 5 0.0000 0.0000 10.0000 0.0000",
                  "TRACE 0 - 3 0.0000 1.0000 10.0000 1.0000 0.0000 -1.0000 10.0000 -1.0000",
                  "ARC 1 HIDDEN 1 20.0000 0.0000 5.0000 0.0000 90.0000",
                  "TEXT 3 - 2 Belt a 10.0000 20.0000 3.0000",
                  // a short record keeps pen and layer; the short name has its value
                  "TEXT 3 - 2 d1 12.2500 5.0000 3.0000",
                  // length from the text's character count, angle from the arc, as the drawing keeps them
                  "LINE 3 CONTINUOUS 2 30.0000 30.0000 34.0000 30.0000",
                  "audit errors 0",
              }));
}

TEST_F(CadExportEzdxfTest, BeltLengthDrawingIsReadBack) {
    // A drawing kept with the sources. The checks cover the 13 output lines' count, the extents,
    // the first entities, one later line and the audit.
    auto text = platform::readFileBytes(std::string(SUITE_SOURCE_DIR) + "/dialogs/framework/Lumo/tests/two_pulleys.cad");
    ASSERT_TRUE(text);
    dir.write("riemen.cad", *text);
    const std::vector<std::string> got = readBack("riemen.cad");
    ASSERT_EQ(got.size(), 13u);
    EXPECT_EQ(got[0], "$EXTMIN -3.2754 -4.0000");
    EXPECT_EQ(got[1], "$EXTMAX 24.2646 5.6000");
    EXPECT_EQ(got[2], "ARC 0 CONTINUOUS 0 0.0000 0.0000 3.0000 0.0000 360.0000");
    EXPECT_EQ(got[3], "TEXT 0 - 0 1 0.0000 0.0000 1.0000");
    EXPECT_EQ(got[4], "LINE 0 DASHDOT 0 -1.0000 0.0000 1.0000 0.0000");
    EXPECT_EQ(got[10], "LINE 0 CONTINUOUS 0 -0.1500 2.9962 19.8000 3.9950");
    EXPECT_EQ(got.back(), "audit errors 0");
}

TEST_F(CadExportEzdxfTest, WithoutWindowLineTheSecondLineIsARecord) {
    dir.write("plain.cad", script("LINE    0,0,0,10,0,0,1,4,0,0,1,0\r\n"));
    // Without WD the extents stay 0, and the LINE right after the header is still exported.
    EXPECT_EQ(readBack("plain.cad"), (std::vector<std::string>{"$EXTMIN 0.0000 0.0000", "$EXTMAX 0.0000 0.0000",
                                                                "LINE 0 CONTINUOUS 4 0.0000 0.0000 10.0000 0.0000",
                                                                "audit errors 0"}));
}

TEST_F(CadExportTest, ExportFilesAndWhatTheyRefuse) {
    const std::string body = script("LINE    0,0,0,10,0,0,1,4,0,0,1,0\r\n");
    // The DXF export reads the ".CAD" twin of the name first.
    dir.write("twin.CAD", body);
    dir.write("twin.txt", script("ARC     0,0,0,1,0,360\r\n"));
    EXPECT_EQ(writeCadExport({.scriptName = "twin.txt", .format = CadFormat::Dxf}), 1);
    const auto dxf = platform::readFileBytes(dir / "twin.DXF");
    ASSERT_TRUE(dxf);
    // The DXF holds the LINE of twin.CAD and no ARC from twin.txt.
    EXPECT_NE(dxf->find("LINE"), std::string::npos);
    EXPECT_EQ(dxf->find("\r\nARC\r\n"), std::string::npos);

    // The CDL export reads twin.txt itself: its text starts with that file's ARC.
    EXPECT_EQ(writeCadExport({.scriptName = "twin.txt", .format = CadFormat::MegaCad, .title = "T"}), 1);
    const auto cdl = platform::readFileBytes(dir / "twin.CDL");
    ASSERT_TRUE(cdl);
    EXPECT_TRUE(cdl->starts_with("ARC     "));
    EXPECT_TRUE(messages.texts().empty());

    // A format error replaces nothing: the file of the earlier export stays.
    dir.write("twin.CAD", script("LINE    0,0\r\nSPLINE  1\r\n"));
    EXPECT_EQ(writeCadExport({.scriptName = "twin.txt", .format = CadFormat::Dxf}), 0);
    EXPECT_EQ(platform::readFileBytes(dir / "twin.DXF").value(), *dxf);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("Line 3: Incorrect Bitmap format!"), std::string::npos);

    messages.clear();
    // A script that cannot be loaded gives one error and writes no CDL.
    EXPECT_EQ(writeCadExport({.scriptName = "missing.cad", .format = CadFormat::MegaCad}), 0);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("File cannot be loaded!"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.CDL"));

    // An output that cannot be written: the message names it, nothing is left behind.
    messages.clear();
    dir.write("drive.cad", body);
    // Only nowhere is created, not nowhere/x, so the output's folder does not exist and the write
    // fails.
    std::filesystem::create_directory(dir / "nowhere");
    EXPECT_EQ(writeCadExport({.scriptName = "drive.cad",
                              .format = CadFormat::MegaCad,
                              .output = (dir / "nowhere" / "x" / "drive.CDL").string()}),
              0);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("drive.CDL"), std::string::npos);

    // A script whose name ends like its export is not overwritten by it.
    messages.clear();
    dir.write("own.dxf", body);
    // The export name own.DXF differs from own.dxf only in case; the export is refused with 0, and
    // the script keeps its bytes.
    EXPECT_EQ(writeCadExport({.scriptName = "own.dxf", .format = CadFormat::Dxf}), 0);
    EXPECT_EQ(platform::readFileBytes(dir / "own.dxf").value(), body);
}

TEST_F(CadExportTest, AFieldWithoutValueIsReportedOnceAfterTheFileWasWritten) {
    dir.write("drive.cad", script("LINE    0,0,0,e0\r\nARC     x*2,0\r\nLINE    1,1\r\n"));
    EXPECT_EQ(writeCadExport({.scriptName = "drive.cad", .format = CadFormat::Dxf}), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "drive.DXF"));
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("Line 2: \"e0\""), std::string::npos) << messages.errors()[0];
    EXPECT_NE(messages.errors()[0].find("1 more records"), std::string::npos) << messages.errors()[0];
}

} // namespace
} // namespace host::testing
