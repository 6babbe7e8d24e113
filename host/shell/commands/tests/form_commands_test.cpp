// The form-file and language commands on a running program: the save question before a form is replaced, a new
// form, the form information and change, new languages and the language switch.
#include "host/shell/commands/form_commands.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/commands/header_mode.h"

#include "common/project_forms.h"
#include "common/testing/recording_messages.h"
#include "dialog_ids/D_ANDERN.h"
#include "dialog_ids/D_F_INFO.h"
#include "dialog_ids/D_NEU.h"
#include "dialog_ids/SPRACH_EINGABE.h"
#include "host/data/host_connections.h"
#include "host/data/program_calls.h"
#include "host/data/user_dll_calls.h"
#include "host/draw/form_records.h"
#include "host/model/form_builder.h"
#include "host/model/form_file.h"
#include "host/model/klasse_image.h"
#include "host/model/language_files.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/dialogs/form/form_dialogs.h"
#include "platform/base/program_dir.h"
#include "platform/base/text_file.h"
#include "platform/testing/sqlite_data_source.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <set>

namespace host {
namespace {

using common::MessageAnswer;
using namespace dialog_ids::d_andern;
using namespace dialog_ids::d_f_info;
using namespace dialog_ids::d_neu;
using namespace dialog_ids::sprach_eingabe;
using namespace platform::ui;

// Fixture: sets the program directory to a temporary folder holding a language table and a
// FORMULAR folder, then starts the program. TearDown removes the file chooser and restores the
// program directory, so no later test inherits either.
class FormCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::testing::testApplication();
        ASSERT_TRUE(registerFormDialogs(SUITE_BUILD_DIR));
        previousProgramDirectory = platform::programDirectory();
        platform::setProgramDirectory(dir.path());
        // The language table has a header row, then one name and number per row with CRLF endings.
        // The language tests below use the numbers 40, 30 and 36.
        dir.write("sprachen.tab", "Sprache Nummer\r\nDeutsch 40\r\nEnglish 30\r\nFran\xE7"
                                  "ais 36\r\n");
        // A placeholder file makes FORMULAR exist as the forms' directory before the program
        // starts.
        dir.write("FORMULAR/.keep", "");
        ASSERT_TRUE(program.start({}, dir.path()));
        messages.clear();
    }
    void TearDown() override {
        setFileChooser(nullptr);
        platform::setProgramDirectory(previousProgramDirectory);
    }

    // Saves a small form as FORMULAR/name and opens it.
    std::filesystem::path openForm(const std::string& name, int elementsFirst = 0) {
        const auto path = dir / "FORMULAR" / name;
        {
            FormDocument scratch;
            scratch.createFormKlassen();
            // The scratch document takes the program's settings, so the save writes the file the
            // way the program would.
            scratch.settings = program.document.document().settings;
            CurrentFormDocument current(scratch);
            FormBuilder form;
            form.header(7, "1.0");
            form.formular({.Titel = "Pump", .Beschreib = "Two pulleys"});
            for (int k = 0; k < elementsFirst; ++k)
                form.element({.Typ = 'L', .x1 = 10, .y1 = 10 * k, .x2 = 100, .y2 = 10 * k});
            const ObjNr p = form.variable({.Name = "Power", .Kurz = "P", .Einheit = "kW", .wert = 7.5});
            form.place(p, {.x = 40, .y = 60});
            form.text({.Inhalt = "Drive", .x = 40, .y = 20});
            EXPECT_EQ(form.save(path.string()), 1);
        }
        // Loading must return 1, so every test begins with this form open and its file name set.
        EXPECT_EQ(program.document.LoadFormIntoView(path.string()), 1);
        return path;
    }

    std::string text(KlasseHandle klasse, ObjNr nr, std::string_view name) {
        std::string value;
        recordStore().getText(klasse, nr, name, value);
        return value;
    }
    std::string titel() { return text(formTables().Formular, program.document.AktuellesFormular, "Titel"); }
    // Each form built by openForm has a single variable, so the first Variable record is the
    // power.
    ObjNr power() { return recordStore().NextObjekt(formTables().Variable, 0); }

    platform::testing::TempDir dir;
    std::filesystem::path previousProgramDirectory;
    common::testing::RecordingMessages messages;
    HostProgram program;
};

