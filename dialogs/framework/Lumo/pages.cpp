// The belt-length program's pages.
#include "dialogs/framework/Lumo/pages.h"

#include "dialog_ids/AchsabstandDlg.h"
#include "dialog_ids/Durchmesser2Dlg.h"
#include "dialog_ids/Durchmesser3Dlg.h"
#include "dialog_ids/ResultatDlg.h"
#include "dialog_ids/TriebartDlg.h"
#include "dialogs/framework/Lumo/cad_drawing.h"
#include "dialogs/framework/Lumo/drive_picture.h"
#include "platform/base/folders.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/base/text_file.h"
#include "platform/ui/dialog_class.h"
#include "platform/ui/message_box.h"

#include <cerrno>
#include <system_error>

namespace lumo {
namespace {

using platform::ui::DialogClass;
namespace achsabstand = dialog_ids::achsabstanddlg;
namespace durchmesser = dialog_ids::durchmesser2dlg; // Durchmesser3Dlg has the same, and the idler's diameter
namespace durchmesser3 = dialog_ids::durchmesser3dlg;
namespace resultat = dialog_ids::resultatdlg;
namespace triebart = dialog_ids::triebartdlg;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;
using platform::ui::Notification;

// The title of the box that asks before a cancel.
constexpr char kProgrammName[] = "Lumo";

// What every page shares: caption and buttons from the messages, cancel and close, refusals.
class Seite : public DialogClass {
public:
    // `vorlage` names the template in Lumo.dlg. The page holds a reference, so `lauf` must outlive
    // it, as it does in SeitenAblauf.
    Seite(const char* vorlage, Lauf& lauf) : DialogClass(vorlage), lauf_(lauf) {}

protected:
    LaengenDaten& daten() { return lauf_.daten; }

    void onInitDialog() override {
        // Message 0 is the caption of every page.
        dialog().setCaption(daten().meldung(0)).logIfFailed();
        const std::pair<int, int> knoepfe[] = {
            {kCancelButton, 15}, {kBackButton, 16}, {kNextButton, 17}, {kEndButton, 18}};
        // Button texts are messages 15 to 18, set only where the template has that button.
        for (auto [id, meldung] : knoepfe)
            if (dialog().hasControl(id))
                dialog().setText(id, daten().meldung(meldung)).logIfFailed();
        // Called after the shared texts, so a page may override them.
        einrichten();
    }

    // The close box and Escape: ask first. Both ways out leave the marker, as the cancel button does, so the
    // form sees the run ended however the user left it.
    void onCancel() override {
        // Only OK ends the run; answering cancel keeps the page open.
        const int antwort = platform::ui::messageBox(&dialog(), daten().meldung(19), std::string_view(kProgrammName),
                                                     MessageButtons::OkCancel, MessageIcon::Warning);
        if (antwort == platform::ui::IDOK)
            abbrechen();
    }

    void onOK() override {} // Enter presses the default button, which has its own id

    // Only clicks count. The cancel button ends the run at once without the question that the
    // close box asks.
    void onCommand(int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == kCancelButton)
            return abbrechen();
        if (id == kBackButton || id == kNextButton || id == kEndButton) {
            // A page that returns nothing stays open. Otherwise the next page is stored and the
            // dialog ends with IDOK, which SeitenAblauf checks.
            if (auto seite = knopf(id)) {
                lauf_.naechsteSeite = *seite;
                endDialog(platform::ui::IDOK);
            }
            return;
        }
        // Every other control goes to the page's own handler.
        geklickt(id);
    }

    // The page's buttons: the next page, or nothing when the page stays open.
    virtual std::optional<int> knopf(int id) = 0;
    virtual void einrichten() {}
    virtual void geklickt(int id) {}

    // Shows a refusal; the page stays open.
    std::optional<int> ablehnen(const std::string& text) {
        // The box has no title and only an OK button. The page stays open afterwards.
        platform::ui::messageBox(&dialog(), text, std::nullopt, MessageButtons::Ok, MessageIcon::Warning);
        return std::nullopt;
    }

    std::string text(int id) {
        // A text that cannot be read counts as an empty field.
        auto t = dialog().text(id);
        return t ? t.value() : std::string();
    }
    void setzeZahl(int id, double v) { dialog().setText(id, ZahlText(v)).logIfFailed(); }

    void bildZeichnen(const std::function<void(platform::canvas::Canvas&, Rahmen)>& zeichnen) {
        // Nothing is drawn when the page has no picture frame or its canvas cannot be had.
        auto rechteck = dialog().controlRect(kPictureFrame);
        auto canvas = dialog().controlCanvas(kPictureFrame);
        if (!rechteck || !canvas)
            return;
        // The picture gets the frame's width and height as its bounds.
        zeichnen(*canvas.value(), {rechteck.value().width(), rechteck.value().height()});
    }

