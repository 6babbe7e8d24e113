// The list-variable and series dialogs as a user meets them: picking a table row, typing a free text, the wait
// box that Escape stops, and the solution browser stepping through the hits.
#include "host/shell/dialogs/common/series_dialogs.h"
#include "host/shell/dialogs/values/table_choice_dialogs.h"

#include "dialog_ids/LOOP_BLATTE.h"
#include "dialog_ids/TAB_EINGABE.h"
#include "host/draw/draw_services.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/testing/view_fixture.h"
#include "platform/base/numbers.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/scripted_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <map>

namespace host {
namespace {

namespace browser_ids = dialog_ids::loop_blatte;
namespace choice_ids = dialog_ids::tab_eingabe;
using namespace platform::ui;
using testing::ViewTest;

// The fixture adds the form view from ViewTest, the shell dialogs, and a folder for screenshots.
class SeriesDialogTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    }

    platform::testing::CaptureFolder captures;
};

TEST_F(SeriesDialogTest, TheRowDialogGivesTheChosenEntryOrTheTypedText) {
    // The entries are rows padded with blanks and ending in a second column. Row 0 is preselected.
    TableChoiceRequest request{.caption = "Profil",
                               .help = "Profil des Riemens",
                               .entries = {"SPZ                                                1",
                                           "SPA M\xfcller                                         2"},
                               .selected = 0,
                               .preset = "SPZ"};
    ShellTableInputDialogs dialogs;
    {
        ScriptedDriver driver;
        driver.onDialog("TAB_EINGABE", [&](DialogDriver& d) {
            EXPECT_EQ(d.dialog().text(choice_ids::kHelp).value(), "Profil des Riemens");
            ASSERT_TRUE(d.select(choice_ids::kRows, 1));
            ASSERT_TRUE(d.capture(captures.path() / "tab_eingabe.png"));
            EXPECT_TRUE(d.click(IDOK));
        });
        TableChoice choice;
        EXPECT_EQ(dialogs.chooseTableRow(request, choice), 1);
        // Picking row 1 gives index 1, and the text is that row without its padding and final
        // column.
        EXPECT_EQ(choice.entry, 1);
        EXPECT_EQ(choice.text, "SPA M\xfcller");
    }
    {
        // freeText opens TAB_FREI_EINGABE, where the same control id kRows takes typed text.
        request.freeText = true;
        ScriptedDriver driver;
        driver.onDialog("TAB_FREI_EINGABE", [&](DialogDriver& d) {
            ASSERT_TRUE(d.setText(choice_ids::kRows, "Sonderprofil"));
            ASSERT_TRUE(d.capture(captures.path() / "tab_frei_eingabe.png"));
            EXPECT_TRUE(d.click(IDOK));
        });
        TableChoice choice;
        EXPECT_EQ(dialogs.chooseTableRow(request, choice), 1);
        // Typed text is not a row, so entry is -1.
        EXPECT_EQ(choice.entry, -1);
        EXPECT_EQ(choice.text, "Sonderprofil");
    }
    {
        ScriptedDriver driver;
        driver.onDialog("TAB_FREI_EINGABE", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
        TableChoice choice;
        // Cancel gives 0.
        EXPECT_EQ(dialogs.chooseTableRow(request, choice), 0);
    }
}

TEST_F(SeriesDialogTest, AHelpTextGrowsTheRowDialogAndTheListsTakeTheListFont) {
    ShellTableInputDialogs dialogs;
    // freeText and seriesResults choose between the three dialog variants. Each variant is opened
    // once without a help text and once with one.
    for (const char* name : {"TAB_EINGABE", "TAB_FREI_EINGABE", "ERG_TAB_EINGABE"}) {
        SCOPED_TRACE(name);
        TableChoiceRequest request{.caption = "Profil", .entries = {"SPZ                                                1"},
                                   .selected = 0,
                                   .freeText = std::string_view(name) == "TAB_FREI_EINGABE",
                                   .seriesResults = std::string_view(name) == "ERG_TAB_EINGABE"};
        std::map<bool, int> heights;
        int growth = -1;
        for (const bool help : {false, true}) {
            request.help = help ? "Profil des Riemens" : "";
            ScriptedDriver driver;
            driver.onDialog(name, [&](DialogDriver& d) {
                heights[help] = d.dialog().clientRect().height();
                const auto tpl = d.dialog().dialogTemplate();
                ASSERT_TRUE(tpl.ok());
                // The expected growth is 52 vertical dialog units, converted to pixels with the
                // base units of the template's font.
                growth = unitsToPixelsY(baseUnitsFor((*tpl)->font), 52);
                // The help control is shown only when the help text is not empty.
                EXPECT_EQ(*d.dialog().isShown(choice_ids::kHelp), help);
                const auto combos = d.dialog().qtWidget()->findChildren<QComboBox*>();
                // Each variant has exactly one combo box, and it must use the ListenSchrift
                // family.
                ASSERT_EQ(combos.size(), 1);
                EXPECT_EQ(combos.front()->font().family(), qtFont(ListenSchrift()).family());
                if (help) {
                    EXPECT_TRUE(d.capture(captures.path() / (std::string(name) + "_help.png")));
                }
                EXPECT_TRUE(d.click(IDCANCEL));
            });
            TableChoice choice;
            EXPECT_EQ(dialogs.chooseTableRow(request, choice), 0);
        }
        EXPECT_GT(growth, 0);
        // Adding the help text must grow the client height by exactly that converted amount.
        EXPECT_EQ(heights[true] - heights[false], growth);
    }
}

// A Window backed by a bare QWidget that it owns. Tests can move, show and focus it as the view.
class WidgetWindow final : public Window {
public:
    QWidget* qtWidget() const override { return widget.get(); }
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
};

class SeriesRunTest : public SeriesDialogTest {
protected:
    void SetUp() override {
        SeriesDialogTest::SetUp();
        // The table has a header and ten rows of the form "R n" tab n. The series variable is
        // limited to values 3 to 5, so three hits are expected.
        std::string table = "Name Wert\n";
        for (int row = 1; row <= 10; ++row)
            table += "R " + std::to_string(row) + "\t" + std::to_string(row) + "\n";
        dir.write("reihe.vel", table);
        load(makeForm("SERIE.DLP", {.more = [](FormBuilder& form) {
                          const ObjNr s = form.variable({.Name = "Reihe", .Kurz = "Name",
                                                         .Formel = "#reihe.vel -6 Loop_ 1", .Minimal = "3",
                                                         .Maximal = "5", .wert = 0});
                          form.place(s, {.x = 40, .y = 220});
                      }}));
        // A condition record for the series variable that names treffer.lst. The abort test below
        // checks that this file is not created.
        recordStore().InsertObjekt(formTables().Bedingung, {std::string("Name"), 1, std::string("0"), 0, 0,
                                                            std::string(), std::string("Name"),
                                                            std::string("treffer.lst 1"), std::string()});
    }

    // The object number of the variable with short name "Name".
    ObjNr series() { return variableOf("Name"); }

    // Members are built in declaration order, and each one uses the one before it. The progress is
    // installed last, so it is the first thing removed when the fixture is destroyed.
    HostDataServices data{[this] { return dir.path(); }};
    SolutionBrowser browser{data, nullptr};
    ShellSeriesProgress progress{nullptr, browser};
    common::ScopedInstall<SeriesProgress> installProgress{progress};
};

TEST_F(SeriesRunTest, TheBrowserStepsThroughTheHitsRecalculatingEachTime) {
    ScriptedDriver driver;
    driver.onDialog("WARTEN", [&](DialogDriver& d) { ASSERT_TRUE(d.capture(captures.path() / "warten.png")); });
    // The wait box opens and is captured, then the browser opens at the first of three hits with
    // the value 3.
    data.startSeries();
    ASSERT_TRUE(browser.isOpen());
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), "1 / 3");
    EXPECT_EQ(valueOf("Name").Wert, 3);
    ASSERT_TRUE(DialogDriver(*browser.dialog()).capture(captures.path() / "loop_blatte.png"));

    // Last jumps to 3 / 3, so the series value becomes 5 and the placement shows the fifth table
    // row.
    EXPECT_TRUE(DialogDriver(*browser.dialog()).click(browser_ids::kLast));
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), "3 / 3");
    EXPECT_EQ(valueOf("Name").Wert, 5);
    EXPECT_EQ(placementOf("Name").Inhalt, "R 5");
    EXPECT_TRUE(DialogDriver(*browser.dialog()).click(browser_ids::kNext));
    // Next at the last hit does not move.
    EXPECT_EQ(browser.position(), 3) << "no line after the last";
    EXPECT_TRUE(DialogDriver(*browser.dialog()).click(browser_ids::kPrevious));
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), "2 / 3");
    EXPECT_TRUE(DialogDriver(*browser.dialog()).click(browser_ids::kFirst));
    EXPECT_EQ(valueOf("Name").Wert, 3);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(SeriesRunTest, ALineChosenInTheResultTableIsWhereTheBrowserStepsFrom) {
    ShellTableInputDialogs tableDialogs;
    common::ScopedInstall<TableInputDialogs> installedTableDialogs(tableDialogs);
    ScriptedDriver driver;
    driver.onDialog("WARTEN", [](DialogDriver&) {});
    data.startSeries();
    ASSERT_TRUE(browser.isOpen());
    driver.onDialog("ERG_TAB_EINGABE", [](DialogDriver& d) {
        // Choosing row 2 in the result table picks the third hit, value 5. The browser follows it
        // to 3 / 3.
        EXPECT_TRUE(d.select(choice_ids::kRows, 2));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The series variable's value record leads to its placement, and InputListVariable is called
    // with both to open the result table.
    const ObjNr record = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(series()));
    const ObjNr placement = recordStore().FindObjekt(formTables().Plazierung, 0, "WertObj", FieldValue(record));
    ASSERT_EQ(data.InputListVariable(placement, series(), record, 0, "#reihe.vel -6 Loop_ 1", 0), 1);
    EXPECT_EQ(valueOf("Name").Wert, 5);
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), "3 / 3");
    // Previous steps back from the chosen line, to 2 / 3 and value 4.
    EXPECT_TRUE(DialogDriver(*browser.dialog()).click(browser_ids::kPrevious));
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), "2 / 3");
    EXPECT_EQ(valueOf("Name").Wert, 4);
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(SeriesRunTest, TheBrowsersButtonsAndClicksGiveTheFocusBackToTheView) {
    WidgetWindow view;
    view.widget->setFocusPolicy(Qt::StrongFocus);
    view.widget->setGeometry(200, 100, 640, 480);
    view.widget->show();
    browser.setView(&view);
    ScriptedDriver driver;
    driver.onDialog("WARTEN", [](DialogDriver&) {});
    data.startSeries();
    ASSERT_TRUE(browser.isOpen());
    DialogDriver bar(*browser.dialog());
    for (const int button : {browser_ids::kNext, browser_ids::kFirst}) {
        SCOPED_TRACE(button);
        // Raising the bar before each click gives it the focus first. processEvents lets any
        // queued focus change happen before the check.
        ASSERT_TRUE(browser.dialog()->bringToTop());
        EXPECT_TRUE(bar.click(button));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), view.widget.get()) << "also when there was no step to make";
    }
    ASSERT_TRUE(browser.dialog()->bringToTop());
    // A plain mouse press on the bar must also hand the focus back to the view.
    EXPECT_TRUE(bar.mouseDown({.at = {1, 1}}));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), view.widget.get());
}

