// Tests of the form file: header bytes, save-load round trip, refused and broken files, the atomic save,
// the shaft-file fetch, header and title reading of another form, and the form-information record.
#include "host/model/file_messages.h"
#include "host/model/form_file.h"
#include "host/model/klasse_image.h"
#include "host/model/owner_scrambling.h"
#include "host/model/shaft_file_link.h"
#include "host/model/tests/form_file_fixture.h"
#include "platform/base/program_dir.h"

#include <cstring>

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::FormFileTest;
using testing::FormSnapshot;

// The three message texts the loader shows: the first begins message 197, the second is shown when
// the header's version text does not match, and the third is shown when the owner field or a key
// byte has been changed.
constexpr const char* kNotLoaded = "File cannot be loaded!";
constexpr const char* kWrongVersion = "Incorrect version!";
constexpr const char* kTampered = "Aha! It will not work like this!";

// Message 197 as it names the file and why it was not loaded.
std::string notLoaded(const fs::path& file, std::string_view reason) {
    // For example, notLoaded("/t/CUT.DLP", kFileDamaged) gives "File cannot be
    // loaded!\n/t/CUT.DLP:\n" followed by that reason, which is the exact text the loader's
    // message holds.
    return std::string(kNotLoaded) + "\n" + file.string() + ":\n" + std::string(reason);
}

// The offsets where the parts of a form file end: Formular, Variable, check value, the nine images,
// HilfText, key byte.
std::vector<long> partEnds(const fs::path& file) {
    // The offsets come from the real Klasse readers, run over the file into a scratch store, so
    // they follow the format wherever it changes and the fixture's open form stays untouched.
    RecordStore scratch;
    FormTables t;
    KaldorKlasseNeuErzeug(scratch, t);
    std::vector<long> ends;
    // The header takes the first 100 bytes, as HeaderIsWrittenByteByByte checks, so the first part
    // starts there.
    long offset = 100;
    for (KlasseHandle k : {t.Formular, t.Variable})
        ends.push_back(offset = LoadKlasse(scratch, k, file, offset));
    // The owner's four-byte check value is skipped rather than read, so ends[1], the end of
    // Variable, is where it starts.
    ends.push_back(offset += 4);
    for (KlasseHandle k : {t.FonElement, t.Text, t.Plazierung, t.VarWert, t.Bedingung, t.Verzweigung,
                           t.SeiteBeschriftung, t.VarUndDll, t.TextAttribut})
        ends.push_back(offset = LoadKlasse(scratch, k, file, offset));
    ends.push_back(offset = LoadTextKlasse(scratch, t.HilfText, file, offset));
    // With 2 + 1 + 9 + 1 + 1 entries the vector holds 14 offsets, and the last is the file size,
    // one key byte behind HilfText.
    ends.push_back(offset + 1);
    return ends;
}

