// The archive commands over a real SQLite archive: Save with its questions and the Edit Record dialog, the archive
// dialog with Load, Info and Erase, the search dialogs, the configuration dialog, and the values a load brings back.
#include "host/shell/commands/archive_commands.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/ARCHIV_DATENSATZ.h"
#include "dialog_ids/ARCHIV_LISTE.h"
#include "dialog_ids/DATENBANK_CONFIG_EDIT.h"
#include "host/data/archive_config.h"
#include "host/data/archive_form.h"
#include "host/data/host_archive.h"
#include "host/data/host_connections.h"
#include "host/data/tests/archive_database.h"
#include "host/draw/form_records.h"
#include "host/draw/page_metafiles.h"
#include "host/model/form_builder.h"
#include "host/shell/commands/tests/archive_drive_form.h"
#include "host/model/form_languages.h"
#include "host/model/language_files.h"
#include "host/shell/commands/print_commands.h"
#include "host/shell/dialogs/archive/archive_dialogs.h"
#include "host/shell/dialogs/archive/archive_list_dialog.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "host/shell/program/host_document.h"
#include "platform/base/numbers.h"
#include "platform/base/text_file.h"
#include "platform/canvas/emf_player.h"
#include "platform/canvas/recording_canvas.h"
#include "platform/testing/own_process.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

namespace host::testing {
namespace {

namespace fs = std::filesystem;
namespace config_ids = dialog_ids::datenbank_config_edit;
namespace list_ids = dialog_ids::archiv_liste;
namespace record_ids = dialog_ids::archiv_datensatz;
using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::ScriptedDriver;

// What a dialog shows, with a stand-in when it cannot be read.
std::string textOf(DialogDriver& d, int id) {
    auto text = d.dialog().text(id);
    return text ? *text : "<unreadable>";
}
std::string itemOf(DialogDriver& d, int id, int index) {
    auto text = d.dialog().itemText(id, index);
    return text ? *text : "<unreadable>";
}

// The program's archive has no connection of its own: it uses the one the host's data sources open for
// KALDOR-BERECHNUNG, and is unconnected before they open and after they close. The driver manager keeps for a
// while that it found no such data source when another test's host looked for it: a process of its own.
TEST(HostArchiveConnection, TheArchiveUsesTheConnectionOfTheHostsDataSources) {
    if (platform::testing::ranInOwnProcess())
        return;
    platform::ui::testing::testApplication();
    ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    common::testing::RecordingMessages messages;
    SqliteArchive database; // registers KALDOR-BERECHNUNG in this test's ODBC files
    HostArchive archive;
    common::ScopedInstall<CalculationArchive> installed{archive};
    long number = -1;
    EXPECT_FALSE(archive.connected());
    EXPECT_EQ(archive.NextArchiveId(number), 0);
    EXPECT_EQ(number, 0);
    {
        platform::testing::TempDir dir;
        HostProgram program;
        ASSERT_TRUE(program.start({}, dir.path()));
        ASSERT_TRUE(archive.connected());
        ASSERT_NE(archiveConnection(), nullptr);
        ASSERT_NE(archive.store(), nullptr);
        ArchiveRecord record;
        record.archiveId = 3;
        ASSERT_TRUE(archive.store()->write(record, {}, ArchiveSave::New));
        // Stored in the archive's file, as a connection of the test's own sees it.
        EXPECT_TRUE(*ArchiveStore(database.connection()).exists(3));
        EXPECT_EQ(archive.NextArchiveId(number), 1);
        EXPECT_EQ(number, 3);
        program.shutDown();
    }
    EXPECT_FALSE(archive.connected());
    EXPECT_EQ(archive.NextArchiveId(number), 0);
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
    // Each use of an unconnected archive (a Save, a Load) says so, not only the first of a run.
    EXPECT_EQ(archive.store(), nullptr);
    EXPECT_EQ(archive.store(), nullptr);
    EXPECT_EQ(messages.boxes(),
              std::vector<std::string>(2, "The calculation archive \"KALDOR-BERECHNUNG\" is not connected."));
}

class ArchiveCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(registerArchiveDialogs(SUITE_BUILD_DIR));
        ASSERT_TRUE(program.start({}, dir.path()));
        fs::create_directories(dir / "FORMULAR");
        fs::create_directories(dir / "bild");
        auto& settings = program.document.document().settings;
        settings.ProgrammVerzeichnis = dir.path().string();
        settings.FormularOrdner = (dir / "FORMULAR").string();
        settings.BildOrdner = (dir / "bild").string();
        program.session.BenutzerName = "mi";
        program.session.BenutzerModus = 0;
        DatabaseConfig config;
        config[0] = {"KUNDE", "Customer"};
        config[1] = {"", "Order"};
        config[2] = {"TOOLONG", "Drive"};
        ASSERT_TRUE(writeDatabaseConfig(dir.path(), config));
        makeForm();
        ASSERT_EQ(program.document.OnOpenDocument((dir / "FORMULAR" / "Archiv.dlp").string()), 1);
        messages.shown.clear();
    }
    void TearDown() override { program.shutDown(); }

