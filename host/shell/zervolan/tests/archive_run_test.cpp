// The calculation archive in a real ZERVOLAN run over a copy of the suite whose archive the installation's own
// program registered: a full print stores the calculation marked as printed, and leaving it then asks nothing; a
// print cancelled in Edit Record prints nothing, and opening another form over a changed calculation asks to store
// it first.
#include "dialog_ids/ARCHIV_DATENSATZ.h"
#include "dialog_ids/ARCHIV_LISTE.h"
#include "dialog_ids/DATENBANK_CONFIG_EDIT.h"
#include "host/data/archive_store.h"
#include "host/draw/page_metafiles.h"
#include "host/draw/result_text_files.h"
#include "dialog_ids/IDD_KEILASSI_00.h"
#include "host/shell/dialogs/archive/archive_pages.h"
#include "host/shell/program/command_ids.h"
#include "platform/canvas/emf_player.h"
#include "platform/canvas/recording_canvas.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/data_source.h"
#include "platform/odbc/statement.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace config_ids = dialog_ids::datenbank_config_edit;
namespace list_ids = dialog_ids::archiv_liste;
namespace record_ids = dialog_ids::archiv_datensatz;
using platform::ui::testing::scriptLine;

// The V-belt form's design: the assistant's answers, and the window's first step clicks its Assistant button.
const std::string kDesign = testing::kVBeltDesign;
const std::string kAssistantButton = "viewclick 59648 130 620\n";

class ArchiveRun : public testing::ProjectFormRoad {
protected:
    void SetUp() override {
        ProjectFormRoad::SetUp();
        // As the installation does: the copy's empty archive registered under KALDOR-BERECHNUNG, in this test's
        // ODBC files, which the host started later reads.
        registerDataSource("register_calculation_archive");
    }

    // Runs the installation's program that registers one of the copy's data sources.
    void registerDataSource(const char* program) {
        QProcess registering;
        registering.start(QString::fromStdString((dir / program).string()), {});
        ASSERT_TRUE(registering.waitForStarted(30000)) << program << ": " << registering.errorString().toStdString();
        ASSERT_TRUE(registering.waitForFinished(30000));
        ASSERT_EQ(registering.exitCode(), 0) << registering.readAllStandardError().toStdString();
    }

    // The archive the run wrote into: the copy's archive file, read through the driver (this process's driver
    // manager may still answer for the data source from what it read before the registration).
    struct Stored {
        std::optional<ArchiveRecord> header;
        std::vector<ArchiveValue> values;
        long highest = -1;
    };
    // A connection of this process to the copy's archive file; nothing after a failure of the test.
    std::optional<platform::odbc::Connection> connectToArchive(const platform::odbc::Environment& environment) {
#ifdef SUITE_SQLITE_ODBC_DRIVER
        auto text =
            platform::odbc::sqliteConnectionString(dir / "WSTDBS" / "KaldorBerechnung.mdb", SUITE_SQLITE_ODBC_DRIVER);
#else
        auto text = platform::odbc::sqliteConnectionString(dir / "WSTDBS" / "KaldorBerechnung.mdb");
#endif
        EXPECT_TRUE(text) << text.error();
        if (!text)
            return std::nullopt;
        auto connection = platform::odbc::Connection::openConnectionString(environment, *text);
        EXPECT_TRUE(connection) << connection.error();
        if (!connection)
            return std::nullopt;
        return std::move(connection).value();
    }

    // A connection of this process to the archive that statements are run on, as another program holding it
    // would run them ("BEGIN EXCLUSIVE" takes the archive); null after a failure of the test.
    struct ArchiveHolder {
        std::optional<platform::odbc::Environment> environment;
        std::optional<platform::odbc::Connection> connection;
        std::optional<platform::odbc::Statement> statement;
        bool run(const std::string& sql) {
            const platform::Status done = statement->execute(sql);
            EXPECT_TRUE(done) << sql << ": " << done.error();
            return done.ok();
        }
    };
    std::unique_ptr<ArchiveHolder> holdArchive() {
        auto holder = std::make_unique<ArchiveHolder>();
        auto environment = platform::odbc::Environment::create();
        EXPECT_TRUE(environment) << environment.error();
        if (!environment)
            return nullptr;
        holder->environment.emplace(std::move(environment).value());
        holder->connection = connectToArchive(*holder->environment);
        if (!holder->connection)
            return nullptr;
        auto statement = platform::odbc::Statement::allocate(*holder->connection);
        EXPECT_TRUE(statement) << statement.error();
        if (!statement)
            return nullptr;
        holder->statement.emplace(std::move(statement).value());
        return holder;
    }