    Lauf& lauf_;

private:
    void abbrechen() {
        // The marker is written before the run ends, as the finish button also writes it.
        lauf_.dateien->markerSchreiben();
        // kEndeAbbruch is not a page id, so SeitenAblauf returns it as the end code.
        lauf_.naechsteSeite = kEndeAbbruch;
        endDialog(platform::ui::IDCANCEL);
    }
};

class TriebartDlg : public Seite {
public:
    explicit TriebartDlg(Lauf& lauf) : Seite("TriebartDlg", lauf) {}

private:
    // Index i is layout i: 0 two pulleys, 1 inside idler, 2 back-side idler.
    static constexpr int kKnoepfe[3] = {triebart::kTwoPulleys, triebart::kWithIdler, triebart::kWithBackIdler};

    void einrichten() override {
        // Taken from the data each time the page opens. It may be 9999 when the form had no
        // layout.
        layout_ = daten().iTyp;
        dialog().setText(triebart::kLayoutQuestion, daten().meldung(1)).logIfFailed();
        for (int i = 0; i < 3; ++i)
            dialog().setText(kKnoepfe[i], daten().meldung(2 + i)).logIfFailed();
        // With a layout outside 0..2, no button is checked.
        if (layout_ >= 0 && layout_ <= 2)
            dialog().setCheck(kKnoepfe[layout_], true).logIfFailed();
        skizze();
    }
    void geklickt(int id) override {
        for (int i = 0; i < 3; ++i)
            if (id == kKnoepfe[i]) {
                layout_ = i;
                // The sketch follows the button at once, while the layout is stored only on next.
                skizze();
            }
    }
    void skizze() {
        bildZeichnen([&](platform::canvas::Canvas& c, Rahmen r) { SkizzeZeichnen(c, r, layout_); });
    }
    // Back and finish do nothing on this page.
    std::optional<int> knopf(int id) override {
        if (id != kNextButton)
            return std::nullopt;
        // No layout chosen (the form had none): ask the page's question again.
        if (auto seite = TriebartWeiter(daten(), layout_))
            return seite;
        return ablehnen(daten().meldung(1));
    }
    int layout_ = 0;
};

// One class serves both templates, since the ids in `durchmesser` hold for both and the
// three-pulley page adds the idler's diameter.
class DurchmesserDlg : public Seite {
public:
    DurchmesserDlg(Lauf& lauf, bool mitRolle)
        : Seite(mitRolle ? "Durchmesser3Dlg" : "Durchmesser2Dlg", lauf), mitRolle_(mitRolle) {}

private:
    void einrichten() override {
        dialog().setText(durchmesser::kD1Label, daten().meldung(5)).logIfFailed();
        dialog().setText(durchmesser::kD2Label, daten().meldung(6)).logIfFailed();
        if (mitRolle_)
            dialog().setText(durchmesser3::kIdlerDiameterLabel, daten().meldung(7)).logIfFailed();
        else {
            // The speed labels get their texts only on the two-pulley page.
            dialog().setText(durchmesser::kN1Label, daten().meldung(38)).logIfFailed();
            dialog().setText(durchmesser::kN2Label, daten().meldung(39)).logIfFailed();
        }
        setzeZahl(durchmesser::kD1, daten().d1);
        setzeZahl(durchmesser::kD2, daten().d2);
        if (mitRolle_)
            setzeZahl(durchmesser3::kIdlerDiameter, daten().dS);
        setzeZahl(durchmesser::kN1, daten().n1);
        setzeZahl(durchmesser::kN2, daten().n2);
        dialog()
            .checkRadio(durchmesser::kDiameterGiven, durchmesser::kSpeedsGiven,
                        daten().nEin == 1 ? durchmesser::kSpeedsGiven : durchmesser::kDiameterGiven)
            .logIfFailed();
        // A local copy: the radio choice is stored in the data only by DurchmesserWeiter.
        nEin_ = daten().nEin;
        freigeben();
    }
    void freigeben() {
        // Only the fields of the chosen way are editable: d2 for a given diameter, the speeds
        // otherwise.
        dialog().enable(durchmesser::kD2, nEin_ == 0).logIfFailed();
        dialog().enable(durchmesser::kN1, nEin_ == 1).logIfFailed();
        dialog().enable(durchmesser::kN2, nEin_ == 1).logIfFailed();
    }
    void geklickt(int id) override {
        if (id == durchmesser::kDiameterGiven || id == durchmesser::kSpeedsGiven) {
            nEin_ = id == durchmesser::kSpeedsGiven ? 1 : 0;
            freigeben();
        }
    }
    DurchmesserFelder felder() {
        return {text(durchmesser::kD1),
                text(durchmesser::kD2),
                mitRolle_ ? text(durchmesser3::kIdlerDiameter) : std::string(),
                text(durchmesser::kN1),
                text(durchmesser::kN2),
                nEin_};
    }
    std::optional<int> knopf(int id) override {
        // Back checks only the diameters. Any other of the three buttons goes through the full
        // check of next.
        if (id == kBackButton) {
            if (auto fehler = DurchmesserZurueck(daten(), felder(), mitRolle_))
                return ablehnen(*fehler);
            return kSeiteTriebart;
        }
        if (auto fehler = DurchmesserWeiter(daten(), felder(), mitRolle_))
            return ablehnen(*fehler);
        return kSeiteAchsabstand;
    }
    bool mitRolle_;
    int nEin_ = 0;
};

class AchsabstandDlg : public Seite {
public:
    explicit AchsabstandDlg(Lauf& lauf) : Seite("AchsabstandDlg", lauf) {}

private:
    void einrichten() override {
        dialog().setText(achsabstand::kCentreQuestion, daten().meldung(8)).logIfFailed();
        dialog().setText(achsabstand::kCentreGiven, daten().meldung(9)).logIfFailed();
        dialog().setText(achsabstand::kLengthGiven, daten().meldung(10)).logIfFailed();
        dialog().setText(achsabstand::kIdlerXLabel, daten().meldung(11)).logIfFailed();
        dialog().setText(achsabstand::kIdlerYLabel, daten().meldung(12)).logIfFailed();
        setzeZahl(achsabstand::kCentre, daten().a);
        setzeZahl(achsabstand::kLength, daten().l);
        setzeZahl(achsabstand::kIdlerX, daten().x);
        setzeZahl(achsabstand::kIdlerY, daten().y);
        // Any value other than 1 shows as centre distance given.
        aEin_ = daten().aEin == 1 ? 1 : 0;
        dialog()
            .checkRadio(achsabstand::kCentreGiven, achsabstand::kLengthGiven,
                        aEin_ == 1 ? achsabstand::kLengthGiven : achsabstand::kCentreGiven)
            .logIfFailed();
        freigeben();
        // For two pulleys, the idler's fields, labels and units are greyed.
        const bool rolle = daten().iTyp != 0;
        for (int id : {achsabstand::kIdlerX, achsabstand::kIdlerY, achsabstand::kIdlerXLabel, achsabstand::kIdlerYLabel,
                       achsabstand::kIdlerXUnit, achsabstand::kIdlerYUnit})
            dialog().enable(id, rolle).logIfFailed();
    }
    void freigeben() {
        dialog().enable(achsabstand::kCentre, aEin_ == 0).logIfFailed();
        dialog().enable(achsabstand::kLength, aEin_ == 1).logIfFailed();
    }
    void geklickt(int id) override {
        if (id == achsabstand::kCentreGiven || id == achsabstand::kLengthGiven) {
            aEin_ = id == achsabstand::kLengthGiven ? 1 : 0;
            freigeben();
        }
    }
    std::optional<int> knopf(int id) override {
        const AchsabstandFelder f{aEin_, text(achsabstand::kCentre), text(achsabstand::kLength),
                                  text(achsabstand::kIdlerX), text(achsabstand::kIdlerY)};
        if (id == kBackButton) {
            if (auto fehler = AchsabstandUebernehmen(daten(), f))
                return ablehnen(*fehler);
            // Back returns to the diameter page of the stored layout.
            return daten().iTyp == 0 ? kSeiteDurchmesser2 : kSeiteDurchmesser3;
        }
        // Only unreadable or out-of-range input is refused. A failed calculation still goes on to
        // the results page.
        if (auto fehler = AchsabstandWeiter(daten(), f, lauf_.geometrie))
            return ablehnen(*fehler);
        return kSeiteResultat;
    }
    int aEin_ = 0;
};

class ResultatDlg : public Seite {
public:
    explicit ResultatDlg(Lauf& lauf) : Seite("ResultatDlg", lauf) {}

private:
    void einrichten() override {
        const ResultatTexte t = ResultatTexteBilden(daten());
        dialog().setText(resultat::kStatus, t.status).logIfFailed();
        dialog().setText(resultat::kCentreLabel, t.achsabstandLabel).logIfFailed();
        dialog().setText(resultat::kLengthLabel, t.laengenLabel).logIfFailed();
        dialog().setText(resultat::kALabel, t.aLabel).logIfFailed();
        dialog().setText(resultat::kLLabel, t.lLabel).logIfFailed();
        dialog().setText(resultat::kCentreResult, t.achsabstand).logIfFailed();
        dialog().setText(resultat::kLengthResult, t.laenge).logIfFailed();
        bildZeichnen(
            [&](platform::canvas::Canvas& c, Rahmen r) { ResultatBildZeichnen(c, r, daten(), lauf_.geometrie); });
        // The page has nothing to type in, so the first focus would be on cancel, and Enter would end the run
        // without results; the user presses Enter on finish.
        dialog().setFocus(kEndButton).logIfFailed();
    }
    std::optional<int> knopf(int id) override {
        // Back keeps the computed values and geometry as they are.
        if (id == kBackButton)
            return kSeiteAchsabstand;
        if (id != kEndButton)
            return std::nullopt;
        // Written before the run ends, whatever the calculation gave.
        CadScriptSchreiben();
        return kEndeFertig;
    }
    void CadScriptSchreiben() {
        const LaengenDaten& d = daten();
        // The drawing is told whether the calculation succeeded, from the status text.
        CadTrieb trieb{d.iTyp, d.d1, d.d2, d.dS, d.a, d.x, d.y, d.status == kBerechnungOk, lauf_.geometrie};
        const std::string text = CadScriptText(trieb);
        // The form is written before the marker, and both come before the drawing.
        if (lauf_.form)
            WerteInFormularSchreiben(d, *lauf_.form);
        lauf_.dateien->markerSchreiben();
        // A drawing that cannot be written is reported with its error code, but the run still ends
        // as finished.
        if (const int fehler = lauf_.dateien->zeichnungAbschliessen(text))
            platform::ui::messageBox(&dialog(), platform::formatC("Fehlercode:%d", fehler),
                                     std::string_view("CopyFile"), MessageButtons::Ok);
    }
};

} // namespace

