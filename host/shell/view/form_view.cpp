// The form view's hit tests, input-mode press and keyboard.
#include "host/shell/view/form_view.h"

#include "host/data/program_calls.h"
#include "host/data/user_dll_calls.h"
#include "host/draw/graphic_windows.h"
#include "host/draw/input_order.h"
#include "host/draw/picture_files.h"
#include "host/draw/placed_values.h"
#include "host/model/dependencies.h"
#include "host/model/help_text_split.h"
#include "host/model/recalculation.h"
#include "host/model/status_file.h"
#include "host/shell/program/command_ids.h"
#include "host/shell/view/form_button_services.h"
#include "platform/base/paths.h"
#include "platform/base/program_dir.h"
#include "platform/ui/frame_window.h"

#include <algorithm>
#include <limits>

namespace host {

using platform::canvas::Point;
using platform::canvas::Rect;

namespace {

// Integer halves: a region from left 10 to right 15 has its centre at x 12.
Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Object number 0 means the region has no element, and nothing is read.
bool readRegionElement(int region, Element& element) {
    const ObjNr nr = elementOfRegion(region);
    return nr != 0 && readElement(nr, element);
}

// These types count as input fields in IstEingabefeld whatever their record holds.
bool isActingButton(char typ) {
    switch (typ) {
    case 'S':
    case 'U':
    case 'H':
    case 'a':
    case 'b':
    case 'm':
    case 'M':
    case 's':
        return true;
    default:
        return false;
    }
}

// A name without a directory is the form directory's.
std::string inFormDirectory(const HostProgram& program, const std::string& name) {
    // A name with either separator stays as it is; "DRIVE.STA" becomes
    // "<FormularVerzeichnis>\DRIVE.STA".
    if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos)
        return name;
    return program.document.FormularVerzeichnis + "\\" + name;
}

} // namespace

FormView::FormView(HostProgram& program, ValueDialogs& dialogs)
    : program_(program), dialogs_(dialogs), scroll_(program.pages) {}

int FormView::werkzeug() const { return program_.editing.tools.Werkzeug; }

// True only with a current form, an element table and at least one element in it.
bool FormView::hasElements() const {
    return program_.document.AktuellesFormular != 0 && formTables().FonElement != nullptr &&
           recordStore().NextObjekt(formTables().FonElement, 0) != 0;
}

void FormView::whole() {
    if (repaint)
        repaint();
}

// Only the first region under the point decides. Acting buttons always count; a value counts for
// VarTyp 0, 1, 5 and 6, and for VarTyp 4 only when tableKind gives -1 for its formula.
bool FormView::IstEingabefeld(Point at) const {
    const std::vector<int> regions = regionsUnderPoint(program_.pages.regions, at);
    if (regions.empty())
        return false;
    Element e;
    if (!readRegionElement(regions.front(), e))
        return false;
    if (isActingButton(e.Typ))
        return true;
    if (e.Typ != 'V')
        return false;
    Placement placement;
    VariableView variable;
    if (!readPlacement(placementOfRegion(e.RgnNr), placement) || !readVariable(placement.VarObj, variable))
        return false;
    switch (variable.VarTyp) {
    case 0:
    case 1:
    case 5:
    case 6:
        return true;
    case 4:
        return tableKind(variable.Formel) == -1;
    default:
        return false;
    }
}

// Tips are given only for values: an acting button passes IstEingabefeld but fails the 'V' test
// and gets an empty tip.
std::string FormView::tipAt(Point at) const {
    if (!TooltipAktiv || !IstEingabefeld(at))
        return {};
    Element e;
    if (!readRegionElement(regionsUnderPoint(program_.pages.regions, at).front(), e) || e.Typ != 'V')
        return {};
    Placement placement;
    if (!readPlacement(placementOfRegion(e.RgnNr), placement))
        return {};
    const std::string help = firstHelpText(placement.VarObj);
    // The help file after the text is the master's to see.
    if (program_.session.BenutzerModus == 0)
        return help;
    // Other users get only the text part of the help, without the file HilfTextTrennen splits off.
    std::string text, datei;
    HilfTextTrennen(help, text, datei);
    return text;
}