    Stored stored(long archiveId) {
        Stored out;
        auto environment = platform::odbc::Environment::create();
        EXPECT_TRUE(environment) << environment.error();
        if (!environment)
            return out;
        auto connected = connectToArchive(*environment);
        if (!connected)
            return out;
        platform::odbc::Connection& open = *connected;
        ArchiveStore store(open);
        if (auto header = store.header(archiveId); header && *header)
            out.header = **header;
        if (auto values = store.values(archiveId))
            out.values = *values;
        if (auto highest = store.highestId())
            out.highest = *highest;
        return out;
    }

    static double valueOf(const std::vector<ArchiveValue>& values, const std::string& kurz) {
        for (const ArchiveValue& value : values)
            if (value.kurz == kurz)
                return value.wert;
        ADD_FAILURE() << kurz << " was not stored";
        return 0;
    }

    platform::testing::TemporaryOdbcFiles odbc;
};

// Master mode: the archive configuration links text 5 to the power; the full print then stores the calculation
// marked "J" with the text typed into the record and the pages' image; the archive dialog lists it, and its View
// Calculation shows the stored pages in a window that takes the input over the dialog.
TEST_F(ArchiveRun, AFullPrintStoresTheCalculationAsPrinted) {
    const fs::path list = dir / "archive-list.png";
    const fs::path record = dir / "archive-record.png";
    const fs::path pages = dir / "archive-pages.png";
    const std::string script =
        kDesign + printAllPagesTo("printed.pdf") + "dialog ARCHIV_DATENSATZ\ncapture " + record.string() + "\n" +
        scriptLine("text", record_ids::kText4, "Order 4711") + scriptLine("click", record_ids::kRecordOk) +
        "dialog DATENBANK_CONFIG_EDIT\n" + scriptLine("text", config_ids::kLabel5, "Power") +
        scriptLine("selecttext", config_ids::kLink5, "P") +
        "click 1\n"
        "dialog ARCHIV_LISTE\ncapture " +
        list.string() + "\n" + scriptLine("select", list_ids::kList, "0") + scriptLine("click", list_ids::kView) +
        "click 2\n"
        "window DLG_METAFILE_ANZEIG\n" + scriptLine("menu", kFirstPageCommand + 1) + "capture " + pages.string() +
        "\n" + scriptLine("menu", kEndCommand) + "window main\n" +
        kAssistantButton + scriptLine("menu", command::kDatabaseConfig) + scriptLine("menu", command::kPrint) +
        scriptLine("menu", command::kArchiveLoad) + scriptLine("menu", command::kSave) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog ARCHIV_DATENSATZ"), std::string::npos) << log;
    EXPECT_NE(log.find("window DLG_METAFILE_ANZEIG"), std::string::npos) << log;

    const testing::SavedForm form = saved("us_keil2.dlp");
    ASSERT_FALSE(form.values.empty()) << log;
    // The form was numbered with the archive's first number, which the print stored.
    EXPECT_EQ(form.texts.at("DBSID"), "000001");
    const Stored archived = stored(1);
    ASSERT_TRUE(archived.header) << log;
    EXPECT_EQ(archived.header->gedruckt, 1);
    EXPECT_EQ(archived.header->formName, "us_keil2.dlp");
    EXPECT_EQ(archived.header->texts[3], "Order 4711");
    EXPECT_EQ(archived.header->texts[4], form.texts.at("P")) << "text 5 follows its new link";
    EXPECT_EQ(archived.header->aktuellDatum, testing::today());
    EXPECT_DOUBLE_EQ(valueOf(archived.values, "P"), 10) << "the assistant's power";
    EXPECT_DOUBLE_EQ(valueOf(archived.values, "dw1"), form.values.at("dw1").Wert);
    EXPECT_EQ(archived.highest, 1);
    // The pages lie in the archive's own folder of the picture directory.
    bool pagesKept = false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir / "bild"))
        pagesKept = pagesKept || (entry.path().filename() == "00000001.DMF" && entry.path().parent_path() != dir / "bild");
    EXPECT_TRUE(pagesKept);
    EXPECT_NE(file("kaldordb.sys").find("P          \"Power\""), std::string::npos) << file("kaldordb.sys");
    for (const fs::path& png : {list, record, pages})
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
    keep(list, "archive-run-list.png");
    keep(record, "archive-run-record.png");
    keep(pages, "archive-run-pages.png");
}

