// The HTML table of the variables: rows and formula descriptions, and the file read by a real HTML parser
// (Python's html.parser) and a real browser (headless Chromium), so that names, units and formulas with markup
// characters and umlauts come out as written.
#include "host/draw/html_formula_export.h"

#include "host/draw/tests/draw_fixture.h"
#include "platform/base/text_file.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace host::testing {
namespace {

// Prints each row of the file's table as a line of tab-separated cell texts; fails on an end tag without its
// start tag or a tag left open (FONT ends with its cell, as browsers take it).
constexpr const char* kRowsScript = R"(import sys
from html.parser import HTMLParser
class Rows(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.rows, self.cell, self.errors = [], [], None, []
    def handle_starttag(self, tag, attrs):
        if tag in ('meta', 'br'):
            return
        self.stack.append(tag)
        if tag == 'tr':
            self.rows.append([])
        if tag == 'td':
            self.cell = ''
    def handle_endtag(self, tag):
        if tag not in self.stack:
            self.errors.append('stray </%s>' % tag)
            return
        while self.stack[-1] != tag:
            opened = self.stack.pop()
            if opened != 'font':
                self.errors.append('<%s> closed by </%s>' % (opened, tag))
        self.stack.pop()
        if tag == 'td':
            self.rows[-1].append(self.cell.strip())
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
p = Rows()
p.feed(open(sys.argv[1], encoding='utf-8').read())
p.close()
p.errors += ['<%s> left open' % t for t in p.stack]
for e in p.errors:
    print('ERROR', e)
for r in p.rows:
    print('\t'.join(r))
)";

class HtmlFormulaExportTest : public DrawTest {
protected:
    // Each call adds one variable record with the given type, which decides whether it gets a row
    // and which letter it shows.
    void var(const std::string& name, const std::string& kurz, const std::string& einheit, const std::string& formel,
             int varTyp) {
        variable({.Name = name, .Kurz = kurz, .Einheit = einheit, .Formel = formel, .VarTyp = varTyp});
    }

    // The form of the tests: markup characters, quotes and umlauts in names, units and formulas.
    void buildForm() {
        // Types 1 and 5 get no row, while types 2, 4, 7, 3 and 8 do, in the order they were added.
        // Names and units are single-byte text, and the file holds UTF-8.
        var("Leistung", "P", "kW", "", 1); // input kinds get no row
        var("Drehmoment <M> & \"Moment\"", "M", "N\xB7m", "P*9550/n", 2);
        var("Gr\xF6\xDF"
            "e 'x'",
            "g<1", "", "#riemen.tab 2 Laenge", 4);
        // The single byte 0x80 comes out as the three UTF-8 bytes of the euro sign, and the unit
        // "Euro/Stück" shows only its first six characters, "Euro/S".
        var("Preis \x80", "pr",
            "Euro/St\xFC"
            "ck",
            "$PREIS.DLP Preis", 7);
        var("Text", "t", "", "?", 3);
        var("Eingabe", "e", "", "", 5);
        var("Ausgabe", "a", "mm", "@", 8);
    }

    // The script is written into the temporary folder and run with python3 for at most 30 seconds.
    // Each nonempty output line is one row, or an "ERROR" line that makes the row comparison fail.
    std::vector<std::string> rowsByPython(const std::filesystem::path& html) {
        const std::filesystem::path script = dir.write("rows.py", kRowsScript);
        QProcess python;
        python.start("python3", {QString::fromStdString(script.string()), QString::fromStdString(html.string())});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        std::vector<std::string> rows;
        for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            rows.push_back(line.toStdString());
        return rows;
    }

