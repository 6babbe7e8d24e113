// senderdb: its templates, the address dialog and load list through the scripted driver on a temporary address
// database, and the program as a process on a real exchange table.
#include "addressbook/common/testing/address_database_fixture.h"
#include "addressbook/senderdb/sender_profile.h"

#include "common/window/message_box_sink.h"
#include "platform/process/exchange_wait.h"
#include "platform/testing/capture_folder.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/template_check.h"
#include "platform/varxch/varxch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace addressbook {
namespace {

using platform::ui::DialogDriver;
using platform::ui::IDCANCEL;
using platform::ui::IDNO;
using platform::ui::IDOK;
using platform::ui::IDYES;
using platform::ui::ScriptedDriver;
using testing::AddressDatabaseFixture;

// Street and web are fixed, and department and the other fields stay empty. Later tests rely on
// the empty department.
AdressSatz address(std::string firma, std::string ort, std::string bearbeiter) {
    AdressSatz a;
    a.Firma = std::move(firma);
    a.Strasse = "Weg 2";
    a.Ort = std::move(ort);
    a.Bearbeiter = std::move(bearbeiter);
    a.Web_1 = "www.riemen.example";
    return a;
}

// A form's table with the nine sender variables (BEARB twice, as forms may hold it).
DLL6Variable slot(const std::string& name, double value, char status, const std::string& text) {
    // Zero-initialisation plus copying at most size-1 bytes leaves both arrays terminated, and
    // longer names or texts are cut.
    DLL6Variable v{};
    std::strncpy(v.Kurz, name.c_str(), sizeof v.Kurz - 1);
    v.Status = status;
    v.Wert = value;
    std::strncpy(v.Text, text.c_str(), sizeof v.Text - 1);
    return v;
}

using FormTable = std::vector<DLL6Variable>;

// Index 0 is P with value 10. Indices 1 to 9 are the nine sender variables in order, so 1 is
// _D_11, 3 is _D_13, 4 is BEARB, 5 is _D_15 and 9 is inet. Index 10 is a second BEARB with status
// 3 and value 7.
FormTable senderForm() {
    FormTable table{slot("P", 10, 2, "")};
    for (const char* name : {"_D_11", "_D_12", "_D_13", "BEARB", "_D_15", "_D_16", "_D_17", "mail2", "inet"})
        table.push_back(slot(name, 0, 2, std::string("form ") + name));
    table.push_back(slot("BEARB", 7, 3, "second"));
    return table;
}

class SenderDialog : public ::testing::Test {
protected:
    // The templates are loaded from the build directory before each test, so the scripted driver
    // can open the profile's dialogs.
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(platform::ui::loadProgramTemplates(senderProfile().dialogs, SUITE_BUILD_DIR));
    }

    // Returns the button that closed the address dialog, such as IDOK or IDCANCEL.
    int show(FormTable& table, int language) { return showAddressDialog(senderProfile(), book, table, language); }

    AddressDatabaseFixture fixture;
    // The book is built from the fixture's database, so `fixture` must stay declared above it.
    AddressBook book = fixture.book();
    common::MessageBoxSink boxes;
    // While the fixture lives, messages go out as message boxes, which the ScriptedDriver records
    // and answers.
    common::ScopedInstall<common::MessageSink> sink{boxes};
    platform::testing::CaptureFolder captures;
};

// Checks every template named by the profile, not only the two dialogs opened below.
TEST(SenderTemplates, EveryTemplateOpens) {
    platform::ui::testing::expectTemplatesServeProgram(senderProfile().dialogs);
}

TEST(SenderTexts, ListSortIgnoresCaseAndComparesAsText) {
    // The comparison is by text, not by number: '1' sorts before '9', so "10" comes first.
    EXPECT_LT(compareNoCase("10", "9"), 0);
    EXPECT_EQ(compareNoCase("Riemen AG", "RIEMEN ag"), 0);
    EXPECT_EQ(compareNoCase("\xC4pfel", "\xE4PFEL"), 0); // Windows-1252 capitals
    // A shorter text that is a prefix of the other sorts first.
    EXPECT_LT(compareNoCase("Ab", "abc"), 0);
    EXPECT_GT(compareNoCase("b", "A"), 0);
}

