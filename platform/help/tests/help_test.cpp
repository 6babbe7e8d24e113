// Help topics found among the help pages, and the help window showing them in the suite's languages.
#include "platform/help/help.h"
#include "platform/help/help_window.h"

#include "platform/base/text_file.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::help {
namespace {

using Problem = HelpPage::Problem;

// Help pages of two languages: German with a page that has one section, English with its index only.
struct HelpFixture {
    platform::testing::TempDir dir;
    // secret.html lies beside the language directories, outside each of them, so the cases below
    // can check that no topic reaches it.
    HelpFixture() {
        dir.write("de/index.html", "<html><body>Inhalt</body></html>");
        // The capital K tests matching without regard to case. The file comes back with its own
        // spelling, which is why the expected file is "de/Keilriem.html".
        dir.write("de/Keilriem.html", "<html><body><h2 id=\"context-11\">Rot</h2></body></html>");
        dir.write("en/index.html", "<html><body>Contents</body></html>");
        dir.write("secret.html", "<html><body>outside</body></html>");
    }
};

// Each row gives the topic, the language asked for, the language expected to be shown, the file,
// the anchor and the problem. "keilriem" in "en" is MissingTopic because English has only its
// index here. "fr" falls back to "en" because French has no index while English has one.
TEST(HelpPages, TopicsLanguagesAndMissingPages) {
    HelpFixture f;
    struct Case {
        const char* topic;
        const char* language;
        const char* language_shown;
        const char* file; // relative to the help directory
        const char* anchor;
        Problem problem;
    };
    // The row with "\"><script>" fails on its quote character, so its page is never read and
    // MissingSection results.
    const Case cases[] = {
        {"", "de", "de", "de/index.html", "", Problem::None},
        {"keilriem", "DE", "de", "de/Keilriem.html", "", Problem::None},
        {"KEILRIEM.HLP#context-11", "de", "de", "de/Keilriem.html", "context-11", Problem::None},
        {"keilriem.html#context-12", "de", "de", "de/Keilriem.html", "", Problem::MissingSection},
        {"nosuch", "de", "de", "de/index.html", "", Problem::MissingTopic},
        {"keilriem", "en", "en", "en/index.html", "", Problem::MissingTopic},
        {"index", "xx", "en", "en/index.html", "", Problem::None},
        {"index", "fr", "en", "en/index.html", "", Problem::None}, // no French pages here
        // Names that would leave the language's directory are no topics.
        {"../secret", "de", "de", "de/index.html", "", Problem::MissingTopic},
        {"..\\secret", "de", "de", "de/index.html", "", Problem::MissingTopic},
        {"/etc/passwd", "de", "de", "de/index.html", "", Problem::MissingTopic},
        {".hidden", "de", "de", "de/index.html", "", Problem::MissingTopic},
        {"keilriem#\"><script>", "de", "de", "de/Keilriem.html", "", Problem::MissingSection},
    };
    for (const Case& c : cases) {
        const HelpPage page = findHelpPage(f.dir.path(), c.topic, c.language);
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(page.language, c.language_shown);
        // For MissingTopic rows the expected file is the language's index, not the file asked for.
        EXPECT_EQ(page.file, f.dir / c.file);
        EXPECT_EQ(page.anchor, c.anchor);
        EXPECT_EQ(page.problem, c.problem);
    }
    // A directory that does not exist has no index in any language, so the result is NotInstalled
    // with an empty file.
    EXPECT_EQ(findHelpPage(f.dir / "nothing", "index", "de").problem, Problem::NotInstalled);
    EXPECT_EQ(contextTopic("keilriem", 11), "keilriem#context-11");
}

// Checks the pages shipped in the build directory. For every language in kHelpLanguages, each
// listed page and anchor must exist, and the language shown must be the one asked for, never the
// English fallback.
TEST(HelpPages, EveryLanguageHasTheStarterPages) {
    const std::filesystem::path help = std::filesystem::path(SUITE_BUILD_DIR) / "help";
    for (std::string_view language : kHelpLanguages) {
        for (const char* topic :
             {"index", "zervolan#keys", "keilriem#context-10", "keilriem#context-11", "keilriem#context-12"}) {
            const HelpPage page = findHelpPage(help, topic, language);
            EXPECT_EQ(page.language, language) << topic;
            EXPECT_EQ(page.problem, Problem::None) << language << " " << topic;
        }
    }
    // "sw" is taken for Swedish.
    EXPECT_EQ(findHelpPage(help, "index", "sw").language, "sv");
}

struct HelpWindowFixture {
    // The help directory is process-wide state in help.cpp. Setting it in both the constructor and
    // the destructor means each test starts from the build's pages, and a test that points it at a
    // temporary directory does not affect the next one.
    HelpWindowFixture() {
        ui::testing::testApplication();
        setHelpDirectory(std::filesystem::path(SUITE_BUILD_DIR) / "help");
    }
    ~HelpWindowFixture() { setHelpDirectory(std::filesystem::path(SUITE_BUILD_DIR) / "help"); }
};

TEST(HelpWindow, OpensATopicInTwoLanguages) {
    HelpWindowFixture f;
    ui::ScriptedDriver driver;
    showHelp(contextTopic("keilriem", 11), "de");
    HelpWindow* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->text().find("Rote Marken"), std::string::npos);
    // The title is the German word for help joined to the page's own title.
    EXPECT_EQ(window->title(), "Hilfe – Ergebnisliste der Keilriemen");
    EXPECT_EQ(window->note(), "");

