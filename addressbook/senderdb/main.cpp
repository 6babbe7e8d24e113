// senderdb: the form's sender address, loaded from and saved into the address database.
#include "addressbook/senderdb/sender_profile.h"
#include "common/window/launcher.h"

int main(int argc, char* argv[]) {
    return common::runProgram(argc, argv, {"senderdb", 1}, [](const platform::ui::ProgramArguments&) {
        return addressbook::runAddressProgram(addressbook::senderProfile());
    });
}