    void makeForm() {
        FormBuilder form;
        const int y = buildArchiveDriveForm(form, "Archive drive", "O'Brien Mills");
        const ObjNr tiny = form.variable({.Name = "Slip", .Kurz = "SLIP", .wert = 1.5e-7});
        form.place(tiny, {.x = 20, .y = y + 20});
        ASSERT_EQ(form.save((dir / "FORMULAR" / "Archiv.dlp").string()), 1);
    }

    std::string placed(std::string_view kurz) { return archivePlacementText(kurz).value_or("<none>"); }

    // A print stored as number 2: the record is marked printed and the first sheet of `pdf` carries 2, not 1.
    void expectPrintedAsNumberTwo(const fs::path& pdf) {
        EXPECT_EQ(placed("DBSID"), "000002");
        EXPECT_EQ((**archive.store()->header(2)).gedruckt, 1);
        auto bytes = platform::readFileBytes(pdf);
        ASSERT_TRUE(bytes);
        const auto sheets = platform::testing::pdfPages(*bytes);
        ASSERT_FALSE(sheets.empty());
        EXPECT_NE(sheets[0].text.find("000002"), std::string::npos) << sheets[0].text;
        EXPECT_EQ(sheets[0].text.find("000001"), std::string::npos) << sheets[0].text;
    }
    double value(std::string_view kurz) {
        ValueRecord record;
        readValue(recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(archiveVariable(kurz))),
                  record);
        return record.Wert;
    }
    void setValue(std::string_view kurz, double wert) {
        ValueRecord record;
        readValue(recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(archiveVariable(kurz))),
                  record);
        record.Wert = wert;
        writeValue(record);
    }

    // Saves through the Edit Record dialog, typing `order` into text 2.
    int saveWith(const std::string& order, bool ok = true) {
        ScriptedDriver driver;
        driver.onDialog("ARCHIV_DATENSATZ", [&](DialogDriver& d) {
            recordShown = textOf(d, record_ids::kFormName);
            customerShown = textOf(d, record_ids::kText1);
            EXPECT_TRUE(d.setText(record_ids::kText2, order));
            EXPECT_TRUE(d.click(ok ? 248 : IDCANCEL));
        });
        const int saved = archiveSaveCommand(program, nullptr);
        return saved;
    }

    platform::testing::TempDir dir;
    common::testing::RecordingMessages messages;
    SqliteArchive database;
    HostArchive archive{&database.connection()};
    common::ScopedInstall<CalculationArchive> installed{archive};
    HostProgram program;
    std::string recordShown, customerShown;
};