TEST_F(SeriesRunTest, EscapeInTheWaitBoxAbortsWithoutAList) {
    ScriptedDriver driver;
    // Escape in the wait box aborts the run. One message appears, no list file is written, and the
    // browser stays closed.
    driver.onDialog("WARTEN", [](DialogDriver& d) { d.escape(); });
    data.startSeries();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Calculation was aborted"});
    EXPECT_FALSE(std::filesystem::exists(dir / "treffer.lst"));
    EXPECT_FALSE(browser.isOpen());
}

// The form view's side of the browser: the load closes it and opens it again for a form with a series.
class BrowserWindow final : public FormWindow {
public:
    // installFormWindow returns the window it replaces; the destructor puts it back.
    explicit BrowserWindow(SolutionBrowser& browser) : browser_(browser), previous_(installFormWindow(this)) {}
    ~BrowserWindow() override { installFormWindow(previous_); }
    void closeResultBrowser() override { browser_.close(); }
    void openResultBrowserForForm() override { browser_.openForForm(); }

private:
    SolutionBrowser& browser_;
    FormWindow* previous_;
};

TEST_F(SeriesRunTest, ALoadClosesTheBrowserAndOpensItAgainOnlyForAFormWithASeries) {
    BrowserWindow window(browser);
    const std::filesystem::path seriesForm = program.document.formPath();
    ScriptedDriver driver;
    driver.onDialog("WARTEN", [](DialogDriver&) {});
    data.startSeries();
    ASSERT_TRUE(browser.isOpen());
    // The form keeps its condition, so its list is found again when it is read back.
    ASSERT_EQ(program.document.save(), 1);

    // Loading a form without a series closes the browser and leaves it with no hits.
    load(makeForm("ANDERE.DLP", {}));
    EXPECT_FALSE(browser.isOpen()) << "a form without a series closes the browser";
    EXPECT_EQ(browser.count(), 0);

    load(seriesForm);
    ASSERT_TRUE(browser.isOpen());
    // Reloading the series form reopens the browser with its three hits. The position text matches
    // whatever hit it stands on.
    EXPECT_EQ(browser.count(), 3);
    EXPECT_EQ(browser.dialog()->text(browser_ids::kPosition).value(), platform::formatC("%d / 3", browser.position()));
    load(seriesForm);
    EXPECT_TRUE(browser.isOpen()) << "the same form loaded again gets its browser again";
    EXPECT_EQ(browser.count(), 3);
}