// Copies the int's four bytes in memory order, which on a little-endian host is the order the
// header's numbers are compared in.
std::string le32(std::int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// A file named in a message is shown in the system's text, whatever the file system's UTF-8 holds.
TEST(FileMessages, NameTheFileInTheSystemsText) {
    // The UTF-8 bytes of the file name come back as one byte per character, while the leading text
    // and the reason pass through unchanged.
    EXPECT_EQ(fileMessage("File cannot be written!", "/home/j\xC3\xBCrgen/Keil.pdf", "No space left on device"),
              "File cannot be written!\n/home/j\xFCrgen/Keil.pdf:\nNo space left on device");
    // A name that is already in the single-byte text is left as it is.
    EXPECT_EQ(fileMessage("File cannot be read!", "FORMULAR/M\xFCller.dlp", "the file does not exist"),
              "File cannot be read!\nFORMULAR/M\xFCller.dlp:\nthe file does not exist");
}

TEST_F(FormFileTest, HeaderIsWrittenByteByByte) {
    buildSampleForm();
    // The input colour is set so that its values 1, 2, 3 show up as the first of the header's
    // colour values.
    parameter().FarbeEingabe = {1, 2, 3};
    // The header is cleared so that only the two writers below fill it.
    formHeaderValues().FormularKopf = {};
    writeHeaderColours(formHeaderValues().FormularKopf, parameter());
    writeHeaderIdAndVersion(formHeaderValues().FormularKopf, 4711, "Be 1.2");
    ASSERT_EQ(FormularSpeichern((dir / "SAMPLE.DLP").string()), 1);
    const std::string file = bytesOf(dir / "SAMPLE.DLP");

    // Meier is the owner the sample form carries, as the load test reads back; the file keeps the
    // key chosen for that owner.
    const std::uint8_t key = chooseOwnerKey("Meier", 0);
    std::string expected = scrambleOwner("Meier", key);
    // The scrambled owner is padded with zero bytes to 13 bytes, and the key byte follows at
    // offset 13.
    expected.resize(13, '\0');
    expected += static_cast<char>(key);
    // The version text and its NUL fill offsets 14 to 27, which is the range
    // WrongVersionIsRefusedBeforeAnythingChanges overwrites.
    expected += std::string("Kaldor-V.7.00") + '\0';
    expected += le32(4711);
    expected += std::string("Be 1.2") + '\0' + '\0';
    // Fifteen colour values, five RGB triples, each channel stored in four bytes: 15 × 4 = 60
    // bytes.
    for (std::int32_t c : {1, 2, 3, 0, 0, 255, 128, 0, 128, 128, 0, 0, 192, 192, 192})
        expected += le32(c);
    // 13 + 1 + 14 + 4 + 8 + 60 = 100, the header size that partEnds starts from.
    ASSERT_EQ(expected.size(), 100u);
    EXPECT_EQ(file.substr(0, 100), expected);

    // The check value of the owner between Variable and FonElement; the key byte last.
    const auto ends = partEnds(dir / "SAMPLE.DLP");
    EXPECT_EQ(file.substr(ends[1], 4), le32(static_cast<std::int32_t>(ownerCheckValue("Meier"))));
    // The final key byte ends the file: nothing follows it.
    EXPECT_EQ(ends.back(), static_cast<long>(file.size()));
    EXPECT_EQ(static_cast<std::uint8_t>(file.back()), key);
}

TEST_F(FormFileTest, SaveAndLoadRestoreObjectsNumbersAndHeaderValues) {
    buildSampleForm();
    // This table colour must survive the save, so it is copied into the header before saving.
    parameter().FarbeTabelle = {9, 8, 7};
    writeHeaderColours(formHeaderValues().FormularKopf, parameter());
    const FormSnapshot saved = snapshot();
    const auto path = (dir / "Form.dlp").string();
    ASSERT_EQ(FormularSpeichern(path), 1);

    // Another form in memory and other settings, then the load.
    FormBuilder other;
    other.header(1, "1.0");
    other.variable({.Name = "X", .Kurz = "X"});
    parameter() = Parameter{};
    ASSERT_EQ(FormularLaden((dir / "FORM.DLP").string()), 1); // found without regard to case

    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(parameter().FarbeTabelle, (Colour{9, 8, 7}));
    EXPECT_EQ(parameter().FarbeHintergrund, (Colour{192, 192, 192}));
    const FormHeaderValues& werte = formHeaderValues();
    EXPECT_EQ(werte.FormularIdNr, 4711);
    EXPECT_EQ(werte.FormularVersion, "Be 1.2");
    EXPECT_EQ(werte.BerechnenNachLaden, 1);
    // The owner name is recovered by unscrambling the header's owner field with its key byte.
    EXPECT_EQ(werte.ownerName, "Meier");
    EXPECT_TRUE(messages.shown.empty());

    // Every save of the loaded form writes the same bytes.
    ASSERT_EQ(FormularSpeichern((dir / "again.dlp").string()), 1);
    EXPECT_EQ(bytesOf(dir / "again.dlp"), bytesOf(dir / "Form.dlp"));
    // Reading only the first Formular object from the file gives the same object number the
    // snapshot recorded before the save.
    EXPECT_EQ(FormularLadenErstesObjekt((dir / "again.dlp").string(), tables.Formular),
              saved.klassen.at("Formular").front().first);
}

// The stamp a load gives is that of the bytes it read: a later save by another host is told from it.
TEST_F(FormFileTest, TheLoadGivesTheStampOfTheFileItRead) {
    buildSampleForm();
    const fs::path path = dir / "Form.dlp";
    ASSERT_EQ(FormularSpeichern(path.string()), 1);
    platform::FileStamp read;
    // The optional out-parameter receives the stamp of the file as it was read.
    ASSERT_EQ(FormularLaden(path.string(), &read), 1);
    EXPECT_EQ(platform::fileStamp(path), read);

    // This save happens after the load, so the file's stamp no longer matches the one the load
    // gave.
    ASSERT_EQ(FormularSpeichern(path.string()), 1); // the other host's save
    EXPECT_NE(platform::fileStamp(path), read);
    platform::FileStamp untouched;
    // A load that fails before reading leaves the stamp at its default value.
    EXPECT_EQ(FormularLaden((dir / "gone.dlp").string(), &untouched), 0);
    EXPECT_EQ(untouched, platform::FileStamp{}) << "no stamp without a read";
}

TEST_F(FormFileTest, BerechnenNachLadenFollowsTheVersionText) {
    const struct {
        const char* version;
        int expected;
    } cases[] = {{"Be", 1}, {"Be 2.0", 1}, {"1.0", 0}, {"be 2.0", 0}, {"", 0}};
    for (const auto& c : cases) {
        FormBuilder form;
        form.header(1, c.version);
        const auto path = (dir / "B.DLP").string();
        ASSERT_EQ(FormularSpeichern(path), 1);
        // The opposite value is set first, so a load that left the flag as it was would fail the
        // check.
        formHeaderValues().BerechnenNachLaden = 1 - c.expected;
        ASSERT_EQ(FormularLaden(path), 1);
        EXPECT_EQ(formHeaderValues().BerechnenNachLaden, c.expected) << c.version;
    }
}

TEST_F(FormFileTest, WrongVersionIsRefusedBeforeAnythingChanges) {
    buildSampleForm();
    const auto path = dir / "OLD.DLP";
    ASSERT_EQ(FormularSpeichern(path.string()), 1);
    std::string bytes = bytesOf(path);
    // Offsets 14 to 26 hold the version text, so this replacement changes the version and nothing
    // else.
    bytes.replace(14, 13, "Kaldor-V.6.00");
    dir.write("OLD.DLP", bytes);

    // A distinct open form, id and colour are set up so the test can show that the refused load
    // changes none of them.
    FormBuilder open;
    open.header(99, "2.0");
    open.variable({.Name = "Open", .Kurz = "O", .wert = 1});
    parameter().FarbeEingabe = {5, 5, 5};
    const FormSnapshot before = snapshot();
    const FormHeaderValues kopfBefore = formHeaderValues();

    EXPECT_EQ(FormularLaden(path.string()), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kWrongVersion);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(formHeaderValues().FormularKopf, kopfBefore.FormularKopf);
    EXPECT_EQ(formHeaderValues().FormularIdNr, 99);
    EXPECT_EQ(parameter().FarbeEingabe, (Colour{5, 5, 5}));
}

TEST_F(FormFileTest, TruncatedFileFailsAtEveryBoundaryWith197) {
    buildSampleForm();
    const auto path = dir / "FULL.DLP";
    ASSERT_EQ(FormularSpeichern(path.string()), 1);
    const std::string bytes = bytesOf(path);
    const auto ends = partEnds(path);

    // The cuts are the empty file, the middle of the header, one byte short of the header, and the
    // bare header.
    std::vector<std::size_t> cuts = {0, 50, 99, 100};
    // The last end is the full file size, so it is left out: the cuts stop one part before the
    // end.
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        cuts.push_back(static_cast<std::size_t>(ends[i]));     // right behind a part
        // Two bytes before each end lies inside that part, so reading it runs out of bytes partway
        // through.
        cuts.push_back(static_cast<std::size_t>(ends[i]) - 2); // inside it
    }
    for (std::size_t cut : cuts) {
        dir.write("CUT.DLP", bytes.substr(0, cut));
        messages.shown.clear();
        EXPECT_EQ(FormularLaden((dir / "CUT.DLP").string()), 0) << cut;
        ASSERT_EQ(messages.shown.size(), 1u) << cut;
        EXPECT_EQ(messages.shown[0].text, notLoaded(dir / "CUT.DLP", kFileDamaged)) << cut;
        EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN") << cut;
    }
}