// Every page template is loaded from this one file.
platform::ui::ProgramDialogs programDialogs() { return {"Lumo.dlg"}; }

LaufDateien::LaufDateien(std::filesystem::path verzeichnis)
    : verzeichnis_(std::move(verzeichnis)), temporaer_(platform::resolveForWrite("bild\\riementmp.cad", verzeichnis_)) {
    // `created_` is true only when the folder was made and the empty file written. A later
    // zeichnungAbschliessen depends on it.
    created_ = platform::makeFolders(temporaer_.parent_path()) && platform::writeFileAtomically(temporaer_, {});
}

void LaufDateien::markerSchreiben() const {
    const auto marker = platform::resolveForWrite("resultat\\crestil.res", verzeichnis_);
    // Without its folder, the marker is not written, and the failure is only logged.
    if (platform::Status made = platform::makeFolders(marker.parent_path()); !made) {
        made.logIfFailed();
        return;
    }
    platform::writeFileAtomically(marker, "ready").logIfFailed();
}

int LaufDateien::zeichnungAbschliessen(const std::string& text) {
    // Nothing is written when the temporary drawing was never created.
    if (!created_)
        return ENOENT; // the temporary file could not be created
    const auto ziel = platform::resolveForWrite("bild\\riemen.cad", verzeichnis_);
    // errno is reset so that a failure which sets no errno is reported as EIO rather than a stale
    // code.
    errno = 0;
    // The final drawing is written only after the temporary one succeeds.
    if (!platform::writeFileAtomically(temporaer_, text) || !platform::writeFileAtomically(ziel, text))
        return errno != 0 ? errno : EIO;
    return 0;
}