TEST_F(ArchiveCommandsTest, SaveStoresTheCalculationAndAsksBeforeReplacing) {
    // The open proposed the first number of the empty archive.
    EXPECT_EQ(placed("DBSID"), "000001");
    ASSERT_EQ(saveWith("Order 4711"), 1);
    EXPECT_EQ(recordShown, "Archiv.dlp");
    EXPECT_EQ(customerShown, "O'Brien Mills");
    // The six-character link was reported and its text left empty; the save went on.
    ASSERT_EQ(messages.texts().size(), 1u) << ::testing::PrintToString(messages.texts());
    EXPECT_NE(messages.texts()[0].find("TOOLONG"), std::string::npos);
    auto header = archive.store()->header(1);
    ASSERT_TRUE(header && *header);
    EXPECT_EQ((*header)->texts[0], "O'Brien Mills");
    EXPECT_EQ((*header)->texts[1], "Order 4711");
    EXPECT_EQ((*header)->produkt, "Archive drive");
    EXPECT_EQ((*header)->formId, 104200);
    EXPECT_EQ((*header)->bearbeiter, placed("BEARB"));
    EXPECT_TRUE(fs::exists(dir / "bild" / archive.pageFolder()->name / "00000001.DMF")) << "in the archive's folder";
    auto rows = archive.store()->values(1);
    ASSERT_TRUE(rows);
    bool slipKept = false;
    for (const ArchiveValue& row : *rows)
        slipKept = slipKept || (row.kurz == "SLIP" && row.wert == 1.5e-7);
    EXPECT_TRUE(slipKept);

    const std::string today = todayLocal();
    const std::string oldDate = "24.12.1999";
    const struct {
        const char* name;
        common::MessageAnswer answer;
        int saved;
        long storedAs;
        const char* dbsid;
        std::string datum; // a new calculation is dated today
    } answers[] = {
        {"Cancel ends", common::MessageAnswer::Cancel, 0, 0, "000001", oldDate},
        {"Yes replaces", common::MessageAnswer::Yes, 1, 1, "000001", oldDate},
        {"No takes a new number", common::MessageAnswer::No, 1, 2, "000002", today},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        messages.shown.clear();
        messages.answer = a.answer;
        ASSERT_EQ(DatumSetzen(oldDate), 1);
        ScriptedDriver driver;
        if (a.saved)
            driver.onDialog("ARCHIV_DATENSATZ", [&](DialogDriver& d) {
                EXPECT_TRUE(d.setText(record_ids::kText2, a.name));
                EXPECT_TRUE(d.click(record_ids::kRecordOk));
            });
        EXPECT_EQ(archiveSaveCommand(program, nullptr), a.saved);
        EXPECT_NE(messages.texts().at(0).find("already exists"), std::string::npos);
        if (a.storedAs) {
            EXPECT_EQ((**archive.store()->header(a.storedAs)).texts[1], a.name);
            EXPECT_EQ((**archive.store()->header(a.storedAs)).ursprungDatum, a.datum);
        }
        EXPECT_EQ(placed("DBSID"), a.dbsid);
        EXPECT_EQ(placed("DATUM"), a.datum);
    }
    // After No the dialog's Cancel stores nothing and leaves the number and the old date.
    ASSERT_EQ(DatumSetzen(oldDate), 1);
    messages.answer = common::MessageAnswer::No;
    EXPECT_EQ(saveWith("not stored", false), 0);
    EXPECT_FALSE(*archive.store()->exists(3));
    EXPECT_EQ(placed("DBSID"), "000002");
    EXPECT_EQ(placed("DATUM"), oldDate);
}

TEST_F(ArchiveCommandsTest, AProposedNumberTakenMeanwhileIsNeverOfferedForReplace) {
    EXPECT_EQ(placed("DBSID"), "000001");
    // Another host stores number 1 after this one proposed it.
    ArchiveRecord other;
    other.archiveId = 1;
    other.bearbeiter = "anna";
    ASSERT_TRUE(archive.store()->write(other, {}, ArchiveSave::New));
    ASSERT_EQ(saveWith("mine"), 1);
    EXPECT_EQ(placed("DBSID"), "000002");
    EXPECT_EQ((**archive.store()->header(1)).bearbeiter, "anna");
    for (const std::string& text : messages.texts())
        EXPECT_EQ(text.find("already exists"), std::string::npos);
}