// Codes 0 and 40 have no entry of their own and fall back to the German dialogs; the other codes
// pick their own templates. Each case gets a fresh table and driver.
TEST_F(SenderDialog, ShowsTheFormsTextsInEveryLanguageAndWritesThemBackOnOk) {
    const struct {
        int language;
        const char* dialog;
        const char* caption;
        const char* save;
        const char* list;
        const char* listCaption;
    } cases[] = {
        {0, "SENDERDB_102", "Zervolan Absender", "Speichern", "SENDERDB_129", "Zervolan Laden"},
        {40, "SENDERDB_102", "Zervolan Absender", "Speichern", "SENDERDB_129", "Zervolan Laden"},
        {30, "SENDERDB_130", "Zervolan sender", "Save", "SENDERDB_134", "Zervolan Load"},
        {36, "SENDERDB_131",
         "Zervolan Exp\xE9"
         "diteur",
         "Sauvegarder", "SENDERDB_135",
         "Zervolan Exp\xE9"
         "diteur"},
        {109, "SENDERDB_133", "Dialog Remitente", "Escribir", "SENDERDB_137", "Zervolan Leer"},
        {112, "SENDERDB_132", "Zervolan Avs\xE4ndare", "Spara", "SENDERDB_136", "Zervolan L\xE4sa"},
    };
    for (const auto& c : cases) {
        auto table = senderForm();
        ScriptedDriver driver;
        // The dialog starts with the form's texts, and the default box is unchecked because the
        // temporary database holds no sender.
        driver.onDialog(c.dialog, [&](DialogDriver& d) {
            EXPECT_EQ(d.dialog().caption(), c.caption);
            EXPECT_EQ(d.dialog().text(address_control::kSave).value(), c.save);
            EXPECT_EQ(d.dialog().text(address_control::kCompany).value(), "form _D_11");
            // Both BEARB slots feed the clerk field, and index 10, read last, shows.
            EXPECT_EQ(d.dialog().text(address_control::kClerk).value(), "second"); // the later slot wins
            EXPECT_EQ(d.dialog().text(address_control::kWeb).value(), "form inet");
            EXPECT_FALSE(d.dialog().isChecked(address_control::kDefault).value());
            ASSERT_TRUE(d.capture(captures / (std::string("senderdb_") + c.dialog + ".png")));
            // Load opens the language's list, which the second handler checks and escapes before
            // this handler goes on.
            ASSERT_TRUE(d.click(address_control::kLoad)); // the list of the language, cancelled
            ASSERT_TRUE(d.setText(address_control::kCompany, "O'Neill & S\xF6hne"));
            // The edit holds 255 characters, so inet receives 255 'w' after OK.
            ASSERT_TRUE(d.setText(address_control::kWeb, std::string(300, 'w'))); // the edit keeps 255
            ASSERT_TRUE(d.click(IDOK));
        });
        driver.onDialog(c.list, [&](DialogDriver& d) {
            EXPECT_EQ(d.dialog().caption(), c.listCaption);
            ASSERT_TRUE(d.capture(captures / (std::string("senderdb_") + c.list + ".png")));
            d.escape();
        });
        EXPECT_EQ(show(table, c.language), IDOK);
        EXPECT_STREQ(table[1].Text, "O'Neill & S\xF6hne");
        EXPECT_EQ(std::strlen(table[9].Text), 255u);
        // OK writes the clerk text into both BEARB slots, index 4 and index 10.
        EXPECT_STREQ(table[4].Text, "second"); // every slot of a name gets the text
        EXPECT_STREQ(table[10].Text, "second");
        EXPECT_EQ(table[10].Status, 3); // status and value untouched
        EXPECT_EQ(table[10].Wert, 7);
        // P is not a sender variable and keeps its empty text.
        EXPECT_STREQ(table[0].Text, "");
    }
}

// Save stores the dialog's values at that moment: the form's company and clerk, and the typed
// place Ulm, as the default. Escape then drops the later company edit from the form, but the saved
// row remains.
TEST_F(SenderDialog, CancelAfterASaveKeepsTheFormButNotTheDatabase) {
    auto table = senderForm();
    ScriptedDriver driver;
    driver.onDialog("SENDERDB_130", [&](DialogDriver& d) {
        ASSERT_TRUE(d.check(address_control::kDefault, true));
        ASSERT_TRUE(d.setText(address_control::kPlace, "Ulm"));
        ASSERT_TRUE(d.click(address_control::kSave));
        ASSERT_TRUE(d.setText(address_control::kCompany, "changed"));
        d.escape();
    });
    driver.answerMessageBox(IDOK);
    EXPECT_EQ(show(table, 30), IDCANCEL);
    ASSERT_EQ(driver.messageBoxes().size(), 1u);
    // Language 30 picks the English save text, and the one message box is Save's confirmation.
    EXPECT_EQ(driver.messageBoxes()[0].text, "data safed");
    EXPECT_EQ(driver.messageBoxes()[0].caption, "ZERVOLAN");
    EXPECT_STREQ(table[1].Text, "form _D_11");
    auto def = book.LoadDefaultSender();
    ASSERT_TRUE(def && *def);
    EXPECT_EQ((*def)->Firma, "form _D_11");
    EXPECT_EQ((*def)->Ort, "Ulm");
    EXPECT_EQ((*def)->Bearbeiter, "second");
}