// -1 when the focus index is outside the input order, else the region number at that position.
int FormView::currentField() const {
    const FormPages& pages = program_.pages;
    if (pages.EingabeIndex < 0 || pages.EingabeIndex >= static_cast<int>(pages.EingabeReihenfolge.size()))
        return -1;
    return pages.EingabeReihenfolge[static_cast<std::size_t>(pages.EingabeIndex)];
}

// Acts on every element under the point, in the order regionsUnderPoint returns them, not only on
// the first one as IstEingabefeld does.
void FormView::press(Point at, char typed) {
    if (werkzeug() != command::kInputMode || !hasElements())
        return;
    // The program's values come back when it ends: an entry meanwhile would be overwritten.
    if (calculationProgramRunning()) {
        if (beep)
            beep();
        return;
    }
    for (int region : regionsUnderPoint(program_.pages.regions, at)) {
        Element e;
        if (!readRegionElement(region, e))
            continue;
        switch (e.Typ) {
        case 'V':
            pressValue(region, typed);
            break;
        case 'S':
            pressProgramButton(region);
            break;
        case 'H':
            pressHelpButton(region);
            break;
        case 'U':
            pressStatusButton(region);
            break;
        case 's':
            pressDllButton(region);
            break;
        case 'a':
            pressSeriesButton();
            break;
        case 'G':
            pressGraphic(region);
            break;
        case 'M':
        case 'm':
            pressCadExport(region, e.Typ);
            break;
        case 'b':
            pressPicture(region);
            break;
        case 't':
            pressTextFile(region);
            break;
        default:
            break;
        }
    }
}

void FormView::advanceFocus(int from) {
    FormPages& pages = program_.pages;
    const int count = static_cast<int>(pages.EingabeReihenfolge.size());
    // Wraps past the end: with 3 fields, from 2 gives 0; an empty order also gives 0.
    pages.EingabeIndex = from + 1 >= count ? 0 : from + 1;
}

void FormView::pressValue(int region, char typed) {
    Placement placement;
    VariableView variable;
    if (!readPlacement(placementOfRegion(region), placement) || !readVariable(placement.VarObj, variable))
        return;
    ValueEntry entry(program_, dialogs_, settings);
    // A variable the entry does not take leaves the focus and the view untouched.
    if (!entry.entersVariable(variable))
        return;
    FormPages& pages = program_.pages;
    const int remembered = pages.EingabeIndex;
    pages.EingabeIndex = EingabeFeldIndex(region);
    // The focus moves to the field and editedRegion marks it for the repaint before the entry
    // runs; editedRegion is cleared again afterwards.
    pages.editedRegion = region;
    whole();
    const EntryResult result = entry.run(placement, variable, typed);
    pages.editedRegion = -1;
    // A stored value moves the focus to the next field in the order. Otherwise the focus stays on
    // this field or, when the field has no place in the order (-1), returns to where it was.
    if (result == EntryResult::Stored)
        advanceFocus(pages.EingabeIndex);
    else if (pages.EingabeIndex == -1)
        pages.EingabeIndex = remembered;
    whole();
}

void FormView::pressProgramButton(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    // A program that reports 0 changes nothing; otherwise the form is recalculated, every
    // placement refreshed and the values marked changed.
    if (StartCalculationProgram(text.Inhalt) == 0)
        return;
    FormularBerechnen();
    AllePlazierungenAktualisieren();
    program_.document.WerteGeaendert = 1;
    whole();
}