// The save question with changed values, for each mode, answer and file-dialog reply. The rows
// cover which file, if any, gets written and whether the caller may go on.
TEST_F(FormCommandsTest, TheSaveQuestionSavesWhereTheModeSays) {
    struct Case {
        const char* name;
        int mode;
        MessageAnswer answer;
        const char* chosen; // the user-mode file dialog's answer; nullptr: none installed
        bool goesOn;
        const char* written; // file written beside the form, or nullptr
        SaveQuestion question = SaveQuestion::YesNo;
    };
    const Case cases[] = {
        {"No", 1, MessageAnswer::No, nullptr, true, nullptr},
        {"master mode saves the form", 0, MessageAnswer::Yes, nullptr, true, "PUMP.DLP"},
        {"user mode proposes 1_", 1, MessageAnswer::Yes, nullptr, true, "1_PUMP.DLP"},
        {"user mode takes the chosen file", 1, MessageAnswer::Yes, "OTHER.DLP", true, "OTHER.DLP"},
        {"user mode cancelled", 1, MessageAnswer::Yes, "", false, nullptr},
        {"the save fails", 1, MessageAnswer::Yes, "missing/X.DLP", false, nullptr},
        {"user mode never writes over the form's own file", 1, MessageAnswer::Yes, "PUMP.DLP", false, nullptr},
        {"Cancel when the program ends", 1, MessageAnswer::Cancel, nullptr, false, nullptr, SaveQuestion::YesNoCancel},
        {"user mode when the program ends", 1, MessageAnswer::Yes, nullptr, true, "1_PUMP.DLP",
         SaveQuestion::YesNoCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reopens PUMP.DLP and removes the files earlier cases wrote, so the exists
        // checks reflect only this case.
        const auto path = openForm("PUMP.DLP");
        std::filesystem::remove(dir / "FORMULAR" / "1_PUMP.DLP");
        std::filesystem::remove(dir / "FORMULAR" / "OTHER.DLP");
        // The form file's timestamp is taken before the question, to prove below that only the
        // master-mode save touches it.
        const auto before = std::filesystem::last_write_time(path);
        // Changing the first value record and raising WerteGeaendert gives the form an unsaved
        // calculation, which is what triggers the question.
        recordStore().setDouble(formTables().VarWert, recordStore().NextObjekt(formTables().VarWert, 0), "Wert", 9);
        program.document.WerteGeaendert = 1;
        program.session.BenutzerModus = c.mode;
        messages.clear();
        messages.answer = c.answer;
        if (c.chosen) {
            // The chooser checks that the user-mode save asks in FORMULAR and proposes "1_" plus
            // the form name. An empty choice returns no file, which cancels the save.
            setFileChooser([&](const Window*, const FileRequest& request) -> std::optional<FileChoice> {
                EXPECT_EQ(request.kind, FileRequest::Kind::Save);
                EXPECT_EQ(request.directory, (dir / "FORMULAR").string());
                EXPECT_EQ(request.proposedName, "1_PUMP.DLP");
                if (std::string(c.chosen).empty())
                    return std::nullopt;
                return FileChoice{(dir / "FORMULAR" / c.chosen).string()};
            });
        } else {
            setFileChooser(nullptr);
        }
        // The scripted driver counts beeps. The question comes with exactly one beep.
        ScriptedDriver driver;
        EXPECT_EQ(askToSaveChanges(program, nullptr, c.question), c.goesOn);
        EXPECT_EQ(driver.beeps(), 1);
        EXPECT_EQ(messages.boxes().front(), "Do you want to save the calculation?");
        if (c.written) {
            EXPECT_TRUE(std::filesystem::exists(dir / "FORMULAR" / c.written));
        }
        // Only the master-mode case names PUMP.DLP as written. Every other case must leave the
        // form's own file with its old timestamp.
        if (!c.written || std::string(c.written) != "PUMP.DLP") {
            EXPECT_EQ(std::filesystem::last_write_time(path), before) << "the form's own file stays";
        }
    }
}

TEST_F(FormCommandsTest, NewFormAfterTheQuestion) {
    openForm("PUMP.DLP");
    program.document.WerteGeaendert = 1;
    {
        // A new form is the master's: user mode asks nothing and opens no dialog.
        ScriptedDriver none;
        // The mode is still whatever the program started with. New Form returns 0 there without a
        // question or a dialog.
        EXPECT_EQ(newFormCommand(program, nullptr), 0);
        EXPECT_TRUE(none.shownDialogs().empty());
        EXPECT_TRUE(messages.boxes().empty());
    }
    program.session.BenutzerModus = 0;
    // Answering No drops the changed values, so the new form opens without a save.
    messages.answer = MessageAnswer::No;
    ScriptedDriver driver;
    std::string directory;
    // The handler records the directory the dialog proposes and enters the name FAN. The program
    // adds .DLP, as the file-name check below shows.
    driver.onDialog("D_NEU", [&](DialogDriver& d) {
        directory = *d.dialog().text(kNewDirectory);
        EXPECT_TRUE(d.setText(kNewName, "FAN"));
        EXPECT_TRUE(d.setText(kNewTitle, "Fan"));
        d.enter();
    });
    EXPECT_EQ(newFormCommand(program, nullptr), 1);
    EXPECT_EQ(messages.boxes(), std::vector<std::string>{"Do you want to save the calculation?"});
    EXPECT_EQ(directory, program.document.document().settings.FormularOrdner);
    EXPECT_EQ(program.document.FormularDateiName, "FAN.DLP");
    EXPECT_EQ(titel(), "Fan");
    // A freshly made form starts with no unsaved values.
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    // Cancel in the dialog keeps the form.
    ScriptedDriver cancel;
    // Escape in D_NEU returns 0 and leaves FAN.DLP open.
    cancel.onDialog("D_NEU", [](DialogDriver& d) { d.escape(); });
    EXPECT_EQ(newFormCommand(program, nullptr), 0);
    EXPECT_EQ(program.document.FormularDateiName, "FAN.DLP");
}

TEST_F(FormCommandsTest, CloseAndOpenAskFirst) {
    const auto path = openForm("PUMP.DLP");
    program.document.WerteGeaendert = 1;
    messages.answer = MessageAnswer::Yes;
    // Answering Yes leads to a file dialog that returns no file. That cancels the save, so both
    // Close and Open return 0 and the form stays.
    setFileChooser([](const Window*, const FileRequest&) { return std::optional<FileChoice>(); });
    EXPECT_EQ(closeFormCommand(program, nullptr), 0) << "the save was cancelled: the form stays open";
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(openFormPath(program, nullptr, path.string()), 0);
    EXPECT_NE(program.document.AktuellesFormular, 0);

    messages.answer = MessageAnswer::No;
    // Answering No opens the file again and clears the change flag. The following Close then has
    // nothing to ask about.
    EXPECT_EQ(openFormPath(program, nullptr, path.string()), 1);
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    EXPECT_EQ(closeFormCommand(program, nullptr), 1) << "nothing unsaved: no question";
    EXPECT_EQ(program.document.AktuellesFormular, 0);
    EXPECT_EQ(program.document.FormularDateiName, "");
    // Three questions in all: Close and Open with Yes, then Open with No. The last Close asked
    // nothing.
    EXPECT_EQ(messages.boxes().size(), 3u);
}

// A master's edit of the form itself is offered for the form's file by name, whether another form is opened or the
// program ends; the archive question would lose it.
TEST_F(FormCommandsTest, AMastersFormEditsAreAskedForByTheFormsName) {
    // The text names the form's file, not the calculation.
    const std::string question = "The form PUMP.DLP has been changed.\nDo you want to save the changes to the form?";
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool programEnds; // else another form is opened
        bool goesOn;
        bool pumpSaved;
    };
    // Each row gives the answer, whether the program ends or FAN is opened, whether the caller may
    // go on, and whether PUMP.DLP is rewritten.
    const Case cases[] = {{"Yes saves the form, then opens", MessageAnswer::Yes, false, true, true},
                          {"No drops the edit", MessageAnswer::No, false, true, false},
                          {"Cancel stays", MessageAnswer::Cancel, false, false, false},
                          {"Yes when the program ends", MessageAnswer::Yes, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FAN.DLP is opened first only so that its file exists. PUMP.DLP is the form left open.
        const auto fan = openForm("FAN.DLP");
        const auto pump = openForm("PUMP.DLP");
        program.session.BenutzerModus = 0;
        const std::string before = readWholeFile(pump).value_or("");
        // Renaming the variable and calling markFormEdited makes a master's edit of the form,
        // which is separate from changed values.
        recordStore().setText(formTables().Variable, power(), "Name", "Power at the shaft");
        program.document.markFormEdited();
        messages.clear();
        messages.answer = c.answer;
        // The same edit is checked on both paths: the end-of-program question, or opening another
        // form.
        const bool wentOn = c.programEnds ? askToSaveChanges(program, nullptr, SaveQuestion::YesNoCancel)
                                          : openFormPath(program, nullptr, fan.string()) == 1;
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(messages.boxes(), std::vector<std::string>{question});
        // Even when another form is being opened, the question offers Yes, No and Cancel.
        EXPECT_EQ(messages.shown.front().buttons, common::MessageButtons::YesNoCancel);
        // The file's content changes exactly when the answer was Yes.
        EXPECT_EQ(readWholeFile(pump).value_or("") != before, c.pumpSaved);
        // At program end the edit mark is cleared. Otherwise the open file shows whether FAN
        // replaced PUMP.
        if (c.programEnds)
            EXPECT_FALSE(program.document.formEdited);
        else
            EXPECT_EQ(program.document.FormularDateiName, c.goesOn ? "FAN.DLP" : "PUMP.DLP");
    }
}

TEST_F(FormCommandsTest, CloseRunsNoEndCommandsAndClosesTheHeaderBeingEdited) {
    // A library call on the form's end event: closing the form must not make it.
    struct RecordingCalls final : UserDllCalls {
        // Only CallUserDllSpec records its call text and reports success. CallUserDll ignores its
        // call and returns 0.
        int CallUserDll(const DllAufruf&) override { return 0; }
        int CallUserDllSpec(std::string_view callText) override {
            calls.emplace_back(callText);
            return 1;
        }
        std::vector<std::string> calls;
    } libraries;
    // The recorder is installed as the library-call handler for the scope of the test.
    common::ScopedInstall<UserDllCalls> installed(libraries);
    openForm("PUMP.DLP");
    // A text record holding a library call, placed on the form's end event (RgnNr -3). The
    // assertion confirms that runFormEndCommands finds it.
    TextRecord endCall;
    endCall.Inhalt = "USER.DLL Calc";
    endCall.RgnNr = -3;
    endCall.font.height = 4;
    ASSERT_NE(appendText(endCall), 0);
    ASSERT_EQ(runFormEndCommands(), 1) << "the call is on the end event";
    // The call made by that check is forgotten, so only calls made by Close are counted.
    libraries.calls.clear();
    EXPECT_EQ(closeFormCommand(program, nullptr), 1);
    EXPECT_EQ(program.document.AktuellesFormular, 0);
    // gtest evaluates the streamed front() only on failure, when the list is not empty.
    EXPECT_TRUE(libraries.calls.empty()) << libraries.calls.front();

    // The header being edited has no file name; Close ends the header mode and closes it.
    program.session.BenutzerModus = 0;
    // Header editing needs master mode. It opens the header with no file name and turns KopfModus
    // on.
    ASSERT_EQ(KopfBearbeiten(program, nullptr), 1);
    ASSERT_TRUE(program.pages.KopfModus);
    ASSERT_EQ(program.document.FormularDateiName, "");
    EXPECT_EQ(closeFormCommand(program, nullptr), 1);
    EXPECT_FALSE(program.pages.KopfModus);
    EXPECT_EQ(program.document.AktuellesFormular, 0);
    // With nothing open, Close returns 0.
    EXPECT_EQ(closeFormCommand(program, nullptr), 0) << "nothing open";
}

TEST_F(FormCommandsTest, SaveAsAsksForTheFileAndMovesTheFormThere) {
    // Save As per setting: the name the dialog proposes, the user's reply, and the file the open
    // form uses afterwards.
    struct Case {
        const char* name;
        int sameName;         // "Speichern unter mit gleichem Name"
        const char* proposed; // what the dialog proposes
        const char* chosen;   // nullptr: cancelled
        const char* becomes;  // the open form's file afterwards
    };
    const Case cases[] = {
        {"1_ before the name", 0, "1_PUMP.DLP", "COPY.DLP", "COPY.DLP"},
        {"the name itself", 1, "PUMP.DLP", "COPY.DLP", "COPY.DLP"},
        {"a name without an extension gets .DLP", 0, "1_PUMP.DLP", "COPY", "COPY.DLP"},
        {"cancelled", 0, "1_PUMP.DLP", nullptr, "PUMP.DLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "FORMULAR" / "COPY.DLP");
        openForm("PUMP.DLP");
        // GleicherNameSpeichern chooses the proposal: 0 puts "1_" before the name, 1 proposes the
        // name itself.
        program.document.document().settings.GleicherNameSpeichern = c.sameName;
        program.session.BenutzerModus = 0;
        setFileChooser([&](const Window*, const FileRequest& request) -> std::optional<FileChoice> {
            EXPECT_EQ(request.kind, FileRequest::Kind::Save);
            // Save As asks the dialog to warn before overwriting an existing file.
            EXPECT_TRUE(request.overwritePrompt);
            EXPECT_EQ(request.directory, (dir / "FORMULAR").string());
            EXPECT_EQ(request.proposedName, c.proposed);
            if (!c.chosen)
                return std::nullopt;
            return FileChoice{(dir / "FORMULAR" / c.chosen).string()};
        });
        // Returns 1 only when a file was chosen and written. A cancel keeps PUMP.DLP as the open
        // form's file.
        EXPECT_EQ(saveAsFormCommand(program, nullptr), c.chosen ? 1 : 0);
        EXPECT_EQ(program.document.FormularDateiName, c.becomes);
        EXPECT_EQ(std::filesystem::exists(dir / "FORMULAR" / "COPY.DLP"), c.chosen != nullptr);
    }
    // With no form open, the chooser fails the test if it is called, and Save As returns 0.
    program.document.FormularSchliessen();
    setFileChooser([](const Window*, const FileRequest&) -> std::optional<FileChoice> {
        ADD_FAILURE() << "no form: no dialog";
        return std::nullopt;
    });
    EXPECT_EQ(saveAsFormCommand(program, nullptr), 0);
}

TEST_F(FormCommandsTest, UserModeNeverReplacesAShippedFormUnderAnyName) {
    openForm("PUMP.DLP");
    // Every project form name, plus one language file, is written with the content "shipped".
    // These files must survive user-mode saves.
    for (const char* shipped : common::kProjectForms)
        dir.write(std::string("FORMULAR/") + shipped, "shipped");
    dir.write("FORMULAR/Lumzahn.en_", "shipped");
    program.session.BenutzerModus = 1;
    // Even where the form's own name may be written again.
    program.document.document().settings.GleicherNameSpeichern = 1;
    std::vector<std::string> offered;
    // Each call hands out the next name in offered. Once the list is empty, the reply is a cancel.
    setFileChooser([&](const Window*, const FileRequest&) -> std::optional<FileChoice> {
        if (offered.empty())
            return std::nullopt;
        const std::string name = offered.front();
        offered.erase(offered.begin());
        return FileChoice{(dir / "FORMULAR" / name).string()};
    });
    // The names are typed in other cases than the files, or without the extension. Each one is
    // refused with a message, and then MINE.DLP is accepted, so Save As still returns 1.
    for (const char* typed : {"us_keil2.dlp", "LURIPP2.DLP", "Lumzahn", "Crestil.dlp", "lumzahn.EN_"}) {
        SCOPED_TRACE(typed);
        offered = {typed, "MINE.DLP"};
        messages.clear();
        EXPECT_EQ(saveAsFormCommand(program, nullptr), 1);
        EXPECT_TRUE(offered.empty()) << "another name is asked for";
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"You have no access permission to this file"});
        EXPECT_EQ(program.document.FormularDateiName, "MINE.DLP");
        // MINE.DLP is removed, so each name is tried against the same set of files.
        std::filesystem::remove(dir / "FORMULAR" / "MINE.DLP");
    }
    // The save question when leaving, and the document's own Save As.
    offered = {"Crestil.dlp"};
    program.document.WerteGeaendert = 1;
    messages.answer = MessageAnswer::Yes;
    EXPECT_FALSE(askToSaveChanges(program, nullptr));
    // The document's own saveAs refuses a shipped name in user mode as well, returning 0.
    EXPECT_EQ(program.document.saveAs((dir / "FORMULAR" / "LUMZAHN.DLP").string()), 0);
    // Every shipped file still holds "shipped", whichever spelling was tried.
    for (const char* shipped : {"us_keil2.dlp", "Luripp2.dlp", "Lumzahn.dlp", "Crestil.dlp", "Lumzahn.en_"}) {
        const auto content = platform::readFileBytes(dir / "FORMULAR" / shipped);
        EXPECT_EQ(content ? *content : "", "shipped") << shipped;
    }
    // Master mode writes them.
    program.session.BenutzerModus = 0;
    // In master mode the same shipped name is written, and saveAs returns 1.
    EXPECT_EQ(program.document.saveAs((dir / "FORMULAR" / "Lumzahn.dlp").string()), 1);
}

