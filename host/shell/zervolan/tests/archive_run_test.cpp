// The calculation archive in a real ZERVOLAN run over a copy of the suite whose archive the installation's own
// program registered: a full print stores the calculation marked as printed, and opening another form over a
// changed calculation asks to store it first.
#include "dialog_ids/ARCHIV_DATENSATZ.h"
#include "dialog_ids/DATENBANK_CONFIG_EDIT.h"
#include "host/data/archive_store.h"
#include "host/shell/zervolan/tests/project_form_road.h"
#include "host/shell/zervolan/tests/zervolan_process.h"
#include "platform/odbc/connection.h"
#include "platform/odbc/data_source.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/ui/testing/script_lines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;
namespace config_ids = dialog_ids::datenbank_config_edit;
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
        QProcess registering;
        registering.start(QString::fromStdString((dir / "register_calculation_archive").string()), {});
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
    Stored stored(long archiveId) {
        Stored out;
        auto environment = platform::odbc::Environment::create();
        EXPECT_TRUE(environment) << environment.error();
        if (!environment)
            return out;
#ifdef SUITE_SQLITE_ODBC_DRIVER
        auto text =
            platform::odbc::sqliteConnectionString(dir / "WSTDBS" / "KaldorBerechnung.mdb", SUITE_SQLITE_ODBC_DRIVER);
#else
        auto text = platform::odbc::sqliteConnectionString(dir / "WSTDBS" / "KaldorBerechnung.mdb");
#endif
        EXPECT_TRUE(text) << text.error();
        if (!text)
            return out;
        auto connection = platform::odbc::Connection::openConnectionString(*environment, *text);
        EXPECT_TRUE(connection) << connection.error();
        if (!connection)
            return out;
        platform::odbc::Connection open = std::move(connection).value();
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
// marked "J" with the text typed into the record and the pages' image; the archive dialog lists it.
TEST_F(ArchiveRun, AFullPrintStoresTheCalculationAsPrinted) {
    const fs::path list = dir / "archive-list.png";
    const fs::path record = dir / "archive-record.png";
    const std::string script = kDesign + printAllPagesTo("printed.pdf") + "dialog ARCHIV_DATENSATZ\ncapture " +
                               record.string() + "\n" + scriptLine("text", record_ids::kText4, "Order 4711") +
                               scriptLine("click", record_ids::kRecordOk) + "dialog DATENBANK_CONFIG_EDIT\n" +
                               scriptLine("text", config_ids::kLabel5, "Power") +
                               scriptLine("selecttext", config_ids::kLink5, "P") +
                               "click 1\n"
                               "dialog ARCHIV_LISTE\ncapture " +
                               list.string() +
                               "\nclick 2\n"
                               "window main\n" +
                               kAssistantButton + "menu 40058\nmenu 57607\nmenu 40057\nmenu 57603\nclose\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script, testing::StartLogin::AsTestMaster), 0);
    const std::string log = file("ui.log");
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog ARCHIV_DATENSATZ"), std::string::npos) << log;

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
    for (const fs::path& png : {list, record})
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull()) << png;
    keep(list, "archive-run-list.png");
    keep(record, "archive-run-record.png");
}

// User mode: another form opened over the designed calculation asks whether to store it; Yes stores it, not
// printed, before the other form opens.
TEST_F(ArchiveRun, OpeningAnotherFormOverAChangedCalculationAsksAndStoresIt) {
    const std::string script = kDesign + "filedialog " + (dir / "FORMULAR" / "Crestil.dlp").string() +
                               "\nmessagebox yes\n"
                               "dialog ARCHIV_DATENSATZ\n" +
                               scriptLine("text", record_ids::kText4, "Before Crestil") +
                               scriptLine("click", record_ids::kRecordOk) + "window main\n" + kAssistantButton +
                               "menu 57601\nclose\n";
    EXPECT_EQ(runHost("us_keil2.dlp", script), 0);
    const std::string log = file("ui.log");
    EXPECT_EQ(log.find("failure"), std::string::npos) << log;
    EXPECT_NE(log.find("Do you want to save the calculation?"), std::string::npos) << log;
    const Stored archived = stored(1);
    ASSERT_TRUE(archived.header) << log;
    EXPECT_EQ(archived.header->gedruckt, 0);
    EXPECT_EQ(archived.header->formName, "us_keil2.dlp");
    EXPECT_EQ(archived.header->texts[3], "Before Crestil");
    EXPECT_DOUBLE_EQ(valueOf(archived.values, "P"), 10);
    EXPECT_EQ(archived.highest, 1);
}

} // namespace
} // namespace host
