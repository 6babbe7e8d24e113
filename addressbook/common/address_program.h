// The sender and customer programs: the form's address block in one dialog, loaded from and saved into the
// address database, written back into the form on OK. One program shape, two profiles.
#pragma once

#include "addressbook/common/address_database.h"
#include "addressbook/common/address_exchange.h"
#include "addressbook/common/address_list_dialog.h"
#include "common/language.h"
#include "dialog_ids/SENDERDB_FORM.h"
#include "platform/ui/dialog.h"
#include "platform/ui/template_file.h"

#include <array>
#include <span>
#include <vector>

namespace addressbook {

// The control ids of the address dialog; CUSTOMERDB_FORM has the same, less the default box and the web address.
namespace address_control = dialog_ids::senderdb_form;

// Index of a language in the profiles' text tables: 0 German (and every code not listed), 1 English (30),
// 2 French (36), 3 Spanish (109), 4 Swedish (112).
int textIndex(int languageCode);

// What differs between the sender and the customer program.
struct AddressProgramProfile {
    const char* title; // the program's name, the caption of its error boxes
    platform::ui::ProgramDialogs dialogs;
    AddressTable table;
    const std::vector<AddressField>* fields;
    bool hasDefaultBox;
    common::LanguageTable formTemplates;
    common::LanguageTable listTemplates;
    std::array<AddressListTexts, 5> listTexts; // by textIndex
    std::array<const char*, 5> savedTexts;     // the save confirmation, by textIndex
};

// The address dialog over the tableSlots of the exchange table.
class AddressDialog : public platform::ui::DialogProcedure {
public:
    AddressDialog(const AddressProgramProfile& profile, const AddressBook& book, std::span<DLL6Variable> tableSlots,
                  int languageCode);

    void init(platform::ui::Dialog& dialog) override;
    void command(platform::ui::Dialog& dialog, int id, platform::ui::Notification code) override;

private:
    void showRecord(platform::ui::Dialog& dialog) const;
    // Takes the fields into the record; false, after saying which character, when a field holds one that the
    // address texts cannot store (the record is left as it was).
    bool takeRecord(platform::ui::Dialog& dialog);
    void load(platform::ui::Dialog& dialog);
    void save(platform::ui::Dialog& dialog);

    const AddressProgramProfile& profile_;
    const AddressBook& book_;
    std::span<DLL6Variable> tableSlots_;
    int language_;
    AdressSatz record_;
    bool isDefault_ = false;
};

// Shows the address dialog of `profile` on the exchange table `tableSlots` in the template of `languageCode`;
// returns the dialog's result (IDOK, IDCANCEL), or -1 when the template cannot be shown.
int showAddressDialog(const AddressProgramProfile& profile, const AddressBook& book, std::span<DLL6Variable> tableSlots,
                      int languageCode);

// The program: loads its templates, makes sure the data source connects (a failure is shown, the dialog
// opens anyway), opens the exchange and shows the dialog; the exchange is released on every way out.
int runAddressProgram(const AddressProgramProfile& profile);

} // namespace addressbook