// Cancel in the Edit Record dialog of a print stores nothing and prints nothing: no sheet carries the number.
TEST_F(ArchiveRun, APrintCancelledInEditRecordPrintsNothing) {
    const std::string script = kDesign + printAllPagesTo("cancelled.pdf") + "dialog ARCHIV_DATENSATZ\n" +
                               "click 2\nmessagebox no\nwindow main\n" + kAssistantButton +
                               scriptLine("menu", command::kPrint) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog ARCHIV_DATENSATZ"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir / "cancelled.pdf")) << log;
    EXPECT_FALSE(stored(1).header) << log;
}

// User mode: a print or the archive's Save has stored the calculation, so leaving the form, by closing the program or
// by opening another form, does not offer to store it again, and the archive keeps the one record. (A question
// would take the "no" queued for it and show in the log.)
class LeavingAStoredCalculation : public ArchiveRun {
protected:
    enum class Store { ByPrint, BySave };
    // `answers` are the scripted answers of the way out, `windowSteps` what the main window does after storing.
    void expectNoSecondStore(Store how, const std::string& answers, const std::string& windowSteps) {
        const bool print = how == Store::ByPrint;
        const std::string script = kDesign + (print ? printAllPagesTo("printed.pdf") : std::string()) +
                                   "dialog ARCHIV_DATENSATZ\n" + scriptLine("click", record_ids::kRecordOk) + answers +
                                   "messagebox no\noptional\n" + "window main\n" + kAssistantButton +
                                   scriptLine("menu", print ? command::kPrint : command::kArchiveSave) + windowSteps;
        EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
        const std::string log = file("ui.log");
        EXPECT_EQ(fs::exists(dir / "printed.pdf"), print) << log;
        EXPECT_EQ(log.find("Do you want to save the calculation?"), std::string::npos) << log;
        const Stored archived = stored(1);
        ASSERT_TRUE(archived.header) << log;
        EXPECT_EQ(archived.header->gedruckt, print ? 1 : 0);
        EXPECT_EQ(archived.highest, 1) << log;
    }

    std::string openCrestil() const { return "filedialog " + (dir / "FORMULAR" / "Crestil.dlp").string() + "\n"; }
};

TEST_F(LeavingAStoredCalculation, PrintedThenClosed) { expectNoSecondStore(Store::ByPrint, "", "close\n"); }

TEST_F(LeavingAStoredCalculation, PrintedThenAnotherFormOpened) {
    expectNoSecondStore(Store::ByPrint, openCrestil(), scriptLine("menu", command::kOpen) + "close\n");
}

TEST_F(LeavingAStoredCalculation, SavedThenAnotherFormOpened) {
    expectNoSecondStore(Store::BySave, openCrestil(), scriptLine("menu", command::kOpen) + "close\n");
}

// User mode: another form opened over the designed calculation asks whether to store it; Yes stores it, not
// printed, before the other form opens.
TEST_F(ArchiveRun, OpeningAnotherFormOverAChangedCalculationAsksAndStoresIt) {
    const std::string script = kDesign + "filedialog " + (dir / "FORMULAR" / "Crestil.dlp").string() +
                               "\nmessagebox yes\n"
                               "dialog ARCHIV_DATENSATZ\n" +
                               scriptLine("text", record_ids::kText4, "Before Crestil") +
                               scriptLine("click", record_ids::kRecordOk) + "window main\n" + kAssistantButton +
                               scriptLine("menu", command::kOpen) + "close\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    EXPECT_NE(log.find("Do you want to save the calculation?"), std::string::npos) << log;
    const Stored archived = stored(1);
    ASSERT_TRUE(archived.header) << log;
    EXPECT_EQ(archived.header->gedruckt, 0);
    EXPECT_EQ(archived.header->formName, "us_keil2.dlp");
    EXPECT_EQ(archived.header->texts[3], "Before Crestil");
    EXPECT_DOUBLE_EQ(valueOf(archived.values, "P"), 10);
    EXPECT_EQ(archived.highest, 1);
}