TEST_F(FormFileTest, ChangedOwnerOrKeyByteFailsWith202) {
    buildSampleForm();
    const auto path = dir / "F.DLP";
    ASSERT_EQ(FormularSpeichern(path.string()), 1);
    const std::string good = bytesOf(path);
    // Offsets 0 and 4 lie in the 13-byte scrambled owner field, 13 is the key byte in the header,
    // and the last byte is the final key byte.
    const struct {
        const char* what;
        std::size_t at;
    } cases[] = {{"owner field", 0},
                 {"owner field end", 4},
                 {"key byte in the header", 13},
                 {"final key byte", good.size() - 1}};
    for (const auto& c : cases) {
        std::string bad = good;
        // The byte becomes 'x', or 'y' if it already was 'x', so it changes in every case.
        bad[c.at] = static_cast<char>(bad[c.at] == 'x' ? 'y' : 'x');
        dir.write("BAD.DLP", bad);
        messages.shown.clear();
        EXPECT_EQ(FormularLaden((dir / "BAD.DLP").string()), 0) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(messages.shown[0].text, kTampered) << c.what;
    }
}

TEST_F(FormFileTest, MissingFileOrDirectoryIsNotLoaded) {
    buildSampleForm();
    const FormSnapshot before = snapshot();
    // A directory with a form's name exists but cannot be read as a file, so it gets the
    // unreadable reason, while the absent name gets the missing reason.
    fs::create_directory(dir / "FOLDER.DLP");
    const struct {
        fs::path file;
        std::string_view reason;
    } cases[] = {{dir / "NONE.DLP", kFileMissing}, {dir / "FOLDER.DLP", kFileUnreadable}};
    for (const auto& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(FormularLaden(c.file.string()), 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, notLoaded(c.file, c.reason));
        EXPECT_EQ(messages.shown[0].caption, "ZERVOLAN");
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FormFileTest, FailedSaveLeavesTheOldFileIntact) {
    buildSampleForm();
    const auto path = dir / "KEEP.DLP";
    ASSERT_EQ(FormularSpeichern(path.string()), 1);
    const std::string old = bytesOf(path);

    // A Klasse that cannot be written half way through the file.
    store.InsertObjekt(tables.Bedingung, {"n", 2, "1", 0, 0, "", "", "1", ""});
    // TextAttribut is the last image Klasse in the file, so the null handle makes the save fail
    // after most parts have already been written.
    const KlasseHandle textAttribut = std::exchange(tables.TextAttribut, nullptr);
    EXPECT_EQ(FormularSpeichern(path.string()), 0);
    // The handle is put back at once, so the rest of the test works with the full tables.
    tables.TextAttribut = textAttribut;

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "File cannot be written!\n" + path.string() + ":\na part of the form could not be written");
    // The old bytes survive, so the failed save never wrote over the target file itself.
    EXPECT_EQ(bytesOf(path), old);
    // Only KEEP.DLP is left in the directory: no partly written file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1); // nothing left beside it

    // What the system refuses: message 203 with the file and the system's reason, nothing written.
    const struct {
        fs::path target;
        const char* reason;
    } refused[] = {{dir / "NO/WHERE.DLP", "No such file or directory"},
                   {dir / (std::string(300, 'x') + ".DLP"), "File name too long"}};
    for (const auto& c : refused) {
        messages.shown.clear();
        EXPECT_EQ(FormularSpeichern(c.target.string()), 0) << c.reason;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.starts_with("File cannot be written!\n" + c.target.string() + ":\n"))
            << messages.shown[0].text;
        // The reason is the system's own error text, so only the part that must appear is matched.
        EXPECT_NE(messages.shown[0].text.find(c.reason), std::string::npos) << messages.shown[0].text;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// Stands in for the shaft program: it records each form path it is asked to fetch for and returns
// the result the test chooses.
class FakeShaftLink final : public ShaftFileLink {
public:
    FakeShaftLink() : install_(*this) {}
    int FetchShaftFile(std::string_view formPath) override {
        fetched.emplace_back(formPath);
        return result;
    }
    std::vector<std::string> fetched;
    int result = 1;

private:
    // Declared last, so it is constructed after fetched and result and destroyed before them.
    common::ScopedInstall<ShaftFileLink> install_;
};

TEST_F(FormFileTest, FormWithShaftFileFetchesItAndLeavesTheMarker) {
    // The program directory is switched to a scratch "suite" directory, because the save.$$$
    // marker is written there.
    const fs::path programDir = platform::programDirectory();
    platform::setProgramDirectory(dir / "suite");
    fs::create_directory(dir / "suite");
    buildSampleForm();
    const auto path = (dir / "S.DLP").string();

    ASSERT_EQ(FormularSpeichern(path), 1);
    EXPECT_FALSE(fs::exists(dir / "suite/save.$$$")); // no shaft file: nothing fetched

    // With a shaft file marked in the header, each save asks the installed link to fetch the file,
    // passing the form path.
    formHeaderValues().hasShaftFile = true;
    {
        FakeShaftLink link;
        ASSERT_EQ(FormularSpeichern(path), 1);
        EXPECT_EQ(link.fetched, std::vector<std::string>{path});
        EXPECT_TRUE(fs::exists(dir / "suite/save.$$$"));

        fs::remove(dir / "suite/save.$$$");
        // When the fetch returns 0, the save returns 0 and no marker is written.
        link.result = 0;
        EXPECT_EQ(FormularSpeichern(path), 0);
        EXPECT_FALSE(fs::exists(dir / "suite/save.$$$"));
    }
    // Without the shaft program linked in, the fetch fails with its message.
    EXPECT_EQ(FormularSpeichern(path), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Error with copy of shaft file !");
    platform::setProgramDirectory(programDir);
}

TEST_F(FormFileTest, KopfLesenReadsIdVersionAndTitleOnly) {
    buildSampleForm();
    ASSERT_EQ(FormularSpeichern((dir / "Info.DLP").string()), 1);
    FormBuilder empty;
    empty.header(12, "3.1");
    ASSERT_EQ(FormularSpeichern((dir / "EMPTY.DLP").string()), 1);
    const FormSnapshot open = snapshot();

    FormHeaderValues& werte = formHeaderValues();
    // The directory and the file name are passed separately, and the name's case differs from the
    // file's.
    ASSERT_EQ(FormularKopfLesen(dir.path().string(), "INFO.DLP"), 1);
    EXPECT_EQ(werte.FormularIdNr, 4711);
    EXPECT_EQ(werte.FormularVersion, "Be 1.2");
    EXPECT_EQ(werte.shownTitel, "Belt drive");
    EXPECT_EQ(werte.shownBeschreib, "V-belt drive, two pulleys");
    EXPECT_EQ(werte.shownGrosse, "DIN-A4");

    // No Formular object: the shown texts stay.
    ASSERT_EQ(FormularKopfLesen(dir.path().string() + "/", "EMPTY.DLP"), 1);
    // The id comes from EMPTY.DLP's header, but with no Formular object in that file the shown
    // texts keep the values from INFO.DLP.
    EXPECT_EQ(werte.FormularIdNr, 12);
    EXPECT_EQ(werte.shownTitel, "Belt drive");
    EXPECT_EQ(snapshot(), open);

    std::string bytes = bytesOf(dir / "Info.DLP");
    // Offset 20 lies inside the version text, so this read is refused as a wrong version.
    bytes[20] = '9';
    dir.write("V9.DLP", bytes);
    EXPECT_EQ(FormularKopfLesen(dir.path().string(), "V9.DLP"), 0);
    EXPECT_EQ(FormularKopfLesen(dir.path().string(), "MISSING.DLP"), 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, kWrongVersion);
    // The missing file's path in the message is the directory joined to the name with "/".
    EXPECT_EQ(messages.shown[1].text, notLoaded(dir.path().string() + "/MISSING.DLP", kFileMissing));
}

TEST_F(FormFileTest, TitelLesenFillsTheImportSetAndKeepsTheCounter) {
    buildSampleForm();
    // The save returns 0 while the directory does not exist yet.
    ASSERT_EQ(FormularSpeichern((dir / "forms/LINKED.DLP").string()), 0); // no such directory yet
    fs::create_directory(dir / "forms");
    ASSERT_EQ(FormularSpeichern((dir / "forms/LINKED.DLP").string()), 1);
    std::string bytes = bytesOf(dir / "forms/LINKED.DLP");
    // Byte 1 lies in the scrambled owner field, so the file reads as tampered.
    bytes[1] = static_cast<char>(bytes[1] ^ 0x11);
    dir.write("forms/TAMPERED.DLP", bytes);
    // 300 bytes keep the header but cut the parts short, so this file reads as damaged.
    dir.write("forms/SHORT.DLP", bytesOf(dir / "forms/LINKED.DLP").substr(0, 300));
    messages.shown.clear();

    FormBuilder open;
    open.variable({.Name = "Open", .Kurz = "O"});
    // The counter is set to a known value to show that reading into the import set takes no object
    // numbers from it.
    store.setObjNrZaehler(5000);
    parameter().FormularOrdner = (dir / "forms").string();

    // With an empty directory the form folder from the parameters is searched, and the lower-case
    // name still finds LINKED.DLP.
    ASSERT_EQ(FormularTitelLesen("", "linked.dlp"), 1);
    EXPECT_EQ(store.ObjNrZaehler(), 5000);
    EXPECT_EQ(store.objectCount(importTables().Variable), 4u);
    EXPECT_EQ(store.objectCount(importTables().VarWert), 6u); // one value each, three of the list
    EXPECT_EQ(store.objectCount(importTables().Plazierung), 2u);
    EXPECT_EQ(store.objectCount(tables.Variable), 1u); // the open form is untouched

    const struct {
        const char* name;
        std::string message;
    } failures[] = {{"TAMPERED.DLP", kTampered},
                    {"SHORT.DLP", notLoaded(dir / "forms/SHORT.DLP", kFileDamaged)},
                    {"NONE.DLP", notLoaded(dir / "forms/NONE.DLP", kFileMissing)}};
    for (const auto& f : failures) {
        // The import set is emptied before each failing read, so every case starts from the same
        // state.
        ClearImportTables(store, importTables());
        messages.shown.clear();
        EXPECT_EQ(FormularTitelLesen((dir / "forms").string(), f.name), 0) << f.name;
        EXPECT_EQ(store.ObjNrZaehler(), 5000) << f.name;
        ASSERT_EQ(messages.shown.size(), 1u) << f.name;
        EXPECT_EQ(messages.shown[0].text, f.message) << f.name;
    }
}

TEST_F(FormFileTest, FormInfoRecordTakesTheNewAndEditedTexts) {
    FormHeaderValues& werte = formHeaderValues();
    // The five texts are the path, the file name, the title, the description and the size that the
    // new Formular object takes.
    werte.newForm = {"C:\\FORM", "NEW.DLP", "New form", "A description", "DIN-A4 quer"};
    // The new object's number is returned; 0 would mean nothing was inserted.
    const ObjNr nr = InsertFormularObjekt(tables.Formular);
    ASSERT_NE(nr, 0);
    ASSERT_EQ(GetFormularInfo(tables.Formular, nr), 1);
    EXPECT_EQ(werte.shownTitel, "New form");
    EXPECT_EQ(werte.shownGrosse, "DIN-A4 quer");

    werte.editedTitel = "Changed";
    werte.editedBeschreib = "Other";
    werte.editedGrosse = "DIN-A3";
    // Set writes the edited texts into the record, and Get then reads the record back into the
    // shown texts.
    ASSERT_EQ(SetFormularInfo(tables.Formular, nr), 1);
    ASSERT_EQ(GetFormularInfo(tables.Formular, nr), 1);
    EXPECT_EQ(werte.shownTitel, "Changed");
    EXPECT_EQ(werte.shownBeschreib, "Other");
    EXPECT_EQ(werte.shownGrosse, "DIN-A3");
    std::string pfad;
    // Pfad still holds the new form's path: the edit leaves it alone.
    store.getText(tables.Formular, nr, "Pfad", pfad);
    EXPECT_EQ(pfad, "C:\\FORM");

    // No object has this number, so both calls return 0.
    EXPECT_EQ(SetFormularInfo(tables.Formular, nr + 100), 0);
    EXPECT_EQ(GetFormularInfo(tables.Formular, nr + 100), 0);
}

} // namespace
} // namespace host