void FormView::pressHelpButton(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    int topic = text.font.height;
    // A nonzero Color names the controlling variable's object; its first value record must exist,
    // have a nonzero Status and a value above 0, else no help shows. A NaN value fails the test
    // too.
    if (text.Color != 0) {
        const ObjNr first = recordStore().FindObjekt(formTables().VarWert, 0, "VarObj", FieldValue(text.Color));
        ValueRecord controlling;
        if (!readValue(first, controlling) || controlling.Status == 0 || !(controlling.Wert > 0))
            return;
        // Topic 0 takes the controlling value, cut to an int and capped at INT_MAX: 3.7 gives
        // topic 3.
        if (topic == 0)
            topic = static_cast<int>(std::min<double>(controlling.Wert, std::numeric_limits<int>::max()));
    }
    if (showHelp)
        showHelp(inFormDirectory(program_, text.Inhalt), topic);
}

void FormView::pressStatusButton(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    // The stored name joins a directory and a file with a backslash ("<form directory>\DRIVE.STA"): the path
    // module finds the file it names. A file that is not there switches nothing, as one that cannot be read.
    const auto file = platform::resolveExisting(inFormDirectory(program_, text.Inhalt), platform::programDirectory());
    // Only a read that returns nonzero rebuilds the formula links and the input order and marks
    // the values changed; the repaint happens either way.
    if (file && StatusDateiLesen(calculationContext(), *file) != 0) {
        program_.document.FormelnUebersetzt = BuildZuordnung();
        EingabeReihenfolgeBilden();
        program_.document.WerteGeaendert = 1;
    }
    whole();
}

void FormView::pressDllButton(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    // Only a call that succeeded has changed values.
    if (common::installed<UserDllCalls>().CallUserDll(DllAufruf(text.Inhalt)) == 0)
        return;
    FormularBerechnen();
    AllePlazierungenAktualisieren();
    program_.document.WerteGeaendert = 1;
    whole();
}

void FormView::pressSeriesButton() {
    // The series sets its own values: the limit check stays off while it runs.
    const int grenzwertPruefung = settings.GrenzwertPruefung;
    settings.GrenzwertPruefung = 0;
    // The result is not used: the values count as changed whatever it returns.
    common::installed<FormButtonServices>().StartSeries();
    settings.GrenzwertPruefung = grenzwertPruefung;
    program_.document.WerteGeaendert = 1;
    // Recalculation follows only when the limit check was on before, the formulas are translated
    // and automatic calculation is on.
    if (grenzwertPruefung != 0 && program_.document.FormelnUebersetzt == 1 && settings.AutoBerechnung != 0)
        FormularBerechnen();
    whole();
}

void FormView::pressGraphic(int region) {
    TextRecord text;
    Element element;
    // Both the text record and the element must be readable; after OK the text is written, the
    // graphic window fitted to it and the values marked changed.
    if (!readText(textOfRegion(region), text) || !readRegionElement(region, element))
        return;
    if (!common::installed<FormButtonServices>().editDynamicDrawing(text))
        return;
    writeText(text);
    fitGraphicWindowToStoredWindow(region, text);
    program_.document.WerteGeaendert = 1;
    whole();
}

void FormView::pressCadExport(int region, char typ) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    FormButtonServices& services = common::installed<FormButtonServices>();
    // Only an 'm' element whose extension DateiEndungGross gives as ".CAD" goes to the MegaCAD
    // export; every other 'm' and every 'M' goes to DXF. Neither result changes values or
    // repaints.
    if (typ == 'm' && DateiEndungGross(text.Inhalt) == ".CAD")
        services.MegaCadExportieren(text.Inhalt);
    else
        services.DxfExportieren(text.Inhalt);
}

void FormView::pressPicture(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    common::installed<FormButtonServices>().showPicture(text.Inhalt, text.font.faceName);
}

void FormView::pressTextFile(int region) {
    TextRecord text;
    if (!readText(textOfRegion(region), text))
        return;
    std::string datei = text.Inhalt;
    // The chooser is handed the stored name; a cancel leaves the record unchanged.
    if (!common::installed<FormButtonServices>().chooseTextFile(datei))
        return;
    text.Inhalt = datei;
    writeText(text);
    program_.document.WerteGeaendert = 1;
    // The element takes the size of its new text before the repaint (prepareFormDrawing).
    whole();
}