// No mode saves a form over the password store or a file the suite writes and reads back itself (the archive's
// pages, its database with the driver's journal, results, prices, shaft files), in any spelling and through
// links: Save As tells why and asks for another name, Save of a form opened from such a name writes nothing.
// A shipped form stays the master's to edit.
TEST_F(FormCommandsTest, NoModeSavesAFormOverTheSettingsOrTheSuitesData) {
    namespace fs = std::filesystem;
    // An archive page path under a subfolder of bild.
    const std::string page = "bild/SQLite-0123456789abcdef/00000003.DMF";
    const std::string kept[] = {"zervolan_passwords.ini",
                                page,
                                "bild/00000002.DMF",
                                "WSTDBS/KaldorBerechnung.mdb",
                                "RESULTAT/RESKEIL.DAT",
                                "PREIS/VB_ST.DAT",
                                "WELLE/5.SHA",
                                "team/archive.db"};
    // Each kept file is written with "kept", so the final loop can prove that no save reached it.
    for (const std::string& file : kept)
        dir.write(file, "kept");
    dir.write("FORMULAR/Lumzahn.dlp", "shipped");
    // The archive registered for a database of the team's folder.
    const platform::testing::TemporaryOdbcFiles odbc;
    ASSERT_TRUE(platform::odbc::registerSqliteDataSource(kArchiveSource, dir / "team" / "archive.db",
                                                         SUITE_SQLITE_ODBC_DRIVER));
    fs::create_directories(dir / "elsewhere");
    // Links with harmless names point at a page, at the password store and at the bild folder. A
    // refusal must follow them to their targets.
    fs::create_symlink(dir / page, dir / "elsewhere" / "page.dlp");
    fs::create_symlink(dir / "zervolan_passwords.ini", dir / "elsewhere" / "store.dlp");
    fs::create_symlink(dir / "bild", dir / "elsewhere" / "pictures");
    const std::string suite = dir.path().string();
    // Each path is either refused or accepted, per mode. Only the shipped form is open to the
    // master. The last three rows are accepted in both modes: a .dlp in bild, a DMF name one digit
    // shorter than the page names, and a .dlp beside the archive database.
    const struct {
        std::string path;
        bool refusedToMaster;
        bool refusedToUser;
    } cases[] = {
        {suite + "/zervolan_passwords.ini", true, true},
        {suite + "/FORMULAR/../ZERVOLAN_PASSWORDS.INI", true, true},
        {(dir / "elsewhere" / "store.dlp").string(), true, true},
        {suite + "/" + page, true, true},
        {suite + "/BILD/sqlite-0123456789ABCDEF/00000003.dmf", true, true},
        {suite + "\\bild\\SQLite-0123456789abcdef\\00000009.DMF", true, true},
        {(dir / "elsewhere" / "page.dlp").string(), true, true},
        {(dir / "elsewhere" / "pictures" / "SQLite-0123456789abcdef" / "00000003.DMF").string(), true, true},
        {suite + "/bild/00000002.dmf", true, true},
        {suite + "/wstdbs/kaldorberechnung.MDB", true, true},
        {suite + "/WSTDBS/KaldorBerechnung.mdb-journal", true, true},
        {suite + "/team/ARCHIVE.db-journal", true, true},
        {suite + "/team/archive.db", true, true},
        {suite + "/resultat/RESKEIL.DAT", true, true},
        {suite + "/Resultat/new.dlp", true, true},
        {suite + "/preis/vb_st.dat", true, true},
        {suite + "/welle/5.sha", true, true},
        {suite + "/FORMULAR/Lumzahn.dlp", false, true},
        {suite + "/bild/drive.dlp", false, false},
        {suite + "/bild/0000002.DMF", false, false},
        {suite + "/team/archive.dlp", false, false},
    };
    // Both modes try every path on a freshly opened form. The chooser offers the path first, then
    // MINE.DLP.
    for (const int mode : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((mode == 0 ? "master: " : "user: ") + c.path);
            const bool refused = mode == 0 ? c.refusedToMaster : c.refusedToUser;
            openForm("PUMP.DLP");
            program.session.BenutzerModus = mode;
            std::vector<std::string> offered = {c.path, (dir / "FORMULAR" / "MINE.DLP").string()};
            setFileChooser([&](const Window*, const FileRequest&) -> std::optional<FileChoice> {
                if (offered.empty())
                    return std::nullopt;
                const std::string name = offered.front();
                offered.erase(offered.begin());
                return FileChoice{name};
            });
            messages.clear();
            // Returns 1 either way: a refused path is followed by the accepted MINE.DLP.
            EXPECT_EQ(saveAsFormCommand(program, nullptr), 1);
            // A refusal uses up both offers. An accepted path leaves MINE.DLP untaken.
            EXPECT_EQ(offered.size(), refused ? 0u : 1u);
            EXPECT_EQ(messages.texts(), refused ? std::vector<std::string>{"You have no access permission to this file"}
                                                : std::vector<std::string>{});
            EXPECT_EQ(program.document.FormularDateiName, refused ? "MINE.DLP" : fs::path(c.path).filename().string());
            fs::remove(dir / "FORMULAR" / "MINE.DLP");
        }
    }
    // Every kept file still holds "kept", in every spelling and through every link.
    for (const std::string& file : kept) {
        const auto bytes = platform::readFileBytes(dir / file);
        EXPECT_EQ(bytes ? *bytes : "", "kept") << file;
    }
    // Refused names that did not exist yet were never created. symlink_status also catches a
    // dangling link.
    for (const char* file : {"bild/SQLite-0123456789abcdef/00000009.DMF", "WSTDBS/KaldorBerechnung.mdb-journal",
                             "team/ARCHIVE.db-journal", "RESULTAT/new.dlp"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / file))) << file;
    // A form kept under the password store's name (put there before such saves were refused) is not saved back.
    openForm("../zervolan_passwords.ini");
    program.session.BenutzerModus = 0;
    // openForm wrote a form under that name, and its bytes are read so the check below can show
    // they stay unchanged.
    const std::string form = platform::readFileBytes(dir / "zervolan_passwords.ini").value();
    program.document.formEdited = true;
    messages.clear();
    // A master's edit marked on that form is refused by Save, with the access message, and the
    // file stays byte for byte.
    EXPECT_EQ(program.document.save(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"You have no access permission to this file"});
    EXPECT_EQ(platform::readFileBytes(dir / "zervolan_passwords.ini").value(), form);
}

