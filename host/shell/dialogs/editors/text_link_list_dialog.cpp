// TEXT_ATTRIBUT_ANZEIG: the linked text pairs of the form.
#include "host/shell/dialogs/editors/text_link_list_dialog.h"

#include "dialog_ids/TEXT_ATTRIBUT_ANZEIG.h"
#include "host/draw/form_records.h"
#include "host/model/form_tables.h"
#include "host/model/user_messages.h"
#include "host/shell/dialogs/common/dialog_text_font.h"
#include "host/shell/dialogs/common/dialog_utilities.h"
#include "host/shell/dialogs/editors/alignment_dialogs.h"
#include "host/shell/dialogs/editors/editor_dialogs.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace host {
namespace {

using platform::ui::Dialog;
using platform::ui::Notification;

using namespace dialog_ids::text_attribut_anzeig;

// One listed pair: `nr` is its `TextAttribut` record, `first` and `second` are the two linked
// elements, and `x` and `y` are the values the edit dialog changes.
struct Link {
    ObjNr nr = 0;
    ObjNr first = 0;
    ObjNr second = 0;
    int x = 0;
    int y = 0;
};

// The `Inhalt` of the text record of element `element`, or "Unknown obj".
std::string linkedText(ObjNr element) {
    // Any read that fails falls back to message 368, so a dangling link still gets a line instead
    // of breaking the list.
    Element e;
    TextRecord text;
    if (!readElement(element, e) || !readText(textOfRegion(e.RgnNr), text))
        return programText(368, "Unknown obj");
    return text.Inhalt;
}

// The first text is padded or cut to exactly 80 characters so the second text always starts in the
// same column; the record number comes last.
std::string lineOf(const Link& link) {
    return platform::formatC("%-80.80s %s X:%d Y:%d %-8ld", linkedText(link.first).c_str(),
                             linkedText(link.second).c_str(), link.x, link.y, static_cast<long>(link.nr));
}

// `links_` holds one entry per list line, in the same order. Every insert or delete is done on
// both at the same index, so a list index is always a valid index into `links_`.
class TextLinkList final : public platform::ui::DialogProcedure {
public:
    // Only a reference to the caller's flag is kept; the flag outlives the procedure, which lives
    // only for one run of the dialog.
    explicit TextLinkList(bool& formChanged) : formChanged_(formChanged) {}

    void init(Dialog& dialog) override {
        CentreDialog(dialog, 0);
        if (DialogTextFont)
            dialog.setFont(kAttributeList, *DialogTextFont).logIfFailed();
        RecordStore& store = recordStore();
        const KlasseHandle table = formTables().TextAttribut;
        size_t longest = 0;
        // Walks every record of the table: `NextObjekt` starting from 0 gives the first record,
        // and a result of 0 ends the walk.
        for (ObjNr nr = store.NextObjekt(table, 0); nr != 0; nr = store.NextObjekt(table, nr)) {
            Link link{nr};
            std::int32_t value = 0;
            // The four fields are read one after another through the shared `value` and copied
            // into the link; the result of `getInt` is not checked.
            store.getInt(table, nr, "1.TextObj", value), link.first = value;
            store.getInt(table, nr, "2.TextObj", value), link.second = value;
            store.getInt(table, nr, "X", value), link.x = value;
            store.getInt(table, nr, "Y", value), link.y = value;
            links_.push_back(link);
            const std::string line = lineOf(link);
            longest = std::max(longest, line.size());
            (void)dialog.addString(kAttributeList, line);
        }
        // The horizontal extent grows with the longest line. For example, a longest line of 100
        // characters gives 9·100−72 = 828. Lines of 8 characters or fewer give a negative value,
        // which is clamped to 0.
        dialog.setHorizontalExtent(kAttributeList, std::max(9 * static_cast<int>(longest) - 72, 0)).logIfFailed();
        // An empty table leaves nothing selected (-1), so Edit and Delete do nothing until a line
        // exists.
        dialog.setCurrentSelection(kAttributeList, links_.empty() ? -1 : 0).logIfFailed();
    }

    // Only button clicks matter; other notifications from the list are ignored.
    void command(Dialog& dialog, int id, Notification code) override {
        if (code != Notification::Clicked)
            return;
        if (id == kAttributeEdit)
            edit(dialog);
        else if (id == kAttributeDelete)
            remove(dialog);
        else if (id == kEnd || id == platform::ui::IDCANCEL)
            dialog.end(0);
    }

private:
    // The pair of the selected line: kept beside the line, not read back from its text.
    int selected(const Dialog& dialog) const {
        auto index = dialog.currentSelection(kAttributeList);
        // A failed read or an out-of-range index gives -1, which `edit` and `remove` treat as "no
        // selection".
        return index.ok() && *index >= 0 && *index < static_cast<int>(links_.size()) ? *index : -1;
    }

    void edit(Dialog& dialog) {
        const int index = selected(dialog);
        if (index < 0)
            return;
        Link& link = links_[static_cast<size_t>(index)];
        // The values are edited in place in `links_`. Only a result of 1 (OK) goes on to write
        // them to the store.
        if (enterTextLinkPosition(&dialog, link.x, link.y) != 1)
            return;
        RecordStore& store = recordStore();
        // X and Y are written back to the same record number that was read in `init`.
        store.setInt(formTables().TextAttribut, link.nr, "X", link.x);
        store.setInt(formTables().TextAttribut, link.nr, "Y", link.y);
        formChanged_ = true;
        // The line is replaced, not appended, so list order still matches `links_`, and the same
        // line stays selected.
        dialog.deleteString(kAttributeList, index).logIfFailed();
        (void)dialog.insertString(kAttributeList, index, lineOf(link));
        dialog.setCurrentSelection(kAttributeList, index).logIfFailed();
    }

    void remove(Dialog& dialog) {
        const int index = selected(dialog);
        if (index < 0 || !confirmDeletion())
            return;
        // The store, `links_` and the list are all cut at the same index, so they stay aligned.
        recordStore().DeleteObjekt(formTables().TextAttribut, links_[static_cast<size_t>(index)].nr);
        links_.erase(links_.begin() + index);
        dialog.deleteString(kAttributeList, index).logIfFailed();
        formChanged_ = true;
        // With the last pair gone, the dialog ends with 1, which tells the caller why it closed.
        if (links_.empty()) {
            dialog.end(1);
            return;
        }
        dialog.setCurrentSelection(kAttributeList, std::max(index - 1, 0)).logIfFailed();
    }

    bool& formChanged_;
    std::vector<Link> links_;
};

} // namespace

// Returns the code given to `dialog.end`: 0 from End or Cancel, 1 after the last pair is deleted.
int runTextLinkListDialog(const platform::ui::Window* owner, bool& formChanged) {
    TextLinkList procedure(formChanged);
    return runEditorDialog("TEXT_ATTRIBUT_ANZEIG", procedure, owner);
}

} // namespace host