// Another program holds the archive's lock: Load shows a wait with Cancel instead of freezing the window.
// Cancelled, the user is told; when the other program lets go while the wait is shown, the archive list opens.
TEST_F(ArchiveRun, ABusyArchiveShowsAWaitTheUserCanCancel) {
    const auto holder = holdArchive();
    ASSERT_TRUE(holder && holder->run("BEGIN EXCLUSIVE"));

    const fs::path waiting = dir / "archive-busy.png";
    EXPECT_EQ(testing::runZervolan(dir.path(), {},
                                   "dialog ARCHIVE_BUSY\ncapture " + waiting.string() +
                                       "\nclick 2\nmessagebox ok\ndialog ARCHIV_LISTE\nclick 2\nwindow main\n" +
                                       scriptLine("menu", command::kArchiveLoad) + "close\n",
                                   120000, testing::StartLogin::AsTester),
              0);
    std::string log = file("ui.log");
    EXPECT_NE(log.find("dialog ARCHIVE_BUSY"), std::string::npos) << log;
    EXPECT_NE(log.find("The archive is in use by another program. The operation was cancelled."), std::string::npos)
        << log;
    ASSERT_FALSE(QImage(QString::fromStdString(waiting.string())).isNull());
    keep(waiting, "archive-busy.png");

    fs::remove(waiting);
    fs::remove(dir / "ui.log");
    testing::ZervolanProcess host(dir.path(), {},
                                  "dialog ARCHIVE_BUSY\ncapture " + waiting.string() +
                                      "\ndialog ARCHIV_LISTE\nclick 2\nwindow main\n" +
                                      scriptLine("menu", command::kArchiveLoad) + "close\n");
    for (int i = 0; i < 600 && !fs::exists(waiting); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fs::exists(waiting)) << host.log();
    ASSERT_TRUE(holder->run("ROLLBACK"));
    EXPECT_EQ(host.wait(60000), 0);
    log = host.log();
    EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog ARCHIV_LISTE"), std::string::npos) << log;
}

// Another program holds the archive while a calculation is stored and while a form opens at the start: both wait
// in the busy box. Cancelled, the user is told under the program's caption and nothing is stored; when the other
// program lets go during the wait, the operation goes through without a word.
TEST_F(ArchiveRun, StoringAndStartingWithABusyArchiveWaitInTheBox) {
    struct Case {
        const char* name;
        bool store;        // the archive is taken after the design, before Save...; else before the start
        bool cancel;       // the user cancels the wait; else the other program lets go
        const char* after; // answers after the wait
    };
    const Case cases[] = {{"store cancelled", true, true, "messagebox no\n"},
                          {"store released", true, false, ""}, // stored: closing asks nothing
                          {"start cancelled", false, true, ""},
                          {"start released", false, false, ""}};
    const std::string archive = "dialog ARCHIV_DATENSATZ\n" + scriptLine("click", record_ids::kRecordOk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* old : {"ui.log", "designed", "locked", "archive-busy.png", "WSTDBS/KaldorBerechnung.mdb-journal"})
            fs::remove(dir / old);
        const auto holder = holdArchive();
        ASSERT_TRUE(holder && holder->run("DELETE FROM \"Variable\"") && holder->run("DELETE FROM \"BerechnungInfo\""));
        if (!c.store) {
            ASSERT_TRUE(holder->run("BEGIN EXCLUSIVE"));
        }

        const fs::path waiting = dir / "archive-busy.png";
        const std::string wait = "dialog ARCHIVE_BUSY\ncapture " + waiting.string() + "\n" +
                                 (c.cancel ? "click 2\nmessagebox ok\n" : "") + c.after;
        // A cancelled wait never reaches the record's dialog.
        const std::string main = c.store ? kDesign + (c.cancel ? "" : archive) + "window main\n" + kAssistantButton + "touch " +
                                               (dir / "designed").string() + "\nwaitfile " +
                                               (dir / "locked").string() + "\n" +
                                               scriptLine("menu", command::kArchiveSave) + "close\n"
                                         : std::string("window main\nclose\n");
        testing::ZervolanProcess host(dir.path(), {"us_keil2.dlp"}, wait + main);
        if (c.store) {
            for (int i = 0; i < 1200 && !fs::exists(dir / "designed"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_TRUE(fs::exists(dir / "designed")) << host.log();
            ASSERT_TRUE(holder->run("BEGIN EXCLUSIVE"));
            std::ofstream(dir / "locked") << "";
        }
        for (int i = 0; i < 1200 && !fs::exists(waiting); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(fs::exists(waiting)) << host.log();
        if (!c.cancel) {
            ASSERT_TRUE(holder->run("ROLLBACK"));
        }
        EXPECT_EQ(host.wait(120000), 0);
        if (c.cancel) {
            ASSERT_TRUE(holder->run("ROLLBACK"));
        }
        const std::string log = host.log();
        EXPECT_NE(log.find("dialog ARCHIVE_BUSY"), std::string::npos) << log;
        EXPECT_EQ(log.find("no dialog template"), std::string::npos) << log;
        const bool told = log.find("messagebox ZERVOLAN | The archive is in use by another program. The operation was "
                                   "cancelled.") != std::string::npos;
        EXPECT_EQ(told, c.cancel) << log;
        EXPECT_EQ(log.find("The archive is in use by another program. Nothing"), std::string::npos) << log;
        if (c.store) {
            EXPECT_EQ(stored(1).header.has_value(), !c.cancel) << log;
        }
    }
}

// The page-image file of a stored calculation, in the folder of its archive below the picture folder.
fs::path archivedPageFile(const fs::path& pictures, long archiveId) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pictures))
        if (entry.path().filename() == archivePageFileName(archiveId))
            return entry.path();
    return pictures / archivePageFileName(archiveId);
}