// Open asks in FORMULAR with a *.dlp filter. It returns 0 on a cancel, and 1 with the chosen file
// opened.
TEST_F(FormCommandsTest, OpenAsksForTheFileInTheFormDirectory) {
    const auto path = openForm("PUMP.DLP");
    program.document.FormularSchliessen();
    std::optional<FileChoice> answer;
    setFileChooser([&](const Window*, const FileRequest& request) {
        EXPECT_EQ(request.kind, FileRequest::Kind::Open);
        EXPECT_EQ(request.directory, (dir / "FORMULAR").string());
        EXPECT_EQ(request.filters.front().second, "*.dlp");
        EXPECT_FALSE(request.ignoreDirectoryBox) << "a form file is opened where it is";
        return answer;
    });
    EXPECT_EQ(openFormCommand(program, nullptr), 0) << "cancelled";
    EXPECT_EQ(program.document.AktuellesFormular, 0);
    answer = FileChoice{path.string()};
    EXPECT_EQ(openFormCommand(program, nullptr), 1);
    EXPECT_EQ(titel(), "Pump");
}

TEST_F(FormCommandsTest, RecentFilesOpenAsOpenDoes) {
    const std::string pump = openForm("PUMP.DLP").string();
    const std::string fan = openForm("FAN.DLP").string();
    // A reference to the live list, so each later check sees its current order.
    const std::vector<std::string>& files = program.recentFiles.files();
    EXPECT_TRUE(files.empty()) << "a form loaded by the program itself is no file the user opened";
    EXPECT_EQ(openFormPath(program, nullptr, pump), 1);
    EXPECT_EQ(openFormPath(program, nullptr, fan), 1);
    // The newest entry comes first.
    EXPECT_EQ(files, (std::vector<std::string>{fan, pump}));

    // Index 1 opens PUMP.DLP and moves it to the front.
    EXPECT_EQ(openRecentFileCommand(program, nullptr, 1), 1);
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(files, (std::vector<std::string>{pump, fan}));

    // The first entry is the open form: it is loaded again after the save question.
    program.document.WerteGeaendert = 1;
    messages.answer = MessageAnswer::No;
    messages.clear();
    // Index 0 is the open form. It is reloaded after the question, and answering No clears the
    // change flag.
    EXPECT_EQ(openRecentFileCommand(program, nullptr, 0), 1);
    EXPECT_EQ(messages.boxes(), (std::vector<std::string>{"Do you want to save the calculation?"}));
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    // A save that is cancelled keeps the entry and the open form.
    program.document.WerteGeaendert = 1;
    messages.answer = MessageAnswer::Yes;
    // Answering Yes with a cancelled file dialog returns 0 and leaves both the list and the open
    // form as they were.
    setFileChooser([](const Window*, const FileRequest&) { return std::optional<FileChoice>(); });
    EXPECT_EQ(openRecentFileCommand(program, nullptr, 1), 0);
    EXPECT_EQ(files, (std::vector<std::string>{pump, fan}));
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");

    // A file deleted since is reported and leaves the list; the open form stays.
    program.document.WerteGeaendert = 0;
    // Once FAN.DLP is deleted, index 1 reports the missing file and drops the entry. Index 1 then
    // no longer exists and also returns 0.
    std::filesystem::remove(fan);
    messages.clear();
    EXPECT_EQ(openRecentFileCommand(program, nullptr, 1), 0);
    EXPECT_FALSE(messages.texts().empty());
    EXPECT_EQ(files, (std::vector<std::string>{pump}));
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(openRecentFileCommand(program, nullptr, 1), 0) << "no such entry";
}