// The texts the page-image file's first page draws.
std::string pageTexts(const fs::path& file) {
    auto bytes = platform::readFileBytes(file);
    if (!bytes)
        return "(no file)";
    auto pages = readSeitenBildDatei(*bytes);
    if (!pages || pages->pages.empty())
        return "(no pages)";
    platform::canvas::RecordingCanvas played;
    EXPECT_TRUE(platform::canvas::playEmf(pages->pages[0], played).ok());
    std::string texts;
    for (const std::string& line : played.lines())
        texts += line + "\n";
    return texts;
}

TEST_F(ArchiveCommandsTest, ThePagesCarryTheNumberTheSaveGot) {
    // Another host stores number 1 while the Edit Record dialog of this one is open: the save takes 2, and the
    // number field and the archived pages say so.
    ScriptedDriver driver;
    driver.onDialog("ARCHIV_DATENSATZ", [&](DialogDriver& d) {
        ArchiveRecord other;
        other.archiveId = 1;
        other.bearbeiter = "anna";
        EXPECT_TRUE(archive.store()->write(other, {}, ArchiveSave::New));
        EXPECT_TRUE(d.click(record_ids::kRecordOk));
    });
    ASSERT_EQ(archiveSaveCommand(program, nullptr), 1);
    EXPECT_EQ(placed("DBSID"), "000002");
    EXPECT_EQ((**archive.store()->header(1)).bearbeiter, "anna");
    const std::string texts = pageTexts(dir / "bild" / archive.pageFolder()->name / "00000002.DMF");
    EXPECT_NE(texts.find("000002"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("000001"), std::string::npos) << texts;
}

TEST_F(ArchiveCommandsTest, APrintCarriesTheNumberItIsStoredUnder) {
    ASSERT_EQ(saveWith("first"), 1);
    // Printed again: No to "replace?" stores the print as number 2, and the sheet says so.
    const fs::path pdf = dir / "sheet.pdf";
    messages.answer = common::MessageAnswer::No;
    ScriptedDriver driver;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
    driver.answerPrintDialog({.pdfFile = pdf});
    driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(record_ids::kRecordOk)); });
    ASSERT_EQ(printCommand(program, nullptr, DruckArt::Pages), 1);
    expectPrintedAsNumberTwo(pdf);
}

// A print after a printer configuration file stores first too: No to "replace?" and OK in Edit Record store the
// print as number 2, which its sheet carries; Cancel in Edit Record prints nothing.
TEST_F(ArchiveCommandsTest, APrinterConfigurationPrintIsStoredBeforeItPrints) {
    ASSERT_EQ(saveWith("first"), 1);
    const fs::path configuration = dir / "Pages.1PR";
    std::ofstream(configuration, std::ios::binary) << "Seiten\n[Hoch]\n1\n";
    messages.answer = common::MessageAnswer::No;
    const fs::path refused = dir / "refused.pdf";
    {
        ScriptedDriver driver;
        driver.answerPrintDialog({.pdfFile = refused});
        driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
        EXPECT_EQ(DruckenNachKonfigDatei(program, nullptr, configuration), 0);
    }
    EXPECT_FALSE(fs::exists(refused));
    EXPECT_FALSE(*archive.store()->exists(2));
    EXPECT_EQ(placed("DBSID"), "000001");

    const fs::path pdf = dir / "sheet.pdf";
    ScriptedDriver driver;
    driver.answerPrintDialog({.pdfFile = pdf});
    driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(record_ids::kRecordOk)); });
    ASSERT_EQ(DruckenNachKonfigDatei(program, nullptr, configuration), 1);
    expectPrintedAsNumberTwo(pdf);
}

// The record is stored before the job; a job that then fails (here: a PDF in a folder that does not exist) leaves
// it stored, but not marked as printed.
TEST_F(ArchiveCommandsTest, APrintThatFailsAfterTheStoreLeavesTheRecordUnprinted) {
    ASSERT_EQ(saveWith("first"), 1);
    messages.answer = common::MessageAnswer::No;
    ScriptedDriver driver;
    driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
    driver.answerPrintDialog({.pdfFile = dir / "missing" / "sheet.pdf"});
    driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(record_ids::kRecordOk)); });
    EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
    ASSERT_TRUE(*archive.store()->exists(2));
    EXPECT_EQ((**archive.store()->header(2)).gedruckt, 0);
    EXPECT_EQ(program.document.Gedruckt, 0);
}