// The text lines drawn on the pages of an archived page-image file.
std::vector<std::string> archivedPageTexts(const fs::path& file) {
    std::vector<std::string> texts;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto pages = readSeitenBildDatei(bytes);
    EXPECT_TRUE(pages) << file << ": " << pages.error();
    if (!pages)
        return texts;
    for (const std::string& page : pages->pages) {
        platform::canvas::RecordingCanvas canvas;
        EXPECT_TRUE(platform::canvas::playEmf(page, canvas));
        for (const std::string& line : canvas.lines())
            if (line.find("TextOut(") != std::string::npos)
                texts.push_back(line);
    }
    return texts;
}

// The lines of a solutions list (" 1) SK_SPZ   1400 ...") among drawn texts.
std::vector<std::string> solutionLines(const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    for (const std::string& text : texts)
        if (text.find(") SK_") != std::string::npos)
            lines.push_back(text);
    return lines;
}

// Two users design and archive at once: the second design replaces the shared solutions file before the first
// calculation is archived. Each archived calculation's pages carry its own list.
TEST_F(ArchiveRun, TwoRoadsArchivingAtOnceKeepTheirOwnLists) {
    std::string otherPower = kDesign;
    const std::string tenKw = scriptLine("text", dialog_ids::idd_keilassi_00::kEditHp, "10");
    ASSERT_NE(otherPower.find(tenKw), std::string::npos);
    otherPower.replace(otherPower.find(tenKw), tenKw.size(),
                       scriptLine("text", dialog_ids::idd_keilassi_00::kEditHp, "20"));
    const fs::path firstDesigned = dir / "first-designed";
    const fs::path secondDesigned = dir / "second-designed";
    const std::string archive =
        "dialog ARCHIV_DATENSATZ\n" + scriptLine("click", record_ids::kRecordOk); // stored: closing asks nothing
    testing::ZervolanProcess first(dir.path(), {"us_keil2.dlp"},
                                   kDesign + archive + "window main\n" + kAssistantButton + "touch " +
                                       firstDesigned.string() + "\nwaitfile " + secondDesigned.string() + "\n" +
                                       scriptLine("menu", command::kArchiveSave) + "close\n",
                                   testing::StartLogin::AsTester, "first");
    for (int i = 0; i < 1200 && !fs::exists(firstDesigned); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(firstDesigned)) << first.log();
    testing::ZervolanProcess second(dir.path(), {"us_keil2.dlp"},
                                    otherPower + archive + "window main\n" + kAssistantButton + "touch " +
                                        secondDesigned.string() + "\n" + scriptLine("menu", command::kArchiveSave) +
                                        "close\n",
                                    testing::StartLogin::AsTester, "second");
    EXPECT_EQ(second.wait(120000), 0);
    EXPECT_EQ(first.wait(120000), 0);

    std::map<double, std::vector<std::string>> listsByPower;
    for (long id : {1L, 2L}) {
        const Stored archived = stored(id);
        ASSERT_TRUE(archived.header) << id;
        listsByPower[valueOf(archived.values, "P")] =
            solutionLines(archivedPageTexts(archivedPageFile(dir / "bild", id)));
    }
    ASSERT_EQ(listsByPower.size(), 2u);
    EXPECT_FALSE(listsByPower[10].empty()) << "the first calculation's list";
    EXPECT_FALSE(listsByPower[20].empty()) << "the second calculation's list";
    EXPECT_NE(listsByPower[10], listsByPower[20]);
}