TEST_F(FormCommandsTest, ADroppedFormOpensAfterTheSaveQuestion) {
    const std::string pump = openForm("PUMP.DLP").string();
    openForm("FAN.DLP");
    program.document.WerteGeaendert = 1;
    messages.answer = MessageAnswer::No;
    messages.clear();
    // A dropped form goes through the same question and is added to the recent files.
    EXPECT_EQ(openDroppedFile(program, nullptr, pump), 1);
    EXPECT_EQ(messages.boxes(), (std::vector<std::string>{"Do you want to save the calculation?"}));
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
    EXPECT_EQ(program.recentFiles.files(), (std::vector<std::string>{pump}));

    // Any other file is reported as the command line reports it; the open form stays.
    const std::string notes = dir.write("notes.txt", "text").string();
    messages.clear();
    EXPECT_EQ(openDroppedFile(program, nullptr, notes), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    // rfind at position 0 checks that the message starts with the text and the file's path.
    EXPECT_EQ(messages.boxes().front().rfind("Unknown file type: " + notes, 0), 0u);
    EXPECT_EQ(program.document.FormularDateiName, "PUMP.DLP");
}

TEST_F(FormCommandsTest, InformationShowsOrChangesTheForm) {
    const auto path = openForm("PUMP.DLP");
    std::string shownTitle;
    ScriptedDriver user;
    // D_F_INFO shows only the title, the path and the ID that openForm gave the header (7), and
    // marks nothing as changed.
    user.onDialog("D_F_INFO", [&](DialogDriver& d) {
        shownTitle = *d.dialog().text(kInfoTitle);
        EXPECT_EQ(*d.dialog().text(kInfoPath), path.string());
        EXPECT_EQ(*d.dialog().text(kInfoIdNr), "7");
        d.enter();
    });
    EXPECT_EQ(formInfoCommand(program, nullptr), 1);
    EXPECT_EQ(shownTitle, "Pump");
    EXPECT_EQ(program.document.WerteGeaendert, 0);

    program.session.BenutzerModus = 0;
    ScriptedDriver master;
    // D_ANDERN changes the title, the ID, the version and the size. The size at index 2 is stored
    // as "DIN-A5".
    master.onDialog("D_ANDERN", [&](DialogDriver& d) {
        EXPECT_TRUE(d.setText(kChangeTitle, "Fan"));
        EXPECT_TRUE(d.setText(kChangeIdNumber, "42"));
        EXPECT_TRUE(d.setText(kChangeVersion, "2.0"));
        EXPECT_TRUE(d.select(kChangeSize, 2));
        EXPECT_TRUE(d.click(kChangeOk));
    });
    EXPECT_EQ(formInfoCommand(program, nullptr), 1);
    EXPECT_EQ(titel(), "Fan");
    EXPECT_EQ(text(formTables().Formular, program.document.AktuellesFormular, "Grosse"), "DIN-A5");
    EXPECT_EQ(program.document.document().header.FormularIdNr, 42);
    // Changing the form marks both the values and the texts as changed.
    EXPECT_EQ(program.document.WerteGeaendert, 1);
    EXPECT_EQ(program.document.TexteGeaendert, 1);
    // Saving, then reading the file's header again, shows that the new ID and version reached the
    // file.
    ASSERT_EQ(program.document.save(), 1);
    ASSERT_EQ(FormularKopfLesen((dir / "FORMULAR").string(), "PUMP.DLP"), 1);
    EXPECT_EQ(formHeaderValues().FormularIdNr, 42);
    EXPECT_EQ(formHeaderValues().FormularVersion, "2.0");
}

TEST_F(FormCommandsTest, NewLanguageAndSwitching) {
    openForm("PUMP.DLP");
    program.session.BenutzerModus = 0; // a new language is the master's
    // The program starts in language 30.
    EXPECT_EQ(program.document.document().AktuelleSprache, 30);
    ScriptedDriver driver;
    driver.onDialog("SPRACH_EINGABE", [](DialogDriver& d) {
        // The first entry of the language list is German, number 40.
        EXPECT_TRUE(d.select(kLanguage, 0));
        EXPECT_TRUE(d.click(IDOK));
    });
    // The texts on screen become the German file.
    ASSERT_EQ(newLanguageCommand(program, nullptr), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "FORMULAR" / "PUMP.de_"));
    EXPECT_EQ(program.document.sprachen, (std::vector<FormLanguage>{{40, "Deutsch"}}));
    EXPECT_EQ(program.document.document().AktuelleSprache, 40);
    {
        // The file is marked with the new language's number, not the one shown before.
        RecordStore& store = recordStore();
        const ObjNr objNrZaehler = store.ObjNrZaehler();
        ASSERT_GT(LoadKlasse(store, formTables().Resource, dir / "FORMULAR" / "PUMP.de_", 0), 0);
        std::set<std::int32_t> numbers;
        for (ObjNr nr = store.NextObjekt(formTables().Resource, 0); nr != 0;
             nr = store.NextObjekt(formTables().Resource, nr)) {
            std::int32_t number = 0;
            store.getInt(formTables().Resource, nr, "Sprachkennung", number);
            numbers.insert(number);
        }
        store.ClearKlasse(formTables().Resource);
        store.setObjNrZaehler(objNrZaehler);
        EXPECT_EQ(numbers, std::set<std::int32_t>{40});
    }

    // Translated on screen, then switched to English, which has no file yet: it is made from the screen.
    recordStore().setText(formTables().Variable, power(), "Name", "Leistung");
    program.document.TexteGeaendert = 1;
    // Yes saves the German texts before the switch. The switch to 30 returns 0, yet the language
    // becomes 30 and PUMP.en_ is written from the screen.
    messages.answer = MessageAnswer::Yes;
    EXPECT_EQ(languageSwitchCommand(program, nullptr, 30), 0);
    EXPECT_EQ(messages.boxes(), std::vector<std::string>{"Save current changes made to language?"});
    EXPECT_EQ(program.document.document().AktuelleSprache, 30);
    EXPECT_TRUE(std::filesystem::exists(dir / "FORMULAR" / "PUMP.en_"));

    // English texts on screen; German comes back from its file.
    recordStore().setText(formTables().Variable, power(), "Name", "Power");
    program.document.TexteGeaendert = 1;
    EXPECT_EQ(languageSwitchCommand(program, nullptr, 40), 1);
    EXPECT_EQ(text(formTables().Variable, power(), "Name"), "Leistung");
    EXPECT_EQ(program.document.TexteGeaendert, 0);
    EXPECT_EQ(languageSwitchCommand(program, nullptr, 30), 1);
    EXPECT_EQ(text(formTables().Variable, power(), "Name"), "Power");

    // Cancel changes nothing.
    program.document.TexteGeaendert = 1;
    // Cancel returns 0 and keeps both the language and the texts on screen.
    messages.answer = MessageAnswer::Cancel;
    EXPECT_EQ(languageSwitchCommand(program, nullptr, 40), 0);
    EXPECT_EQ(program.document.document().AktuelleSprache, 30);
    EXPECT_EQ(text(formTables().Variable, power(), "Name"), "Power");
}

