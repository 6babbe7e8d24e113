// hubtype: the hub type of a V-belt drive's pulleys.
#include "dialogs/framework/hubtype/hub_type_dialog.h"

int main(int argc, char* argv[]) {
    return dialogs::framework::runFrameworkProgram(argc, argv, hubtype::kProgram, hubtype::run);
}