// A link that a colleague planted at the archive's page folder of the picture directory is never entered: the
// pages are not written, the failure is shown, the calculation is not kept without them, and the colleague's folder
// stays empty.
TEST_F(ArchiveRun, APlantedPageFolderLinkIsNeverEntered) {
    const auto script = [&](const std::string& afterStoring) {
        return kDesign + "filedialog " + (dir / "FORMULAR" / "Crestil.dlp").string() +
               "\nmessagebox yes\n"
               "dialog ARCHIV_DATENSATZ\n" +
               scriptLine("click", record_ids::kRecordOk) + afterStoring + "window main\n" + kAssistantButton +
               scriptLine("menu", command::kOpen) + "close\n";
    };
    // A first save shows the folder's name; an installation that has not archived yet has no folder.
    ASSERT_EQ(runHost("us_keil2.dlp", script("")), 0);
    const fs::path folder = archivedPageFile(dir / "bild", 1).parent_path();
    ASSERT_NE(folder, dir / "bild") << file("ui.log");
    fs::remove_all(folder);
    const fs::path colleagues = dir / "colleague";
    fs::create_directories(colleagues);
    fs::create_directory_symlink(colleagues, folder);
    // The link is a colleague's (a link of the user's own is followed).
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user is made as root";
    ASSERT_EQ(::lchown(folder.c_str(), 40002, 40002), 0);
    fs::remove(dir / "ui.log");

    // The store fails, so the open does not go on, and the close asks again.
    EXPECT_EQ(runHost("us_keil2.dlp", script("dialog D_FEHLER\nclick 1\nmessagebox no\n")), 0);
    const std::string log = file("ui.log");
    EXPECT_TRUE(fs::is_empty(colleagues)) << log;
    EXPECT_TRUE(fs::is_symlink(folder));
    EXPECT_NE(log.find("dialog D_FEHLER"), std::string::npos) << log;
    EXPECT_FALSE(stored(2).header) << "a calculation whose pages cannot be written is not kept\n" << log;
}