void FormView::pressCentreOfCurrentField(char typed) {
    FormPages& pages = program_.pages;
    // An index outside the order is reset to 0 first, so Enter and typing then act on the first
    // field.
    if (pages.EingabeIndex < 0 || pages.EingabeIndex >= static_cast<int>(pages.EingabeReihenfolge.size()))
        pages.EingabeIndex = 0;
    const int region = currentField();
    if (region < 0 || region >= pages.regions.anzahl())
        return;
    // The call goes through press, so its mode, element and running-program checks apply, and
    // every element under the field's centre is acted on.
    press(centre(pages.regions.at(region)), typed);
}

bool FormView::keyDown(int virtualKey, int modifiers, platform::canvas::Size client) {
    using namespace view_key;
    // The Control key alone and a form without elements are left unhandled; every key below is
    // reported handled even when nothing changes.
    if (virtualKey == kControl || !hasElements())
        return false;
    FormPages& pages = program_.pages;
    const bool control = (modifiers & platform::ui::KeyModifier::Control) != 0;
    const bool shift = (modifiers & platform::ui::KeyModifier::Shift) != 0;
    const int count = static_cast<int>(pages.EingabeReihenfolge.size());
    switch (virtualKey) {
    case kTab: {
        // Outside input mode or with an empty order Tab is consumed without effect.
        if (werkzeug() != command::kInputMode || count == 0)
            return true;
        const int region = currentField();
        if (region < 0 || region >= pages.regions.anzahl()) {
            // The order is stale after edits: rebuilt, and the focus on its first field.
            pages.EingabeIndex = 0;
            EingabeReihenfolgeBilden();
            whole();
            return true;
        }
        // Shift+Tab wraps back, so focus 0 goes to count - 1; Tab wraps forward through
        // advanceFocus. The new field is then scrolled into the client height.
        if (shift)
            pages.EingabeIndex = pages.EingabeIndex == 0 ? count - 1 : pages.EingabeIndex - 1;
        else
            advanceFocus(pages.EingabeIndex);
        scroll_.fieldIntoSight(pages.regions.at(currentField()), client.cy);
        whole();
        return true;
    }
    case kEnter:
        // Enter presses the current field with no typed character, only in input mode with fields
        // and outside SeitenModus.
        if (werkzeug() == command::kInputMode && count > 0 && !pages.SeitenModus)
            pressCentreOfCurrentField(0);
        return true;
    case kPageUp:
    case kPageDown: {
        if (control) {
            const int page = virtualKey == kPageUp ? scroll_.previousPage() : scroll_.nextPage();
            // pageShown is told only for a page above 0.
            if (page > 0 && pageShown)
                pageShown(page);
        } else {
            scroll_.OnVScroll(virtualKey == kPageUp ? platform::ui::ScrollAction::PageUp
                                                    : platform::ui::ScrollAction::PageDown);
        }
        whole();
        return true;
    }
    case kEnd:
    case kHome:
        scroll_.OnVScroll(virtualKey == kHome ? platform::ui::ScrollAction::Top : platform::ui::ScrollAction::Bottom);
        whole();
        return true;
    case kLeft:
    case kRight:
        scroll_.OnHScroll(virtualKey == kLeft ? platform::ui::ScrollAction::LineUp
                                              : platform::ui::ScrollAction::LineDown);
        whole();
        return true;
    case kUp:
    case kDown:
        scroll_.OnVScroll(virtualKey == kUp ? platform::ui::ScrollAction::LineUp
                                            : platform::ui::ScrollAction::LineDown);
        whole();
        return true;
    default:
        return false;
    }
}

void FormView::typed(unsigned char ch) {
    if (werkzeug() != command::kInputMode || !hasElements() || program_.pages.EingabeReihenfolge.empty())
        return;
    // Control characters and the blank are ignored; any other byte starts the entry at the current
    // field with that character, so '5' reaches pressValue as typed '5'.
    if (ch <= 32)
        return;
    pressCentreOfCurrentField(static_cast<char>(ch));
}

} // namespace host