int SeitenAblauf(Lauf& lauf) {
    // All five pages are built once and reused; each showing runs einrichten again from the data.
    TriebartDlg triebart(lauf);
    DurchmesserDlg zwei(lauf, false);
    DurchmesserDlg drei(lauf, true);
    AchsabstandDlg achsabstand(lauf);
    ResultatDlg resultat(lauf);
    // The loop shows pages until `naechsteSeite` holds no page id, then returns that value, such
    // as 2 after a cancel or 135 after finish.
    for (;;) {
        DialogClass* seite = nullptr;
        switch (lauf.naechsteSeite) {
        case kSeiteTriebart:
            seite = &triebart;
            break;
        case kSeiteDurchmesser2:
            seite = &zwei;
            break;
        case kSeiteDurchmesser3:
            seite = &drei;
            break;
        case kSeiteAchsabstand:
            seite = &achsabstand;
            break;
        case kSeiteResultat:
            seite = &resultat;
            break;
        default:
            return lauf.naechsteSeite;
        }
        // A page that cannot be shown ends the run as a cancel would.
        const int vorher = lauf.naechsteSeite;
        // A page that fails to show, or that ends without choosing a next page, ends the run with
        // code 2.
        if (!seite->doModal() || lauf.naechsteSeite == vorher)
            lauf.naechsteSeite = kEndeAbbruch;
    }
}

} // namespace lumo
