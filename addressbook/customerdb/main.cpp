// customerdb: the form's customer address, loaded from and saved into the address database.
#include "addressbook/customerdb/customer_profile.h"
#include "common/window/launcher.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"customerdb", 1}, [](const platform::ui::ProgramArguments&) {
        return addressbook::runAddressProgram(addressbook::customerProfile());
    });
}