// A stored default whose company, place and clerk equal the form's texts makes the dialog open
// with the default box checked.
TEST_F(SenderDialog, ShowsTheStoredDefaultFlagOfTheFormsSender) {
    ASSERT_TRUE(book.SaveAddress(AddressTable::Absender, address("form _D_11", "form _D_13", "second"),
                                 DefaultChoice::MakeDefault));
    auto table = senderForm();
    ScriptedDriver driver;
    driver.onDialog("SENDERDB_102", [&](DialogDriver& d) {
        EXPECT_TRUE(d.dialog().isChecked(address_control::kDefault).value());
        d.escape();
    });
    // The result is ignored; only the checkbox's state is checked.
    show(table, 40);
}

// Characters outside Windows-1252 typed into a field are named when the values are taken, by Save as by OK;
// nothing is stored in their place: no row, no moved default flag, no form text.
TEST_F(SenderDialog, TextTheAddressesCannotHoldIsRefusedWithTheCharacterNamed) {
    // This default must survive every refused input.
    ASSERT_TRUE(book.SaveAddress(AddressTable::Absender, address("Riemen GmbH", "Kiel", "Ott"),
                                 DefaultChoice::MakeDefault));
    struct Case {
        int control;
        const char* typed; // UTF-8
        int button;
        const char* refusal;
    };
    // Positions are counted in characters, not bytes. "Ann " is four characters, so the emoji is
    // character 5 even though it takes four UTF-8 bytes.
    const Case cases[] = {
        {address_control::kCompany,
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA SA",
         address_control::kSave,
         "This field cannot store the character U+0141 (character 1 of the text). Please replace it."},
        {address_control::kPlace, "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", IDOK,
         "This field cannot store the character U+041C (character 1 of the text). Please replace it."},
        {address_control::kClerk, "Ann \xF0\x9F\x98\x80", address_control::kSave,
         "This field cannot store the character U+1F600 (character 5 of the text). Please replace it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        auto table = senderForm();
        // A copy of the table, compared text by text after the dialog closes.
        const auto before = table;
        ScriptedDriver driver;
        driver.onDialog("SENDERDB_130", [&](DialogDriver& d) {
            // The default box is checked so that a save that went through would move the flag away
            // from Riemen GmbH.
            ASSERT_TRUE(d.check(address_control::kDefault, true));
            ASSERT_TRUE(d.setUnicodeText(c.control, c.typed));
            ASSERT_TRUE(d.click(c.button));
            // The refusal keeps the dialog open, so escape is what closes it, with IDCANCEL.
            EXPECT_TRUE(d.dialog().isOpen());
            d.escape();
        });
        driver.answerMessageBox(IDOK);
        EXPECT_EQ(show(table, 30), IDCANCEL);
        ASSERT_EQ(driver.messageBoxes().size(), 1u);
        EXPECT_EQ(driver.messageBoxes()[0].text, c.refusal);
        for (size_t i = 0; i < table.size(); ++i)
            EXPECT_STREQ(table[i].Text, before[i].Text);
        // Still one row, so neither Save nor OK inserted the refused text.
        EXPECT_EQ(book.listAll(AddressTable::Absender).value().size(), 1u);
        auto def = book.LoadDefaultSender();
        ASSERT_TRUE(def && *def);
        EXPECT_EQ((*def)->Firma, "Riemen GmbH");
    }
}

TEST_F(SenderDialog, LoadListsSortsDeletesAndLoadsTheChosenSender) {
    // Each save yields the new row's ID; `gone` is used later to delete that sender and to check
    // it is gone.
    auto nine = book.SaveAddress(AddressTable::Absender, address("beta", "Ulm", "Maier"));
    auto ten = book.SaveAddress(AddressTable::Absender, address("Alpha", "Bonn", "Roth"), DefaultChoice::MakeDefault);
    auto gone = book.SaveAddress(AddressTable::Absender, address("Gamma", "Kiel", "Wulf"));
    ASSERT_TRUE(nine && ten && gone);
    auto table = senderForm();
    ScriptedDriver driver;
    driver.onDialog("SENDERDB_102", [&](DialogDriver& d) {
        // The list handler runs inside this click. After its double-click loads Alpha, the checks
        // below see the loaded values.
        ASSERT_TRUE(d.click(address_control::kLoad));
        // Alpha was loaded with its flag; OK writes it into the form.
        EXPECT_EQ(d.dialog().text(address_control::kCompany).value(), "Alpha");
        // The stored empty text replaces the form's.
        EXPECT_EQ(d.dialog().text(address_control::kDepartment).value(), "");
        EXPECT_TRUE(d.dialog().isChecked(address_control::kDefault).value());
        ASSERT_TRUE(d.click(IDOK));
    });
    driver.onDialog("SENDERDB_129", [&](DialogDriver& d) {
        auto& list = d.dialog();
        using list_control::kList;
        EXPECT_EQ(list.caption(), "Zervolan Laden");
        // Three rows, with company in column 1 and clerk in column 2; row 2 is Gamma, whose clerk
        // is Wulf.
        ASSERT_EQ(list.count(kList).value(), 3);
        // Sorted by company, ascending, without regard to case; the first row selected.
        EXPECT_EQ(list.itemText(kList, 0, 1).value(), "Alpha");
        EXPECT_EQ(list.itemText(kList, 1, 1).value(), "beta");
        EXPECT_EQ(list.itemText(kList, 2, 2).value(), "Wulf");
        EXPECT_EQ(list.selectedItems(kList).value(), std::vector<int>{0});
        ASSERT_TRUE(d.capture(captures / "senderdb_SENDERDB_129_sorted.png"));
        // A header click toggles the direction: the first sorts descending, the next ascending again.
        ASSERT_TRUE(d.clickColumn(kList, 1));
        // Descending by company, Gamma now leads.
        EXPECT_EQ(list.itemText(kList, 0, 1).value(), "Gamma");
        ASSERT_TRUE(d.clickColumn(kList, 1));
        EXPECT_EQ(list.itemText(kList, 0, 1).value(), "Alpha");
        // Another column sorts in the direction of one more toggle: IDs descending, compared as text.
        ASSERT_TRUE(d.clickColumn(kList, 0));
        // After the third toggle the sort is descending, so the ID of the sender saved last is
        // expected first.
        EXPECT_EQ(list.itemText(kList, 0, 0).value(), std::to_string(*gone));
        // Delete Gamma, now the first row: No keeps it, Yes deletes it.
        ASSERT_TRUE(d.select(kList, 0));
        // The first delete is answered No by the first queued answer, so the count stays 3. The
        // second is answered Yes.
        ASSERT_TRUE(d.click(list_control::kDelete));
        EXPECT_EQ(list.count(kList).value(), 3);
        ASSERT_TRUE(d.click(list_control::kDelete));
        EXPECT_EQ(list.count(kList).value(), 2);
        // The delete also clears the selection, which the OK below depends on.
        ASSERT_TRUE(list.selectedItems(kList).value().empty());
        ASSERT_TRUE(d.click(IDOK)); // nothing selected: the message, the list stays
        ASSERT_TRUE(list.isOpen());
        // With Gamma deleted and IDs still descending, row 0 is Alpha, and the double-click loads
        // it into the address dialog.
        ASSERT_TRUE(d.doubleClick(kList, 0));
    });
    // The answers are used in order: No to the first delete, Yes to the second, OK to the "choose
    // first" message.
    driver.answerMessageBox(IDNO).answerMessageBox(IDYES).answerMessageBox(IDOK);
    EXPECT_EQ(show(table, 40), IDOK);
    EXPECT_STREQ(table[1].Text, "Alpha");
    // Index 3 is _D_13 and gets Alpha's place. Index 5 is _D_15, whose form text is replaced by
    // the stored empty department.
    EXPECT_STREQ(table[3].Text, "Bonn");
    EXPECT_STREQ(table[5].Text, "");
    EXPECT_FALSE(*book.LoadAddressById(AddressTable::Absender, *gone));
    ASSERT_GE(driver.messageBoxes().size(), 3u);
    EXPECT_EQ(driver.messageBoxes()[0].text, "L\xF6schen?");
    // Message 1 is the second delete question; messages 0 and 2 are the delete question and the
    // no-selection notice in German, for language 40.
    EXPECT_EQ(driver.messageBoxes()[2].text, "Bitte erst ausw\xE4hlen!");
}

} // namespace
} // namespace addressbook
