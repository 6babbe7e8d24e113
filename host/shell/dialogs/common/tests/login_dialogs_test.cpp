// The login dialogs and the new-password dialogs through the scripted driver.
#include "host/shell/dialogs/common/login_dialogs.h"

#include "common/testing/recording_messages.h"
#include "dialog_ids/BENUTZER_NAME.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/login.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

using namespace dialog_ids::benutzer_name;
using namespace platform::ui;

// A screenshot is saved only when SUITE_CAPTURE_DIR is set in the environment; otherwise nothing
// is written.
void keepCapture(DialogDriver& d, const char* name) {
    if (const char* keep = std::getenv("SUITE_CAPTURE_DIR")) {
        EXPECT_TRUE(d.capture(std::filesystem::path(keep) / name));
    }
}

// Each test first builds the dialogs from the build directory's resources; registerShellDialogs
// has to succeed before any dialog can open.
class LoginDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerShellDialogs(SUITE_BUILD_DIR));
    }
    // AskUserName changes the session, and the tests check its name, mode and access levels
    // afterwards.
    HostSession session;
    PasswordStore passwords; // the delivered ones
    // Records the message boxes raised during a test instead of showing them, so texts can be
    // compared exactly.
    common::testing::RecordingMessages messages;
};

TEST_F(LoginDialogTest, TheStartLoginWantsANameAndGivesTheUserMode) {
    ScriptedDriver driver;
    // The callback runs when the dialog with this resource name opens. The start login has no
    // password field at all.
    driver.onDialog("START_BENUTZER_NAME", [](DialogDriver& d) {
        EXPECT_FALSE(d.dialog().hasControl(kPassword));
        EXPECT_EQ(*d.dialog().text(kDate), loginDate());
        // OK with an empty name keeps the dialog open and puts the focus back on the name field.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "an empty name keeps the dialog";
        EXPECT_EQ(d.dialog().focusedControl(), kName);
        // 31 characters are typed, but the field keeps only the first 30.
        EXPECT_TRUE(d.type(kName, std::string(31, 'n')));
        keepCapture(d, "START_BENUTZER_NAME.png");
        d.enter();
    });
    // The session starts in mode 0, and a successful start login must switch it to mode 1.
    session.BenutzerModus = 0;
    EXPECT_EQ(AskUserName(session, passwords, true, nullptr), 1);
    EXPECT_EQ(session.BenutzerName, std::string(30, 'n')) << "the field takes 30 characters";
    EXPECT_EQ(session.BenutzerModus, 1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoginDialogTest, ANameOutsideWindows1252IsRefusedWithTheCharacterNamed) {
    ScriptedDriver driver;
    driver.onDialog("START_BENUTZER_NAME", [](DialogDriver& d) {
        // Text is set as Unicode directly, because typing could not bring a character the code
        // page lacks. The refusal names the first such character's code point and its position.
        ASSERT_TRUE(d.setUnicodeText(kName, "\xD0\x9C\xD0\xBE\xD1\x81"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "nothing stored as \"???\"";
        EXPECT_TRUE(d.setText(kName, "Ott"));
        d.enter();
    });
    EXPECT_EQ(AskUserName(session, passwords, true, nullptr), 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"This field cannot store the character U+041C (character 1 "
                                                         "of the text). Please replace it."});
    EXPECT_EQ(session.BenutzerName, "Ott");
}

TEST_F(LoginDialogTest, CancellingALoginChangesNothing) {
    // The session starts in mode 0 with level 1 access. Escape in either dialog must leave all
    // three fields unchanged.
    session = {.BenutzerModus = 0, .BenutzerName = "Maier", .accessLevel1 = true};
    for (const char* name : {"START_BENUTZER_NAME", "BENUTZER_NAME"}) {
        ScriptedDriver driver;
        driver.onDialog(name, [](DialogDriver& d) {
            EXPECT_TRUE(d.setText(kName, "Other"));
            d.escape();
        });
        // The first letter of the dialog name picks the start flag: 'S' means the start login.
        EXPECT_EQ(AskUserName(session, passwords, name[0] == 'S', nullptr), 0) << name;
        EXPECT_EQ(session.BenutzerName, "Maier");
        EXPECT_EQ(session.BenutzerModus, 0);
        EXPECT_TRUE(session.accessLevel1);
    }
}

TEST_F(LoginDialogTest, TheNewLoginTakesThePasswordAndRefusesAWrongOne) {
    struct Case {
        const char* typed;
        int mode;
        bool level1;
        bool level2;
    };
    // Each case pairs a typed password with the expected mode and levels. The first gives mode 0
    // with no level, the second mode 1 with level 1, the third mode 1 with level 2, and the empty
    // one mode 1 with neither.
    const Case cases[] = {
        {"Kobalt", 0, false, false}, {"tewb", 1, true, false}, {"kir38", 1, false, true}, {"", 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Resetting for every case keeps one case's mode and levels from carrying into the next.
        session = {.BenutzerModus = 0, .BenutzerName = "Maier", .accessLevel1 = true};
        messages.clear();
        ScriptedDriver driver;
        driver.onDialog("BENUTZER_NAME", [&](DialogDriver& d) {
            // The new login opens with the session's current name already filled in.
            EXPECT_EQ(*d.dialog().text(kName), "Maier");
            EXPECT_EQ(*d.dialog().text(kDate), loginDate());
            // A wrong password first: refused with a message, the dialog stays.
            EXPECT_TRUE(d.type(kPassword, "Kobalt1"));
            EXPECT_TRUE(d.click(IDOK));
            EXPECT_TRUE(d.dialog().isOpen());
            // A refused password empties the password field.
            EXPECT_EQ(*d.dialog().text(kPassword), "");
            EXPECT_TRUE(d.setText(kName, "Schulz"));
            EXPECT_TRUE(d.type(kPassword, c.typed));
            // Only the first case matches, so a single screenshot is written.
            if (c.typed[0] == 'K')
                keepCapture(d, "BENUTZER_NAME.png");
            EXPECT_TRUE(d.click(IDOK));
        });
        EXPECT_EQ(AskUserName(session, passwords, false, nullptr), 1);
        // Exactly one message is expected, from the refused first attempt; in every case the
        // second attempt is accepted.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kWrongPassword});
        EXPECT_EQ(session.BenutzerName, "Schulz");
        EXPECT_EQ(session.BenutzerModus, c.mode);
        EXPECT_EQ(session.accessLevel1, c.level1);
        EXPECT_EQ(session.accessLevel2, c.level2);
    }
}

TEST_F(LoginDialogTest, ThePasswordFieldTakesTenCharacters) {
    ScriptedDriver driver;
    driver.onDialog("BENUTZER_NAME", [](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kName, "Maier"));
        EXPECT_TRUE(d.type(kPassword, "Kobaltkobal"));
        // Eleven characters are typed and ten are kept. The field is then emptied, and OK with no
        // password still returns 1.
        EXPECT_EQ(d.dialog().text(kPassword)->size(), 10u);
        EXPECT_TRUE(d.setText(kPassword, ""));
        EXPECT_TRUE(d.click(IDOK));
    });
    EXPECT_EQ(AskUserName(session, passwords, false, nullptr), 1);
}

// A new password typed into MASTERNAME_EINGABE; `repeat` answers MASTERNAME_WIEDERHOLUNG when not null.
struct PasswordCase {
    const char* entry;
    const char* repeat;
    // The one message text expected after the refusal.
    const char* message;
};

TEST_F(LoginDialogTest, ANewPasswordIsTypedTwiceWithoutBlanks) {
    const PasswordCase refused[] = {
        {"Neu 1", nullptr, kPasswordBlanks},
        {"Neu1", "Neu2", kPasswordsDiffer},
        {"Neu1", "neu1", kPasswordsDiffer},
        {"Neu1", "Neu 1", kPasswordBlanks}, // in the repetition
    };
    for (const PasswordCase& c : refused) {
        SCOPED_TRACE(std::string(c.entry) + " / " + (c.repeat ? c.repeat : "-"));
        messages.clear();
        ScriptedDriver driver;
        // click(IDOK) returns only after any scripted repetition has run. In every refused case
        // the entry dialog is still open afterwards, so Escape gives it up.
        driver.onDialog("MASTERNAME_EINGABE", [&](DialogDriver& d) {
            EXPECT_TRUE(d.type(kName, c.entry));
            EXPECT_TRUE(d.click(IDOK));
            EXPECT_TRUE(d.dialog().isOpen());
            d.escape();
        });
        // Only the cases that get past the blank check in the entry reach a repetition dialog.
        if (c.repeat)
            driver.onDialog("MASTERNAME_WIEDERHOLUNG", [&](DialogDriver& d) {
                EXPECT_TRUE(d.type(kName, c.repeat));
                d.enter();
                // A blank in the repetition keeps it open: Escape gives up the repetition.
                if (d.dialog().isOpen())
                    d.escape();
            });
        std::string password = "before";
        EXPECT_EQ(enterNewPassword(password, nullptr), 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
        // A refused entry leaves the caller's string untouched.
        EXPECT_EQ(password, "before");
    }

    // Ten Windows-1252 characters: "Zink", a-umlaut, the euro sign and four digits.
    const std::string ten = "Zink\xe4\x80"
                            "1234";
    ScriptedDriver driver;
    driver.onDialog("MASTERNAME_EINGABE", [&](DialogDriver& d) {
        // OK with nothing typed keeps the dialog open.
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen()) << "an empty password keeps the dialog";
        // Eleven characters are typed, and the field keeps ten.
        EXPECT_TRUE(d.type(kName, ten + "5"));
        EXPECT_EQ(*d.dialog().text(kName), ten) << "ten characters";
        keepCapture(d, "MASTERNAME_EINGABE.png");
        EXPECT_TRUE(d.click(IDOK));
    });
    driver.onDialog("MASTERNAME_WIEDERHOLUNG", [&](DialogDriver& d) {
        EXPECT_TRUE(d.type(kName, ten));
        keepCapture(d, "MASTERNAME_WIEDERHOLUNG.png");
        d.enter();
    });
    std::string password;
    messages.clear();
    // Both entries match, so the call returns 1 with no message and hands back the ten characters.
    EXPECT_EQ(enterNewPassword(password, nullptr), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(password, ten);
}

TEST_F(LoginDialogTest, ANewPasswordOutsideWindows1252IsRefused) {
    ScriptedDriver driver;
    driver.onDialog("MASTERNAME_EINGABE", [](DialogDriver& d) {
        // Pasted text may hold characters the code page lacks; typing cannot bring them.
        auto* edit = d.dialog().qtWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Writing to the QLineEdit directly bypasses the driver's typing, which could not produce
        // this text.
        edit->setText(QString::fromUtf8("Zink\xc5\x82"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.dialog().isOpen());
        d.escape();
    });
    std::string password;
    EXPECT_EQ(enterNewPassword(password, nullptr), 0);
    // OK refuses the text with the code-page message, and Escape then returns 0.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kPasswordCodePage});
}

TEST_F(LoginDialogTest, ThePasswordChangeIsForTheMasterModeAndHoldsAtOnce) {
    platform::testing::TempDir dir;
    // The store is backed by a file in the temporary directory, so the change can be checked
    // through it.
    PasswordStore store(dir / kPasswordFileName);
    session.BenutzerModus = 1;
    {
        // No dialog is scripted; in mode 1 changeMasterPassword returns 0.
        ScriptedDriver driver; // no dialog in user mode
        EXPECT_EQ(changeMasterPassword(session, store, nullptr), 0);
    }
    session.BenutzerModus = 0;
    ScriptedDriver driver;
    driver.onDialog("MASTERNAME_EINGABE", [](DialogDriver& d) {
        EXPECT_TRUE(d.type(kName, "Zink12"));
        d.enter();
    });
    driver.onDialog("MASTERNAME_WIEDERHOLUNG", [](DialogDriver& d) {
        EXPECT_TRUE(d.type(kName, "Zink12"));
        d.enter();
    });
    EXPECT_EQ(changeMasterPassword(session, store, nullptr), 1);
    // The new master password holds immediately after the call, and the previous one no longer
    // matches.
    EXPECT_TRUE(store.matches(PasswordKind::Master, "Zink12"));
    EXPECT_FALSE(store.matches(PasswordKind::Master, "Kobalt"));
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace host