TEST_F(ArchiveCommandsTest, APrintThatStoresNothingPrintsNothing) {
    ASSERT_EQ(saveWith("first"), 1);
    // No to "replace?" proposes number 2; Cancel in Edit Record then, or Cancel to "replace?", stores nothing, so
    // no sheet may carry a number.
    const struct {
        const char* name;
        common::MessageAnswer answer;
        bool editRecordOpens;
    } cases[] = {
        {"Cancel in Edit Record", common::MessageAnswer::No, true},
        {"Cancel to replace", common::MessageAnswer::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = dir / "sheet.pdf";
        messages.answer = c.answer;
        ScriptedDriver driver;
        driver.onDialog("LUMO_DRUCK_SETUP_WD_DLG", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDOK)); });
        driver.answerPrintDialog({.pdfFile = pdf});
        if (c.editRecordOpens)
            driver.onDialog("ARCHIV_DATENSATZ", [](DialogDriver& d) { EXPECT_TRUE(d.click(IDCANCEL)); });
        EXPECT_EQ(printCommand(program, nullptr, DruckArt::Pages), 0);
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_FALSE(*archive.store()->exists(2));
        EXPECT_EQ(placed("DBSID"), "000001");
        EXPECT_EQ(program.document.Gedruckt, 0);
    }
    // The next save takes the number no sheet carries.
    messages.answer = common::MessageAnswer::No;
    ASSERT_EQ(saveWith("second"), 1);
    EXPECT_EQ(placed("DBSID"), "000002");
}

TEST_F(ArchiveCommandsTest, AReplacedCalculationKeepsTheTextsTypedBefore) {
    ASSERT_EQ(saveWith("Order 4711"), 1);
    // The customer's field on the form is cleared; the replace still offers what was stored.
    recordStore().setText(formTables().Plazierung, archivePlacementOf(archiveVariable("KUNDE")), "Inhalt", "");
    messages.answer = common::MessageAnswer::Yes;
    std::string order;
    ScriptedDriver driver;
    driver.onDialog("ARCHIV_DATENSATZ", [&](DialogDriver& d) {
        customerShown = textOf(d, record_ids::kText1);
        order = textOf(d, record_ids::kText2);
        EXPECT_TRUE(d.click(record_ids::kRecordOk));
    });
    ASSERT_EQ(archiveSaveCommand(program, nullptr), 1);
    EXPECT_EQ(customerShown, "O'Brien Mills");
    EXPECT_EQ(order, "Order 4711");
    EXPECT_EQ((**archive.store()->header(1)).texts[1], "Order 4711");
}

TEST_F(ArchiveCommandsTest, SaveRefusesWithoutConfigurationOrNumber) {
    fs::remove(dir / "kaldordb.sys");
    {
        ScriptedDriver driver;
        EXPECT_EQ(archiveSaveCommand(program, nullptr), 0);
        EXPECT_TRUE(driver.shownDialogs().empty());
        EXPECT_EQ(messages.texts().back(), "Keine Datenbank-Konfiguration");
    }
    recordStore().DeleteObjekt(formTables().Plazierung, archivePlacementOf(archiveVariable("DBSID")));
    EXPECT_EQ(archiveSaveCommand(program, nullptr), 0);
    EXPECT_EQ(messages.texts().back(), "ID-No. not found!");
    EXPECT_EQ(*archive.store()->highestId(), 0);
}

