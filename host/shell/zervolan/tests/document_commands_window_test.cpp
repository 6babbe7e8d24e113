// The document commands through the main window's menu: line style and width with their check marks, page
// labels, clearing the inputs, the new calculation numbers, the XML and HTML exports and the language export and
// import dialogs.
#include "common/testing/recording_messages.h"
#include "dialog_ids/SPRACH_EXPORT.h"
#include "dialog_ids/SPRACH_IMPORT.h"
#include "host/model/form_languages.h"
#include "host/model/form_tables.h"
#include "host/model/form_text_file.h"
#include "host/shell/commands/document_commands.h"
#include "host/shell/commands/language_commands.h"
#include "host/shell/commands/language_file_dialogs.h"
#include "host/shell/dialogs/common/file_dialog.h"
#include "host/shell/dialogs/common/shell_dialogs.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/zervolan/host_main_window.h"
#include "host/shell/zervolan/tests/main_window_fixture.h"
#include "platform/base/text_file.h"
#include "platform/testing/capture_folder.h"
#include "platform/testing/temp_dir.h"
#include "platform/ui/scripted_driver.h"
#include "platform/ui/testing/application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

namespace export_ids = dialog_ids::sprach_export;
namespace import_ids = dialog_ids::sprach_import;
using namespace platform::ui;

// Fixture for the document commands: every file dialog goes through the chooser installed below,
// so a test steers a dialog by setting `chosen` and reads back what was asked in `requests`.
class DocumentCommandsWindow : public testing::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each request is recorded before it is answered; an empty `chosen` answers as Cancel (no
        // choice), any other value is returned as the full path unchanged.
        setFileChooser([this](const Window*, const FileRequest& request) -> std::optional<FileChoice> {
            requests.push_back(request);
            if (chosen.empty())
                return std::nullopt;
            return FileChoice{chosen};
        });
    }

    // A saved form KEIL.dlp with an input and a computed variable.
    void openForm() {
        NewFormValues values;
        // The form lives in dir/FORMULAR, the folder the language dialogs and the HTML export
        // later start from.
        values.directory = (dir / "FORMULAR").string();
        values.fileName = "KEIL.dlp";
        values.title = "Keilriemen";
        ASSERT_EQ(program.document.NeuesFormularAnlegen(values), 1);
        RecordStore& store = recordStore();
        const FormTables& t = formTables();
        // The name holds `<` and `>`, and M's name below holds `&` and quotes; the HTML test finds
        // M's name only in its escaped form and finds no trace of "Leistung".
        const ObjNr p = InsertVariableObjekt(store, t.Variable, {"Leistung <P>", "P", "kW"});
        // VarTyp 1 is the input P; M gets VarTyp 2 and the formula P*9550, and the HTML export
        // writes a row only for M.
        store.setInt(t.Variable, p, "VarTyp", 1);
        const ObjNr m = InsertVariableObjekt(store, t.Variable, {"Drehmoment & \"M\"", "M", "Nm", "P*9550"});
        store.setInt(t.Variable, m, "VarTyp", 2);
        // The form is saved before the window hears of it, so KEIL.dlp exists on disk for the
        // reload and export tests.
        ASSERT_EQ(program.document.saveAs((dir / "FORMULAR" / "KEIL.dlp").string()), 1);
        window->formChanged();
    }

    // Chooses a menu item and fails with its id if the menu refuses it; an ASSERT here leaves only
    // this helper, and the calling test goes on.
    void choose(int id) { ASSERT_TRUE(window->frame().menuBar().choose(id)) << id; }

    // Every FileRequest made so far, in order; tests read its proposed name, folder and overwrite
    // prompt.
    std::vector<FileRequest> requests;
    // The path handed to the next file dialog; empty means the dialog is cancelled.
    std::string chosen;
};