// A form kept under the password store's name (put there before the host refused such a save) gets no language
// file beside it, in any mode: neither from a new language nor from a switch.
TEST_F(FormCommandsTest, AFormUnderTheNameOfASettingsFileGetsNoLanguageFiles) {
    // openForm saves this form one folder up, under the password store's name.
    openForm("../zervolan_passwords.ini");
    program.session.BenutzerModus = 0;
    ScriptedDriver driver;
    driver.onDialog("SPRACH_EINGABE", [](DialogDriver& d) {
        EXPECT_TRUE(d.select(kLanguage, 0));
        EXPECT_TRUE(d.click(IDOK));
    });
    // A new language returns 0, and so does every switch, whatever the answer.
    EXPECT_EQ(newLanguageCommand(program, nullptr), 0);
    program.document.TexteGeaendert = 1;
    messages.answer = MessageAnswer::Yes;
    for (int language : {40, 30, 36})
        EXPECT_EQ(languageSwitchCommand(program, nullptr, language), 0);
    // Only the store's own file carries that name afterwards: no language file was written beside
    // it.
    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("zervolan_passwords"))
            written.insert(entry.path().filename().string());
    EXPECT_EQ(written, std::set<std::string>{"zervolan_passwords.ini"});
}

TEST_F(FormCommandsTest, ALanguageFileOfAnotherFormIsRefused) {
    // FAN.DLP gets five lines ahead of its variable. Its French texts are then saved under PUMP's
    // language-file name.
    openForm("FAN.DLP", 5);
    recordStore().setText(formTables().Variable, power(), "Name", "Puissance");
    ASSERT_EQ(SprachTexteSpeichern(36, dir / "FORMULAR" / "PUMP.fr_", program.document.AktuellesFormular), 1);
    openForm("PUMP.DLP");
    // PUMP.DLP refuses that file with an error, and keeps both its texts and language 30.
    EXPECT_EQ(languageSwitchCommand(program, nullptr, 36), 0);
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"The language file PUMP.fr_ belongs to another form."});
    EXPECT_EQ(text(formTables().Variable, power(), "Name"), "Power");
    EXPECT_EQ(program.document.document().AktuelleSprache, 30);
}

} // namespace
} // namespace host
