// The load list of the address programs: every stored address of one table with its ID, company and person,
// sortable by any column, with delete after a confirmation; hands back the chosen ID.
#pragma once

#include "addressbook/common/address_database.h"
#include "dialog_ids/SENDERDB_LIST.h"
#include "platform/ui/dialog.h"

#include <map>
#include <optional>
#include <string>

namespace addressbook {

// The control ids of the load list; CUSTOMERDB_LIST has the same.
namespace list_control = dialog_ids::senderdb_list;

// The texts of the load list in one language.
struct AddressListTexts {
    const char* idHeader;
    const char* firmaHeader;
    const char* personHeader;
    const char* chooseFirst;   // nothing selected on OK or delete
    const char* confirmDelete; // Yes / No
};

// The caption of the list's message boxes.
inline constexpr const char* kAddressMessageCaption = "ZERVOLAN";

// Orders texts as the list's sort does: without regard to letter case (Windows-1252 letters included), as text,
// so "10" comes before "9". Negative, zero or positive.
int compareNoCase(std::string_view a, std::string_view b);

// Sorts the rows of a list view by the text of one column: built, sorted once, then discarded.
class ListSorter {
public:
    ListSorter(platform::ui::Dialog& dialog, int listId, int column);
    void Sort(bool ascending);

private:
    platform::ui::Dialog& dialog_;
    int listId_;
    std::map<long, std::string> keys_; // item data of a row -> its text in the sort column
};

class AddressListDlg : public platform::ui::DialogProcedure {
public:
    AddressListDlg(const AddressBook& book, AddressTable table, const AddressListTexts& texts);

    // Shows the list on `templateName`; IDOK or IDCANCEL. Database errors are shown in the error box.
    int DoModal(const std::string& templateName, const platform::ui::Window* owner = nullptr);
    // The ID of the row selected when the list ended with OK.
    long GetChosenId() const { return chosenId_; }

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    std::optional<long> selectedId(platform::ui::Dialog& dialog) const;
    void deleteSelected(platform::ui::Dialog& dialog);
    void sortBy(platform::ui::Dialog& dialog, int column);

    const AddressBook& book_;
    AddressTable table_;
    const AddressListTexts& texts_;
    long chosenId_ = 0;
    bool ascending_ = true;
};

} // namespace addressbook