TEST_F(SeriesRunTest, TheBrowserStandsByTheViewsTopRightCorner) {
    // The origin is the view's right edge minus 180 and its top minus 18. This gives 900 - 180 =
    // 720 and 50 - 18 = 32, and for the small rect 150 - 180 = -30 and 0 - 18 = -18.
    EXPECT_EQ(solutionBrowserOrigin({.left = 100, .top = 50, .right = 900, .bottom = 600}), (Point{720, 32}));
    EXPECT_EQ(solutionBrowserOrigin({.left = 0, .top = 0, .right = 150, .bottom = 10}), (Point{-30, -18}));

    WidgetWindow view;
    view.widget->setGeometry(200, 100, 640, 480);
    view.widget->show();
    browser.setView(&view);
    // The browser is compared against the view's client rectangle in screen coordinates.
    const Rect viewOnScreen = clientRectOnScreen(view);
    ScriptedDriver driver;
    driver.onDialog("WARTEN", [](DialogDriver&) {});
    data.startSeries();
    ASSERT_TRUE(browser.isOpen());
    const Rect placed = browser.dialog()->windowRect();
    EXPECT_EQ(placed.left, viewOnScreen.right - 180);
    EXPECT_EQ(placed.top, viewOnScreen.top - 18);
    // The view moved: the next placement follows it.
    view.widget->move(300, 150);
    // place() reads the view's position again, so after the move the browser keeps the same 180
    // and 18 offsets.
    browser.place();
    EXPECT_EQ(browser.dialog()->windowRect().left, clientRectOnScreen(view).right - 180);
    EXPECT_EQ(browser.dialog()->windowRect().top, clientRectOnScreen(view).top - 18);
}

} // namespace
} // namespace host