// Style ids map to style values by offset (first+2 gives 2), width ids to widths starting at 1
// (first gives 1, first+1 gives 2, last gives 5).
TEST_F(DocumentCommandsWindow, LineStyleAndWidthMoveTheirCheckMarks) {
    constexpr int kStyle0 = command::kFirstLineStyle, kStyle2 = command::kFirstLineStyle + 2;
    constexpr int kWidth1 = command::kFirstLineWidth, kWidth2 = command::kFirstLineWidth + 1;
    constexpr int kWidth5 = command::kLastLineWidth;
    // Each step chooses one item and expects both values and the exact set of checked items; width
    // stays 1 until a width item is chosen.
    const struct {
        int id;
        int style;
        int width;
        std::vector<int> checkedIds;
    } steps[] = {
        {kStyle2, 2, 1, {kStyle2, kWidth1}}, {kStyle2, 2, 1, {kStyle2, kWidth1}}, // the current choice changes nothing
        {kStyle0, 0, 1, {kStyle0, kWidth1}}, {kWidth5, 0, 5, {kStyle0, kWidth5}}, {kWidth2, 0, 2, {kStyle0, kWidth2}},
    };
    for (const auto& step : steps) {
        choose(step.id);
        EXPECT_EQ(program.pages.LinienStil, step.style) << step.id;
        EXPECT_EQ(program.pages.LinienBreite, step.width) << step.id;
        // Checked items are gathered styles first, then widths, so each expected list reads
        // {style, width}: exactly one check mark per group.
        std::vector<int> shown;
        for (int id = command::kFirstLineStyle; id <= command::kLastLineStyle; ++id)
            if (checked(id))
                shown.push_back(id);
        for (int id = command::kFirstLineWidth; id <= command::kLastLineWidth; ++id)
            if (checked(id))
                shown.push_back(id);
        EXPECT_EQ(shown, step.checkedIds) << step.id;
    }
}