    platform::testing::TempDir dir;
};

// The formula's first character picks the description. For '#', option 1, 2 or 3 names the lookup
// method, −3 means output as a string, and any other option leaves only "Dependent on Laenge "
// with its trailing space. '$' links a name to a file, '?' and '@' are string input and output,
// and anything else is shown as written.
TEST_F(HtmlFormulaExportTest, FormulaDescriptionsByTheirFirstCharacter) {
    const struct {
        const char* formel;
        const char* text;
    } cases[] = {
        {"#riemen.tab 1 Laenge", "Dependent on Laenge Option Exact value"},
        {"#riemen.tab 2 Laenge", "Dependent on Laenge Option Blend"},
        {"#riemen.tab 3 Laenge", "Dependent on Laenge Option Interpolation (Linear)"},
        {"#riemen.tab -3 Laenge", "Dependent on Laenge Output as string"},
        {"#riemen.tab 7 Laenge", "Dependent on Laenge "},
        {"$PREIS.DLP Preis", "Link with Preis in PREIS.DLP"},
        {"?whatever", "Input as string"},
        {"@", "Output as string"},
        {"P*9550/n", "P*9550/n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlFormulaText(c.formel), c.text) << c.formel;
}

TEST_F(HtmlFormulaExportTest, TableReadByAnHtmlParserShowsTheTextsAsWritten) {
    buildForm();
    const std::filesystem::path html = dir.path() / "KEIL_formel.htm";
    ASSERT_EQ(HtmlFormelExport(html).WriteHtmlFormulaTable(), 1);
    const std::vector<std::string> rows = rowsByPython(html);
    // Rows are numbered with three digits, counting only the rows shown. An empty unit shows "--",
    // and the type letters here are A for 2 and 7, T for 4 and 8, and K for 3.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Nr.\tVariable Name\tKurzname\tEinheit\tTyp\tFormel",
                        "001\tDrehmoment <M> & \"Moment\"\tM\tN\xC2\xB7m\tA\tP*9550/n",
                        "002\tGr\xC3\xB6\xC3\x9f"
                        "e 'x'\tg<1\t--\tT\tDependent on Laenge Option Blend",
                        "003\tPreis \xE2\x82\xAC\tpr\tEuro/S\tA\tLink with Preis in PREIS.DLP",
                        "004\tText\tt\t--\tK\tInput as string",
                        "005\tAusgabe\ta\tmm\tT\tOutput as string",
                    }));
    const std::string bytes = platform::readFileBytes(html).value();
    // The file declares UTF-8 and closes its table with an upper-case end tag.
    EXPECT_NE(bytes.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(bytes.find("</TABLE>"), std::string::npos);
}

TEST_F(HtmlFormulaExportTest, FormWithOnlyInputsHasHeaderAndFooterOnly) {
    var("Leistung", "P", "kW", "", 0);
    var("Text", "s", "", "", 6);
    const std::filesystem::path html = dir.path() / "only.htm";
    ASSERT_EQ(HtmlFormelExport(html).WriteHtmlFormulaTable(), 1);
    // Types 0 and 6 get no row, so only the header row is left.
    EXPECT_EQ(rowsByPython(html).size(), 1u);
    // A file in a folder that does not exist returns 0 and shows one message.
    EXPECT_EQ(HtmlFormelExport(dir.path() / "missing" / "x.htm").WriteHtmlFormulaTable(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error file writed"});
}

TEST_F(HtmlFormulaExportTest, ChromiumShowsEveryNameUnitAndUmlaut) {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/setup.sh installs it)";
    buildForm();
    const std::filesystem::path html = dir.path() / "KEIL_formel.htm";
    ASSERT_EQ(HtmlFormelExport(html).WriteHtmlFormulaTable(), 1);
    platform::testing::CaptureFolder captures;
    // The browser's profile and temporary files go to a short folder of its own: the socket it makes there must
    // fit a socket address, however long the caller's TMPDIR is.
    const platform::testing::TempDir browserFolder{"/tmp"};
    ASSERT_FALSE(browserFolder.path().empty()) << "no folder for the browser in /tmp";
    struct BrowserRun {
        bool finished = false;
        int exitCode = -1;
        std::string output;
        std::string errors;
    };
    auto run = [&](const QString& what) {
        QStringList arguments{"--headless",
                              "--disable-gpu",
                              "--no-first-run",
                              "--window-size=1000,700",
                              "--user-data-dir=" + QString::fromStdString((browserFolder / "profile").string()),
                              what,
                              "file://" + QString::fromStdString(html.string())};
        // Chromium's sandbox is turned off only when the process runs as root.
        if (::geteuid() == 0)
            arguments.prepend("--no-sandbox");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", QString::fromStdString(browserFolder.path().string()));
        QProcess browser;
        browser.setProcessEnvironment(environment);
        browser.start(chromium, arguments);
        BrowserRun ran;
        // The browser gets up to two minutes. A run that does not end normally is recorded with
        // exit code −1, so a crash fails the check.
        ran.finished = browser.waitForFinished(120000);
        ran.exitCode = browser.exitStatus() == QProcess::NormalExit ? browser.exitCode() : -1;
        ran.output = browser.readAllStandardOutput().toStdString();
        ran.errors = browser.readAllStandardError().toStdString();
        return ran;
    };
    const BrowserRun dom = run("--dump-dom");
    ASSERT_TRUE(dom.finished && dom.exitCode == 0) << "chromium ended with " << dom.exitCode << ":\n" << dom.errors;
    // The dumped page holds the escaped forms "&lt;", "&gt;" and "&amp;", so the markup characters
    // of names and short names were read as text, not as tags.
    for (const char* shown : {"Drehmoment &lt;M&gt; &amp; \"Moment\"", "N\xC2\xB7m",
                              "Gr\xC3\xB6\xC3\x9f"
                              "e 'x'",
                              "g&lt;1", "Preis \xE2\x82\xAC", "Link with Preis in PREIS.DLP", "</table>"})
        EXPECT_NE(dom.output.find(shown), std::string::npos) << shown << "\n" << dom.output << "\n" << dom.errors;
    const std::filesystem::path png = captures.path() / "html_formula_table.png";
    // The screenshot goes to the capture folder and only has to be written; its pixels are not
    // checked.
    const BrowserRun screenshot = run("--screenshot=" + QString::fromStdString(png.string()));
    EXPECT_TRUE(screenshot.finished && screenshot.exitCode == 0 && std::filesystem::exists(png))
        << "chromium ended with " << screenshot.exitCode << ":\n"
        << screenshot.errors;
}

} // namespace
} // namespace host::testing
