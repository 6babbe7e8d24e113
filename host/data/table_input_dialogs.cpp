// Until the shell installs its dialogs, every choice is cancelled.
#include "host/data/table_input_dialogs.h"

namespace {

class CancelledDialogs final : public host::TableInputDialogs {
public:
    int chooseTableRow(const host::TableChoiceRequest&, host::TableChoice&) override { return 0; }
    int inputValue(const host::ValueInputRequest&, double&) override { return 0; }
};

} // namespace

template <>
host::TableInputDialogs& common::defaultImplementation<host::TableInputDialogs>() {
    static CancelledDialogs dialogs;
    return dialogs;
}