// A server archive that does not say which database it is gives its pages no folder: the save stores nothing, and
// no page lands in the picture directory itself.
TEST_F(ArchiveCommandsTest, ASaveWithoutTheArchivesPageFolderStoresNothing) {
    if (!platform::testing::postgresBinDirectory())
        GTEST_SKIP() << "PostgreSQL is not installed";
    auto server = makeArchive(ArchiveBackend::Postgres);
    ASSERT_TRUE(server);
    HostArchive onServer(&server->connection());
    common::ScopedInstall<CalculationArchive> installedServer{onServer};
    // The server's identity query fails on this connection.
    auto statement = platform::odbc::Statement::allocate(server->connection());
    ASSERT_TRUE(statement);
    for (const char* sql : {"CREATE OR REPLACE FUNCTION public.current_setting(text) RETURNS text LANGUAGE plpgsql AS "
                            "$$ BEGIN RAISE EXCEPTION 'no settings here'; END $$",
                            "SET search_path TO public, pg_catalog"})
        ASSERT_TRUE(statement.value().execute(sql)) << sql;
    ASSERT_FALSE(onServer.pageFolder());
    EXPECT_EQ(saveWith("lost"), 0);
    EXPECT_EQ(messages.texts().back(), noPageFolderText());
    EXPECT_FALSE(*onServer.store()->exists(1));
    EXPECT_TRUE(fs::is_empty(dir / "bild"));
    EXPECT_EQ(placed("DBSID"), "000001");
    ASSERT_TRUE(statement.value().execute("DROP FUNCTION public.current_setting(text)"));
}

TEST_F(ArchiveCommandsTest, LoadBringsTheValuesBackAndTheNumber) {
    ASSERT_EQ(saveWith("Order"), 1);
    setValue("KW", 99.0);
    recordStore().setText(formTables().Plazierung, archivePlacementOf(archiveVariable("KUNDE")), "Inhalt", "changed");
    // Another form is open: the load asks first (208); No leaves it as it is.
    program.document.document().header.FormularIdNr = 1;
    messages.answer = common::MessageAnswer::No;
    EXPECT_FALSE(LoadArchivedCalculation(program, 1, nullptr));
    EXPECT_EQ(value("KW"), 99.0);
    EXPECT_NE(messages.texts().back().find("does not coincide"), std::string::npos);
    messages.answer = common::MessageAnswer::Yes;
    ASSERT_TRUE(LoadArchivedCalculation(program, 1, nullptr));
    EXPECT_EQ(value("KW"), 7.5);
    EXPECT_EQ(value("SLIP"), 1.5e-7);
    EXPECT_EQ(placed("KUNDE"), "O'Brien Mills");
    EXPECT_EQ(placed("DBSID"), "000001");
    EXPECT_EQ(program.document.AktuelleBerechnungsNr, 1);
    EXPECT_FALSE(program.document.calculationNrOffered);
}