TEST_F(DocumentCommandsWindow, FormCommandsAreGreyWithoutAForm) {
    // Without a form only these five are checked; the language export and import are checked only
    // once a form is open.
    for (int id : {command::kPageLabels, command::kNewIdDeleteValues, command::kNewIdKeepValues, command::kXmlExport,
                   command::kHtmlExport})
        EXPECT_FALSE(enabled(id)) << id;
    openForm();
    for (int id : {command::kPageLabels, command::kNewIdDeleteValues, command::kNewIdKeepValues, command::kXmlExport,
                   command::kHtmlExport, command::kLanguageExport, command::kLanguageImport})
        EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(DocumentCommandsWindow, ClearInputsAsksFirst) {
    openForm();
    // The reply given to the confirmation question; Cancel must leave the values untouched.
    messages.answer = common::MessageAnswer::Cancel;
    // No menu item sends it: the program's own message does.
    window->frame().sendCommand(command::kClearInputs);
    // Exactly one question is asked, and after Cancel WerteGeaendert is still 0.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Are you sure!"});
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    messages.answer = common::MessageAnswer::Ok;
    window->frame().sendCommand(command::kClearInputs);
    // With Ok the inputs are cleared and the document counts as changed.
    EXPECT_EQ(program.document.WerteGeaendert, 1);
}

TEST_F(DocumentCommandsWindow, NewIdDeleteValuesReloadsWithoutASaveQuestion) {
    openForm();
    // Changed values and an unsaved title change would normally call for a save question.
    program.document.WerteGeaendert = 1;
    recordStore().setText(formTables().Formular, program.document.AktuellesFormular, "Titel", "changed, not saved");
    choose(command::kNewIdDeleteValues);
    // gtest builds the streamed text only on failure, so front() is read only when a message was
    // shown.
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
    EXPECT_EQ(program.document.WerteGeaendert, 0);
    std::string titel;
    recordStore().getText(formTables().Formular, program.document.AktuellesFormular, "Titel", titel);
    // The title is the saved one again: the form was reloaded from disk and the change dropped.
    EXPECT_EQ(titel, "Keilriemen");
    choose(command::kNewIdKeepValues);
    EXPECT_EQ(program.document.AktuelleBerechnungsNr, 0) << "no DBSID: number 0";
}

TEST_F(DocumentCommandsWindow, XmlAndHtmlExportsWriteTheChosenFiles) {
    openForm();
    // `chosen` is still empty, so this first export is a cancelled dialog; it must have asked
    // once, proposing the form name with the XML extension and an overwrite prompt.
    choose(command::kXmlExport);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].proposedName, "KEIL.XML");
    EXPECT_TRUE(requests[0].overwritePrompt);
    EXPECT_TRUE(messages.shown.empty()) << "cancelled: nothing written, nothing said";

    // Now the dialog returns out.xml, the file is written, and one message with its own caption
    // confirms it.
    chosen = (dir / "out.xml").string();
    choose(command::kXmlExport);
    EXPECT_TRUE(std::filesystem::exists(dir / "out.xml"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Export XML ist OK"});
    EXPECT_EQ(messages.shown.back().caption, common::Caption("Export XML"));

    // The folder is created first; the request must propose it together with KEIL_formel.htm.
    std::filesystem::create_directories(dir / "FORMULAR" / "Formel");
    chosen = (dir / "FORMULAR" / "Formel" / "KEIL_formel.htm").string();
    choose(command::kHtmlExport);
    EXPECT_EQ(requests.back().proposedName, "KEIL_formel.htm");
    EXPECT_EQ(std::filesystem::path(requests.back().directory), dir / "FORMULAR" / "Formel");
    const auto html = platform::readFileBytes(chosen);
    ASSERT_TRUE(html);
    // `&` and the quotes of M's name are escaped in the page.
    EXPECT_NE(html->find("Drehmoment &amp; &quot;M&quot;"), std::string::npos);
    EXPECT_EQ(html->find("Leistung"), std::string::npos) << "input variables get no row";
}

TEST_F(DocumentCommandsWindow, LanguageExportAndImportRunTheCollectedLists) {
    openForm();
    platform::testing::CaptureFolder captures;
    ScriptedDriver driver;
    // The open form is closed first, when the user agrees.
    messages.answer = common::MessageAnswer::Yes;
    driver.onDialog("SPRACH_EXPORT", [&](DialogDriver& d) {
        // Running with an empty list shows the close notice and then the empty-list message.
        EXPECT_TRUE(d.click(export_ids::kLanguageRunExport));
        EXPECT_EQ(messages.texts(),
                  (std::vector<std::string>{"Das Formular wird geschlossen", "Kein Datei zum exportieren"}));
        // Choosing the first file puts its name into the name field; OK adds it to the list with
        // its full path.
        EXPECT_TRUE(d.select(export_ids::kLanguageFiles, 0));
        EXPECT_EQ(*d.shownText(export_ids::kLanguageName), "KEIL.dlp");
        EXPECT_TRUE(d.click(IDOK));
        // The second OK on the same name must not add a second line: the list still counts 1.
        EXPECT_TRUE(d.click(IDOK)); // the same file is listed once
        EXPECT_EQ(*d.dialog().count(export_ids::kLanguageList), 1);
        EXPECT_EQ(*d.shownText(export_ids::kLanguageList, 0), (dir / "FORMULAR" / "KEIL.dlp").string());
        EXPECT_TRUE(d.capture(captures.path() / "SPRACH_EXPORT.png"));
        // With one file listed the export runs and writes Sprachen/KEIL.dgw, read below.
        EXPECT_TRUE(d.click(export_ids::kLanguageRunExport));
        EXPECT_EQ(messages.texts().back(), "Export erfolgreich beendet");
        d.escape();
    });
    choose(command::kLanguageExport);
    EXPECT_EQ(program.document.AktuellesFormular, 0) << "the form is closed";
    // The export file sits in a Sprachen folder beside the form.
    const std::filesystem::path dgw = dir / "FORMULAR" / "Sprachen" / "KEIL.dgw";
    auto bytes = platform::readFileBytes(dgw);
    ASSERT_TRUE(bytes) << ::testing::PrintToString(messages.texts());
    std::string translated = *bytes;
    const std::string line = "\"Keilriemen\"$";
    // The translation is written right after the `$` that ends the title line, into a copy named
    // KEIL_fr.dgw; the literal is split because a hex escape would otherwise swallow the following
    // hex digits d and a.
    translated.replace(translated.find(line), line.size(),
                       line + "Courroie trap\xE9zo\xEF"
                              "dale");
    ASSERT_TRUE(platform::writeFileAtomically(dir / "FORMULAR" / "Sprachen" / "KEIL_fr.dgw", translated));

    // Cleared so that back() below is a message of the import.
    messages.shown.clear();
    driver.onDialog("SPRACH_IMPORT", [&](DialogDriver& d) {
        EXPECT_TRUE(d.selectText(import_ids::kLanguageFiles, "KEIL_fr.dgw"));
        EXPECT_TRUE(d.click(IDOK));
        EXPECT_TRUE(d.capture(captures.path() / "SPRACH_IMPORT.png"));
        // The import of KEIL_fr.dgw must produce KEIL.fr_ beside the form (checked after the
        // dialog).
        EXPECT_TRUE(d.click(import_ids::kLanguageRunImport));
        EXPECT_EQ(messages.texts().back(), "Import erfolgreich beendet");
        d.escape();
    });
    choose(command::kLanguageImport);
    EXPECT_TRUE(std::filesystem::exists(dir / "FORMULAR" / "KEIL.fr_"));

    // The form opens in its own texts and switches to the new language.
    ASSERT_EQ(program.document.OnOpenDocument((dir / "FORMULAR" / "KEIL.dlp").string()), 1);
    window->formChanged();
    // GetSprachNummer turns the suffix fr_ into the language number; after the switch the title in
    // the store is the imported text.
    EXPECT_EQ(languageSwitchCommand(program, &window->frame(), GetSprachNummer("fr_")), 1);
    std::string titel;
    recordStore().getText(formTables().Formular, program.document.AktuellesFormular, "Titel", titel);
    EXPECT_EQ(titel, "Courroie trap\xE9zo\xEF"
                     "dale");
}

// The language dialogs are file dialogs: patterns, folders and names typed or chosen, several at once, each
// file listed once with its path.
TEST_F(DocumentCommandsWindow, TheLanguageDialogsBrowseFoldersAndTakeTypedAndChosenNames) {
    const std::filesystem::path forms = dir / "FORMULAR";
    // Two forms at the top, one language file in Sprachen, one form in Sprachen/Alt; the content
    // "x" is never read.
    std::filesystem::create_directories(forms / "Sprachen" / "Alt");
    for (const char* name : {"A.dlp", "B.dlp", "Sprachen/C_fr.dgw", "Sprachen/Alt/D.dlp"})
        ASSERT_TRUE(platform::writeFileAtomically(forms / name, "x"));
    ScriptedDriver driver;
    driver.onDialog("SPRACH_EXPORT", [&](DialogDriver& d) {
        // Reads all texts of one list control in the shown order.
        auto items = [&d](int list) {
            std::vector<std::string> texts;
            for (int i = 0; i < *d.dialog().count(list); ++i)
                texts.push_back(*d.shownText(list, i));
            return texts;
        };
        EXPECT_EQ(*d.shownText(export_ids::kLanguageName), "*.dlp");
        EXPECT_EQ(items(export_ids::kLanguageFiles), (std::vector<std::string>{"A.dlp", "B.dlp"}));
        // The dialog opens in FORMULAR with the pattern *.dlp, listing the parent entry and the
        // one subfolder.
        EXPECT_EQ(items(export_ids::kLanguageFolders), (std::vector<std::string>{"..", "Sprachen"}));
        // Two chosen at once are quoted in the name field and both listed.
        EXPECT_TRUE(d.select(export_ids::kLanguageFiles, 0));
        EXPECT_TRUE(d.select(export_ids::kLanguageFiles, 1));
        EXPECT_EQ(*d.shownText(export_ids::kLanguageName), "\"A.dlp\" \"B.dlp\"");
        // Enter on the quoted pair adds both files with full paths.
        d.enter();
        EXPECT_EQ(items(export_ids::kLanguageList),
                  (std::vector<std::string>{(forms / "A.dlp").string(), (forms / "B.dlp").string()}));
        // A folder typed is entered, a pattern typed lists its files.
        EXPECT_TRUE(d.setText(export_ids::kLanguageName, "sprachen"));
        d.enter();
        EXPECT_EQ(*d.shownText(export_ids::kLanguageFolder), (forms / "Sprachen").string());
        EXPECT_TRUE(items(export_ids::kLanguageFiles).empty());
        EXPECT_TRUE(d.setText(export_ids::kLanguageName, "*.dgw"));
        d.enter();
        EXPECT_EQ(items(export_ids::kLanguageFiles), std::vector<std::string>{"C_fr.dgw"});
        // A double click enters a folder; a name typed with its folder is found from where the dialog stands.
        EXPECT_TRUE(d.doubleClick(export_ids::kLanguageFolders, 0));
        EXPECT_EQ(*d.shownText(export_ids::kLanguageFolder), forms.string());
        EXPECT_TRUE(d.setText(export_ids::kLanguageName, "Sprachen/Alt/D.dlp"));
        d.enter();
        EXPECT_EQ(items(export_ids::kLanguageList).back(), (forms / "Sprachen" / "Alt" / "D.dlp").string());
        // A name that is no file adds nothing and says so.
        EXPECT_TRUE(d.setText(export_ids::kLanguageName, "\"A.dlp\" \"none.dlp\""));
        d.enter();
        EXPECT_EQ(messages.texts().back(), "File none.dlp is not available!");
        EXPECT_EQ(items(export_ids::kLanguageList).size(), 3u);
        // "Entfernen" takes the chosen entry out.
        EXPECT_TRUE(d.select(export_ids::kLanguageList, 0));
        // Removing entry 0 takes A out, so B leads.
        EXPECT_TRUE(d.click(export_ids::kLanguageRemove));
        EXPECT_EQ(items(export_ids::kLanguageList).front(), (forms / "B.dlp").string());
        d.escape();
    });
    choose(command::kLanguageExport);
}

} // namespace
} // namespace host