    // A second call reuses the same window, switching its words and the page to French.
    showHelp("keilriem#context-11", "fr");
    EXPECT_EQ(helpWindow(), window) << "one help window";
    EXPECT_NE(window->text().find("Marques rouges"), std::string::npos);
    EXPECT_EQ(window->title(), "Aide – Liste des résultats des courroies trapézoïdales");

    // One entry per showHelp call. The detail is language/file#anchor as describe() builds it,
    // with the file name spelled as it is on disk.
    ASSERT_EQ(driver.shownWindows().size(), 2u);
    EXPECT_EQ(driver.shownWindows()[0].name, "help");
    EXPECT_EQ(driver.shownWindows()[0].detail, "de/keilriem.html#context-11");
    EXPECT_EQ(driver.shownWindows()[1].detail, "fr/keilriem.html#context-11");
}

TEST(HelpWindow, HelpFromAModalDialogStaysAboveItAndTakesInput) {
    HelpWindowFixture f;
    // Runs once with a dialog that stays on top and once with one that does not.
    for (const bool dialogOnTop : {true, false}) {
        QDialog dialog;
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, dialogOnTop);
        // The zero-delay timer runs inside dialog.exec(), while the dialog is the active modal
        // widget. reject() then ends exec.
        QTimer::singleShot(0, &dialog, [&] {
            showHelp(contextTopic("keilriem", 12), "en");
            dialog.reject();
        });
        dialog.exec();
        HelpWindow* window = helpWindow();
        ASSERT_NE(window, nullptr);
        // The help window's owner is the dialog, and its stay-on-top flag follows the dialog's.
        EXPECT_EQ(window->windowHandle()->transientParent(), dialog.windowHandle());
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), dialogOnTop);
    }
    // Asked for with no dialog open, the help window is nobody's.
    showHelp("", "en");
    EXPECT_EQ(helpWindow()->windowHandle()->transientParent(), nullptr);
    EXPECT_FALSE(helpWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(HelpWindow, AMissingTopicShowsTheContentsAndSaysSo) {
    HelpWindowFixture f;
    // ".HLP" is dropped and "zirizodu" has no page. The note quotes the topic as given, in upper
    // case.
    const HelpPage page = showHelp("ZIRIZODU.HLP", "en");
    EXPECT_EQ(page.problem, Problem::MissingTopic);
    HelpWindow* window = helpWindow();
    EXPECT_NE(window->note().find("ZIRIZODU.HLP"), std::string::npos);
    // "Choose a topic" is text of the build's English index.
    EXPECT_NE(window->text().find("Choose a topic"), std::string::npos) << "the index, never an empty window";

    showHelp("keilriem", "sv");
    EXPECT_EQ(window->note(), "") << "the note goes with the next topic";

    // An empty directory has no index in any language. The language stays "de" because even
    // English is missing, so the message is German.
    platform::testing::TempDir empty;
    setHelpDirectory(empty.path());
    EXPECT_EQ(showHelp("index", "de").problem, Problem::NotInstalled);
    EXPECT_NE(window->text().find("nicht installiert"), std::string::npos);
}

TEST(HelpWindow, LinksStayInsideTheHelp) {
    HelpWindowFixture f;
    platform::testing::TempDir dir;
    dir.write("help/de/index.html", "<html><body><a href=\"keilriem.html#context-11\">Inhalt</a></body></html>");
    dir.write("help/de/keilriem.html", "<html><body><h2 id=\"context-11\">Rot</h2></body></html>");
    dir.write("secret.html", "<html><body>outside</body></html>");
    // The help directory is dir/help, with secret.html one level above it.
    setHelpDirectory(dir / "help");
    showHelp("index", "de");
    HelpWindow* window = helpWindow();
    // Resolved against help/de/index.html, this reaches the German page and its section.
    window->followLink(QUrl("keilriem.html#context-11"));
    EXPECT_NE(window->text().find("Rot"), std::string::npos);
    EXPECT_EQ(window->note(), "");

    // From help/de/index.html, "../../secret.html" resolves to dir/secret.html, outside the help.
    // followLink therefore shows the contents with a note naming secret.html.
    window->followLink(QUrl("../../secret.html"));
    EXPECT_EQ(window->text().find("outside"), std::string::npos) << "a page outside the help stays closed";
    EXPECT_NE(window->note().find("secret.html"), std::string::npos);
    // A link inside the help to a file that does not exist takes the same path and gets its own
    // note.
    window->followLink(QUrl("nosuch.html"));
    EXPECT_NE(window->note().find("nosuch.html"), std::string::npos);
}

TEST(HelpWindow, ScriptsCaptureTheHelpWindow) {
    HelpWindowFixture f;
    platform::testing::TempDir dir;
    const auto picture = dir / "help.png";
    // The script asks for a capture of the window named "help" into a PNG file. The test waits
    // until that file exists, then compares its size with the window's.
    auto driver = ui::ScriptedDriver::fromScript("window help\n  capture " + picture.string() + "\n");
    ASSERT_TRUE(driver) << driver.error();
    showHelp("zervolan", "es");
    ASSERT_TRUE(ui::waitUntil([&] { return std::filesystem::exists(picture); }, 10, 5000));
    QImage shot(QString::fromStdString(picture.string()));
    EXPECT_EQ(shot.size(), helpWindow()->size());
    // Only when SUITE_CAPTURE_DIR is set, two screenshots are kept there: the Spanish page, and
    // the German view of a missing topic.
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        shot.save(QString::fromStdString((std::filesystem::path(keep) / "help_es.png").string()));
        showHelp("no-such-topic", "de");
        helpWindow()->grab().save(
            QString::fromStdString((std::filesystem::path(keep) / "help_de_missing.png").string()));
    }
}

} // namespace
} // namespace platform::help