// A stored calculation speaks its language through SD_01 or an answer text; the load switches the form to that
// language's file when the form has one, and otherwise loads the values in the language shown.
TEST_F(ArchiveCommandsTest, ALoadSwitchesToTheFormsFileOfTheStoredLanguage) {
    const std::string french = languageFileName("Archiv.dlp", 36);
    ASSERT_EQ(french, "Archiv.fr_");
    const ObjNr formular = program.document.AktuellesFormular;
    recordStore().setText(formTables().Formular, formular, "Titel", "Transmission");
    recordStore().setText(formTables().Variable, archiveVariable("KW"), "Name", "Puissance");
    ASSERT_EQ(SprachTexteSpeichern(36, dir / "FORMULAR" / french, formular), 1);
    auto nameOfPower = [] {
        std::string name;
        recordStore().getText(formTables().Variable, archiveVariable("KW"), "Name", name);
        return name;
    };
    const struct {
        const char* name;
        ArchiveValue languageRow;
        bool fileThere;
        int language;
        const char* powerName;
    } cases[] = {
        {"SD_01 36 with the French file", {"SD_01", "", 36, 0, 0}, true, 36, "Puissance"},
        {"SD_01 36 without it", {"SD_01", "", 36, 0, 0}, false, 30, "Power"},
        {"the answer oui", {"KUNDE", "Oui", 0, 0, 0}, true, 36, "Puissance"},
    };
    long id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "FORMULAR" / french;
        const fs::path away = dir / "french.away";
        if (!c.fileThere)
            fs::rename(file, away);
        // The form as it is in its own file, shown in English.
        ASSERT_EQ(program.document.OnOpenDocument((dir / "FORMULAR" / "Archiv.dlp").string()), 1);
        program.document.document().AktuelleSprache = 30;
        ASSERT_EQ(nameOfPower(), "Power");
        ArchiveRecord stored;
        stored.archiveId = ++id;
        stored.formId = 104200;
        stored.formVersion = "2.0";
        stored.formName = "Archiv.dlp";
        // DBSID comes back as the number it is stored under, whatever text it was stored with.
        ASSERT_TRUE(archive.store()->write(
            stored, {c.languageRow, {"DBSID", "000099", 0, 0, 0}, {"KW", "9.5", 9.5, 0, 0}}, ArchiveSave::New));
        ASSERT_TRUE(LoadArchivedCalculation(program, id, nullptr));
        EXPECT_EQ(program.document.document().AktuelleSprache, c.language);
        EXPECT_EQ(nameOfPower(), c.powerName);
        EXPECT_EQ(value("KW"), 9.5);
        EXPECT_EQ(placed("DBSID"), platform::formatC("%06ld", id));
        if (!c.fileThere)
            fs::rename(away, file);
    }
    EXPECT_TRUE(messages.texts().empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(ArchiveCommandsTest, AStoredFormNameCannotLeaveTheFormDirectory) {
    ASSERT_EQ(saveWith("Order"), 1);
    auto statement = platform::odbc::Statement::allocate(database.connection());
    ASSERT_TRUE(statement);
    ASSERT_TRUE(statement.value().execute(
        "UPDATE \"BerechnungInfo\" SET \"bi_FormularName\" = '../Archiv.dlp', \"bi_MetalFilename\" = '../x'"));
    fs::copy_file(dir / "FORMULAR" / "Archiv.dlp", dir / "Archiv.dlp");
    dir.write("x", "outside");
    // The name is taken as its plain name inside the form directory.
    ASSERT_TRUE(LoadArchivedCalculation(program, 1, nullptr));
    EXPECT_EQ(program.document.FormularVerzeichnis, (dir / "FORMULAR").string());
    // Erase deletes nothing outside the picture directory.
    ArchiveListSetup setup{.user = "mi", .masterMode = true, .programDirectory = dir.path(),
                           .pictureDirectory = dir / "bild"};
    ScriptedDriver driver;
    driver.onDialog("ARCHIV_LISTE", [](DialogDriver& d) {
        EXPECT_TRUE(d.click(list_ids::kErase));
        EXPECT_TRUE(d.click(IDCANCEL));
    });
    messages.answer = common::MessageAnswer::Ok;
    runArchiveListDialog(nullptr, setup);
    EXPECT_FALSE(*archive.store()->exists(1));
    EXPECT_TRUE(fs::exists(dir / "x"));
}

TEST_F(ArchiveCommandsTest, TheConfigurationDialogLinksTextsInMasterModeOnly) {
    ScriptedDriver config;
    config.onDialog("DATENBANK_CONFIG_EDIT", [](DialogDriver& d) {
        EXPECT_EQ(textOf(d, config_ids::kLabel1), "Customer");
        EXPECT_EQ(itemOf(d, config_ids::kLink2, *d.dialog().currentSelection(config_ids::kLink2)), "Keine")
            << "an unlinked text shows Keine";
        EXPECT_TRUE(d.selectText(config_ids::kLink2, "KW"));
        EXPECT_TRUE(d.setText(config_ids::kLabel2, "Power"));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(databaseConfigCommand(program, nullptr), 1);
    const auto written = readDatabaseLinkLines(dir.path());
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)[1].kurz, "KW");
    EXPECT_EQ((*written)[1].label, "Power");
    EXPECT_EQ((*written)[3].kurz, "");
    program.session.BenutzerModus = 1;
    ScriptedDriver none;
    EXPECT_EQ(databaseConfigCommand(program, nullptr), 0);
    EXPECT_TRUE(none.shownDialogs().empty());
}

} // namespace
} // namespace host::testing