// Each road designed and stored, then opened again by a master (a master's form is designed as it was saved), Design
// and Cancel in the results list. After a typed power the form is not designed: the list's Cancel does not make it
// so, printing and storing are refused, and the stored record keeps its drive. With nothing changed the form stays
// designed with its drive.
TEST_F(ArchiveRun, AResultsListClosedWithoutAChoiceLeavesTheDesignStatusAsItWas) {
    registerDataSource("register_timing_catalogue");
    const struct {
        const char* form;
        std::string assistant;
        const char* list; // the results table's dialog
        const char* assistantButton;
        const char* designButton;
    } roads[] = {
        {"us_keil2.dlp", testing::kVBeltAssistantPages, "USA_ANZEIG_MELDUNG", "130 620", "530 665"},
        {"Luripp2.dlp", testing::kRibbedAssistantPages, "EN_ANZEIG_MELDUNG", "130 770", "330 770"},
        {"Lumzahn.dlp", testing::kTimingAssistantPages, "EN_ANZEIG_MELDUNG", "130 640", "330 640"},
    };
    const std::string refused = "You have changed the drive details since the last drive calculation";
    long archiveId = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.form);
        ++archiveId;
        const std::string stem = fs::path(road.form).stem().string();
        const std::string designed = stem + "-designed.dlp", typed = stem + "-typed.dlp",
                          unchanged = stem + "-unchanged.dlp";
        const std::string window = "window main\nresize 900 1000\n";
        const std::string design = std::string("viewclick 59648 ") + road.designButton + "\n";
        const std::string cancelList = std::string("dialog ") + road.list + "\nclick 2\n";

        // Designed from the assistant and stored.
        ASSERT_EQ(runHost(road.form, road.assistant + "dialog " + road.list + "\n" + testing::chooseSolution(0) +
                                         "dialog ARCHIV_DATENSATZ\n" + scriptLine("click", record_ids::kRecordOk) +
                                         "filedialog " + designed + "\n" + window + "viewclick 59648 " +
                                         road.assistantButton + "\n" + scriptLine("menu", command::kArchiveSave) +
                                         scriptLine("menu", command::kSaveAs) + "close\n"),
                  0);
        const testing::SavedForm good = saved(designed);
        ASSERT_FALSE(good.values.empty()) << file("ui.log");
        ASSERT_DOUBLE_EQ(good.values.at("STATU").Wert, 1) << file("ui.log");
        const Stored before = stored(archiveId);
        ASSERT_TRUE(before.header) << file("ui.log");
        fs::remove(dir / "ui.log");

        // A typed power, Design, Cancel: printing and storing are refused, and closing asks nothing more.
        EXPECT_EQ(runHost(designed, testing::enterValue("12") + cancelList + "messagebox ok\nmessagebox ok\n" +
                                        "filedialog " + typed + "\n" + "messagebox no\noptional\n" + window +
                                        "viewclick 59648 300 117\n" + design + scriptLine("menu", command::kPrint) +
                                        scriptLine("menu", command::kArchiveSave) +
                                        scriptLine("menu", command::kSaveAs) + "close\n",
                                    testing::StartLogin::AsTestMaster),
                  0);
        std::string log = file("ui.log");
        const std::size_t cancelled = log.find("dialog " + std::string(road.list));
        ASSERT_NE(cancelled, std::string::npos) << log;
        const std::size_t printRefused = log.find(refused, cancelled);
        EXPECT_NE(printRefused, std::string::npos) << log;
        EXPECT_NE(log.find(refused, printRefused + 1), std::string::npos) << "the store is refused too\n" << log;
        const testing::SavedForm after = saved(typed);
        ASSERT_FALSE(after.values.empty()) << log;
        EXPECT_DOUBLE_EQ(after.values.at("P").Wert, 12);
        EXPECT_DOUBLE_EQ(after.values.at("STATU").Wert, 0) << log;
        EXPECT_EQ(after.values.at("dw1").Status, 0) << log;
        // Nor is the list the Cancel closed the list of the form's design.
        ASSERT_FALSE(after.resultFileStamps.empty());
        for (int stamp : after.resultFileStamps)
            EXPECT_EQ(stamp, kNoOwnResult);
        // The stored calculation keeps its drive, and nothing else was stored.
        const Stored kept = stored(archiveId);
        ASSERT_TRUE(kept.header) << log;
        EXPECT_DOUBLE_EQ(valueOf(kept.values, "dw1"), good.values.at("dw1").Wert);
        EXPECT_DOUBLE_EQ(valueOf(kept.values, "STATU"), 1);
        EXPECT_EQ(kept.highest, archiveId) << log;
        fs::remove(dir / "ui.log");

        // Nothing changed: Design, Cancel, and the form is still designed with its drive.
        EXPECT_EQ(runHost(designed, cancelList + "filedialog " + unchanged + "\n" + window + design +
                                        scriptLine("menu", command::kSaveAs) + "close\n",
                                    testing::StartLogin::AsTestMaster),
                  0);
        log = file("ui.log");
        EXPECT_NE(log.find("dialog " + std::string(road.list)), std::string::npos) << log;
        const testing::SavedForm still = saved(unchanged);
        ASSERT_FALSE(still.values.empty()) << log;
        EXPECT_DOUBLE_EQ(still.values.at("STATU").Wert, 1) << log;
        EXPECT_EQ(still.values.at("dw1").Status, good.values.at("dw1").Status) << log;
        EXPECT_DOUBLE_EQ(still.values.at("dw1").Wert, good.values.at("dw1").Wert);
        EXPECT_EQ(still.texts.at("rtext"), good.texts.at("rtext"));
        fs::remove(dir / "ui.log");
    }
}

} // namespace
} // namespace host
