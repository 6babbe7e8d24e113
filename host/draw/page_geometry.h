// Page geometry of a form: page sizes by the size code, the ten page-end elements, page counts, the current
// page, the page-end markers and the page labels.
#pragma once

#include "host/draw/draw_services.h"
#include "platform/canvas/canvas.h"

#include <optional>
#include <string_view>

namespace host {

// Page values of a size code ("DIN-A4", "EL.-A3", ...): first character 'D' one page, else ten; the number
// after five characters 3, 4 or 5 chooses the size. Empty when the number is another one.
struct PageSize {
    int seitenBreite = 0;
    int seitenHoehe = 0;
    int streifenHoehe = 0;
    int mehrSeiten = 0;
};
std::optional<PageSize> pageSizeOfCode(std::string_view grosse);

// The page height that belongs to a page width: 445 -> 630, 890 -> 1260, any other -> 890.
int SeitenHoehe(int seitenBreite);

// `SeitenFormatLesen`: sets SeitenBreite, StreifenHoehe and MehrSeiten from `Grosse` of the first `Formular`;
// an unknown size leaves them as they are.
void SeitenFormatLesen();

// `SeitenMarkenAnlegen`: appends the ten page-end elements and their regions. 1, or 0 after message 161 (the
// pages done so far stay) or when the region table has no room for ten more.
int SeitenMarkenAnlegen();

// `SeitenMarkenAnpassen`: moves the ten page ends to the current page height, keeping their region numbers.
// 1, or 0 after message 161 (no page end, or a record that cannot be rewritten).
int SeitenMarkenAnpassen();

// `SeitenAnzahlBerechnen`: the number of pages in use (1..10) by the lowest element that is not a page end.
int SeitenAnzahlBerechnen();

// `SeitenAnzahlErmitteln`: sets ScrollEnde to the end of the last labelled page; 1, or 0 when the form has
// no page-label record or no page end.
int SeitenAnzahlErmitteln();

// `AktuelleSeiteBestimmen`: sets AktuelleSeite for scroll position `s` (form units); returns y1 of the page
// end it stopped at (0 after the tenth).
int AktuelleSeiteBestimmen(int s);

// `SeitenMarkeZeichnen`: the page-end marker at window y with its page number.
void SeitenMarkeZeichnen(platform::canvas::Canvas& canvas, int y, int number);

// `SeitenBeschriftungVorgeben`: the default labels "1.Seite" .. "10.Seite"; 1, or 0 after message 161.
int SeitenBeschriftungVorgeben();

// The rows of the first `SeiteBeschriftung` record, and storing them back (used: number field 1, else 0).
// False when the form has no such record.
bool readPageLabels(PageLabels& rows);
bool writePageLabels(const PageLabels& rows);

// `SeitenBeschriftungDialog`: runs the installed page-label dialog; after OK stores the rows, marks the form
// changed and calls SeitenAnzahlErmitteln. Without a label record: message 267 "ERR No page Obj", 0.
int SeitenBeschriftungDialog();

} // namespace host
